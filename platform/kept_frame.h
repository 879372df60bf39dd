#pragma once
// The picture a form rendered last, kept with how each item stood in it: the
// next picture of the same size and part of the scene is that picture with
// only the places where an item changed (moved, grew, appeared, went, or was
// asked to be drawn again) painted anew, white first and then every item
// there, as a window's view repaints only what changed. A busy frame of a
// lesson on a 4K screen touches a few per cent of its 8 million pixels.
// Two pictures are kept, each with its own record: while the newest is still
// held (an export's encoder reading it on its thread), the next is drawn over
// the one before it instead of over a copy of the held one: first brought up
// to the newest by copying the pixels the newest changed, where those are
// known, else by drawing again what changed in either frame.
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;

namespace platform {

// An item whose drawing can change while its place, size and visibility stay:
// it counts the times it is asked to be drawn again. An item without the count
// is drawn anew on every picture.
class RedrawCount {
public:
    RedrawCount();
    virtual ~RedrawCount() = default;
    std::uint64_t Id() const { return id_; }
    // What it draws follows something that changes without asking for a
    // redraw (a clock): it is drawn anew on every picture.
    virtual bool DrawsLiveState() const { return false; }
    // Its pixels are the same whether or not a clip cuts through it (pixel
    // copies, glyphs, plain fills; not a smoothed line or a turned shape).
    virtual bool CutsExactly() const { return false; }
    std::uint64_t Redraws() const { return redraws_; }
    void CountRedraw() { ++redraws_; }

private:
    std::uint64_t id_;  // never reused, unlike an address
    std::uint64_t redraws_ = 0;
};

// A picture, and where it differs from the picture rendered before it (in its
// device pixels, a rectangle around each run of changed rows; all of it when
// there was none of that size): what a video's colour conversion needs to
// convert again.
struct RenderedPicture {
    QImage image;
    QRegion changed;
};

class KeptFrame {
public:
    // Draws the whole scene from `source` onto `target` of a picture of
    // `pixels` at `ratio` (as QGraphicsScene::render does), or, when the kept
    // picture has that size and mapping, only the places that changed since.
    // Only the items under `root` are looked at (a cover over the window is
    // the form's own). The picture returned shares the kept one's pixels until
    // either is written to; while it is held, the next is drawn over the
    // other kept picture. To tell where the picture changed, it is always
    // drawn over the other one, so that the newest stays to compare with;
    // otherwise `changed` is left empty.
    RenderedPicture Render(QGraphicsItem& root, QSize pixels, double ratio, const QRectF& target, const QRectF& source,
                           bool tellChanges = false);
    // Lets the pictures go: the next one is drawn whole.
    void Forget();

private:
    struct Standing {
        QRect area;  // where it may paint, in the picture's logical pixels, a margin included
        QTransform scene;
        QRectF bounds;
        double opacity = 1;
        double z = 0;
        const QGraphicsItem* parent = nullptr;
        std::uint64_t redraws = 0;
        bool operator==(const Standing&) const = default;
    };
    // A picture and how every item stood in it.
    struct Picture {
        QImage image;
        double ratio = 0;
        QRectF target, source;
        QHash<std::uint64_t, Standing> standing;
        std::vector<QRect> live;  // where the items drawn anew every time stood
        std::uint64_t drawn = 0;  // the how-manieth picture drawn; 0: none
        // Where it differs from the picture drawn before it, when told.
        std::optional<QRegion> sinceBefore;
        bool Fits(QSize pixels, double atRatio, const QRectF& onto, const QRectF& from) const;
    };
    std::array<Picture, 2> pictures_;
    std::uint64_t drawn_ = 0;
    // The picture to draw the next one over: the newest unless it is held or
    // is to be kept.
    Picture& Canvas(QSize pixels, double ratio, const QRectF& target, const QRectF& source, bool keepNewest);
    // Where every item stands now, and where those drawn anew every time
    // stand; the rectangles of the picture that differ from the kept one.
    static std::vector<QRect> Changes(const Picture& kept, QGraphicsItem& root, QHash<std::uint64_t, Standing>& now,
                                      std::vector<QRect>& live, const QRect& picture);
};

// The scene from `source` onto `target` of a picture of `pixels` at `ratio`,
// drawn whole on white.
QImage DrawWholeScene(QGraphicsScene& scene, QSize pixels, double ratio, const QRectF& target, const QRectF& source);

}  // namespace platform
