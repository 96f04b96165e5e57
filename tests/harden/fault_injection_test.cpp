// Faults injected into the preferences file and the catalogue at every byte:
// a write that fails keeps the previous file byte for byte and is reported;
// a read that fails loads what arrived, exactly as a file that ends there.

#include "app/preferences_file.h"
#include "saved_forms.h"
#include "store/catalog_file.h"
#include "support/case_names.h"
#include "support/failing_stream.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

Bytes FormBytes(const FormData& form) {
    // The record's raw bytes, padding included, for byte-exact comparison.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&form);
    return Bytes(bytes, bytes + sizeof(form));
}

AtomicWriteOptions FailingAfter(std::size_t limit) {
    // Save options that put a FailingStream around the file stream, so the save breaks after limit
    // bytes have gone through.
    AtomicWriteOptions options;
    options.wrapStream = [limit](CStream& file) {
        return std::make_unique<FailingStream>(file, limit);
    };
    return options;
}

TEST(PreferencesFaults, AWriteFailingAtAnyByteKeepsThePreviousFileAndIsReported) {
    ScratchDir dir;
    const auto path = dir / kPreferencesFileName;
    FormData previous = SavedForm(0);
    // Form 0 is saved normally first; its bytes must match form 0's reference file and become the
    // file that every failed save must leave untouched.
    ASSERT_TRUE(SavePreferencesFile(path, previous));
    const Bytes previousBytes = ReadFileBytes(path);
    ASSERT_EQ(previousBytes, SavedFileBytes(0));

    // Every limit short of a whole file is tried. The save must fail, its message must name the
    // file, the file must keep its previous bytes, and no other file may remain in the folder.
    for (std::size_t limit = 0; limit < kPreferencesFileSize; ++limit) {
        FormData form = SavedForm(1);
        const FileResult result = SavePreferencesFile(path, form, FailingAfter(limit));
        ASSERT_FALSE(result.ok) << "failure after " << limit << " bytes went unnoticed";
        ASSERT_NE(result.message.find(kPreferencesFileName), std::string::npos) << result.message;
        ASSERT_EQ(ReadFileBytes(path), previousBytes) << "failure after " << limit << " bytes";
        ASSERT_EQ(dir.Files(), std::vector<std::string>{kPreferencesFileName})
            << "failure after " << limit << " bytes left a file behind";
    }
    RecordProperty("failed_writes_tried", static_cast<int>(kPreferencesFileSize));

    // The same stream letting every byte through writes the new file.
    FormData form = SavedForm(1);
    // A limit of exactly the file size lets the save through, and the file then matches form 1's
    // reference bytes.
    ASSERT_TRUE(SavePreferencesFile(path, form, FailingAfter(kPreferencesFileSize)));
    EXPECT_EQ(ReadFileBytes(path), SavedFileBytes(1));
}

TEST(PreferencesFaults, AFailedFirstSaveLeavesNoFile) {
    ScratchDir dir;
    FormData form = SavedForm(1);
    // With no file there before, a failed save must leave the folder empty.
    EXPECT_FALSE(SavePreferencesFile(dir / kPreferencesFileName, form, FailingAfter(2000)));
    EXPECT_TRUE(dir.Files().empty());
}

TEST(PreferencesFaults, AReadFailingAfterAnyByteLoadsWhatArrived) {
    const Bytes file = SavedFileBytes(1);
    // Limits run up to and including the whole file. At limit 10 the magic has arrived and 6
    // record bytes are replaced, while the rest stays 0xEE.
    for (std::size_t limit = 0; limit <= file.size(); ++limit) {
        CMemoryStream disk(file);
        FailingStream stream(disk, limit);
        FormData form;
        std::memset(&form, 0xEE, sizeof(form));
        const std::size_t replaced = LoadPreferences(stream, form);
        // Without the whole magic nothing is loaded; after it, the bytes that
        // arrived replace the start of the record and the rest stays.
        const std::size_t expected = limit < 4 ? 0 : limit - 4;
        ASSERT_EQ(replaced, expected) << "read failing after " << limit << " bytes";
        const Bytes loaded = FormBytes(form);
        ASSERT_TRUE(std::equal(loaded.begin(),
                               loaded.begin() + static_cast<std::ptrdiff_t>(expected),
                               file.begin() + 4));
        ASSERT_TRUE(std::all_of(loaded.begin() + static_cast<std::ptrdiff_t>(expected),
                                loaded.end(), [](std::uint8_t byte) { return byte == 0xEE; }))
            << "read failing after " << limit << " bytes";
    }
}

// Everything one catalogue load yields, with raw-byte views of the header, the list entries and
// the record storage, so two loads can be compared byte for byte.
struct LoadedCatalog {
    bool matched = false;
    CatalogHeader header{};
    CRecordList list{Fixed, kProductRecordSize};
    std::string text;

    Bytes Header() const {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&header);
        return Bytes(bytes, bytes + sizeof(header));
    }
    Bytes Entries() const { return Bytes(list.Data(), list.Data() + list.GetSize()); }
    Bytes Records() const {
        const CBlockBuffer& records = list.Records();
        return Bytes(records.Data(), records.Data() + records.GetSize());
    }
};

void LoadFrom(CStream& stream, LoadedCatalog& loaded) {
    loaded.matched = LoadCatalog(stream, loaded.header, loaded.list, loaded.text);
}

TEST(CatalogFaults, AReadFailingAfterAnyByteLoadsAsAFileEndingThere) {
    const Bytes file = ReadFileBytes(ZELVO_SAMPLE_CATALOG);
    ASSERT_GT(file.size(), 1000u);
    // Each limit is loaded twice, through a stream that fails after limit bytes and from memory
    // holding only those bytes; both loads must agree in every part.
    for (std::size_t limit = 0; limit <= file.size(); ++limit) {
        // The stream still says the whole file is there: memory must follow
        // the bytes that arrive, not the ones announced.
        CMemoryStream disk(file);
        FailingStream failing(disk, limit);
        LoadedCatalog broken;
        LoadFrom(failing, broken);
        CMemoryStream cut(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(limit)));
        LoadedCatalog ended;
        LoadFrom(cut, ended);

        ASSERT_EQ(broken.matched, ended.matched) << "read failing after " << limit << " bytes";
        ASSERT_EQ(broken.Header(), ended.Header()) << "read failing after " << limit << " bytes";
        ASSERT_EQ(broken.Entries(), ended.Entries()) << "read failing after " << limit << " bytes";
        ASSERT_EQ(broken.Records(), ended.Records()) << "read failing after " << limit << " bytes";
        ASSERT_EQ(broken.text, ended.text);
        // The record storage may hold no more than the bytes that arrived plus 2048.
        ASSERT_LE(static_cast<std::size_t>(broken.list.Records().GetCapacity()), limit + 2048);
    }
}

} // namespace
