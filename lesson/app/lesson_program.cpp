#include "lesson_program.h"

#include <QImage>
#include <chrono>

// Resources of a static library are registered by hand (at global scope).
static void InitAssets() { Q_INIT_RESOURCE(tarnby_assets); }

namespace tarnby {

QString ClassroomHomePage() { return QStringLiteral(TARNBY_HOME_URL); }

uf_Tarnby::TLessonSettings ClassroomSettings()
{
    InitAssets();
    return {ClassroomHomePage(), QImage(QStringLiteral(":/tarnby/logo.png"))};
}

ProgramOptions ParseProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    options.fullScreen = arguments.contains(QStringLiteral("--fullscreen"));
    return options;
}

LessonProgram::LessonProgram(const ProgramOptions& options)
    : runtime(clock),
      driver(runtime),
      // Seeded once from the clock: every lesson draws different questions.
      random(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()))
{
    platform::InstallDesktopServices(runtime);
    application = std::make_unique<platform::TApplication>(runtime);
    main = new uf_Tarnby::TfMain(application.get(), random, ClassroomSettings());
    timeline = new uf_AnimationEffect::TfAnimation(application.get());
    main->AttachTimeline(*timeline);
    main->SetFullScreen(options.fullScreen);
    main->Show();
    ownQuestions = std::make_unique<OwnQuestions>(*main, random);
    ownQuestions->AttachKeys(main->Window());
    exporter = std::make_unique<uf_Tarnby::LessonExporter>(*main);
    exporter->AttachKeys(main->Window());
}

LessonProgram::~LessonProgram()
{
    exporter.reset();
    ownQuestions.reset();
    application.reset();
}

}  // namespace tarnby
