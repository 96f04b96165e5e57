#include "app/platform_process.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32

// Both settings change the whole process for good, so they are tried in a
// child that reports back through its exit status.
TEST(PlatformProcess, ForbiddingCoreDumpsSetsBothLimits) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool before = CoreDumpsForbidden();
        const bool set = ForbidCoreDumps();
        _exit(!before && set && CoreDumpsForbidden() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(PlatformProcess, EndingSignalsArriveOnThePipeInOrder) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int readEnd = RouteEndingSignalsToPipe();
        if (readEnd < 0 || ReadEndingSignal(readEnd) != 0)
            _exit(1);
        raise(SIGTERM);
        raise(SIGHUP);
        raise(SIGINT);
        const bool inOrder = ReadEndingSignal(readEnd) == SIGTERM &&
                             ReadEndingSignal(readEnd) == SIGHUP &&
                             ReadEndingSignal(readEnd) == SIGINT && ReadEndingSignal(readEnd) == 0;
        _exit(inOrder ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

#else

// Windows writes no core file and sends no ending signals: the window
// system's messages end the program there.
TEST(PlatformProcess, ForbiddingCoreDumpsSetsBothLimits) {
    GTEST_SKIP() << "core file limits and prctl: POSIX only";
}

TEST(PlatformProcess, EndingSignalsArriveOnThePipeInOrder) {
    GTEST_SKIP() << "SIGTERM, SIGHUP and SIGINT to a forked child: POSIX only";
}

#endif

} // namespace
