#pragma once
// Helpers for the order and registration page tests: a catalogue installed
// for one test, a modal run that always ends, and typing into a control.

#include "app/form_data.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "support/catalog_builders.h"
#include "support/gui_test_support.h"
#include "ui/dialog.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace page_test {

// A product as a test writes it; the records are built by the store.
using Product = ProductValues;

inline ProductRecord MakeRecord(const Product& product) {
    return MakeProductRecord(product);
}

inline CatalogHeader MakeHeader(std::uint32_t fees, std::string_view currency) {
    return MakeCatalogHeader({.dataVersion = 12345,
                              .vendorCode = "ZLVO",
                              .currency = currency,
                              .fees = fees,
                              .contactLine = "ZELVO",
                              .vendorEmail = "orders@zelvo.example"});
}

// Fills the catalogue globals as the catalogue file would.
inline void LoadTestCatalog(const std::vector<Product>& products, std::uint32_t fees,
                            const std::string& currency, std::string& dataVersion) {
    LoadCatalogGlobals(MakeHeader(fees, currency), MakeProductRecords(products), dataVersion);
}

// The catalogue of one test; the globals are empty again afterwards.
class ScopedCatalog {
public:
    explicit ScopedCatalog(const std::vector<Product>& products, std::uint32_t fees = 0,
                           const std::string& currency = "EUR") {
        g_catalog = new CRecordList(Fixed, kProductRecordSize);
        std::string dataVersion;
        LoadTestCatalog(products, fees, currency, dataVersion);
    }
    ~ScopedCatalog() {
        delete g_catalog;
        g_catalog = nullptr;
        g_catalogHeader = CatalogHeader{};
    }
    ScopedCatalog(const ScopedCatalog&) = delete;
    ScopedCatalog& operator=(const ScopedCatalog&) = delete;
};

// Shows the page, runs `act` inside its modal loop and returns the end
// code. A page that `act` leaves open is cancelled, so a failing test never
// hangs.
template <class Page> int RunPage(Page& page, std::function<void(Page&)> act) {
    gui_test::WhenShown(&page, [&page, act] {
        act(page);
        if (page.isVisible())
            page.close(); // as the close box does
    });
    return page.DoModal();
}

inline QLineEdit* Edit(const ui::CDialog& page, int id) {
    return qobject_cast<QLineEdit*>(page.GetDlgItem(id));
}

// Replaces an edit's text by typing, as the customer would.
inline void Type(QWidget* edit, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
        // The test library types ASCII only; other characters arrive as an
        // input method would deliver them.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else if (auto* line = qobject_cast<QLineEdit*>(edit))
            line->insert(QString(c));
    }
}

inline void Click(const ui::CDialog& page, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(page.GetDlgItem(id)))
        button->click();
}

} // namespace page_test
