/*
 * Builds the program's cursors once. For each table entry it loads the named resource picture;
 * when that file is missing or fails to load, it paints vector shapes on a transparent 32 x 32
 * pixmap instead. Either picture is then paired with the entry's hot spot and stored in a static
 * array that AppCursor reads. The table's order must follow ECursor, because the loop index is
 * both the drawn cursor and the store slot.
 */
#include "mainwindow/Cursors.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

// Entry i belongs to ECursor(i). Its hot spot is a pixel in the 32 x 32 picture: Pipette's 0, 29
// is the lower-left point where Draw starts the tube line at (0.5, 29).
const std::array<SCursorSpec, kCursorCount> kTable = {{
    {":/cursor/Cursor_Arrow.png", 1, 0},
    {":/cursor/Cursor_Pipette.png", 0, 29},
    {":/cursor/Cursor_ClosedHand.png", 9, 9},
    {":/cursor/Cursor_OpenHand.png", 9, 9},
    {":/cursor/Cursor_Cross.png", 16, 15},
    {":/cursor/Cursor_Paint.png", 2, 2},
    {":/cursor/Cursor_PaintStamp.png", 2, 2},
    {":/cursor/Cursor_Smooth.png", 6, 3},
    {":/cursor/Cursor_SmoothStamp.png", 6, 3},
    {":/cursor/Cursor_DeGhost.png", 3, 3},
    {":/cursor/Cursor_Clear.png", 6, 5},
    {":/cursor/Cursor_ClearStamp.png", 6, 5},
    {":/cursor/Cursor_DragDirection.png", 12, 12},
    {":/cursor/Cursor_Fill.png", 10, 21},
}};

// Created on first call and holding default QCursor objects, which are arrows, until LoadCursors
// overwrites each slot.
std::array<QCursor, kCursorCount>& Cursors() {
    static std::array<QCursor, kCursorCount> cursors;
    return cursors;
}
// Set only after the loop has filled every slot, so any later call returns at once.
bool g_loaded = false;

