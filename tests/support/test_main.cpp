// The main of every test executable: headless Qt, the program's fonts.
#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    platform::PrepareHeadlessDisplay();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
