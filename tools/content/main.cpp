// The content tool: `content --out <assetsdir>` writes the master data and the four text
// tables from content/; `content --check <assetsdir>` validates the shipped files.
#include <cstdio>
#include <cstring>
#include <string>

#include "ContentGenerator.h"
#include "ContentValidator.h"

int main(int argc, char** argv) {
    std::string mode, assets, content = CONTENT_SOURCE_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out") || !std::strcmp(argv[i], "--check")) {
            mode = argv[i];
            assets = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--content")) {
            content = argv[i + 1];
        }
    }
    if (mode.empty()) {
        std::fprintf(stderr, "usage: content [--content <dir>] --out <assetsdir> | --check <assetsdir>\n");
        return 2;
    }
    if (mode == "--out") {
        ContentGenerator generator;
        if (!generator.generate(content, assets)) {
            std::fprintf(stderr, "content: %s\n", generator.error().c_str());
            return 1;
        }
        return 0;
    }
    ContentValidator validator;
    const bool ok = validator.check(assets);
    for (const auto& problem : validator.problems()) std::fprintf(stderr, "%s\n", problem.c_str());
    if (ok) std::printf("content: %s passes\n", assets.c_str());
    return ok ? 0 : 1;
}
