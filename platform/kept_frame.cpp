#include "kept_frame.h"

#include "fonts.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>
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
    pictures_ = {};
}

bool KeptFrame::Picture::Fits(QSize pixels, double atRatio, const QRectF& onto, const QRectF& from) const
{
    return !image.isNull() && image.size() == pixels && atRatio == ratio && onto == target && from == source;
}

KeptFrame::Picture& KeptFrame::Canvas(QSize pixels, double ratio, const QRectF& target, const QRectF& source,
                                      bool keepNewest)
{
    const bool firstIsNewest = pictures_[0].drawn >= pictures_[1].drawn;
    Picture& newest = pictures_[firstIsNewest ? 0 : 1];
    Picture& other = pictures_[firstIsNewest ? 1 : 0];
    if (!keepNewest && (newest.image.isNull() || newest.image.isDetached())) return newest;
    if (other.image.isDetached() && other.Fits(pixels, ratio, target, source)) return other;
    // Both are held, or the other is of another size: the newest, record and
    // all, is taken over and its pixels copied only once drawn on.
    if (newest.Fits(pixels, ratio, target, source)) other = newest;
    return other;
}

std::vector<QRect> KeptFrame::Changes(const Picture& kept, QGraphicsItem& root, QHash<std::uint64_t, Standing>& now,
                                      std::vector<QRect>& live, const QRect& picture)
{
    // Scene coordinates to the picture's logical pixels, as QGraphicsScene::render maps them.
    const QTransform toPicture = QTransform::fromTranslate(-kept.source.x(), -kept.source.y()) *
                                 QTransform::fromScale(kept.target.width() / kept.source.width(), kept.target.height() / kept.source.height()) *
                                 QTransform::fromTranslate(kept.target.x(), kept.target.y());
    const int margin = int(std::ceil(kEdgeSpill / std::min(1.0, kept.ratio))) + 1;
    // What was drawn anew last time is drawn anew now where it stood, gone or not.
    std::vector<QRect> changed = kept.live;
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
            const auto before = kept.standing.constFind(counted->Id());
            if (before == kept.standing.constEnd()) {
                changed.push_back(area);
            } else if (!(*before == s)) {
                changed.push_back(before->area);
                changed.push_back(area);
            }
            now.insert(counted->Id(), s);
        } else {
            changed.push_back(area);
            live.push_back(area);
        }
        for (QGraphicsItem* child : item->childItems()) self(self, child);
    };
    visit(visit, &root);
    for (auto it = kept.standing.constBegin(); it != kept.standing.constEnd(); ++it)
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

namespace {
// Where two pictures of a size differ within an area: a rectangle for each
// run of changed rows, as wide as their changed columns.
QRegion Differences(const QImage& now, const QImage& before, const QRect& area)
{
    QRegion differences;
    QRect run;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(now.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(before.constScanLine(y));
        int first = area.left(), last = area.right();
        if (std::memcmp(a + first, b + first, size_t(last - first + 1) * 4) == 0) {
            if (!run.isNull()) differences += std::exchange(run, QRect());
            continue;
        }
        while (a[first] == b[first]) ++first;
        while (a[last] == b[last]) --last;
        const QRect row(first, y, last - first + 1, 1);
        run = run.isNull() ? row : run.united(row);
    }
    if (!run.isNull()) differences += run;
    return differences;
}

// The pixels of an area of one picture onto another of the same size.
void CopyArea(const QImage& from, QImage& onto, const QRegion& area)
{
    for (const QRect& r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(onto.scanLine(y) + size_t(r.left()) * 4, from.constScanLine(y) + size_t(r.left()) * 4,
                        size_t(r.width()) * 4);
}
}  // namespace

RenderedPicture KeptFrame::Render(QGraphicsItem& root, QSize pixels, double ratio, const QRectF& target,
                                  const QRectF& source, bool tellChanges)
{
    QGraphicsScene& scene = *root.scene();
    const Picture* newest = pictures_[0].drawn >= pictures_[1].drawn ? &pictures_[0] : &pictures_[1];
    const bool newestFits = newest->Fits(pixels, ratio, target, source);
    Picture& kept = Canvas(pixels, ratio, target, source, tellChanges);
    const bool same = kept.Fits(pixels, ratio, target, source);
    if (!same) {
        kept.image = BlankPicture(pixels, ratio);
        kept.ratio = ratio;
        kept.target = target;
        kept.source = source;
        kept.standing.clear();
        kept.live.clear();
    } else if (&kept != newest && kept.drawn + 1 == newest->drawn && newest->sinceBefore) {
        // The picture just before the newest is brought up to the newest by
        // copying the pixels the newest changed, as a compositor reuses a
        // buffer of known age: only what changes now is drawn.
        CopyArea(newest->image, kept.image, *newest->sinceBefore);
        kept.standing = newest->standing;
        kept.live = newest->live;
        kept.drawn = newest->drawn;
    }
    const QRect picture(0, 0, int(std::ceil(pixels.width() / ratio)), int(std::ceil(pixels.height() / ratio)));
    QHash<std::uint64_t, Standing> now;
    now.reserve(kept.standing.size());
    std::vector<QRect> live;
    const std::vector<QRect> parts = Changes(kept, root, now, live, picture);
    // Drawn over an older picture than the newest, the parts hold what
    // changed since that one; where the picture may differ from the newest
    // is asked of the newest's record.
    std::vector<QRect> sinceNewest = parts;
    if (tellChanges && newestFits && kept.drawn != newest->drawn) {
        QHash<std::uint64_t, Standing> unused;
        std::vector<QRect> unusedLive;
        sinceNewest = Changes(*newest, root, unused, unusedLive, picture);
    }
    kept.standing = std::move(now);
    kept.live = std::move(live);
    kept.drawn = ++drawn_;

    double changed = 0;
    for (const QRect& part : parts) changed += Area(part);
    if (!same || changed > kWholeShare * Area(picture)) {
        DrawOnWhite(scene, kept.image, target, source);
    } else {
        for (const QRect& part : parts) DrawOnWhite(scene, kept.image, target, source, part);
    }
    RenderedPicture rendered{kept.image, {}};
    kept.sinceBefore.reset();
    if (!tellChanges) return rendered;
    const QRect devicePicture(QPoint(0, 0), pixels);
    if (!newestFits) {
        rendered.changed = devicePicture;
        kept.sinceBefore = rendered.changed;
        return rendered;
    }
    // The items' areas hold margins and whole lines; the pixels that really
    // changed are far fewer, and a video converts again around each of them.
    QRegion mayDiffer;
    for (const QRect& r : sinceNewest)
        mayDiffer += QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio).toAlignedRect() &
                     devicePicture;
    for (const QRect& area : mayDiffer) rendered.changed += Differences(kept.image, newest->image, area);
    kept.sinceBefore = rendered.changed;
    return rendered;
}

}  // namespace platform
