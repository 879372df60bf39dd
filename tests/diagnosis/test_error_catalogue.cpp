// Addition's catalogue: its answers, worked by hand column by column, and
// where each wrong method first parts from the right one.
#include "lesson/diagnosis/error_catalogue.h"
#include "lesson/operations/operation_list.h"
#include "lesson/addition/addition_part.h"
#include "lesson/subtraction/subtraction_part.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

struct AnswersCase {
    TQuestion q;
    // correct, no-carry, whole-column-sums, carry-every-column, reversed-carry, misaligned
    std::array<TAnswer, 6> answers;
};

TEST(ErrorCatalogue, EachMethodWritesTheAnswerWorkedByHand)
{
    const AnswersCase cases[] = {
        {{58, 67}, {125, 115, 1115, 125, 161, 125}},
        {{23, 14}, {37, 37, 37, 47, 37, 37}},  // no carries: only carry-every-column errs
        {{345, 27}, {372, 362, 3612, 472, 381, 615}},
        {{7, 85}, {92, 82, 812, 92, 101, 155}},  // the shorter addend first
        {{406, 5}, {411, 401, 4011, 511, 411, 906}},  // 11 reversed is still 1 carry 1
        {{64, 3}, {67, 67, 67, 77, 67, 94}},
        {{19, 1}, {20, 10, 110, 20, 11, 29}},
        {{9999, 1}, {10000, 9990, 99910, 10000, 9991, 10999}},  // a carry through every column
        {{555, 55}, {610, 500, 51010, 610, 511, 1105}},
        // Ten digits: wider than an int.
        {{99999, 99999}, {199998, 188888, 1818181818, 199998, 202221, 199998}},
        {{5, 8}, {13, 13, 13, 13, 13, 13}},  // one column writes its sum whole
        {{0, 0}, {0, 0, 0, 0, 0, 0}},
        {{0, 58}, {58, 58, 58, 68, 58, 58}},  // 0 aligned left is still 0
    };
    for (const AnswersCase& c : cases)
        for (const TMethodEntry& e : Catalogue(kAddition))
            EXPECT_EQ(PupilAnswer(e.method, c.q), c.answers[std::size_t(e.method)])
                << QuestionText(c.q).toStdString() << " " << e.id;
}

TEST(ErrorCatalogue, ColumnsWriteOneDigitOrTheirWholeSum)
{
    // 345 + 27 with the carry reversed: 12 writes 1 and carries 2; 4+2+2 writes 8; 3.
    EXPECT_EQ(ColumnWriting(TMethod::ReversedCarry, {345, 27}), (std::vector<int>{1, 8, 3}));
    EXPECT_EQ(ColumnWriting(TMethod::WholeColumnSums, {58, 67}), (std::vector<int>{15, 11}));
    EXPECT_EQ(ColumnWriting(TMethod::Correct, {99, 1}), (std::vector<int>{0, 10}));
}

TEST(ErrorCatalogue, EveryEntryHasItsOwnIdAndItsExampleShowsIt)
{
    int methods = 0;
    for (const TOperation op : Operations()) {
        const std::span<const TMethodEntry> catalogue = Catalogue(op);
        ASSERT_FALSE(catalogue.empty());
        EXPECT_EQ(catalogue.front().method, TMethod::Correct);
        for (const TMethodEntry& e : catalogue) {
            EXPECT_EQ(MethodOfId(QLatin1String(e.id)), e.method);
            EXPECT_TRUE(IsMethodOf(e.method, op)) << e.id;
            EXPECT_EQ(e.example.op, op) << e.id;
            if (e.method == TMethod::Correct) continue;
            ++methods;
            EXPECT_EQ(&Entry(e.method), &e);
            for (const TOperation other : Operations()) {  // a wrong way is one operation's
                if (other == op) continue;
                EXPECT_FALSE(IsMethodOf(e.method, other)) << e.id;
            }
            EXPECT_NE(PupilAnswer(e.method, e.example), PupilAnswer(TMethod::Correct, e.example)) << e.id;
        }
    }
    EXPECT_EQ(methods + 1, kMethodCount);  // every wrong way in one catalogue, the right one in each
    EXPECT_FALSE(MethodOfId(QStringLiteral("unclear")));
}

struct DepartureCase {
    TMethod method;
    TQuestion q;
    std::optional<int> column;
    const char* note;  // nullptr: not checked
};

TEST(ErrorCatalogue, FirstDepartureIsTheFirstColumnWrittenOtherwise)
{
    const DepartureCase cases[] = {
        {TMethod::NoCarry, {58, 67}, 1, "這裏忘了加上進位 1"},
        {TMethod::NoCarry, {9999, 1}, 1, nullptr},
        {TMethod::WholeColumnSums, {58, 67}, 0, "這裏把整個和 15 寫了下來，沒有進位"},
        {TMethod::WholeColumnSums, {451, 62}, 1, "這裏把整個和 11 寫了下來，沒有進位"},  // the units need no carry
        {TMethod::CarryEveryColumn, {23, 14}, 1, "這裏沒有進位，卻加上了 1"},
        {TMethod::CarryEveryColumn, {95, 7}, std::nullopt, nullptr},  // the carry came anyway
        {TMethod::CarryEveryColumn, {105, 7}, 2, nullptr},  // a carry into the tens, none on
        {TMethod::ReversedCarry, {58, 67}, 0, "這裏的和是 15，卻寫下十位 1，把個位 5 進位了"},
        {TMethod::ReversedCarry, {406, 5}, std::nullopt, nullptr},
        {TMethod::Misaligned, {345, 27}, 0, nullptr},
        {TMethod::Misaligned, {345, 20}, 1, nullptr},  // 20 set left is 200: the units agree
        {TMethod::Correct, {58, 67}, std::nullopt, nullptr},
    };
    for (const DepartureCase& c : cases) {
        const std::optional<TDeparture> d = FirstDeparture(c.method, c.q);
        const std::string name = QuestionText(c.q).toStdString() + " " + Entry(c.method).id;
        ASSERT_EQ(d.has_value(), c.column.has_value()) << name;
        if (!d) continue;
        EXPECT_EQ(d->column, *c.column) << name;
        if (c.note) {
            EXPECT_EQ(d->note, QString::fromUtf8(c.note)) << name;
        }
        EXPECT_FALSE(d->note.isEmpty()) << name;
    }
}

}  // namespace
