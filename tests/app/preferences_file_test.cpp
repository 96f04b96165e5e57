/*
 * Tests saving and loading the preferences file: a four-byte magic followed by the form record's
 * bytes. Saving must wipe the card fields in the caller's form before writing and leave the file
 * readable by its user only. On any failure it must keep the previous file whole and leave nothing
 * beside it. Loading copies at most one record after a matching magic into the form, leaves the
 * rest of the form as it was, and takes nothing from a file whose magic differs.
 */
#include "app/byte_order.h"
#include "app/preferences_file.h"
#include "support/case_names.h"
#include "support/failing_stream.h"
#include "support/file_io.h"
#include "support/private_file.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The form's bytes in memory, in the order the file holds them after the magic.
Bytes FormBytes(const FormData& form) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&form);
    return Bytes(bytes, bytes + sizeof(form));
}

// Every byte is filled, padding included, so a byte the code under test leaves alone keeps a known
// value.
FormData PatternForm(std::uint8_t fill) {
    FormData form;
    std::memset(&form, fill, sizeof(form));
    return form;
}

Bytes PreferencesBytes(const FormData& form) {
    Bytes bytes(kPreferencesMagic, kPreferencesMagic + 4);
    const Bytes record = FormBytes(form);
    bytes.insert(bytes.end(), record.begin(), record.end());
    return bytes;
}

// The range is inclusive: `last` is the final byte checked, not one past it.
bool AllZero(const Bytes& bytes, std::size_t first, std::size_t last) {
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                       bytes.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                       [](std::uint8_t byte) { return byte == 0; });
}

// --- saving ---------------------------------------------------------------------

TEST(StorePreferences, AnAllZeroFormGivesTheMagicAndZeros) {
    ScratchDir dir;
    FormData form{};
    ASSERT_TRUE(SavePreferencesFile(dir / kPreferencesFileName, form));
    const Bytes bytes = ReadFileBytes(dir / kPreferencesFileName);
    ASSERT_EQ(bytes.size(), kPreferencesFileSize);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "2kLO");
    EXPECT_TRUE(AllZero(bytes, 4, bytes.size() - 1));
}

TEST(StorePreferences, FrenchIsTheLanguageWordAtOffsetEight) {
    ScratchDir dir;
    FormData form{};
    form.language = 1;
    ASSERT_TRUE(SavePreferencesFile(dir / kPreferencesFileName, form));
    const Bytes bytes = ReadFileBytes(dir / kPreferencesFileName);
    // File offset 8 is form offset 4. The value 1 must appear low byte first, 01 00 00 00, on any
    // machine.
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), (Bytes{1, 0, 0, 0}));
    EXPECT_TRUE(AllZero(bytes, 12, bytes.size() - 1));
}

TEST(StorePreferences, CardDataNeverReachesTheDisk) {
    ScratchDir dir;
    // Every other byte is 0x5A, so the test can see exactly where the wiped span starts and ends.
    FormData form = PatternForm(0x5A);
    for (auto& group : form.cardGroup)
        SetPStr(group, "4970", 31);
    form.expiryMonth = 11;
    form.expiryYear = 27;
    ASSERT_TRUE(SavePreferencesFile(dir / kPreferencesFileName, form));

    const Bytes bytes = ReadFileBytes(dir / kPreferencesFileName);
    ASSERT_EQ(bytes.size(), kPreferencesFileSize);
    // The wiped span is file bytes 3440 to 3571. The bytes on either side keep the pattern, so
    // nothing beyond that span is cleared.
    EXPECT_TRUE(AllZero(bytes, 3440, 3571));
    EXPECT_EQ(bytes[3439], 0x5A);
    EXPECT_EQ(bytes[3572], 0x5A);
    // The form itself was wiped first, and everything else loads back.
    EXPECT_EQ(form.expiryMonth, 0);
    EXPECT_EQ(form.expiryYear, 0);
    FormData loaded{};
    EXPECT_EQ(LoadPreferencesFile(dir / kPreferencesFileName, loaded), sizeof(FormData));
    // Comparing with the form after the save shows that the wipe happened in the caller's form
    // itself, and that every other byte was written as it was.
    EXPECT_EQ(FormBytes(loaded), FormBytes(form));
}

TEST(StorePreferences, TheFileIsReadableByItsUserOnly) {
    ScratchDir dir;
    WriteFileText(dir / kPreferencesFileName, "an older file");
    // An older file open to everyone must not pass its mode on to the new one.
    std::filesystem::permissions(dir / kPreferencesFileName, std::filesystem::perms::all);
    FormData form{};
    ASSERT_TRUE(SavePreferencesFile(dir / kPreferencesFileName, form));
    EXPECT_TRUE(OnlyItsUserHasAccess(dir / kPreferencesFileName));
    EXPECT_EQ(ReadFileBytes(dir / kPreferencesFileName).size(), kPreferencesFileSize);
}

// --- a file that cannot be written ---------------------------------------------------

struct FailedWriteCase {
    const char* name;
    std::size_t bytesAccepted; // before the disk is full
};

class FailedWrite : public testing::TestWithParam<FailedWriteCase> {};

