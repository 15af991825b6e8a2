#pragma once

#include "ProcedureStart.h"
#include "link/Globals.h"
#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "support/LinkTestSupport.h"
#include "support/PageFixture.h"
#include "support/PageHost.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QList>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

// One click of the main button as a user makes it, and what it must leave:
// the bed brought to a height with the bed-motion panel first (NaN: the bed
// is not moved), then the exact bytes the printer receives, the page, the
// caption and the status.
struct Click {
    double bedZ;
    QByteArray bytes;
    int page;
    QString caption;
    QString status;
};
Q_DECLARE_METATYPE(Click)

inline constexpr double noBedMove = std::numeric_limits<double>::quiet_NaN();

// The lift between two corners of the levelling tour: the bed drops 3 mm from
// where it stands, then the position query that every move ends with.
inline const QByteArray tourLift = "G91\nG1 F2000 Z3\nG90\nM114\n";

// The one-screen page in a window of its own, with the page fixture's
// recording shell handing the bed-motion panel's request on to this page, a
// link view that resets the procedure on every connection and disconnection
// as the main window's view does, and the simulated printer on a
// pseudo-terminal. One per test case.
class EngineFixture : public PageFixture {
public:
    class ProcedureView : public RecordingView {
    public:
        void resetOneScreen() override
        {
            calls.append(QStringLiteral("reset OneScreen"));
            Globals::OSProcessResetOnConnectionChange();
        }
    };

    EngineFixture()
        : host(std::make_unique<PageHost<OneScreen>>())
    {
        link().setView(&procedureView);
        shell.onEnableOneScreenButton = [this] { page()->PushButton1()->setEnabled(true); };
        // Whatever an earlier case left: the procedure at its beginning.
        Globals::OSProcessReset();
        shell.calls.clear();
    }

    ~EngineFixture()
    {
        host.reset();
        link().setView(&view);
    }

    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    OneScreen* page() const { return host->page; }
    int shownPage() const { return page()->scaleablePagePanel1()->value(); }
    QString caption() const { return page()->PushButton1()->text(); }
    QString status() const { return page()->StatusLabel()->text(); }
    bool mainButtonEnabled() const { return page()->PushButton1()->isEnabled(); }
    QStringList messages() const { return recorder.messages; }

    // Opens the page's window, connects to the printer and lets the link
    // learn its temperatures; then nothing is recorded yet.
    bool connect(double hotend = 20, double bed = 20)
    {
        sim.setTemperatures(hotend, 0, bed, 0);
        if (!host->open() || !PageFixture::connect())
            return false;
        if (!learnTemperatures(hotend, bed))
            return false;
        clearRecords();
        return true;
    }

    bool learnTemperatures(double hotend, double bed)
    {
        sim.setTemperatures(hotend, 0, bed, 0);
        Globals::serialWrite(QStringLiteral("M105\n"), Globals::ReplyTimeoutSeconds);
        const bool learnt = QTest::qWaitFor(
            [&] { return Globals::T0Current() == hotend && Globals::BedCurrent() == bed; }, 5000);
        clearRecords();
        return learnt;
    }

    void clearRecords()
    {
        recorder.clear();
        shell.calls.clear();
        procedureView.calls.clear();
        sim.clearReceived();
    }

    // The bed brought to a height with the panel's finest step down: the
    // printer's answer to the move's position query reports that height.
    bool bringBedTo(double z)
    {
        sim.clearReceived();
        sim.setPosition('Z', z - 0.01);
        const QString reported = QStringLiteral("Z:") + QString::number(z, 'f', 2) + QLatin1Char(' ');
        QTest::mouseClick(page()->BedMotionButtons1()->MoveDown100th(), Qt::LeftButton);
        if (!awaitReceived(sim, "G91\nG1 F2000 Z0.01\nG90\nM114\n"))
            return false;
        const bool reportIn = QTest::qWaitFor(
            [&] {
                return lastPositionReport().contains(reported)
                    && std::lround(Globals::ZPosition() * 1000) == std::lround(z * 1000);
            },
            5000);
        sim.clearReceived();
        return reportIn;
    }

