/*
 * Turns the command line into checked Options. ParseArguments first reads the arguments one by
 * one, then checks them against each other and fills in defaults, so their order on the command
 * line does not matter. It stops at the first fault and returns it as text. LoadSet is a separate,
 * later step that reads the question-set file and throws ArgumentError instead.
 */
#include "export_options.h"

#include "export_error.h"
#include "lesson/questions/own_question.h"
#include "lesson/questions/question_set.h"
#include "tools/cli_operation.h"
#include "platform/terminal_text.h"

#include <QRegularExpression>
#include <climits>
#include <cmath>

namespace tarnby::exporting {

namespace {

// Both bounds are inclusive. Empty text, trailing letters and a number too large for qlonglong
// fail in toLongLong, and out keeps its old value on any failure.
bool ParseInt(const QString& text, qlonglong low, qlonglong high, qlonglong& out)
{
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok || v < low || v > high) return false;
    out = v;
    return true;
}

// Writes out before checking the range, so after a false return it may hold the refused size.
// "8000x4320" fits the form, for example, but fails because 8000 is over 7680.
bool ParseSize(const QString& text, QSize& out)
{
    // Five digits at most keep both toInt calls below from overflowing.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return false;
    out = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return out.width() >= kSmallestSize.width() && out.height() >= kSmallestSize.height() &&
           out.width() <= kLargestSize.width() && out.height() <= kLargestSize.height();
}

// The slash is tested first, so "clip.mp4/" is a folder of frames and not a video. Extensions
// match in either case: "CLIP.MP4" is an MP4.
std::optional<Format> FormatOf(const QString& out)
{
    if (out.endsWith(QLatin1Char('/'))) return Format::PngFolder;
    const QString lower = out.toLower();
    if (lower.endsWith(QLatin1String(".mp4"))) return Format::Mp4;
    if (lower.endsWith(QLatin1String(".webm"))) return Format::WebM;
    if (lower.endsWith(QLatin1String(".gif"))) return Format::Gif;
    if (lower.endsWith(QLatin1String(".png"))) return Format::Still;
    return std::nullopt;
}

// Zero counts as one digit. For 305: 1 + DigitsOf(30), which is 1 + DigitsOf(3), giving 3. Expects
// no negative number, which would count as one digit.
int DigitsOf(qlonglong v) { return v < 10 ? 1 : 1 + DigitsOf(v / 10); }

}  // namespace

std::string Usage()
{
    return "usage: tarnby-export --digits D (--pattern P [--seed S] [--operation " + tarnby::OperationChoice().toStdString() +
           "] |\n"
           "                    --question N+M | --question A-B | --question A×B | --set FILE)\n"
           "                     [--speed V] [--no-walkthrough] [--size WxH] [--focus] [--fps F]\n"
           "                     [--still T|end] [--progress] --out FILE.mp4|FILE.webm|FILE.gif|FOLDER/|FILE.png\n";
}

