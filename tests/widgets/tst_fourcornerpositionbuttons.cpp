/*
 * Clicks the four corner buttons and compares what the simulated printer receives and which
 * message boxes appear. A corner click is three separate steps: raise by 2 mm, travel to the
 * corner, lower by 2 mm. The lift box decides whether the first and last step take place. The
 * tests bring the link into a state first, then click, and the refusal tests count messages to
 * show that every step is attempted on its own.
 */
#include "link/Globals.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/widgets/FourCornerPositionButtons.h"

#include <QTest>
#include <memory>

// The four-corner panel on its own, shown in a window as its hosts show it,
// against the simulated printer.
class TestFourCornerPositionButtons : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsItsDesign();
    void cornerMoveLiftsTravelsAndLowers_data();
    void cornerMoveLiftsTravelsAndLowers();
    void sameCornerTwiceMovesTwice();
    void withoutTheLiftOnlyTheCornerLineGoes();
    void notConnectedShowsThreeMessages();
    void printingRefusesEachOfTheThreeSteps();

private:
    ScaleablePushButton* corner(int number) const;

    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<FourCornerPositionButtons>> host;
};

void TestFourCornerPositionButtons::init()
{
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    host = std::make_unique<PageHost<FourCornerPositionButtons>>(QRect(200, 60, 220, 246));
    // The panel starts hidden, so it has to be shown here for the clicks to reach visible buttons.
    host->page->setVisible(true);
    QVERIFY(host->open());
}

void TestFourCornerPositionButtons::cleanup()
{
    // The panel goes first, while the fixture it was built on still exists.
    host.reset();
    f.reset();
}

// Any number other than 1, 2 or 3 gives the fourth button, so callers must stay within 1 to 4.
ScaleablePushButton* TestFourCornerPositionButtons::corner(int number) const
{
    FourCornerPositionButtons* panel = host->page;
    switch (number) {
    case 1:
        return panel->FBPosition1();
    case 2:
        return panel->FBPosition2();
    case 3:
        return panel->FBPosition3();
    default:
        return panel->FBPosition4();
    }
}

void TestFourCornerPositionButtons::buildsItsDesign()
{
    // Hidden until a host shows it.
    FourCornerPositionButtons standalone(nullptr);
    QVERIFY(!standalone.isDesignVisible());
    QCOMPARE(standalone.size(), QSize(220, 246));
    QCOMPARE(standalone.focusPolicy(), Qt::NoFocus);

    // The numbers run round the bed and not along the rows: 4 and 3 are at the top, 1 and 2 below
    // them.
    const struct {
        int number;
        QRect geometry;
    } buttons[] = {
        { 4, { 7, 7, 90, 90 } },
        { 3, { 122, 7, 90, 90 } },
        { 1, { 7, 120, 90, 90 } },
        { 2, { 122, 120, 90, 90 } },
    };
    for (const auto& b : buttons) {
        VERIFY_DESIGN(corner(b.number),
            DesignRow()
                .at(b.geometry)
                .text(QString::number(b.number))
                .toolTip(QStringLiteral("Click to move nozzle and bed to position %1.").arg(b.number))
                .defaultButton()
                .visible()
                .enabled());
    }

    scaleableCheckBox* lift = host->page->LiftBetweenPosition();
    QCOMPARE(lift->geometry(), QRect(49, 222, 129, 20));
    QCOMPARE(lift->text(), QStringLiteral("Lift before move"));
    QCOMPARE(lift->toolTip(),
        QStringLiteral("Lift the nozzle before moving to the next position, to avoid scratching the surface "
                       "of a non-level bed."));
    // The box starts checked but hidden, so a corner click lifts by default and the user has no
    // box to change that with.
    QVERIFY(lift->isChecked());
    QVERIFY(!lift->isVisible());

    QCOMPARE(FourCornerPositionButtons::FCXYspeed, 3000);

    // Keyboard focus: the corners in number order, then the box.
    const QList<QWidget*> wanted { corner(1), corner(2), corner(3), corner(4), lift };
    // The focus chain is a ring; the walk goes once round from corner 1 and keeps only the five
    // wanted widgets, so others in the window do not matter.
    QList<QWidget*> order;
    QWidget* w = corner(1);
    do {
        if (wanted.contains(w))
            order.append(w);
        w = w->nextInFocusChain();
    } while (w != corner(1));
    QCOMPARE(order, wanted);
}

