// Reading a properties list file and asking it for every key, as a template of many
// controls is read: the time must grow with the number of lines, not with its square.
#include "core/properties_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

void ReadAndAskEveryKey(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const std::string native = "/tmp/qnd_properties_bench_" + std::to_string(getpid()) + ".txt";
    const Qnd_String path =
        ("\\tmp\\qnd_properties_bench_" + std::to_string(getpid()) + ".txt").c_str();
    Qnd_PropertiesList written;
    for (int i = 0; i < lines; ++i)
        written.setDouble(Qnd_String("topLeftX") + Qnd_String(i), i / 7.0);
    if (!written.writeToFile(path)) {
        state.SkipWithError("the file could not be written");
        return;
    }
    for (auto _ : state) {
        Qnd_PropertiesList list;
        list.readFromFile(path);
        double sum = 0;
        for (int i = 0; i < lines; ++i) {
            double value = 0;
            list.getDouble(Qnd_String("topLeftX") + Qnd_String(i), value);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(lines);
    std::remove(native.c_str());
}

} // namespace

BENCHMARK(ReadAndAskEveryKey)->RangeMultiplier(8)->Range(700, 44800)->Complexity();

BENCHMARK_MAIN();
