// The program under a real window manager (Openbox on a virtual X server):
// the full-screen keys, maximising and restoring, and the place remembered
// from one run to the next, seen as the X server has the window.
#include "desktop_processes.h"

#include <QDir>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

const QRect kScreen(0, 0, 1280, 1024);
constexpr int kDeadlineMs = 20000;

class WindowManagerSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "wmctrl"})
            if (!Installed(QString::fromLatin1(tool)))
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(dir.isValid());
        env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));  // its own settings
        // In the sanitizer build: the X keyboard library hands strndup a
        // counted name with no terminating zero, which is correct C but fails
        // the suite's strict string checks inside a system library.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));

        // The server picks a free display and writes its number on standard
        // output, in a line of its own: its complaints about displays taken
        // before it (a socket in use without a lock file) come first, merged in.
        server = std::make_unique<Background>(
            QStringLiteral("Xvfb"),
            QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")},
            env);
        QString said, number;
        const QRegularExpression numberLine(QStringLiteral("^(\\d+)\n"), QRegularExpression::MultilineOption);
        ASSERT_TRUE(WaitFor(
            [&] {
                server->Process().waitForReadyRead(50);
                said += server->Output();
                number = numberLine.match(said).captured(1);
                return !number.isEmpty() || !server->Running();
            },
            kDeadlineMs));
        ASSERT_TRUE(server->Running()) << said.toStdString();
        env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + number);

        manager = std::make_unique<Background>(QStringLiteral("openbox"), QStringList{}, env);
        ASSERT_TRUE(WaitFor(
            [&] {
                return Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains(QLatin1String("window id"));
            },
            kDeadlineMs))
            << manager->Output().toStdString();
    }

    // A tool on the session's display, to its end; what it printed.
    QString Run(const char* tool, const QStringList& arguments)
    {
        return RunToEnd(QString::fromLatin1(tool), arguments, env).out;
    }

    void StartProgram()
    {
        program = std::make_unique<Background>(QStringLiteral(TARNBY_PROGRAM), QStringList{}, env);
        window.clear();
        ASSERT_TRUE(WaitFor(
            [&] {
                const QString pid = QString::number(program->Process().processId());
                window = Run("xdotool", {"search", "--onlyvisible", "--pid", pid}).section(QLatin1Char('\n'), 0, 0);
                return !window.isEmpty() || !program->Running();
            },
            kDeadlineMs));
        ASSERT_FALSE(window.isEmpty()) << program->Output().toStdString();
    }

    // The window's client area on the screen, as the X server has it.
    QRect Geometry()
    {
        const QString info = Run("xwininfo", {"-id", window});
        auto field = [&info](const char* name) {
            const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s*(-?\\d+)"));
            return line.match(info).captured(1).toInt();
        };
        return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    }
    // Waits until the window stands where `where` says; whether it came to.
    bool Reaches(const std::function<bool(QRect)>& where) { return WaitFor([&] { return where(Geometry()); }, kDeadlineMs); }
    bool Reaches(QRect geometry)
    {
        return Reaches([geometry](QRect now) { return now == geometry; });
    }

    // A key pressed on the keyboard with the window active.
    void Key(const char* key)
    {
        Run("xdotool", {"windowactivate", "--sync", window});
        Run("xdotool", {"key", "--clearmodifiers", QString::fromLatin1(key)});
    }
    void Maximise(bool on)
    {
        Run("wmctrl", {"-i", "-r", window, "-b",
                       (on ? QStringLiteral("add") : QStringLiteral("remove")) + QStringLiteral(",maximized_vert,maximized_horz")});
    }

    QTemporaryDir dir;
    QProcessEnvironment env;
    std::unique_ptr<Background> server, manager, program;
    QString window;
};

std::string Text(QRect r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

TEST_F(WindowManagerSession, FullScreenKeysMaximiseAndRestore)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(Reaches([](QRect g) { return g.size() == QSize(1024, 768); })) << Text(Geometry());
    const QRect normal = Geometry();
    EXPECT_TRUE(kScreen.contains(normal)) << Text(normal);

    Key("F11");
    EXPECT_TRUE(Reaches(kScreen)) << "F11: full screen; " << Text(Geometry());
    Key("F11");
    EXPECT_TRUE(Reaches(normal)) << "F11 again: back where it was; " << Text(Geometry());

    Key("F5");
    EXPECT_TRUE(Reaches(kScreen)) << "F5: full screen; " << Text(Geometry());
    Key("F5");  // only ever turns it on
    Key("Escape");
    EXPECT_TRUE(Reaches(normal)) << "Esc: back where it was; " << Text(Geometry());

    Maximise(true);
    EXPECT_TRUE(Reaches([](QRect g) { return g.width() == kScreen.width() && g.height() > 768; }))
        << "maximised: the screen's width, under the title bar; " << Text(Geometry());
    Maximise(false);
    EXPECT_TRUE(Reaches(normal)) << "restored; " << Text(Geometry());
    EXPECT_TRUE(program->Running());
}

TEST_F(WindowManagerSession, F5StaysFullScreen)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(Reaches([](QRect g) { return g.size() == QSize(1024, 768); })) << Text(Geometry());
    Key("F5");
    ASSERT_TRUE(Reaches(kScreen)) << Text(Geometry());
    Key("F5");
    // A second F5 would show itself by leaving full screen within moments;
    // the window manager needs far less than this to move a window.
    EXPECT_FALSE(WaitFor([&] { return Geometry() != kScreen; }, 1500)) << Text(Geometry());
}

TEST_F(WindowManagerSession, ThePlaceAndFullScreenAreRememberedThroughAClose)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_TRUE(Reaches([](QRect g) { return g.size() == QSize(1024, 768); })) << Text(Geometry());
    Run("xdotool", {"windowsize", window, "800", "600"});
    ASSERT_TRUE(Reaches([](QRect g) { return g.size() == QSize(800, 600); })) << Text(Geometry());
    // The window manager puts the frame there; the client area lies within it.
    Run("xdotool", {"windowmove", window, "50", "60"});
    ASSERT_TRUE(Reaches([](QRect g) { return g.size() == QSize(800, 600) && (g.topLeft() - QPoint(50, 60)).manhattanLength() < 40; }))
        << Text(Geometry());
    const QRect moved = Geometry();

    // Closed from the title bar's close button, as a teacher closes it.
    Run("wmctrl", {"-i", "-c", window});
    ASSERT_TRUE(program->Ends(kDeadlineMs));
    EXPECT_EQ(program->Process().exitCode(), 0);

    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_TRUE(Reaches(moved)) << "opens where it was closed; " << Text(Geometry());
    Key("F11");
    ASSERT_TRUE(Reaches(kScreen)) << Text(Geometry());
    Run("wmctrl", {"-i", "-c", window});
    ASSERT_TRUE(program->Ends(kDeadlineMs));

    ASSERT_NO_FATAL_FAILURE(StartProgram());
    EXPECT_TRUE(Reaches(kScreen)) << "closed full screen, opens full screen; " << Text(Geometry());
    Key("Escape");
    EXPECT_TRUE(Reaches(moved)) << "and leaves it to the place remembered; " << Text(Geometry());
}

}  // namespace
}  // namespace tarnby::testing
