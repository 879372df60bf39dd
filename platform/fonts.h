#pragma once
// Font families by the names the program uses, mapped to the free faces on the
// machine for the interface's writing: Traditional Chinese, Simplified Chinese
// or Latin. Every font also lists faces of that writing after its own, so
// Chinese text never falls back to a face of the other forms or to empty boxes.
#include <QFont>
#include <QString>
#include <memory>

class QImage;
class QPainter;
class QRectF;

namespace platform {

namespace FontNames {
inline const char* const InkFree = "Ink Free";
inline const char* const Kai = "標楷體";
inline const char* const KaiLatin = "DFKai-SB";
inline const char* const MingLiU = "MingLiU";
inline const char* const StyleDefault = "Segoe UI";
}  // namespace FontNames

// The faces the interface's texts are drawn in. The digits' handwriting face
// is the same in each.
enum class FaceSet { TraditionalChinese, SimplifiedChinese, Latin };

// Installs the mapping for a set of faces, replacing the one before; call after
// the application object exists, and again when the interface's language changes.
void InstallFontSubstitutions(FaceSet faces = FaceSet::TraditionalChinese);
FaceSet InstalledFaceSet();

// A font of the family at a pixel size for drawing on a device of the given
// logical dpi. Qt rounds the size to whole pixels; text that must grow smoothly
// is drawn and measured with DrawText, TextWidth and TextBounds by family and size.
inline constexpr int kLogicalDpi = 96;
QFont MakeFont(const QString& family, double pixelSize, int logicalDpi = kLogicalDpi);

// Images for drawing text get the screen's logical dpi, so a font is the same
// size on an image as in the window.
void SetImageDpi(QImage& image, int logicalDpi = kLogicalDpi);
// Width of a text in a font, measured as it is drawn (96 dpi).
double TextWidth(const QFont& font, const QString& text);
QRectF TextBounds(const QFont& font, const QRectF& box, int flags, const QString& text);

// Text at a fractional pixel size: the font has the nearest whole size and the
// painter's scale makes up the rest, so the text grows by fractions of a pixel.
void DrawText(QPainter& painter, const QString& family, double pixelSize, const QRectF& box, int flags,
              const QString& text, int logicalDpi = kLogicalDpi);
double TextWidth(const QString& family, double pixelSize, const QString& text);
QRectF TextBounds(const QString& family, double pixelSize, const QRectF& box, int flags, const QString& text);

// What DrawText works out before it draws (the font matched on the machine,
// the text shaped and laid out in its box), kept by a caller that draws the
// same text again and again, as a label does every frame. The drawing is the
// one DrawText gives; text it cannot keep (several lines, spaces, tabs,
// mnemonics, clipping) is drawn by DrawText each time.
class KeptTextLayout {
public:
    KeptTextLayout();
    ~KeptTextLayout();
    KeptTextLayout(const KeptTextLayout&) = delete;
    KeptTextLayout& operator=(const KeptTextLayout&) = delete;
    void Clear();

private:
    friend void DrawText(QPainter&, const QString&, double, const QRectF&, int, const QString&, int,
                         KeptTextLayout&);
    struct Layout;
    std::unique_ptr<Layout> layout_;
};
void DrawText(QPainter& painter, const QString& family, double pixelSize, const QRectF& box, int flags,
              const QString& text, int logicalDpi, KeptTextLayout& kept);

}  // namespace platform
