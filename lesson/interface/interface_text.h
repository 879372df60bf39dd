#pragma once
// The interface's texts are written in the code in Traditional Chinese and
// shown in the language chosen (translations/*.ts, through Qt's translators).
// The context names the window or part a text belongs to, so one Chinese word
// may be translated differently in two places. Collected by lupdate as
// QCoreApplication::translate (see lesson/CMakeLists.txt).
#include <QCoreApplication>
#include <QString>

inline QString Tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }
