// The walkthrough's pictures at every stop, rendered offscreen as the window
// draws them: every digit a row has written is blue ink in its cell and no
// cell yet to be written has any; a carry mark in use is red, and one put
// aside is pale but still drawn, so a pupil can read both.
#include "hand_worked_walkthroughs.h"
#include "multiplication_walk.h"

#include <QColor>

namespace tarnby::testing {
namespace {

// Pixels of blue ink in a cell: a written digit has well over this many; a
// working line's small blue "+" that strays into the cell has fewer than the other.
constexpr int kDigitInk = 100;
constexpr int kWorkingInk = 40;

bool Blue(QColor c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }
bool Red(QColor c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }
// Ink that stands out from the paper without being a mark in use.
bool Pale(QColor c) { return c.red() > 200 && c.green() >= 120 && c.green() < 215 && c.blue() < 215; }

int Count(const QImage& picture, QRect box, bool (*kind)(QColor))
{
    int n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(picture.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(picture.width() - 1, box.right()); ++x)
            n += kind(picture.pixelColor(x, y));
    return n;
}

class MultiplicationPictures : public MultiplicationWalk {
protected:
    QRect Cell(int k, int row) { return InPicture({X(k) + 0.2 * B, (row + 0.15) * B, 0.6 * B, 0.7 * B}); }
    // The glyph of the mark carried out of column k: small, centred on the boundary.
    QRect Mark(int k, int row)
    {
        const QPointF box = MarkAt(k, row);
        return InPicture({box.x() + 0.35 * B, box.y() + 0.3 * B, 0.3 * B, 0.4 * B});
    }
    void ExpectMarks(const QImage& picture, const std::map<int, std::string>& marks, bool inUse)
    {
        for (const auto& [row, list] : marks)
            for (std::size_t at = list.find('@'); at != std::string::npos; at = list.find('@', at + 1)) {
                const int k = list[at + 1] - '0';
                SCOPED_TRACE("the mark out of column " + std::to_string(k) + " on row " + std::to_string(row));
                const QRect box = Mark(k, row);
                if (inUse) {
                    EXPECT_GT(Count(picture, box, Red), 4);
                } else {
                    EXPECT_EQ(Count(picture, box, Red), 0) << "not put aside";
                    EXPECT_GT(Count(picture, box, Pale), 4) << "not legible";
                }
            }
    }
};

TEST_F(MultiplicationPictures, EveryStopShowsWhatIsWrittenAndTheMarksLegibly)
{
    for (const HandWalk& hand : HandWorkedWalkthroughs()) {
        if (!((hand.a == 347 && hand.b == 6) || (hand.a == 47 && hand.b == 36))) continue;
        const QString name = QStringLiteral("%1x%2").arg(hand.a).arg(hand.b);
        SCOPED_TRACE(name.toStdString());
        Walk(hand.digits, hand.a, hand.b);
        ASSERT_EQ(StopCount(), hand.stops.size());
        for (std::size_t s = 0; s < hand.stops.size(); ++s) {
            SCOPED_TRACE("stop " + std::to_string(s + 1));
            ASSERT_TRUE(PlayToNextStop());
            const QImage picture = Picture(name + QStringLiteral("_stop%1").arg(s + 1));
            const HandStop& stop = hand.stops[s];
            for (const auto& [row, text] : stop.rows)
                for (int k = 1; k <= columns; ++k) {
                    const bool written = text[text.size() - std::size_t(k)] != '.';
                    const int blue = Count(picture, Cell(k, row), Blue);
                    if (written)
                        EXPECT_GT(blue, kDigitInk) << "column " << k << " of row " << row << " is not written";
                    else
                        EXPECT_LT(blue, kWorkingInk) << "column " << k << " of row " << row << " is written early";
                }
            ExpectMarks(picture, stop.marks, true);
            ExpectMarks(picture, stop.asides, false);
        }
        PlayToEnd();
        Picture(name + QStringLiteral("_end"));
    }
}

}  // namespace
}  // namespace tarnby::testing
