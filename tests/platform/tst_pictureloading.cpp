/*
 * Checks that pictures and the icons made from them look just as Qt's own reading of the files
 * would, while loading less and later. Pictures from platform::picture are compared with QImage's
 * general reader, and icons from platform::pictureIcon with a QIcon built directly from the
 * pixmap. The deferred icon engine is tested by itself with a counter in its maker function.
 * Loaded plugins stay for the life of the process, which is why the plugin test depends on running
 * before the rest.
 */
#include "platform/DeferredIconEngine.h"
#include "platform/Pictures.h"
#include "support/ImageFormats.h"

#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Paints the icon into a rectangle larger than the icon, so its centring is compared as well. For
// 24 x 24 the image is 30 x 28 and the rectangle 28 x 26 at 1, 1, which leaves a one-pixel border
// where drawing outside the rectangle would show.
QImage painted(const QIcon& icon, const QSize& size, QIcon::Mode mode)
{
    QImage image(size + QSize(6, 4), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(1, 1), size + QSize(4, 2)), Qt::AlignCenter, mode);
    return image;
}

} // namespace

class TestPictureLoading : public QObject {
    Q_OBJECT
private slots:
    // First: in a fresh process no earlier read has loaded the plugins.
    void aPngPictureLoadsNoImageFormatPlugin();
    void everyPictureReadsAsQtReadsItsFile_data();
    void everyPictureReadsAsQtReadsItsFile();
    void aPictureIconDrawsAsThePicture_data();
    void aPictureIconDrawsAsThePicture();
    void aDeferredIconIsMadeOnFirstUseOnly();
    void aChangedCopyOfADeferredIconLeavesTheOriginal();
};

void TestPictureLoading::aPngPictureLoadsNoImageFormatPlugin()
{
    // Makes sure the start state is right; with a plugin already loaded, the same check after the
    // PNG reads would say nothing about them.
    QVERIFY(!imageformats::pluginLoaded());
    QVERIFY(!platform::picture(QStringLiteral("Welcome-Image.png")).isNull());
    QVERIFY(!platform::picture(QStringLiteral("Status-Icon-OK.png")).isNull());
    QVERIFY(!imageformats::pluginLoaded());
    // A JPEG picture needs its plugin, and gets it.
    QVERIFY(!platform::picture(QStringLiteral("PowerImage.jpg")).isNull());
    // This also shows that the probe can answer true, which gives the two negative answers above
    // their meaning.
    QVERIFY(imageformats::pluginLoaded());
}

void TestPictureLoading::everyPictureReadsAsQtReadsItsFile_data()
{
    QTest::addColumn<QString>("fileName");
    QDirIterator pictures(
        QStringLiteral(":/"), { "*.png", "*.jpg", "*.JPG" }, QDir::Files, QDirIterator::Subdirectories);
    QStringList fileNames;
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        // Qt's own resources share the ":/" tree and are not pictures of this program.
        if (path.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        // Cutting off ":/" leaves the name that platform::picture takes, with any subdirectory
        // still in it.
        QTest::newRow(qPrintable(path)) << path.mid(2);
        fileNames << path.mid(2);
    }
    // Catches a walk that found nothing or looked in the wrong place.
    QVERIFY(fileNames.contains(QStringLiteral("Welcome-Image.png")));
}

void TestPictureLoading::everyPictureReadsAsQtReadsItsFile()
{
    QFETCH(QString, fileName);
    // Reading by path goes through Qt's general image reader, which serves as the reference.
    const QImage general(QStringLiteral(":/") + fileName);
    QVERIFY(!general.isNull());
    // Both sides are compared as ARGB32, since the two ways of reading may end in different pixel
    // formats.
    QCOMPARE(imageformats::argb(platform::picture(fileName)), general.convertToFormat(QImage::Format_ARGB32));
}

