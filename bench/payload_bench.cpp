// Speed of the payload: the LZW coder on the largest record and on a long
// text, and the whole e-mail text for the largest record.

#include "bench_text.h"
#include "largest_form.h"
#include "payload/email_text.h"
#include "payload/lzw_encoder.h"
#include "payload/payload_record.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A fixed clock, so the record and text are the same on every run.
constexpr std::uint32_t kClock = 1700000000;

// The encoder is reused across iterations; packed_bytes is the output size of the last one, and
// bytes processed count input bytes.
void Encode(benchmark::State& state, const std::vector<std::uint8_t>& input) {
    CLzwEncoder encoder;
    for (auto _ : state) {
        encoder.Encode(input.data(), static_cast<std::int32_t>(input.size()));
        benchmark::DoNotOptimize(encoder.Output());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["packed_bytes"] = static_cast<double>(encoder.OutputSize());
}

void BM_EncodeLargestRecord(benchmark::State& state) {
    const auto catalog = BenchCatalog();
    const std::vector<std::uint8_t> record =
        BuildPayloadRecord(kClock, LargestForm(), BenchHeader(), catalog.get());
    // A record of another size is not the one this benchmark is meant to time; once skipped, the
    // loop in Encode runs no iteration.
    if (record.size() != 3653)
        state.SkipWithError("the largest record should have 3653 bytes");
    Encode(state, record);
}
BENCHMARK(BM_EncodeLargestRecord);

void BM_EncodeTenMegabyteText(benchmark::State& state) {
    // 10 MiB of bench text, turned into bytes once before timing.
    const std::string text = MakeBenchText(10 * 1024 * 1024);
    Encode(state, std::vector<std::uint8_t>(text.begin(), text.end()));
}
BENCHMARK(BM_EncodeTenMegabyteText)->Unit(benchmark::kMillisecond);

// Catalogue, form and header are built once, outside the loop, so only BuildEmailText is timed.
void BM_BuildEmailTextLargestRecord(benchmark::State& state) {
    const auto catalog = BenchCatalog();
    const FormData form = LargestForm();
    const CatalogHeader header = BenchHeader();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildEmailText(kClock, form, header, catalog.get()));
}
BENCHMARK(BM_BuildEmailTextLargestRecord);

} // namespace
