// The own-question entry's reading of what a teacher types, and the carry
// pattern a sum makes.
#include "lesson/questions/own_question.h"
#include "lesson/subtraction/subtraction_part.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

// Decodes the literals as UTF-8, so a full-width digit or a Chinese character counts as one QChar
// when lengths are compared.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// One row of the table: the two fields' texts and what the reader should make of them. An accepted
// row has the fault None and field 0; a refused one has -1 for both numbers and names the field at
// fault, 1 or 2.
struct EntryCase {
    const char* first;
    const char* second;
    int n, m;  // -1: refused
    TEntryFault fault;
    int field;
};

TEST(OwnQuestionEntry, ReadsWhatATeacherTypesAndRefusesTheRest)
{
    // A sign is read as an operator only while the second field is empty: "4573+2869" alone is a
    // question, but "1+2" beside "3" is NotDigits in field 1. "4573+" alone is blamed on field 2,
    // the addend still to come. When both fields are empty, the first is named.
    const EntryCase cases[] = {
        {"4573", "2869", 4573, 2869, TEntryFault::None, 0},
        {"４５７３", "２８６９", 4573, 2869, TEntryFault::None, 0},          // a Chinese input method
        {" 45 73 ", "\t2869\u3000", 4573, 2869, TEntryFault::None, 0},       // spaces, ideographic space
        {"4573+2869", "", 4573, 2869, TEntryFault::None, 0},                 // pasted into one field
        {"４５７３ ＋ ２８６９", "", 4573, 2869, TEntryFault::None, 0},
        {"7", "5", 7, 5, TEntryFault::None, 0},
        {"0", "9", 0, 9, TEntryFault::None, 0},                              // a lone 0 is no leading zero
        {"99999", "99999", 99999, 99999, TEntryFault::None, 0},
        {"", "", -1, -1, TEntryFault::Empty, 1},
        {"   ", "\u3000", -1, -1, TEntryFault::Empty, 1},
        {"12", "", -1, -1, TEntryFault::Empty, 2},
        {"", "12", -1, -1, TEntryFault::Empty, 1},
        {"4573+", "", -1, -1, TEntryFault::Empty, 2},
        {"12a", "5", -1, -1, TEntryFault::NotDigits, 1},
        {"12", "x", -1, -1, TEntryFault::NotDigits, 2},
        {"-5", "3", -1, -1, TEntryFault::NotDigits, 1},
        {"5", "+3", -1, -1, TEntryFault::NotDigits, 2},
        {"1+2", "3", -1, -1, TEntryFault::NotDigits, 1},                     // a sum in a field that is not alone
        {"4,573", "1", -1, -1, TEntryFault::NotDigits, 1},
        {"1.5", "1", -1, -1, TEntryFault::NotDigits, 1},
        {"٣", "1", -1, -1, TEntryFault::NotDigits, 1},                       // a digit of another script
        {"123456", "1", -1, -1, TEntryFault::TooLong, 1},
        {"1", "１２３４５６", -1, -1, TEntryFault::TooLong, 2},
        {"0123", "1", -1, -1, TEntryFault::LeadingZero, 1},
        {"5", "００", -1, -1, TEntryFault::LeadingZero, 2},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " | " + c.second);
        const TEntryCheck check = CheckOwnQuestion(U(c.first), U(c.second));
        EXPECT_EQ(check.fault, c.fault);
        EXPECT_EQ(check.faultyField, c.field);
        // Zero is a valid addend, as in 0 + 9, so only a negative n marks a refusal.
        if (c.n >= 0) {
            // ASSERT rather than EXPECT, since the next line dereferences the optional; a failure
            // here ends the test and the later rows go unchecked.
            ASSERT_TRUE(check.question.has_value());
            EXPECT_EQ(*check.question, (TQuestion{c.n, c.m}));
            EXPECT_TRUE(check.message.isEmpty());
        } else {
            EXPECT_FALSE(check.question.has_value());
            EXPECT_FALSE(check.message.isEmpty());  // the teacher is told why
            // Counted in characters, not bytes: "第一個加數不可以 0 開頭" is 13 with its two spaces.
            EXPECT_LE(check.message.size(), 14) << check.message.toStdString();  // short enough beside a field
        }
    }
}

// The wording is compared exactly, so rewording a message means changing it here too. Two empty
// fields get one message asking for both addends, though the fault is set on field 1.
TEST(OwnQuestionEntry, MessagesSayWhatIsWrongInChinese)
{
    EXPECT_EQ(CheckOwnQuestion(U("12a"), U("5")).message, U("第一個加數只可以有數字"));
    EXPECT_EQ(CheckOwnQuestion(U("1"), U("123456")).message, U("第二個加數最多五位"));
    EXPECT_EQ(CheckOwnQuestion(U("012"), U("5")).message, U("第一個加數不可以 0 開頭"));
    EXPECT_EQ(CheckOwnQuestion(U(""), U("")).message, U("請輸入兩個加數"));
}

