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
// otherwise than the whole one: such an item that reaches into the region
// drawn again is taken into it whole; one wider than this share of the
// picture takes the whole picture with it.
constexpr double kCutShare = 0.25;

std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

double Area(const QRect& r) { return double(r.width()) * r.height(); }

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
                 const QRect& clip = {})
{
    QPainter painter(&image);
    PreparePainter(painter);
    if (!clip.isEmpty()) painter.setClipRect(clip);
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
    live_.clear();
}

std::vector<QRect> KeptFrame::Changes(QGraphicsItem& root, QHash<std::uint64_t, Standing>& now, const QRect& picture)
{
    // Scene coordinates to the picture's logical pixels, as QGraphicsScene::render maps them.
    const QTransform toPicture = QTransform::fromTranslate(-source_.x(), -source_.y()) *
                                 QTransform::fromScale(target_.width() / source_.width(), target_.height() / source_.height()) *
                                 QTransform::fromTranslate(target_.x(), target_.y());
    const int margin = int(std::ceil(kEdgeSpill / std::min(1.0, ratio_))) + 1;
    // What was drawn anew last time is drawn anew now where it stood, gone or not.
    std::vector<QRect> changed = live_;
    live_.clear();
    // The areas of the shown items no clip may cut, and of those among them too
    // wide to take in.
    std::vector<QRect> uncuttable, wide;
    // A hidden item's children are hidden too: neither is drawn, so neither is
    // noted; one that was shown before counts as gone.
    auto visit = [&](auto&& self, QGraphicsItem* item) -> void {
        if (!item->isVisible()) return;
        const QRect area = toPicture.mapRect(item->sceneBoundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
        const auto* counted = dynamic_cast<const RedrawCount*>(item);
        const bool exact = counted && counted->CutsExactly() && item->sceneTransform().type() <= QTransform::TxScale;
        if (!exact) (Area(area) < kCutShare * Area(picture) ? uncuttable : wide).push_back(area);
        if (counted && !counted->DrawsLiveState()) {
            const Standing s{area, item->sceneTransform(), item->boundingRect(), item->effectiveOpacity(), item->zValue(),
                             item->parentItem(), counted->Redraws()};
            const auto before = standing_.constFind(counted->Id());
            if (before == standing_.constEnd()) {
                changed.push_back(area);
            } else if (!(*before == s)) {
                changed.push_back(before->area);
                changed.push_back(area);
            }
            now.insert(counted->Id(), s);
        } else {
            changed.push_back(area);
            live_.push_back(area);
        }
        for (QGraphicsItem* child : item->childItems()) self(self, child);
    };
    visit(visit, &root);
    for (auto it = standing_.constBegin(); it != standing_.constEnd(); ++it)
        if (!now.contains(it.key())) changed.push_back(it->area);

    // Into rectangles that neither overlap nor cut an item that must not be
    // cut; taking one in may make two overlap, and so on until none does.
    std::vector<QRect> parts;
    for (const QRect& r : changed)
        if (const QRect in = r & picture; !in.isEmpty()) parts.push_back(in);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                if (parts[i].intersects(parts[j])) {
                    parts[i] |= parts[j];
                    parts.erase(parts.begin() + std::ptrdiff_t(j));
                    j = i;
                    grew = true;
                }
        for (QRect& part : parts)
            for (const QRect& area : uncuttable)
                if (part.intersects(area) && !part.contains(area)) {
                    part |= area;
                    grew = true;
                }
    }
    for (const QRect& part : parts)
        for (const QRect& area : wide)
            if (part.intersects(area)) return {picture};
    return parts;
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
        live_.clear();
    }
    QHash<std::uint64_t, Standing> now;
    now.reserve(standing_.size());
    const QRect picture(0, 0, int(std::ceil(pixels.width() / ratio)), int(std::ceil(pixels.height() / ratio)));
    const std::vector<QRect> parts = Changes(root, now, picture);
    standing_ = std::move(now);
    double changed = 0;
    for (const QRect& part : parts) changed += Area(part);
    if (!same || changed > kWholeShare * Area(picture)) {
        DrawOnWhite(scene, image_, target, source);
        return image_;
    }
    for (const QRect& part : parts) DrawOnWhite(scene, image_, target, source, part);
    return image_;
}

}  // namespace platform
