// A program killed at any moment while it saves leaves the preferences file
// either as it was or as the new save wrote it, whole: never a mixture, never
// a short file. The child is a small program that saves in a loop; it is
// killed with SIGKILL, which nothing can catch, at random points.

#include "app/preferences_file.h"
#include "saved_forms.h"
#include "support/case_names.h"
#include "support/file_io.h"
#include "support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

bool Contains(const Bytes& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// Starts the saving child; its standard output comes back through `output`.
pid_t StartSaver(const std::filesystem::path& file, int& output) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(ZELVO_SAVE_LOOP, ZELVO_SAVE_LOOP, file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    output = pipeEnds[0];
    return child;
}

// Waits until the child has finished its first save, so that the kill that
// follows lands among saves.
bool FirstSaveDone(int output) {
    char byte = 0;
    return read(output, &byte, 1) == 1;
}

TEST(PreferencesKill, TheFileIsAlwaysTheOldOrTheNewOneWhole) {
    ScratchDir dir;
    const auto path = dir / kPreferencesFileName;
    FormData first = SavedForm(0);
    ASSERT_TRUE(SavePreferencesFile(path, first));
    const Bytes forms[2] = {SavedFileBytes(0), SavedFileBytes(1)};

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    for (int round = 0; round < 30; ++round) {
        int output = -1;
        const pid_t child = StartSaver(path, output);
        ASSERT_GT(child, 0);
        const bool started = FirstSaveDone(output);
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(output);
        ASSERT_TRUE(started) << "the saving program did not run";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving program ended by itself";

        const Bytes bytes = ReadFileBytes(path);
        ASSERT_TRUE(bytes == forms[0] || bytes == forms[1])
            << "round " << round << ": a file of " << bytes.size() << " bytes, neither whole form";
        // A new file cut short by the kill may stay beside it; it is never
        // taken for the preferences and never holds the card number.
        for (const std::string& name : dir.Files()) {
            ASSERT_EQ(name.rfind(kPreferencesFileName, 0), 0u) << name;
            const Bytes content = ReadFileBytes(dir / name);
            for (const char* group : kCardGroups)
                ASSERT_FALSE(Contains(content, group)) << name;
        }
    }
}

#else

// Windows has fork, SIGKILL and waitpid in no form; the replace itself is
// tried there by the platform file tests.
TEST(PreferencesKill, TheFileIsAlwaysTheOldOrTheNewOneWhole) {
    GTEST_SKIP() << "kills a forked child with SIGKILL: POSIX only";
}

#endif

} // namespace
