/*
 * Puts one test in front of both paste overrides, so the base class sees only sources with
 * non-empty text.
 */
#include "paste_safe_text.h"

#include <QMimeData>

namespace platform {

bool HasTextToInsert(const QMimeData* source)
{
    // Null is tested first because the later operands dereference source.
    return source && !source->formats().isEmpty() && source->hasText() && !source->text().isEmpty();
}

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return HasTextToInsert(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source)
{
    // Otherwise nothing happens, and any selected text stays.
    if (HasTextToInsert(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace platform
