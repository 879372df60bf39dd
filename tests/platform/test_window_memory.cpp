// The main window opens where the teacher left it, at its size and in or out
// of full screen, and never somewhere no screen shows it.
#include "platform_fixture.h"
#include "platform/window_memory.h"
#include "platform/window_fit.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>
#include <string>

namespace {

struct PlaceCase {
    std::string name;
    QRect remembered;
    QList<QRect> screens;
    std::optional<QRect> expected;
};

class PlaceOnScreens : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceOnScreens, KeepsAReachablePlaceAndForgetsOneNoScreenShows)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(platform::PlaceOnScreens(c.remembered, c.screens), c.expected);
}

const QRect kLaptop(0, 0, 1366, 738);        // available area under a panel
const QRect kProjector(1366, 0, 1920, 1080);  // to its right

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceOnScreens,
    ::testing::Values(
        PlaceCase{"OnTheScreenStaysPut", QRect(100, 50, 1024, 600), {kLaptop}, QRect(100, 50, 1024, 600)},
        PlaceCase{"OnTheProjectorStaysThere", QRect(1500, 100, 1024, 768), {kLaptop, kProjector},
                  QRect(1500, 100, 1024, 768)},
        PlaceCase{"ProjectorUnplugged", QRect(1500, 100, 1024, 768), {kLaptop}, std::nullopt},
        PlaceCase{"OnlyASliverShows", QRect(1300, 100, 1024, 768), {kLaptop}, std::nullopt},
        PlaceCase{"NothingRemembered", QRect(), {kLaptop}, std::nullopt},
        PlaceCase{"NoScreens", QRect(0, 0, 800, 600), {}, std::nullopt},
        // A window remembered from the projector, larger than the laptop's
        // screen: fitted with its shape kept, then moved wholly onto it.
        PlaceCase{"LargerThanTheScreenIsFitted", QRect(-100, 0, 1920, 1080), {kLaptop}, QRect(0, 0, 1312, 738)},
        PlaceCase{"OverhangingIsPushedIn", QRect(800, 100, 1024, 600), {kLaptop}, QRect(342, 100, 1024, 600)},
        PlaceCase{"AcrossTwoScreensGoesToTheOneWithMore", QRect(1000, 100, 1024, 768), {kLaptop, kProjector},
                  QRect(1366, 100, 1024, 768)}),
    [](const auto& testCase) { return testCase.param.name; });

// A run of the program as far as its window goes: a form of the lesson's
// design size, remembered in the settings file.
class WindowRun {
public:
    explicit WindowRun(const QString& settingsFile, bool fullScreenAsked = false)
        : settings(settingsFile, QSettings::IniFormat), form(new platform::TForm(&app)), memory(*form, &settings)
    {
        form->SetClientSize(1024, 768);
        memory.RestorePlace();
        form->SetFullScreen(fullScreenAsked || memory.RememberedFullScreen());
        form->Show();
        memory.Watch();
    }
    QWidget& Window() { return *form->Window(); }

    platform::VirtualTime vt;
    platform::TApplication app{vt.runtime()};
    QSettings settings;
    platform::TForm* form;
    platform::WindowMemory memory;
};

// Where a window opens that remembers nothing: centred, shrunk to the screen.
QRect FirstRunPlace()
{
    platform::VirtualTime vt;
    platform::TApplication app(vt.runtime());
    auto* form = new platform::TForm(&app);
    form->SetClientSize(1024, 768);
    form->Show();
    return form->Window()->geometry();
}

class WindowMemoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("tarnby.conf"));
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(WindowMemoryTest, ThePlaceAndSizeTheWindowClosedAtAreWhereItOpensNextRun)
{
    const QRect moved(screen.left() + 20, screen.top() + 30, 500, 400);
    {
        WindowRun first(file);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(first.Window().size(), platform::OpeningSize({1024, 768}, area.size()));
        EXPECT_EQ(first.Window().geometry(), FirstRunPlace()) << "the first run opens as ever";
        EXPECT_FALSE(first.form->FullScreen());
        first.Window().setGeometry(moved);
        first.Window().close();
    }
    {
        WindowRun second(file);
        EXPECT_EQ(second.Window().geometry(), moved);
        EXPECT_EQ(second.form->WindowSize(), moved.size()) << "the lesson is fitted to the size it opens at";
        EXPECT_FALSE(second.form->FullScreen());
        second.form->Close();  // the program's own close, as the last window's
    }
    QSettings settings(file, QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("window/geometry")).toRect(), moved);
}

