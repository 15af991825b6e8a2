/*
 * Clicks the panel's arrows and compares three results: the bytes that reach the simulated
 * printer, the calls made on the recording shell and the message boxes shown. init() builds a new
 * fixture and host for every test, so recorded calls and messages start empty. A test then brings
 * the link into a state (connected, port open without "start", printing), clears the received
 * bytes where a report or connection came first, and clicks. The height in Globals matters as
 * well, because the 1 mm up move depends on the last reported Z.
 */
#include "link/Globals.h"
#include "platform/Pictures.h"
#include "support/DesignRow.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>
#include <memory>

// The bed-motion panel on its own, hosted as the one-screen page hosts it,
// against the simulated printer; a recording shell stands in for the main
// window.
class TestBedMotionButtons : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void buildsItsDesign();
    void buildingAsksNothingOfTheMainWindow();
    void eachButtonSendsItsDistanceAsWritten_data();
    void eachButtonSendsItsDistanceAsWritten();
    void oneMillimetreUpWaitsForAReportAboveOne_data();
    void oneMillimetreUpWaitsForAReportAboveOne();
    void guardReadsTheLastReportOnly();
    void notConnectedShowsOneMessagePerMove_data();
    void notConnectedShowsOneMessagePerMove();
    void printingRefusesEachMoveOnce();
    void switchedOffPanelRunsNoHandler();

private:
    scaleableBevelButton* button(const QString& name) const;
    // A position report as the printer sends it, handled by the link.
    bool reportZ(const QString& z);

    std::unique_ptr<PageFixture> f;
    std::unique_ptr<PageHost<BedMotionButtons>> host;
};

void TestBedMotionButtons::init()
{
    // The fixture comes before the host because it holds the recording shell and the simulated
    // printer that the panel works against.
    f = std::make_unique<PageFixture>();
    QVERIFY(f->sim.isValid());
    // Where the one-screen page puts it: 93, 272 on a page at 186, 48.
    host = std::make_unique<PageHost<BedMotionButtons>>(QRect(279, 320, 324, 92));
    QVERIFY(host->open());
}

void TestBedMotionButtons::cleanup()
{
    // The panel goes before the fixture, so that it is never left alive without the shell and the
    // link state it was built on.
    host.reset();
    f.reset();
}

// Looks a button up by the name used in the data tables. An unknown name gives a null pointer, so
// a new button has to be entered here before a row can use it.
scaleableBevelButton* TestBedMotionButtons::button(const QString& name) const
{
    BedMotionButtons* panel = host->page;
    const QHash<QString, scaleableBevelButton*> buttons {
        { "MoveUp", panel->MoveUp() },
        { "MoveDown", panel->MoveDown() },
        { "MoveUp10th", panel->MoveUp10th() },
        { "MoveDown10th", panel->MoveDown10th() },
        { "MoveUp100th", panel->MoveUp100th() },
        { "MoveDown100th", panel->MoveDown100th() },
    };
    return buttons.value(name);
}

bool TestBedMotionButtons::reportZ(const QString& z)
{
    f->sim.sendLine(QStringLiteral("X:0.00 Y:0.00 Z:") + z + QStringLiteral(" E:0.00 Count X:0 Y:0 Z:0"));
    const double wanted = z.toDouble();
    return QTest::qWaitFor([&] { return Globals::ZPosition() == wanted; }, 2000);
}

