/*
 * Qt Test cases that drive a SimpleLevelCheck page through its controls and through the state in
 * Globals, then compare what the page shows with fixed expectations. Each case gets a fresh
 * fixture and page, so data flows one way: a test sets gStep, SLStep or the panel's value, clicks
 * or turns the page, and reads back the widgets, Globals and the calls the shell recorded. The
 * panel's value decides which controls can be seen, so the drawing and question tests turn to a
 * page before looking at it. The fixture has to exist before the page and outlive it. Slots ending
 * in _data supply the rows for the slot of the same name.
 */
#include "link/Globals.h"
#include "platform/Pictures.h"
#include "procedures/quickcheck/SLProcess.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "support/PictureCheck.h"
#include "support/QuarteredPicture.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/shell/ShellState.h"

#include <QImageReader>
#include <QTest>
#include <memory>

namespace {

// The three questions are shared by the design rows and by the question page tests, and are
// compared character for character, so the double spaces after the number and between sentences
// count.
const QString question1
    = QStringLiteral("1)  Does your feeler gauge fit between the nozzle and bed with no resistance?");
const QString question2 = QStringLiteral(
    "2)  Does your feeler gauge fit between the nozzle and bed?  Slight resistance is fine.");
const QString question3 = QStringLiteral("3)  Does your feeler gauge not fit between the nozzle and bed?");

} // namespace

// The quick check page on its own, in a window of the main window's size at
// the place the main window gives it, with a recording shell in place of the
// main window and no printer: its design, its pictures, "No" and "Restart".
class TestQuickCheckPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these two around each test function, and around each row of a function that has
    // data, so no row sees the page another row has changed.
    void init();
    void cleanup();

    void buildsItsDesign();
    void controlsStandInCreationOrder();
    void buildingRunsNoHandler();
    void eachPageShowsItsOwnControls_data();
    void eachPageShowsItsOwnControls();
    void questionPagesAskOneQuestionEach_data();
    void questionPagesAskOneQuestionEach();
    void picturesAreOurOwnFiles_data();
    void picturesAreOurOwnFiles();
    void canvasesDrawTheirPictureWholeAndStretched_data();
    void canvasesDrawTheirPictureWholeAndStretched();
    void missingPictureDrawsNothing();
    void noLeavesForTheFullProcedure_data();
    void noLeavesForTheFullProcedure();
    void restartWithoutPrinterReturnsToTheStart_data();
    void restartWithoutPrinterReturnsToTheStart();
    void pageAnnouncesItselfToTheCheck();

private:
    // Declared before host because members are destroyed in reverse order: the page would go
    // before its fixture even without cleanup().
    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<SimpleLevelCheck>> host;
};

// The step is zeroed before the page is built, so that construction already sees a check that has
// not begun. If the window does not open, QVERIFY fails here and Qt Test does not run the test
// function.
void TestQuickCheckPage::init()
{
    f = std::make_unique<PageFixture>();
    // Of the globals, init() itself sets just this one. buildingRunsNoHandler() also counts on
    // gStep being 1 and UseQuicker being true at this stage, although other tests leave different
    // values behind.
    Globals::SLStep = 0;
    host = std::make_unique<PageHost<SimpleLevelCheck>>();
    QVERIFY(host->open());
}

// Undoes init() in reverse, the page first while the fixture is still there.
// pageAnnouncesItselfToTheCheck() has already released host by this time, which does no harm, as
// resetting an empty unique_ptr does nothing.
void TestQuickCheckPage::cleanup()
{
    host.reset();
    Globals::SLStep = 0;
    f.reset();
}