    static QString lastPositionReport()
    {
        const QStringList lines = receivedLog();
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            if (lines[i].startsWith(QLatin1String("Received: X:")))
                return lines[i];
        }
        return {};
    }

    // The printer restarts on the open port: it sends its boot lines again,
    // which the link takes for a new connection. True once they are all
    // handled.
    bool restartPrinter()
    {
        const int connections = Globals::ConnectionCount;
        sim.sendStart();
        return QTest::qWaitFor([&] { return Globals::ConnectionCount == connections + 1; }, 5000)
            && awaitStart();
    }

    // Clicks the main button (it must take clicks) and waits until the
    // printer has received as many bytes as expected, and a moment longer.
    QByteArray click(const QByteArray& expected)
    {
        sim.clearReceived();
        if (!mainButtonEnabled())
            return "(main button disabled)";
        QTest::mouseClick(page()->PushButton1(), Qt::LeftButton);
        awaitReceived(sim, expected);
        return sim.received();
    }

    // Plays a run of clicks and checks each against its row.
    void play(const QList<Click>& clicks)
    {
        for (qsizetype i = 0; i < clicks.size(); ++i) {
            const Click& step = clicks[i];
            const QByteArray where = "click " + QByteArray::number(i + 1);
            if (!std::isnan(step.bedZ)) {
                // The page waits for a bed move before it takes the click.
                QVERIFY2(!mainButtonEnabled(), where.constData());
                QVERIFY2(bringBedTo(step.bedZ), where.constData());
            }
            QCOMPARE(click(step.bytes), step.bytes);
            QVERIFY2(
                shownPage() == step.page, (where + ": page " + QByteArray::number(shownPage())).constData());
            QCOMPARE(caption(), step.caption);
            QCOMPARE(status(), step.status);
            const bool done = step.caption == QStringLiteral("Done!");
            QCOMPARE(shell.nextEnabled, done);
            QCOMPARE(mainButtonEnabled(), !done && takesTheMainButton(step.page));
            QCOMPARE(messages(), QStringList());
        }
    }

    // The pages on which the user works with the main button, not the bed.
    static bool takesTheMainButton(int page) { return QList<int> { 0, 3, 4, 5, 8, 9, 11 }.contains(page); }

    // The procedure's values and page as a reset leaves them.
    void verifyResetState() const { verifyProcedureAtStart(*page(), shell); }

    ProcedureView procedureView;
    std::unique_ptr<PageHost<OneScreen>> host;
};

// --- Runs of clicks --------------------------------------------------------------

inline QByteArray xyMove(const char* x, const char* y)
{
    return QByteArray("G1 F2000 X") + x + " Y" + y + "\n";
}

inline QByteArray zMove(const char* z)
{
    return QByteArray("G1 F2000 Z") + z + "\n";
}

// The checking pass up to its last corner: the centre at `centre`, the
// corners 2 to 4 at the first three heights; the fourth height is where the
// bed stands for the click that ends the pass (the caller's row).
inline QList<Click> checkUpToLastCorner(double centre, double c2, double c3, double c4)
{
    const QByteArray safe = zMove("3");
    return {
        { noBedMove, "M84 S0\nG28\nG1 F2000 X100 Y125 Z3\n", 1, QStringLiteral("Begin Checking Bed Level"),
            QStringLiteral("Checking Starting Height 1/1") },
        { centre, safe + xyMove("20", "50"), 2, QStringLiteral("Next Corner"),
            QStringLiteral("Checking Bed Level 1/4") },
        { c2, safe + xyMove("180", "30"), 2, QStringLiteral("Next Corner"),
            QStringLiteral("Checking Bed Level 2/4") },
        { c3, safe + xyMove("180", "230"), 2, QStringLiteral("Next Corner"),
            QStringLiteral("Checking Bed Level 3/4") },
        { c4, safe + xyMove("20", "210"), 2, QStringLiteral("Next"),
            QStringLiteral("Checking Bed Level 4/4") },
    };
}

// The hand-over to the starting height and its first step.
inline QByteArray toTheCentre()
{
    return "M503\nG28\nG1 F2000 X100 Y125\nG1 F2000 Z3\n";
}

inline Click startingHeightClick(double bedZ, const QByteArray& bytes)
{
    return { bedZ, bytes, 10, QStringLiteral("Save Starting Height"),
        QStringLiteral("Adjusting Starting Height 1/1") };
}

inline Click saveClick(double bedZ, const char* offset)
{
    return { bedZ, QByteArray("M206 Z") + offset + "\nM500\nM503\nG28 Z\n", 11, QStringLiteral("Done!"),
        QStringLiteral("Done") };
}
