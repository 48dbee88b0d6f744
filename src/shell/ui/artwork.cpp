/*
 * Supplies the program picture and the numbered toolbar pictures. Each one is taken from raw pixel
 * data built into the resources when that data matches the requested size, and is drawn with
 * QPainter otherwise. The program picture is a shaded red ball with a white disc and a "7", laid
 * out on a 32-unit grid and scaled to the size asked for. Toolbar pictures are drawn unscaled on a
 * light-grey fill that is then turned into a transparency mask. programIcon collects the program
 * picture at every size in kProgramIconSizes into one icon that is built once and kept.
 */
#include "shell/ui/artwork.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>

#include <numbers>

namespace shell {

namespace {

    // Every toolbar picture is filled with this grey and later masked on it, so any drawing that
    // uses this exact grey turns see-through there as well.
    const QColor kMaskColour(0xc0, 0xc0, 0xc0);

    void drawDie(QPainter& p)
    {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        // The .5 offsets put one-pixel lines on pixel centres, so the outlines stay one pixel
        // wide.
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc0, 0x00, 0x00));
        for (const QPointF centre : { QPointF(5, 5), QPointF(11, 5), QPointF(8, 8), QPointF(5, 11), QPointF(11, 11) })
            p.drawEllipse(centre, 1.5, 1.5);
    }

    void drawChart(QPainter& p)
    {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
        p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
        p.setBrush(QColor(0x00, 0x00, 0xc0));
        p.drawRect(QRectF(3.5, 8.5, 3, 6));
        p.setBrush(QColor(0xc0, 0x00, 0x00));
        p.drawRect(QRectF(7.5, 3.5, 3, 11));
        p.setBrush(QColor(0x00, 0x80, 0x00));
        p.drawRect(QRectF(11.5, 6.5, 3, 8));
    }

    void drawWheel(QPainter& p)
    {
        const QPointF centre(8, 8);
        p.setPen(QPen(QColor(0x80, 0x40, 0x00), 1.5));
        p.setBrush(QColor(0xff, 0xff, 0x80));
        p.drawEllipse(centre, 6.5, 6.5);
        // Four spokes an eighth of a turn apart, written out: the only trigonometry the start would need.
        constexpr double kDiagonal = 6.5 * std::numbers::sqrt2 / 2;
        // Each line runs from centre − reach to centre + reach, so the four lines give eight spoke
        // ends around the rim.
        for (const QPointF reach :
            { QPointF(6.5, 0), QPointF(kDiagonal, kDiagonal), QPointF(0, 6.5), QPointF(-kDiagonal, kDiagonal) })
            p.drawLine(centre - reach, centre + reach);
        p.setBrush(QColor(0x80, 0x40, 0x00));
        p.drawEllipse(centre, 1.5, 1.5);
    }

    void drawOdds(QPainter& p)
    {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(4.5, 4.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 11.5), 2.5, 2.5);
        p.setPen(QPen(QColor(0xc0, 0x00, 0x00), 1.5));
        p.drawLine(QPointF(13, 2), QPointF(3, 14));
    }

    void drawTabs(QPainter& p)
    {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xff, 0xff, 0xc0));
        p.drawRect(QRectF(1.5, 5.5, 13, 9));
        // The tabs sit 4.5 units apart. Only the first one shares the body's pale yellow, so it
        // looks like the tab in front.
        for (int tab = 0; tab < 3; ++tab) {
            p.setBrush(tab == 0 ? QColor(0xff, 0xff, 0xc0) : QColor(0xe0, 0xe0, 0xe0));
            p.drawRect(QRectF(1.5 + tab * 4.5, 2.5, 4, 3));
        }
        p.setPen(QPen(QColor(0x00, 0x00, 0xc0), 1));
        p.drawLine(QPointF(4, 8.5), QPointF(12, 8.5));
        p.drawLine(QPointF(4, 11.5), QPointF(10, 11.5));
    }

}

