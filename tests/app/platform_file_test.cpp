// Where the systems differ most: a file replaced in one step over an existing
// one, over a read-only one, and under a name that is not ASCII.
#include "app/atomic_file.h"
#include "app/platform_file.h"
#include "app/preferences_file.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// POSIX replaces a name whatever the old file's mode (the folder decides);
// Windows refuses to replace a file its user marked read-only.
#ifdef _WIN32
constexpr bool kReadOnlyIsReplaced = false;
#else
constexpr bool kReadOnlyIsReplaced = true;
#endif

struct ReplaceCase {
    const char* name;
    const char* folder;   // UTF-8
    const char* fileName; // UTF-8
    bool oldFile;
    bool oldFileReadOnly;
    bool replaced;
};

const ReplaceCase kReplaceCases[] = {
    {"NewFile", "plain", "ZELVO On Line.prefs", false, false, true},
    {"OverAnExistingFile", "plain", "ZELVO On Line.prefs", true, false, true},
    {"OverAReadOnlyFile", "plain", "ZELVO On Line.prefs", true, true, kReadOnlyIsReplaced},
    {"InAFolderNamedZoe", "Zo\xC3\xAB", "ZELVO On Line.prefs", true, false, true},
    {"UnderANameBeyondLatin", "\xE7\x94\xA8\xE6\x88\xB7", "\xCE\xB6\xCE\xB5\xCE\xBB.prefs", true,
     false, true},
};

int EntriesIn(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

class AtomicReplace : public testing::TestWithParam<ReplaceCase> {};

TEST_P(AtomicReplace, TheFileIsTheNewOneOrTheOldOneWhole) {
    const ReplaceCase& row = GetParam();
    ScratchDir dir;
    const std::filesystem::path folder = dir.Path() / PathFromUtf8(row.folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path target = folder / PathFromUtf8(row.fileName);
    if (row.oldFile)
        WriteFileText(target, "the old file");
    if (row.oldFileReadOnly)
        std::filesystem::permissions(target, std::filesystem::perms::owner_read);

    FormData form{};
    form.language = 1;
    const FileResult result = SavePreferencesFile(target, form);
    std::filesystem::permissions(target, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);

    EXPECT_EQ(static_cast<bool>(result), row.replaced) << result.message;
    if (row.replaced) {
        FormData loaded{};
        EXPECT_EQ(LoadPreferencesFile(target, loaded), sizeof(FormData));
        EXPECT_EQ(loaded.language, 1);
    } else {
        EXPECT_EQ(ReadFileText(target), "the old file");
        const std::string shown = Utf8FromPath(target.filename());
        EXPECT_NE(result.message.find(shown + "\": "), std::string::npos) << result.message;
    }
    EXPECT_EQ(EntriesIn(folder), 1) << "a new file was left beside it";
}

INSTANTIATE_TEST_SUITE_P(Table, AtomicReplace, testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reason names the file as the user would read it, in UTF-8.
TEST(AtomicReplace, AFailureNamesAFileOutsideAsciiInUtf8) {
    ScratchDir dir;
    const std::filesystem::path target =
        dir.Path() / PathFromUtf8("Zo\xC3\xAB") / "missing" / kPreferencesFileName;
    FormData form{};
    const FileResult result = SavePreferencesFile(target, form);
    ASSERT_FALSE(result);
    EXPECT_NE(result.message.find("Zo\xC3\xAB"), std::string::npos) << result.message;
}

// A name made from UTF-8 is the name the system lists: on Windows the text
// goes through the wide-character names, not the ANSI code page.
TEST(PathText, ANameFromUtf8IsListedAsWritten) {
    for (const char* name : {"plain.prefs", "Zo\xC3\xAB.prefs", "\xE7\x94\xA8\xE6\x88\xB7.prefs"}) {
        ScratchDir dir;
        WriteFileText(dir.Path() / PathFromUtf8(name), "x");
        const auto entry = std::filesystem::directory_iterator(dir.Path())->path();
        EXPECT_EQ(Utf8FromPath(entry.filename()), name);
        EXPECT_EQ(ReadFileText(PathFromUtf8(Utf8FromPath(entry))), "x");
    }
}

} // namespace
