/*
 * Checks a command line and then plays the lesson it describes, writing one JSON object per line.
 * ParseArguments fills the options that Run takes; Run drives a LessonHarness and has JobLine read
 * the animation tables that the lesson fills. Those tables are shared state, so a press's jobs are
 * printed as soon as they are recorded, before time moves on. The first question is printed
 * directly, later presses through a callback on the player, and the keys and snapshots follow in
 * order of time. A failure in Run is told on the error stream and returns 1.
 */
#include "trace.h"
#include "tools/cli_operation.h"

#include "harness/lesson_harness.h"
#include "lesson/questions/own_question.h"
#include "platform/safe_files.h"
#include "platform/window_fit.h"
#include "platform/terminal_text.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <map>
#include <ostream>

namespace tarnby::trace {

using namespace uf_AnimationEffect;
using uf_Tarnby::SpeedRange;
using uf_Tarnby::TAnswer;
using uf_Tarnby::TQuestion;
using uf_Tarnby::TOperation;
using uf_Tarnby::TfMain;
using uf_Tarnby::FactsOf;
using uf_Tarnby::IsColumnQuestion;
using uf_Tarnby::IsOfferedPattern;
using uf_Tarnby::QuestionText;

namespace {

std::string Number(double v)
{
    // JSON has no way to write an infinity or a NaN. Finite numbers do not depend on the locale,
    // and the shortest form may have an exponent: 100000 is written 1e+05, which is still a JSON
    // number. to_chars writes no closing null, so the string's end comes from result.ptr.
    if (!std::isfinite(v)) return "null";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);  // shortest exact form
    return std::string(buffer, result.ptr);
}

std::string Color(TAlphaColor c)
{
    // Two quotes, the # and eight hex digits make 11 characters, and the null fits too. The quotes
    // are part of the result, so it goes into a line as it is, without Quoted.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\"#%08X\"", unsigned(c));
    return buffer;
}

std::string Quoted(const QString& text)
{
    std::string out = "\"";
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", unsigned(c));
            out += buffer;
        } else {
            out += QString(ch).toStdString();
        }
    }
    return out + "\"";
}

// The number of the job that created a control, in the present numbering.
std::string Target(const TControl* control)
{
    if (!control) return "null";
    // Jobs are numbered from 1. The control is looked for by its address among the labels and
    // rectangles recorded now, so the answer holds until the table is filled anew; a control that
    // no recorded job made gives null.
    for (int j = 1; j <= Animation_JobCounter; ++j)
        if (Animation_Label[j] == control || Animation_Rectangle[j] == control) return std::to_string(j);
    return "null";
}

// These three accept a job whose animation slot is empty, giving null or 0, so that JobLine can
// print such a job without checking first.
const TControl* AnimatedControl(const TFloatAnimation* a) { return a ? a->Parent() : nullptr; }
double DurationOf(const TFloatAnimation* a) { return a ? a->Duration() : 0.0; }
double StopOf(const TFloatAnimation* a) { return a ? a->StopValue() : 0.0; }

// Builds one JSON object from left to right. The constructor writes the job number, so each later
// field can begin with a comma. Add puts the text in unescaped: a string must already have come
// through Quoted or Color, and the keys must need no escaping.
class Line {
public:
    explicit Line(int job) { text_ = "{\"job\":" + std::to_string(job); }
    Line& Add(const char* key, const std::string& json)
    {
        text_ += ",\"";
        text_ += key;
        text_ += "\":";
        text_ += json;
        return *this;
    }
    Line& Add(const char* key, double v) { return Add(key, Number(v)); }
    // Returns a closed copy; the stored text stays open.
    std::string Done() { return text_ + "}"; }

private:
    std::string text_;
};

bool ParseInt(const QString& text, int low, int high, int& out)
{
    // Read as 64 bits and then compared, so that a number too large for an int is refused instead
    // of wrapping: 3000000000 parses but lies above INT_MAX. Both bounds are allowed values, and
    // out keeps its old value on failure.
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < low || v > high) return false;
    out = int(v);
    return true;
}

