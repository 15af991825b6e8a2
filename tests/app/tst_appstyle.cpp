/*
 * Checks that AppStyle changes nothing visible in standard icons and that showing a menu bar with
 * it loads no image format plugin. The style is installed once for the whole run, and each
 * comparison asks it and the style it wraps for the same icon, then compares the rendered pixmaps.
 * Plugin loading is state of the whole process, so the plugin test has to run before those that
 * render icons.
 */
#include "app/AppStyle.h"
#include "support/ImageFormats.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

class TestAppStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // First: in a fresh process no earlier read has loaded the plugins.
    void aMenuBarIsBuiltWithoutImageFormatPlugins();
    void extensionIconsDrawAsThePlatformStylesOnes_data();
    void extensionIconsDrawAsThePlatformStylesOnes();
    void otherIconsAreThePlatformStylesOnes();
};

void TestAppStyle::initTestCase()
{
    QApplication::setStyle(new AppStyle);
}

void TestAppStyle::aMenuBarIsBuiltWithoutImageFormatPlugins()
{
    QVERIFY(!imageformats::pluginLoaded());
    QMenuBar bar;
    bar.addMenu(QStringLiteral("File"));
    bar.resize(400, 24);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Asked again before the pixmap() call below, so the answer covers only building and showing
    // the bar.
    QVERIFY(!imageformats::pluginLoaded());

    // Its extension button has its icon all the same, made when drawn.
    auto* extension = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QVERIFY(!extension->icon().isNull());
    QVERIFY(!extension->icon().pixmap(QSize(16, 16)).isNull());
}

void TestAppStyle::extensionIconsDrawAsThePlatformStylesOnes_data()
{
    // Enum values travel as int and are cast back in the test.
    QTest::addColumn<int>("standardIcon");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(16, 16)
                                << int(QIcon::Normal);
    QTest::newRow("horizontal, disabled, large")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << QSize(32, 32) << int(QIcon::Disabled);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(16, 16)
                              << int(QIcon::Normal);
    QTest::newRow("vertical, small") << int(QStyle::SP_ToolBarVerticalExtensionButton) << QSize(8, 8)
                                     << int(QIcon::Active);
}

void TestAppStyle::extensionIconsDrawAsThePlatformStylesOnes()
{
    QFETCH(int, standardIcon);
    QFETCH(QSize, size);
    QFETCH(int, mode);
    const auto pixmap = QStyle::StandardPixmap(standardIcon);
    const auto iconMode = QIcon::Mode(mode);
    const QIcon ours = QApplication::style()->standardIcon(pixmap);
    // The cast holds because initTestCase() installed a proxy style; baseStyle() is the style it
    // wraps.
    const QIcon platforms
        = qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle()->standardIcon(pixmap);
    // Without this, two null icons would count as a match.
    QVERIFY(!platforms.isNull());
    QCOMPARE(ours.isNull(), platforms.isNull());
    QCOMPARE(ours.availableSizes(iconMode), platforms.availableSizes(iconMode));
    QCOMPARE(ours.actualSize(size, iconMode), platforms.actualSize(size, iconMode));
    QCOMPARE(imageformats::argb(ours.pixmap(size, iconMode)),
        imageformats::argb(platforms.pixmap(size, iconMode)));
}

void TestAppStyle::otherIconsAreThePlatformStylesOnes()
{
    const QStyle* base = qobject_cast<QProxyStyle*>(QApplication::style())->baseStyle();
    for (const auto pixmap :
        { QStyle::SP_ArrowUp, QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton }) {
        const QIcon ours = QApplication::style()->standardIcon(pixmap);
        const QIcon platforms = base->standardIcon(pixmap);
        // Here both may be null, where the wrapped style has no such icon.
        QCOMPARE(ours.isNull(), platforms.isNull());
        QCOMPARE(imageformats::argb(ours.pixmap(QSize(16, 16))),
            imageformats::argb(platforms.pixmap(QSize(16, 16))));
    }
}

QTEST_MAIN(TestAppStyle)
#include "tst_appstyle.moc"
