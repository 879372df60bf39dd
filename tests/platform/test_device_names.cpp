// Windows' device names: refused as a place to save and never opened as a set,
// as a device is on Linux; elsewhere they are ordinary names.
#include "platform/device_names.h"
#include "platform/safe_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DeviceNames, TheNamesWindowsKeepsWithOrWithoutAnExtension)
{
    const std::pair<const char*, bool> cases[] = {
        {"CON", true},         {"con.txt", true},       {"Nul", true},          {"NUL.tar.gz", true},
        {"aux .pdf", true},    {"prn", true},           {"COM1", true},         {"lpt9.png", true},
        {"com0.txt", true},    {"LPT\u00b2.txt", true}, {"CONOUT$", true},      {"conin$.txt", true},
        {"CONSOLE.txt", false}, {"con1", false},        {"COM10", false},       {"LPT", false},
        {"nul_.txt", false},   {"xcon.txt", false},     {".con", false},        {"COMA", false},
        {"\u984c\u7d44.txt", false},  // 題組.txt
    };
    for (const auto& [name, device] : cases)
        EXPECT_EQ(platform::IsWindowsDeviceName(QString::fromUtf8(name)), device) << name;
}

// On Windows a save to nul.txt would go to the null device and report success,
// and reading CON would wait for the keyboard.
TEST(DeviceNames, ASaveToADeviceNameIsRefusedOnWindowsAndAnOrdinaryFileElsewhere)
{
    QTemporaryDir dir;
    for (const char* name : {"nul.txt", "CON", "com1.pdf", "Aux .txt"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        const platform::FileFailure failure = platform::WriteWholeFile(path, "7+5\n");
        QFile file;
        const platform::OpenFault opened = platform::OpenRegularFile(file, path);
#if defined(_WIN32)
        EXPECT_EQ(failure.kind, platform::FileFailure::Kind::NotAFile);
        EXPECT_EQ(opened, platform::OpenFault::NotRegular);
        EXPECT_FALSE(file.isOpen());
#else
        EXPECT_FALSE(failure) << failure.reason.toStdString();
        EXPECT_EQ(opened, platform::OpenFault::None);
#endif
    }
#if defined(_WIN32)
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
#endif
}

}  // namespace