Parsed ParseArguments(const std::vector<QString>& arguments)
{
    Options o;
    // Remember what was given explicitly: the defaults for size and rate depend on the format,
    // which is known only after --out has been read.
    bool haveSize = false, haveFps = false, haveStill = false;
    QString pattern;
    uf_Tarnby::TOperation operation;
    // Held back until the loop ends, because --digits may come after --question.
    std::optional<QuestionSource> given;
    QString setFile;
    // Said on the terminal: a value's control characters escaped.
    auto fail = [](const QString& what) { return Parsed{std::nullopt, platform::TerminalSafe(what).toStdString()}; };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        QString v;
        // Moves i past the value, so the loop does not read it as an argument of its own. It takes
        // the next word whatever it looks like, and returns false when none is left, leaving v
        // empty.
        auto value = [&] {
            if (i + 1 >= arguments.size()) return false;
            v = arguments[++i];
            return true;
        };
        qlonglong number = 0;
        if (a == QLatin1String("--digits")) {
            if (!value() || !ParseInt(v, 1, 5, number)) return fail("--digits needs a digit count from 1 to 5");
            o.digits = int(number);
        } else if (a == QLatin1String("--pattern")) {
            static const QRegularExpression form(QStringLiteral("^[01]{1,5}$"));
            // Only the form is checked here. The length and the rule of the operation wait until
            // --digits and --operation are both known.
            if (!value() || !form.match(v).hasMatch())
                return fail("--pattern needs a pattern of 0s and 1s, one per column");
            pattern = v;
        } else if (a == QLatin1String("--seed")) {
            // The upper bound is the largest 32-bit value, so the cast below loses nothing.
            if (!value() || !ParseInt(v, 0, UINT_MAX, number)) return fail("--seed needs an integer from 0 to 4294967295");
            o.seed = std::uint32_t(number);
        } else if (a == QLatin1String("--question")) {
            const auto parts = value() ? uf_Tarnby::SplitPastedQuestion(v) : std::nullopt;
            qlonglong n = 0, m = 0;
            if (!parts || !ParseInt(parts->first, 0, 99999, n) || !ParseInt(parts->second, 0, 99999, m))
                return fail("--question needs N+M or A-B with two whole numbers of at most five digits");
            if (!uf_Tarnby::IsColumnQuestion(parts->op, n, m))
                return fail("--question " + v + ": the subtrahend is larger than the minuend");
            // The operation comes from the question's own sign. The digit count stays 0 until
            // --digits is known.
            given = QuestionSource{{}, int(n), int(m), 0, parts->op};
        } else if (a == QLatin1String("--operation")) {
            const std::optional<uf_Tarnby::TOperation> named = value() ? tarnby::OperationNamed(v) : std::nullopt;
            if (!named) return fail("--operation needs " + tarnby::OperationIds("or"));
            operation = *named;
        } else if (a == QLatin1String("--set")) {
            if (!value() || v.isEmpty()) return fail("--set needs a question-set file");
            setFile = v;
        } else if (a == QLatin1String("--speed")) {
            if (!value() || !ParseInt(v, 8, 125, number)) return fail("--speed needs a value from 8 to 125");
            o.speed = int(number);
        } else if (a == QLatin1String("--no-walkthrough")) {
            o.walkthrough = false;
        } else if (a == QLatin1String("--size")) {
            if (!value() || !ParseSize(v, o.size))
                return fail("--size needs WxH in pixels, from 160x120 to 7680x4320");
            haveSize = true;
        } else if (a == QLatin1String("--focus")) {
            o.focus = true;
        } else if (a == QLatin1String("--fps")) {
            bool ok = false;
            o.fps = value() ? v.toDouble(&ok) : 0;
            if (!ok || !std::isfinite(o.fps) || o.fps < 1 || o.fps > 120)
                return fail("--fps needs frames per second from 1 to 120");
            haveFps = true;
        } else if (a == QLatin1String("--still")) {
            bool ok = false;
            o.stillAt = value() ? v.toDouble(&ok) : 0;
            o.stillAtEnd = v == QLatin1String("end");
            if (o.stillAtEnd) ok = true, o.stillAt = 0;
            if (!ok || !std::isfinite(o.stillAt) || o.stillAt < 0 || o.stillAt > 3600)
                return fail("--still needs a moment in seconds from 0 to 3600, or end");
            haveStill = true;
        } else if (a == QLatin1String("--out")) {
            if (!value() || v.isEmpty()) return fail("--out needs a file (.mp4, .webm, .gif, .png) or a folder ending in /");
            o.out = v;
        } else if (a == QLatin1String("--progress")) {
            o.progress = true;
        } else {
            return fail("unknown argument " + a);
        }
    }

    // A set can do without --digits, since LoadSet then shows each question on its own digit
    // count. Past this line, a pattern or a question has a digit count of at least 1.
    if (!o.digits && setFile.isEmpty()) return fail("--digits is required");
    // An empty string can stand for "not given" here, because the loop refuses an empty pattern
    // and an empty set file.
    const int sources = int(!pattern.isEmpty()) + int(given.has_value()) + int(!setFile.isEmpty());
    if (sources != 1) return fail("give exactly one of --pattern, --question and --set");
    if (!pattern.isEmpty()) {
        // One character per column: the pattern 101 needs --digits 3 and is refused with 4.
        if (pattern.size() != o.digits)
            return fail(QStringLiteral("--pattern %1 has %2 digits, but --digits is %3")
                            .arg(pattern)
                            .arg(pattern.size())
                            .arg(o.digits));
        if (!uf_Tarnby::IsOfferedPattern(operation, pattern))
            return fail("--pattern " + pattern + " is not " + QString::fromUtf8(operation->texts.patternRule));
        // The zeros are placeholders; the non-empty pattern marks a question without given
        // numbers.
        o.questions.push_back({pattern, 0, 0, o.digits, operation});
    } else if (o.seed) {
        return fail("--seed goes with --pattern only");
    }
    if (given) {
        // Both numbers must fit: 305+42 is refused with --digits 2, as 305 has three digits.
        // Shorter numbers are accepted and shown on the full count.
        if (DigitsOf(given->n) > o.digits || DigitsOf(given->m) > o.digits)
            return fail(QStringLiteral("--question %1+%2 has more digits than --digits %3")
                            .arg(given->n)
                            .arg(given->m)
                            .arg(o.digits));
        given->digits = o.digits;
        o.questions.push_back(*given);
    }
    // Only the name is kept. The file is not opened here, so a missing or faulty set shows up in
    // LoadSet.
    o.setFile = setFile;

    if (o.out.isEmpty()) return fail("--out is required");
    const auto format = FormatOf(o.out);
    if (!format) return fail("--out needs a name ending in .mp4, .webm, .gif or .png, or a folder ending in /");
    o.format = *format;
    // A moment and a PNG file need each other, so either one alone is an error.
    if (haveStill != (o.format == Format::Still))
        return fail(haveStill ? "--still needs --out FILE.png" : "--out FILE.png needs --still T");

    if (!haveFps) o.fps = o.format == Format::Gif ? kGifDefaultFps : kDefaultFps;
    if (!haveSize) {
        o.size = kDefaultSize;
        // Keeps the default shape: 1024 * 1080 / 1920 = 576. The multiplication must come first,
        // as 1080 / 1920 is 0 in integers.
        if (o.format == Format::Gif)
            o.size = QSize(kGifDefaultWidth, kGifDefaultWidth * kDefaultSize.height() / kDefaultSize.width());
    }
    // Checked after the defaults are in, so it covers the size really used. GIF and PNG output may
    // have odd sides.
    const bool video = o.format == Format::Mp4 || o.format == Format::WebM;
    if (video && (o.size.width() % 2 || o.size.height() % 2))
        return fail("--size needs an even width and height for video");
    return {o, {}};
}

