// Faults of the machine around the program: no display, missing fonts, a
// desktop that cannot open a web page. The program and the font tool run as
// separate processes with the environment each case breaks.
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#if defined(__linux__)
#include <sys/stat.h>
#endif

namespace FontNames = platform::FontNames;

namespace {

struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out, err;
};

Outcome RunProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    Outcome o;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        o.err = QStringLiteral("(timed out)");
        return o;
    }
    o.exitCode = p.exitCode();
    o.crashed = p.exitStatus() == QProcess::CrashExit;
    o.out = QString::fromUtf8(p.readAllStandardOutput());
    o.err = QString::fromUtf8(p.readAllStandardError());
    return o;
}

// The test's own environment without anything that names a display.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    return env;
}

// ---------------------------------------------------------------------------
// No display: one plain line that says what to do, and exit code 1 (not Qt's
// several lines and an abort).

struct DisplayCase {
    std::string name;
    std::vector<std::pair<const char*, const char*>> set;
};

class ProgramWithoutDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(ProgramWithoutDisplay, SaysSoInOneLineAndEnds)
{
    QProcessEnvironment env = WithoutDisplay();
    for (const auto& [name, value] : GetParam().set) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    const Outcome o = RunProcess(QStringLiteral(TARNBY_PROGRAM), {}, env);
    EXPECT_FALSE(o.crashed) << o.err.toStdString();
    EXPECT_EQ(o.exitCode, 1) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());
    const QStringList lines = o.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << o.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("tarnby: no display found;"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String("xvfb-run -a"))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ProgramWithoutDisplay,
    ::testing::Values(DisplayCase{"NothingNamesADisplay", {}},
                      DisplayCase{"LocalDisplayWithoutServer", {{"DISPLAY", ":987"}}},
                      // Qt itself is asked to open a display that is not there.
                      DisplayCase{"X11PlatformWithoutDisplay", {{"QT_QPA_PLATFORM", "xcb"}}},
                      DisplayCase{"WaylandWithoutCompositor", {{"WAYLAND_DISPLAY", "tarnby-no-such-compositor"}}},
                      DisplayCase{"UnknownPlatform", {{"QT_QPA_PLATFORM", "no-such-platform"}}}),
    [](const auto& testCase) { return testCase.param.name; });

// ---------------------------------------------------------------------------
// Missing fonts: Traditional Chinese is still drawn, and in a Traditional
// Chinese face (Qt's own fallback for Han characters may pick a Japanese one).

struct FontCase {
    std::string name;
    std::vector<const char*> hidden;       // font files fontconfig is told to reject
    std::map<std::string, QString> faces;  // font name of the program -> face drawing its Chinese
};

class MissingFonts : public ::testing::TestWithParam<FontCase> {};

// Each line of tarnby-fonts: name, face for Chinese, face for digits.
std::map<std::string, QString> ChineseFaces(const QString& output)
{
    std::map<std::string, QString> faces;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3) faces[fields[0].toStdString()] = fields[1].toLower();
    }
    return faces;
}

TEST_P(MissingFonts, ChineseIsDrawnInATraditionalFace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString rejects;
    for (const char* glob : GetParam().hidden) rejects += QStringLiteral("<glob>%1</glob>").arg(QLatin1String(glob));
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                              "<selectfont><rejectfont>%1</rejectfont></selectfont></fontconfig>\n")
                   .arg(rejects)
                   .toUtf8());
    conf.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    const Outcome o = RunProcess(QStringLiteral(TARNBY_FONTS_TOOL), {}, env);
    ASSERT_EQ(o.exitCode, 0) << o.err.toStdString();
    const std::map<std::string, QString> faces = ChineseFaces(o.out);
    ASSERT_EQ(faces.size(), 5u) << o.out.toStdString();
    for (const auto& [name, face] : faces) {
        EXPECT_TRUE(face.endsWith(QLatin1String(" tw")) || face.endsWith(QLatin1String(" tc")))
            << name << " draws Chinese in " << face.toStdString();
        const auto expected = GetParam().faces.find(name);
        if (expected != GetParam().faces.end()) {
            EXPECT_EQ(face, expected->second.toLower()) << name;
        }
    }
}

const QString kUKai = QStringLiteral("AR PL UKai TW");
const QString kUMing = QStringLiteral("AR PL UMing TW");
const QString kNotoTC = QStringLiteral("Noto Serif CJK TC");

