/*
 * Runs the hosted application in a scratch working directory. It checks that the preferences and
 * catalogue files found there are loaded before the first page, that the catalogue list is dropped
 * when the run ends, and that the preferences are saved at the end, with a failed save reported.
 * The fixture is its own page host: its one page notes the product count and language the pages
 * would see, then cancels.
 */
#include "app/preferences_file.h"
#include "application/order_form_app.h"
#include "store/catalog_file.h"
#include "store/catalog_records.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/hosted_app.h"
#include "support/working_directory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Runs the application in a scratch working directory; its only page is a
// welcome page that notes what the pages would see, then quits.
class SettingsRun : public testing::Test, public CPageHost {
protected:
    // Both are globals shared with other tests, so they are zeroed before each run.
    void SetUp() override {
        std::memset(&g_form, 0, sizeof(g_form));
        std::memset(&g_catalogHeader, 0, sizeof(g_catalogHeader));
    }

    int ShowPage(PageKind) override {
        // The value -1 shows that no catalogue list existed when the page was shown; the initial
        // -2 shows that no page was shown at all.
        productsSeen = g_catalog != nullptr ? g_catalog->GetCount() : -1;
        languageSeen = g_form.language;
        return kEndCancel;
    }

    using App = CHostedApp;

    ScopedWorkingDirectory m_dir;
    std::int32_t productsSeen = -2;
    std::int32_t languageSeen = -1;
};

TEST_F(SettingsRun, LoadsBothFilesFromTheWorkingDirectoryAndSavesAtTheEnd) {
    FormData stored{};
    stored.language = 1;
    SetPStr(stored.city, "Lyon", 255);
    ASSERT_TRUE(SavePreferencesFile(kPreferencesFileName, stored));
    CatalogHeaderValues headerValues;
    headerValues.dataVersion = 4321;
    headerValues.vendorCode = "ZLVO";
    const CatalogHeader header = MakeCatalogHeader(headerValues);
    const ProductRecord products[2] = {};
    CMemoryStream catalogue;
    ASSERT_TRUE(WriteCatalog(catalogue, header, products, 2));
    WriteFileBytes(kCatalogFileName, catalogue.Bytes());

    App app(*this);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(productsSeen, 2);
    EXPECT_EQ(languageSeen, 1);
    // The version text combines the vendor code with 4321 written with a blank as its thousands
    // separator.
    EXPECT_EQ(app.m_strDataVersion, "Data : ZLVO.4 321");
    // The catalogue list must be released by the time Run returns.
    EXPECT_EQ(g_catalog, nullptr) << "the catalogue list outlived the run";
    EXPECT_EQ(app.m_saveError, "");

    FormData saved{};
    // The saved file must be exactly the size of a FormData, and the city written before the run
    // must survive the save.
    EXPECT_EQ(LoadPreferencesFile(kPreferencesFileName, saved), sizeof(FormData));
    EXPECT_EQ(PStrText(saved.city), "Lyon");
}

TEST_F(SettingsRun, WithoutFilesTheRunStartsEmptyAndWritesThePreferences) {
    App app(*this);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(productsSeen, 0);
    // With no catalogue present, the version text stays empty and the page sees zero products.
    EXPECT_EQ(app.m_strDataVersion, "");
    EXPECT_EQ(ReadFileBytes(kPreferencesFileName).size(), kPreferencesFileSize);
}

TEST_F(SettingsRun, AFailedSaveIsReportedAndEndsWithAnError) {
    // A directory with the preferences file's name makes the save fail.
    std::filesystem::create_directory(kPreferencesFileName);
    App app(*this);
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Run(), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(app.m_saveError.find(kPreferencesFileName), std::string::npos) << app.m_saveError;
    // The same message must also be printed on stderr.
    EXPECT_NE(printed.find(app.m_saveError), std::string::npos) << printed;
    EXPECT_EQ(g_catalog, nullptr);
}

} // namespace
