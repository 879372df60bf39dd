#pragma once
// What the lesson's own windows (own questions, sets, marking) are made of:
// the Chinese face at a size a teacher reads at arm's length, and buttons
// that Return does not press by surprise.
#include "platform/fonts.h"

#include <QFont>
#include <QPushButton>
#include <QString>

namespace tarnby {

inline QFont DialogFont(double size)
{
    return platform::MakeFont(QString::fromUtf8(platform::FontNames::Kai), size);
}

inline QPushButton* DialogButton(const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setFont(DialogFont(16));
    b->setAutoDefault(false);
    return b;
}

}  // namespace tarnby
