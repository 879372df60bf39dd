#include "error_catalogue.h"

#include "lesson/operations/operation_list.h"

#include <algorithm>

namespace uf_Tarnby {

std::span<const TMethodEntry> Catalogue(TOperation op) { return op->diagnosis->catalogue; }

bool HasWrongWays(TOperation op) { return Catalogue(op).size() > 1; }

bool IsMethodOf(TMethod method, TOperation op)
{
    const std::span<const TMethodEntry> catalogue = Catalogue(op);
    return std::any_of(catalogue.begin(), catalogue.end(), [method](const TMethodEntry& e) { return e.method == method; });
}

const TMethodEntry& Entry(TMethod method)
{
    for (const TOperation op : Operations())
        for (const TMethodEntry& e : Catalogue(op))
            if (e.method == method) return e;
    return Catalogue(TOperation()).front();  // every method is in a catalogue
}

std::optional<TMethod> MethodOfId(const QString& id)
{
    for (const TOperation op : Operations())
        for (const TMethodEntry& e : Catalogue(op))
            if (id == QLatin1String(e.id)) return e.method;
    return std::nullopt;
}

std::vector<int> ColumnWriting(TMethod method, const TQuestion& q) { return q.op->diagnosis->columnWriting(method, q); }

TAnswer PupilAnswer(TMethod method, const TQuestion& q)
{
    // Each column's writing after the columns above it, as the pupil reads the row.
    TAnswer answer = 0;
    const std::vector<int> written = ColumnWriting(method, q);
    // A two-digit writing pushes the columns above it two places: 58+67 by whole column sums
    // writes 11 and 15, read as 11 * 100 + 15 = 1115.
    for (auto it = written.rbegin(); it != written.rend(); ++it) answer = answer * (*it >= 10 ? 100 : 10) + TAnswer(*it);
    return answer;
}

std::optional<TDeparture> FirstDeparture(TMethod method, const TQuestion& q)
{
    return q.op->diagnosis->firstDeparture(method, q);
}

std::optional<int> FirstWrongColumn(const TQuestion& q, TAnswer written)
{
    TAnswer right = TAnswer(AnswerOf(q));
    if (written == right) return std::nullopt;
    // Digit by digit from the units; a number that has run out of digits
    // differs from one that has not.
    for (int column = 0;; ++column, written /= 10, right /= 10) {
        // The units always count as a digit, so an answer of 0 does not end before column 0. For
        // 125, an answer of 25 ends at column 2 and that column is returned.
        const bool writtenEnds = written == 0 && column > 0, rightEnds = right == 0 && column > 0;
        if (writtenEnds != rightEnds || written % 10 != right % 10) return column;
    }
}

}  // namespace uf_Tarnby