QPixmap drawProgramPicture(int size)
{
    QPixmap picture(size, size);
    // The transparent fill leaves the corners outside the ball see-through.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit layout onto the pixmap. At size 16, for example, every coordinate is
    // halved, and the ball of radius 15 becomes radius 7.5.
    p.scale(size / 32.0, size / 32.0);
    QRadialGradient shine(QPointF(12, 10), 18);
    shine.setColorAt(0, QColor(0xff, 0x90, 0x90));
    shine.setColorAt(1, QColor(0xa0, 0x00, 0x00));
    p.setPen(QPen(QColor(0x60, 0x00, 0x00), 1));
    p.setBrush(shine);
    p.drawEllipse(QPointF(16, 16), 15, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 8.5, 8.5);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::black);
    // The 17-unit square spans 7.5 to 24.5, so it is centred on the ball at (16, 16) and holds the
    // "7" inside the white disc.
    p.drawText(QRectF(7.5, 7.5, 17, 17), Qt::AlignCenter, QStringLiteral("7"));
    return picture;
}

namespace {

    // The built picture in `file`, or the drawing if the build left none that fits (a size not built).
    template <typename Draw> QPixmap builtPicture(const QString& file, int size, Draw draw)
    {
        const QResource built(file);
        // Built data is used only when it is uncompressed, because data() would otherwise give
        // compressed bytes. It must also hold exactly size × size × 4 bytes; for size 32 that is
        // 4096. Anything else falls back to drawing, so a size that was never built still gets a
        // picture.
        if (!built.isValid() || built.compressionAlgorithm() != QResource::NoCompression
            || built.size() != qint64(size) * size * 4)
            return draw();
        // The stride of size × 4 bytes means four bytes per pixel with no padding at the row ends,
        // which matches the length checked above.
        return QPixmap::fromImage(QImage(built.data(), size, size, qsizetype(size) * 4, kBuiltPictureFormat));
    }

}

QString programPictureFile(int size) { return QStringLiteral(":/artwork/program-%1.pixels").arg(size); }

QPixmap programPicture(int size)
{
    // Drawing the ball's number would load a bold face, hint it and shape it at the start, for a picture that
    // never changes.
    return builtPicture(programPictureFile(size), size, [size] { return drawProgramPicture(size); });
}

QIcon programIcon()
{
    // Made once: main() gives it to the application and the main window to itself. Let go with the
    // application, as pictures outlive it badly.
    static QIcon icon;
    // The null check makes the build happen once per run of the application. After the post
    // routine clears the icon, a later call would build it again.
    if (icon.isNull()) {
        for (const int size : kProgramIconSizes)
            icon.addPixmap(programPicture(size));
        // The post routine runs when the QCoreApplication is destroyed, so the cached pixmaps are
        // released while the GUI is still in place.
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

QString toolbarPictureFile(int number) { return QStringLiteral(":/artwork/toolbar-%1.pixels").arg(number); }

QPixmap toolbarPicture(int number)
{
    return builtPicture(
        toolbarPictureFile(number), kToolbarPictureSize, [number] { return drawToolbarPicture(number); });
}

QPixmap drawToolbarPicture(int number)
{
    QPixmap picture(kToolbarPictureSize, kToolbarPictureSize);
    // The fill colour must be the same kMaskColour that the mask is taken from below.
    picture.fill(kMaskColour);
    {
        QPainter p(&picture);
        // Numbers 1 to 4 give the die, the chart, the wheel and the odds sign; any other number,
        // including 0 or a negative one, gets the tabs.
        switch (number) {
        case 1:
            drawDie(p);
            break;
        case 2:
            drawChart(p);
            break;
        case 3:
            // Antialiasing is turned on only for the round drawings; the die, chart and tabs keep
            // hard edges, so no blended pixels appear next to the masked grey.
            p.setRenderHint(QPainter::Antialiasing);
            drawWheel(p);
            break;
        case 4:
            p.setRenderHint(QPainter::Antialiasing);
            drawOdds(p);
            break;
        default:
            drawTabs(p);
            break;
        }
    }
    // With the default mode, the pixels that match kMaskColour become transparent and everything
    // else stays opaque.
    picture.setMask(picture.createMaskFromColor(kMaskColour));
    return picture;
}

}
