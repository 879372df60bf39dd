// Subtraction's catalogue: each way's difference worked by hand column by
// column, and the column where each wrong way first parts from the right one
// with what the pupil did there.
#include "lesson/diagnosis/error_catalogue.h"
#include "lesson/subtraction/subtraction_part.h"

#include <gtest/gtest.h>

namespace {

using namespace uf_Tarnby;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr TQuestion Minus(int n, int m) { return {n, m, kSubtraction}; }

struct DifferenceCase {
    TQuestion q;
    // correct, smaller-from-larger, borrow-no-decrement, borrow-from-zero, zero-minus-n-is-n
    std::array<TAnswer, 5> answers;
};

TEST(SubtractionCatalogue, EachWayWritesTheDifferenceWorkedByHand)
{
    const DifferenceCase cases[] = {
        {Minus(143, 24), {119, 121, 129, 119, 119}},
        {Minus(143, 28), {115, 125, 125, 115, 115}},
        {Minus(1300, 522), {778, 1222, 1888, 878, 822}},
        {Minus(140, 21), {119, 121, 129, 119, 121}},
        {Minus(702, 258), {444, 556, 554, 544, 444}},
        {Minus(1000, 1), {999, 1001, 1009, 1099, 1001}},
        {Minus(100, 1), {99, 101, 109, 199, 101}},
        // The subtrahend shorter: its missing digits are 0.
        {Minus(5203, 47), {5156, 5244, 5266, 5256, 5156}},
        // Borrowing across two zeros, then three, then four to the leading 1.
        {Minus(4005, 126), {3879, 4121, 4989, 3979, 3879}},
        {Minus(30002, 7), {29995, 30005, 30005, 30095, 29995}},
        {Minus(10000, 2345), {7655, 12345, 18765, 17755, 12345}},
        // Differences whose leading zeros are not written.
        {Minus(1000, 999), {1, 1999, 1111, 101, 1999}},
        {Minus(716, 713), {3, 3, 3, 3, 3}},
        // a - a, and a single column.
        {Minus(305, 305), {0, 0, 0, 0, 0}},
        {Minus(99999, 99999), {0, 0, 0, 0, 0}},
        {Minus(9, 3), {6, 6, 6, 6, 6}},
        {Minus(0, 0), {0, 0, 0, 0, 0}},
    };
    const std::span<const TMethodEntry> catalogue = Catalogue(kSubtraction);
    ASSERT_EQ(catalogue.size(), 5u);
    for (const DifferenceCase& c : cases)
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            EXPECT_EQ(PupilAnswer(catalogue[i].method, c.q), c.answers[i])
                << QuestionText(c.q).toStdString() << " " << catalogue[i].id;
}

TEST(SubtractionCatalogue, EveryColumnOfTheMinuendWritesOneDigit)
{
    EXPECT_EQ(ColumnWriting(TMethod::Correct, Minus(1000, 999)), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(ColumnWriting(TMethod::BorrowFromZero, Minus(1300, 522)), (std::vector<int>{8, 7, 8, 0}));
    EXPECT_EQ(ColumnWriting(TMethod::ZeroMinusNIsN, Minus(140, 21)), (std::vector<int>{1, 2, 1}));
}

TEST(SubtractionCatalogue, AWayOfTheOtherOperationExplainsNothingOfItsOwn)
{
    // Adding's ways leave a difference as the right method writes it, and
    // subtracting's a sum; neither is a way the pupil could have worked.
    EXPECT_EQ(PupilAnswer(TMethod::NoCarry, Minus(702, 258)), 444u);
    EXPECT_EQ(PupilAnswer(TMethod::SmallerFromLarger, TQuestion{58, 67}), 125u);
    EXPECT_FALSE(FirstDeparture(TMethod::NoCarry, Minus(702, 258)));
    EXPECT_FALSE(FirstDeparture(TMethod::BorrowFromZero, TQuestion{58, 67}));
}

struct DepartureCase {
    TMethod method;
    TQuestion q;
    std::optional<int> column;
    const char* note;
};

TEST(SubtractionCatalogue, FirstDepartureNamesTheColumnAndWhatThePupilDidThere)
{
    const DepartureCase cases[] = {
        {TMethod::SmallerFromLarger, Minus(143, 24), 0, "3 減 4 不夠減，卻用大數減小數，沒有借位"},
        // 13 - 8 and 8 - 3 are both 5: the tens show it, keeping the 1 never borrowed.
        {TMethod::SmallerFromLarger, Minus(143, 28), 1, "右邊一位沒有借位，這一位的 4 沒有減 1"},
        {TMethod::SmallerFromLarger, Minus(1003, 8), 1, "右邊一位沒有借位，這個 0 沒有變成 9"},
        {TMethod::SmallerFromLarger, Minus(716, 713), std::nullopt, nullptr},
        {TMethod::BorrowNoDecrement, Minus(143, 28), 1, "右邊一位借了 1，這一位的 4 沒有減 1"},
        {TMethod::BorrowNoDecrement, Minus(702, 258), 1, "右邊一位借了 1，這個 0 沒有變成 9"},
        {TMethod::BorrowNoDecrement, Minus(4005, 126), 1, "右邊一位借了 1，這個 0 沒有變成 9"},
        {TMethod::BorrowFromZero, Minus(1300, 522), 2, "向 0 借位後沒有再向前借，這一位的 3 沒有減 1"},
        {TMethod::BorrowFromZero, Minus(30002, 7), 2, "向 0 借位後沒有再向前借，這個 0 沒有變成 9"},
        {TMethod::BorrowFromZero, Minus(143, 28), std::nullopt, nullptr},  // no 0 to borrow from
        {TMethod::ZeroMinusNIsN, Minus(140, 21), 0, "0 減 1 寫成了 1，沒有借位"},
        // 0 - 5 written 5 is also 10 - 5: the tens show it.
        {TMethod::ZeroMinusNIsN, Minus(150, 25), 1, "右邊一位 0 減一個數時沒有借位，這一位的 5 沒有減 1"},
        {TMethod::ZeroMinusNIsN, Minus(1300, 522), 0, "0 減 2 寫成了 2，沒有借位"},
        {TMethod::ZeroMinusNIsN, Minus(702, 258), std::nullopt, nullptr},  // the 0 became 9 before its turn
        {TMethod::Correct, Minus(702, 258), std::nullopt, nullptr},
    };
    for (const DepartureCase& c : cases) {
        const std::optional<TDeparture> d = FirstDeparture(c.method, c.q);
        const std::string name = QuestionText(c.q).toStdString() + " " + Entry(c.method).id;
        ASSERT_EQ(d.has_value(), c.column.has_value()) << name;
        if (!d) continue;
        EXPECT_EQ(d->column, *c.column) << name;
        EXPECT_EQ(d->note, U(c.note)) << name;
    }
}

// The lowest place where two differences' digits differ, the missing
// leading digits read as 0 (as the grid's columns hold them).
int LowestDifferentPlace(TAnswer a, TAnswer b)
{
    int place = 0;
    for (; a % 10 == b % 10; a /= 10, b /= 10) ++place;
    return place;
}

// Wherever a wrong way writes a different difference, its walk departs at
// the lowest column whose digit differs, and says why there.
TEST(SubtractionCatalogue, EveryDifferentAnswerHasADepartureAtItsFirstDifferentDigit)
{
    for (int n = 100; n <= 1300; n += 7)
        for (int m = 1; m <= n; m += 13) {
            const TQuestion q = Minus(n, m);
            for (const TMethodEntry& e : Catalogue(kSubtraction)) {
                const TAnswer answer = PupilAnswer(e.method, q);
                const std::optional<TDeparture> d = FirstDeparture(e.method, q);
                const std::string name = QuestionText(q).toStdString() + " " + e.id;
                ASSERT_EQ(d.has_value(), answer != TAnswer(n - m)) << name;
                if (!d) continue;
                EXPECT_EQ(d->column, LowestDifferentPlace(answer, TAnswer(n - m))) << name;
                EXPECT_FALSE(d->note.isEmpty()) << name;
            }
        }
}

}  // namespace