// An 8K screen: the largest window, and the largest snapshot in device pixels
// (window times ratio). A snapshot is drawn whole in memory, 4 bytes a pixel:
// about 130 MB at this size, where 7680x4320 at ratio 4 would take gigabytes.
constexpr QSize kLargestPicture{7680, 4320};

QString SizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

// The snapshot's size in device pixels, rounded as the window's renderer rounds it.
QSize DevicePixels(QSize window, double ratio)
{
    // Each side is rounded by itself, halves away from zero: a width of 1025 at ratio 1.5 is
    // 1537.5 and becomes 1538.
    return {int(std::lround(window.width() * ratio)), int(std::lround(window.height() * ratio))};
}

// "WxH" with whole logical pixels, from the smallest window the program makes
// to an 8K screen.
bool ParseWindowSize(const QString& text, QSize& out)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    int w = 0, h = 0;
    // The count of parts is tested first, since the indexing after it relies on two: 1024x768x2
    // gives three and is refused. Only a small x separates the sides.
    if (parts.size() != 2 || !ParseInt(parts[0], platform::kSmallestWindow.width(), kLargestPicture.width(), w) ||
        !ParseInt(parts[1], platform::kSmallestWindow.height(), kLargestPicture.height(), h))
        return false;
    out = QSize(w, h);
    return true;
}

// "T=VALUE" with T in seconds from 0 to an hour.
bool ParseMoment(const QString& text, double& seconds, QString& value)
{
    // The first = divides the text, so a file name may hold others: 1.5=a=b.png is the moment 1.5
    // and the file a=b.png. With no = or nothing before it, ok stays false and the text is
    // refused.
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    bool ok = false;
    seconds = eq > 0 ? text.left(eq).toDouble(&ok) : 0;
    value = eq > 0 ? text.mid(eq + 1) : QString();
    return ok && std::isfinite(seconds) && seconds >= 0 && seconds <= 3600 && !value.isEmpty();
}

// As a keyboard delivers a key: pressed and released at whatever widget of
// the window has the focus, or at the window itself, so that the window's
// key table takes it before any control.
void Deliver(QWidget& window, const QKeySequence& key)
{
    // Needs a sequence of at least one key, which ParseKey has made sure of; a sequence's further
    // keys would be ignored.
    const QKeyCombination k = key[0];
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = focused && focused->window() == &window ? focused : &window;
    // A printable key types its character, as a keyboard's does: a full-width
    // digit of a Chinese input method among them.
    const int code = int(k.key());
    const char32_t character = char32_t(code);
    // Qt gives character keys their character's code and starts the special keys at Key_Escape, so
    // PgDown carries no text. Neither does Ctrl+F, as a modifier other than Shift rules it out.
    // Letter keys are coded as capitals, hence the lowering: S types s.
    const bool printable = code >= 0x20 && code < Qt::Key_Escape && QChar::isPrint(character) &&
                           !(k.keyboardModifiers() & ~Qt::ShiftModifier);
    const QString text = printable ? QString::fromUcs4(&character, 1).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, code, k.keyboardModifiers(), text);
    QApplication::sendEvent(target, &press);
    // The release goes to the widget that received the press, even if handling the press moved the
    // focus. sendEvent returns after the handlers have run, so the press is dealt with by now.
    QKeyEvent release(QEvent::KeyRelease, code, k.keyboardModifiers(), text);
    QApplication::sendEvent(target, &release);
}

}  // namespace

// An empty sequence means that the name was refused. Exactly one key is accepted because Deliver
// sends only the first: "Ctrl+N, S" counts two and fails. Writing the key out again and comparing
// catches spellings that Qt reads but would not write itself.
QKeySequence ParseKey(const QString& text)
{
    const QKeySequence key = QKeySequence::fromString(text, QKeySequence::PortableText);
    // One key that QKeySequence knows, spelt as it spells it (any case).
    if (key.count() != 1 || key[0].key() == Qt::Key_unknown) return {};
    if (key.toString(QKeySequence::PortableText).compare(text.trimmed(), Qt::CaseInsensitive) != 0) return {};
    return key;
}