// Looks at the page as built, before any click or page turn, so the values here are also the
// starting point for the tests that change them.
void TestQuickCheckPage::buildsItsDesign()
{
    SimpleLevelCheck* page = host->page;
    QCOMPARE(page->size(), QSize(510, 400));
    scaleablePagePanel* panel = page->PagePanel1();
    QCOMPARE(panel->geometry(), QRect(20, 20, 470, 246));
    // Valid page indexes are therefore 0 to 4: introduction, instructions and the three positions.
    // The data tables below use these numbers.
    QCOMPARE(panel->pageCount(), 5);
    QCOMPARE(panel->value(), 0);

    // The hidden leftovers on the page itself.
    const DesignRow leftover = DesignRow().visible(false).enabled(false);
    VERIFY_DESIGN({
        { page->Reset(), leftover.at(QRect(366, 364, 61, 16)).text("Reset") },
        { page->PushButton1(), leftover.at(QRect(439, 357, 46, 24)).text("Begin Quick Check") },
        { page->StatusLabel(), leftover.at(QRect(465, 0, 37, 20)).text("Status").multiLine(false) },
        { page->FailButtonold(), leftover.at(QRect(260, 357, 94, 30)).text("No") },
    });

    // The labels on the panel's pages (-1 for none): wrapped, at the top
    // left; their own visible switch off where they are hidden.
    const DesignRow label
        = DesignRow().multiLine().alignment(Qt::AlignLeft | Qt::AlignTop).opaque(false).ownVisible();
    // Two variants of the label row: question for the greyed ones, asked for the one the user is
    // to answer. On panel page 3, for example, question2 uses asked while question1 and question3
    // use question.
    const DesignRow question = label.bold(false).enabled(false);
    const DesignRow asked = label.bold().enabled();
    // A label can be out of sight for two different reasons. ScaleableLabel3 has its own switch on
    // but belongs to no panel page (-1), while ScaleableLabel4 belongs to page 2 and has its own
    // switch off. The question labels are 80 high but start 70 apart (40, 110, 180), so neighbours
    // overlap by 10 pixels and an opaque one would cover part of the next.
    VERIFY_DESIGN({
        { page->ScaleableLabel3(),
            label.at(QRect(31, 40, 203, 82))
                .host(panel, -1)
                .text("Use the blue feeler gauge to check the space between the nozzle and bed - at this "
                      "position, there should be a large gap.")
                .enabled()
                .bold(false) },
        { page->ScaleableLabel2(),
            label.at(QRect(31, 142, 223, 77))
                .host(panel, -1)
                .text(
                    "Click \"Begin Quick Check\" to begin the simple level and Z Offset check on your Tarvo.")
                .enabled()
                .bold(false) },
        { page->Label2(),
            label.at(QRect(40, 40, 203, 206))
                .host(panel, 1)
                .text(
                    "If there is any point in this process where the bed to nozzle gap is other than "
                    "indicated, click on \"No\" to move to the full System Leveling process.\n\nThe printer "
                    "will move to the first position when you click on \"Check First Position\" below.  "
                    "\n\n")
                .enabled()
                .bold(false) },
        { page->Label1(),
            label.at(QRect(40, 40, 202, 206))
                .host(panel, 0)
                .text("In order to get printing, we need to check a few things to make sure that nothing "
                      "shifted during shipping.  You will be taken through three steps to verify "
                      "this.\n\nClick \"Begin Quick Check\" to get started.")
                .enabled()
                .bold(false) },
        { page->ScaleableLabel4(),
            label.at(QRect(274, 40, 203, 159))
                .host(panel, 2)
                .text(
                    "There should be approximately a 1mm gap between the tip of the nozzle and the print bed "
                    "(as pictured).  The feeler gauge should pass between with plenty of room.\n\nIf this "
                    "is the case, click on \"Check Second Position.\"  If not, click on \"Level System.\"")
                .enabled(false)
                .bold(false)
                .ownVisible(false) },
        { page->ScaleableLabel6(),
            label.at(QRect(267, 40, 203, 159))
                .host(panel, 3)
                .text("At this position, there should be enough space for the gauge, but it should pass "
                      "between the nozzle and bed without any friction.\n\nIf this is the case, click on "
                      "\"Check Third Position.\"  If not, click on \"Level System.\"")
                .enabled(false)
                .bold(false)
                .ownVisible(false) },
        { page->ScaleableLabel5(),
            label.at(QRect(277, 40, 205, 159))
                .host(panel, 4)
                .text("At this position you should not be able to slide the blue feeler gauge between the "
                      "nozzle and print bed.\n\nIf this is the case, click on \"Start Printing\" to continue "
                      "printer setup.  If not, click on \"Level System\".")
                .enabled(false)
                .bold(false)
                .ownVisible(false) },
        { page->ScaleableLabel7(), question.at(QRect(40, 110, 193, 80)).host(panel, 2).text(question2) },
        { page->ScaleableLabel8(), question.at(QRect(40, 180, 193, 80)).host(panel, 2).text(question3) },
        { page->Label3(), asked.at(QRect(40, 40, 193, 80)).host(panel, 2).text(question1) },
        { page->ScaleableLabel15(), asked.at(QRect(40, 110, 193, 80)).host(panel, 3).text(question2) },
        { page->ScaleableLabel16(), question.at(QRect(40, 180, 193, 80)).host(panel, 3).text(question3) },
        { page->ScaleableLabel17(), question.at(QRect(40, 40, 193, 80)).host(panel, 3).text(question1) },
        { page->ScaleableLabel18(), question.at(QRect(40, 110, 193, 80)).host(panel, 4).text(question2) },
        { page->ScaleableLabel19(), asked.at(QRect(40, 180, 193, 80)).host(panel, 4).text(question3) },
        { page->ScaleableLabel20(), question.at(QRect(40, 40, 193, 80)).host(panel, 4).text(question1) },
    });

    // Both canvas widths end at the panel's right edge: 254 + 236 and 257 + 233 give 490, as does
    // the panel's 20 + 470. A change to one left edge needs the matching change in width.
    const DesignRow canvas = DesignRow().opaque(false);
    VERIFY_DESIGN({
        { page->SL1Picture1(), canvas.at(QRect(254, 20, 236, 226)).host(panel, 1) },
        { page->SL1Picture2(), canvas.at(QRect(254, 20, 236, 226)).host(panel, 2) },
        { page->SL2Picture(), canvas.at(QRect(257, 20, 233, 226)).host(panel, 3) },
        { page->SL3Picture(), canvas.at(QRect(257, 20, 233, 226)).host(panel, 4) },
    });

    // Shared by the two buttons that answer the check. Restart is only required to differ from it,
    // so its exact colour is left open.
    const QColor orange(0xFF, 0x6E, 0x35);
    QCOMPARE(page->BevelButton1()->geometry(), QRect(20, 278, 120, 60));
    QCOMPARE(page->BevelButton1()->text(), QStringLiteral("Begin Quick Check"));
    QVERIFY(page->BevelButton1()->isVisible());
    QVERIFY(page->BevelButton1()->isEnabled());
    QCOMPARE(page->BevelButton1()->palette().color(QPalette::Button), orange);
    QCOMPARE(page->FailButton()->geometry(), QRect(152, 278, 84, 59));
    QCOMPARE(page->FailButton()->text(), QStringLiteral("No"));
    QVERIFY(page->FailButton()->isVisible());
    // "No" can be seen from the start but not used, which is why the tests that need it enable it
    // by hand first.
    QVERIFY(!page->FailButton()->isEnabled());
    QCOMPARE(page->FailButton()->palette().color(QPalette::Button), orange);
    QCOMPARE(page->BevelButton2()->geometry(), QRect(20, 350, 52, 48));
    QCOMPARE(page->BevelButton2()->text(), QStringLiteral("Restart"));
    QVERIFY(page->BevelButton2()->isVisible());
    QVERIFY(page->BevelButton2()->isEnabled());
    QVERIFY(page->BevelButton2()->palette().color(QPalette::Button) != orange);
}

