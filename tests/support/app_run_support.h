#pragma once
// Helpers for running the whole program in a test (in a working directory of
// its own, support/working_directory.h): the files the program finds there,
// and a script that drives each page as it is shown.

#include "app/byte_stream.h"
#include "app/form_data.h"
#include "app/preferences_file.h"
#include "store/catalog_file.h"
#include "support/working_directory.h"
#include "ui/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

inline void WritePreferences(const FormData& form) {
    CFileStream file;
    ASSERT_TRUE(file.CreateForWrite(kPreferencesFileName));
    ASSERT_TRUE(WritePreferences(file, form));
    ASSERT_TRUE(file.Close());
}

// The form as the preferences file holds it; nothing when there is no file.
inline std::optional<FormData> ReadPreferences() {
    FormData form{};
    if (LoadPreferencesFile(kPreferencesFileName, form) != sizeof(FormData))
        return std::nullopt;
    return form;
}

inline void WriteCatalogFile(const CatalogHeader& header,
                             const std::vector<ProductRecord>& products) {
    CFileStream file;
    ASSERT_TRUE(file.CreateForWrite(kCatalogFileName));
    ASSERT_TRUE(WriteCatalog(file, header, products.data(), products.size()));
    ASSERT_TRUE(file.Close());
}

// One step of a run: the page expected next (its template id) and what the
// user does there, which ends the page.
struct Step {
    int page;
    std::function<void(ui::CDialog&)> act;
};

// Acts on each page as it is shown, in the order of the steps. A page that
// the script does not expect is a failure and is closed with Escape, so a
// broken run still ends.
class PageScript {
public:
    explicit PageScript(std::vector<Step> steps) : m_steps(steps.begin(), steps.end()) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    bool Finished() const { return m_steps.empty(); }

private:
    void Poll() {
        auto* page = qobject_cast<ui::CDialog*>(QApplication::activeModalWidget());
        if (!page || !page->isVisible())
            return;
        if (m_steps.empty() || m_steps.front().page != page->Template().id) {
            ADD_FAILURE() << "unexpected page " << page->Template().id;
            page->close(); // as the close box does
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        step.act(*page);
        if (page->isVisible()) {
            ADD_FAILURE() << "page " << page->Template().id << " stayed open";
            page->close(); // as the close box does
        }
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
};

} // namespace app_test
