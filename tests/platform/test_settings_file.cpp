// The settings kept between runs, where another program or a hostile user has
// left something else under their name: never opened, written or replaced,
// never waited on, never read whole when huge; the program runs on in memory.
#include "platform/settings_file.h"
#include "support/hostile_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace tarnby::testing {
namespace {

#if defined(__linux__)

// Opens the program's settings with different things standing at their file name, and checks what
// is used and what is left alone. SettingsHome points XDG_CONFIG_HOME at a temporary folder, so it
// has to be alive before a settings path is worked out. In the parameterized test a
// HostileSettings puts its thing at the name, the name and its folder are recorded, the settings
// are opened, changed and synced, and the records are compared with fresh ones. The other tests
// cover a regular file, a link to one, and agreement with Qt's own path.
const QString kOrganization = QStringLiteral("Tarnby");
// File() spells this name out as "/tarnby.conf", so the two must change together.
const QString kApplication = QStringLiteral("tarnby");

// A home of its own: the settings' folder is a temporary one while alive.
class SettingsHome {
public:
    SettingsHome() : saved_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        // The settings' folder is made here because the cases put their files and links straight
        // into it.
        QDir(dir.path()).mkpath(kOrganization);
    }
    // Runs before dir is destroyed, so the variable has stopped naming the temporary folder by the
    // time that is deleted.
    ~SettingsHome() { qputenv("XDG_CONFIG_HOME", saved_); }
    QString File() const { return dir.filePath(kOrganization + QStringLiteral("/tarnby.conf")); }
    QString Folder() const { return dir.filePath(kOrganization); }

    // Open to the cases, which keep link targets here, outside the settings' own folder.
    QTemporaryDir dir;

private:
    QByteArray saved_;
};

// What stands at a name, not following a link, and what the link leads to.
struct Standing {
    // Zero means nothing was found: a link to nothing has a type but a targetType of 0.
    mode_t type = 0, targetType = 0;
    QString linkTo;
    qint64 size = -1;
    // Defaulted, so a field added later is compared too.
    bool operator==(const Standing&) const = default;
};
Standing StandingAt(const QString& path)
{
    Standing s;
    struct stat st {};
    // The comma keeps both assignments under the if. Neither lstat nor stat opens the file, so
    // looking at a pipe cannot block.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0) s.type = st.st_mode & S_IFMT, s.size = st.st_size;
    // Fails for a link to nothing and for a loop of links, leaving targetType at 0.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) s.targetType = st.st_mode & S_IFMT;
    if (S_ISLNK(s.type)) s.linkTo = QFile::symLinkTarget(path);
    return s;
}

struct HostileSettings {
    // Becomes part of the gtest test name, so it must be unique and made of letters and digits.
    std::string name;
    // Puts the thing at file (in home's folder); returns a pipe that opening it might block on, or nothing.
    std::function<QString(const SettingsHome& home, const QString& file)> make;
};

void PrintTo(const HostileSettings& h, std::ostream* os) { *os << h.name; }

class SettingsFileNotUsed : public ::testing::TestWithParam<HostileSettings> {};

