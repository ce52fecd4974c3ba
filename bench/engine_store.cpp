#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "support/TestPaths.h"

// The game's save step: a batch of changed values, then one flush (one transaction).
static void BM_StoreWrite200ThenFlush(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::KeyValueStore store(dir.path() + "/bench.sqlite");
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back("KEY_BENCH_" + std::to_string(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 0; i < 200; ++i) store.setString(keys[i], "value-" + std::to_string(round + i));
        benchmark::DoNotOptimize(store.flush());
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_StoreWrite200ThenFlush)->Unit(benchmark::kMicrosecond);

// One write and its flush, as the plain typed settings are saved.
static void BM_StoreWriteOneThenFlush(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::KeyValueStore store(dir.path() + "/bench.sqlite");
    int round = 0;
    for (auto _ : state) {
        store.setInt("KEY_AUDIO_VOLUME", ++round);
        benchmark::DoNotOptimize(store.flush());
    }
}
BENCHMARK(BM_StoreWriteOneThenFlush)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