// The list is compared whole, so a missing, additional or reordered child widget fails. It also
// shows that the labels and canvases are children of the page itself and not of PagePanel1, which
// is why their positions are in page coordinates.
void TestQuickCheckPage::controlsStandInCreationOrder()
{
    SimpleLevelCheck* page = host->page;
    const QList<QObject*> designed {
        page->Reset(),
        page->PushButton1(),
        page->StatusLabel(),
        page->FailButtonold(),
        page->PagePanel1(),
        page->ScaleableLabel3(),
        page->ScaleableLabel2(),
        page->Label2(),
        page->SL1Picture1(),
        page->Label1(),
        page->SL1Picture2(),
        page->ScaleableLabel4(),
        page->SL2Picture(),
        page->ScaleableLabel6(),
        page->SL3Picture(),
        page->ScaleableLabel5(),
        page->ScaleableLabel7(),
        page->ScaleableLabel8(),
        page->Label3(),
        page->ScaleableLabel15(),
        page->ScaleableLabel16(),
        page->ScaleableLabel17(),
        page->ScaleableLabel18(),
        page->ScaleableLabel19(),
        page->ScaleableLabel20(),
        page->BevelButton1(),
        page->FailButton(),
        page->BevelButton2(),
    };
    // children() returns the objects in stacking order, and may hold objects that are not widgets,
    // which have no place in that order and are left out.
    QList<QObject*> children;
    for (QObject* child : page->children()) {
        if (child->isWidgetType())
            children.append(child);
    }
    // Later controls lie above earlier ones: the hidden explanations above
    // their pictures.
    QCOMPARE(children, designed);
}

