// The interface in each of its languages: the window's own texts, a button of
// Qt's own dialogs (Qt's translations), the lesson's dialogs and a worksheet's
// heading; a switch from the window's choice takes effect at once and is
// remembered; the language is chosen from --lang, the last choice, the locale.
#include "lesson/app/interface_language.h"
#include "lesson/app/language_choice.h"
#include "lesson/marking/marking.h"
#include "lesson/marking/marking_dialog.h"
#include "lesson/own_questions/question_set_dialog.h"
#include "lesson/addition/addition_part.h"
#include "lesson/multiplication/multiplication_buttons.h"
#include "lesson/multiplication/multiplication_part.h"
#include "lesson/practice/practice_choice.h"
#include "lesson/window/pattern_hint.h"
#include "lesson/questions/question_set.h"
#include "lesson/worksheet/worksheet.h"
#include "lesson_fixture.h"
#include "platform/label.h"
#include "platform/widgets.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <tuple>

namespace tarnby::testing {
namespace {

// The tables below hold plain char pointers and are decoded here at the time of use, so the
// literals must reach the compiler as UTF-8; any other encoding would make the comparisons fail in
// Chinese.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Builds a new, unshown button box on each call. Qt gives a standard button its caption when it is
// made, so the text comes from the translation installed at that moment, not from an earlier one.
QString SaveCaption()
{
    QDialogButtonBox box(QDialogButtonBox::Save);
    return box.button(QDialogButtonBox::Save)->text();
}

// The bytes of a text as a PDF's document information holds it (UTF-16BE).
QByteArray Utf16Be(const QString& text)
{
    // Each 16-bit unit goes out high byte first: 加 (U+52A0) becomes 52 A0, and an ASCII letter
    // such as A becomes 00 41. No byte order mark is put in front, so the result can be looked for
    // in the middle of a file.
    QByteArray out;
    for (QChar c : text) {
        out += char(c.unicode() >> 8);
        out += char(c.unicode() & 0xff);
    }
    return out;
}

// The rows of kCases fill these fields by position, and all but the first have the same type. A
// field added or moved here without the same change in every row would compile and compare the
// wrong texts.
struct LanguageCase {
    Language language;
    const char* title;         // the window's title label
    // The digit and the word are joined by a no-break space in English, so an expected text with
    // an ordinary space would not match.
    const char* fourDigits;    // the four-digit option
    const char* showWorking;   // the show-working button
    const char* ownQuestion;   // the side button
    const char* qtSave;        // a button of Qt's own dialogs
    const char* worksheet;     // the worksheet's heading
    // The two 1s are the tens and the hundreds, and the hint names the lower place first. The
    // pattern reads the same from both ends, so this case does not show from which end it is read.
    const char* carryHint;     // the hint of pattern 0110
    const char* setWindow;     // the set window's title
    const char* products;      // the heading of a worksheet of multiplications
    const char* mixed;         // of one that mixes operations
    const char* twoDigits;     // the two-digit multiplier's pattern, as the teacher reads it
};

const LanguageCase kCases[] = {
    {Language::TraditionalChinese, "加法計算示例", "四位數", "展示計算過程", "自訂題目", "儲存", "加法練習",
     "十位、百位進位", "題組", "乘法練習", "計算練習", "乘兩位數"},
    {Language::English, "Column Addition", "4\u00a0digits", "Show working", "My question", "Save", "Addition practice",
     "Carry from the tens, hundreds", "Question set", "Multiplication practice", "Calculation practice",
     "\u00D7 2 digits"},
    {Language::SimplifiedChinese, "加法计算示例", "四位数", "显示计算过程", "自定题目", "保存", "加法练习",
     "十位、百位进位", "题组", "乘法练习", "计算练习", "乘两位数"},
};

// Runs the test once for each row of kCases, with a fresh lesson window and language each time.
// The language object is destroyed before the inherited lesson its callback uses.
class InterfaceLanguageTest : public LessonTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    InterfaceLanguage language;
    // The lesson's own controls get their new texts through this callback, so it has to be set
    // before the test body calls Use.
    void SetUp() override { language.onSwitched = [this] { lesson.assembly().RetranslateTexts(); }; }
    // The other tests see the program's own language.
    void TearDown() override { language.Use(Language::TraditionalChinese); }
};

TEST_P(InterfaceLanguageTest, TheWindowQtsDialogsAndTheWorksheetSpeakTheLanguage)
{
    const LanguageCase& c = GetParam();
    lesson.Activate();
    // The digit count is chosen before the switch, so the labels checked below already exist and
    // must be given new texts in place.
    lesson.ChooseDigits(4);
    language.Use(c.language);

    EXPECT_EQ(main().Label2->Text(), U(c.title));
    // The options count from zero: index 3 is the four-digit one.
    EXPECT_EQ(main().OptionLabels[3]->Text(), U(c.fourDigits));
    EXPECT_EQ(main().btnShowCalculation->Text(), U(c.showWorking));
    EXPECT_EQ(SaveCaption(), U(c.qtSave));
    EXPECT_EQ(uf_Tarnby::PatternHint(QStringLiteral("0110"), uf_Tarnby::kAddition), U(c.carryHint));
    // The side button is found by its text among the window's controls. The cast passes over those
    // that are not buttons, and one match is enough.
    bool ownQuestionShown = false;
    for (platform::TControl* control : main().Controls())
        if (auto* button = dynamic_cast<platform::TButton*>(control))
            ownQuestionShown = ownQuestionShown || button->Text() == U(c.ownQuestion);
    EXPECT_TRUE(ownQuestionShown) << c.ownQuestion;

    // A dialog made after the switch is in the language from its first showing.
    QuestionSetDialog& sets = lesson.ownQuestions().Sets();
    EXPECT_EQ(sets.windowTitle(), U(c.setWindow));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.pdf"));
    uf_Tarnby::TQuestionSet set;
    // No operation is named for these questions. They count as additions, which the expected
    // heading shows.
    set.questions = {{58, 67}, {4573, 2869}};
    // An assertion that stops the test, since without a written file the checks on its bytes would
    // mean nothing.
    ASSERT_EQ(uf_Tarnby::WriteWorksheetPdf(set, path).kind, platform::FileFailure::Kind::None);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The heading is looked for as raw bytes, which works only while it stands in the PDF as
    // UTF-16BE, neither compressed nor escaped.
    EXPECT_TRUE(pdf.readAll().contains(Utf16Be(U(c.worksheet)))) << c.worksheet;
    const uf_Tarnby::TQuestion product{47, 36, uf_Tarnby::kMultiplication};
    // Two multiplications give the heading for products; with 58 and 67 as the second question, an
    // addition, the next line expects the mixed heading.
    EXPECT_EQ(uf_Tarnby::WorksheetTitle({{product, {347, 6, uf_Tarnby::kMultiplication}}, {}}), U(c.products));
    EXPECT_EQ(uf_Tarnby::WorksheetTitle({{product, {58, 67}}, {}}), U(c.mixed));

    // The two-digit multiplier's pattern in the practice's list and in how a set was made.
    const QString twoDigits = U(uf_Tarnby::kTwoDigitMultiplierButton);
    PracticeChoice choice;
    choice.Offer({QStringLiteral("111"), twoDigits}, twoDigits, 0, 3, uf_Tarnby::kMultiplication);
    // The search gives no object name, so it relies on the pattern list being the combo box that
    // findChild meets first.
    auto* list = choice.findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    // A pattern written in digits is shown as it is, in every language.
    EXPECT_EQ(list->itemText(0), QStringLiteral("111"));
    EXPECT_EQ(list->itemText(1), U(c.twoDigits));
    EXPECT_EQ(choice.Chosen().pattern, twoDigits) << "the pattern chosen, whatever it is called";
    const QString origin = uf_Tarnby::MakeQuestionSet({{uf_Tarnby::kMultiplication, twoDigits}}, 2, 5).origin;
    EXPECT_TRUE(origin.contains(U(c.twoDigits))) << origin.toStdString();
}

// The language's code becomes the end of the test's name. GoogleTest accepts only letters, digits
// and underscores there, and each name must be unique, so zh_TW will do but a code with a hyphen
// would not.
INSTANTIATE_TEST_SUITE_P(EachLanguage, InterfaceLanguageTest, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(Describe(testCase.param.language).code); });