void TestBedMotionButtons::buildsItsDesign()
{
    BedMotionButtons* panel = host->page;
    QCOMPARE(panel->size(), QSize(324, 92));
    QVERIFY(panel->isVisible());
    QVERIFY(panel->isEnabled());
    QCOMPARE(panel->focusPolicy(), Qt::NoFocus);

    const DesignRow label = DesignRow().alignment(Qt::AlignCenter).multiLine(false).selectable(false);
    VERIFY_DESIGN({
        { panel->Label4(), label.at({ 112, 0, 100, 20 }).text("Bed Height").bold(false) },
        { panel->Label1(), label.at({ 10, 72, 78, 20 }).text("1 mm").bold() },
        { panel->Label2(), label.at({ 112, 72, 100, 20 }).text("0.1 mm").bold() },
        { panel->Label3(), label.at({ 224, 72, 100, 20 }).text("0.01 mm").bold() },
    });

    const struct {
        const char* name;
        QRect geometry;
        const char* picture;
        const char* helpTag;
    } buttons[] = {
        { "MoveUp", { 36, 20, 24, 24 }, "ArrowUp.png", "Click to move the bed UP 1mm." },
        { "MoveDown", { 36, 48, 24, 24 }, "ArrowDown.png", "Click to move the bed DOWN 1mm." },
        { "MoveUp10th", { 150, 20, 24, 24 }, "ArrowUp.png", "Click to move the bed UP 0.1mm." },
        { "MoveDown10th", { 150, 48, 24, 24 }, "ArrowDown.png", "Click to move the bed DOWN 0.1mm." },
        { "MoveUp100th", { 264, 20, 24, 24 }, "ArrowUp.png", "Click to move the bed UP 0.01mm." },
        { "MoveDown100th", { 264, 48, 24, 24 }, "ArrowDown.png", "Click to move the bed DOWN 0.01mm." },
    };
    // The same loop covers geometry, tool tip and picture, so a button added to the panel needs a
    // row above and an entry in button().
    for (const auto& b : buttons) {
        scaleableBevelButton* arrow = button(QLatin1String(b.name));
        VERIFY_DESIGN(
            arrow, DesignRow().at(b.geometry).text(QString()).toolTip(QString::fromLatin1(b.helpTag)));
        QCOMPARE(arrow->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(!arrow->isCheckable());
        QVERIFY(arrow->focusPolicy() & Qt::TabFocus);
        // The button shows its arrow picture.
        const QPixmap picture = platform::picture(QLatin1String(b.picture));
        // Without this check a missing picture could pass, since a null picture and an empty icon
        // both give null images, which compare equal.
        QVERIFY(!picture.isNull());
        // Images of different formats do not compare equal even when their pixels match, so both
        // are brought to ARGB32 first.
        QCOMPARE(arrow->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32),
            picture.toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // Keyboard focus goes through the buttons in this order.
    const QStringList names { "MoveDown", "MoveDown10th", "MoveUp", "MoveUp10th", "MoveDown100th",
        "MoveUp100th" };
    QStringList order;
    // The focus chain is a ring, so the walk starts at the first expected button and ends when it
    // comes back to it. Other widgets of the window on the way are passed over, and only the
    // relative order of the six buttons counts.
    QWidget* w = panel->MoveDown();
    do {
        for (const QString& name : names) {
            if (button(name) == w)
                order.append(name);
        }
        w = w->nextInFocusChain();
    } while (w != panel->MoveDown());
    QCOMPARE(order, names);
}

void TestBedMotionButtons::buildingAsksNothingOfTheMainWindow()
{
    // Nothing has been clicked yet, so whatever is recorded here would come from building and
    // opening the panel in init().
    QCOMPARE(f->shell.calls, QStringList());
    QCOMPARE(f->recorder.messages, QStringList());
}

// A move is four lines: G91 switches to relative positions, G1 moves, G90 goes back to absolute
// positions and M114 asks for the position. Down is positive Z and up is negative, so 0.1 mm up is
// "Z-0.1". The distance is compared as text, so "Z0.10" would fail. The rows below zero show that
// the two small up moves have no height limit, while 1 mm up appears only with a report above one.
void TestBedMotionButtons::eachButtonSendsItsDistanceAsWritten_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("reportedZ"); // empty: no position report yet
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("down 1") << "MoveDown"
                            << "" << QByteArray("G91\nG1 F2000 Z1\nG90\nM114\n");
    QTest::newRow("down 0.1") << "MoveDown10th"
                              << "" << QByteArray("G91\nG1 F2000 Z0.1\nG90\nM114\n");
    QTest::newRow("down 0.01") << "MoveDown100th"
                               << "" << QByteArray("G91\nG1 F2000 Z0.01\nG90\nM114\n");
    QTest::newRow("up 0.1 before any report") << "MoveUp10th"
                                              << "" << QByteArray("G91\nG1 F2000 Z-0.1\nG90\nM114\n");
    QTest::newRow("up 0.01 before any report") << "MoveUp100th"
                                               << "" << QByteArray("G91\nG1 F2000 Z-0.01\nG90\nM114\n");
    QTest::newRow("up 0.1 below zero") << "MoveUp10th"
                                       << "-0.50" << QByteArray("G91\nG1 F2000 Z-0.1\nG90\nM114\n");
    QTest::newRow("up 0.01 below zero") << "MoveUp100th"
                                        << "-0.50" << QByteArray("G91\nG1 F2000 Z-0.01\nG90\nM114\n");
    QTest::newRow("up 1 at 1.01") << "MoveUp"
                                  << "1.01" << QByteArray("G91\nG1 F2000 Z-1\nG90\nM114\n");
}

void TestBedMotionButtons::eachButtonSendsItsDistanceAsWritten()
{
    QFETCH(QString, button);
    QFETCH(QString, reportedZ);
    QFETCH(QByteArray, bytes);
    QVERIFY(f->connect());
    // The report has to be handled before the click, because the panel decides with the height
    // known at that moment.
    if (!reportedZ.isEmpty())
        QVERIFY(reportZ(reportedZ));
    // Drops what connecting has sent, so that the comparison below covers the click alone.
    f->sim.clearReceived();

    // The fetched string hides the method of the same name, hence the explicit this.
    QTest::mouseClick(this->button(button), Qt::LeftButton);

    QVERIFY(awaitReceived(f->sim, bytes));
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("enableOneScreenButton") });
    QCOMPARE(f->recorder.messages, QStringList());
}

