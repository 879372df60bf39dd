// Question sets: the file's text both ways, files that are not sets, saving
// that never leaves half a file, and sets made from patterns.
#include "lesson/questions/question_set.h"
#include "lesson/operations/operation_list.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"
#include "support/folder_locks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

// Decodes UTF-8, so the Chinese literals below compare correctly as QString. B beside it stops at
// the first zero byte, so input that holds one must be built with an explicit length instead.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QByteArray B(const char* utf8) { return QByteArray(utf8); }

std::vector<int> LineNumbers(const TSetParse& p)
{
    std::vector<int> out;
    for (const TSetLine& l : p.badLines) out.push_back(l.line);
    return out;
}

TEST(QuestionSetFile, ReadsQuestionsCommentsAndWhatEditorsWrite)
{
    // Seven lines give four questions: the comment lines and the blank one add none, a comment
    // after a question is cut off, and full-width digits read as plain ones. 58+67 stands twice in
    // the result because duplicates are kept in file order.
    const TSetParse p = ParseQuestionSet(B("\xEF\xBB\xBF# 今天的練習\r\n"
                                           "4573+2869\r\n"
                                           "\r\n"
                                           "  58 + 67   # 課本第 12 頁\n"
                                           "# 3 + 4\n"
                                           "\xEF\xBC\x95\xEF\xBC\x98\xEF\xBC\x8B\xEF\xBC\x96\xEF\xBC\x97\n"  // ５８＋６７
                                           "7+5"));  // no line end
    ASSERT_EQ(p.fault, TSetFault::None);
    ASSERT_TRUE(p.set);
    EXPECT_EQ(p.set->questions, (std::vector<TQuestion>{{4573, 2869}, {58, 67}, {58, 67}, {7, 5}}));
    // The origin comes from the first comment, without its # sign, the byte order mark or the
    // carriage return. The later comments do not replace it.
    EXPECT_EQ(p.set->origin, U("今天的練習"));
}

TEST(QuestionSetFile, RoundTripThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("題組.txt"));
    const TQuestionSet made = MakeQuestionSet({U("011"), U("110")}, 12, 20260917);
    ASSERT_EQ(made.questions.size(), 12u);
    // A save returns its failure, which tests false when there was none, hence ASSERT_FALSE on
    // success.
    ASSERT_FALSE(SaveQuestionSet(made, path));
    const TSetParse back = LoadQuestionSet(path);
    ASSERT_EQ(back.fault, TSetFault::None);
    EXPECT_EQ(back.set->questions, made.questions);
    EXPECT_EQ(back.set->origin, made.origin);
    EXPECT_TRUE(made.origin.contains(U("20260917")));  // the seed is shown, so the set can be made again

    // Saved over the set above, so this also shows that a save replaces an existing file. 0 and
    // 99999 are the ends of the range that one to five digits allow.
    TQuestionSet typed{{{4573, 2869}, {0, 9}, {99999, 99999}}, {}};
    ASSERT_FALSE(SaveQuestionSet(typed, path));
    EXPECT_EQ(LoadQuestionSet(path).set->questions, typed.questions);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact bytes: no comment line for a set without an origin, no spaces, and a line end
    // after the last question too.
    EXPECT_EQ(file.readAll(), B("4573+2869\n0+9\n99999+99999\n"));
}