void TestPictureLoading::aPictureIconDrawsAsThePicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    // The mode travels as an int, which a test column takes without registering the enum as a
    // metatype.
    QTest::addColumn<int>("mode");
    QTest::newRow("arrow at its size") << "ArrowUp.png" << QSize(24, 24) << int(QIcon::Normal);
    QTest::newRow("arrow smaller") << "ArrowLeft.png" << QSize(16, 16) << int(QIcon::Normal);
    QTest::newRow("arrow larger, disabled") << "ArrowDown.png" << QSize(40, 40) << int(QIcon::Disabled);
    QTest::newRow("arrow active") << "ArrowRight.png" << QSize(20, 20) << int(QIcon::Active);
    QTest::newRow("photo, disabled") << "PowerImage.jpg" << QSize(90, 47) << int(QIcon::Disabled);
}

void TestPictureLoading::aPictureIconDrawsAsThePicture()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const QIcon icon = platform::pictureIcon(fileName);
    // The reference: an icon that holds the pixmap from the start, with nothing deferred.
    const QIcon made(platform::picture(fileName));
    const auto iconMode = QIcon::Mode(mode);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(size, iconMode), made.actualSize(size, iconMode));
    QCOMPARE(icon.availableSizes(iconMode), made.availableSizes(iconMode));
    QCOMPARE(
        imageformats::argb(icon.pixmap(size, iconMode)), imageformats::argb(made.pixmap(size, iconMode)));
    // A ratio of 2.0 asks for the denser pixmap used on high-resolution screens, a separate
    // request that the icon must also pass on correctly.
    QCOMPARE(imageformats::argb(icon.pixmap(size, 2.0, iconMode)),
        imageformats::argb(made.pixmap(size, 2.0, iconMode)));
    QCOMPARE(painted(icon, size, iconMode), painted(made, size, iconMode));
}

void TestPictureLoading::aDeferredIconIsMadeOnFirstUseOnly()
{
    int made = 0;
    const QIcon icon(new platform::DeferredIconEngine([&made] {
        ++made;
        return QIcon(platform::picture(QStringLiteral("ArrowUp.png")));
    }));
    // Copies of a QIcon share one engine, so what the copy causes to be made also serves the
    // original, and the count stays at 1.
    const QIcon copy = icon;
    // Neither building nor copying the icon may run the maker function.
    QCOMPARE(made, 0);
    QVERIFY(!copy.pixmap(QSize(24, 24)).isNull());
    QCOMPARE(made, 1);
    QVERIFY(!icon.pixmap(QSize(16, 16)).isNull());
    QVERIFY(!icon.isNull());
    QCOMPARE(made, 1);

    // An icon that makes nothing is a null icon, and draws nothing.
    const QIcon none(new platform::DeferredIconEngine([] { return QIcon(); }));
    // The engine cannot know whether it is null before its function has run, so this question has
    // to make the icon.
    QVERIFY(none.isNull());
    QVERIFY(none.pixmap(QSize(16, 16)).isNull());
}

void TestPictureLoading::aChangedCopyOfADeferredIconLeavesTheOriginal()
{
    const QIcon original(new platform::DeferredIconEngine(
        [] { return QIcon(platform::picture(QStringLiteral("ArrowUp.png"))); }));
    // The copy is taken before either icon has been used, so both still have their picture to
    // make.
    QIcon changed = original;
    QPixmap red(24, 24);
    red.fill(Qt::red);
    // Changing a shared icon gives the copy an engine of its own first. The red pixmap must end up
    // in that one alone.
    changed.addPixmap(red, QIcon::Disabled);
    QCOMPARE(imageformats::argb(changed.pixmap(QSize(24, 24), QIcon::Disabled)), imageformats::argb(red));
    // With no disabled pixmap of its own, the original derives that look from the normal picture,
    // so the expected image comes from a fresh icon asked in the same mode.
    QCOMPARE(imageformats::argb(original.pixmap(QSize(24, 24), QIcon::Disabled)),
        imageformats::argb(
            QIcon(platform::picture(QStringLiteral("ArrowUp.png"))).pixmap(QSize(24, 24), QIcon::Disabled)));
}

QTEST_MAIN(TestPictureLoading)
#include "tst_pictureloading.moc"
