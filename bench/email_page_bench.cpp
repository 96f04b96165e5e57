// The e-mail text for the largest record against the e-mail page's whole
// opening (which builds that text once), from constructing the page to its
// first painted showing, on Qt's offscreen platform. Both are timed with
// the same clock, so their ratio is the text's share of the opening.

#include "app/form_data.h"
#include "first_paint.h"
#include "largest_form.h"
#include "payload/email_text.h"
#include "payload/page/email_dlg.h"
#include "ui/shared_resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

void InstallLargestForm() {
    static std::unique_ptr<CRecordList> catalog;
    catalog = BenchCatalog();
    g_catalog = catalog.get();
    g_catalogHeader = BenchHeader();
    g_form = LargestForm();
}

void BM_EmailTextLargestRecord(benchmark::State& state) {
    InstallLargestForm();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::string text = BuildEmailText(ReadPayloadClock());
        state.SetIterationTime(Seconds(Clock::now() - start));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_EmailTextLargestRecord)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_EmailPageFirstShown(benchmark::State& state) {
    InstallLargestForm();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        CEmailDlg page;
        CCloseAtFirstPaint paint;
        page.DoModal();
        if (!paint.Painted()) {
            state.SkipWithError("the e-mail page was never painted");
            break;
        }
        state.SetIterationTime(Seconds(paint.PaintedAt() - start));
    }
}
BENCHMARK(BM_EmailPageFirstShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::CreateSharedResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_catalog = nullptr;
    return 0;
}