// The limit is strict: at 1.00 the move is held back, at 1.01 it goes out and leaves the bed at
// 0.01. An empty bytes column stands for a click that must send nothing. Having no report yet
// counts as too low.
void TestBedMotionButtons::oneMillimetreUpWaitsForAReportAboveOne_data()
{
    QTest::addColumn<QString>("reportedZ"); // empty: no position report yet
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no report yet") << "" << QByteArray();
    QTest::newRow("0.50") << "0.50" << QByteArray();
    QTest::newRow("1.00") << "1.00" << QByteArray();
    QTest::newRow("1.01") << "1.01" << QByteArray("G91\nG1 F2000 Z-1\nG90\nM114\n");
    QTest::newRow("12.30") << "12.30" << QByteArray("G91\nG1 F2000 Z-1\nG90\nM114\n");
}

void TestBedMotionButtons::oneMillimetreUpWaitsForAReportAboveOne()
{
    QFETCH(QString, reportedZ);
    QFETCH(QByteArray, bytes);
    QVERIFY(f->connect());
    if (!reportedZ.isEmpty())
        QVERIFY(reportZ(reportedZ));
    f->sim.clearReceived();

    QTest::mouseClick(host->page->MoveUp(), Qt::LeftButton);

    // Silence cannot be awaited like bytes can, so a click that is held back is checked with the
    // marker instead.
    if (bytes.isEmpty())
        QVERIFY(onlyMarkerArrives(f->sim));
    else
        QVERIFY(awaitReceived(f->sim, bytes));
    // Held back or not, the one-screen page may go on.
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("enableOneScreenButton") });
    // Holding the move back is silent: no message box tells the user about it.
    QCOMPARE(f->recorder.messages, QStringList());
}

// The height check uses the stored report and does not count moves that are already on their way.
// With 1.50 stored, two quick clicks both pass although the first alone takes the bed below one;
// only the answer to M114 changes the stored height and stops the third click.
void TestBedMotionButtons::guardReadsTheLastReportOnly()
{
    QVERIFY(f->connect());
    // This is only a line of text and does not move the simulated bed. The later answer therefore
    // counts from the printer's own position and is -2.0, not 1.50 - 2 = -0.5.
    QVERIFY(reportZ(QStringLiteral("1.50")));
    f->sim.clearReceived();
    const QByteArray move("G91\nG1 F2000 Z-1\nG90\nM114\n");

    // The first click's position query has not been answered yet when the
    // second comes: both pass.
    QTest::mouseClick(host->page->MoveUp(), Qt::LeftButton);
    QTest::mouseClick(host->page->MoveUp(), Qt::LeftButton);
    QVERIFY(awaitReceived(f->sim, move + move));

    // The printer's answer (its bed now 2 mm higher than at the start)
    // holds the next one back.
    QVERIFY(QTest::qWaitFor([] { return Globals::ZPosition() == -2.0; }, 2000));
    f->sim.clearReceived();
    QTest::mouseClick(host->page->MoveUp(), Qt::LeftButton);
    QVERIFY(onlyMarkerArrives(f->sim));
    // The click that was held back has told the shell too, so three clicks make three calls.
    QCOMPARE(f->shell.calls.size(), 3);
}

