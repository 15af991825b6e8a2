/*
 * Compares the drawings kept under ":/drawn", each a part of a picture already stretched to one
 * size, with a fresh stretch made by QPainter. A kept drawing's name carries the picture, the part
 * and the size. One test walks the names found in the resources and works back to those values,
 * while the others ask for a drawing by them and take a null pixmap to mean that none applies. The
 * picture override outlives a single call, so the test that sets it takes it away at the end.
 */
#include "platform/DrawnPictures.h"
#include "platform/Pictures.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

class TestDrawnPictures : public QObject {
    Q_OBJECT
private slots:
    void eachKeptDrawingIsItsPictureStretched();
    void aKeptDrawingIsFoundByItsPartAndSize_data();
    void aKeptDrawingIsFoundByItsPartAndSize();
    void aTestPictureStandsInForTheKeptDrawing();
};

namespace {
const QString welcome = QStringLiteral("Welcome-Image.png");
const QRect welcomePart(0, 0, 600, 552);
const QSize welcomeCanvas(165, 151);
} // namespace

// Every kept drawing holds, pixel for pixel, what stretching its part of the
// picture into its size draws: drawing it in place of the stretch changes
// nothing on the screen.
void TestDrawnPictures::eachKeptDrawingIsItsPictureStretched()
{
    // The first group takes the picture's name with its own extension:
    // "Welcome-Image.png_600x552+0+0_165x151.png" gives "Welcome-Image.png", a part of 600 x 552
    // at 0, 0 and a size of 165 x 151.
    const QRegularExpression pattern(
        QStringLiteral("^(.+)_(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)_(\\d+)x(\\d+)\\.png$"));
    const QStringList names = QDir(QStringLiteral(":/drawn")).entryList(QDir::Files);
    // The directory lists bare names, so mid(6) cuts "drawn/" off. Without this check an empty
    // directory would pass, as the loop would have nothing to compare.
    QVERIFY(names.contains(platform::drawnPictureName(welcome, welcomePart, welcomeCanvas).mid(6)));
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const auto number = [&](int group) { return match.captured(group).toInt(); };
        const QString fileName = match.captured(1);
        // The name puts width and height before the offset, but QRect wants the offset first,
        // hence groups 4 and 5 before 2 and 3.
        const QRect source(number(4), number(5), number(2), number(3));
        const QSize size(number(6), number(7));
        // Building the name again from its parsed values must give the same file, or a lookup by
        // those values would miss it.
        QCOMPARE(platform::drawnPictureName(fileName, source, size), QStringLiteral("drawn/") + name);

        const QPixmap& picture = platform::picture(fileName);
        QVERIFY2(!picture.isNull(), qPrintable(fileName));
        QImage stretched(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and see-through parts of the picture would blend
        // with them.
        stretched.fill(Qt::transparent);
        {
            QPainter p(&stretched);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size)), picture, QRectF(source));
        }
        const QPixmap& kept = platform::drawnPicture(fileName, source, size);
        QCOMPARE(kept.size(), size);
        // Images in different formats do not compare equal, so the kept drawing is brought to the
        // format of the stretch.
        QCOMPARE(kept.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), stretched);
    }
}

void TestDrawnPictures::aKeptDrawingIsFoundByItsPartAndSize_data()
{
    QTest::addColumn<QRect>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the welcome page's") << welcomePart << welcomeCanvas << true;
    // This is exactly twice the kept size. The same proportions are not enough: the size must
    // match exactly.
    QTest::newRow("another size") << welcomePart << QSize(330, 302) << false;
    QTest::newRow("another part") << QRect(0, 0, 300, 276) << welcomeCanvas << false;
}

void TestDrawnPictures::aKeptDrawingIsFoundByItsPartAndSize()
{
    QFETCH(QRect, source);
    QFETCH(QSize, size);
    QFETCH(bool, kept);
    const QPixmap& drawn = platform::drawnPicture(welcome, source, size);
    QCOMPARE(!drawn.isNull(), kept);
    if (!kept)
        return;
    QCOMPARE(drawn.size(), size);
    // The same, each time it is asked for.
    QCOMPARE(platform::drawnPicture(welcome, source, size).cacheKey(), drawn.cacheKey());
}

// A test picture in place of the picture is stretched itself: no drawing
// kept of the real one shows instead.
void TestDrawnPictures::aTestPictureStandsInForTheKeptDrawing()
{
    QPixmap red(7, 5);
    red.fill(Qt::red);
    platform::setPictureOverride(welcome, red);
    QVERIFY(platform::drawnPicture(welcome, welcomePart, welcomeCanvas).isNull());
    // A null pixmap is still an override and keeps the drawing away; only std::nullopt, below,
    // ends the override.
    platform::setPictureOverride(welcome, QPixmap());
    QVERIFY(platform::drawnPicture(welcome, welcomePart, welcomeCanvas).isNull());
    platform::setPictureOverride(welcome, std::nullopt);
    QVERIFY(!platform::drawnPicture(welcome, welcomePart, welcomeCanvas).isNull());
}

QTEST_MAIN(TestDrawnPictures)
#include "tst_drawnpictures.moc"
