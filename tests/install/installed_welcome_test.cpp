// The real program's application, started from an empty folder as a desktop
// launcher starts it, with the folders it computes from an installed tree.

#include "app/form_data.h"
#include "app/own_texts.h"
#include "app/preferences_file.h"
#include "main/gui_app.h"
#include "res/welcome_ids.h"
#include "store/catalog_file.h"
#include "support/app_run_support.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/page_test_support.h"
#include "support/scratch_home.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using app_test::Step;
using page_test::Click;

constexpr int kWelcome = 129;
const fs::path kInstalledBin = fs::path(ZELVO_INSTALL_PREFIX) / "bin";

struct StartCase {
    const char* name;
    bool installed;     // the program runs from the installed tree, or from a bare bin folder
    bool configHomeSet; // XDG_CONFIG_HOME names a folder of its own, or is unset
    bool french;        // the language chosen on the welcome page before Quit
};

const StartCase kCases[] = {
    {"InstalledWithConfigHome", true, true, false},
    {"InstalledWithoutConfigHome", true, false, false},
    {"NoCatalogueAnywhere", false, true, false},
    {"NoCatalogueAnywhereInFrench", false, false, true},
};

class InstalledStart : public testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        g_form = FormData{};
        g_catalogHeader = CatalogHeader{};
        m_savedConfigHome = std::getenv("XDG_CONFIG_HOME");
        // As main names the program: the configuration folder is named after it.
        QCoreApplication::setApplicationName(QStringLiteral("zelvo-online"));
    }
    void TearDown() override { ::setenv("XDG_CONFIG_HOME", m_savedConfigHome.c_str(), 1); }

    ScopedWorkingDirectory m_start; // empty, as a launcher's home folder would hold neither file
    ScratchDir m_other;
    std::string m_savedConfigHome;
};

TEST_P(InstalledStart, ShowsTheInstalledVendorOrWhereItLookedAndSavesInTheConfigFolder) {
    const StartCase& row = GetParam();
    fs::path configHome = ScratchHome() / ".config";
    if (row.configHomeSet) {
        configHome = m_other / "config-home";
        ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    const fs::path bin = row.installed ? kInstalledBin : m_other / "bare" / "bin";
    fs::create_directories(bin);

    CGuiApp app;
    app.m_files = LocateFiles(bin);
    std::string vendorShown;
    app_test::PageScript script({Step{kWelcome, [&](ui::CDialog& page) {
                                          if (row.french)
                                              Click(page, welcome_ids::kFrench);
                                          vendorShown = page.GetDlgItemText(welcome_ids::kVendor);
                                          Click(page, ui::kIdCancel);
                                      }}});
    EXPECT_EQ(app.Run(), 0) << app.m_saveError;
    EXPECT_TRUE(script.Finished());

    if (row.installed) {
        EXPECT_EQ(vendorShown, "Atelier Pivert, 12 rue des Tilleuls, 69003 Lyon, France\n"
                               "commandes@example.com");
    } else {
        const std::string notice = OwnText(OwnTextId::kNoCatalog, row.french ? 1 : 0);
        EXPECT_EQ(vendorShown.rfind(notice, 0), 0u) << vendorShown;
        EXPECT_NE(vendorShown.find((m_other / "bare" / "share" / "zelvo-online").string()),
                  std::string::npos)
            << vendorShown;
    }
    const fs::path prefs = configHome / "zelvo-online" / kPreferencesFileName;
    EXPECT_EQ(ReadFileBytes(prefs).size(), kPreferencesFileSize) << prefs;
    EXPECT_TRUE(fs::is_empty(m_start.Path())) << "something was written into the start folder";
}

INSTANTIATE_TEST_SUITE_P(EmptyStartFolder, InstalledStart, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
