#include "pages/getstarted/ContainerControl1.h"
#include "support/PageHost.h"
#include "support/RecordingShell.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/shell/ShellState.h"

#include <QTest>

// The welcome page on its own, with a recording shell in place of the main
// window: its "Yes" box opens the way on.
class TestWelcomePage : public QObject {
    Q_OBJECT

private slots:
    void init() { Globals::resetShellState(); }
    void cleanup() { Globals::resetShellState(); }

    void buildingTouchesNothing();
    void yesBoxDrivesNextAndTheStepLabels();
};

void TestWelcomePage::buildingTouchesNothing()
{
    RecordingShell shell;
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    QCOMPARE(shell.calls, QStringList());
    QVERIFY(!host.page->ReadManual()->isChecked());
    QVERIFY(!Globals::gHasClickedYes);
}

void TestWelcomePage::yesBoxDrivesNextAndTheStepLabels()
{
    RecordingShell shell;
    PageHost<ContainerControl1> host;
    QVERIFY(host.open());
    scaleableCheckBox* yes = host.page->ReadManual();

    QTest::mouseClick(yes, Qt::LeftButton);
    QCOMPARE(shell.calls, QStringList { QStringLiteral("setNextEnabled true") });
    QVERIFY(Globals::gHasClickedYes);

    QTest::mouseClick(yes, Qt::LeftButton);
    QCOMPARE(shell.calls.last(), QStringLiteral("setNextEnabled false"));
    QVERIFY(!Globals::gHasClickedYes);
}

QTEST_MAIN(TestWelcomePage)
#include "tst_welcomepage.moc"