TEST_F(LessonTest, TheWindowsChoiceSwitchesAtOnceAndIsRemembered)
{
    QTemporaryDir dir;
    // Declared before the language object that keeps a pointer to it, so it is destroyed after it.
    // The file lies in a temporary directory, away from the user's own settings.
    QSettings settings(dir.filePath(QStringLiteral("tarnby.conf")), QSettings::IniFormat);
    InterfaceLanguage language(&settings);
    // Sets a known starting language before the callback is attached, so the first click below is
    // a real change.
    language.Use(Language::TraditionalChinese);
    language.onSwitched = [this] { lesson.assembly().RetranslateTexts(); };
    LanguageChoice choice(main(), language);
    lesson.Activate();
    lesson.ChooseDigits(2);
    // Open with the teacher's text in it while the language changes.
    QuestionSetDialog& sets = lesson.ownQuestions().Sets();
    sets.TextField()->setPlainText(QStringLiteral("58+67"));

    choice.Option(Language::English)->Click();
    // Qt tells the open windows of the switch by posted events, as its event loop delivers them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(language.Current(), Language::English);
    EXPECT_EQ(main().txtDescription->Text(), QStringLiteral("2-digit addition"));
    EXPECT_EQ(platform::InstalledFaceSet(), platform::FaceSet::Latin);
    EXPECT_EQ(sets.windowTitle(), QStringLiteral("Question set"));
    EXPECT_EQ(sets.StartButton()->text(), QStringLiteral("Start"));
    // The teacher's typed text is not one of the interface's texts and must survive the switch.
    EXPECT_EQ(sets.TextField()->toPlainText(), QStringLiteral("58+67"));
    // With no language on the command line and a locale that would not lead to English, the answer
    // can only come from the settings.
    EXPECT_EQ(ChooseLanguage(std::nullopt, &settings, QLocale(QLocale::Chinese, QLocale::Taiwan)),
              Language::English);

    // No posted events are delivered after this click, so only what changes within the click
    // itself is checked, not the open dialog.
    choice.Option(Language::SimplifiedChinese)->Click();
    EXPECT_EQ(main().txtDescription->Text(), U("二位数加法"));
    EXPECT_EQ(platform::InstalledFaceSet(), platform::FaceSet::SimplifiedChinese);

    choice.Option(Language::TraditionalChinese)->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(main().txtDescription->Text(), U("二位數加法"));
    EXPECT_EQ(sets.StartButton()->text(), U("開始"));
    // The settings hold the language's code, the same form that ChooseLanguage reads back.
    EXPECT_EQ(settings.value(QStringLiteral("interface/language")).toString(), QStringLiteral("zh_TW"));
    EXPECT_EQ(platform::InstalledFaceSet(), platform::FaceSet::TraditionalChinese);
}