// The job number, type and start open each line, and the type decides the fields after them. A
// label or rectangle job without its control, or a type not listed here, gives a line with those
// three alone. The values are read from the live controls, so the line shows them as they stand at
// the call.
std::string JobLine(int j)
{
    const int type = Animation_JobType[j];
    Line line(j);
    line.Add("type", std::to_string(type)).Add("start", Animation_JobStart[j]);
    switch (type) {
    case Animation_JobType_isLabel: {
        const TLabel* label = Animation_Label[j];
        if (!label) break;
        // When the job has a font size animation, the size printed is the one it ends at, not the
        // one the label has at this moment.
        line.Add("text", Quoted(label->Text()))
            .Add("left", label->X())
            .Add("top", label->Y())
            .Add("width", label->Width())
            .Add("height", label->Height())
            .Add("font", Quoted(label->FontFamily()))
            .Add("size", Animation_FontSize[j] ? StopOf(Animation_FontSize[j]) : label->FontSize())
            .Add("color", Color(label->FontColor()))
            .Add("duration", DurationOf(Animation_Opacity[j]));
        break;
    }
    case Animation_JobType_isHideLabel:
    case Animation_JobType_isHideRectangle:
        // Hiding a label and hiding a rectangle share one table of animations; the target is the
        // control that the animation belongs to, named by the job that created it.
        line.Add("target", Target(AnimatedControl(Animation_Hide[j]))).Add("duration", DurationOf(Animation_Hide[j]));
        break;
    case Animation_JobType_isRectangle: {
        const TRectangle* rect = Animation_Rectangle[j];
        if (!rect) break;
        line.Add("left", rect->X())
            .Add("top", rect->Y())
            .Add("width", rect->Width())
            .Add("height", rect->Height())
            .Add("color", Color(rect->FillColor()))
            .Add("opacity", rect->Opacity())
            .Add("duration", DurationOf(Animation_Opacity[j]));
        break;
    }
    case Animation_JobType_isMoveX:
        line.Add("target", Target(AnimatedControl(Animation_MoveX[j])))
            .Add("to", StopOf(Animation_MoveX[j]))
            .Add("duration", DurationOf(Animation_MoveX[j]));
        break;
    case Animation_JobType_isMoveY:
        line.Add("target", Target(AnimatedControl(Animation_MoveY[j])))
            .Add("to", StopOf(Animation_MoveY[j]))
            .Add("duration", DurationOf(Animation_MoveY[j]));
        break;
    case Animation_JobType_isChangeLabelColor:
        // This and the next three kinds find their target in Animation_JobParent, not through an
        // animation's parent. A colour change has no duration to print.
        line.Add("target", Target(Animation_JobParent[j])).Add("color", Color(Animation_LabelColor[j]));
        break;
    case Animation_JobType_isChangeLabelSize:
        line.Add("target", Target(Animation_JobParent[j]))
            .Add("size", StopOf(Animation_FontSize[j]))
            .Add("duration", DurationOf(Animation_FontSize[j]));
        break;
    case Animation_JobType_isRotate:
        line.Add("target", Target(Animation_JobParent[j]))
            .Add("angle", StopOf(Animation_Rotate[j]))
            .Add("duration", DurationOf(Animation_Rotate[j]));
        break;
    case Animation_JobType_isCreateGlowEffect:
        // A job without its glow effect is still printed, with colour 0, that is #00000000.
        line.Add("target", Target(Animation_JobParent[j]))
            .Add("color", Color(Animation_GlowEffect[j] ? Animation_GlowEffect[j]->GlowColor() : 0));
        break;
    // Written as recorded: a number from the reference table, not a control looked up by Target.
    case Animation_JobType_isHideGlowEffect: line.Add("ref", std::to_string(Animation_ReferenceNbr[j])); break;
    default: break;
    }
    return line.Done();
}