// Setting up the controls must not set off their handlers. Either handler would leave a trace:
// "No" clears UseQuicker and records a showStep call, and Restart sets gStep to 4 and records one
// too.
void TestQuickCheckPage::buildingRunsNoHandler()
{
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(Globals::SLStep, 0);
    QVERIFY(Globals::UseQuicker);
    QCOMPARE(Globals::gStep, 1);
    QCOMPARE(f->recorder.messages, QStringList());
}

// The three buttons are added to each row because they stay in view on all five pages. The
// leftovers, the labels without a page and the explanation labels appear in no row, so the test
// fails if one of them comes into view.
void TestQuickCheckPage::eachPageShowsItsOwnControls_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QStringList>("shown");
    const QStringList buttons { "BevelButton1", "FailButton", "BevelButton2" };
    QTest::newRow("0 introduction") << 0 << QStringList { "Label1" } + buttons;
    QTest::newRow("1 instructions") << 1 << QStringList { "Label2", "SL1Picture1" } + buttons;
    QTest::newRow("2 first position")
        << 2 << QStringList { "SL1Picture2", "ScaleableLabel7", "ScaleableLabel8", "Label3" } + buttons;
    QTest::newRow("3 second position")
        << 3
        << QStringList { "SL2Picture", "ScaleableLabel15", "ScaleableLabel16", "ScaleableLabel17" } + buttons;
    QTest::newRow("4 third position")
        << 4
        << QStringList { "SL3Picture", "ScaleableLabel18", "ScaleableLabel19", "ScaleableLabel20" } + buttons;
}

