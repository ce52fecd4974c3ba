// The save-data cipher on the sizes the game uses: a stored setting and a configuration file
// of a few kilobytes, both directions.
#include <benchmark/benchmark.h>

#include <string>

#include "services/DataEncryptor.h"

namespace {
const std::string kKey = "bench key 16 chr";

std::string textOf(size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "{\"unit\":\"default\",\"weight\":10},";
    text.resize(bytes);
    return text;
}

void BM_Encrypt(benchmark::State& state) {
    const std::string text = textOf(size_t(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DataEncryptor::getInstance()->encrypt(text, kKey));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_Decrypt(benchmark::State& state) {
    const std::string cipher = DataEncryptor::getInstance()->encrypt(textOf(size_t(state.range(0))), kKey);
    for (auto _ : state) benchmark::DoNotOptimize(DataEncryptor::getInstance()->decrypt(cipher, kKey));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
}  // namespace

BENCHMARK(BM_Encrypt)->Arg(8)->Arg(64)->Arg(4096);
BENCHMARK(BM_Decrypt)->Arg(8)->Arg(64)->Arg(4096);
BENCHMARK_MAIN();
