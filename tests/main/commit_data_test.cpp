// The session manager asks the program to save before a logout; the user
// may still carry on, so the form stays as it is in the running program.

#include "app/form_data.h"
#include "app/preferences_file.h"
#include "main/ending_watcher.h"
#include "main/gui_app.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(CommitData, SavesTheFormWithoutTheCardAndKeepsTheRunGoing) {
    ScratchDir folder;
    CGuiApp app;
    app.m_files = DecideFileLocations(folder.Path(), {}, {});
    g_form = FormData{};
    g_form.language = 1;
    SetPStr(g_form.cardGroup[0], "4111", 31);

    CEndingWatcher watcher([&app] { app.SaveFormAndCarryOn(); });
    watcher.OnCommitData();

    FormData saved{};
    ASSERT_GT(LoadPreferencesFile(folder / "ZELVO On Line.prefs", saved), 0u);
    EXPECT_EQ(saved.language, 1);
    EXPECT_EQ(PStrText(saved.cardGroup[0]), "");
    EXPECT_EQ(PStrText(g_form.cardGroup[0]), "4111") << "the running form is untouched";
    EXPECT_FALSE(app.EndRequested()) << "saving is not ending";
}

} // namespace