void TestQuickCheckPage::eachPageShowsItsOwnControls()
{
    QFETCH(int, pageIndex);
    QFETCH(QStringList, shown);
    SimpleLevelCheck* page = host->page;
    // Names are paired with widgets so that a failure prints readable lists. The strings must
    // match those in the data table exactly, and a control absent from this table would go
    // unchecked.
    const QList<QPair<QString, QWidget*>> controls {
        { "Reset", page->Reset() },
        { "PushButton1", page->PushButton1() },
        { "StatusLabel", page->StatusLabel() },
        { "FailButtonold", page->FailButtonold() },
        { "ScaleableLabel3", page->ScaleableLabel3() },
        { "ScaleableLabel2", page->ScaleableLabel2() },
        { "Label2", page->Label2() },
        { "SL1Picture1", page->SL1Picture1() },
        { "Label1", page->Label1() },
        { "SL1Picture2", page->SL1Picture2() },
        { "ScaleableLabel4", page->ScaleableLabel4() },
        { "SL2Picture", page->SL2Picture() },
        { "ScaleableLabel6", page->ScaleableLabel6() },
        { "SL3Picture", page->SL3Picture() },
        { "ScaleableLabel5", page->ScaleableLabel5() },
        { "ScaleableLabel7", page->ScaleableLabel7() },
        { "ScaleableLabel8", page->ScaleableLabel8() },
        { "Label3", page->Label3() },
        { "ScaleableLabel15", page->ScaleableLabel15() },
        { "ScaleableLabel16", page->ScaleableLabel16() },
        { "ScaleableLabel17", page->ScaleableLabel17() },
        { "ScaleableLabel18", page->ScaleableLabel18() },
        { "ScaleableLabel19", page->ScaleableLabel19() },
        { "ScaleableLabel20", page->ScaleableLabel20() },
        { "BevelButton1", page->BevelButton1() },
        { "FailButton", page->FailButton() },
        { "BevelButton2", page->BevelButton2() },
    };

    // Turning the panel is the only action here; the controls have to follow it by themselves.
    page->PagePanel1()->setValue(pageIndex);

    QStringList visible;
    for (const auto& control : controls) {
        if (control.second->isVisible())
            visible.append(control.first);
    }
    // Both lists are sorted because the data rows are not written in the order of the table above;
    // only membership matters.
    shown.sort();
    visible.sort();
    QCOMPARE(visible, shown);
}

// The position pages start at 2, so question n is the one asked on page n + 1.
void TestQuickCheckPage::questionPagesAskOneQuestionEach_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("asked");
    QTest::newRow("first position") << 2 << question1;
    QTest::newRow("second position") << 3 << question2;
    QTest::newRow("third position") << 4 << question3;
}

// Finds the labels by type instead of by name, so a label that wrongly comes into view on a
// question page is examined as well.
void TestQuickCheckPage::questionPagesAskOneQuestionEach()
{
    QFETCH(int, pageIndex);
    QFETCH(QString, asked);
    SimpleLevelCheck* page = host->page;
    page->PagePanel1()->setValue(pageIndex);

    // All three questions in their places; only the one asked bold and
    // enabled, the other two greyed.
    QMap<int, QString> byTop;
    QStringList boldAndEnabled;
    for (ScaleableLabel* label : page->findChildren<ScaleableLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible())
            continue;
        // Keyed by top edge, so the map lists the questions from top to bottom whatever order the
        // labels were created in. A second visible label at the same height would replace the
        // first entry.
        byTop.insert(label->y(), label->text());
        // Bold and enabled must agree on each visible label, which is why testing isEnabled()
        // alone is enough for the list below.
        QCOMPARE(label->font().bold(), label->isEnabled());
        if (label->isEnabled())
            boldAndEnabled.append(label->text());
    }
    QCOMPARE(byTop, (QMap<int, QString> { { 40, question1 }, { 110, question2 }, { 180, question3 } }));
    QCOMPARE(boldAndEnabled, QStringList { asked });
}

void TestQuickCheckPage::picturesAreOurOwnFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("first position") << "SL1.jpg";
    QTest::newRow("second position") << "SL2.jpg";
    QTest::newRow("third position") << "SL3.jpg";
}

void TestQuickCheckPage::picturesAreOurOwnFiles()
{
    QFETCH(QString, fileName);
    // Reads the file from the application's resources. If it is absent or cannot be decoded the
    // format is empty, so the comparison fails before the picture is asked for.
    QImageReader reader(QStringLiteral(":/") + fileName);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QPixmap& picture = platform::picture(fileName);
    // The bound below is the size of the largest canvases, 236 by 226, which show SL1.jpg. The
    // other two need a width of only 233, so one bound serves all three rows.
    QVERIFY(!picture.isNull());
    // Large enough for its canvas: the page shrinks it, never blows it up.
    QVERIFY(picture.width() >= 236 && picture.height() >= 226);
}