INSTANTIATE_TEST_SUITE_P(
    Faults, MissingFonts,
    ::testing::Values(
        FontCase{"EveryFaceInstalled",
                 {},
                 {{FontNames::Kai, kUKai}, {FontNames::MingLiU, kUMing}, {FontNames::StyleDefault, kUMing}}},
        FontCase{"KaiFaceMissing",
                 {"*/ukai.ttc"},
                 {{FontNames::Kai, kUMing}, {FontNames::KaiLatin, kUMing}, {FontNames::InkFree, kUMing}}},
        FontCase{"MingFaceMissing",
                 {"*/uming.ttc"},
                 {{FontNames::Kai, kUKai}, {FontNames::MingLiU, kUKai}, {FontNames::StyleDefault, kUKai}}},
        FontCase{"BothArPlFacesMissing",
                 {"*/ukai.ttc", "*/uming.ttc"},
                 {{FontNames::Kai, kNotoTC},
                  {FontNames::MingLiU, kNotoTC},
                  {FontNames::InkFree, kNotoTC},
                  {FontNames::StyleDefault, kNotoTC}}}),
    [](const auto& testCase) { return testCase.param.name; });

// ---------------------------------------------------------------------------
// Fewer fonts than a lesson needs: the font tool names no face that would draw
// boxes (a math face was named for the Chinese once, and no font at all made
// it crash), and the program warns in one line.

// A fontconfig configuration that knows the given folders only.
QString FontConfigOf(const QTemporaryDir& dir, const QStringList& folders)
{
    QString dirs;
    for (const QString& folder : folders) dirs += QStringLiteral("<dir>%1</dir>").arg(folder);
    const QString path = dir.filePath(QStringLiteral("fonts.conf"));
    QFile conf(path);
    if (!conf.open(QIODevice::WriteOnly)) return {};
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>%1<cachedir>%2</cachedir></fontconfig>\n")
                   .arg(dirs, dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    return path;
}

const QStringList kLatinFolders{QStringLiteral("/usr/share/fonts/truetype/dejavu"),
                                QStringLiteral("/usr/share/fonts/truetype/liberation2")};

struct FewFontsCase {
    std::string name;
    QStringList folders;
    bool digitsDrawn;
};

void PrintTo(const FewFontsCase& c, std::ostream* os) { *os << c.name; }

class FewFonts : public ::testing::TestWithParam<FewFontsCase> {};

TEST_P(FewFonts, TheFontToolSaysWhichFontsHaveNoFace)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), FontConfigOf(dir, GetParam().folders));
    const Outcome o = RunProcess(QStringLiteral(TARNBY_FONTS_TOOL), {}, env);
    ASSERT_FALSE(o.crashed) << o.err.toStdString();
    EXPECT_EQ(o.exitCode, 1);
    const QStringList lines = o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << o.out.toStdString();
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        EXPECT_EQ(fields[1], QLatin1String("none")) << line.toStdString();
        EXPECT_EQ(fields[2] != QLatin1String("none"), GetParam().digitsDrawn) << line.toStdString();
    }
    EXPECT_TRUE(o.err.contains(QString::fromUtf8("no installed face draws the Traditional Chinese of 標楷體, DFKai-SB")))
        << o.err.toStdString();
    EXPECT_TRUE(o.err.contains(QLatin1String("fonts-arphic-ukai"))) << o.err.toStdString();
    EXPECT_EQ(o.err.contains(QLatin1String("digits")), !GetParam().digitsDrawn) << o.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, FewFonts,
                         ::testing::Values(FewFontsCase{"NoFontAtAll", {}, false},
                                           FewFontsCase{"LatinFacesOnly", kLatinFolders, true}),
                         [](const auto& testCase) { return testCase.param.name; });

// The program started on a screen of its own; what it printed on standard
// error by the time its first line came, or after a few seconds.
QString ProgramStartMessages(const QProcessEnvironment& env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARNBY_PROGRAM), {});
    p.setReadChannel(QProcess::StandardError);
    p.waitForReadyRead(5000);
    p.kill();
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardError());
}

TEST(FewFonts, TheProgramWarnsInOneLineWhenNoFaceDrawsChinese)
{
    QTemporaryDir dir;
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcessEnvironment latinOnly = env;
    latinOnly.insert(QStringLiteral("FONTCONFIG_FILE"), FontConfigOf(dir, kLatinFolders));
    const QStringList lines = ProgramStartMessages(latinOnly).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("tarnby: no installed font draws Traditional Chinese")));
    EXPECT_TRUE(lines[0].contains(QLatin1String("fonts-arphic-ukai fonts-arphic-uming"))) << lines[0].toStdString();

    EXPECT_FALSE(ProgramStartMessages(env).contains(QLatin1String("Traditional Chinese")));
}

// ---------------------------------------------------------------------------
// --version and --help are answered without a display and without a window.

