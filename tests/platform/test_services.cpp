// The outside services: web pages, messages, and measuring text.
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/runtime.h"
#include "platform/virtual_time.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace platform;

// Checks which addresses are handed to the browser, where messages go, how wide text measures, and
// what title the desktop's boxes carry. The fixture sets the runtime's two hooks to lambdas that
// append to vectors, so a test calls a service and then reads what arrived. One parameterized body
// serves both address lists, accepted and refused. The text tests need no runtime, and the last
// test installs the desktop services instead and answers each modal box from a timer queued
// beforehand.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest()
    {
        // Both hooks capture this, so they are good only while the fixture lives. gtest builds a
        // new fixture for each test, so the counts below start from zero.
        vt.runtime().urlOpener = [this](const QUrl& url) { opened.push_back(url); };
        vt.runtime().messageSink = [this](const QString& text) { messages.push_back(text); };
    }
    VirtualTime vt;
    std::vector<QUrl> opened;
    std::vector<QString> messages;
};

struct UrlCase {
    const char* url;
    bool opens;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of UrlCase.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

// ServicesTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OpenWebPageTest : public ServicesTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(OpenWebPageTest, HandsOverOnlyWebAddressesWithAHost)
{
    const QUrl url(QString::fromUtf8(GetParam().url));
    EXPECT_EQ(OpenWebPage(vt.runtime(), url), GetParam().opens) << GetParam().url;
    if (GetParam().opens) {
        // Fatal on purpose: front() on an empty vector is undefined.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened.front(), url);
    } else {
        EXPECT_TRUE(opened.empty()) << GetParam().url;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Web, OpenWebPageTest,
    ::testing::Values(UrlCase{"https://www.edb.gov.hk/", true}, UrlCase{"http://example.org/page?x=1#top", true},
                      UrlCase{"HTTPS://EXAMPLE.ORG", true}, UrlCase{"http://192.168.0.1:8080/", true}));

INSTANTIATE_TEST_SUITE_P(
    Refused, OpenWebPageTest,
    ::testing::Values(UrlCase{"", false}, UrlCase{"file:///etc/passwd", false},
                      UrlCase{"javascript:alert(1)", false}, UrlCase{"relative/page.html", false},
                      UrlCase{"/absolute/path", false}, UrlCase{"//example.org/no-scheme", false},
                      UrlCase{"http://", false}, UrlCase{"https:///path-only", false},
                      UrlCase{"ftp://example.org/", false}, UrlCase{"mailto:teacher@example.org", false},
                      UrlCase{"data:text/html,hi", false}, UrlCase{"calc.exe", false},
                      UrlCase{"http://exa mple.org/", false}));

TEST_F(ServicesTest, WithoutAnOpenerNothingHappensButTheAnswerIsTheSame)
{
    vt.runtime().urlOpener = nullptr;
    EXPECT_TRUE(OpenWebPage(vt.runtime(), QUrl(QStringLiteral("https://example.org/"))));
    EXPECT_FALSE(OpenWebPage(vt.runtime(), QUrl(QStringLiteral("file:///tmp/x"))));
}

TEST_F(ServicesTest, ShowMessageGoesToTheSink)
{
    ShowMessage(vt.runtime(), QStringLiteral("請先選擇位數"));
    ShowMessage(vt.runtime(), QString());
    // A null QString equals an empty one, so this shows that the second message arrived, not that
    // it stayed null.
    EXPECT_EQ(messages, (std::vector<QString>{QStringLiteral("請先選擇位數"), QString()}));
    vt.runtime().messageSink = nullptr;
    ShowMessage(vt.runtime(), QStringLiteral("nobody listens"));
    EXPECT_EQ(messages.size(), 2u);
}

TEST(TBitmapTextWidth, GrowsWithTheTextAndTheFontSize)
{
    TBitmap bitmap;
    bitmap.Canvas.Font.Family = QString::fromUtf8(FontNames::InkFree);
    bitmap.Canvas.Font.Size = 40;
    EXPECT_EQ(bitmap.Canvas.TextWidth(QString()), 0);
    const double one = bitmap.Canvas.TextWidth(QStringLiteral("8"));
    const double two = bitmap.Canvas.TextWidth(QStringLiteral("88"));
    // Without this floor a measure of zero for both texts would satisfy the doubling check below.
    EXPECT_GT(one, 10);
    EXPECT_NEAR(two, 2 * one, 0.5);
    EXPECT_GT(bitmap.Canvas.TextWidth(QStringLiteral("888")), two);

    // Fractional sizes measure in between: text grows by fractions of a pixel.
    std::vector<double> widths;
    // Keep the sizes ascending, with the last twice the first: the checks below compare
    // neighbours, then entry 5 with entry 0. Rounding the size to whole numbers would make 40 and
    // 40.25 equal and fail.
    for (double size : {40.0, 40.25, 40.5, 40.75, 41.0, 80.0}) {
        bitmap.Canvas.Font.Size = size;
        widths.push_back(bitmap.Canvas.TextWidth(QStringLiteral("8888")));
    }
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GT(widths[i], widths[i - 1]) << i;
    EXPECT_NEAR(widths[5], 2 * widths[0], widths[0] * 0.05);
}

TEST(TBitmapTextWidth, ChineseTextHasAWidth)
{
    TBitmap bitmap;
    bitmap.Canvas.Font.Family = QString::fromUtf8(FontNames::Kai);
    bitmap.Canvas.Font.Size = 24;
    const double w = bitmap.Canvas.TextWidth(QStringLiteral("一位數"));
    // Three characters of 24 make 72, so 64 to 80 passes.
    EXPECT_NEAR(w, 3 * 24, 8) << "three full-width characters";
}

}  // namespace

namespace {

// The desktop's message boxes are titled with the name given (the program's,
// in the interface's language), never left to Qt, which takes the executable's.
TEST(DesktopMessages, AreTitledWithTheNameGiven)
{
    platform::VirtualTime vt;
    QString name = QString::fromUtf8("晨光教室");
    // The name is given as a function over a reference, so the change made between the two boxes
    // is seen by the second.
    platform::InstallDesktopServices(vt.runtime(), [&name] { return name; });
    QStringList titles;
    auto answerTheBox = [&titles] {
        // Must be queued before the box opens: the call that shows it does not return until it is
        // closed, and the timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&titles] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            titles += box->windowTitle();
            box->done(0);
        });
    };
    answerTheBox();
    platform::ShowMessage(vt.runtime(), QStringLiteral("saved"));
    name = QStringLiteral("Morning Light Classroom");  // the language switched
    answerTheBox();
    platform::AskMessage(vt.runtime(), QStringLiteral("saved"), QStringLiteral("Open its folder"));
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("晨光教室"), QStringLiteral("Morning Light Classroom")}));
}

}  // namespace
