// Writes the game's sound effects and music loops as Ogg Vorbis files.
//   sound [OUTPUT_FOLDER]     (default: the shipped assets' artworks/sounds)
#include <cstdio>
#include <filesystem>
#include <string>

#include "OggWriter.h"
#include "Sounds.h"

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : SOUND_OUTPUT_DIR;
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sound: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    for (const auto& recipe : sound::allSounds()) {
        sound::Buffer buffer = recipe.make();
        // Music loops are long: a lower quality keeps them small; effects stay crisp.
        float quality = buffer.size() > 10 * sound::SAMPLE_RATE ? 0.1f : 0.4f;
        std::string error;
        std::string path = out + "/" + recipe.file;
        if (!sound::writeOggVorbis(path, buffer.samples(), sound::SAMPLE_RATE, quality, error)) {
            std::fprintf(stderr, "sound: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("sound: %zu files in %s\n", sound::allSounds().size(), out.c_str());
    return 0;
}
