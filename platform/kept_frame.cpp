#include "kept_frame.h"

#include "fonts.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {

namespace {
// Past this share of the picture changed, drawing it whole is as cheap.
constexpr double kWholeShare = 0.5;
// Device pixels a smoothed edge may reach past an item's bounds.
constexpr double kEdgeSpill = 2;
// Qt smooths a line or a turned shape that a clip cuts through a little
// otherwise than the whole one: an item that reaches into the region drawn
// again is drawn whole within it, unless it covers more than this share of the
// picture (the background, the grid: plain fills and pixel copies, which a
// clip cuts exactly).
constexpr double kCutShare = 0.25;

std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void PreparePainter(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QImage BlankPicture(QSize pixels, double ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    SetImageDpi(image);
    image.setDevicePixelRatio(ratio);
    return image;
}

void DrawOnWhite(QGraphicsScene& scene, QImage& image, const QRectF& target, const QRectF& source,
                 const QRegion& clip = {})
{
    QPainter painter(&image);
    PreparePainter(painter);
    if (!clip.isEmpty()) painter.setClipRegion(clip);
    painter.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), Qt::white);
    scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
}
}  // namespace

RedrawCount::RedrawCount() : id_(NextId()) {}

QImage DrawWholeScene(QGraphicsScene& scene, QSize pixels, double ratio, const QRectF& target, const QRectF& source)
{
    QImage image = BlankPicture(pixels, ratio);
    DrawOnWhite(scene, image, target, source);
    return image;
}

void KeptFrame::Forget()
{
    image_ = QImage();
    standing_.clear();
    live_ = QRegion();
}

QRegion KeptFrame::Changes(QGraphicsItem& root, QHash<std::uint64_t, Standing>& now, double pictureArea)
{
    // Scene coordinates to the picture's logical pixels, as QGraphicsScene::render maps them.
    const QTransform toPicture = QTransform::fromTranslate(-source_.x(), -source_.y()) *
                                 QTransform::fromScale(target_.width() / source_.width(), target_.height() / source_.height()) *
                                 QTransform::fromTranslate(target_.x(), target_.y());
    const int margin = int(std::ceil(kEdgeSpill / std::min(1.0, ratio_))) + 1;
    // What was drawn anew last time is drawn anew now where it stood, gone or not.
    QRegion changed = live_;
    QRegion live;
    std::vector<QRect> small;  // the areas of the shown items no clip may cut
    // A hidden item's children are hidden too: neither is drawn, so neither is
    // noted; one that was shown before counts as gone.
    auto visit = [&](auto&& self, QGraphicsItem* item) -> void {
        if (!item->isVisible()) return;
        const QRect area = toPicture.mapRect(item->sceneBoundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        if (double(area.width()) * area.height() < kCutShare * pictureArea) small.push_back(area);
        const auto* counted = dynamic_cast<const RedrawCount*>(item);
        if (counted && !counted->DrawsLiveState()) {
            const Standing s{area, item->sceneTransform(), item->boundingRect(), item->effectiveOpacity(), item->zValue(),
                             item->parentItem(), counted->Redraws()};
            const auto before = standing_.constFind(counted->Id());
            if (before == standing_.constEnd())
                changed += area;
            else if (!(*before == s))
                changed += QRegion(before->area) + area;
            now.insert(counted->Id(), s);
        } else {
            changed += area;
            live += area;
        }
        for (QGraphicsItem* child : item->childItems()) self(self, child);
    };
    visit(visit, &root);
    for (auto it = standing_.constBegin(); it != standing_.constEnd(); ++it)
        if (!now.contains(it.key())) changed += it->area;
    live_ = live;
    // Taking in an item may reach another: until none is cut.
    for (bool grew = !changed.isEmpty(); grew;) {
        grew = false;
        for (const QRect& area : small)
            if (changed.intersects(area) && !(QRegion(area) - changed).isEmpty()) {
                changed += area;
                grew = true;
            }
    }
    return changed;
}

QImage KeptFrame::Render(QGraphicsItem& root, QSize pixels, double ratio, const QRectF& target, const QRectF& source)
{
    QGraphicsScene& scene = *root.scene();
    const bool same = !image_.isNull() && image_.size() == pixels && ratio == ratio_ && target == target_ && source == source_;
    if (!same) {
        image_ = BlankPicture(pixels, ratio);
        ratio_ = ratio;
        target_ = target;
        source_ = source;
        standing_.clear();
        live_ = QRegion();
    }
    QHash<std::uint64_t, Standing> now;
    now.reserve(standing_.size());
    const QRect picture(0, 0, int(std::ceil(pixels.width() / ratio)), int(std::ceil(pixels.height() / ratio)));
    QRegion changed = Changes(root, now, double(picture.width()) * picture.height());
    standing_ = std::move(now);
    changed &= picture;
    if (!same) {
        DrawOnWhite(scene, image_, target, source);
    } else if (!changed.isEmpty()) {
        const QRect bounds = changed.boundingRect();
        const bool most = double(bounds.width()) * bounds.height() > kWholeShare * picture.width() * picture.height();
        DrawOnWhite(scene, image_, target, source, most ? QRegion() : changed);
    }
    return image_;
}

}  // namespace platform
