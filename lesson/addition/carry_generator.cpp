// Two addends whose column addition carries exactly where a pattern says.
#include "carry_pattern.h"

#include <stdexcept>

namespace uf_Tarnby {

namespace {
// Addends are 32-bit: the tenth column would overflow.
constexpr int kMaxPatternLength = 9;

// Whether a pair of column digits fits the case of its carries.
bool Accepts(int code, int A, int B)
{
    switch (code) {
    case 1: return A + B < 10;   // no carry in, none out
    case 2: return A + B >= 10;  // no carry in, carry out
    case 3: return A + B < 9;    // carry in, none out
    case 4: return A + B >= 9;   // carry in, carry out
    default: return false;
    }
}

int ColumnCarry(QChar c)
{
    if (!c.isDigit() || c.unicode() > '9') {
        // As a string-to-integer conversion of the character would fail.
        throw std::invalid_argument("'" + QString(c).toStdString() + "' is not a valid integer value");
    }
    return c.unicode() - '0';
}
}  // namespace

std::vector<int> DrawAddendsForPattern(const QString& aCondition, std::mt19937& random)
{
    const std::vector<int> unusable{-1, -1};
    if (aCondition.isEmpty() || aCondition.size() > kMaxPatternLength) return unusable;
    std::uniform_int_distribution<int> digit(0, 9);
    int Avalue = 0, Bvalue = 0, Ratio = 1, LastCarry = 0;
    for (qsizetype i = aCondition.size() - 1; i >= 0; --i) {
        const int ThisCarry = ColumnCarry(aCondition[i]);
        if (ThisCarry != 0 && ThisCarry != 1) return unusable;
        const int Code = 2 * LastCarry + ThisCarry + 1;
        const bool highest = i == 0;
        int A = 0, B = 0;
        // Both digits are drawn again together until the pair fits, so the pair
        // is uniform over the pairs that fit; the highest column takes no 0.
        do {
            do {
                A = digit(random);
                B = digit(random);
            } while (!Accepts(Code, A, B));
        } while (highest && (A < 1 || B < 1));
        LastCarry = ThisCarry;
        Avalue += A * Ratio;
        Bvalue += B * Ratio;
        if (!highest) Ratio *= 10;
    }
    return {Avalue, Bvalue};
}

}  // namespace uf_Tarnby
