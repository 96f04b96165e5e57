#pragma once
// Helpers for the order and registration page tests: a catalogue installed
// for one test, a modal run that always ends, and typing into a control.

#include "app/byte_stream.h"
#include "app/form_data.h"
#include "gui_test_support.h"
#include "store/catalog_file.h"
#include "ui/dialog.h"

#include <QLineEdit>
#include <QTest>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace page_test {

struct Product {
    std::uint32_t id = 0;
    std::uint32_t unitPrice = 0; // hundredths
    bool isPackage = false;
    std::string name;
    std::string description;
};

inline ProductRecord MakeRecord(const Product& product) {
    ProductRecord record{};
    WriteBE32(record.productId, product.id);
    WriteBE32(record.unitPrice, product.unitPrice);
    record.isPackage = product.isPackage ? 1 : 0;
    SetPStr(record.name, product.name, 63);
    SetPStr(record.description, product.description, 255);
    return record;
}

inline CatalogHeader MakeHeader(std::uint32_t fees, const std::string& currency) {
    CatalogHeader header{};
    WriteBE32(header.dataVersion, 12345);
    std::memcpy(header.vendorCode, "ZLVO", 4);
    SetPStr(header.currency, currency, 11);
    WriteBE32(header.fees, fees);
    SetPStr(header.contactLine, "ZELVO", 63);
    SetPStr(header.vendorEmail, "orders@zelvo.example", 255);
    return header;
}

// Fills the catalogue globals as the catalogue file would.
inline void LoadTestCatalog(const std::vector<Product>& products, std::uint32_t fees,
                            const std::string& currency, std::string& dataVersion) {
    std::vector<ProductRecord> records;
    for (const Product& product : products)
        records.push_back(MakeRecord(product));
    CMemoryStream file;
    WriteCatalog(file, MakeHeader(fees, currency), records.data(), records.size());
    CMemoryStream reading(file.Bytes());
    LoadCatalog(reading, g_catalogHeader, *g_catalog, dataVersion);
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
