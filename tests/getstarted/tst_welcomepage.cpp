/*
 * Follows the "Yes" box of a ContainerControl1 page from its state to the two places it must
 * reach, the shell's Next button and the global gHasClickedYes. init() makes just the fixture, and
 * each test hosts its own page, so a test can set up pictures before the page exists. Being local,
 * the host is gone before cleanup() drops the fixture. The other tests compare the page's texts,
 * geometry and picture with the design and check that a press on the picture reaches the page.
 */
#include "pages/getstarted/ContainerControl1.h"
#include "support/DesignRow.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/shell/ShellState.h"

#include <QMouseEvent>
#include <QTest>
#include <memory>

namespace {

// Counts the mouse presses that reach a widget.
class PressCounter : public QObject {
public:
    int presses = 0;

protected:
    // Runs before the watched widget handles an event. Returning false lets the event go on to the
    // widget, so counting does not change what the page does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

} // namespace

// The welcome page on its own, with a recording shell in place of the main
// window: its texts and picture, and its "Yes" box, which opens the way on.
class TestWelcomePage : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<PageFixture>(); }
    void cleanup() { f.reset(); }

    void buildingTouchesNothing();
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void textsAreTheDesignTexts();
    void yesBoxDrivesNextAndTheStepLabels();
    void yesBoxSetByCodeDrivesNextToo();
    void yesBoxWritesTheFlagAfterTheAdvancedButtonsSetIt();
    void pressOnThePictureGoesOnToThePage();
    void pictureShowsItsTopLeftPartStretched_data();
    void pictureShowsItsTopLeftPartStretched();
    void missingPictureDrawsNothing();

private:
    std::unique_ptr<PageFixture> f;
};

void TestWelcomePage::buildingTouchesNothing()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    // An unticked box is how the page starts, and it must not announce that: not even
    // "setNextEnabled false" may be recorded while building.
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(!host.page->ReadManual()->isChecked());
    QVERIFY(!Globals::gHasClickedYes);
}

void TestWelcomePage::controlsStandAsDesigned_data()
{
    QTest::addColumn<DesignRow>("design");
    // Starts from settings shared by the five controls. Bold is left to the rows, because the
    // texts differ in it.
    const DesignRow control = DesignRow().visible().enabled().opaque(false);
    const DesignRow text
        = control.multiLine().alignment(Qt::AlignLeft | Qt::AlignTop).textColor(QColor(0, 0, 0)).plainText();
    QTest::newRow("WelcomeText") << text.at(QRect(58, 183, 432, 84)).bold();
    QTest::newRow("WelcomeCanvas") << control.at(QRect(172, 20, 165, 151)).bold(false);
    QTest::newRow("WelcomeText2") << text.at(QRect(58, 279, 432, 77)).bold(false);
    QTest::newRow("ReadManual") << control.at(QRect(390, 336, 50, 20)).bold();
    QTest::newRow("WelcomeText3") << text.at(QRect(58, 331, 320, 77)).bold(false);
}

void TestWelcomePage::controlsStandAsDesigned()
{
    QFETCH(DesignRow, design);
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    ContainerControl1& page = *host.page;
    // Keyed by row tag. A tag that is not in the table yields a null pointer, which the QVERIFY
    // below turns into a failure.
    const QHash<QString, QWidget*> controls {
        { "WelcomeText", page.WelcomeText() },
        { "WelcomeCanvas", page.WelcomeCanvas() },
        { "WelcomeText2", page.WelcomeText2() },
        { "ReadManual", page.ReadManual() },
        { "WelcomeText3", page.WelcomeText3() },
    };
    QWidget* widget = controls.value(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), &page);
    VERIFY_DESIGN(widget, design);
}

void TestWelcomePage::textsAreTheDesignTexts()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    // The first text uses curly apostrophes, while WelcomeText3 has a straight one in "you've".
    // The comparison is exact, so both must be kept as they are.
    QCOMPARE(host.page->WelcomeText()->text(),
        QStringLiteral(
            "Now that you’ve joined the Korvane family, it’s time to get down to business!  Before "
            "printing, this app will guide you through each step of the Getting Started process.  "
            "Ideal for beginners, our Ondrello App is a simple series of steps designed to help you "
            "create a beautiful first print.  Don’t worry, it’ll only take a few minutes!"));
    QCOMPARE(host.page->WelcomeText2()->text(),
        QStringLiteral(
            "Have you read the entire user guide and all included documents?  Have you unpacked "
            "your Tarvo, attached the spool holder, and set up the power supply as instructed?  If "
            "not, see our user guide before proceeding."));
    QCOMPARE(host.page->WelcomeText3()->text(),
        QStringLiteral("Note:  If this is not the first time you've powered on the printer, ensure that the "
                       "bed and nozzle are cool before proceeding."));
    QCOMPARE(host.page->ReadManual()->text(), QStringLiteral("Yes"));
    // The box stands above the question it answers.
    const QList<QObject*> order = host.page->children();
    // A later child lies on top. The box, at x 390 to 439 and y 336 to 355, falls wholly inside
    // WelcomeText2's rectangle, so the other order would put the text over it and in the way of
    // clicks.
    QVERIFY(order.indexOf(host.page->ReadManual()) > order.indexOf(host.page->WelcomeText2()));
}