// The one-line reader reports an absent number as MissingAddend, where the two-field reader says
// Empty for the same "4573+".
TEST(OwnQuestionEntry, OneLineQuestions)
{
    // An empty optional compares unequal to a question, so a refusal fails here without being
    // dereferenced.
    EXPECT_EQ(CheckQuestionText(U("4573+2869")).question, (TQuestion{4573, 2869}));
    EXPECT_EQ(CheckQuestionText(U(" 58 ＋ 67 ")).question, (TQuestion{58, 67}));
    EXPECT_EQ(CheckQuestionText(U("4573")).fault, TEntryFault::MissingAddend);
    EXPECT_EQ(CheckQuestionText(U("4573+")).fault, TEntryFault::MissingAddend);
    EXPECT_EQ(CheckQuestionText(U("1+2+3")).fault, TEntryFault::NotDigits);
    // Subtraction as a teacher types it: ASCII, the minus sign, full width.
    const TQuestion sub{702, 258, uf_Tarnby::kSubtraction};
    for (const char* text : {"702-258", "702 − 258", "７０２－２５８", " 702－258 "})
        EXPECT_EQ(CheckQuestionText(U(text)).question, sub) << text;
    // The boundary of what may be subtracted: a difference of 0 is accepted, one below 0 is
    // refused as Negative and blamed on the second number.
    EXPECT_EQ(CheckQuestionText(U("345-345")).question, (TQuestion{345, 345, uf_Tarnby::kSubtraction}));
    const auto negative = CheckQuestionText(U("258-702"));
    EXPECT_EQ(negative.fault, TEntryFault::Negative);
    EXPECT_EQ(negative.faultyField, 2);
    EXPECT_EQ(CheckQuestionText(U("702-")).fault, TEntryFault::MissingAddend);
    EXPECT_EQ(CheckQuestionText(U("7-2-1")).fault, TEntryFault::NotDigits);
    // Written back with the ASCII hyphen, whichever minus was typed.
    EXPECT_EQ(uf_Tarnby::QuestionText(sub), U("702-258"));
    // Here a "1" marks a column that borrows: 2 - 8 borrows, 0 - 1 - 5 borrows, 7 - 1 - 2 does
    // not, giving 011 from the highest column down.
    EXPECT_EQ(uf_Tarnby::CarryPatternCaption(sub), U("退位：011"));
    EXPECT_EQ(uf_Tarnby::AnswerOf(sub), 444);
}

// The pattern has one character a column, highest first, "1" where the column's sum with the carry
// in reaches 10. For 4573 + 2869: 3 + 9 = 12, 7 + 6 + 1 = 14, 5 + 8 + 1 = 14, 4 + 2 + 1 = 7, so
// 0111.
TEST(CarryPattern, ColumnsThatCarryCountingTheCarryIn)
{
    const struct {
        int n, m;
        const char* pattern;
        // The longer addend's length, not the sum's: 7 + 5 = 12 still has one column, and its
        // carry out shows only as the leading "1".
        int digits;
    } cases[] = {
        {4573, 2869, "0111", 4},
        {3, 4, "0", 1},
        {7, 5, "1", 1},
        {58, 67, "11", 2},
        {95, 5, "11", 2},       // 9 + 0 + the carry in carries
        {91, 8, "00", 2},       // the shorter addend's empty places count as 0
        {45, 55, "11", 2},
        {450, 51, "010", 3},    // 5 + 5 carries; 4 + 0 + 1 does not
        {1234, 8766, "1111", 4},
        {4999, 1, "0111", 4},   // a carry that runs on through 9s
        {5000, 5000, "1000", 4},
        {99999, 99999, "11111", 5},
        {10000, 1, "00000", 5},
        {0, 0, "0", 1},
        {36, 64, "11", 2},      // 6 + 4 = 10 exactly
        {35, 64, "00", 2},      // 9: no carry
        {45, 54, "00", 2},      // 99
        {405, 95, "011", 3},    // 0 + 9 + 1 carries in the middle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + "+" + std::to_string(c.m));
        // Compared as text, so leading zeros count: 10000 + 1 must give all five.
        EXPECT_EQ(CarryPattern({c.n, c.m}), U(c.pattern));
        EXPECT_EQ(DigitCount({c.n, c.m}), c.digits);
    }
    // The caption's word follows the operation: 進位 for a sum, 退位 for a difference.
    EXPECT_EQ(CarryPatternCaption({4573, 2869}), U("進位：0111"));
    EXPECT_EQ(CarryPatternCaption({1250, 1760}), U("進位：0110"));
}

}  // namespace
