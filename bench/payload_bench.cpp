// Speed of the payload: the LZW coder on the largest record and on a long
// text, and the whole e-mail text for the largest record.

#include "bench_text.h"
#include "byte_order.h"
#include "catalog_file.h"
#include "email_text.h"
#include "form_data.h"
#include "lzw_encoder.h"
#include "payload_record.h"
#include "pstring.h"
#include "record_list.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kClock = 1700000000;

template <std::size_t N>
void FillText(std::uint8_t (&field)[N], std::size_t length, std::uint32_t seed) {
    SetPStr(field, MakeBenchText(length, seed), static_cast<int>(length));
}

// A registration with every text at its longest: the largest record there is.
FormData LargestForm() {
    FormData form{};
    form.isRegistration = 1;
    std::uint8_t* const address[] = {form.forename, form.name,    form.company, form.address1,
                                     form.address2, form.zipCode, form.city,    form.state,
                                     form.email,    form.phone,   form.fax};
    std::uint32_t seed = 1;
    for (std::uint8_t* field : address)
        SetPStr(field, MakeBenchText(255, seed++), 255);
    FillText(form.country, 254, seed++);
    for (int i = 0; i < 8; ++i) {
        form.productIndex[i] = 1 + i % 3;
        form.quantity[i] = static_cast<std::uint32_t>(i + 1);
        FillText(form.serial[i], 31, seed++);
    }
    FillText(form.other[0].otherText, 63, seed++);
    FillText(form.other[1].otherText, 63, seed++);
    StoreBigEndian(form.other[0].otherAmount, 123456);
    return form;
}

std::unique_ptr<CRecordList> BenchCatalog() {
    auto catalog = std::make_unique<CRecordList>(Fixed, kProductRecordSize);
    for (std::uint32_t id = 1; id <= 3; ++id) {
        ProductRecord product{};
        WriteBE32(product.productId, id);
        WriteBE32(product.unitPrice, 1999 * id);
        SetPStr(product.name, MakeBenchText(63, 100 + id), 63);
        catalog->AddRecord(&product, kProductRecordSize);
    }
    return catalog;
}

CatalogHeader BenchHeader() {
    CatalogHeader header{};
    std::memcpy(header.vendorCode, "PVRT", 4);
    SetPStr(header.currency, "EUR", 11);
    SetPStr(header.vendorEmail, "commandes@example.com", 255);
    return header;
}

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
    if (record.size() != 3653)
        state.SkipWithError("the largest record should have 3653 bytes");
    Encode(state, record);
}
BENCHMARK(BM_EncodeLargestRecord);

void BM_EncodeTenMegabyteText(benchmark::State& state) {
    const std::string text = MakeBenchText(10 * 1024 * 1024);
    Encode(state, std::vector<std::uint8_t>(text.begin(), text.end()));
}
BENCHMARK(BM_EncodeTenMegabyteText)->Unit(benchmark::kMillisecond);

void BM_BuildEmailTextLargestRecord(benchmark::State& state) {
    const auto catalog = BenchCatalog();
    const FormData form = LargestForm();
    const CatalogHeader header = BenchHeader();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildEmailText(kClock, form, header, catalog.get()));
}
BENCHMARK(BM_BuildEmailTextLargestRecord);

} // namespace
