/*
 * Checks the instruction page for driver and power: layout, texts, the driver text shown for each
 * panel page, and the two pictures. The fixture is made new for each test, while the page is
 * opened inside the test by a local PageHost and is gone again before cleanup() runs. A shared
 * lookup turns a control's name into its widget, so the data rows can name controls as plain text.
 * The page is expected to leave the shell alone, even when its button is clicked.
 */
#include "pages/getstarted/ContainerControl31.h"
#include "support/DesignRow.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

// The driver and power page on its own: instructions only, one driver text
// per system on the pages of its inner panel, and two pictures.
class TestDriverPage : public QObject {
    Q_OBJECT

private slots:
    // Just the fixture is made here; each test opens its page itself, which lets the picture tests
    // replace the pictures before the page exists.
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void textsAreTheDesignTexts();
    void eachPageShowsItsOwnDriverText_data();
    void eachPageShowsItsOwnDriverText();
    void installDriverDoesNothing();
    void picturesShowTheirPartStretched_data();
    void picturesShowTheirPartStretched();
    void missingPicturesDrawNothing();

private:
    std::unique_ptr<PageFixture> f;
};

namespace {

// Finds a control by its name for the layout and picture tests. A name that is not in the table
// gives a null pointer, so row tags and canvas names must match the keys exactly.
QWidget* control(ContainerControl31& page, const QString& name)
{
    const QHash<QString, QWidget*> controls {
        { "Label1", page.Label1() },
        { "PowerCanvas", page.PowerCanvas() },
        { "SDCanvas", page.SDCanvas() },
        { "ScaleableLabel1", page.ScaleableLabel1() },
        { "PagePanel1", page.PagePanel1() },
        { "DriverLabelMac", page.DriverLabelMac() },
        { "DriverLabelWindows", page.DriverLabelWindows() },
        { "WindowsDriverButton", page.WindowsDriverButton() },
        { "DriverLabelLinux", page.DriverLabelLinux() },
    };
    return controls.value(name);
}

} // namespace

void TestDriverPage::controlsStandAsDesigned_data()
{
    QTest::addColumn<DesignRow>("design");
    QTest::addColumn<int>("panelPage"); // -1: on the page itself
    // Leaves bold open, since the rows differ in it: ScaleableLabel1 is bold and the others are
    // not. Inside this method the name hides the lookup function control().
    const DesignRow control = DesignRow().enabled().scaleable().ownVisible();
    const DesignRow text = control.horizontalAlignment(Qt::AlignLeft).textColor(QColor(0, 0, 0)).plainText();
    // clang-format off
    QTest::newRow("Label1") << text.at(QRect(20, 183, 470, 36)).bold(false).opaque().multiLine() << -1;
    QTest::newRow("PowerCanvas") << control.at(QRect(20, 231, 225, 110)).bold(false).opaque(false) << -1;
    QTest::newRow("SDCanvas") << control.at(QRect(265, 231, 225, 110)).bold(false).opaque(false) << -1;
    QTest::newRow("ScaleableLabel1") << text.at(QRect(20, 14, 470, 20)).bold().opaque(false).multiLine(false) << -1;
    QTest::newRow("PagePanel1") << control.at(QRect(20, 46, 470, 125)).bold(false).opaque(false) << -1;
    QTest::newRow("DriverLabelMac") << text.at(QRect(30, 53, 450, 73)).bold(false).opaque(false).multiLine() << 2;
    QTest::newRow("DriverLabelWindows") << text.at(QRect(30, 53, 450, 73)).bold(false).opaque(false).multiLine() << 0;
    // Sits five pixels below the Windows text, which ends at y 53 + 73 = 126, and shares panel
    // page 0 with it.
    QTest::newRow("WindowsDriverButton") << control.at(QRect(200, 131, 110, 20)).bold(false).opaque(false) << 0;
    // Without a button on its page the Linux text may be taller: it ends at 53 + 98 = 151, level
    // with the lower edge of the Windows button at 131 + 20.
    QTest::newRow("DriverLabelLinux") << text.at(QRect(30, 53, 450, 98)).bold(false).opaque(false).multiLine() << 1;
    // clang-format on
}