// What the marking window has marked follows a switch too: the marks, the
// ways, where the questions came from and the diagnosis, in the new language.
TEST_F(LessonTest, TheMarkingWindowsMarksFollowALanguageSwitch)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarnby.conf")), QSettings::IniFormat);
    InterfaceLanguage language(&settings);
    language.Use(Language::TraditionalChinese);
    language.onSwitched = [this] { lesson.assembly().RetranslateTexts(); };
    LanguageChoice choice(main(), language);
    lesson.Activate();
    uf_Tarnby::TQuestionSet set;
    // The right sums are 125, 83 and 43. The answers typed below are 125, 73 and 33, so the first
    // is right and the other two each lack the ten carried from the ones.
    set.questions = {{58, 67}, {45, 38}, {27, 16}};
    lesson.marking().OpenWith(set);
    MarkingDialog& marking = lesson.marking().Dialog();
    marking.TypeAnswer(0, QStringLiteral("125"));
    marking.TypeAnswer(1, QStringLiteral("73"));  // the carry forgotten
    marking.TypeAnswer(2, QStringLiteral("33"));
    // Reads the table anew on each call, so it sees the texts after a switch. The cell must have
    // an item, as the pointer is not checked.
    auto cell = [&](int row, int column) { return marking.QuestionTable()->item(row, column)->text(); };
    const QString wayInChinese = cell(1, 3);
    // Were this text empty, the comparison at the end would no longer show a translation.
    ASSERT_FALSE(wayInChinese.isEmpty());

    // Both tuples must deduce to the same type for the list to compile; the literals decay to char
    // pointers. English comes last, and the check after the loop relies on that.
    for (const auto& [to, right, wrong, source, diagnosis] :
         {std::tuple{Language::SimplifiedChinese, "对", "错", "题目：", "诊断："},
          std::tuple{Language::English, "✓", "✗", "Questions:", "Diagnosis:"}}) {
        SCOPED_TRACE(Describe(to).code);
        choice.Option(to)->Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(cell(0, 2), U(right));
        EXPECT_EQ(cell(1, 2), U(wrong));
        EXPECT_TRUE(marking.SourceLabel()->text().startsWith(U(source))) << marking.SourceLabel()->text().toStdString();
        EXPECT_TRUE(marking.DiagnosisLabel()->text().startsWith(U(diagnosis)))
            << marking.DiagnosisLabel()->text().toStdString();
        EXPECT_EQ(cell(1, 1), QStringLiteral("73")) << "what was typed stays";
    }
    EXPECT_NE(cell(1, 3), wayInChinese);
}

