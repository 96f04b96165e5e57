// Entry point of the GUI test programs: one QApplication on Qt's offscreen
// platform unless a display was asked for, with a scratch home.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/scratch_home.h"
#include "ui/shared_resources.h"

int main(int argc, char** argv) {
    UseScratchHome();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::CreateSharedResources();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
