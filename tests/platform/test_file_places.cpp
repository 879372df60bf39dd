// The file dialogs start where the teacher last chose a file of the same kind,
// from one run to the next, and nowhere odd when that folder has gone.
#include "platform/file_places.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Where a dialog starts with nothing remembered and no folder given: on Windows
// the Documents folder, not the program's own folder under Program Files.
QString Unremembered(const QString& fileName)
{
#if defined(_WIN32)
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(fileName);
#else
    return fileName;
#endif
}

TEST(FilePlaces, EachKindStartsWhereItsLastFileWasChosenFromOneRunToTheNext)
{
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("tarnby.conf"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sets")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("videos/frames")));
    const QString sets = dir.filePath(QStringLiteral("sets"));
    const QString documents = dir.filePath(QStringLiteral("documents"));
    {
        QSettings settings(settingsFile, QSettings::IniFormat);
        platform::FilePlaces places(&settings);
        EXPECT_EQ(places.Start("sets", QStringLiteral("題組.txt")), Unremembered(QStringLiteral("題組.txt")))
            << "nothing used yet";
        EXPECT_EQ(places.Start("exports", QStringLiteral("1+2"), documents), documents + QStringLiteral("/1+2"));
        places.Used("sets", sets + QStringLiteral("/三年級.txt"));
        places.Used("exports", dir.filePath(QStringLiteral("videos/frames/")));  // a frame folder, chosen as itself
        EXPECT_EQ(places.Start("sets", QStringLiteral("題組.txt")), sets + QStringLiteral("/題組.txt"));
        EXPECT_EQ(places.Start("worksheets", QStringLiteral("工作紙.pdf")), Unremembered(QStringLiteral("工作紙.pdf")))
            << "one kind's folder is not another's";
    }
    {
        QSettings settings(settingsFile, QSettings::IniFormat);  // the next run
        platform::FilePlaces places(&settings);
        EXPECT_EQ(places.Start("sets", {}), sets);
        EXPECT_EQ(places.Start("exports", QStringLiteral("1+2"), documents),
                  dir.filePath(QStringLiteral("videos/frames/1+2")));
        ASSERT_TRUE(QDir(sets).removeRecursively());  // the folder went away (a USB stick taken out)
        EXPECT_EQ(places.Start("sets", QStringLiteral("題組.txt"), documents), documents + QStringLiteral("/題組.txt"));
    }
    platform::FilePlaces forgetful;  // the tests' lessons and the tools remember nothing
    forgetful.Used("sets", sets + QStringLiteral("/a.txt"));
    EXPECT_EQ(forgetful.Start("sets", QStringLiteral("a.txt")), Unremembered(QStringLiteral("a.txt")));
}

}  // namespace
