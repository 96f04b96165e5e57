// The program ended from outside keeps the form, and one copy runs per data
// folder. The real program runs as a child, walked to a page by a script.

#include "app/form_data.h"
#include "app/preferences_file.h"
#include "support/decode_fixtures.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A relative name that each test joins to its scratch folder; the program is started in that
// folder, so that is where its preferences land.
const fs::path kPrefs = "ZELVO On Line.prefs";

// A started child and the read ends of its two pipes; a default Walker, with pid -1, means the
// pipes could not be made.
struct Walker {
    pid_t pid = -1;
    int out = -1; // standard output
    int err = -1; // standard error
};

// Starts the page walker in `folder` with its standard output and error on two pipes and the
// offscreen Qt platform, so no display is needed. The child exits 126 if it cannot enter the
// folder and 127 if the walker cannot be run.
Walker StartWalker(const fs::path& folder, const char* page) {
    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(126);
        dup2(out[1], 1);
        dup2(err[1], 2);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        execl(ZELVO_PAGE_WALKER, ZELVO_PAGE_WALKER, page, static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent drops its copies of the write ends, so a read gives end of file once the child
    // exits instead of running on to the deadline.
    close(out[1]);
    close(err[1]);
    return {pid, out[0], err[0]};
}

// Everything the descriptor gives until it ends or `until` appears.
std::string ReadUntil(int fd, const std::string& until, std::chrono::milliseconds limit = 60s) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Stops once `until` has arrived, at the deadline, or at end of file; any bytes read past
    // `until` stay in the result.
    while (text.find(until) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // A quiet pipe only loops back to check the deadline, and the 100 ms poll keeps the loop
        // from spinning.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The exit status, or -1 when the child did not exit by itself in time.
int WaitForExit(const Walker& walker, std::chrono::milliseconds limit = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // Checks every 10 ms without blocking; a child ended by a signal rather than by exit also
    // gives -1.
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(walker.pid, &status, WNOHANG) == walker.pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(10000);
    }
    // Out of time: the child is killed and reaped, so it does not outlive the test.
    kill(walker.pid, SIGKILL);
    waitpid(walker.pid, &status, 0);
    return -1;
}

// Each test gets a fresh folder holding the sample catalogue as the data file. SavedForm reads the
// preferences file there and marks the test failed, without stopping it, when the load returns 0.
class EndingFromOutside : public testing::Test {
protected:
    void SetUp() override { fs::copy_file(ZELVO_SAMPLE_CATALOG, m_folder / "ZELVO On Line.data"); }
    FormData SavedForm() const {
        FormData form{};
        EXPECT_GT(LoadPreferencesFile(m_folder / kPrefs, form), 0u);
        return form;
    }
    ScratchDir m_folder;
};

class SignalOnAddressPage : public EndingFromOutside, public testing::WithParamInterface<int> {};

TEST_P(SignalOnAddressPage, SavesTheLanguageChosenAndExitsZero) {
    const Walker walker = StartWalker(m_folder.Path(), "address");
    // Waiting for "ready address" means French has already been chosen on the welcome page before
    // the signal arrives.
    ASSERT_NE(ReadUntil(walker.out, "ready").find("ready address"), std::string::npos);
    kill(walker.pid, GetParam());
    // If the status is wrong, whatever the child wrote on standard error within 1 s is shown.
    EXPECT_EQ(WaitForExit(walker), 0) << ReadUntil(walker.err, "\n", 1s);
    EXPECT_EQ(SavedForm().language, 1) << "French was chosen on the welcome page";
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalOnAddressPage, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM  ? "Term"
                                                : info.param == SIGHUP ? "Hup"
                                                                       : "Int");
                         });

TEST_F(EndingFromOutside, OnTheEmailPageEndsWithoutAQuestionAndWipesTheCard) {
    FormData form = SampleOrder(); // an address and two lines, card typed
    ASSERT_TRUE(SavePreferencesFile(m_folder / kPrefs, form).ok);

    const Walker walker = StartWalker(m_folder.Path(), "email");
    ASSERT_NE(ReadUntil(walker.out, "ready").find("ready email"), std::string::npos);
    kill(walker.pid, SIGTERM);
    EXPECT_EQ(WaitForExit(walker), 0);
    const FormData saved = SavedForm();
    EXPECT_EQ(saved.quantity[0], 2u);
    EXPECT_EQ(PStrText(saved.cardGroup[0]), "") << "the card never reaches the file";
}

TEST_F(EndingFromOutside, ASecondCopyOnTheFolderSaysSoAndLeavesTheFirstsSave) {
    const Walker first = StartWalker(m_folder.Path(), "address");
    ASSERT_NE(ReadUntil(first.out, "ready").find("ready address"), std::string::npos);
    // However old the lock looks, its owner still runs.
    fs::last_write_time(m_folder / "ZELVO On Line.lock",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));

    // The second start must fail with status 1 and "already running" before any page appears; once
    // it has exited, its closed pipe makes the 100 ms read return empty.
    const Walker second = StartWalker(m_folder.Path(), "address");
    EXPECT_EQ(WaitForExit(second), 1);
    EXPECT_NE(ReadUntil(second.err, "already").find("already running"), std::string::npos);
    EXPECT_EQ(ReadUntil(second.out, "ready", 100ms), "");

    kill(first.pid, SIGTERM);
    EXPECT_EQ(WaitForExit(first), 0);
    EXPECT_EQ(SavedForm().language, 1);
}

TEST_F(EndingFromOutside, AKilledSavesNewFileIsRemovedAtTheNextStart) {
    const fs::path leftover = m_folder / "ZELVO On Line.prefs.new-0123abcd";
    const fs::path unrelated = m_folder / "ZELVO On Line.prefs.new-notours";
    // Two empty files beside the preferences file: once the program says ready, the one ending
    // -0123abcd must be gone and the one ending -notours must remain.
    for (const fs::path& file : {leftover, unrelated})
        std::fclose(std::fopen(file.c_str(), "wb"));

    const Walker walker = StartWalker(m_folder.Path(), "address");
    ASSERT_NE(ReadUntil(walker.out, "ready").find("ready"), std::string::npos);
    EXPECT_FALSE(fs::exists(leftover));
    EXPECT_TRUE(fs::exists(unrelated));
    kill(walker.pid, SIGTERM);
    EXPECT_EQ(WaitForExit(walker), 0);
}

} // namespace

#endif
