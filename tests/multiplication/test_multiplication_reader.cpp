// The reading of a multiplication a teacher types: every spelling of "times",
// full-width digits and spaces, and the numbers no question holds.
#include "lesson/multiplication/multiplication_reader.h"

#include <gtest/gtest.h>

namespace tarnby::testing {
namespace {

using uf_Tarnby::ReadMultiplicationFields;
using uf_Tarnby::ReadMultiplicationText;
using uf_Tarnby::TEntryFault;
using uf_Tarnby::TMultiplication;
using uf_Tarnby::TMultiplicationEntry;

// Decodes the literals as UTF-8. "×" takes two bytes and "３" three, so a Latin-1 conversion would
// hand the reader several wrong characters in place of one sign or digit.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The rows of both tables fill this by position, so reordering the members would silently change
// what each row expects.
struct ReadCase {
    const char* text;
    // A 0 has to count as accepted, since 0×7 and 0×0 are questions; only a negative a marks a
    // refusal, and b is then not looked at.
    int a, b;  // -1: refused
    TEntryFault fault;
    // 0 with no fault, 1 for the multiplicand, 2 for the multiplier: "0347×6" gives 1 and "347×06"
    // gives 2.
    int field;
};

// Checks the fault and its field for every row, then either the question or its absence. It never
// reads c.text, which lets the two-field rows leave that empty.
void ExpectRead(const TMultiplicationEntry& entry, const ReadCase& c)
{
    EXPECT_EQ(entry.fault, c.fault);
    EXPECT_EQ(entry.faultyField, c.field);
    if (c.a >= 0) {
        // Stops before an empty optional is dereferenced. A fatal failure leaves only this helper,
        // so the calling loop still goes on to its next row.
        ASSERT_TRUE(entry.question.has_value());
        // The outer parentheses keep the macro from taking the comma inside the braces as an
        // argument separator.
        EXPECT_EQ(*entry.question, (TMultiplication{c.a, c.b}));
    } else {
        EXPECT_FALSE(entry.question.has_value());
    }
}

// An empty left side is Empty in field 1, even for "×" alone, while digits with nothing to
// multiply by are MissingAddend in field 2. In "3×4×5" the first sign splits, leaving "4×5" as a
// multiplier that is not all digits.
TEST(MultiplicationReader, OneLineQuestions)
{
    const ReadCase cases[] = {
        {"347x6", 347, 6, TEntryFault::None, 0},
        {"347X6", 347, 6, TEntryFault::None, 0},
        {"347×6", 347, 6, TEntryFault::None, 0},
        {"347*6", 347, 6, TEntryFault::None, 0},
        {"347＊6", 347, 6, TEntryFault::None, 0},               // full-width asterisk
        {"347ｘ6", 347, 6, TEntryFault::None, 0},               // full-width x, and X
        {"347Ｘ6", 347, 6, TEntryFault::None, 0},
        {"３４７×６", 347, 6, TEntryFault::None, 0},            // a Chinese input method
        {"３４７＊６", 347, 6, TEntryFault::None, 0},
        {" 347 × 6 ", 347, 6, TEntryFault::None, 0},
        {"\t347\u3000×\u30006\n", 347, 6, TEntryFault::None, 0},  // tabs and ideographic spaces
        {"3 47x 6", 347, 6, TEntryFault::None, 0},
        {"99999×99", 99999, 99, TEntryFault::None, 0},            // the largest
        {"47×36", 47, 36, TEntryFault::None, 0},
        {"123×0", 123, 0, TEntryFault::None, 0},                  // 0 and 1 are multipliers
        {"123×1", 123, 1, TEntryFault::None, 0},
        {"0×7", 0, 7, TEntryFault::None, 0},
        {"0×0", 0, 0, TEntryFault::None, 0},
        {"250×40", 250, 40, TEntryFault::None, 0},
        {"", -1, -1, TEntryFault::Empty, 1},
        {" \u3000 ", -1, -1, TEntryFault::Empty, 1},
        {"×6", -1, -1, TEntryFault::Empty, 1},
        {"×", -1, -1, TEntryFault::Empty, 1},
        {"347", -1, -1, TEntryFault::MissingAddend, 2},
        {"347×", -1, -1, TEntryFault::MissingAddend, 2},
        {"347×100", -1, -1, TEntryFault::TooLong, 2},               // three digits in the multiplier
        {"347×６００", -1, -1, TEntryFault::TooLong, 2},
        {"123456×6", -1, -1, TEntryFault::TooLong, 1},              // six in the multiplicand
        {"１２３４５６×６", -1, -1, TEntryFault::TooLong, 1},
        {"abc×6", -1, -1, TEntryFault::NotDigits, 1},
        {"347×b", -1, -1, TEntryFault::NotDigits, 2},
        {"34a7×6", -1, -1, TEntryFault::NotDigits, 1},
        {"hello", -1, -1, TEntryFault::NotDigits, 1},
        {"347+6", -1, -1, TEntryFault::NotDigits, 1},              // another operation's sign
        {"347÷6", -1, -1, TEntryFault::NotDigits, 1},
        {"3×4×5", -1, -1, TEntryFault::NotDigits, 2},              // one sign only
        {"347××6", -1, -1, TEntryFault::NotDigits, 2},
        {"-3×4", -1, -1, TEntryFault::NotDigits, 1},
        {"3×-4", -1, -1, TEntryFault::NotDigits, 2},
        {"3.5×2", -1, -1, TEntryFault::NotDigits, 1},
        {"1,000×2", -1, -1, TEntryFault::NotDigits, 1},
        {"٣×٤", -1, -1, TEntryFault::NotDigits, 1},                // digits of another script
        {"0347×6", -1, -1, TEntryFault::LeadingZero, 1},
        {"347×06", -1, -1, TEntryFault::LeadingZero, 2},
        {"347×00", -1, -1, TEntryFault::LeadingZero, 2},
    };
    for (const ReadCase& c : cases) {
        // Failures are reported at the helper's lines, so the trace is what tells which row broke.
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        ExpectRead(ReadMultiplicationText(U(c.text)), c);
    }
}

struct FieldsCase {
    const char* multiplicand;
    const char* multiplier;
    ReadCase expected;
};

// Unlike on one line, a missing multiplier is Empty in field 2 here, even for "347×" with the
// second field blank. Once the second field holds something, a sign in the first is just a
// character that is no digit: "347×6" with "2" faults field 1.
TEST(MultiplicationReader, TwoFields)
{
    const FieldsCase cases[] = {
        {"347", "6", {"", 347, 6, TEntryFault::None, 0}},
        {"３４７", "６", {"", 347, 6, TEntryFault::None, 0}},
        {" 99999 ", "\u300099", {"", 99999, 99, TEntryFault::None, 0}},
        {"347×6", "", {"", 347, 6, TEntryFault::None, 0}},         // pasted into the first field
        {"３４７ ＊ ６", "", {"", 347, 6, TEntryFault::None, 0}},
        {"5", "0", {"", 5, 0, TEntryFault::None, 0}},
        {"", "", {"", -1, -1, TEntryFault::Empty, 1}},
        {"", "6", {"", -1, -1, TEntryFault::Empty, 1}},
        {"347", "", {"", -1, -1, TEntryFault::Empty, 2}},
        {"347×", "", {"", -1, -1, TEntryFault::Empty, 2}},
        {"347×6", "2", {"", -1, -1, TEntryFault::NotDigits, 1}},    // a question only when the second is empty
        {"347", "x", {"", -1, -1, TEntryFault::NotDigits, 2}},
        {"347", "6×2", {"", -1, -1, TEntryFault::NotDigits, 2}},
        {"123456", "6", {"", -1, -1, TEntryFault::TooLong, 1}},
        {"347", "123", {"", -1, -1, TEntryFault::TooLong, 2}},
        {"12", "05", {"", -1, -1, TEntryFault::LeadingZero, 2}},
    };
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(std::string(c.multiplicand) + " | " + c.multiplier);
        ExpectRead(ReadMultiplicationFields(U(c.multiplicand), U(c.multiplier)), c.expected);
    }
}

// The sides come back with spaces dropped and full-width digits turned into ASCII ones, so " ３４７ ×
// ６ " yields "347" and "6".
TEST(MultiplicationReader, SplitsAtTheFirstSign)
{
    const auto sides = uf_Tarnby::SplitMultiplication(U(" ３４７ × ６ "));
    ASSERT_TRUE(sides.has_value());
    EXPECT_EQ(sides->multiplicand, U("347"));
    EXPECT_EQ(sides->multiplier, U("6"));
    // Another operation's sign is no place to split, so the result is empty, not a pair with a
    // blank side.
    EXPECT_FALSE(uf_Tarnby::SplitMultiplication(U("347+6")).has_value());
    EXPECT_FALSE(uf_Tarnby::SplitMultiplication(U("")).has_value());
}

}  // namespace
}  // namespace tarnby::testing