std::string Usage()
{
    // The operations, pattern rules, speed range and largest picture are filled in from the values
    // that the parser checks against. The ratio's 1 to 4 and the digit range are written out both
    // here and in ParseArguments, so they must be changed together.
    return "Usage: tarnby-trace [--digits D] (--question N+M | --question A-B | --question A×B | --pattern P [--seed S])\n"
           "                    [--operation " + tarnby::OperationChoice().toStdString() + "] [--speed V] [--walkthrough]\n"
           "                    [--snapshot T=FILE.png]... [--key T=KEY]... [--practice] [--window WxH] [--dpr R]\n"
           "--pattern draws the question as the pattern button P of D digits draws it, seeded with\n"
           "S (default 1); P is a pattern of the --operation (default " + tarnby::DefaultOperationId().toStdString() + "):\n" +
           tarnby::OperationPatternRules().toStdString() + ".\n"
           "--question A×B (also A*B, AxB) is a multiplication, B of one or two digits.\n"
           "D is required with --pattern; with --question it defaults to the smallest grid that\n"
           "holds the question, as the lesson chooses for a question of one's own.\n"
           "Every question prints a question line before its jobs.\n"
           "Prints the job table that the question N+M records on D digits (and, with\n"
           "--walkthrough, that its walkthrough records) as JSON Lines, playing the real\n"
           "lesson on virtual time; --snapshot renders the window T seconds after the last\n"
           "press, its client area WxH (default 1024x768, the lesson fitted into it) at the\n"
           "device pixel ratio R (1 to 4, default 1), a picture of W*R by H*R pixels, at most\n"
           "an 8K screen's " +
           SizeText(kLargestPicture).toStdString() +
           ". --key presses KEY (as QKeySequence spells\n"
           "it: PgDown, Space, Home, P, Z, F11, Ctrl+F, ...) in the window T seconds after the\n"
           "question's press; with any --key, snapshot times count from that press too.\n"
           "--practice presents the question for the pupils' turn (on the addends' own digit\n"
           "count): keys and snapshots count from the moment the answer row waits, digits write\n"
           "the answer from the units leftwards, Backspace takes one back, Return checks and\n"
           "prints an answer line; --walkthrough does not go with it.\n"
           "The question must fit the grid of D digits; V is from " +
           std::to_string(SpeedRange.fastest) + " to " + std::to_string(SpeedRange.slowest) + " (default " +
           std::to_string(SpeedRange.initial) +
           ").\n"
           "Exit status: 0 done; 1 the trace or a snapshot could not be written (a missing or read-only\n"
           "folder, a device, a name that is not a regular file, a full disk); 2 a bad argument (a\n"
           "snapshot name not ending in .png among them).\n";
}

// Empty when nothing stands in the way; otherwise the end of a sentence that Run begins with
// "cannot write" and the name. This is an early check: the disk can still fill up later, which
// WriteSnapshot reports.
std::string SnapshotPathProblem(const QString& file)
{
    const QFileInfo info(file);
    // Folders, devices (a full one among them), pipes and links to them or to nothing.
    if (platform::DestinationProblem(file)) return "is not a regular file";
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir()) return "has no folder " + platform::TerminalSafe(folder.filePath()).toStdString();
    // The kernel's files look writable to root, and writing one changes the system.
    const QByteArray system = QStorageInfo(folder.absoluteFilePath()).fileSystemType();
    if (system == "proc" || system == "sysfs") return "is a file of the kernel, not a picture";
    // A file that exists must itself be writable; for a new one it is the folder that counts.
    if (info.exists() ? !info.isWritable() : !folder.isWritable()) return "cannot be written";
    return {};
}

