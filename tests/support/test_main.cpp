// Entry point of the Qt-free test programs: a scratch home, then every test.
#include "support/scratch_home.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseScratchHome();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
