// Draws the application's pictures: the printer seen for each axis, the jog
// arrows, the two connection status icons, the levelling pictures, the
// pictures of the Get Started pages and the finished print's sample, and
// the pictures the first page shows kept drawn at the size it shows them.
// Run it with the folder to write the files into; resources/make-pictures.sh
// builds and runs it.

#include "platform/DrawnPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextStream>
#include <QTransform>
#include <cmath>

namespace {

const QColor frameColor(74, 80, 88);
const QColor frameEdge(44, 48, 54);
const QColor baseColor(52, 56, 62);
const QColor railColor(176, 184, 192);
const QColor headColor(92, 104, 118);
const QColor fanColor(200, 206, 212);
const QColor heaterColor(170, 60, 50);
const QColor nozzleColor(201, 160, 39);
const QColor bedColor(150, 160, 170);
const QColor bedTopColor(40, 40, 44);
const QColor printColor(74, 144, 217);
const QColor spoolColor(110, 118, 128);
const QColor filamentColor(74, 144, 217);
const QColor axisColor(245, 130, 0);
const QColor axisEdge(170, 80, 0);
// The Get Started pages' photographs: the room behind, the desk they stand on.
const QColor photoBackground(236, 239, 242);
const QColor photoEdge(206, 212, 218);
const QColor backdropTop(232, 234, 236);
const QColor backdropBottom(196, 200, 204);
const QColor cableColor(58, 60, 66);
const QColor plugColor(218, 222, 226);
const QColor metalColor(188, 194, 200);
const QColor portColor(30, 32, 36);
const QColor goldColor(214, 172, 60);
const QColor sdColor(46, 98, 170);
const QColor switchOnColor(200, 48, 40);
const QColor hintColor(46, 160, 68);
// The levelling and quick check pictures.
const QColor gaugeColor(196, 202, 208);
const QColor gaugeEdge(120, 126, 134);
const QColor screwColor(150, 154, 160);
const QColor springColor(190, 170, 60);
const QColor markColor(230, 40, 40);
const QColor checkedColor(255, 110, 53);
const QColor otherPositionColor(170, 176, 184);
const QColor refusedColor(210, 40, 40);
// The heating and load-filament pictures.
const QColor hotColor(222, 52, 32);
const QColor warmColor(250, 176, 40);
const QColor guideColor(28, 30, 34);
const QColor tubeColor(210, 232, 246, 150);
const QColor tubeEdge(150, 180, 200);
const QColor bladeColor(206, 210, 216);

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void box(QPainter& p, const QRectF& r, const QColor& fill, qreal radius = 2)
{
    p.setPen(QPen(frameEdge, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Lays a shape drawn from the origin along the x axis on the line from a
// to b.
QTransform alongLine(QPointF a, QPointF b)
{
    QTransform t;
    t.translate(a.x(), a.y());
    t.rotateRadians(std::atan2(b.y() - a.y(), b.x() - a.x()));
    return t;
}

// A double arrow from a to b; the white rim keeps it readable over the frame.
void doubleArrow(QPainter& p, QPointF a, QPointF b)
{
    const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const qreal shaft = 5, headLength = 22, headHalf = 14;
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(headLength, -headHalf);
    arrow.lineTo(headLength, -shaft);
    arrow.lineTo(length - headLength, -shaft);
    arrow.lineTo(length - headLength, -headHalf);
    arrow.lineTo(length, 0);
    arrow.lineTo(length - headLength, headHalf);
    arrow.lineTo(length - headLength, shaft);
    arrow.lineTo(headLength, shaft);
    arrow.lineTo(headLength, headHalf);
    arrow.closeSubpath();

    const QPainterPath placed = alongLine(a, b).map(arrow);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(placed);
    p.setPen(QPen(axisEdge, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(axisColor);
    p.drawPath(placed);
}

// The axis letter drawn as strokes, so the result does not depend on the
// fonts of the machine that runs this program. centre and height in pixels.
void axisLetter(QPainter& p, char letter, QPointF centre, qreal height)
{
    const qreal w = height * 0.8 / 2, h = height / 2;
    const qreal l = centre.x() - w, r = centre.x() + w, t = centre.y() - h, b = centre.y() + h;
    QPainterPath path;
    switch (letter) {
    case 'X':
        path.moveTo(l, t);
        path.lineTo(r, b);
        path.moveTo(r, t);
        path.lineTo(l, b);
        break;
    case 'Y':
        path.moveTo(l, t);
        path.lineTo(centre);
        path.lineTo(r, t);
        path.moveTo(centre);
        path.lineTo(centre.x(), b);
        break;
    case 'Z':
        path.moveTo(l, t);
        path.lineTo(r, t);
        path.lineTo(l, b);
        path.lineTo(r, b);
        break;
    }
    const qreal stroke = height * 0.2;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, stroke + 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
    p.setPen(QPen(axisColor, stroke, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(path);
}

// Where the parts of the printer sit in a front view.
struct FrontLayout {
    qreal left; // outer edge of the left upright
    qreal right; // outer edge of the right upright
    qreal top;
    qreal baseTop;
    qreal gantryY; // centre of the X rails
    qreal headX; // centre of the print head
    qreal bedY; // top of the build platform
};

// A build platform seen edge-on: the aluminium plate, and along its top the
// dark printing surface, `surface` pixels thick.
void platformEdge(QPainter& p, const QRectF& plate, qreal radius, qreal surface)
{
    box(p, plate, bedColor, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(bedTopColor);
    p.drawRect(QRectF(plate.left() + 1, plate.top() + 0.5, plate.width() - 2, surface));
}

// The heater block under a print head, its top at heaterTop, and the nozzle
// under it; `outline` is the nozzle's outline width.
void heaterAndNozzle(QPainter& p, qreal cx, qreal heaterTop, qreal outline)
{
    box(p, QRectF(cx - 9, heaterTop, 18, 9), heaterColor, 1);
    QPolygonF nozzle;
    nozzle << QPointF(cx - 6, heaterTop + 9) << QPointF(cx + 6, heaterTop + 9) << QPointF(cx, heaterTop + 18);
    p.setPen(QPen(frameEdge, outline));
    p.setBrush(nozzleColor);
    p.drawPolygon(nozzle);
}

void printHead(QPainter& p, qreal cx, qreal railY)
{
    const QRectF body(cx - 22, railY - 20, 44, 40);
    box(p, body, headColor, 5);
    p.setPen(QPen(frameEdge, 1.2));
    p.setBrush(fanColor);
    p.drawEllipse(body.center(), 12, 12);
    p.setPen(QPen(frameEdge, 1.5));
    p.drawLine(body.center() - QPointF(8, 0), body.center() + QPointF(8, 0));
    p.drawLine(body.center() - QPointF(0, 8), body.center() + QPointF(0, 8));
    heaterAndNozzle(p, cx, body.bottom(), 1.2);
}

void printedPart(QPainter& p, qreal cx, qreal bedY, qreal width, qreal height)
{
    const QRectF part(cx - width / 2, bedY - height, width, height);
    p.setPen(QPen(printColor.darker(140), 1.2));
    p.setBrush(printColor);
    p.drawRect(part);
    p.setPen(QPen(printColor.lighter(130), 1));
    for (qreal y = part.top() + 4; y < part.bottom() - 1; y += 4)
        p.drawLine(QPointF(part.left() + 1.5, y), QPointF(part.right() - 1.5, y));
}

void base(QPainter& p, qreal left, qreal right, qreal top, qreal bottom)
{
    box(p, QRectF(left, top, right - left, bottom - top), baseColor, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(frameEdge);
    p.drawRect(QRectF(left + 12, bottom, 16, 4));
    p.drawRect(QRectF(right - 28, bottom, 16, 4));
}

void frontView(QPainter& p, const FrontLayout& f)
{
    const qreal post = 14;
    base(p, f.left - 10, f.right + 10, f.baseTop, f.baseTop + 20);

    // Build platform on its carriage.
    const qreal bedLeft = f.left + post + 12, bedRight = f.right - post - 12;
    const qreal cx = (f.left + f.right) / 2;
    box(p, QRectF(cx - 30, f.bedY + 9, 60, f.baseTop - f.bedY - 9), frameColor, 1);
    platformEdge(p, QRectF(bedLeft, f.bedY, bedRight - bedLeft, 9), 1, 2.5);
    printedPart(p, cx, f.bedY, 30, 22);

    // Frame: two uprights and the top bar, with the Z lead screws inside.
    p.setPen(QPen(railColor.darker(115), 2));
    for (qreal x : { f.left + post + 5, f.right - post - 5 })
        p.drawLine(QPointF(x, f.top + post), QPointF(x, f.baseTop));
    box(p, QRectF(f.left, f.top, post, f.baseTop - f.top), frameColor);
    box(p, QRectF(f.right - post, f.top, post, f.baseTop - f.top), frameColor);
    box(p, QRectF(f.left, f.top, f.right - f.left, post), frameColor);

    // X gantry: two rails between the end blocks that ride on the uprights.
    p.setPen(QPen(railColor.darker(140), 1));
    p.setBrush(railColor);
    for (qreal dy : { -7.0, 5.0 })
        p.drawRect(QRectF(f.left + post, f.gantryY + dy, f.right - f.left - 2 * post, 3));
    box(p, QRectF(f.left + post - 4, f.gantryY - 14, 16, 28), headColor, 2);
    box(p, QRectF(f.right - post - 12, f.gantryY - 14, 16, 28), headColor, 2);
    printHead(p, f.headX, f.gantryY);
}

QImage viewX()
{
    QImage image = canvas(250, 268);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const FrontLayout f { 22, 228, 8, 238, 150, 150, 210 };
    frontView(p, f);
    doubleArrow(p, QPointF(52, 68), QPointF(198, 68));
    axisLetter(p, 'X', QPointF(125, 40), 18);
    return image;
}

QImage viewZ()
{
    QImage image = canvas(250, 268);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const FrontLayout f { 14, 196, 8, 238, 96, 70, 206 };
    frontView(p, f);
    doubleArrow(p, QPointF(146, 30), QPointF(146, 180));
    axisLetter(p, 'Z', QPointF(178, 40), 24);
    return image;
}

// Seen from the right-hand side: the front of the printer faces left, the
// build platform slides front to back under the gantry, the spool hangs at
// the back.
QImage viewY()
{
    QImage image = canvas(250, 268);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal baseTop = 238, post = 16, postX = 96, top = 8, bedY = 206;
    base(p, 8, 196, baseTop, baseTop + 20);

    // The upright seen edge-on; the platform slides through the frame, so it
    // is drawn in front to keep its outline whole.
    box(p, QRectF(postX, top, post, baseTop - top), frameColor);

    // Y rails on the base and the platform riding on them.
    p.setPen(QPen(railColor.darker(140), 1));
    p.setBrush(railColor);
    p.drawRect(QRectF(14, baseTop - 6, 176, 4));
    box(p, QRectF(40, bedY + 9, 100, baseTop - 6 - bedY - 9), frameColor, 1);
    platformEdge(p, QRectF(24, bedY, 132, 9), 1, 2.5);
    printedPart(p, 90, bedY, 30, 22);

    // The spool holder at the back of the upright.
    box(p, QRectF(postX + post, 34, 42, 8), frameColor, 1);
    const QPointF hub(postX + post + 48, 58);
    p.setPen(QPen(frameEdge, 1.5));
    p.setBrush(spoolColor);
    p.drawEllipse(hub, 30, 30);
    p.setBrush(filamentColor);
    p.drawEllipse(hub, 22, 22);
    p.setBrush(spoolColor.lighter(140));
    p.drawEllipse(hub, 7, 7);
    QPainterPath filament;
    filament.moveTo(hub + QPointF(-18, 12));
    filament.cubicTo(hub + QPointF(-40, 60), QPointF(postX + 40, 70), QPointF(postX + 8, 86));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(filamentColor, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(filament);

    // The gantry end block and the head, both seen from the side.
    const qreal railY = 110;
    box(p, QRectF(postX - 4, railY - 16, post + 8, 32), headColor, 2);
    const qreal cx = postX + post / 2 - 10;
    box(p, QRectF(cx - 20, railY - 20, 40, 40), headColor, 5);
    p.setPen(QPen(frameEdge, 1.2));
    p.setBrush(railColor);
    p.drawEllipse(QPointF(postX + post / 2, railY - 6), 3, 3);
    p.drawEllipse(QPointF(postX + post / 2, railY + 6), 3, 3);
    heaterAndNozzle(p, cx, railY + 20, 1.5);

    doubleArrow(p, QPointF(16, 170), QPointF(180, 170));
    axisLetter(p, 'Y', QPointF(30, 134), 24);
    return image;
}

// A solid arrow for the 48 x 48 jog button icon, pointing right before it is
// turned by angle degrees.
QImage jogArrow(qreal angle)
{
    QImage image = canvas(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(24, 24);
    p.rotate(angle);
    QPolygonF arrow;
    arrow << QPointF(-17, -6) << QPointF(2, -6) << QPointF(2, -16) << QPointF(19, 0) << QPointF(2, 16)
          << QPointF(2, 6) << QPointF(-17, 6);
    p.setPen(QPen(QColor(64, 64, 64), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(64, 64, 64));
    p.drawPolygon(arrow);
    return image;
}

QImage statusOk()
{
    QImage image = canvas(40, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 120, 50), 1.5));
    p.setBrush(QColor(46, 160, 68));
    p.drawEllipse(QPointF(20, 20), 18.5, 18.5);
    QPainterPath tick;
    tick.moveTo(11, 20.5);
    tick.lineTo(17.5, 27);
    tick.lineTo(29, 13.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

QImage statusWarn()
{
    QImage image = canvas(40, 40);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF triangle;
    triangle << QPointF(20, 3) << QPointF(38, 36) << QPointF(2, 36);
    p.setPen(QPen(QColor(200, 130, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 178, 30));
    p.drawPolygon(triangle);
    const QColor mark(40, 40, 40);
    p.setPen(QPen(mark, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 14), QPointF(20, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(20, 31), 2.6, 2.6);
    return image;
}

// The Get Started pages' photographs are JPEG files: no transparency, so
// they are drawn on an opaque background, with the desk the things stand on
// as a band from deskTop down. The pages draw a part of each; the desk ends
// at the lower edge of that part.
QImage deskPhoto(int width, int height, qreal deskTop, qreal deskHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(photoBackground);
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.setBrush(photoEdge);
    p.drawRect(QRectF(0, deskTop, width, deskHeight));
    return image;
}

// The Get Started pages draw the part from 15 pixels below the top, 450 by
// 220; the bands above and below it stay plain.
QImage getStartedPhoto()
{
    return deskPhoto(450, 250, 200, 35);
}

// A solid arrow from a to b in the hint colour, to show the hand's move.
void moveArrow(QPainter& p, QPointF a, QPointF b)
{
    const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
    QPolygonF arrow;
    arrow << QPointF(0, -5) << QPointF(length - 20, -5) << QPointF(length - 20, -14) << QPointF(length, 0)
          << QPointF(length - 20, 14) << QPointF(length - 20, 5) << QPointF(0, 5);
    p.setPen(QPen(hintColor.darker(130), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(hintColor);
    p.drawPolygon(alongLine(a, b).map(arrow));
}

// A cable leaving a plug at `from` and running off the picture at `to`.
void cable(QPainter& p, QPointF from, QPointF bend, QPointF to)
{
    QPainterPath path;
    path.moveTo(from);
    path.quadTo(bend, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cableColor, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// The back of the printer's base, where the power switch, the power socket
// and the USB port sit.
void printerBack(QPainter& p, const QRectF& r)
{
    box(p, r, baseColor, 8);
    p.setPen(QPen(frameEdge.lighter(150), 1));
    for (qreal x = r.left() + 18; x < r.left() + 90; x += 9)
        p.drawLine(QPointF(x, r.top() + 20), QPointF(x, r.bottom() - 20));
}

// Printer back: the rocker switch flipped to "on", the mains cable in.
QImage powerImage()
{
    QImage image = getStartedPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    printerBack(p, QRectF(20, 60, 300, 140));

    // Power socket with the plug in and the cable running off to the right.
    box(p, QRectF(120, 100, 56, 60), portColor, 4);
    box(p, QRectF(126, 106, 44, 48), plugColor.darker(160), 4);
    cable(p, QPointF(170, 130), QPointF(300, 230), QPointF(450, 215));

    // Rocker switch: the lit half pressed in.
    box(p, QRectF(210, 96, 40, 68), portColor, 4);
    box(p, QRectF(214, 100, 32, 30), switchOnColor, 3);
    box(p, QRectF(214, 130, 32, 30), switchOnColor.darker(170), 3);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(230, 106), QPointF(230, 122));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(230, 146), 7, 7);

    // The status light beside it is on.
    p.setPen(QPen(hintColor.darker(130), 1.5));
    p.setBrush(hintColor.lighter(120));
    p.drawEllipse(QPointF(284, 114), 7, 7);

    moveArrow(p, QPointF(300, 70), QPointF(252, 100));
    return image;
}

// The SD card going into the slot at the printer's front edge.
QImage sdImage()
{
    QImage image = getStartedPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    printerBack(p, QRectF(20, 90, 210, 120));
    // The slot, open to the right.
    box(p, QRectF(180, 140, 50, 14), portColor, 2);

    // The card, contacts first, label side up.
    const QRectF card(240, 112, 120, 70);
    QPolygonF outline;
    outline << card.topLeft() << QPointF(card.right() - 18, card.top())
            << QPointF(card.right(), card.top() + 18) << card.bottomRight() << card.bottomLeft();
    p.setPen(QPen(sdColor.darker(150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sdColor);
    p.drawPolygon(outline);
    p.setPen(Qt::NoPen);
    p.setBrush(goldColor);
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(card.left() + 6, card.top() + 8 + i * 8, 12, 5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(card.left() + 34, card.top() + 14, 66, 42), 4, 4);

    moveArrow(p, QPointF(420, 147), QPointF(370, 147));
    return image;
}

// A USB plug seen from above: the body, the metal shell and the cable behind.
void usbPlug(QPainter& p, const QRectF& body, const QRectF& shell)
{
    box(p, shell, metalColor, 2);
    box(p, body, plugColor, 6);
    p.setPen(QPen(plugColor.darker(130), 1.5));
    for (qreal x = body.left() + 14; x < body.right() - 10; x += 8)
        p.drawLine(QPointF(x, body.top() + 8), QPointF(x, body.bottom() - 8));
}

// The square USB plug going into the port at the back of the printer.
QImage usb1Image()
{
    QImage image = getStartedPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    printerBack(p, QRectF(20, 60, 210, 140));

    // The printer's USB port: a square socket with its top corners cut.
    QPolygonF socket;
    socket << QPointF(170, 108) << QPointF(202, 108) << QPointF(212, 118) << QPointF(212, 152)
           << QPointF(170, 152) << QPointF(170, 108);
    p.setPen(QPen(metalColor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(portColor);
    p.drawPolygon(socket);
    p.setPen(Qt::NoPen);
    p.setBrush(plugColor.darker(160));
    p.drawRect(QRectF(180, 124, 22, 14));

    usbPlug(p, QRectF(290, 104, 80, 52), QRectF(262, 110, 30, 40));
    cable(p, QPointF(368, 130), QPointF(420, 130), QPointF(450, 190));
    moveArrow(p, QPointF(330, 84), QPointF(226, 100));
    return image;
}

// The flat USB plug going into the side of a laptop.
QImage usb2Image()
{
    QImage image = getStartedPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The laptop: its screen leaning back and its base seen from the side.
    QPolygonF screen;
    screen << QPointF(40, 40) << QPointF(190, 40) << QPointF(210, 170) << QPointF(60, 170);
    p.setPen(QPen(frameEdge, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(frameColor);
    p.drawPolygon(screen);
    QPolygonF glass;
    glass << QPointF(52, 50) << QPointF(180, 50) << QPointF(197, 160) << QPointF(69, 160);
    p.setBrush(QColor(120, 170, 220));
    p.drawPolygon(glass);
    box(p, QRectF(30, 170, 210, 22), railColor, 6);

    // The USB port on the base's side, open to the right.
    box(p, QRectF(222, 176, 18, 10), portColor, 1);

    usbPlug(p, QRectF(300, 162, 70, 38), QRectF(262, 170, 40, 22));
    cable(p, QPointF(368, 181), QPointF(420, 181), QPointF(450, 120));
    moveArrow(p, QPointF(320, 140), QPointF(250, 168));
    return image;
}

// The first picture a new owner sees: the printer ready on the desk, a first
// print on its platform.
QImage welcomeImage()
{
    QImage image = canvas(600, 552);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 236, 246));
    p.drawEllipse(QPointF(300, 290), 286, 256);
    p.setBrush(QColor(200, 206, 212));
    p.drawEllipse(QPointF(300, 520), 250, 22);

    p.translate(52, 14);
    p.scale(2, 2);
    const FrontLayout f { 22, 228, 8, 238, 120, 125, 190 };
    frontView(p, f);
    return image;
}

// --- Levelling pictures ---------------------------------------------------------
// The one-screen pages show the top-left 450 x 208 of each photograph-like
// picture; the pictures are a little larger, the scene kept inside that
// region.

QImage photo(int width, int height, const QColor& top, const QColor& bottom)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(image.rect(), sky);
    return image;
}

// A hot end seen from the side, its nozzle tip at tip.
void hotEnd(QPainter& p, QPointF tip, qreal scale)
{
    const qreal s = scale;
    box(p, QRectF(tip.x() - 60 * s, tip.y() - 150 * s, 120 * s, 70 * s), headColor, 6 * s);
    p.setPen(QPen(frameEdge, 1.2));
    p.setBrush(fanColor);
    p.drawEllipse(QPointF(tip.x(), tip.y() - 115 * s), 24 * s, 24 * s);
    box(p, QRectF(tip.x() - 8 * s, tip.y() - 80 * s, 16 * s, 22 * s), railColor, 1);
    box(p, QRectF(tip.x() - 30 * s, tip.y() - 58 * s, 60 * s, 30 * s), heaterColor, 3 * s);
    QPolygonF nozzle;
    nozzle << QPointF(tip.x() - 16 * s, tip.y() - 28 * s) << QPointF(tip.x() + 16 * s, tip.y() - 28 * s)
           << QPointF(tip.x() + 5 * s, tip.y() - 2 * s) << QPointF(tip.x() + 2 * s, tip.y())
           << QPointF(tip.x() - 2 * s, tip.y()) << QPointF(tip.x() - 5 * s, tip.y() - 2 * s);
    p.setPen(QPen(nozzleColor.darker(150), 1.5));
    p.setBrush(nozzleColor);
    p.drawPolygon(nozzle);
}

// The bed seen edge-on: its dark printing surface on the aluminium plate.
void bedEdge(QPainter& p, qreal left, qreal right, qreal top)
{
    platformEdge(p, QRectF(left, top, right - left, 16), 2, 4);
}

// A feeler-gauge blade from the left end x0 to x1 at height y, with its
// holder on the right.
void feelerGauge(QPainter& p, qreal x0, qreal x1, qreal y)
{
    p.setPen(QPen(gaugeEdge, 1));
    p.setBrush(gaugeColor);
    p.drawRoundedRect(QRectF(x0, y - 2, x1 - x0, 4), 2, 2);
    box(p, QRectF(x1 - 4, y - 14, 90, 28), gaugeColor.darker(110), 6);
    p.setPen(QPen(gaugeEdge, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x1 + 66, y), 7, 7);
}

// A fingertip pushing the gauge to and fro, shown by a small double arrow.
void toAndFro(QPainter& p, QPointF centre)
{
    p.save();
    p.translate(centre);
    p.scale(0.45, 0.45);
    doubleArrow(p, QPointF(-70, 0), QPointF(70, 0));
    p.restore();
}

// The starting height: the nozzle at the bed centre just touching a feeler
// gauge laid on the bed.
QImage startingHeight()
{
    QImage image = photo(480, 224, backdropTop, backdropBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bedTop = 156;
    bedEdge(p, 12, 438, bedTop);
    feelerGauge(p, 120, 330, bedTop - 3);
    hotEnd(p, QPointF(190, bedTop - 5), 0.95);
    toAndFro(p, QPointF(280, 120));
    return image;
}

// A bed corner seen at a slant, the nozzle above it and the gauge under
// the nozzle.
QImage levelingPosition()
{
    QImage image = photo(480, 224, QColor(226, 230, 234), QColor(186, 190, 196));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF plate;
    plate << QPointF(40, 190) << QPointF(436, 190) << QPointF(380, 122) << QPointF(96, 122);
    p.setPen(QPen(frameEdge, 1.5));
    p.setBrush(bedColor);
    p.drawPolygon(plate.translated(0, 10));
    p.drawRect(QRectF(40, 190, 396, 10));
    p.setBrush(bedTopColor);
    p.drawPolygon(plate);
    // The corner under the nozzle, ringed.
    p.setPen(QPen(markColor, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(118, 170), 34, 16);
    QPolygonF blade;
    blade << QPointF(86, 172) << QPointF(300, 172) << QPointF(300, 168) << QPointF(92, 168);
    p.setPen(QPen(gaugeEdge, 1));
    p.setBrush(gaugeColor);
    p.drawPolygon(blade);
    box(p, QRectF(296, 156, 96, 28), gaugeColor.darker(110), 6);
    hotEnd(p, QPointF(118, 166), 0.8);
    toAndFro(p, QPointF(250, 140));
    return image;
}

// A levelling screw under one corner of the bed, the Allen wrench in it and
// an arrow that turns the way that tightens it.
QImage levelingScrews()
{
    QImage image = photo(480, 224, QColor(222, 224, 228), QColor(180, 184, 190));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Carriage below, bed above, the spring and screw between them.
    box(p, QRectF(20, 150, 410, 22), frameColor, 2);
    bedEdge(p, 20, 430, 60);
    const qreal sx = 150;
    p.setPen(QPen(springColor.darker(130), 4, Qt::SolidLine, Qt::RoundCap));
    for (qreal y = 84; y < 146; y += 10)
        p.drawLine(QPointF(sx - 18, y), QPointF(sx + 18, y + 5));
    box(p, QRectF(sx - 4, 76, 8, 92), screwColor, 1);
    box(p, QRectF(sx - 20, 172, 40, 14), screwColor, 3);
    // The wrench: short leg in the screw head, long leg to the right.
    QPainterPath wrench;
    wrench.moveTo(sx, 186);
    wrench.lineTo(sx, 192);
    wrench.quadTo(sx, 198, sx + 8, 198);
    wrench.lineTo(sx + 250, 198);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(frameEdge, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wrench);
    p.setPen(QPen(QColor(70, 74, 80), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wrench);
    // Annotation: the screw ringed, and a turning arrow beside it.
    p.setPen(QPen(markColor, 3));
    p.drawEllipse(QPointF(sx, 178), 36, 22);
    QPainterPath turn;
    turn.arcMoveTo(QRectF(sx + 60, 96, 90, 44), 200);
    turn.arcTo(QRectF(sx + 60, 96, 90, 44), 200, -250);
    p.setPen(QPen(markColor, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(turn);
    const QPointF end = turn.currentPosition();
    QPolygonF head;
    head << end + QPointF(-12, -10) << end + QPointF(10, -2) << end + QPointF(-8, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(markColor);
    p.drawPolygon(head);
    return image;
}

// The bed seen from above: the plate and its printing surface `bed`.
void bedFromAbove(QPainter& p, const QRectF& bed)
{
    box(p, bed.adjusted(-8, -8, 8, 8), bedColor, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(bedTopColor);
    p.drawRoundedRect(bed, 4, 4);
}

// The plan of the two checks: the bed from above with the centre, where the
// starting height is checked, and the four corners, visited in turn.
QImage checkLayout()
{
    QImage image = canvas(300, 339);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    bedFromAbove(p, QRectF(30, 20, 240, 290));

    // Corners 2, 3, 4, 5 in the procedure's order: front left, front right,
    // back right, back left (the front of the printer at the bottom).
    const QPointF corners[] = { { 60, 270 }, { 240, 290 }, { 240, 60 }, { 60, 80 } };
    p.setPen(QPen(axisColor, 3, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i)
        p.drawLine(corners[i], corners[(i + 1) % 4]);
    for (const QPointF& corner : corners) {
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(printColor);
        p.drawEllipse(corner, 13, 13);
    }
    const QPointF centre(150, 165);
    p.setPen(QPen(nozzleColor, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 20, 20);
    p.drawLine(centre - QPointF(30, 0), centre + QPointF(30, 0));
    p.drawLine(centre - QPointF(0, 30), centre + QPointF(0, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(nozzleColor);
    p.drawEllipse(centre, 6, 6);
    return image;
}

// --- Quick check pictures ------------------------------------------------------
// One picture per check position, drawn whole into a nearly square canvas:
// above, the bed seen from above with the three positions and the one being
// checked ringed; below, the nozzle over the bed seen from the side with the
// feeler gauge between them, as it should feel at that position.

enum class GaugeFit {
    Loose, // a clear gap above the blade
    Touching, // the nozzle rests on the blade: slight resistance
    Blocked, // the blade does not go under the nozzle
};

// The bed from above (front at the bottom) and the check positions on it, in
// printer millimetres; `checked` is the position of this picture (0 to 2).
void checkPositions(QPainter& p, const QRectF& bed, int checked)
{
    const qreal bedWidthMm = 215, bedDepthMm = 250;
    bedFromAbove(p, bed);
    const QPointF positions[] = { { 195, 125 }, { 20, 220 }, { 20, 20 } };
    for (int i = 0; i < 3; ++i) {
        const QPointF at(bed.left() + positions[i].x() / bedWidthMm * bed.width(),
            bed.bottom() - positions[i].y() / bedDepthMm * bed.height());
        if (i == checked) {
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(checkedColor);
            p.drawEllipse(at, 15, 15);
            p.setPen(QPen(checkedColor, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 24, 24);
        } else {
            p.setPen(QPen(otherPositionColor, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, 9, 9);
        }
    }
}

// The blue gauge's blade seen edge-on from x0 to x1, lying on the bed at
// bedTop, and its holder on the right.
void gaugeBlade(QPainter& p, qreal x0, qreal x1, qreal bedTop, qreal thickness)
{
    p.setPen(QPen(gaugeEdge, 1));
    p.setBrush(gaugeColor);
    p.drawRoundedRect(QRectF(x0, bedTop - thickness, x1 - x0, thickness), 2, 2);
    box(p, QRectF(x1 - 4, bedTop - thickness / 2 - 16, 96, 32), printColor, 6);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x1 + 70, bedTop - thickness / 2), 7, 7);
}

// The nozzle over the bed edge with the gauge: loose, touching or blocked.
void gaugeAtNozzle(QPainter& p, const QRectF& area, GaugeFit fit)
{
    const qreal bedTop = area.bottom() - 24;
    const qreal nozzleX = area.left() + area.width() * 0.36;
    const qreal blade = 8, head = 0.75;
    bedEdge(p, area.left() + 10, area.right() - 10, bedTop);
    switch (fit) {
    case GaugeFit::Loose: {
        const qreal tip = bedTop - blade - 34;
        gaugeBlade(p, nozzleX - 90, nozzleX + 130, bedTop, blade);
        hotEnd(p, QPointF(nozzleX, tip), head);
        // The gap above the blade, measured.
        const qreal x = nozzleX - 40, bottom = bedTop - blade - 2;
        p.setPen(QPen(axisColor, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, tip), QPointF(x, bottom));
        p.drawLine(QPointF(x - 8, tip), QPointF(x + 8, tip));
        p.drawLine(QPointF(x - 8, bottom), QPointF(x + 8, bottom));
        toAndFro(p, QPointF(nozzleX + 150, bedTop - 56));
        break;
    }
    case GaugeFit::Touching:
        gaugeBlade(p, nozzleX - 90, nozzleX + 130, bedTop, blade);
        hotEnd(p, QPointF(nozzleX, bedTop - blade), head);
        toAndFro(p, QPointF(nozzleX + 150, bedTop - 56));
        break;
    case GaugeFit::Blocked: {
        // The blade butts against the nozzle tip, which is too low for it.
        hotEnd(p, QPointF(nozzleX, bedTop - 1), head);
        gaugeBlade(p, nozzleX + 7, nozzleX + 200, bedTop, blade);
        const QPointF mark(nozzleX + 130, bedTop - 60);
        p.setPen(QPen(refusedColor, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mark + QPointF(-16, -16), mark + QPointF(16, 16));
        p.drawLine(mark + QPointF(16, -16), mark + QPointF(-16, 16));
        break;
    }
    }
}

QImage quickCheckPicture(int position, GaugeFit fit)
{
    QImage image = photo(472, 452, backdropTop, backdropBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    checkPositions(p, QRectF(156, 22, 160, 186), position);
    gaugeAtNozzle(p, QRectF(16, 236, 440, 200), fit);
    return image;
}

QImage quickCheckFirst()
{
    return quickCheckPicture(0, GaugeFit::Loose);
}

QImage quickCheckSecond()
{
    return quickCheckPicture(1, GaugeFit::Touching);
}

QImage quickCheckThird()
{
    return quickCheckPicture(2, GaugeFit::Blocked);
}

// --- Heating and load-filament pictures -----------------------------------------

// The hot icon: the etched heater trace of a build platform glowing from red
// in the middle to yellow at the rim, with heat rising above it. The page
// draws all 80 x 80 pixels into a small square beside each heat button.
QImage hotIcon()
{
    QImage image = canvas(80, 80);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(6, 30, 68, 44);
    box(p, plate, QColor(60, 64, 70), 6);

    QRadialGradient glow(plate.center(), 40);
    glow.setColorAt(0, hotColor);
    glow.setColorAt(1, warmColor);
    QPainterPath trace;
    const qreal top = plate.top() + 8, bottom = plate.bottom() - 8;
    qreal x = plate.left() + 10;
    trace.moveTo(x, bottom);
    for (int i = 0; i < 5; ++i, x += 12) {
        trace.lineTo(x, top);
        trace.lineTo(x + 6, top);
        trace.lineTo(x + 6, bottom);
        trace.lineTo(x + 12, bottom);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(glow), 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(trace);

    // Three waves of heat over the plate.
    p.setPen(QPen(hotColor, 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal cx = 22 + i * 18;
        QPainterPath wave;
        wave.moveTo(cx, 26);
        wave.cubicTo(cx - 7, 20, cx + 7, 14, cx, 6);
        p.drawPath(wave);
    }
    return image;
}

// The load-filament pages show the top-left 450 x 112 of each picture, side
// by side with the steps they illustrate.
QImage filamentPhoto()
{
    return deskPhoto(450, 120, 100, 20);
}

// A spool seen from its side on the spool holder's arm, which reaches to
// armEnd on the right.
void spool(QPainter& p, QPointF centre, qreal radius, qreal armEnd)
{
    p.setPen(QPen(spoolColor.darker(140), 2));
    p.setBrush(spoolColor);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(filamentColor);
    p.drawEllipse(centre, radius - 6, radius - 6);
    p.setPen(QPen(filamentColor.darker(130), 1));
    p.setBrush(Qt::NoBrush);
    for (qreal r = radius - 12; r > radius * 0.45; r -= 5)
        p.drawEllipse(centre, r, r);
    p.setPen(QPen(spoolColor.darker(140), 2));
    p.setBrush(spoolColor.lighter(120));
    p.drawEllipse(centre, radius * 0.4, radius * 0.4);
    // The holder's arm through the hub.
    box(p, QRectF(centre.x() - 6, centre.y() - 6, armEnd - centre.x() + 6, 12), railColor, 3);
}

// A strand of filament along a path.
void strand(QPainter& p, const QPainterPath& path)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(filamentColor.darker(140), 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(filamentColor, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A small pair of open scissors, the pivot at `pivot` and the blades
// pointing down, open around what they cut.
void scissors(QPainter& p, QPointF pivot)
{
    p.save();
    p.translate(pivot);
    p.rotate(-90);
    p.setPen(QPen(bladeColor.darker(160), 1.5));
    p.setBrush(bladeColor);
    QPolygonF upper, lower;
    upper << QPointF(0, 0) << QPointF(-34, -12) << QPointF(-36, -7);
    lower << QPointF(0, 0) << QPointF(-34, 12) << QPointF(-36, 7);
    p.drawPolygon(upper);
    p.drawPolygon(lower);
    p.setPen(QPen(hotColor.darker(120), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, -8), 6, 5);
    p.drawEllipse(QPointF(14, 8), 6, 5);
    p.restore();
}

// Step A: the spool on its holder, the loose end pointing up towards the
// filament guide, and its tip cut flat.
QImage filament1Image()
{
    QImage image = filamentPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The printer's side and the guide's arm at its top.
    box(p, QRectF(300, 4, 24, 96), frameColor, 3);
    box(p, QRectF(222, 8, 80, 8), railColor, 2);
    p.setPen(QPen(guideColor, 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(222, 12), 8, 8);

    spool(p, QPointF(120, 62), 38, 300);
    // The loose end leaves the top of the spool and points at the guide.
    QPainterPath end;
    end.moveTo(120, 26);
    end.cubicTo(150, 22, 176, 34, 204, 22);
    strand(p, end);
    p.setPen(QPen(hintColor, 2, Qt::DashLine, Qt::RoundCap));
    p.drawLine(QPointF(206, 21), QPointF(216, 16));

    // The tip close up: the end cut straight across, the scissors at the cut.
    p.setPen(QPen(photoEdge.darker(120), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(338, 10, 104, 84), 8, 8);
    QPainterPath tip;
    tip.moveTo(346, 70);
    tip.lineTo(398, 70);
    strand(p, tip);
    p.setPen(QPen(filamentColor.lighter(150), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(402, 70), QPointF(432, 70));
    p.setPen(QPen(markColor, 2, Qt::DashLine));
    p.drawLine(QPointF(400, 58), QPointF(400, 84));
    scissors(p, QPointF(400, 40));
    return image;
}

// Step B: the filament running up through the black guide and on through
// the clear tube to the extruder on top of the printer.
QImage filament2Image()
{
    QImage image = filamentPhoto();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    box(p, QRectF(170, 40, 270, 60), frameColor, 4);
    // The extruder on top, the hole it takes the filament through.
    box(p, QRectF(350, 12, 50, 30), headColor, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(portColor);
    p.drawEllipse(QPointF(375, 14), 4, 3);

    spool(p, QPointF(70, 62), 36, 170);
    const QPointF guide(150, 18);
    QPainterPath up;
    up.moveTo(96, 40);
    up.quadTo(140, 40, guide.x(), guide.y());
    QPainterPath through;
    through.moveTo(guide);
    through.cubicTo(QPointF(190, -6), QPointF(330, -10), QPointF(375, 12));
    strand(p, up);
    strand(p, through);

    // The clear tube over the strand from the guide to the extruder.
    QPainterPath tube;
    tube.moveTo(guide + QPointF(8, -4));
    tube.cubicTo(QPointF(196, -8), QPointF(330, -12), QPointF(375, 8));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tubeEdge, 11, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(tube);
    p.setPen(QPen(tubeColor, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(tube);
    strand(p, through);

    // The black guide the filament passes first.
    p.setPen(QPen(guideColor, 6));
    p.drawEllipse(guide, 8, 8);
    box(p, QRectF(guide.x() + 6, guide.y() - 3, 20, 6), guideColor, 2);

    moveArrow(p, QPointF(110, 74), QPointF(138, 36));
    moveArrow(p, QPointF(250, 30), QPointF(320, 30));
    return image;
}

// The sample print of the first test print: a bracelet, a ring printed
// layer by layer, lying on the build surface. 616 x 522, opaque (a JPEG).
QImage braceletSamplePrint()
{
    QImage image = photo(616, 522, backdropTop, backdropBottom);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The build surface in perspective.
    QPolygonF surface;
    surface << QPointF(70, 150) << QPointF(546, 150) << QPointF(606, 470) << QPointF(10, 470);
    p.setPen(QPen(frameEdge, 2));
    p.setBrush(bedTopColor);
    p.drawPolygon(surface);

    const QPointF centre(308, 330);
    const qreal rx = 190, ry = 78, wall = 14, layer = 3;
    const int layers = 24;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 22));
    p.drawEllipse(centre + QPointF(6, 8), rx + wall, ry + wall * 0.6);

    // Each layer is one ring of filament, a little above the one before;
    // alternate shades show the layer lines.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < layers; ++i) {
        const QColor shade = (i % 2) ? printColor : printColor.darker(118);
        p.setPen(QPen(shade, wall));
        p.drawEllipse(centre - QPointF(0, i * layer), rx, ry);
    }
    p.setPen(QPen(printColor.lighter(135), wall - 4));
    p.drawEllipse(centre - QPointF(0, layers * layer), rx, ry);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: DrawPictures <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        QImage image;
        const char* format;
    } pictures[] = {
        { "TarvoViewX.png", viewX(), "PNG" },
        { "TarvoViewY.png", viewY(), "PNG" },
        { "TarvoViewZ.png", viewZ(), "PNG" },
        { "ArrowLeft.png", jogArrow(180), "PNG" },
        { "ArrowRight.png", jogArrow(0), "PNG" },
        { "ArrowUp.png", jogArrow(-90), "PNG" },
        { "ArrowDown.png", jogArrow(90), "PNG" },
        { "Status-Icon-OK.png", statusOk(), "PNG" },
        { "Status-Icon-Warn.png", statusWarn(), "PNG" },
        { "IMG_2115_cropped.JPG", startingHeight(), "JPG" },
        { "IMG_2109_cropped.JPG", levelingPosition(), "JPG" },
        { "IMG_2119_cropped_annotated.jpg", levelingScrews(), "JPG" },
        { "check_layout.png", checkLayout(), "PNG" },
        { "SL1.jpg", quickCheckFirst(), "JPG" },
        { "SL2.jpg", quickCheckSecond(), "JPG" },
        { "SL3.jpg", quickCheckThird(), "JPG" },
        { "Welcome-Image.png", welcomeImage(), "PNG" },
        { "PowerImage.jpg", powerImage(), "JPG" },
        { "SDImage.jpg", sdImage(), "JPG" },
        { "USB1Image.jpg", usb1Image(), "JPG" },
        { "USB2Image.jpg", usb2Image(), "JPG" },
        { "BraceletSamplePrint.jpg", braceletSamplePrint(), "JPG" },
        { "hbp_etch_testing_coloring.png", hotIcon(), "PNG" },
        { "Filament1Image.jpg", filament1Image(), "JPG" },
        { "Filament2Image.jpg", filament2Image(), "JPG" },
    };
    for (const auto& picture : pictures) {
        const QString path = out.filePath(QString::fromLatin1(picture.name));
        // The photographs are JPEG files; the rest keep the encoder's defaults.
        const bool jpeg = qstrcmp(picture.format, "JPG") == 0;
        if (!picture.image.save(path, picture.format, jpeg ? 90 : -1)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }

    // The welcome picture the window shows at start, kept stretched to its
    // canvas's design size: the start then decodes that small file, not the
    // whole picture. Each is drawn from the file just written, as the
    // program's picture helper stretches a part of it into a canvas.
    const struct {
        const char* name;
        QRect source;
        QSize size;
    } drawnAhead[] = {
        { "Welcome-Image.png", QRect(0, 0, 600, 552), QSize(165, 151) },
    };
    if (!out.mkpath(QStringLiteral("drawn"))) {
        err << "cannot make " << out.filePath(QStringLiteral("drawn")) << "\n";
        return 1;
    }
    for (const auto& part : drawnAhead) {
        const QString name = QString::fromLatin1(part.name);
        const QPixmap picture(out.filePath(name));
        QImage image = canvas(part.size.width(), part.size.height());
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(part.size)), picture, QRectF(part.source));
        }
        const QString path = out.filePath(platform::drawnPictureName(name, part.source, part.size));
        if (picture.isNull() || !image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