// The loop checks each option by itself and the rules between options come after it, so the order
// of the arguments does not matter. The first problem found is the one returned. A repeated option
// replaces the earlier value, except that snapshots and keys add up.
Parsed ParseArguments(const QStringList& arguments)
{
    // Help anywhere wins over whatever else is on the line, wrong arguments included.
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return {std::nullopt, {}, true};
    Options o;
    bool haveDigits = false, haveQuestion = false;
    // The question's sign and --operation are kept apart until the loop ends, so that a
    // disagreement is noticed whichever came first.
    std::optional<TOperation> questionOperation, namedOperation;
    // Said on the terminal: a value's control characters escaped.
    auto fail = [](const QString& what) { return Parsed{std::nullopt, platform::TerminalSafe(what).toStdString()}; };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // Takes the next argument, whatever it looks like, and moves i past it so that the loop
        // does not read it as an option. At the end of the list it returns false.
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) return false;
            out = arguments[++i];
            return true;
        };
        QString v;
        if (a == QLatin1String("--digits")) {
            if (!value(v) || !ParseInt(v, 1, 5, o.digits)) return fail("--digits needs a digit count from 1 to 5");
            haveDigits = true;
        } else if (a == QLatin1String("--speed")) {
            if (!value(v) || !ParseInt(v, SpeedRange.fastest, SpeedRange.slowest, o.speed))
                return fail(QStringLiteral("--speed needs a value from %1 to %2")
                                .arg(SpeedRange.fastest)
                                .arg(SpeedRange.slowest));
        } else if (a == QLatin1String("--question")) {
            const auto parts = value(v) ? uf_Tarnby::SplitPastedQuestion(v) : std::nullopt;
            if (!parts || !ParseInt(parts->first, 0, INT_MAX, o.n) || !ParseInt(parts->second, 0, INT_MAX, o.m))
                return fail("--question needs N+M or A-B with two non-negative integers");
            questionOperation = parts->op;
            haveQuestion = true;
        } else if (a == QLatin1String("--pattern")) {
            if (!value(v) || v.isEmpty()) return fail("--pattern needs a pattern such as 0110");
            o.pattern = v;
        } else if (a == QLatin1String("--seed")) {
            if (!value(v) || !ParseInt(v, 0, INT_MAX, o.seed)) return fail("--seed needs a whole number from 0");
        } else if (a == QLatin1String("--operation")) {
            if (!value(v)) return fail("--operation needs " + tarnby::OperationIds("or"));
            namedOperation = tarnby::OperationNamed(v);
            if (!namedOperation) return fail("--operation " + v + ": the operations are " + tarnby::OperationIds("and"));
        } else if (a == QLatin1String("--walkthrough")) {
            o.walkthrough = true;
        } else if (a == QLatin1String("--practice")) {
            o.practice = true;
        } else if (a == QLatin1String("--snapshot")) {
            double t = 0;
            QString file;
            if (!value(v) || !ParseMoment(v, t, file))
                return fail("--snapshot needs T=FILE.png with T in seconds from 0 to 3600");
            if (!file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
                return fail("--snapshot " + v + ": a snapshot is a PNG picture, its name ends in .png");
            o.snapshots.emplace_back(t, file);
        } else if (a == QLatin1String("--key")) {
            double t = 0;
            QString name;
            if (!value(v) || !ParseMoment(v, t, name))
                return fail("--key needs T=KEY with T in seconds from 0 to 3600");
            const QKeySequence key = ParseKey(name);
            if (key.isEmpty()) return fail("--key " + v + ": " + name + " is not the name of a key (such as PgDown, S or Ctrl+N)");
            o.keys.emplace_back(t, key);
        } else if (a == QLatin1String("--window")) {
            if (!value(v) || !ParseWindowSize(v, o.window))
                return fail("--window needs WxH from " + SizeText(platform::kSmallestWindow) + " to " +
                            SizeText(kLargestPicture));
        } else if (a == QLatin1String("--dpr")) {
            bool ok = false;
            const double r = value(v) ? v.toDouble(&ok) : 0;
            if (!ok || !std::isfinite(r) || r < 1 || r > 4) return fail("--dpr needs a ratio from 1 to 4");
            o.devicePixelRatio = r;
        } else {
            return fail("unknown argument " + a);
        }
    }
    // The two sides are equal in just the two wrong cases: both options given (true and true) or
    // neither (false and false).
    if (haveQuestion == !o.pattern.isEmpty()) return fail("one of --question and --pattern is required, not both");
    if (!haveDigits && !haveQuestion) return fail("--digits is required with --pattern");
    if (questionOperation && namedOperation && questionOperation != namedOperation)
        return fail("--question's sign and --operation name different operations");
    // The question's sign comes first, then --operation, then the enumeration's zero value. This
    // must be settled before the pattern and grid checks below, which depend on the operation.
    o.operation = questionOperation.value_or(namedOperation.value_or(TOperation{}));
    // A pattern has one character for each digit, so 0110 goes with --digits 4 and is refused with
    // 3.
    if (!o.pattern.isEmpty() && (o.pattern.size() != o.digits || !IsOfferedPattern(o.operation, o.pattern)))
        return fail("--pattern " + o.pattern + " is not a pattern the " + QString::number(o.digits) +
                    "-digit " + tarnby::OperationId(o.operation) +
                    " panel offers");
    if (o.practice && o.walkthrough) return fail("--practice leaves the walkthrough to the pupil: no --walkthrough with it");
    // Window and ratio can each be allowed and still be too much together: 1920x1080 at 4 gives
    // exactly 7680x4320 and passes, while 2000x1080 at 4 is 8000 pixels wide and fails.
    if (const QSize pixels = DevicePixels(o.window, o.devicePixelRatio);
        pixels.width() > kLargestPicture.width() || pixels.height() > kLargestPicture.height())
        return fail(QStringLiteral("--window %1 at --dpr %2 makes snapshots of %3 pixels; the largest is %4")
                        .arg(SizeText(o.window))
                        .arg(o.devicePixelRatio)
                        .arg(SizeText(pixels))
                        .arg(SizeText(kLargestPicture)));
    const QString question = QuestionText({o.n, o.m, o.operation});
    // The grid the lesson would choose for it; a smaller one would draw its
    // numbers over the grid's other columns, or its rows past the grid's foot.
    const int grid = uf_Tarnby::GridDigitCount({o.n, o.m, o.operation});
    // Capped at the largest grid there is, so a question that needs more columns is refused by the
    // next check instead of choosing a digit count without an option.
    if (!haveDigits) o.digits = std::min(grid, uf_Tarnby::kDigitCounts);
    if (grid > o.digits)
        return fail(QStringLiteral("--question %1 does not fit the grid of --digits %2").arg(question).arg(o.digits));
    // The grid writes no negative difference (its highest column would borrow).
    if (!IsColumnQuestion(o.operation, o.n, o.m))
        return fail("--question " + question + ": the subtrahend is larger than the minuend");
    return {o, {}};
}

