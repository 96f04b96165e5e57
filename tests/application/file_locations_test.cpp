/*
 * Checks where a run finds the catalogue and where it keeps the preferences. It builds a start
 * folder, a per-user config folder and an installation folder inside a scratch directory. Each row
 * of kCases seeds some of the three folders, runs the hosted application on locations from
 * DecideFileLocations, and checks four things: which catalogue version was read, which folder
 * became the data folder, that the preferences were written there at full size, and that the other
 * folder was left alone. The fixture doubles as the page host: its one page records the form's
 * language and answers kEndCancel.
 */
#include "app/preferences_file.h"
#include "application/file_locations.h"
#include "application/order_form_app.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/hosted_app.h"
#include "support/private_file.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Which of the two folders must end up holding the preferences file.
enum class Where { Start, Config };

// What the start folder and the installation hold, and what a run must then
// read and write.
struct LocationCase {
    const char* name;
    bool startHasCatalog;
    bool startHasPreferences;
    bool installedHasCatalog;
    std::int32_t versionRead; // 0: no catalogue read
    Where preferences;
    int foldersSearched; // when nothing was read: start and installation, or installation only
};

// Lists the file names in a folder, sorted, so that two listings compare equal whatever order the
// directory returns.
std::vector<std::string> ScratchDirFiles(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Different versions are written to the start and installed catalogues, so the version read shows
// which file was used.
constexpr std::int32_t kStartVersion = 111;
constexpr std::int32_t kInstalledVersion = 222;

// The start folder decides as soon as it holds either file. A catalogue there is read even when
// one is installed. Preferences there keep the data folder in the start folder while the catalogue
// comes from the installation. Only an empty start folder sends the preferences to the config
// folder.
const LocationCase kCases[] = {
    {"StartHoldsTheCatalogue", true, false, true, kStartVersion, Where::Start, 0},
    {"StartHoldsBothFiles", true, true, true, kStartVersion, Where::Start, 0},
    {"StartHoldsOnlyPreferences", false, true, true, kInstalledVersion, Where::Start, 0},
    {"StartHoldsOnlyPreferencesNothingInstalled", false, true, false, 0, Where::Start, 2},
    {"EmptyStart", false, false, true, kInstalledVersion, Where::Config, 0},
    {"EmptyStartNothingInstalled", false, false, false, 0, Where::Config, 1},
};

// Writes a one-product catalogue with the given data version, creating the folder first. The
// ASSERT_TRUE inside this void helper returns only from the helper when it fails.
void WriteCatalogWithVersion(const fs::path& folder, std::int32_t version) {
    fs::create_directories(folder);
    CatalogHeaderValues values;
    values.dataVersion = version;
    values.vendorCode = "ZLVO";
    const CatalogHeader header = MakeCatalogHeader(values);
    const ProductRecord products[1] = {};
    CMemoryStream file;
    ASSERT_TRUE(WriteCatalog(file, header, products, 1));
    WriteFileBytes(folder / kCatalogFileName, file.Bytes());
}

class FileLocationRun : public testing::TestWithParam<LocationCase>, public CPageHost {
protected:
    void SetUp() override {
        // Both are globals shared across tests; zeroing them keeps an earlier run's language or
        // header from showing through.
        std::memset(&g_form, 0, sizeof(g_form));
        std::memset(&g_catalogHeader, 0, sizeof(g_catalogHeader));
    }
    // Every page records the language the run had loaded by then and answers kEndCancel.
    int ShowPage(PageKind) override {
        languageSeen = g_form.language;
        return kEndCancel;
    }

    ScratchDir m_root;
    fs::path start = m_root / "start";
    fs::path config = m_root / "config" / "zelvo-online";
    fs::path installed = m_root / "share" / "zelvo-online";
    // The value -1 means no page was shown.
    std::int32_t languageSeen = -1;
};

TEST_P(FileLocationRun, ReadsAndWritesWhereTheStartFolderSays) {
    const LocationCase& row = GetParam();
    fs::create_directories(start);
    if (row.startHasCatalog)
        WriteCatalogWithVersion(start, kStartVersion);
    if (row.installedHasCatalog)
        WriteCatalogWithVersion(installed, kInstalledVersion);
    if (row.startHasPreferences) {
        FormData stored{};
        stored.language = 1;
        ASSERT_TRUE(SavePreferencesFile(start / kPreferencesFileName, stored));
    }
    // Snapshot of the start folder before the run, compared with its state after the run.
    const auto startBefore = ScratchDirFiles(start);

    CHostedApp app(*this);
    // The locations are decided from the three scratch folders instead of the real ones.
    app.m_files = DecideFileLocations(start, config, installed);
    EXPECT_EQ(app.Run(), 0) << app.m_saveError;

    EXPECT_EQ(app.m_catalogRead, row.versionRead != 0);
    if (row.versionRead != 0)
        EXPECT_EQ(app.m_strDataVersion,
                  row.versionRead == kStartVersion ? "Data : ZLVO.111" : "Data : ZLVO.222");
    else
        EXPECT_EQ(app.m_files.catalogFolders.size(), static_cast<std::size_t>(row.foldersSearched));
    // A stored preferences file sets language 1, and without one the zeroed form keeps 0. The
    // check therefore shows whether the preferences were read before the first page.
    EXPECT_EQ(languageSeen, row.startHasPreferences ? 1 : 0);

    if (row.preferences == Where::Start) {
        EXPECT_EQ(app.m_files.dataFolder, start);
        EXPECT_EQ(ReadFileBytes(start / kPreferencesFileName).size(), kPreferencesFileSize);
        EXPECT_FALSE(fs::exists(config)) << "the user's folder was made for nothing";
    } else {
        EXPECT_EQ(app.m_files.dataFolder, config);
        EXPECT_EQ(ReadFileBytes(config / kPreferencesFileName).size(), kPreferencesFileSize);
#ifdef _WIN32
        EXPECT_TRUE(OnlyItsUserHasAccess(config));
#else
        // On POSIX the created config folder must carry owner-only permissions.
        EXPECT_EQ(fs::status(config).permissions() & fs::perms::all, fs::perms::owner_all);
#endif
        // When the config folder is used, nothing may appear in the start folder.
        EXPECT_TRUE(fs::is_empty(start)) << "something was written into the start folder";
    }
    // The run may rewrite only the preferences file in the start folder; any other file added or
    // removed there fails the test.
    if (row.startHasCatalog || row.startHasPreferences) {
        auto after = ScratchDirFiles(start);
        std::erase(after, std::string(kPreferencesFileName));
        auto before = startBefore;
        std::erase(before, std::string(kPreferencesFileName));
        EXPECT_EQ(after, before);
    }
}

INSTANTIATE_TEST_SUITE_P(StartFolders, FileLocationRun, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's folder is made, with its missing parents, only at the save; a
// folder that cannot be made is reported as a failed save, naming it.
TEST(FileLocations, AFolderThatCannotBeMadeFailsTheSaveWithItsName) {
    // A plain file named config stands where a parent folder must be created, so creating the
    // user's folder, and with it the save, must fail.
    ScratchDir root;
    WriteFileText(root / "config", "a file where the folder should be");
    struct : CPageHost {
        int ShowPage(PageKind) override { return kEndCancel; }
    } pages;
    CHostedApp app(pages);
    app.m_files = DecideFileLocations(root / "start", root / "config" / "zelvo-online", {});
    // The failure message printed to stderr is captured and discarded to keep the test output
    // quiet; the check is made on m_saveError instead.
    testing::internal::CaptureStderr();
    // Run returns 1 when the save fails.
    EXPECT_EQ(app.Run(), 1);
    testing::internal::GetCapturedStderr();
    EXPECT_NE(app.m_saveError.find((root / "config" / "zelvo-online").string()), std::string::npos)
        << app.m_saveError;
}

} // namespace
