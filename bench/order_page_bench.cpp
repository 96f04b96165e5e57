// Time from constructing the order page to its first painted showing, with
// catalogues of 100, 10,000 and 100,000 products, on Qt's offscreen
// platform; opening a product list's drop-down with 100 and 100,000. For
// comparison, the same four lists filled item by item.

#include "app/byte_stream.h"
#include "app/form_data.h"
#include "dialogs/order_dlg.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "ui/shared_resources.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Makes count records with ids and names numbered from 1, prices cycling through 100 to 5099 and
// every third product a package (the first, fourth and so on), writes them as a catalogue file in
// memory and loads that back with LoadCatalog, so the page sees a catalogue read as from a file.
void InstallCatalog(std::int64_t count) {
    std::vector<ProductRecord> records(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::string name = "Zelvo product number " + std::to_string(k + 1);
        records[k] = MakeProductRecord({.productId = static_cast<std::uint32_t>(k + 1),
                                        .unitPrice = static_cast<std::uint32_t>(100 + k % 5000),
                                        .isPackage = k % 3 == 0,
                                        .name = name,
                                        .description = "A product of the benchmark catalogue"});
    }
    const CatalogHeader header = MakeCatalogHeader({.currency = "EUR"});
    CMemoryStream file;
    WriteCatalog(file, header, records.data(), records.size());
    // A second stream over the written bytes reads them from their start.
    CMemoryStream reading(file.Bytes());
    // Frees the previous run's catalogue; main frees the last one.
    delete g_catalog;
    g_catalog = new CRecordList(Fixed, kProductRecordSize);
    std::string dataVersion;
    LoadCatalog(reading, g_catalogHeader, *g_catalog, dataVersion);
}

// Ends the modal run at the page's first paint and notes when that came.
class FirstPaint : public QObject {
public:
    // Watches only the page; the caller starts the clock before constructing the page, so
    // construction counts in the time.
    FirstPaint(QWidget& page, QElapsedTimer& clock) : m_page(page), m_clock(clock) {
        page.installEventFilter(this);
    }
    qint64 Nanoseconds() const { return m_nanoseconds; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the first paint is kept, while m_nanoseconds is still -1; the close is queued so
        // the current paint completes before the modal loop ends.
        if (watched == &m_page && event->type() == QEvent::Paint && m_nanoseconds < 0) {
            m_nanoseconds = m_clock.nsecsElapsed();
            QTimer::singleShot(0, &m_page, [this] { m_page.close(); });
        }
        return false;
    }

private:
    QWidget& m_page;
    QElapsedTimer& m_clock;
    qint64 m_nanoseconds = -1;
};

void BM_OrderPageFirstShown(benchmark::State& state) {
    InstallCatalog(state.range(0));
    g_form = FormData{};
    // Every other line keeps the zero product index of FormData{}.
    g_form.productIndex[3] = static_cast<std::int32_t>(state.range(0)); // the last product
    g_form.quantity[3] = 1;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        COrderDlg page;
        FirstPaint paint(page, clock);
        page.DoModal();
        state.SetIterationTime(static_cast<double>(paint.Nanoseconds()) / 1e9);
    }
    // The product count is reported beside each time.
    state.counters["products"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_OrderPageFirstShown)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Opening the first product list's drop-down on the shown page, with the last
// product chosen, until the list has been painted.
void BM_ProductListOpened(benchmark::State& state) {
    InstallCatalog(state.range(0));
    g_form = FormData{};
    g_form.productIndex[0] = static_cast<std::int32_t>(state.range(0));
    g_form.quantity[0] = 1;
    COrderDlg page;
    // The timed loop runs from a zero-delay timer, so it starts only once DoModal's event loop is
    // running; closing the page afterwards lets DoModal return.
    QTimer::singleShot(0, &page, [&] {
        // The first combo box among the page's children is the list timed.
        QComboBox* list = page.findChildren<QComboBox*>().value(0);
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            list->showPopup();
            // Lets the popup be shown and painted before the clock is read.
            QCoreApplication::processEvents();
            state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
            // Each iteration starts from a closed list.
            list->hidePopup();
        }
        page.close();
    });
    page.DoModal();
    state.counters["products"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ProductListOpened)
    ->Arg(100)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The four product lists as separate item lists, each filled with every name.
void BM_FourListsFilledItemByItem(benchmark::State& state) {
    InstallCatalog(state.range(0));
    for (auto _ : state) {
        QWidget page;
        std::vector<QComboBox*> lists;
        for (int k = 0; k < 4; ++k) {
            lists.push_back(new QComboBox(&page));
            lists.back()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
        // Catalogue records are read by 1-based index, from 1 to GetCount.
        for (std::int32_t i = 1; i <= g_catalog->GetCount(); ++i) {
            ProductRecord record{};
            g_catalog->ReadRecord(i, &record, kProductRecordSize);
            const QString name = QString::fromLatin1(PStrText(record.name));
            for (QComboBox* list : lists) {
                // Each list gets a "None" entry ahead of the first name, so it ends with count + 1
                // items.
                if (i == 1)
                    list->addItem(QStringLiteral("None"));
                list->addItem(name);
            }
        }
        benchmark::DoNotOptimize(lists.front()->count());
    }
}
// Without manual time the library's own clock covers the whole iteration, including tearing the
// page and its lists down.
BENCHMARK(BM_FourListsFilledItemByItem)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is the default platform unless the environment names another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::CreateSharedResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Frees the catalogue the last InstallCatalog left.
    delete g_catalog;
    g_catalog = nullptr;
    return 0;
}
