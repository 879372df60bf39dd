#pragma once
// The picture a form rendered last, kept with how each item stood in it: the
// next picture of the same size and part of the scene is that picture with
// only the places where an item changed (moved, grew, appeared, went, or was
// asked to be drawn again) painted anew, white first and then every item
// there, as a window's view repaints only what changed. A busy frame of a
// lesson on a 4K screen touches a few per cent of its 8 million pixels.
#include <QHash>
#include <QImage>
#include <QRectF>
#include <QRect>
#include <QTransform>
#include <cstdint>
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

class KeptFrame {
public:
    // Draws the whole scene from `source` onto `target` of a picture of
    // `pixels` at `ratio` (as QGraphicsScene::render does), or, when the kept
    // picture has that size and mapping, only the places that changed since.
    // Only the items under `root` are looked at (a cover over the window is
    // the form's own). The picture returned shares the kept one's pixels until
    // either is written to.
    QImage Render(QGraphicsItem& root, QSize pixels, double ratio, const QRectF& target, const QRectF& source);
    // Lets the picture go: the next one is drawn whole.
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
    QImage image_;
    double ratio_ = 0;
    QRectF target_, source_;
    QHash<std::uint64_t, Standing> standing_;
    std::vector<QRect> live_;  // where the items drawn anew every time stood
    // Where every item stands now; the rectangles of the picture to draw again.
    std::vector<QRect> Changes(QGraphicsItem& root, QHash<std::uint64_t, Standing>& now, const QRect& picture);
};

// The scene from `source` onto `target` of a picture of `pixels` at `ratio`,
// drawn whole on white.
QImage DrawWholeScene(QGraphicsScene& scene, QSize pixels, double ratio, const QRectF& target, const QRectF& source);

}  // namespace platform
