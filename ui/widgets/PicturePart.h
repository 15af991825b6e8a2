#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

// Draws the part `source` (in picture pixels) of a picture of the
// application's resources into the whole of `canvas` as it is now, each
// direction stretched on its own. A missing picture draws nothing.
void drawPicturePart(QPainter& g, const QWidget& canvas, const QString& fileName, const QRect& source);

// The same with the whole picture as the part.
void drawWholePicture(QPainter& g, const QWidget& canvas, const QString& fileName);