// White shapes with a black outline, so the cursor shows on light and dark pictures.
void Outlined(QPainter& p, const QPainterPath& path) {
    // The wide black stroke goes first and the thin white one over it, which leaves (3 - 1.4) / 2
    // = 0.8 px of black showing on each side.
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath Line(QPointF a, QPointF b) {
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// The small square of the stamp variants, beside the tool.
void Stamp(QPainter& p) {
    QPainterPath path;
    // Covers 20 to 29 on both axes, the lower right of the pixmap.
    path.addRect(20, 20, 9, 9);
    Outlined(p, path);
}

void Hand(QPainter& p, bool open) {
    QPainterPath palm;
    palm.addEllipse(QPointF(9, 11), 6, 6);
    Outlined(p, palm);
    // The fingertips end at y 7 - reach: 3 for the closed hand and -1 for the open one.
    const int reach = open ? 8 : 4;
    // Each finger is spread wider at the tip than at the base: finger 0 runs from (5, 7) to (3, 7
    // - reach), finger 3 from (13.1, 7) to (13.5, 7 - reach).
    for (int i = 0; i < 4; ++i) Outlined(p, Line(QPointF(5 + i * 2.7, 7), QPointF(3 + i * 3.5, 7 - reach)));
}

void Draw(ECursor cursor, QPainter& p) {
    switch (cursor) {
    case ECursor::Arrow: {
        QPainterPath path(QPointF(1, 0));
        path.lineTo(1, 22);
        path.lineTo(7, 16);
        path.lineTo(12, 26);
        path.lineTo(15, 24);
        path.lineTo(10, 15);
        path.lineTo(17, 15);
        path.closeSubpath();
        p.setPen(QPen(Qt::white, 1.5));
        // Only the arrow gets a fill. The brush stays set on this painter, but LoadCursors makes a
        // new QPainter per cursor, so other shapes stay outlines.
        p.setBrush(Qt::black);
        p.drawPath(path);
        return;
    }
    case ECursor::Pipette: {
        Outlined(p, Line(QPointF(0.5, 29), QPointF(18, 11.5)));
        QPainterPath bulb;
        bulb.addEllipse(QPointF(23, 6.5), 5, 5);
        Outlined(p, bulb);
        return;
    }
    case ECursor::ClosedHand: Hand(p, false); return;
    case ECursor::OpenHand: Hand(p, true); return;
    case ECursor::Cross:
        Outlined(p, Line(QPointF(16, 3), QPointF(16, 27)));
        Outlined(p, Line(QPointF(4, 15), QPointF(28, 15)));
        return;
    case ECursor::Paint:
    // The stamp variant draws the same tool and then adds the square.
    case ECursor::PaintStamp: {
        QPainterPath tip;
        tip.addEllipse(QPointF(3.5, 3.5), 2.5, 2.5);
        Outlined(p, tip);
        Outlined(p, Line(QPointF(6, 6), QPointF(18, 18)));
        if (cursor == ECursor::PaintStamp) Stamp(p);
        return;
    }
    case ECursor::Smooth:
    case ECursor::SmoothStamp: {
        QPainterPath drop(QPointF(6, 3));
        drop.cubicTo(QPointF(14, 12), QPointF(10, 18), QPointF(6, 18));
        drop.cubicTo(QPointF(2, 18), QPointF(-2, 12), QPointF(6, 3));
        Outlined(p, drop);
        if (cursor == ECursor::SmoothStamp) Stamp(p);
        return;
    }
    case ECursor::DeGhost: {
        QPainterPath ghost(QPointF(3, 3));
        ghost.lineTo(3, 20);
        ghost.lineTo(7, 17);
        ghost.lineTo(11, 20);
        ghost.lineTo(15, 17);
        ghost.lineTo(19, 20);
        ghost.lineTo(19, 9);
        ghost.cubicTo(QPointF(19, 1), QPointF(3, 1), QPointF(3, 9));
        Outlined(p, ghost);
        return;
    }
    case ECursor::Clear:
    case ECursor::ClearStamp: {
        QPainterPath eraser(QPointF(6, 5));
        eraser.lineTo(18, 5);
        eraser.lineTo(18, 13);
        eraser.lineTo(6, 13);
        eraser.closeSubpath();
        Outlined(p, eraser);
        if (cursor == ECursor::ClearStamp) Stamp(p);
        return;
    }
    case ECursor::DragDirection:
        Outlined(p, Line(QPointF(12, 2), QPointF(12, 22)));
        Outlined(p, Line(QPointF(2, 12), QPointF(22, 12)));
        // Each triple is an arrowhead with two wing points around a tip at an axis end; for
        // example, (9,5)-(12,2)-(15,5) caps the top of the vertical line.
        for (const auto& [a, b, c] : {std::array<QPointF, 3>{QPointF(9, 5), QPointF(12, 2), QPointF(15, 5)},
                                      {QPointF(9, 19), QPointF(12, 22), QPointF(15, 19)},
                                      {QPointF(5, 9), QPointF(2, 12), QPointF(5, 15)},
                                      {QPointF(19, 9), QPointF(22, 12), QPointF(19, 15)}}) {
            QPainterPath head(a);
            head.lineTo(b);
            head.lineTo(c);
            Outlined(p, head);
        }
        return;
    case ECursor::Fill: {
        QPainterPath bucket(QPointF(14, 8));
        bucket.lineTo(24, 18);
        bucket.lineTo(17, 25);
        bucket.lineTo(7, 15);
        bucket.closeSubpath();
        Outlined(p, bucket);
        Outlined(p, Line(QPointF(10, 12), QPointF(10, 21)));
        return;
    }
    }
}

}  // namespace

const std::array<SCursorSpec, kCursorCount>& CursorTable() { return kTable; }

void LoadCursors() {
    // Before a QGuiApplication exists it returns without setting the flag, so a later call can
    // still load.
    if (g_loaded || !qGuiApp) return;
    for (int i = 0; i < kCursorCount; ++i) {
        const SCursorSpec& spec = kTable[size_t(i)];
        QPixmap pixmap;
        // A picture in the resource tree takes precedence over the drawn one.
        if (!QFile::exists(QLatin1String(spec.resource)) || !pixmap.load(QLatin1String(spec.resource))) {
            pixmap = QPixmap(32, 32);
            // Cleared first because a new QPixmap's contents are undefined.
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // Relies on the table index matching the enum order.
            Draw(ECursor(i), painter);
        }
        Cursors()[size_t(i)] = QCursor(pixmap, spec.hotX, spec.hotY);
    }
    g_loaded = true;
}

// Returns a reference into the static store, so a reference taken earlier shows the loaded cursor
// once LoadCursors has run.
const QCursor& AppCursor(ECursor cursor) { return Cursors()[size_t(cursor)]; }