// Does nothing without --set, so the questions from ParseArguments stay. Must run before anything
// plays or measures the lesson, as o.questions is empty until then for a set.
void LoadSet(Options& o)
{
    if (o.setFile.isEmpty()) return;
    const uf_Tarnby::TSetParse parse = uf_Tarnby::LoadQuestionSet(o.setFile);
    if (!parse.set)
        throw ArgumentError("--set " + platform::TerminalSafe(o.setFile).toStdString() + ": " +
                            uf_Tarnby::DescribeSetFaultInEnglish(parse).toStdString());
    // Replaces the list instead of adding to it, so loading again does not double the questions.
    o.questions.clear();
    for (const uf_Tarnby::TQuestion& q : parse.set->questions) {
        const int digits = uf_Tarnby::DigitCount(q);
        // Without --digits the count is 0 and this check is skipped. With --digits 4, a set
        // containing a five-digit question is refused as a whole.
        if (o.digits && digits > o.digits)
            throw ArgumentError("--set " + platform::TerminalSafe(o.setFile).toStdString() + ": " + std::to_string(q.n) + "+" +
                                std::to_string(q.m) + " has more digits than --digits " + std::to_string(o.digits));
        o.questions.push_back({{}, q.n, q.m, o.digits ? o.digits : digits, q.op});
    }
}

}  // namespace tarnby::exporting
