#pragma once
// A printable worksheet of a question set: A4 pages of the questions in column
// form on exercise-book grid boxes under a heading line (姓名、班別、日期), then
// the answer key from a page of its own, the answers with their carry marks.
// The same painting goes to a PDF (QPdfWriter) and to a printer (QPrinter),
// in the faces the lesson shows on screen.
#include "lesson/questions/question_set.h"

#include <QString>

class QPagedPaintDevice;

namespace uf_Tarnby {

// The sheet's heading, which is also the PDF's title: the set's operation
// (「加法練習」, 「減法練習」, 「乘法練習」), or 「計算練習」 when the set mixes
// operations.
QString WorksheetTitle(const TQuestionSet& set);

// How many pages the questions take, and the key after them.
struct TWorksheetPages {
    int questions = 0;
    int key = 0;
};
TWorksheetPages WorksheetPageCount(const TQuestionSet& set);

// Paints every page on a device already set to A4 (the first page is the
// device's current one). Returns false when the device cannot be painted on.
bool PaintWorksheet(QPagedPaintDevice& device, const TQuestionSet& set);

// Writes the worksheet as a PDF through a temporary file renamed into place:
// a failed write (a full disk among them) leaves no file behind, and a path
// that is not a regular file is refused. Returns no failure, or why not.
platform::FileFailure WriteWorksheetPdf(const TQuestionSet& set, const QString& path);

}  // namespace uf_Tarnby
