// The program on a Wayland compositor, natively (Qt's Wayland platform), with
// no X server at all: Weston's headless backend, drawn on the CPU, in a runtime
// folder of its own. The compositor's screenshots show the lesson's window.
#include "desktop_processes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarnby::testing {
namespace {

constexpr const char* kSocket = "tarnby-test-wayland";

// How the session tells the program of the compositor: by the socket's name
// alone, as a desktop's session does, or with Qt's platform named as well.
struct SessionCase {
    std::string name;
    std::vector<std::pair<const char*, const char*>> set;
};

class WaylandSession : public ::testing::TestWithParam<SessionCase> {
protected:
    void SetUp() override
    {
        if (!Installed(QStringLiteral("weston")) || !Installed(QStringLiteral("weston-screenshooter")))
            GTEST_SKIP() << "weston is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(dir.isValid());
        runtime = dir.filePath(QStringLiteral("runtime"));
        shots = dir.filePath(QStringLiteral("shots"));
        ASSERT_TRUE(QDir().mkpath(runtime) && QDir().mkpath(shots));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        // --debug lets weston-screenshooter take pictures; --idle-time=0 keeps
        // the screen from fading to black while the test waits.
        compositor = std::make_unique<Background>(
            QStringLiteral("weston"),
            QStringList{QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                        QStringLiteral("--socket=") + QLatin1String(kSocket), QStringLiteral("--width=1024"),
                        QStringLiteral("--height=768"), QStringLiteral("--idle-time=0"), QStringLiteral("--debug"),
                        QStringLiteral("--no-config"), QStringLiteral("--log=") + dir.filePath(QStringLiteral("weston.log"))},
            env);
        const QString socket = QDir(runtime).filePath(QLatin1String(kSocket));
        ASSERT_TRUE(WaitFor([&] { return QFile::exists(socket) || !compositor->Running(); }, 30000));
        ASSERT_TRUE(compositor->Running()) << Log().toStdString();
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(kSocket));
    }

    QString Log() const
    {
        QFile log(dir.filePath(QStringLiteral("weston.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    // What the compositor shows now (a null image when no picture came).
    QImage Screenshot()
    {
        QDir folder(shots);
        for (const QString& old : folder.entryList({QStringLiteral("*.png")})) folder.remove(old);
        if (RunToEnd(QStringLiteral("weston-screenshooter"), {}, env, shots).exitCode != 0) return {};
        const QStringList taken = folder.entryList({QStringLiteral("*.png")});
        return taken.isEmpty() ? QImage() : QImage(folder.filePath(taken.first()));
    }

    QTemporaryDir dir;
    QString runtime, shots;
    QProcessEnvironment env;
    std::unique_ptr<Background> compositor;
};

// The lesson's white page and its blue opening notice, on Weston's dark desktop.
bool ShowsTheLesson(const QImage& shot)
{
    const double white = Share(shot, [](QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; });
    const double blue = Share(shot, [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 90 && qGreen(c) < 90; });
    return white > 0.3 && blue > 0.005;
}

TEST_P(WaylandSession, TheProgramRunsNativelyAndItsWindowIsOnTheScreen)
{
    const QImage desktop = Screenshot();
    ASSERT_FALSE(desktop.isNull()) << Log().toStdString();
    EXPECT_FALSE(ShowsTheLesson(desktop)) << "the check sees the lesson only where it is";

    QProcessEnvironment programEnv = env;
    for (const auto& [name, value] : GetParam().set)
        programEnv.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    Background program(QStringLiteral(TARNBY_PROGRAM), {}, programEnv);
    QImage shot;
    const bool shown = WaitFor(
        [&] {
            if (!program.Running()) return true;
            shot = Screenshot();
            return ShowsTheLesson(shot);
        },
        60000);
    ASSERT_TRUE(program.Running()) << program.Output().toStdString();
    ASSERT_TRUE(shown) << "no lesson on the screen; the program said: " << program.Output().toStdString();
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    // It keeps running: the lesson's first second, with its animations.
    EXPECT_FALSE(program.Ends(1500)) << program.Output().toStdString();
    EXPECT_TRUE(ShowsTheLesson(Screenshot()));
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, WaylandSession,
    ::testing::Values(SessionCase{"SocketAlone", {}},
                      SessionCase{"WaylandDesktop", {{"XDG_SESSION_TYPE", "wayland"}}},
                      SessionCase{"QtPlatformNamed", {{"QT_QPA_PLATFORM", "wayland"}}}),
    [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnby::testing
