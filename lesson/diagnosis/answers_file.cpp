/*
 * Turns the bytes of an answers file into questions paired with what the pupil wrote, or into one
 * fault that DescribeAnswersFault puts into words. LoadAnswers fetches the bytes; ParseAnswers
 * splits each line at the equals sign and sends the right side through ReadTypedAnswer. A single
 * bad line rejects the whole file, but the loop still runs to the end so that the message can name
 * the others too.
 */
#include "answers_file.h"

#include "lesson/interface/interface_text.h"

#include <QStringList>
#include <algorithm>

namespace uf_Tarnby {

namespace {
constexpr char16_t kFullWidthEquals = u'＝';

TAnswersParse Fault(TSetFault fault)
{
    TAnswersParse p;
    p.fault = fault;
    return p;
}

// A file of nothing but bad lines names the first few, as a set's message does.
QString LineNumbers(const std::vector<int>& lines)
{
    constexpr std::size_t kNamed = 10;
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < kNamed; ++i) numbers += QString::number(lines[i]);
    if (lines.size() > kNamed) numbers += QStringLiteral("…");
    return numbers.join(Tr("AnswersFile", "、"));
}
}  // namespace

TTypedAnswer ReadTypedAnswer(const QString& text)
{
    const QString digits = NormalizeEntry(text);
    if (digits.isEmpty()) return {};
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {std::nullopt, false};
    // Leading zeros go before the length is checked, so "007" reads as 7 and padding cannot make
    // an answer too long. The last digit stays, so "000" is the answer 0 and not a blank.
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == QLatin1Char('0')) ++first;
    if (digits.size() - first > kMaxAnswerDigits) return {std::nullopt, false};
    // At most 12 digits are left here, which 64 bits hold, so the conversion cannot overflow.
    return {digits.mid(first).toULongLong(), true};
}

TAnswersParse ParseAnswers(const QByteArray& bytes)
{
    const TSetText text = ReadSetLines(bytes);
    if (text.fault != TSetFault::None) return Fault(text.fault);
    TAnswersParse out;
    for (const TSetTextLine& line : text.lines) {
        QString body = line.text;
        body.replace(QChar(kFullWidthEquals), QLatin1Char('='));
        // One side means no equals sign, and "58+67=" gives two sides with the second empty; both
        // count as blank. Three or more sides make the line bad.
        const QStringList sides = body.split(QLatin1Char('='));
        const TEntryCheck check = CheckQuestionText(sides[0]);
        const TTypedAnswer answer = sides.size() == 2 ? ReadTypedAnswer(sides[1]) : TTypedAnswer{};
        if (sides.size() > 2 || !check.question || !answer.readable) {
            out.badLines.push_back(line.line);
            // Such a line goes into both lists; DescribeAnswersFault relies on that when it takes
            // the negative lines out of the bad ones.
            if (check.fault == TEntryFault::Negative) out.negativeLines.push_back(line.line);
            continue;
        }
        out.answers.push_back({*check.question, answer.answer});
        out.lines.push_back(line.line);
    }
    if (!out.badLines.empty()) {
        // Fault starts from an empty result, so the answers read from the good lines are dropped
        // and only line numbers are carried over.
        TAnswersParse bad = Fault(TSetFault::BadLines);
        bad.badLines = std::move(out.badLines);
        bad.negativeLines = std::move(out.negativeLines);
        return bad;
    }
    if (out.answers.empty()) return Fault(TSetFault::NoQuestions);
    if (out.answers.size() > std::size_t(kMaxSetQuestions)) return Fault(TSetFault::TooMany);
    return out;
}

TAnswersParse LoadAnswers(const QString& path)
{
    QByteArray bytes;
    if (const TSetFault fault = ReadSetFile(path, bytes); fault != TSetFault::None) return Fault(fault);
    return ParseAnswers(bytes);
}

QString DescribeAnswersFault(const TAnswersParse& parse)
{
    switch (parse.fault) {
    case TSetFault::None: return {};
    case TSetFault::Unreadable: return Tr("AnswersFile", "無法開啟這個檔案。");
    case TSetFault::NotAFile: return Tr("AnswersFile", "這不是一般的檔案（是資料夾、裝置或管道），不是答案檔。");
    case TSetFault::TooBig: return Tr("AnswersFile", "這個檔案太大，不是答案檔。");
    case TSetFault::NotText: return Tr("AnswersFile", "這個檔案不是文字檔，不是答案檔。");
    case TSetFault::NoQuestions: return Tr("AnswersFile", "這個檔案沒有算式。");
    case TSetFault::TooMany: return Tr("AnswersFile", "答案檔最多 %1 題。").arg(kMaxSetQuestions);
    case TSetFault::BadLines: break;
    }
    // A question whose answer goes below zero is one the grid cannot write: said so, apart.
    std::vector<int> notAnswers;
    for (int line : parse.badLines)
        if (std::find(parse.negativeLines.begin(), parse.negativeLines.end(), line) == parse.negativeLines.end())
            notAnswers.push_back(line);
    QString text;
    if (!notAnswers.empty())
        text = Tr("AnswersFile", "第 ") + LineNumbers(notAnswers) +
               Tr("AnswersFile", " 行不是算式和答案（應寫成「58+67=125」或「702-258=444」，每個數一至五位，答案最多 %1 位；沒有作答就寫「58+67=」）。")
                   .arg(kMaxAnswerDigits);
    if (!parse.negativeLines.empty())
        text += Tr("AnswersFile", "第 ") + LineNumbers(parse.negativeLines) + Tr("AnswersFile", " 行的減數大過被減數。");
    return text;
}

}  // namespace uf_Tarnby
