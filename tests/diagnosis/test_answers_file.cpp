// A pupil's answers file: the set file's lines with "=" and an answer, read
// by the set file's rules, every bad line named.
#include "lesson/diagnosis/answers_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

QByteArray B(const char* utf8) { return QByteArray(utf8); }

// One file mixes the accepted forms: a byte order mark, both line endings, full-width digits and
// signs, spaces and a trailing comment.
TEST(AnswersFile, ReadsAnswersBlanksFullWidthAndComments)
{
    const TAnswersParse p = ParseAnswers(B("\xEF\xBB\xBF# 小明的答案\r\n"
                                           "58+67=115\r\n"
                                           "５８＋６７＝１１５\n"
                                           "345+27=\n"
                                           "7+85\n"
                                           "\n"
                                           "406 + 5 = 0411  # 多寫了 0\n"
                                           "99999+99999=1818181818\n"));
    ASSERT_EQ(p.fault, TSetFault::None);
    // Stops the test here on a wrong count, as the loop below indexes questions and answers by the
    // same i.
    ASSERT_EQ(p.answers.size(), 6u);
    const std::vector<TQuestion> questions{{58, 67}, {58, 67}, {345, 27}, {7, 85}, {406, 5}, {99999, 99999}};
    // An empty answer after "=" and a line with no "=" both read as no answer. 0411 is decimal
    // 411, not octal.
    const std::vector<std::optional<TAnswer>> answers{115, 115, std::nullopt, std::nullopt, 411, 1818181818};
    for (std::size_t i = 0; i < p.answers.size(); ++i) {
        EXPECT_EQ(p.answers[i].question, questions[i]) << i;
        EXPECT_EQ(p.answers[i].answer, answers[i]) << i;
    }
    EXPECT_EQ(p.lines, (std::vector<int>{2, 3, 4, 5, 7, 8}));
}

TEST(AnswersFile, NamesEveryBadLine)
{
    const TAnswersParse p = ParseAnswers(B("58+67=115\n"
                                           "58+67=1a\n"            // not a number
                                           "1+2=3=4\n"             // two answers
                                           "abc=5\n"               // no question
                                           "=5\n"
                                           "12+3=1234567890123\n"  // thirteen digits
                                           "12+3=000000000000015\n"  // leading zeros do not count
                                           "123456+1=123457\n"));
    EXPECT_EQ(p.fault, TSetFault::BadLines);
    EXPECT_TRUE(p.answers.empty());
    EXPECT_EQ(p.badLines, (std::vector<int>{2, 3, 4, 5, 6, 8}));
    EXPECT_TRUE(DescribeAnswersFault(p).startsWith(QString::fromUtf8("第 2、3、4、5、6、8 行")))
        << DescribeAnswersFault(p).toStdString();
}

// A line whose second number is the larger is in both lists, while abc=5 is only in badLines. The
// message then gives each kind its own sentence with its own line numbers.
TEST(AnswersFile, ALargerSubtrahendIsNamedApartFromLinesThatAreNoAnswers)
{
    const TAnswersParse p = ParseAnswers(B("716-713=3\n345-346=1\nabc=5\n1-3=\n"));
    EXPECT_EQ(p.fault, TSetFault::BadLines);
    EXPECT_EQ(p.badLines, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(p.negativeLines, (std::vector<int>{2, 4}));
    const QString said = DescribeAnswersFault(p);
    EXPECT_TRUE(said.startsWith(QString::fromUtf8("第 3 行不是算式和答案"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QString::fromUtf8("第 2、4 行的減數大過被減數。"))) << said.toStdString();
    // The files here hold subtractions only, so the message must not speak of addends.
    EXPECT_FALSE(said.contains(QString::fromUtf8("加數"))) << said.toStdString();
}

TEST(AnswersFile, KeepsTheSetFilesOtherLimits)
{
    // Comments and blank lines alone are a fault, not an empty success.
    EXPECT_EQ(ParseAnswers(B("# nothing\n\n")).fault, TSetFault::NoQuestions);
    EXPECT_EQ(ParseAnswers(B("1+1=2\n\xFF\n")).fault, TSetFault::NotText);
    // One byte over the limit. The content is only newlines, so the size is reported ahead of the
    // lack of questions.
    EXPECT_EQ(ParseAnswers(QByteArray(kMaxSetFileBytes + 1, '\n')).fault, TSetFault::TooBig);
    QByteArray many;
    // The <= writes one line more than kMaxSetQuestions allows.
    for (int i = 0; i <= kMaxSetQuestions; ++i) many += "1+1=2\n";
    EXPECT_EQ(ParseAnswers(many).fault, TSetFault::TooMany);
    // A question set does not take answers: set files read as before.
    EXPECT_EQ(ParseQuestionSet(B("58+67=115\n")).fault, TSetFault::BadLines);
}

TEST(AnswersFile, ReadsOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("answers.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("58+67=115\n58+67=\n");
    // Closed first, so the buffered bytes are on disk before LoadAnswers opens the same path.
    file.close();
    const TAnswersParse p = LoadAnswers(path);
    ASSERT_EQ(p.fault, TSetFault::None);
    // The question left blank counts as an entry too.
    EXPECT_EQ(p.answers.size(), 2u);
    EXPECT_EQ(LoadAnswers(dir.filePath(QStringLiteral("missing.txt"))).fault, TSetFault::Unreadable);
    // A folder exists but is no regular file, so its fault differs from that of a missing path.
    EXPECT_EQ(LoadAnswers(dir.path()).fault, TSetFault::NotAFile);
}

}  // namespace