// F3000 is the panel's FCXYspeed. The four points do not form an exact rectangle: corner 1 is at
// Y50 and corner 2 at Y30, corner 4 at Y210 and corner 3 at Y230.
void TestFourCornerPositionButtons::cornerMoveLiftsTravelsAndLowers_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("cornerLine");
    QTest::newRow("1") << 1 << QByteArray("G1 F3000 X20 Y50\n");
    QTest::newRow("2") << 2 << QByteArray("G1 F3000 X180 Y30\n");
    QTest::newRow("3") << 3 << QByteArray("G1 F3000 X180 Y230\n");
    QTest::newRow("4") << 4 << QByteArray("G1 F3000 X20 Y210\n");
}

void TestFourCornerPositionButtons::cornerMoveLiftsTravelsAndLowers()
{
    QFETCH(int, number);
    QFETCH(QByteArray, cornerLine);
    QVERIFY(f->connect());

    QTest::mouseClick(corner(number), Qt::LeftButton);

    // The lift and the lowering are relative and cancel out, +2 and -2, so the height ends where
    // it began. The G90 that closes the lift is needed before the corner line: in relative mode
    // X20 Y50 would be a distance and not a place.
    QVERIFY(awaitReceived(
        f->sim, "G91\nG1 F2000 Z2\nG90\nM114\n" + cornerLine + "G91\nG1 F2000 Z-2\nG90\nM114\n"));
    QCOMPARE(f->recorder.messages, QStringList());
    // Every line went out with the ordinary reply time-out.
    QCOMPARE(f->link().TimeoutTimer().period(), 45000);
}

// The panel does not skip a corner it has already gone to. The second click sends the full
// sequence again, lift included, even though X and Y stay the same.
void TestFourCornerPositionButtons::sameCornerTwiceMovesTwice()
{
    QVERIFY(f->connect());
    const QByteArray once("G91\nG1 F2000 Z2\nG90\nM114\nG1 F3000 X180 Y230\nG91\nG1 F2000 Z-2\nG90\nM114\n");

    QTest::mouseClick(corner(3), Qt::LeftButton);
    QTest::mouseClick(corner(3), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, once + once));
}

void TestFourCornerPositionButtons::withoutTheLiftOnlyTheCornerLineGoes()
{
    QVERIFY(f->connect());
    // Unchecking removes the lowering together with the lift. Dropping only one of them would
    // shift the height by 2 mm with every click.
    host->page->LiftBetweenPosition()->setChecked(false);

    QTest::mouseClick(corner(3), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, "G1 F3000 X180 Y230\n"));
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestFourCornerPositionButtons::notConnectedShowsThreeMessages()
{
    // The port is open, but the printer has not said "start".
    QVERIFY(f->openWithoutStart());

    QTest::mouseClick(corner(3), Qt::LeftButton);

    // Lift, travel and lowering are refused one by one. A refused step does not stop the next, so
    // one click shows three boxes.
    QCOMPARE(f->recorder.messages, QStringList(3, QStringLiteral("Not Connected!")));
    QVERIFY(onlyMarkerArrives(f->sim));
    // The corner line's refusal is logged; the lift's are not.
    QCOMPARE(sentEntries(),
        QStringList {
            logEntry(QStringLiteral("Sent: Tried to send: G1 F3000 X180 Y230\n but not connected.\n")) });
}

void TestFourCornerPositionButtons::printingRefusesEachOfTheThreeSteps()
{
    QVERIFY(f->connect());
    // Set after connecting, so that the three steps are stopped by the printing state and not by a
    // missing connection.
    Globals::flagPrinting = true;

    QTest::mouseClick(corner(3), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList(3, QStringLiteral("Can't do this while printing!")));
    QVERIFY(onlyMarkerArrives(f->sim));
}

QTEST_MAIN(TestFourCornerPositionButtons)
#include "tst_fourcornerpositionbuttons.moc"