TEST(ProgramOptions, VersionAndHelpAreAnsweredWithoutADisplay)
{
    const Outcome version = RunProcess(QStringLiteral(TARNBY_PROGRAM), {"--version"}, WithoutDisplay());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("tarnby " TARNBY_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();

    const Outcome help = RunProcess(QStringLiteral(TARNBY_PROGRAM), {"--help"}, WithoutDisplay());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(
        help.out.startsWith(QLatin1String("Usage: tarnby [--fullscreen] [--lang zh_TW|en|zh_CN] [--help] [--version]")))
        << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
}

TEST(ProgramOptions, ALanguageTheProgramLacksIsRefusedInOneLineBeforeAnyDisplay)
{
    const QStringList refused[] = {{"--lang", "fr"}, {"--lang"}, {"--lang=xx"}};
    for (const QStringList& arguments : refused) {
        const Outcome o = RunProcess(QStringLiteral(TARNBY_PROGRAM), arguments, WithoutDisplay());
        EXPECT_FALSE(o.crashed);
        EXPECT_EQ(o.exitCode, 2) << arguments.join(' ').toStdString();
        const QStringList lines = o.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << o.err.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QLatin1String("tarnby: --lang"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QLatin1String("zh_TW|en|zh_CN"))) << lines[0].toStdString();
    }
}

// Each language's own faces: the Simplified Chinese counterparts of the AR PL
// faces, and a Latin book face for English; the digits' face is the same.
TEST(FontTool, EachLanguageIsDrawnInItsOwnFaces)
{
    struct Row {
        const char* language;
        const char* kaiFace;
        const char* mingFace;
    } rows[] = {{"zh_TW", "AR PL UKai TW", "AR PL UMing TW"},
                {"zh_CN", "AR PL UKai CN", "AR PL UMing CN"},
                {"en", "DejaVu Serif", "DejaVu Serif"}};
    for (const Row& r : rows) {
        const Outcome o = RunProcess(QStringLiteral(TARNBY_FONTS_TOOL), {"--lang", r.language}, WithoutDisplay());
        ASSERT_EQ(o.exitCode, 0) << r.language << o.err.toStdString();
        std::map<std::string, QStringList> faces;
        for (const QString& line : o.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            faces[line.section(QLatin1Char('\t'), 0, 0).toStdString()] = line.split(QLatin1Char('\t'));
        ASSERT_EQ(faces.size(), 5u) << o.out.toStdString();
        // Qt names a face as fontconfig spells it, in lower case here.
        EXPECT_EQ(faces[FontNames::Kai][1].toLower(), QString::fromLatin1(r.kaiFace).toLower()) << r.language;
        EXPECT_EQ(faces[FontNames::MingLiU][1].toLower(), QString::fromLatin1(r.mingFace).toLower()) << r.language;
        EXPECT_EQ(faces[FontNames::InkFree][2].toLower(), QStringLiteral("comic neue")) << r.language;
    }
    const Outcome all = RunProcess(QStringLiteral(TARNBY_FONTS_TOOL), {"--lang", "all"}, WithoutDisplay());
    EXPECT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_EQ(all.out.count(QLatin1Char('[')), 3) << all.out.toStdString();
    EXPECT_EQ(RunProcess(QStringLiteral(TARNBY_FONTS_TOOL), {"--lang", "fr"}, WithoutDisplay()).exitCode, 2);
}

// ---------------------------------------------------------------------------
// The settings file: something that is not a file under its name (a pipe
// another program left) neither holds the program's start nor is opened; the
// program says so once and runs with its settings in memory.

#if defined(__linux__)
TEST(ProgramSettings, APipeAsTheSettingsFileDoesNotHoldTheStart)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Tarnby")));
    const QString conf = home.filePath(QStringLiteral("Tarnby/tarnby.conf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TARNBY_PROGRAM), {});
    // Started: it says why the settings stay in memory, as its window comes up.
    QString said;
    for (int waited = 0; waited < 20 && !said.contains(QLatin1String("settings")); ++waited) {
        p.waitForReadyRead(500);
        said += QString::fromUtf8(p.readAllStandardError());
    }
    const bool running = p.state() == QProcess::Running;
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(running) << said.toStdString();
    EXPECT_EQ(said.count(QLatin1String("tarnby: the settings file ")), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(conf + QLatin1String(" is not a regular file"))) << said.toStdString();
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(conf).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
#endif

// ---------------------------------------------------------------------------
// A desktop that cannot open the home page: the failure is ignored quietly.

TEST(DesktopServices, AHomePageTheDesktopCannotOpenIsIgnoredQuietly)
{
    // The offscreen platform of the tests has no way to open a page, as a
    // desktop without a browser has none.
    platform::VirtualTime vt;
    platform::InstallDesktopServices(vt.runtime());
    int messages = 0;
    vt.runtime().messageSink = [&messages](const QString&) { ++messages; };
    EXPECT_TRUE(platform::OpenWebPage(vt.runtime(), QUrl(QStringLiteral("https://www.edb.gov.hk/"))));
    EXPECT_EQ(messages, 0);
}

}  // namespace