// The height check of the 1 mm up move comes before the connection check. At 0 and 1.0 the click
// ends silently with no message; at 1.5 it gets as far as sending and is refused with one. The
// other moves have no such check and give one message at any height.
void TestBedMotionButtons::notConnectedShowsOneMessagePerMove_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("lastZ");
    QTest::addColumn<int>("messages");
    QTest::newRow("up 1 at 0") << "MoveUp" << 0.0 << 0;
    QTest::newRow("up 1 at 1.0") << "MoveUp" << 1.0 << 0;
    QTest::newRow("up 1 at 1.5") << "MoveUp" << 1.5 << 1;
    QTest::newRow("down 1") << "MoveDown" << 0.0 << 1;
    QTest::newRow("up 0.1") << "MoveUp10th" << 0.0 << 1;
    QTest::newRow("down 0.1") << "MoveDown10th" << 0.0 << 1;
    QTest::newRow("up 0.01") << "MoveUp100th" << 0.0 << 1;
    QTest::newRow("down 0.01") << "MoveDown100th" << 0.0 << 1;
}

void TestBedMotionButtons::notConnectedShowsOneMessagePerMove()
{
    QFETCH(QString, button);
    QFETCH(double, lastZ);
    QFETCH(int, messages);
    // The port is open, but the printer has not said "start".
    QVERIFY(f->openWithoutStart());
    // What the printer reported before the connection went.
    Globals::mZPosition = lastZ;

    QTest::mouseClick(this->button(button), Qt::LeftButton);

    // A move is four lines but is refused as a whole, so there is one message and not four. A
    // count of 0 makes an empty list, which stands for no message at all.
    QCOMPARE(f->recorder.messages, QStringList(messages, QStringLiteral("Not Connected!")));
    QCOMPARE(f->shell.calls, QStringList { QStringLiteral("enableOneScreenButton") });
    QVERIFY(onlyMarkerArrives(f->sim));
}

void TestBedMotionButtons::printingRefusesEachMoveOnce()
{
    QVERIFY(f->connect());
    // Well above one, so that the 1 mm up click gets past its height check and meets the printing
    // refusal like the other five. Without it there would be five messages.
    QVERIFY(reportZ(QStringLiteral("5.00")));
    f->sim.clearReceived();
    // Set only after connecting and reporting, so that the clicks are the first thing to meet the
    // printing state.
    Globals::flagPrinting = true;

    const QStringList names { "MoveUp", "MoveDown", "MoveUp10th", "MoveDown10th", "MoveUp100th",
        "MoveDown100th" };
    for (const QString& name : names)
        QTest::mouseClick(button(name), Qt::LeftButton);

    QCOMPARE(f->recorder.messages, QStringList(6, QStringLiteral("Can't do this while printing!")));
    QCOMPARE(f->shell.calls, QStringList(6, QStringLiteral("enableOneScreenButton")));
    QVERIFY(onlyMarkerArrives(f->sim));
}

void TestBedMotionButtons::switchedOffPanelRunsNoHandler()
{
    QVERIFY(f->connect());
    // At 5.00 an enabled panel would send all six moves, so silence below can only come from the
    // panel being switched off.
    QVERIFY(reportZ(QStringLiteral("5.00")));
    f->sim.clearReceived();
    host->page->setEnabled(false);

    const QStringList names { "MoveUp", "MoveDown", "MoveUp10th", "MoveDown10th", "MoveUp100th",
        "MoveDown100th" };
    for (const QString& name : names)
        QTest::mouseClick(button(name), Qt::LeftButton);

    // Stricter than a refused move: with the panel off not even the shell is told, whereas a
    // refusal still makes its call.
    QCOMPARE(f->shell.calls, QStringList());
    QVERIFY(onlyMarkerArrives(f->sim));

    // The same panel has to work again afterwards, which also shows that the link was able to send
    // all along.
    host->page->setEnabled(true);
    QTest::mouseClick(host->page->MoveDown(), Qt::LeftButton);
    // The received bytes are not cleared after the marker check, so M400 stands before the move's
    // own four lines here, unlike in the other tests.
    QVERIFY(awaitReceived(f->sim, "M400\nG91\nG1 F2000 Z1\nG90\nM114\n"));
}

QTEST_MAIN(TestBedMotionButtons)
#include "tst_bedmotionbuttons.moc"