void TestWelcomePage::yesBoxDrivesNextAndTheStepLabels()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    scaleableCheckBox* yes = host.page->ReadManual();

    QTest::mouseClick(yes, Qt::LeftButton);
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    QVERIFY(Globals::gHasClickedYes);

    QTest::mouseClick(yes, Qt::LeftButton);
    // The list keeps the first click's entry, so each click must have made exactly one call, in
    // this order.
    QCOMPARE(f->shell.calls,
        (QStringList { QStringLiteral("setNextEnabled true"), QStringLiteral("setNextEnabled false") }));
    QVERIFY(!Globals::gHasClickedYes);
    // Ticking the box opens the way on but does not itself take the step.
    QCOMPARE(Globals::gStep, 1);
}

// setChecked() makes a button emit toggled but not clicked, so this fails if the page listens for
// clicks alone.
void TestWelcomePage::yesBoxSetByCodeDrivesNextToo()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    host.page->ReadManual()->setChecked(true);
    QVERIFY(f->shell.nextEnabled);
    QVERIFY(Globals::gHasClickedYes);
    host.page->ReadManual()->setChecked(false);
    QVERIFY(!f->shell.nextEnabled);
    QVERIFY(!Globals::gHasClickedYes);
}

void TestWelcomePage::yesBoxWritesTheFlagAfterTheAdvancedButtonsSetIt()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    // "Level Platform..." sets the flag without touching the box.
    Globals::gHasClickedYes = true;
    // The flag and the box now disagree, which is the state the two clicks below start from.
    QVERIFY(!host.page->ReadManual()->isChecked());

    QTest::mouseClick(host.page->ReadManual(), Qt::LeftButton);
    // The click ticks the box and the flag takes the box's state, so it stays true. A handler that
    // flipped the flag instead would have made it false here and true after the second click.
    QVERIFY(Globals::gHasClickedYes);
    QTest::mouseClick(host.page->ReadManual(), Qt::LeftButton);
    QVERIFY(!Globals::gHasClickedYes);
    QVERIFY(!f->shell.nextEnabled);
}

// A press that a widget does not accept goes on to its parent, and the counter on the page sees it
// arrive there.
void TestWelcomePage::pressOnThePictureGoesOnToThePage()
{
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    PressCounter counter;
    host.page->installEventFilter(&counter);

    QTest::mouseClick(host.page->WelcomeCanvas(), Qt::LeftButton, {}, QPoint(80, 70));

    QCOMPARE(counter.presses, 1);
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(!Globals::gHasClickedYes);
    QVERIFY(!host.page->ReadManual()->isChecked());
    // The handler's false means that it did not take the press, which is why the press travels on.
    QVERIFY(!host.page->WelcomeCanvas_MouseDown(80, 70));
}

void TestWelcomePage::pictureShowsItsTopLeftPartStretched_data()
{
    // At design size the 600 by 552 part is shrunk about 3.6 times across and 3.7 times down. The
    // other two sizes distort it strongly, to show that it fills the canvas whatever its shape.
    QTest::addColumn<QSize>("canvasSize");
    QTest::newRow("design size") << QSize(165, 151);
    QTest::newRow("wide and flat") << QSize(400, 60);
    QTest::newRow("narrow and tall") << QSize(50, 300);
}

void TestWelcomePage::pictureShowsItsTopLeftPartStretched()
{
    QFETCH(QSize, canvasSize);
    // Set up before the page is built, so the page meets the test picture from the start.
    const picturecheck::QuarteredPicture picture(QStringLiteral("Welcome-Image.png"), QRect(0, 0, 600, 552));
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    scaleableCanvas* canvas = host.page->WelcomeCanvas();
    QCOMPARE(canvas->size(), QSize(165, 151));

    const QString wrong = picture.checkAt(*canvas, canvasSize);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestWelcomePage::missingPictureDrawsNothing()
{
    // The empty pixmap is in place before the page is built, so both building and painting have to
    // cope with a picture that is not there.
    picturecheck::PictureOverride picture(QStringLiteral("Welcome-Image.png"), QPixmap());
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    QVERIFY(picturecheck::paintsNothing(*host.page->WelcomeCanvas()));
    // And the real picture draws something.
    platform::setPictureOverride(QStringLiteral("Welcome-Image.png"), std::nullopt);
    // The same canvas must now paint, with the override lifted. This shows that paintsNothing()
    // can also answer no, and so that the check above proves something.
    QVERIFY(!picturecheck::paintsNothing(*host.page->WelcomeCanvas()));
}

// Runs the private slots as tests in the order they are declared, with the _data slots feeding the
// tests of the same name.
QTEST_MAIN(TestWelcomePage)
#include "tst_welcomepage.moc"