TEST_P(SettingsFileNotUsed, IsLeftAsItIsAndTheSettingsWorkInMemory)
{
    SettingsHome home;
    const QString file = home.File();
    const QString pipe = GetParam().make(home, file);
    const Standing before = StandingAt(file);
    // Without QDir::System the listing would leave out pipes and broken links; Hidden brings in
    // dot files left beside the name.
    const QStringList folderBefore = QDir(home.Folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    auto run = [&] {
        platform::OpenedSettings opened = platform::OpenSettings(kOrganization, kApplication);
        // inMemoryOnly names the file that was not used; it is empty when the file is in use, as
        // the later test checks.
        EXPECT_TRUE(opened.inMemoryOnly.contains(file)) << opened.inMemoryOnly.toStdString();
        EXPECT_FALSE(opened.settings->contains(QStringLiteral("window/geometry")));
        // The run remembers what it is told, as ever, and writes it nowhere.
        opened.settings->setValue(QStringLiteral("interface/language"), QStringLiteral("en"));
        opened.settings->setValue(QStringLiteral("window/fullScreen"), true);
        // Forces the write now, the moment at which the thing at the name could be replaced.
        opened.settings->sync();
        EXPECT_EQ(opened.settings->value(QStringLiteral("interface/language")).toString(), QStringLiteral("en"));
    };
    // Opening a pipe for reading waits for a writer, so those cases run under the guard. The
    // settings end with the lambda, so whatever their destruction writes is there before the
    // comparison.
    if (pipe.isEmpty())
        run();
    else
        WithPipeGuard(pipe, run);

    // A pipe replaced by a saved file, for example, would change from S_IFIFO to S_IFREG.
    EXPECT_EQ(StandingAt(file), before);
    EXPECT_EQ(QDir(home.Folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), folderBefore);
}

// Returns an empty string so that a case can return the call itself, meaning there is no pipe to
// guard.
QString Link(const QString& target, const QString& file)
{
    EXPECT_TRUE(QFile::link(target, file));
    return {};
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsFileNotUsed,
    ::testing::Values(
        HostileSettings{"LinkToADevice",
                        [](const SettingsHome& h, const QString& f) {
                            return Link(MakeDevice(h.dir, QStringLiteral("device")), f);
                        }},
        HostileSettings{"Pipe",
                        [](const SettingsHome&, const QString& f) {
                            EXPECT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0);
                            return f;
                        }},
        HostileSettings{"LinkToAPipe",
                        [](const SettingsHome& h, const QString& f) {
                            const QString fifo = h.dir.filePath(QStringLiteral("fifo"));
                            EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
                            Link(fifo, f);
                            // The guard is given the pipe itself, not the link that leads to it.
                            return fifo;
                        }},
        HostileSettings{"LinkToNothing",
                        [](const SettingsHome& h, const QString& f) {
                            return Link(h.dir.filePath(QStringLiteral("nothing")), f);
                        }},
        HostileSettings{"LinkLoop",
                        [](const SettingsHome& h, const QString& f) {
                            // The first link may point at a name that does not exist yet; the
                            // second closes the circle, each leading to the other.
                            Link(f, h.dir.filePath(QStringLiteral("loop")));
                            return Link(h.dir.filePath(QStringLiteral("loop")), f);
                        }},
        HostileSettings{"Folder", [](const SettingsHome&, const QString& f) {
                            EXPECT_TRUE(QDir().mkdir(f));
                            return QString();
                        }},
        // Far larger than any the program writes (sparse: it takes no room).
        HostileSettings{"File99MB", [](const SettingsHome&, const QString& f) {
                            QFile big(f);
                            EXPECT_TRUE(big.open(QIODevice::WriteOnly));
                            big.write("[window]\nfullScreen=true\n");
                            // Extends the file to 99 * 1048576 = 103809024 bytes. Standing records
                            // that size, so a rewritten, shorter file would show.
                            EXPECT_TRUE(big.resize(99LL << 20));
                            return QString();
                        }}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(SettingsFile, AFileOrALinkToOneIsReadAndWrittenThere)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "a link to the file" : "the file");
        SettingsHome home;
        // The linked case keeps the real file outside the settings' folder, with only the link at
        // the settings' name.
        const QString kept = linked ? home.dir.filePath(QStringLiteral("kept.conf")) : home.File();
        ASSERT_TRUE(PutFile(kept, "[interface]\nlanguage=zh_CN\n"));
        if (linked) {
            ASSERT_TRUE(QFile::link(kept, home.File()));
        }
        {
            platform::OpenedSettings opened = platform::OpenSettings(kOrganization, kApplication);
            EXPECT_TRUE(opened.inMemoryOnly.isEmpty()) << opened.inMemoryOnly.toStdString();
            EXPECT_EQ(opened.settings->value(QStringLiteral("interface/language")).toString(), QStringLiteral("zh_CN"));
            // No sync here: the value is written when the settings are destroyed at the closing
            // brace, so the file is read only after it.
            opened.settings->setValue(QStringLiteral("interface/language"), QStringLiteral("en"));
        }
        EXPECT_TRUE(FileBytes(kept).contains("language=en")) << FileBytes(kept).toStdString();
        // Saving by replacing the name would turn the link into a plain file and fail here.
        EXPECT_EQ(QFileInfo(home.File()).isSymLink(), linked);
    }
}

// The name the program's settings use is the one Qt gives them.
TEST(SettingsFile, IsWhereQtKeepsTheProgramsSettings)
{
    SettingsHome home;
    const QSettings qt(QSettings::UserScope, kOrganization, kApplication);
    EXPECT_EQ(platform::SettingsFilePath(kOrganization, kApplication), qt.fileName());
    // Ties the path to the literal in File(), so the other tests put their things at the name
    // really used.
    EXPECT_EQ(platform::SettingsFilePath(kOrganization, kApplication), home.File());
}

#endif

}  // namespace
}  // namespace tarnby::testing
