// libFuzzer target: arbitrary bytes as the text of a pattern button, through
// the generator. A pattern of 1 to 9 characters "0"/"1" must give two addends
// of exactly that many digits that carry exactly where it says; any other
// pattern gives -1, -1, and a character that is not a digit throws
// std::invalid_argument (as a failed conversion does), which is expected.
#include "harness/lesson_harness.h"
#include "platform/display_setup.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<QApplication> app;
std::unique_ptr<tarnby::LessonHarness> lesson;

[[noreturn]] void Broken(const char* what, const QString& pattern, int A, int B)
{
    std::fprintf(stderr, "fuzz_generator: %s for pattern \"%s\": %d, %d\n", what, pattern.toUtf8().constData(), A, B);
    std::abort();
}

// Whether A + B, written in columns, carries exactly where the pattern says.
void CheckPair(const QString& pattern, int A, int B)
{
    const qsizetype n = pattern.size();
    const QString a = QString::number(A), b = QString::number(B);
    if (a.size() != n || b.size() != n) Broken("wrong number of digits", pattern, A, B);
    int carry = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const int sum = (a[i].unicode() - '0') + (b[i].unicode() - '0') + carry;
        carry = sum >= 10 ? 1 : 0;
        if (carry != pattern[i].unicode() - '0') Broken("a column carries against the pattern", pattern, A, B);
    }
}

bool IsPattern(const QString& s)
{
    if (s.isEmpty() || s.size() > 9) return false;
    for (QChar c : s)
        if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    platform::PrepareHeadlessDisplay();
    app = std::make_unique<QApplication>(*argc, *argv);
    platform::InstallFontSubstitutions();
    lesson = std::make_unique<tarnby::LessonHarness>(1);
    // Freed at exit before Qt's own globals, which were made after these pointers.
    std::atexit([] {
        lesson.reset();
        app.reset();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // The first byte says how the rest is read, so every kind of character is reached.
    const char* text = reinterpret_cast<const char*>(data + 1);
    const auto length = qsizetype(size - 1);
    QString pattern;
    switch (data[0] % 3) {
    case 0: pattern = QString::fromUtf8(text, length); break;
    case 1: pattern = QString::fromLatin1(text, length); break;
    default: pattern = QString(reinterpret_cast<const QChar*>(text), length / 2); break;
    }
    std::vector<int> pair;
    try {
        pair = lesson->main().GenerateTWOnumbersForPattern(nullptr, pattern);
    } catch (const std::invalid_argument&) {
        // Only a character that is not an ASCII digit may throw.
        bool nonDigit = false;
        for (QChar c : pattern) nonDigit |= c.unicode() < '0' || c.unicode() > '9';
        if (!nonDigit || pattern.isEmpty() || pattern.size() > 9) Broken("threw without a non-digit", pattern, -1, -1);
        return 0;
    }
    if (pair.size() != 2) Broken("did not give two numbers", pattern, -1, -1);
    if (IsPattern(pattern))
        CheckPair(pattern, pair[0], pair[1]);
    else if (pair[0] != -1 || pair[1] != -1)
        Broken("an unusable pattern gave addends", pattern, pair[0], pair[1]);
    return 0;
}