namespace {

// What the traced lesson does at a moment: a key pressed, or a picture taken.
struct Moment {
    double seconds;
    // One of the two pointers is set, and it tells the kinds apart. They point into the Options
    // given to Run, whose lists must stay unchanged while the moments are in use.
    const QKeySequence* key = nullptr;
    const QString* file = nullptr;
};

// The picture is made in memory and written by us, so that a full disk is
// told in the tool's one line and not by the PNG library's own.
platform::FileFailure WriteSnapshot(LessonHarness& lesson, const Options& options, const QString& file)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    lesson.Render(options.devicePixelRatio).save(&png, "PNG");
    // QSaveFile writes beside the destination and puts the picture in its place on commit, so a
    // failure leaves an earlier picture of that name as it was.
    QSaveFile picture(file);
    if (platform::FileFailure failure = platform::OpenSaveFile(picture)) return failure;
    if (picture.write(png.data()) != png.data().size()) {
        // errno is read before cancelWriting, whose own system calls could overwrite it.
        const auto failure = platform::FileFailure::FromSystemError(errno, picture.errorString());
        picture.cancelWriting();
        return failure;
    }
    return platform::CommitSaveFile(picture);
}

// Plays the presentation until the pupil's answer row waits.
bool WaitForAnswerRow(LessonHarness& lesson)
{
    // Goes from one due event to the next, so no stage is jumped over. It fails when nothing is
    // due while the question is still being presented, or when the presentation ends in a stage
    // other than Writing.
    while (lesson.practice().CurrentStage() == Practice::Stage::Presenting) {
        const auto due = lesson.time().NextDueInRoom();
        if (!due) return false;
        lesson.time().AdvanceTo(*due);
    }
    return lesson.practice().CurrentStage() == Practice::Stage::Writing;
}

}  // namespace

