#include "lesson_program.h"

#include "platform/after_first_frame.h"
#include "platform/font_coverage.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <chrono>
#include <cstdio>

// Resources of a static library are registered by hand (at global scope).
static void InitAssets() { Q_INIT_RESOURCE(tarnby_assets); }

namespace tarnby {

QString ClassroomHomePage() { return QStringLiteral(TARNBY_HOME_URL); }

uf_Tarnby::TLessonSettings ClassroomSettings()
{
    InitAssets();
    // Read as the PNG it is: left to guess, Qt loads every image plugin on
    // the machine (and their libraries) to ask each whether it reads the file,
    // at every start.
    QImageReader logo(QStringLiteral(":/tarnby/logo.png"), "png");
    logo.setAutoDetectImageFormat(false);
    return {ClassroomHomePage(), logo.read()};
}

ProgramOptions ParseProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    options.fullScreen = arguments.contains(QStringLiteral("--fullscreen"));
    if (const std::optional<QString> value = LanguageArgument(arguments)) options.language = LanguageFromCode(*value);
    return options;
}

LessonAssembly::LessonAssembly(platform::Runtime& runtime, platform::LessonClock& clock,
                               uf_Tarnby::RandomEngine& random, uf_Tarnby::TLessonSettings settings,
                               platform::FilePlaces filePlaces)
    : places(filePlaces)
{
    application = std::make_unique<platform::TApplication>(runtime);
    main = new uf_Tarnby::TfMain(application.get(), random, std::move(settings));
    timeline = new uf_AnimationEffect::TfAnimation(application.get());
    main->AttachTimeline(*timeline);
    player = std::make_unique<LessonPlayer>(*main, *timeline, runtime, clock);
    progress = new ProgressStrip(*main, *player);
    marks = std::make_unique<ChosenMarks>(*main, *player);
    history = std::make_unique<QuestionHistory>(*player, clock.Base());
    keys = std::make_unique<LessonKeys>(*main, *player, *history);
    // A new digit count clears the question: the player lets it go, and the
    // strip follows the grid to its new place.
    // So does the other operation.
    auto forgetWhenCleared = [this](platform::TNotifyEvent click) {
        return [this, click](platform::TObject* s) {
            if (click) click(s);
            if (main->paneCAL_Left->Controls().empty()) player->Forget();
            progress->Update();
            marks->Update();
        };
    };
    for (platform::TLabel* option : main->OptionLabels) option->OnClick = forgetWhenCleared(option->OnClick);
    for (platform::TButton* button : main->OperationButtons) button->OnClick = forgetWhenCleared(button->OnClick);
    ownQuestions = std::make_unique<OwnQuestions>(*main, random, *player, *progress, places);
    SetInProgress& set = ownQuestions->RunningSet();
    history->placeNow = [&set] { return set.Place(); };
    history->showInPlace = [&set](SetPlace place, const std::function<void()>& show) { set.Revisit(place, show); };
    marking = std::make_unique<Marking>(*main, *player, random, places);
    ownQuestions->onMarkSet = [m = marking.get()](const uf_Tarnby::TQuestionSet& s) { m->OpenWith(s); };
    practice = std::make_unique<Practice>(*main, *player, *keys, *progress, *ownQuestions, random, places);
    ownQuestions->onPractiseSet = [p = practice.get()](const uf_Tarnby::TQuestionSet& s) { p->Start(s.questions); };
    player->onChanged = [strip = progress, marks = marks.get(), m = marking.get(), p = practice.get()] {
        strip->Update();
        marks->Update();
        m->Update();
        p->Update();
    };
    player->workingGivesWay = [m = marking.get()] { return m->NoteShown(); };
}

void LessonAssembly::RetranslateTexts()
{
    main->RetranslateTexts();
    ownQuestions->RetranslateTexts();
    practice->RetranslateTexts();
    progress->RetranslateTexts();
}

LessonAssembly::~LessonAssembly()
{
    player->onChanged = {};  // it tells the practice, the marking and the marks
    player->workingGivesWay = {};
    practice.reset();
    keys.reset();
    history.reset();
    marking.reset();
    ownQuestions.reset();
    marks.reset();
    player.reset();
    application.reset();
}

LessonProgram::LessonProgram(const ProgramOptions& options)
    : runtime(lessonClock),
      driver(runtime),
      // Seeded once from the clock: every lesson draws different questions.
      random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    if (!stored.inMemoryOnly.isEmpty()) std::fprintf(stderr, "tarnby: %s\n", qPrintable(stored.inMemoryOnly));
    // Messages are titled as the window is, in the interface's language.
    platform::InstallDesktopServices(runtime, [this] { return main ? main->Caption() : QString(); });
    // The program's texts and Qt's own dialogs (open, save, print, message
    // boxes) in the interface's language, before any of them is made.
    language.Use(ChooseLanguage(options.language, &settings, QLocale::system()));
    lesson = std::make_unique<LessonAssembly>(runtime, lessonClock, random, ClassroomSettings(),
                                              platform::FilePlaces(&settings));
    main = lesson->main;
    timeline = lesson->timeline;
    player = lesson->player.get();
    windowMemory = std::make_unique<platform::WindowMemory>(*main, &settings);
    windowMemory->RestorePlace();
    // --fullscreen wins over a window last closed out of full screen.
    main->SetFullScreen(options.fullScreen || windowMemory->RememberedFullScreen());
    main->Show();
    // For whoever set the machine up, on the terminal: nothing on the screen,
    // where the class would only see boxes, and nothing to hold the lesson up.
    platform::AfterFirstFrame(*main->Window(), [] {
        if (const QString warning = platform::MissingChineseFaceWarning(); !warning.isEmpty())
            std::fprintf(stderr, "tarnby: %s\n", qPrintable(warning));
    });
    windowMemory->Watch();
    languageChoice = std::make_unique<LanguageChoice>(*main, language);
    language.onSwitched = [this] {
        lesson->RetranslateTexts();
        exporter->RetranslateTexts();
        languageChoice->Update();
    };
    ownQuestions = lesson->ownQuestions.get();
    exporter = std::make_unique<uf_Tarnby::LessonExporter>(*main, lesson->places);
}

LessonProgram::~LessonProgram()
{
    language.onSwitched = {};
    windowMemory.reset();
    exporter.reset();
    lesson.reset();
}

}  // namespace tarnby