void TestDriverPage::controlsStandAsDesigned()
{
    QFETCH(DesignRow, design);
    QFETCH(int, panelPage);
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    // Nothing has been clicked yet, so this shows that opening the page makes no call to the
    // shell.
    QCOMPARE(f->shell.calls, QStringList());
    ContainerControl31& page = *host.page;
    QWidget* widget = control(page, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    // The controls shown by the panel are still children of the page; the panel is only their
    // host, which the last check looks at.
    QCOMPARE(widget->parentWidget(), &page);
    VERIFY_DESIGN(widget, panelPage < 0 ? design.noHost() : design.host(page.PagePanel1(), panelPage));
}

// The texts are compared in full, including double spaces and the blank line inside the Linux
// text.
void TestDriverPage::textsAreTheDesignTexts()
{
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    ContainerControl31& page = *host.page;
    QCOMPARE(page.ScaleableLabel1()->text(),
        QStringLiteral("This step enables your Tarvo and your computer to communicate data and commands."));
    QCOMPARE(page.Label1()->text(),
        QStringLiteral(
            "B.  Flip the power switch on before connecting the USB cable. Make sure the SD card is "
            "inserted in the Tarvo."));
    QCOMPARE(page.DriverLabelWindows()->text(),
        QStringLiteral("A.  Windows users will need to click \"Install Driver\" below to install the printer "
                       "communication driver; click \"Yes\" in the window that pops up to install the "
                       "driver."));
    QCOMPARE(page.DriverLabelLinux()->text(),
        QStringLiteral(
            "A.  Linux users do not need to install a driver to communicate with the Tarvo, "
            "however, your user account will need to be a member of the \"dialout\" group to "
            "access the serial port.\n\nPlease open a terminal, and send \"sudo usermod -a -G "
            "dialout $USER\", (replacing $USER with your username) then log out and log in, before "
            "proceeding."));
    QCOMPARE(page.DriverLabelMac()->text(),
        QStringLiteral(
            "A.  Mac users do not need to install a driver to communicate with the Tarvo - continue "
            "to Step B."));
    QCOMPARE(page.WindowsDriverButton()->text(), QStringLiteral("Install Driver"));
}

void TestDriverPage::eachPageShowsItsOwnDriverText_data()
{
    QTest::addColumn<int>("panelPage");
    QTest::addColumn<QString>("shown");
    // With -1 the panel is left as it was opened, so Windows has to be the text shown without any
    // choice made.
    QTest::newRow("at creation: Windows") << -1 << "Windows";
    QTest::newRow("page 0: Windows") << 0 << "Windows";
    QTest::newRow("page 1: Linux") << 1 << "Linux";
    QTest::newRow("page 2: macOS") << 2 << "Mac";
}

void TestDriverPage::eachPageShowsItsOwnDriverText()
{
    QFETCH(int, panelPage);
    QFETCH(QString, shown);
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    ContainerControl31& page = *host.page;
    // The rows cover pages 0 to 2; a page added to the panel fails here and calls for a row of its
    // own.
    QCOMPARE(page.PagePanel1()->pageCount(), 3);
    QCOMPARE(page.PagePanel1()->value(), 0);
    if (panelPage >= 0) {
        // Away first, so that every row changes the page.
        page.PagePanel1()->setValue(panelPage == 2 ? 1 : 2);
        page.PagePanel1()->setValue(panelPage);
    }
    QCOMPARE(page.DriverLabelWindows()->isVisible(), shown == "Windows");
    // The button must come and go with the Windows text, as it makes no sense beside the other
    // two.
    QCOMPARE(page.WindowsDriverButton()->isVisible(), shown == "Windows");
    QCOMPARE(page.DriverLabelLinux()->isVisible(), shown == "Linux");
    QCOMPARE(page.DriverLabelMac()->isVisible(), shown == "Mac");
    // These four stand outside the panel, so a change of its page must not hide them.
    for (QWidget* always :
        { static_cast<QWidget*>(page.Label1()), static_cast<QWidget*>(page.ScaleableLabel1()),
            static_cast<QWidget*>(page.PowerCanvas()), static_cast<QWidget*>(page.SDCanvas()) })
        QVERIFY(always->isVisible());
    QCOMPARE(f->shell.calls, QStringList());
}

// The button emits its signal, but nothing may follow from it: no shell call, no message, no modal
// window and no change of the panel page.
void TestDriverPage::installDriverDoesNothing()
{
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    QVERIFY(host.page->WindowsDriverButton()->isVisible());
    QSignalSpy actions(host.page->WindowsDriverButton(), &ScaleablePushButton::Action);
    QTest::mouseClick(host.page->WindowsDriverButton(), Qt::LeftButton);
    // Proves that the click arrived. Without this, the checks for nothing happening would also
    // pass on a click that missed.
    QCOMPARE(actions.count(), 1);
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(f->recorder.messages.isEmpty());
    QVERIFY(f->recorder.modals.isEmpty());
    QCOMPARE(host.page->PagePanel1()->value(), 0);
}

// At design size the 450 by 220 part is halved both ways. The other sizes scale unevenly, for
// example 450/450 across but 60/220 down, so keeping the proportions would be noticed.
void TestDriverPage::picturesShowTheirPartStretched_data()
{
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("power, design size") << "PowerCanvas"
                                        << "PowerImage.jpg" << QSize(225, 110);
    QTest::newRow("power, stretched") << "PowerCanvas"
                                      << "PowerImage.jpg" << QSize(120, 200);
    QTest::newRow("SD card, design size") << "SDCanvas"
                                          << "SDImage.jpg" << QSize(225, 110);
    QTest::newRow("SD card, stretched") << "SDCanvas"
                                        << "SDImage.jpg" << QSize(450, 60);
}

void TestDriverPage::picturesShowTheirPartStretched()
{
    QFETCH(QString, canvas);
    QFETCH(QString, picture);
    QFETCH(QSize, canvasSize);
    // Another picture under the other name shows a mix-up of the two.
    picturecheck::PictureOverride none(
        { QStringLiteral("PowerImage.jpg"), QStringLiteral("SDImage.jpg") }, QPixmap());
    const picturecheck::QuarteredPicture tested(picture, QRect(0, 15, 450, 220));
    // Opened after the replacements and therefore closed before them, so the page does not outlive
    // the pictures set for it.
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    QWidget* widget = control(*host.page, canvas);
    // Confirms the design size as the starting point before checkAt() is given the size of the
    // row.
    QCOMPARE(widget->size(), QSize(225, 110));

    const QString wrong = tested.checkAt(*widget, canvasSize);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestDriverPage::missingPicturesDrawNothing()
{
    // Null pixmaps take the place of both pictures; each canvas must then paint nothing at all,
    // with no frame or filler.
    picturecheck::PictureOverride none(
        { QStringLiteral("PowerImage.jpg"), QStringLiteral("SDImage.jpg") }, QPixmap());
    PageHost<ContainerControl31> host;
    QVERIFY(host.open());
    QVERIFY(picturecheck::paintsNothing(*host.page->PowerCanvas()));
    QVERIFY(picturecheck::paintsNothing(*host.page->SDCanvas()));
}

// Creates the application and runs the slots; the moc output included after it belongs to the
// Q_OBJECT class declared above.
QTEST_MAIN(TestDriverPage)
#include "tst_driverpage.moc"
