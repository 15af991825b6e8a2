/*
 * Checks that platform::picture finds the program's pictures, keeps what it has loaded and copes
 * with names it cannot load. It hands out references to stored pixmaps, so the tests compare
 * addresses and cache keys to tell a kept picture from one loaded again. A failed load gives a
 * null pixmap but is not final: the next request tries again. An override replaces one name until
 * it is removed, and then the kept picture returns.
 */
#include "platform/Pictures.h"

#include <QPainter>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void everyPictureLoads_data();
    void everyPictureLoads();
    void aPictureIsLoadedOnce();
    void aMissingPictureDrawsNothing();
    void aPictureThatFailedToLoadIsTriedAgain();
    void aTestPictureStandsInForOneOfItsName();
};

void TestPictures::everyPictureLoads_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("minimumSize");
    // These are least sizes, not exact ones: a picture may be larger, but a smaller one would
    // leave part of its drawn area without pixels.
    const QSize printer(250, 268), arrow(24, 24), status(40, 40);
    QTest::newRow("printer, X axis") << "TarvoViewX.png" << printer;
    QTest::newRow("printer, Y axis") << "TarvoViewY.png" << printer;
    QTest::newRow("printer, Z axis") << "TarvoViewZ.png" << printer;
    QTest::newRow("arrow left") << "ArrowLeft.png" << arrow;
    QTest::newRow("arrow right") << "ArrowRight.png" << arrow;
    QTest::newRow("arrow up") << "ArrowUp.png" << arrow;
    QTest::newRow("arrow down") << "ArrowDown.png" << arrow;
    QTest::newRow("status connected") << "Status-Icon-OK.png" << status;
    QTest::newRow("status not connected") << "Status-Icon-Warn.png" << status;
    // The Get Started pages draw 600 x 552 from the top left of the welcome
    // picture, and 450 x 220 from 15 pixels down of the others.
    const QSize photo(450, 235);
    // The welcome picture is drawn from its top left corner, so its minimum is the drawn area
    // itself. The photos need 15 + 220 = 235 rows.
    QTest::newRow("welcome") << "Welcome-Image.png" << QSize(600, 552);
    QTest::newRow("power") << "PowerImage.jpg" << photo;
    QTest::newRow("SD card") << "SDImage.jpg" << photo;
    QTest::newRow("USB at the printer") << "USB1Image.jpg" << photo;
    QTest::newRow("USB at the computer") << "USB2Image.jpg" << photo;
}

void TestPictures::everyPictureLoads()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, minimumSize);
    const QPixmap& pixmap = platform::picture(fileName);
    QVERIFY(!pixmap.isNull());
    QVERIFY2(pixmap.width() >= minimumSize.width() && pixmap.height() >= minimumSize.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(pixmap.width()).arg(pixmap.height())));

    // The drawn part of each picture is not empty: its source area holds some opaque pixels.
    const QImage image = pixmap.toImage().copy(QRect(QPoint(0, 0), minimumSize));
    bool drawn = false;
    // Both loops stop at the first pixel that is fully opaque and not pure white. A blank white or
    // fully transparent area therefore fails, although its size is right.
    for (int y = 0; y < image.height() && !drawn; ++y)
        for (int x = 0; x < image.width() && !drawn; ++x)
            drawn = qAlpha(image.pixel(x, y)) == 255 && image.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(drawn);
}

void TestPictures::aPictureIsLoadedOnce()
{
    const QPixmap& first = platform::picture(QStringLiteral("ArrowUp.png"));
    const QPixmap& second = platform::picture(QStringLiteral("ArrowUp.png"));
    // The same address means that both calls return one stored pixmap; the equal cache keys show
    // that its contents were not replaced in between.
    QCOMPARE(&first, &second);
    QCOMPARE(first.cacheKey(), second.cacheKey());
}

void TestPictures::aMissingPictureDrawsNothing()
{
    const QPixmap& missing = platform::picture(QStringLiteral("NoSuchPicture.png"));
    QVERIFY(missing.isNull());

    QImage canvas(125, 134, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    // QImage shares its data until one side changes, so painting on the canvas would leave this
    // copy as it was.
    const QImage before = canvas;
    {
        // The inner block ends the painter before the canvas is compared.
        QPainter painter(&canvas);
        painter.drawPixmap(QRectF(0, 0, 125, 134), missing, QRectF(0, 0, 250, 268));
    }
    QCOMPARE(canvas, before);
}

void TestPictures::aPictureThatFailedToLoadIsTriedAgain()
{
    // A picture no other case of this program asks for, requested while
    // the application's resources are away.
    const QString name = QStringLiteral("SL2.jpg");
    // Takes the compiled-in resources out of the running process, so a picture that does exist
    // cannot be found for a moment.
    Q_CLEANUP_RESOURCE(resources);
    // The result is only stored here. A failing QVERIFY returns at once, and the resources would
    // then stay away for the tests that follow.
    const bool missingMeanwhile = platform::picture(name).isNull();
    Q_INIT_RESOURCE(resources);
    QVERIFY(missingMeanwhile);

    // Had the earlier failure been kept, this would still be null.
    const QPixmap& loaded = platform::picture(name);
    QVERIFY(!loaded.isNull());
    QCOMPARE(loaded.toImage(), QImage(QStringLiteral(":/") + name));
    // Loaded now, it is kept.
    QCOMPARE(&platform::picture(name), &loaded);
}

void TestPictures::aTestPictureStandsInForOneOfItsName()
{
    const QString name = QStringLiteral("ArrowUp.png");
    // Remembered to show at the end that removing the override brings back this very pixmap and
    // not a new load of the file.
    const qint64 resource = platform::picture(name).cacheKey();
    QPixmap red(7, 5);
    red.fill(Qt::red);

    platform::setPictureOverride(name, red);
    QCOMPARE(platform::picture(name).size(), QSize(7, 5));
    QCOMPARE(platform::picture(name).toImage().pixel(3, 2), qRgb(255, 0, 0));
    // The override goes by name, so another arrow keeps its own size.
    QCOMPARE(platform::picture(QStringLiteral("ArrowDown.png")).size(), QSize(48, 48));

    // A null pixmap as override makes the picture look missing; it does not fall back to the
    // resource.
    platform::setPictureOverride(name, QPixmap());
    QVERIFY(platform::picture(name).isNull());

    // std::nullopt removes the override, which would otherwise hold for later requests in this
    // process.
    platform::setPictureOverride(name, std::nullopt);
    QCOMPARE(platform::picture(name).cacheKey(), resource);
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
