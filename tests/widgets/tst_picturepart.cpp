#include "platform/Pictures.h"
#include "ui/widgets/PicturePart.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

class TestPicturePart : public QObject {
    Q_OBJECT
private slots:
    void drawsWhatTheStretchDraws_data();
    void drawsWhatTheStretchDraws();
};

void TestPicturePart::drawsWhatTheStretchDraws_data()
{
    QTest::addColumn<QSize>("canvasSize");
    QTest::addColumn<QImage::Format>("screen");
    // At the welcome page's design size the drawing kept at that size is
    // drawn; at any other the picture is stretched.
    QTest::newRow("design size, 24-bit screen") << QSize(165, 151) << QImage::Format_RGB32;
    QTest::newRow("design size, with alpha") << QSize(165, 151) << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("enlarged") << QSize(248, 227) << QImage::Format_RGB32;
}

// The welcome picture on the page's ground, drawn by the picture helper, is
// exactly its part stretched over the canvas.
void TestPicturePart::drawsWhatTheStretchDraws()
{
    QFETCH(QSize, canvasSize);
    QFETCH(QImage::Format, screen);
    const QString fileName = QStringLiteral("Welcome-Image.png");
    const QRect source(0, 0, 600, 552);
    QWidget canvas;
    canvas.resize(canvasSize);

    QImage helper(canvasSize, screen);
    helper.fill(QColor(239, 239, 239));
    QImage stretched = helper;
    {
        QPainter p(&helper);
        drawPicturePart(p, canvas, fileName, source);
    }
    {
        QPainter p(&stretched);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(canvasSize)), platform::picture(fileName), QRectF(source));
    }
    QCOMPARE(helper, stretched);
}

QTEST_MAIN(TestPicturePart)
#include "tst_picturepart.moc"
