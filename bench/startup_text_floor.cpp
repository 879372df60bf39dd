// tarnby-startup-text-floor: the empty floor's window drawing the words the
// program's first frame shows, at their places and sizes, in the same faces
// (the program's fonts layer), and nothing else: what start-up costs in fonts
// alone. The words come from `tarnby-realtime-probe opening-texts`.
//
//   tarnby-startup-text-floor --texts FILE [--t0-us T]
#include "platform/fonts.h"
#include "startup_floor.h"

#include <QFile>
#include <QRectF>
#include <QStringList>
#include <vector>

namespace {

struct ShownText {
    QRectF box;
    double size = 0;
    QString family, text;
};

std::vector<ShownText> ReadTexts(const QString& path)
{
    std::vector<ShownText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return texts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(line).split(QLatin1Char('\t'));
        if (f.size() != 7) continue;
        texts.push_back({QRectF(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble()), f[4].toDouble(),
                         f[5], QString(f[6]).replace(QLatin1String("\\n"), QLatin1String("\n"))});
    }
    return texts;
}

}  // namespace

int main(int argc, char** argv)
{
    const double mainAt = tarnby::bench::MonotonicSeconds();
    const double t0Micros = tarnby::bench::ExecMicros(argc, argv);
    QString path;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--texts") path = QString::fromLocal8Bit(argv[i + 1]);
    tarnby::bench::FloorApplication app(argc, argv);
    const std::vector<ShownText> texts = ReadTexts(path);
    if (texts.empty()) {
        std::fprintf(stderr, "tarnby-startup-text-floor: no texts read from --texts %s\n", qPrintable(path));
        return 2;
    }
    platform::InstallFontSubstitutions();
    tarnby::bench::FloorWindow window;
    window.paint = [&texts](QPainter& painter) {
        painter.setPen(Qt::black);
        for (const ShownText& t : texts)
            platform::DrawText(painter, t.family, t.size, t.box, Qt::AlignCenter | Qt::TextWordWrap, t.text);
    };
    return tarnby::bench::RunFloor(app, window, "text_floor", mainAt, t0Micros);
}
