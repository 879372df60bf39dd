#pragma once
// The class table: each pupil marked, by each operation's diagnosis, saved as
// CSV that a spreadsheet opens with the Chinese intact (UTF-8 with a
// byte-order mark). A paper of additions and subtractions is a row for each.
#include "lesson/diagnosis/diagnosis.h"
#include "platform/safe_files.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace uf_Tarnby {

struct TPupilRow {
    QString pupil;  // a name or a class number, as typed; may be empty
    TDiagnosis diagnosis;  // of one operation
    int right = 0;
    int questions = 0;     // of the operation
    // The 1-based question numbers that show the diagnosis.
    std::vector<int> evidence;
};

class ClassTable {
public:
    // A pupil already in the table (the same name, not empty) is marked again
    // in the operation: the new row takes the old one's place.
    void Add(TPupilRow row);
    void Clear() { rows_.clear(); }
    // Each operation's rows in the list's order; each grouped by diagnosis in its
    // catalogue's order, unclear last; in the order marked within a group.
    std::vector<TPupilRow> ByDiagnosis() const;
    bool Empty() const { return rows_.empty(); }

    QByteArray Csv() const;
    platform::FileFailure Save(const QString& path) const;

private:
    std::vector<TPupilRow> rows_;
};

// A diagnosis in words: 「忘記加進位」, or 「未能確定」.
QString DiagnosisName(const TDiagnosis& diagnosis);
// The rows of a pupil's paper: one for each operation answered.
std::vector<TPupilRow> PupilRows(const QString& pupil, const std::vector<TPupilAnswer>& answers);

}  // namespace uf_Tarnby
