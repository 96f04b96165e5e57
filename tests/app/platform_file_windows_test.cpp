// Windows only: a preferences file that another program holds open without
// sharing cannot be replaced; the save says so and the file stays whole.
#include "app/preferences_file.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(WindowsReplace, AFileHeldOpenByAnotherProgramIsReportedAndKept) {
    ScratchDir dir;
    const std::filesystem::path target = dir / kPreferencesFileName;
    WriteFileText(target, "the old file");
    const HANDLE held =
        CreateFileW(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    FormData form{};
    const FileResult result = SavePreferencesFile(target, form);
    CloseHandle(held);

    EXPECT_FALSE(result);
    EXPECT_NE(result.message.find(std::string(kPreferencesFileName) + "\": "), std::string::npos)
        << result.message;
    EXPECT_EQ(ReadFileText(target), "the old file");
    EXPECT_EQ(dir.Files().size(), 1u) << "a new file was left beside it";
}

} // namespace
