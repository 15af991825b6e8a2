#include "procedures/onescreen/OSProcess.h"
#include "sim/SimulatedPrinter.h"
#include "support/LinkTestSupport.h"
#include "support/RecordingShell.h"

#include <QTest>
#include <memory>

// The one-screen procedure's reset on its own, with a recording shell and the
// simulated printer on a pseudo-terminal.
class TestOneScreenReset : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enablesNextThenAsksForTheStoredSettings();
    void sendsNothingWhenNotConnected();

private:
    std::unique_ptr<LinkFixture> f;
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<SimulatedPrinter> sim;
};

void TestOneScreenReset::init()
{
    f = std::make_unique<LinkFixture>();
    shell = std::make_unique<RecordingShell>();
    sim = std::make_unique<SimulatedPrinter>();
    QVERIFY(sim->isValid());
}

void TestOneScreenReset::cleanup()
{
    sim.reset();
    shell.reset();
    f.reset();
}

void TestOneScreenReset::enablesNextThenAsksForTheStoredSettings()
{
    QVERIFY(connectTo(*sim));
    sim->clearReceived();
    shell->calls.clear();
    f->recorder.clear();
    Globals::OSProcessReset();

    QVERIFY(QTest::qWaitFor([&] { return sim->received() == "M503\n"; }, 2000));
    QCOMPARE(shell->calls, QStringList { QStringLiteral("setNextEnabled true") });
    QCOMPARE(f->recorder.messages, QStringList());
}

void TestOneScreenReset::sendsNothingWhenNotConnected()
{
    // The port is open, but the printer has not said "start".
    sim->setStartOnOpen(false);
    SerialPort& port = LinkFixture::link().Serial1();
    port.setPort(QStringLiteral("sim"), sim->path());
    QVERIFY(port.open());
    QVERIFY(!Globals::flagCommPortReady());
    sim->clearReceived();

    Globals::OSProcessReset();

    QCOMPARE(shell->calls, QStringList { QStringLiteral("setNextEnabled true") });
    QTest::qWait(100);
    QCOMPARE(sim->received(), QByteArray());
    QCOMPARE(f->recorder.messages, QStringList());
}

QTEST_MAIN(TestOneScreenReset)
#include "tst_onescreenreset.moc"
