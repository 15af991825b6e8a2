/*
 * Opens the intro page alone in a host window and checks its layout and wording, the painting of
 * its picture at three window sizes, and that mouse clicks leave no shell call recorded. QtTest
 * calls init before and cleanup after each test slot, so every test gets a new fixture and page.
 * The fixture is made before the host and dropped after it, so it is there for the page's whole
 * life.
 */
#include "platform/Pictures.h"
#include "procedures/onescreen/OneScreenIntro.h"
#include "support/DesignRow.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"

#include <QTest>
#include <memory>

// The intro page before the one-screen procedure, on its own.
class TestOneScreenIntro : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsItsTexts();
    void pictureFillsItsCanvasWhateverTheWindow();
    void clicksDoNothing();

private:
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<OneScreenIntro>> host;
};

void TestOneScreenIntro::init()
{
    f = std::make_unique<PageFixture>();
    host = std::make_unique<PageHost<OneScreenIntro>>();
    // A failed check here fails the test and makes QtTest skip its body, so no test body runs on a
    // page that did not open.
    QVERIFY(host->open());
}

void TestOneScreenIntro::cleanup()
{
    host.reset();
    f.reset();
}

void TestOneScreenIntro::buildsItsTexts()
{
    OneScreenIntro* page = host->page;
    QCOMPARE(page->size(), QSize(510, 400));
    QCOMPARE(page->focusPolicy(), Qt::NoFocus);
    // Shared starting points: the const label row is not changed by the calls on it, so heading
    // and text each vary it. Label1 is both bold and multi-line and therefore starts from label
    // itself.
    const DesignRow label = DesignRow().horizontalAlignment(Qt::AlignLeft).selectable(false).visible();
    const DesignRow heading = label.bold().multiLine(false);
    const DesignRow text = label.bold(false).multiLine();
    VERIFY_DESIGN({
        { page->Label1(),
            label.at({ 20, 20, 477, 20 })
                .text("Now it's time to check your hardware.  This involves two steps:")
                .bold()
                .multiLine() },
        { page->Label2(), heading.at({ 20, 52, 149, 20 }).text("Check Starting Height") },
        { page->Label3(),
            text.at({ 20, 84, 165, 48 })
                .text("This process will ensure that your prints adhere to the bed.") },
        { page->Label4(), heading.at({ 20, 144, 165, 20 }).text("Check Bed Level") },
        { page->Label5(),
            text.at({ 20, 176, 165, 57 })
                .text("In this process we'll check that your bed is aligned with the nozzle (\"level\").") },
    });
    QCOMPARE(page->Canvas1()->geometry(), QRect(197, 52, 300, 339));
    QCOMPARE(page->Canvas1()->focusPolicy(), Qt::NoFocus);
    QVERIFY(page->Canvas1()->isVisible());
}

void TestOneScreenIntro::pictureFillsItsCanvasWhateverTheWindow()
{
    QVERIFY(!platform::picture(QStringLiteral("check_layout.png")).isNull());
    // A test picture of another size than the canvas, all of it the part to
    // draw.
    const picturecheck::QuarteredPicture picture(
        QStringLiteral("check_layout.png"), QRect(0, 0, 400, 300), 0);
    scaleableCanvas* canvas = host->page->Canvas1();
    // Compared with the first size, the second doubles only the width and the third about doubles
    // the height, so each direction is stretched separately.
    for (const QSize windowSize : { QSize(720, 540), QSize(1440, 540), QSize(760, 1100) }) {
        host->window->resize(windowSize);
        QTRY_COMPARE(host->window->size(), windowSize);
        const QString wrong = picture.checkPainted(*canvas);
        QVERIFY2(wrong.isEmpty(),
            qPrintable(
                QStringLiteral("%1 at %2 x %3").arg(wrong).arg(canvas->width()).arg(canvas->height())));
    }
}

void TestOneScreenIntro::clicksDoNothing()
{
    OneScreenIntro* page = host->page;
    // The list type is spelled out because the labels and the canvas have different pointer types,
    // from which the compiler could not deduce one.
    for (QWidget* w :
        std::initializer_list<QWidget*> { page->Label1(), page->Label3(), page->Label5(), page->Canvas1() })
        QTest::mouseClick(w, Qt::LeftButton);
    QCOMPARE(f->shell.calls, QStringList());
}

QTEST_MAIN(TestOneScreenIntro)
#include "tst_onescreenintro.moc"
