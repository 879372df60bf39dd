#pragma once
// What the written method leaves on the column form besides the answer, as
// the walkthrough leaves it: the worksheet's key draws it from this.
#include <vector>

namespace uf_Tarnby {

struct TColumnMark {
    enum class Kind {
        Carried,      // `value` small on the boundary with the next column, just under the rule
        Lent,         // the value shown over the column is crossed out and `value` written small at `level`
        ReceivedTen,  // a small 1 beside the value shown at `level`
    };
    Kind kind;
    int column;  // 0 the units; a carry's is the column it comes from
    int value = 0;
    int level = 0;  // 0 the first number's digit itself, 1 just above it, 2 above that
};

// The marks in the order the method writes them.
using TColumnMarks = std::vector<TColumnMark>;

}  // namespace uf_Tarnby
