// Writes what the program embeds drawn ahead: the bubble photographs, in both
// sizes, at the plain resolution as raw 32-bit pixels (name.rgb32) in bands of
// columns, and the start window's entry pictures, icon and cursor as they are
// shown (name-size.argb32). The denser copies the program shades itself, with
// the same code, when it needs them.
//     make_photographs <folder>

#include "resources/photograph.h"
#include "resources/pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace vielnis::pictures;

namespace {

// Writes the bytes to the file, or says why not.
bool writeFile(const QString &path, const char *bytes, qint64 size) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes, size) == size)
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool writeImage(const QString &path, const QImage &image) {
    return writeFile(path, reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_photographs <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    struct Output {
        Picture picture;
        const char *name;
    };
    for (const Output &output :
         {Output{Picture::Bubbles, "bubbles"}, Output{Picture::BubblesLarge, "bubbles-large"}}) {
        const QImage plain = photograph(output.picture, logicalSize(output.picture))
                                 .convertToFormat(QImage::Format_RGB32);
        // Band after band, each row by row (see plainBandWidths).
        QByteArray pixels;
        pixels.reserve(plain.sizeInBytes());
        int left = 0;
        for (const int width : plainBandWidths(output.picture)) {
            for (int y = 0; y < plain.height(); ++y)
                pixels.append(reinterpret_cast<const char *>(plain.constScanLine(y)) + left * 4,
                              width * 4);
            left += width;
        }
        if (!writeFile(folder.filePath(QStringLiteral("%1.rgb32").arg(QLatin1String(output.name))),
                       pixels.constData(), pixels.size()))
            return 1;
    }
    // The start window's entry pictures and icon, as its buttons and window
    // manager show them at their plain sizes, and its cursor: raw
    // premultiplied pixels.
    for (const DrawnAhead &ahead : kDrawnAhead)
        if (!writeImage(folder.filePath(drawnAheadFile(ahead)),
                        drawPictureNow(ahead.picture, QSize(ahead.size, ahead.size), 1.0)))
            return 1;
    if (!writeImage(folder.filePath(silverHandFile()), drawCursorNow(Cursor::SilverHand, 1.0)))
        return 1;
    return 0;
}