TEST(ChooseLanguage, CommandLineThenTheLastChoiceThenTheLocale)
{
    // No command line and no settings here, so the locale alone decides. A script that is named
    // outweighs the territory: Traditional in Singapore and Simplified in Hong Kong follow the
    // script. Other languages fall back to English, but the C locale gives Traditional Chinese.
    struct Row {
        QLocale locale;
        Language expected;
    } rows[] = {
        {QLocale(QLocale::Chinese, QLocale::HongKong), Language::TraditionalChinese},
        {QLocale(QLocale::Chinese, QLocale::Macao), Language::TraditionalChinese},
        {QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Singapore), Language::TraditionalChinese},
        {QLocale(QLocale::Chinese, QLocale::China), Language::SimplifiedChinese},
        {QLocale(QLocale::Chinese, QLocale::Singapore), Language::SimplifiedChinese},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::HongKong), Language::SimplifiedChinese},
        {QLocale(QLocale::English, QLocale::HongKong), Language::English},
        {QLocale(QLocale::French, QLocale::France), Language::English},
        {QLocale::c(), Language::TraditionalChinese},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ChooseLanguage(std::nullopt, nullptr, r.locale), r.expected) << r.locale.name().toStdString();

    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarnby.conf")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("interface/language"), QStringLiteral("zh_CN"));
    EXPECT_EQ(ChooseLanguage(std::nullopt, &settings, QLocale(QLocale::English)), Language::SimplifiedChinese);
    // The three sources disagree here: the settings say zh_CN and the C locale means Traditional
    // Chinese, so English shows that the command line wins.
    EXPECT_EQ(ChooseLanguage(Language::English, &settings, QLocale::c()), Language::English);
    // An unknown code in the settings is passed over and the locale decides, as if nothing were
    // remembered.
    settings.setValue(QStringLiteral("interface/language"), QStringLiteral("klingon"));
    EXPECT_EQ(ChooseLanguage(std::nullopt, &settings, QLocale(QLocale::English)), Language::English);
}

TEST(LanguageArgument, NamesTheLanguageOrIsRefusedInOneLine)
{
    // Puts a program name first, as in the application's real argument list.
    const auto args = [](std::initializer_list<const char*> list) {
        QStringList out{QStringLiteral("tarnby")};
        for (const char* a : list) out += QString::fromUtf8(a);
        return out;
    };
    // No argument and a bad one both give no language; the separate flag tells them apart, since
    // only the bad one must produce an error.
    struct Row {
        QStringList arguments;
        std::optional<Language> language;
        bool refused;
    } rows[] = {
        {args({}), std::nullopt, false},
        {args({"--lang", "en"}), Language::English, false},
        {args({"--lang=zh_CN"}), Language::SimplifiedChinese, false},
        {args({"--fullscreen", "--lang", "zh-tw"}), Language::TraditionalChinese, false},
        {args({"--lang", "fr"}), std::nullopt, true},
        {args({"--lang"}), std::nullopt, true},
        {args({"--lang="}), std::nullopt, true},
    };
    for (const Row& r : rows) {
        // The value is only the text given, not yet checked; LanguageFromCode turns it into a
        // language, and takes zh-tw as well as zh_TW.
        const std::optional<QString> value = LanguageArgument(r.arguments);
        EXPECT_EQ(value ? LanguageFromCode(*value) : std::nullopt, r.language) << r.arguments.join(' ').toStdString();
        const QString error = LanguageArgumentError(r.arguments);
        EXPECT_EQ(!error.isEmpty(), r.refused) << r.arguments.join(' ').toStdString();
        if (r.refused) {
            // The message must list the accepted codes, so a new language changes this text too.
            EXPECT_TRUE(error.contains(QStringLiteral("zh_TW|en|zh_CN"))) << error.toStdString();
            EXPECT_FALSE(error.contains(QLatin1Char('\n')));
        }
    }
}

}  // namespace
}  // namespace tarnby::testing
