// Loading a catalogue file as the program does, against the floor: one
// fread of the same file into a buffer. The file is named on the command
// line (bench/run.sh makes one of 100,000 products):
//
//   catalog_load_bench FILE [benchmark options]

#include "store/catalog_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

std::filesystem::path g_catalogPath;

void BM_LoadCatalogFile(benchmark::State& state) {
    for (auto _ : state) {
        CatalogHeader header{};
        CRecordList list(Fixed, kProductRecordSize);
        std::string dataVersion;
        if (!LoadCatalogFile(g_catalogPath, header, list, dataVersion)) {
            state.SkipWithError("the catalogue file cannot be read");
            break;
        }
        benchmark::DoNotOptimize(list.Records().Data());
    }
}
BENCHMARK(BM_LoadCatalogFile)->Unit(benchmark::kMillisecond);

// A fresh buffer each time, as the load takes fresh memory for the records.
void BM_FreadWholeFile(benchmark::State& state) {
    std::error_code error;
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(g_catalogPath, error));
    for (auto _ : state) {
        std::FILE* file = std::fopen(g_catalogPath.string().c_str(), "rb");
        if (!file || error) {
            state.SkipWithError("the catalogue file cannot be read");
            if (file)
                std::fclose(file);
            break;
        }
        std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[size]);
        const std::size_t got = std::fread(buffer.get(), 1, size, file);
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.get());
        if (got != size) {
            state.SkipWithError("the catalogue file was read short");
            break;
        }
    }
}
BENCHMARK(BM_FreadWholeFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: catalog_load_bench FILE [benchmark options]\n");
        return 2;
    }
    g_catalogPath = argv[1];
    argv[1] = argv[0];
    --argc;
    ++argv;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
