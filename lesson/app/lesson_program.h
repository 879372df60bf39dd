#pragma once
// The program as a teacher runs it: the classroom's settings, and the running
// program's objects made in the program's order. The program's entry and the
// real-time probe both make it, so the probe measures what a teacher runs.
#include "lesson/app/interface_language.h"
#include "lesson/app/language_choice.h"
#include "lesson/own_questions/own_questions.h"
#include "lesson/player/chosen_marks.h"
#include "lesson/export/lesson_exporter.h"
#include "lesson/marking/marking.h"
#include "lesson/practice/practice.h"
#include "lesson/player/lesson_keys.h"
#include "lesson/player/lesson_player.h"
#include "lesson/player/progress_strip.h"
#include "lesson/window/uf_Tarnby.h"
#include "platform/file_places.h"
#include "platform/realtime_driver.h"
#include "platform/settings_file.h"
#include "platform/window_memory.h"

#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>

namespace tarnby {

// The classroom's home page (the build's setting) and the bundled logo.
QString ClassroomHomePage();
uf_Tarnby::TLessonSettings ClassroomSettings();

// What the teacher may ask for on the command line: `--fullscreen` opens the
// window full screen, `--lang zh_TW|en|zh_CN` the interface's language (a
// value naming no language is refused before the program starts: see
// LanguageArgumentError). Other arguments are left alone.
struct ProgramOptions {
    bool fullScreen = false;
    std::optional<Language> language;
};
ProgramOptions ParseProgramOptions(const QStringList& arguments);

// The lesson's objects, made in the program's order on a given runtime: the
// application, the main window, the timeline form, the lesson player and its
// keys, and the teacher's own questions and sets (Next goes on through a
// started set). The program makes them on real time, the harness (tests,
// tools, benchmarks) on virtual time; nobody else makes them.
struct LessonAssembly {
    // places: where the file dialogs start; remembered only by the program's own.
    LessonAssembly(platform::Runtime& runtime, platform::LessonClock& clock, uf_Tarnby::RandomEngine& random,
                   uf_Tarnby::TLessonSettings settings, platform::FilePlaces places = platform::FilePlaces());
    ~LessonAssembly();
    LessonAssembly(const LessonAssembly&) = delete;
    LessonAssembly& operator=(const LessonAssembly&) = delete;

    // The texts the parts set themselves read again after a language switch
    // (Qt's own widgets learn of it by themselves).
    void RetranslateTexts();

    platform::FilePlaces places;
    std::unique_ptr<platform::TApplication> application;
    uf_Tarnby::TfMain* main = nullptr;
    uf_AnimationEffect::TfAnimation* timeline = nullptr;
    std::unique_ptr<LessonPlayer> player;        // freed before the window: it lets go of it
    ProgressStrip* progress = nullptr;            // the window's
    std::unique_ptr<ChosenMarks> marks;           // the digit count and pattern in force
    std::unique_ptr<QuestionHistory> history;    // freed before the set it puts questions back in
    std::unique_ptr<OwnQuestions> ownQuestions;  // freed before the window its dialogs belong to
    std::unique_ptr<Marking> marking;            // the same
    std::unique_ptr<Practice> practice;          // the pupils' turn; freed before the keys it lends
    std::unique_ptr<LessonKeys> keys;            // freed first: its rows call the player
};

// The real clock and its driver, the desktop's services, the main window
// (shown) and the timeline form; questions are drawn from a clock seed. Made
// once the application object exists and the fonts are installed; the forms
// and their scenes go first when it is freed. Once the window's first frame is
// on screen, it warns on standard error if no installed face draws Chinese.
struct LessonProgram {
    explicit LessonProgram(const ProgramOptions& options = {});
    ~LessonProgram();
    LessonProgram(const LessonProgram&) = delete;
    LessonProgram& operator=(const LessonProgram&) = delete;

    // What the program remembers between runs: the folders its dialogs last
    // used, the window's place, size and full screen, the interface's language.
    // Kept in memory only when the settings file may not be used (said once on
    // standard error).
    platform::OpenedSettings stored{platform::OpenSettings(QStringLiteral("Tarnby"), QStringLiteral("tarnby"))};
    QSettings& settings{*stored.settings};
    InterfaceLanguage language{&settings};  // installed before the window is made
    platform::SteadyClock clock;
    platform::LessonClock lessonClock{clock};
    platform::Runtime runtime;
    platform::RealtimeDriver driver;
    uf_Tarnby::RandomEngine random;
    std::unique_ptr<LessonAssembly> lesson;
    uf_Tarnby::TfMain* main = nullptr;
    uf_AnimationEffect::TfAnimation* timeline = nullptr;
    OwnQuestions* ownQuestions = nullptr;  // the lesson's
    std::unique_ptr<uf_Tarnby::LessonExporter> exporter;  // the window's 匯出
    LessonPlayer* player = nullptr;
    std::unique_ptr<platform::WindowMemory> windowMemory;  // the main window's
    std::unique_ptr<LanguageChoice> languageChoice;        // in the window's top row
};

}  // namespace tarnby
