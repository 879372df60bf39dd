// Saving onto a full disk, over names that are not regular files, and opening
// what is not a file: nothing lost, nothing replaced, nothing waited on.
#include "platform/safe_files.h"
#include "support/hostile_files.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

using platform::FileFailure;

// As the savers save: a write the device cut short is a failure of its own
// (a large write goes straight to the disk); the buffered rest is the commit's.
FileFailure Save(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (FileFailure failure = platform::OpenSaveFile(file)) return failure;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return FileFailure::FromSystemError(EFBIG, file.errorString());
    }
    return platform::CommitSaveFile(file);
}

#if defined(__linux__)

// QSaveFile writes its last bytes only when committing, and took a failure
// there for success: the earlier file was replaced by an empty one.
TEST(SafeFiles, AFullTmpfsLeavesTheEarlierFileAndSaysTheDiskIsFull)
{
    FullTmpfs disk;
    if (!disk.Ready()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    const QString keep = disk.Path(QStringLiteral("keep.txt"));
    ASSERT_TRUE(PutFile(keep, "4573+2869\n"));
    disk.Fill();
    const FileFailure failure = Save(keep, "58+67\n7+5\n");
    EXPECT_EQ(failure.kind, FileFailure::Kind::DiskFull) << failure.reason.toStdString();
    EXPECT_EQ(FileBytes(keep), "4573+2869\n");
    EXPECT_EQ(QDir(disk.Path({})).entryList(QDir::Files | QDir::Hidden), (QStringList{"fill", "keep.txt"}));
}

TEST(SafeFiles, AWriteFailingPartWayLeavesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString keep = dir.filePath(QStringLiteral("keep.txt"));
    ASSERT_TRUE(PutFile(keep, "4573+2869\n"));
    for (const rlim_t room : {rlim_t(0), rlim_t(4)}) {  // all of it in the buffer, or part
        SCOPED_TRACE(room);
        FileFailure failure;
        {
            FileSizeLimit limit(room);
            failure = Save(keep, QByteArray(room + 50, '7'));
        }
        EXPECT_EQ(failure.kind, FileFailure::Kind::DiskFull) << failure.reason.toStdString();
        EXPECT_EQ(FileBytes(keep), "4573+2869\n");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
}

// Writing beside a name and renaming would turn a device, a pipe or a link
// into a plain file (as root, the system's own devices); they are refused and
// left. The devices are the test folder's own copies.
TEST(SafeFiles, NamesThatAreNotRegularFilesAreRefusedAndLeftAsTheyWere)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir) + QStringList{dir.path(), dir.filePath("device")};
    for (const QString& name : nonFiles) {
        SCOPED_TRACE(name.toStdString());
        const QFileInfo before(name);
        EXPECT_EQ(Save(name, "1+1\n").kind, FileFailure::Kind::NotAFile);
        const QFileInfo after(name);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(after.exists(), before.exists());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));  // the dangling link made nothing
}

// A link to a regular file is followed: the file gets the new content and
// the link stays a link to it.
TEST(SafeFiles, ALinkToARegularFileIsFollowed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("today.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(PutFile(target, "1+1\n"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_FALSE(Save(link, "58+67\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(FileBytes(target), "58+67\n");
}

TEST(SafeFiles, OnlyRegularFilesAreOpenedForReadingAndAPipeNeverWaits)
{
    QTemporaryDir dir;
    const QStringList nonFiles = MakeNonFiles(dir);
    const QString fifo = nonFiles[0];
    const std::vector<std::pair<QString, platform::OpenFault>> cases{
        {fifo, platform::OpenFault::NotRegular},
        {nonFiles[1], platform::OpenFault::NotRegular},  // a link to a device
        {nonFiles[2], platform::OpenFault::NotRegular},  // a link to the pipe
        {nonFiles[3], platform::OpenFault::Unreadable},  // a link to nothing
        {dir.path(), platform::OpenFault::NotRegular},
        {QStringLiteral("/dev/zero"), platform::OpenFault::NotRegular},  // only read
        {dir.filePath(QStringLiteral("missing.txt")), platform::OpenFault::Unreadable},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name.toStdString());
        QFile file;
        const QString& path = name;  // clang before 16 cannot capture a structured binding
        EXPECT_EQ(WithPipeGuard(fifo, [&] { return platform::OpenRegularFile(file, path); }), expected);
        EXPECT_FALSE(file.isOpen());
    }
    const QString plain = dir.filePath(QStringLiteral("set.txt"));
    ASSERT_TRUE(PutFile(plain, "7+5\n"));
    QFile file;
    ASSERT_EQ(platform::OpenRegularFile(file, plain), platform::OpenFault::None);
    EXPECT_EQ(file.readAll(), "7+5\n");
}

#endif

}  // namespace
}  // namespace tarnby::testing