TEST_P(FailedWrite, KeepsThePreviousFileAndSaysWhy) {
    ScratchDir dir;
    const FormData previousForm = PatternForm(0x33);
    const Bytes previous = PreferencesBytes(previousForm);
    WriteFileBytes(dir / kPreferencesFileName, previous);

    FormData form = PatternForm(0x44);
    AtomicWriteOptions options;
    const std::size_t limit = GetParam().bytesAccepted;
    // The wrapper makes writing fail after `limit` bytes, as a full disk would: at the start,
    // after the magic, and one byte short of the end.
    options.wrapStream = [limit](CStream& file) {
        return std::make_unique<FailingStream>(file, limit);
    };
    const FileResult result = SavePreferencesFile(dir / kPreferencesFileName, form, options);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(kPreferencesFileName), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("could not be written"), std::string::npos) << result.message;
    // The earlier file must be untouched, byte for byte, wherever the write stopped.
    EXPECT_EQ(ReadFileBytes(dir / kPreferencesFileName), previous);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{kPreferencesFileName})
        << "a new file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Store, FailedWrite,
    testing::Values(FailedWriteCase{"NothingWritten", 0}, FailedWriteCase{"OnlyTheMagic", 4},
                    FailedWriteCase{"AllButTheLastByte", kPreferencesFileSize - 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorePreferences, AFolderThatDoesNotExistIsReported) {
    ScratchDir dir;
    FormData form{};
    // The message must name the missing folder and carry the system's error text.
    const FileResult result = SavePreferencesFile(dir / "missing" / kPreferencesFileName, form);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("missing"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find("No such file or directory"), std::string::npos)
        << result.message;
}

TEST(StorePreferences, AFolderInTheFilesPlaceIsLeftAlone) {
    ScratchDir dir;
    // A directory under the file's name cannot be replaced by a file; the save must fail and leave
    // what is inside it alone.
    std::filesystem::create_directory(dir / kPreferencesFileName);
    WriteFileText(dir / kPreferencesFileName / "inside", "kept");
    FormData form{};
    const FileResult result = SavePreferencesFile(dir / kPreferencesFileName, form);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(kPreferencesFileName), std::string::npos) << result.message;
    EXPECT_EQ(ReadFileText(dir / kPreferencesFileName / "inside"), "kept");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{kPreferencesFileName});
}

// --- loading ----------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    Bytes file;
    std::size_t replaced; // form bytes taken from the file
};

class LoadPreferencesFile : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadPreferencesFile, ReplacesOnlyWhatTheFileHolds) {
    ScratchDir dir;
    WriteFileBytes(dir / kPreferencesFileName, GetParam().file);
    FormData form = PatternForm(0xEE);
    // The leading :: reaches the function under test, because the fixture class has the same name.
    EXPECT_EQ(::LoadPreferencesFile(dir / kPreferencesFileName, form), GetParam().replaced);
    const Bytes loaded = FormBytes(form);
    const std::size_t replaced = GetParam().replaced;
    for (std::size_t i = 0; i < sizeof(FormData); ++i) {
        // Form byte i comes from file byte i + 4, just after the magic.
        const std::uint8_t expected = i < replaced ? GetParam().file[i + 4] : 0xEE;
        ASSERT_EQ(loaded[i], expected) << "form byte " << i;
    }
}

// The magic is copied at its own length, so a three-character one gives a file too short to hold a
// whole magic.
Bytes WithMagic(const char* magic, std::size_t recordBytes, std::uint8_t fill = 0x11) {
    Bytes bytes(magic, magic + std::strlen(magic));
    bytes.resize(bytes.size() + recordBytes, fill);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Store, LoadPreferencesFile,
    testing::Values(LoadCase{"WholeRecord", WithMagic("2kLO", 3960), 3960},
                    LoadCase{"HundredByteFileReplacesTheFirst96", WithMagic("2kLO", 96), 96},
                    LoadCase{"BytesBeyondTheRecordAreNeverRead", WithMagic("2kLO", 4000), 3960},
                    LoadCase{"MagicOnly", WithMagic("2kLO", 0), 0},
                    LoadCase{"OtherOrderOfTheMagic", WithMagic("OLk2", 3960), 0},
                    LoadCase{"CatalogueMagic", WithMagic("OLD2", 3960), 0},
                    LoadCase{"ShorterThanTheMagic", WithMagic("2kL", 0), 0},
                    LoadCase{"EmptyFile", {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StorePreferences, AMissingFileLeavesTheFormAlone) {
    ScratchDir dir;
    FormData form = PatternForm(0xEE);
    // A missing file reads as zero bytes and leaves every byte of the form as it was.
    EXPECT_EQ(::LoadPreferencesFile(dir / kPreferencesFileName, form), 0u);
    EXPECT_EQ(FormBytes(form), FormBytes(PatternForm(0xEE)));
}

TEST(StorePreferences, ADamagedLengthByteIsCutToItsField) {
    FormData form{};
    form.country[0] = 255; // the field holds at most 254 characters
    std::memset(form.country + 1, 'c', sizeof(form.country) - 1);
    // A valid count beside the damaged one must be kept exactly.
    form.email[0] = 3;
    std::memcpy(form.email + 1, "a@b", 3);
    EXPECT_EQ(PStrText(form.country), std::string(254, 'c'));
    EXPECT_EQ(PStrText(form.email), "a@b");
}

} // namespace
