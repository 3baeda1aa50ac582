/*
 * Draws the crop window's button icons by name at run time, so no image files are needed. Each
 * icon starts as a transparent 24 x 24 pixmap with a light antialiased pen. Shared lambdas draw
 * the framed guide lines and the bold letter glyph. A name that matches no branch gives an empty
 * transparent icon.
 */
#include "batch/crop/window/CropIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon CropIcon(const QString& name) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(220, 220, 220);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    const QRectF frame(3.5, 5.5, 17, 13);
    // Draws the frame, then dashed lines at f and 1 - f of both sides, e.g. 1/3 and 2/3. The pen
    // stays dashed afterwards, which is fine because the caller draws nothing more.
    auto frameLines = [&](double f) {
        p.drawRect(frame);
        p.setPen(QPen(ink, 1, Qt::DashLine));
        for (double t : {f, 1.0 - f}) {
            p.drawLine(QPointF(frame.left() + frame.width() * t, frame.top()),
                       QPointF(frame.left() + frame.width() * t, frame.bottom()));
            p.drawLine(QPointF(frame.left(), frame.top() + frame.height() * t),
                       QPointF(frame.right(), frame.top() + frame.height() * t));
        }
    };
    // A bold "A" centred in the whole pixmap; only the pixel size differs between the text icons.
    auto letter = [&](int size) {
        QFont font = p.font();
        font.setPixelSize(size);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
    };
    if (name == QLatin1String("CropFormatReset")) {
        // Qt arc angles are in sixteenths of a degree: this draws a 280 degree circle arc from 60
        // degrees, with a filled arrowhead at its open end.
        p.drawArc(QRectF(4, 4, 16, 16), 60 * 16, 280 * 16);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(14, 2), QPointF(19, 5), QPointF(14, 8)}));
    } else if (name == QLatin1String("CropMode_Center")) {
        p.drawRect(frame);
        p.drawLine(QPointF(7, 12), QPointF(10, 12));
        p.drawLine(QPointF(14, 12), QPointF(17, 12));
        p.setBrush(ink);
        p.drawEllipse(QPointF(12, 12), 1.5, 1.5);
    } else if (name == QLatin1String("CropHelplines_None")) {
        p.drawRect(frame);
    } else if (name == QLatin1String("CropHelplines_GoldenerSchnitt")) {
        frameLines(0.382);
    } else if (name == QLatin1String("CropHelplines_Drittel")) {
        frameLines(1.0 / 3.0);
    } else if (name == QLatin1String("CropHelplines_GoldenSpiral")) {
        p.drawRect(frame);
        QPainterPath path(QPointF(frame.right(), frame.bottom()));
        // Quarter arc from the frame's bottom right corner, in a rectangle twice the frame's
        // height and 1.236 times its width.
        path.arcTo(QRectF(frame.left(), frame.top(), 2 * frame.width() * 0.618, 2 * frame.height()), 0, 90);
        p.drawPath(path);
        p.drawArc(QRectF(10, 6, 10, 12), 90 * 16, -90 * 16);
    } else if (name == QLatin1String("CropHelpLines_Center")) {
        p.drawEllipse(QPointF(12, 12), 4, 4);
        p.drawLine(QPointF(4, 4), QPointF(9, 9));
        p.drawLine(QPointF(20, 4), QPointF(15, 9));
        p.drawLine(QPointF(4, 20), QPointF(9, 15));
        p.drawLine(QPointF(20, 20), QPointF(15, 15));
    } else if (name == QLatin1String("CropHelplines_flipX")) {
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(9, 7), QPointF(9, 17)}));
        p.drawPolygon(QPolygonF({QPointF(21, 12), QPointF(15, 7), QPointF(15, 17)}));
    } else if (name == QLatin1String("CropHelplines_flipY")) {
        p.drawLine(QPointF(3, 12), QPointF(21, 12));
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(7, 9), QPointF(17, 9)}));
        p.drawPolygon(QPolygonF({QPointF(12, 21), QPointF(7, 15), QPointF(17, 15)}));
    } else if (name == QLatin1String("CropTextBackground")) {
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(2.5, 6.5, 19, 11));
        letter(10);
    } else if (name == QLatin1String("CropTextSmall")) {
        letter(9);
    } else if (name == QLatin1String("CropTextMedium")) {
        letter(14);
    } else if (name == QLatin1String("CropTextLarge")) {
        letter(20);
    } else if (name == QLatin1String("CropTextBottom") || name == QLatin1String("CropTextTop")) {
        p.drawRect(frame);
        p.setBrush(ink);
        // The filled bar sits inside the frame, either near its bottom or near its top, to mark
        // where the caption goes.
        const double y = name == QLatin1String("CropTextBottom") ? frame.bottom() - 4 : frame.top() + 1;
        p.drawRect(QRectF(frame.left() + 4, y, frame.width() - 8, 3));
    }
    // Painting must end before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pixmap);
}