// The designed sizes are close in shape to the 300 by 280 test picture, so the last two rows use
// shapes that are far from it. Scaling that kept the proportions would fill only about 129 of the
// 400 pixels across at 400 by 120, and only 112 of the 300 down at 120 by 300.
void TestQuickCheckPage::canvasesDrawTheirPictureWholeAndStretched_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("instructions, designed") << 1 << "SL1.jpg" << QSize(236, 226);
    QTest::newRow("first position, designed") << 2 << "SL1.jpg" << QSize(236, 226);
    QTest::newRow("second position, designed") << 3 << "SL2.jpg" << QSize(233, 226);
    QTest::newRow("third position, designed") << 4 << "SL3.jpg" << QSize(233, 226);
    QTest::newRow("first position, wide") << 2 << "SL1.jpg" << QSize(400, 120);
    QTest::newRow("third position, tall") << 4 << "SL3.jpg" << QSize(120, 300);
}

void TestQuickCheckPage::canvasesDrawTheirPictureWholeAndStretched()
{
    QFETCH(int, pageIndex);
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    SimpleLevelCheck* page = host->page;
    // Indexed by panel page. Page 0 has no canvas, so its entry is null and a data row must use 1
    // to 4.
    scaleableCanvas* canvases[]
        = { nullptr, page->SL1Picture1(), page->SL1Picture2(), page->SL2Picture(), page->SL3Picture() };
    scaleableCanvas* canvas = canvases[pageIndex];
    // A test picture, all of it the part to draw, of another size than the
    // canvas; the other pictures draw nothing, so that a mix-up shows.
    picturecheck::PictureOverride none(
        { QStringLiteral("SL1.jpg"), QStringLiteral("SL2.jpg"), QStringLiteral("SL3.jpg") }, QPixmap());
    // Made after none, which covers all three names including this one, so the test picture has to
    // come second to take effect. As locals they are also undone in reverse order.
    const picturecheck::QuarteredPicture tested(fileName, QRect(0, 0, 300, 280), 0);
    page->PagePanel1()->setValue(pageIndex);
    QVERIFY(canvas->isVisible());

    // checkAt() gives back an empty string when the drawing is right and otherwise a description,
    // which QVERIFY2 prints as the failure message.
    const QString wrong = tested.checkAt(*canvas, size);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestQuickCheckPage::missingPictureDrawsNothing()
{
    SimpleLevelCheck* page = host->page;
    // Page 3 is the one that hosts SL2Picture. It is turned to before the picture is taken away,
    // so the test passes only if the canvas does not paint from a copy it took earlier.
    page->PagePanel1()->setValue(3);
    picturecheck::PictureOverride missing(QStringLiteral("SL2.jpg"), QPixmap());
    QVERIFY(picturecheck::paintsNothing(*page->SL2Picture()));
}

// The same expectations are run for both buttons, so the hidden one must do exactly what the
// visible one does.
void TestQuickCheckPage::noLeavesForTheFullProcedure_data()
{
    QTest::addColumn<bool>("old");
    QTest::newRow("No") << false;
    QTest::newRow("hidden No") << true;
}

void TestQuickCheckPage::noLeavesForTheFullProcedure()
{
    QFETCH(bool, old);
    SimpleLevelCheck* page = host->page;
    // The check as its third click leaves it, but no printer is connected:
    // "No" does not look at the link.
    Globals::gStep = 4;
    // The step, panel page and button caption are set by hand instead of by clicking through the
    // check. They differ from the starting values, so the test would notice if "No" reset them.
    Globals::SLStep = 3;
    page->PagePanel1()->setValue(3);
    page->BevelButton1()->setText(QStringLiteral("Yes"));
    page->FailButton()->setEnabled(true);

    // click() does nothing on a disabled button but does work on a hidden one, so enabling it is
    // enough to reach the handler. The empty call list in between proves that the first click had
    // no effect.
    if (old) {
        // Hidden and disabled, it cannot be clicked; its handler is bound.
        page->FailButtonold()->click();
        QCOMPARE(f->shell.calls, QStringList());
        page->FailButtonold()->setEnabled(true);
        page->FailButtonold()->click();
    } else {
        // Goes through real mouse events, so the button must be both visible and enabled, unlike
        // with click().
        QTest::mouseClick(page->FailButton(), Qt::LeftButton);
    }

    // "No" changes the flow and leaves the check alone: UseQuicker goes off, gStep goes from 4 to
    // 5 and the shell is told to show 5, while SLStep, the panel and the buttons stay as they were
    // set above.
    QVERIFY(!Globals::UseQuicker);
    QCOMPARE(Globals::gStep, 5);
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 5") });
    QCOMPARE(Globals::SLStep, 3);
    QCOMPARE(page->PagePanel1()->value(), 3);
    QCOMPARE(page->BevelButton1()->text(), QStringLiteral("Yes"));
    QVERIFY(page->BevelButton1()->isEnabled());
    QVERIFY(page->FailButton()->isEnabled());
    QCOMPARE(f->recorder.messages, QStringList());
    QCOMPARE(sentEntries(), QStringList());
}

void TestQuickCheckPage::restartWithoutPrinterReturnsToTheStart_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Restart") << false;
    QTest::newRow("hidden Reset") << true;
}