TEST(QuestionSetFile, RefusesFilesThatAreNotSetsNamingTheLines)
{
    // Lines count from 1, with blank and comment lines included. In the first case abc is 2, the
    // six-digit number 4, the leading zero 6 and the missing second number 7, while the comment on
    // 5 is passed over. The last two cases lie just one past their limits. The byte limit has to
    // leave room for kMaxSetQuestions + 1 short lines, or the last case would report TooBig.
    const struct {
        QByteArray bytes;
        TSetFault fault;
        std::vector<int> lines;
    } cases[] = {
        {B("4573+2869\nabc\n58+67\n123456+1\n# ok\n012+3\n7+\n"), TSetFault::BadLines, {2, 4, 6, 7}},
        {B("1+1\n\n\n4573 2869\n"), TSetFault::BadLines, {4}},
        {B("1-3\n"), TSetFault::BadLines, {1}},  // a negative difference
        {B("# nothing but a comment\n\n"), TSetFault::NoQuestions, {}},
        {B(""), TSetFault::NoQuestions, {}},
        {QByteArray("1+1\n\0\x01\x02", 7), TSetFault::NotText, {}},
        {B("1+1\n\xff\xfe\x80\n"), TSetFault::NotText, {}},  // not UTF-8
        {QByteArray(kMaxSetFileBytes + 1, '\n'), TSetFault::TooBig, {}},
        {QByteArray("1+1\n").repeated(kMaxSetQuestions + 1), TSetFault::TooMany, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        const TSetParse p = ParseQuestionSet(c.bytes);
        EXPECT_EQ(p.fault, c.fault);
        // One bad line refuses the whole file: no partial set comes back, even when other lines
        // are good questions.
        EXPECT_FALSE(p.set.has_value());
        EXPECT_EQ(LineNumbers(p), c.lines);
        EXPECT_FALSE(DescribeSetFault(p).isEmpty());
    }
    const TSetParse bad = ParseQuestionSet(B("4573+2869\nabc\n58+67\n123456+1\n"));
    EXPECT_EQ(DescribeSetFault(bad), U("第 2、4 行不是算式（應寫成「4573+2869」或「702-258」，每個數一至五位）。"));
    EXPECT_EQ(DescribeSetFaultInEnglish(bad), U("lines 2, 4 are not questions (write N+M or N-M, each number with 1 to 5 digits)"));
    EXPECT_EQ(DescribeSetFaultInEnglish(ParseQuestionSet(B("1+1\nabc\n"))),
              U("line 2 is not a question (write N+M or N-M, each number with 1 to 5 digits)"));
    // A subtrahend larger than the minuend is said as such, as everywhere else.
    EXPECT_EQ(DescribeSetFaultInEnglish(ParseQuestionSet(B("3-5\n"))),
              U("line 1: the subtrahend is larger than the minuend"));
    const TSetParse both = ParseQuestionSet(B("3-5\nabc\n7-9\n"));
    EXPECT_EQ(DescribeSetFault(both), U("第 2 行不是算式（應寫成「4573+2869」或「702-258」，每個數一至五位）。第 1、3 行的減數大過被減數。"));
    EXPECT_EQ(DescribeSetFaultInEnglish(both), U("line 2 is not a question (write N+M or N-M, each number with 1 to 5 digits); "
                                                 "lines 1, 3: the subtrahend is larger than the minuend"));
    // Exactly kMaxSetQuestions questions still pass, because each x becomes one line. With the
    // TooMany case above, this pins the limit from both sides.
    EXPECT_EQ(ParseQuestionSet(QByteArray(kMaxSetQuestions, 'x').replace("x", "1+1\n")).fault, TSetFault::None);
}

TEST(QuestionSetFile, HugeOrMissingFilesAreRefusedWithoutReadingThemWhole)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath(U("huge.txt"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing the content, so the test stays quick and takes
    // little disk space where the file system supports sparse files.
    ASSERT_TRUE(file.resize(qint64(1) << 30));  // a sparse gigabyte
    file.close();
    EXPECT_EQ(LoadQuestionSet(huge).fault, TSetFault::TooBig);
    EXPECT_EQ(LoadQuestionSet(dir.filePath(U("missing.txt"))).fault, TSetFault::Unreadable);
    EXPECT_EQ(LoadQuestionSet(dir.path()).fault, TSetFault::NotAFile);  // a folder
}

TEST(QuestionSetFile, AFailedSaveLeavesTheEarlierFileAndNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(U("set.txt"));
    ASSERT_FALSE(SaveQuestionSet({{{1, 2}}, {}}, path));
    // A folder that cannot be written: the save fails and says why.
    const QString locked = dir.filePath(U("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Only writing is withheld. Reading and entering stay allowed, since the listing below must
    // still be able to show that nothing was left inside.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not bind every user, root on Unix for example, so the denied save is
    // checked only where the lock takes effect.
    if (tarnby::testing::FolderLocksHold()) {
        EXPECT_EQ(SaveQuestionSet({{{3, 4}}, {}}, locked + U("/set.txt")).kind, platform::FileFailure::Kind::Denied);
        EXPECT_TRUE(QDir(locked).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    EXPECT_EQ(SaveQuestionSet({{{3, 4}}, {}}, dir.filePath(U("no/such/folder/set.txt"))).kind,
              platform::FileFailure::Kind::NoFolder);
    EXPECT_EQ(LoadQuestionSet(path).set->questions, (std::vector<TQuestion>{{1, 2}}));
    // Hidden files are listed too, so a leftover temporary with a dotted name would show. The
    // locked folder does not appear, because only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{U("set.txt")});
}

TEST(QuestionSetPatterns, SameSeedSameSetAndEveryQuestionCarriesAsItsPattern)
{
    const QStringList patterns{U("011"), U("110"), U("00000"), U("1")};
    const TQuestionSet a = MakeQuestionSet(patterns, 40, 7);
    EXPECT_EQ(a.questions, MakeQuestionSet(patterns, 40, 7).questions);
    EXPECT_NE(a.questions, MakeQuestionSet(patterns, 40, 8).questions);
    ASSERT_EQ(a.questions.size(), 40u);
    // Patterns are taken in turn: question 5 uses 5 % 4 = 1, so it must carry as 110. Forty
    // questions go round the four patterns ten times.
    for (std::size_t i = 0; i < a.questions.size(); ++i)
        EXPECT_EQ(CarryPattern(a.questions[i]), patterns[int(i % patterns.size())]) << i;
    EXPECT_TRUE(IsCarryPattern(U("0110")));
    // Refused are the empty pattern, a digit other than 0 or 1, six columns, a space, and a
    // full-width 1, although question files do accept full-width digits.
    for (const char* bad : {"", "012", "111111", "1 1", "１"}) EXPECT_FALSE(IsCarryPattern(U(bad))) << bad;
}

// Borrow patterns make differences, alone or taken in turn with carry
// patterns; the origin names both kinds, so the set can be made again.
TEST(QuestionSetPatterns, BorrowPatternsMakeDifferencesAndMixWithCarryPatterns)
{
    const TOperation add = kAddition, sub = kSubtraction;
    const std::vector<TSetPattern> patterns{{add, U("011")}, {sub, U("011")}, {sub, U("0101")}, {add, U("1")}};
    const TQuestionSet set = MakeQuestionSet(patterns, 20, 7);
    ASSERT_EQ(set.questions.size(), 20u);
    EXPECT_EQ(set.questions, MakeQuestionSet(patterns, 20, 7).questions);
    for (std::size_t i = 0; i < set.questions.size(); ++i) {
        const TSetPattern& p = patterns[i % patterns.size()];
        EXPECT_EQ(set.questions[i].op, p.op) << i;
        EXPECT_EQ(CarryPattern(set.questions[i]), p.pattern) << i;
        EXPECT_GE(AnswerOf(set.questions[i]), 0) << i;
    }
    // The origin lists carries first and borrows second, each in the order given, though the
    // patterns were mixed. A kind that is not used is left out, as the next check shows.
    EXPECT_EQ(set.origin, U("由進位 011、1，退位 011、0101 造出，種子 7"));
    EXPECT_EQ(MakeQuestionSet({{sub, U("001")}}, 3, 9).origin, U("由退位 001 造出，種子 9"));
    // Carry patterns alone make the sets they always made.
    EXPECT_EQ(MakeQuestionSet({U("011"), U("110")}, 12, 5).questions,
              MakeQuestionSet({{add, U("011")}, {add, U("110")}}, 12, 5).questions);
    EXPECT_EQ(MakeQuestionSet({U("011"), U("110")}, 12, 5).origin, U("由進位 011、110 造出，種子 5"));

    // The leftmost mark is the highest column. It may carry in an addition, which gives one more
    // digit, but a borrow there would make the difference negative, so 100 is good for addition
    // only. 011111 starts properly but has six columns.
    const struct {
        TOperation op;
        const char* pattern;
        bool ok;
    } cases[] = {{sub, "011", true}, {sub, "0", true}, {sub, "01111", true}, {sub, "100", false},
                 {sub, "1", false},  {add, "100", true}, {sub, "", false},    {sub, "011111", false}};
    for (const auto& c : cases) EXPECT_EQ(IsSetPattern({c.op, U(c.pattern)}), c.ok) << OperationIndex(c.op) << " " << c.pattern;
}

// A subtraction whose subtrahend is larger is a question the grid cannot
// write: the message names the numbers of a subtraction, not addends.
TEST(QuestionSetFile, ALargerSubtrahendIsNamedAsSuch)
{
    const TSetParse both = ParseQuestionSet(B("702-258\n345-346\nabc\n"));
    ASSERT_EQ(both.fault, TSetFault::BadLines);
    EXPECT_EQ(DescribeSetFault(both),
              U("第 3 行不是算式（應寫成「4573+2869」或「702-258」，每個數一至五位）。第 2 行的減數大過被減數。"));
    EXPECT_EQ(DescribeSetFaultInEnglish(both),
              U("line 3 is not a question (write N+M or N-M, each number with 1 to 5 digits); line 2: the subtrahend is larger than the minuend"));
    // With no malformed line the message is the subtrahend sentence alone. The last check makes
    // sure that the word for addends does not slip into it.
    const TSetParse negative = ParseQuestionSet(B("345-346\n1-3\n"));
    EXPECT_EQ(DescribeSetFault(negative), U("第 1、2 行的減數大過被減數。"));
    EXPECT_FALSE(DescribeSetFault(negative).contains(U("加數")));
}

}  // namespace
