// Faults of the machine around the program: no display, missing fonts, a
// desktop that cannot open a web page. The program and the font tool run as
// separate processes with the environment each case breaks.
#include "platform/fonts.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/virtual_time.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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