// Each value set up here differs from the one expected afterwards, such as SLStep 5 against 0 and
// panel page 4 against 0, so none of the checks can pass merely because nothing happened.
void TestQuickCheckPage::restartWithoutPrinterReturnsToTheStart()
{
    QFETCH(bool, hidden);
    SimpleLevelCheck* page = host->page;
    // A completed check that was then left by "No".
    Globals::gStep = 6;
    Globals::SLStep = 5;
    Globals::UseQuicker = false;
    page->PagePanel1()->setValue(4);
    page->BevelButton1()->setEnabled(false);
    page->BevelButton1()->setText(QStringLiteral("Check Complete"));
    page->FailButton()->setEnabled(true);

    if (hidden) {
        // Reset is built disabled, and click() would be ignored without this.
        page->Reset()->setEnabled(true);
        page->Reset()->click();
    } else {
        QTest::mouseClick(page->BevelButton2(), Qt::LeftButton);
    }

    QCOMPARE(page->PagePanel1()->value(), 0);
    QCOMPARE(page->BevelButton1()->text(), QStringLiteral("Begin Quick Check"));
    QVERIFY(page->BevelButton1()->isEnabled());
    QVERIFY(!page->FailButton()->isEnabled());
    QCOMPARE(Globals::SLStep, 0);
    QVERIFY(Globals::UseQuicker);
    // The step is set to 4 and not counted back. Here it starts at 6, and
    // pageAnnouncesItselfToTheCheck() gets the same 4 without having set gStep first.
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 4") });
    // Restarting with no printer connected is an ordinary case: it records no message and sends
    // nothing.
    QCOMPARE(f->recorder.messages, QStringList());
    QCOMPARE(sentEntries(), QStringList());
}

// The page is reachable through Globals::SLPage() for as long as it exists. Destroying it must
// clear that pointer, or the reset below would work on a deleted page.
void TestQuickCheckPage::pageAnnouncesItselfToTheCheck()
{
    QCOMPARE(Globals::SLPage(), host->page);
    host.reset();
    QCOMPARE(Globals::SLPage(), nullptr);

    // Without a page the check still moves the flow.
    Globals::SLStep = 2;
    // Called directly because the buttons went with the page. The step, gStep and the shell call
    // must come out as they do for a Restart click, with just the widget updates left out.
    Globals::SLProcessReset();
    QCOMPARE(Globals::SLStep, 0);
    QCOMPARE(Globals::gStep, 4);
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("showStep 4") });
}

// Supplies main() with the application object that widgets need and runs the slots. The moc output
// is included below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestQuickCheckPage)
#include "tst_quickcheckpage.moc"