int Run(const Options& options, std::ostream& out, std::ostream& err)
{
    // A snapshot that cannot be written is found before anything is printed.
    for (const auto& [seconds, file] : options.snapshots)
        if (const std::string problem = SnapshotPathProblem(file); !problem.empty()) {
            err << "tarnby-trace: cannot write " << platform::TerminalSafe(file).toStdString() << ": " << problem << '\n';
            return 1;
        }
    LessonHarness lesson(std::uint32_t(options.seed));
    // Practice counts as keyed even without a key: the window is shown, and times count from the
    // question instead of the walkthrough's press.
    const bool keyed = !options.keys.empty() || options.practice;
    // Keys reach the lesson through its window, as on a desktop; the window
    // stands on a screen of its own size, so full screen keeps that size.
    auto keepWindowSize = [&] { lesson.main().SetWindowSize(options.window); };
    if (keyed) lesson.main().Show();
    keepWindowSize();
    lesson.Activate();
    // Operation and digits are chosen before the question, because PressPattern finds only a
    // button on the visible panel.
    lesson.ChooseOperation(options.operation);
    lesson.ChooseDigits(options.digits);
    lesson.SetSpeed(options.speed);
    lesson.AdvanceBy(0.1);  // the opening notice is on the grid

    if (options.practice) {
        // Set before the practice starts. An answer without a value is printed as null.
        lesson.practice().onChecked = [&out](const TQuestion& q, std::optional<TAnswer> answer, bool right) {
            out << "{\"event\":\"answer\",\"first\":" << q.n << ",\"second\":" << q.m << ",\"answer\":"
                << (answer ? std::to_string(*answer) : std::string("null")) << ",\"correct\":" << (right ? "true" : "false")
                << "}\n";
        };
        // Drawn from the seeded source as the pattern button draws it.
        if (options.pattern.isEmpty()) {
            lesson.practice().Start({{options.n, options.m, options.operation}});
        } else if (lesson.practice().StartPattern(options.pattern, 1); !lesson.practice().Practising()) {
            // StartPattern's failure is seen from the practice not having begun.
            err << "tarnby-trace: the pattern " << options.pattern.toStdString() << " drew no question\n";
            return 1;
        }
    } else if (!options.pattern.isEmpty()) {
        if (!lesson.PressPattern(options.pattern)) {
            err << "tarnby-trace: the pattern button " << options.pattern.toStdString() << " is not on the panel\n";
            return 1;
        }
    } else {
        lesson.Present(options.n, options.m);
    }
    // Marks where the question's jobs end in the table. If it is 40 and a walkthrough raises the
    // counter to 65, jobs 41 to 65 are the walkthrough's.
    int questionJobs = Animation_JobCounter;
    auto printQuestion = [&] {
        const TfMain& main = lesson.main();
        // The numbers come from the window, not the options, since a pattern draws its own.
        out << "{\"event\":\"question\",\"first\":" << main.CommonN << ",\"second\":" << main.CommonM
            << ",\"operation\":\"" << FactsOf(main.CommonOperation).typedSign << "\"}\n";
        for (int j = 1; j <= questionJobs; ++j) out << JobLine(j) << '\n';
        out << "{\"event\":\"reveal\",\"interval\":" << lesson.main().timShowCalculation->Interval() << "}\n";
    };
    printQuestion();
    if (options.practice && !WaitForAnswerRow(lesson)) {
        err << "tarnby-trace: the answer row never came to wait for the pupil\n";
        return 1;
    }
    // Taken after the wait above, so in practice it is the moment when the answer row waits and
    // not the press.
    const double questionAt = lesson.time().Seconds();
    double pressedAt = questionAt;
    // Every later press prints what it records, whoever makes it: the
    // show-working click, or a key that shows the working or a new question.
    lesson.player().onPressRecorded = [&](bool walkthrough) {
        if (walkthrough) {
            out << "{\"event\":\"walkthrough\"}\n";
            for (int j = questionJobs + 1; j <= Animation_JobCounter; ++j) out << JobLine(j) << '\n';
        } else {
            // A new question fills the table afresh. The count must be renewed before
            // printQuestion, which reads it by reference and would otherwise print as many jobs as
            // the old question had.
            questionJobs = Animation_JobCounter;
            printQuestion();
        }
    };
    // The walkthrough's click, as soon as the button is visible (by `until`).
    bool clickPending = options.walkthrough;
    auto clickWhenShown = [&](double until) {
        if (!clickPending) return;
        // An `until` already passed gives a negative limit: a button that is visible is still
        // clicked, and otherwise no time goes by.
        if (!lesson.WaitForShowWorkingButton(until - lesson.time().Seconds())) return;
        // Cleared before the click, so the later calls in the loop and at the end do nothing once
        // it has been made.
        clickPending = false;
        lesson.ShowWorking();
        pressedAt = lesson.time().Seconds();
    };

    if (!keyed && options.walkthrough) {
        // Without keys the click comes before any snapshot, as their times count from it. It may
        // take up to an hour of virtual time, and here a button that never shows is an error.
        clickWhenShown(lesson.time().Seconds() + 3600);
        if (clickPending) {
            err << "tarnby-trace: the show-working button never came back\n";
            return 1;
        }
    }
    // A stream that failed in an earlier write stays failed, so this one test covers all the lines
    // printed so far.
    if (!out.flush()) {
        err << "tarnby-trace: cannot write the trace to standard output\n";
        return 1;
    }

    std::vector<Moment> moments;
    for (const auto& [seconds, key] : options.keys) moments.push_back({seconds, &key, nullptr});
    for (const auto& [seconds, file] : options.snapshots) moments.push_back({seconds, nullptr, &file});
    // In time order; a key pressed at a snapshot's moment shows in it.
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
        // Two keys at the same moment compare as equal, and the stable sort keeps them in the
        // order of the command line.
        return a.seconds < b.seconds || (a.seconds == b.seconds && a.key && !b.key);
    });
    for (const Moment& m : moments) {
        const double at = (keyed ? questionAt : pressedAt) + m.seconds;
        // The button may appear before this moment; it is then clicked when it appears, not when
        // the moment comes.
        if (keyed) clickWhenShown(at);
        // The later of the two is used so that the clock is never sent back, as when seconds
        // turned into nanoseconds come out just below the present.
        lesson.time().AdvanceTo(std::max(lesson.time().clock().Elapsed(), platform::FromSeconds(at)));
        if (m.key) {
            // Printed before the key is delivered, so that whatever lines the key causes follow
            // it.
            out << "{\"event\":\"key\",\"key\":" << Quoted(m.key->toString(QKeySequence::PortableText))
                << ",\"at\":" << Number(m.seconds) << "}\n";
            Deliver(*lesson.main().Window(), *m.key);
            // Runs what the key has queued before the size is set again and a picture can be
            // taken.
            QCoreApplication::processEvents();
            keepWindowSize();
            // The key itself may have brought the button into view at this same moment.
            clickWhenShown(at);
        } else {
            keepWindowSize();
            if (const platform::FileFailure failure = WriteSnapshot(lesson, options, *m.file)) {
                err << "tarnby-trace: cannot write " << platform::TerminalSafe(*m.file).toStdString() << ": " << failure.reason.toStdString()
                    << '\n';
                return 1;
            }
        }
        if (!out.flush()) {
            err << "tarnby-trace: cannot write the trace to standard output\n";
            return 1;
        }
    }
    // With keys the walkthrough may still be to come; a key may also have
    // taken the question away, and then no button comes back.
    if (keyed) clickWhenShown(lesson.time().Seconds() + 3600);
    // The press callback refers to locals declared after the lesson, which are gone before it is;
    // both callbacks are dropped here first.
    lesson.player().onPressRecorded = {};
    lesson.practice().onChecked = {};
    if (!out.flush()) {
        err << "tarnby-trace: cannot write the trace to standard output\n";
        return 1;
    }
    return 0;
}

}  // namespace tarnby::trace