TEST_F(WindowMemoryTest, FullScreenIsRememberedWithThePlaceItLeavesTo)
{
    const QRect moved(screen.left() + 40, screen.top() + 10, 600, 450);
    {
        WindowRun first(file);
        first.Window().setGeometry(moved);
        first.form->SetFullScreen(true);
        first.Window().close();
    }
    {
        WindowRun second(file);
        EXPECT_TRUE(second.form->FullScreen());
        EXPECT_TRUE(second.Window().isFullScreen());
        second.form->SetFullScreen(false);
        EXPECT_EQ(second.Window().geometry(), moved) << "out of full screen, back where it was last run";
        second.Window().close();
    }
    {
        WindowRun third(file);
        EXPECT_FALSE(third.form->FullScreen()) << "left full screen last time";
        third.Window().close();
    }
    WindowRun asked(file, /*fullScreenAsked=*/true);  // --fullscreen wins
    EXPECT_TRUE(asked.Window().isFullScreen());
}

TEST_F(WindowMemoryTest, APlaceNoScreenShowsAnyMoreOpensAtTheFirstRunPlace)
{
    {
        QSettings settings(file, QSettings::IniFormat);
        // Closed on a projector to the right of this screen, now unplugged.
        settings.setValue(QStringLiteral("window/geometry"), QRect(screen.right() + 200, screen.top(), 1024, 768));
    }
    WindowRun run(file);
    EXPECT_EQ(run.Window().geometry(), FirstRunPlace());
}

TEST_F(WindowMemoryTest, ASizeLargerThanTheScreenIsFittedToIt)
{
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("window/geometry"),
                          QRect(screen.topLeft(), screen.size() * 2));  // from a bigger screen
    }
    WindowRun run(file);
    // Its top-left on the screen and its size the screen's, give or take the
    // frame a window system adds (Windows fits the frame, title bar and all).
    const QRect placed = run.Window().geometry();
    EXPECT_TRUE(screen.contains(placed.topLeft()));
    EXPECT_LE(placed.width(), screen.width());
    EXPECT_LE(placed.height(), screen.height());
    EXPECT_GE(placed.width(), screen.width() * 9 / 10);
    EXPECT_GE(placed.height(), screen.height() * 9 / 10);
}

}  // namespace

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file another program or a careless hand damaged: only a clear
// "true" opens the window full screen.
TEST_F(WindowMemoryTest, OnlyAClearTrueOpensFullScreen)
{
    const struct {
        const char* kept;
        bool fullScreen;
    } cases[] = {{"true", true}, {"True", true}, {"false", false}, {"garbage", false}, {"yes", false},
                 {"1", false},   {"", false},    {"@Invalid()", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        ASSERT_TRUE(QFile::remove(file) || !QFile::exists(file));
        QFile conf(file);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QByteArray("[window]\nfullScreen=") + c.kept + "\n");
        conf.close();
        QSettings settings(file, QSettings::IniFormat);
        platform::VirtualTime vt;
        platform::TApplication app(vt.runtime());
        platform::WindowMemory memory(*new platform::TForm(&app), &settings);
        EXPECT_EQ(memory.RememberedFullScreen(), c.fullScreen);
    }
}

// Closed where it opened: the settings file is not written again (here its
// comment, which a rewrite drops, stays).
TEST_F(WindowMemoryTest, AWindowClosedWhereItOpenedWritesNothing)
{
    {
        WindowRun first(file);
        first.Window().setGeometry(QRect(screen.left() + 20, screen.top() + 30, 500, 400));
        first.Window().close();
    }
    QFile conf(file);
    ASSERT_TRUE(conf.open(QIODevice::Append));
    conf.write("; kept by hand\n");
    conf.close();
    const QByteArray before = FileBytes(file);
    {
        WindowRun second(file);
        second.Window().close();
    }
    EXPECT_EQ(FileBytes(file), before);
    {
        WindowRun third(file);
        third.Window().setGeometry(QRect(screen.left() + 40, screen.top() + 30, 500, 400));
        third.Window().close();
    }
    EXPECT_NE(FileBytes(file), before) << "a window moved is remembered";
}

}  // namespace
