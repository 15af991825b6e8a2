#pragma once

#include "procedures/onescreen/OSProcess.h"
#include "procedures/onescreen/OneScreen.h"
#include "support/RecordingShell.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/widgets/BedMotionButtons.h"

#include <QTest>

// The one-screen procedure's values as the program starts and as a reset
// leaves them: checking the starting height comes first, no tour is under
// way and no corner's height is known.
inline void verifyProcedureValuesAtStart()
{
    QVERIFY(Globals::OSChecking);
    QVERIFY(!Globals::OSLeveling);
    QVERIFY(!Globals::OSSettingStartingHeight);
    QVERIFY(!Globals::OSAtStartingHeight);
    QCOMPARE(Globals::OSPositionCurrent, 0);
    QCOMPARE(Globals::OSLevelingTripSteps, 0);
    QCOMPARE(Globals::OSPositionHighest, 0);
    QCOMPARE(Globals::OSPositionHighestZ, 0.0);
    QVERIFY(!Globals::OSStartingHeightIsCorrect);
    QVERIFY(!Globals::OSBedIsLevel);
    for (double z : { Globals::OSPosition1Z, Globals::OSPosition2Z, Globals::OSPosition3Z,
             Globals::OSPosition4Z, Globals::OSPosition5Z })
        QCOMPARE(z, 0.0);
}

// The procedure's values and page as a reset leaves them: its first page,
// the bed panel off, the main button ready to begin, and Next open.
inline void verifyProcedureAtStart(OneScreen& page, const RecordingShell& shell)
{
    verifyProcedureValuesAtStart();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page.scaleablePagePanel1()->value(), 0);
    QVERIFY(!page.BedMotionButtons1()->isEnabled());
    QCOMPARE(page.PushButton1()->text(), QStringLiteral("Begin Checking Starting Height"));
    QVERIFY(page.PushButton1()->isEnabled());
    QVERIFY(shell.nextEnabled);
}
