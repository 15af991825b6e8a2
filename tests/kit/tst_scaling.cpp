/*
 * Checks how kit widgets follow their window's size: a case places widgets at design coordinates,
 * opens the window so that its size is recorded, resizes it and compares geometry, text size or
 * the number of passes. The factor on each axis is the current size divided by the recorded one.
 * Recording subclasses add their names to one shared list as the pass reaches them, which exposes
 * its order.
 */
#include "KitTestWindows.h"
#include "support/CountingButton.h"
#include "ui/kit/Registries.h"
#include "ui/kit/Scaleable.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableContainerControl.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleablePopupMenu.h"
#include "ui/kit/scaleableProgressBar.h"
#include "ui/kit/scaleableRadioButton.h"
#include "ui/kit/scaleableSegmentedControl.h"
#include "ui/kit/scaleableSeparator.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextArea.h"
#include "ui/kit/scaleableTextField.h"
#include "ui/kit/scaleableWindow.h"

#include <QTest>
#include <memory>

namespace {

// Each rescale appends the kit class's name to one shared list.
QStringList rescaled;

template <class Kit> class RecordingObject : public Kit {
public:
    using Kit::Kit;
    void scale(scaleableWindow& window) override
    {
        // Naming Kit here gives the kit class's name, not the template's; the entry is made before
        // Kit::scale() runs, so the list shows the order of the calls.
        rescaled.append(QString::fromLatin1(Kit::staticMetaObject.className()));
        Kit::scale(window);
    }
};

// The temperature widgets live above the kit; what the pass sees of them is
// an object in their registry.
class RecordingTemperatureWidget : public kit::Scaleable<QWidget> {
public:
    // The registry named here decides when the pass reaches this object:
    // passWalksTheRegistriesInOrder() expects it last.
    explicit RecordingTemperatureWidget(QWidget* parent)
        : Scaleable(parent, kit::Registry::TemperatureDisplays)
    {
    }
    void scale(scaleableWindow& window) override
    {
        rescaled.append(QStringLiteral("temperature widget"));
        scaleGeometry(window);
    }
};

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and data row; the target is static, so a changed value would
    // otherwise carry over. Text sizes are later compared with this 12.
    void init() { kit::Registries::targetTextSize = 12; }

    void containerFollowsWindowSize_data();
    void containerFollowsWindowSize();
    void designGeometryStaysAsRecordedAtOpen();
    void openRunsOnePassAndResizeTwo();
    void resizeBeforeOpenIsIgnored();
    void passForOneWindowLeavesAnotherAlone();
    void nestedContainerScalesByTopLevelWindow();
    void atOpeningSizeNothingMoves();
    void passWalksTheRegistriesInOrder();
};

void ScalingTest::containerFollowsWindowSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("doubled") << QSize(1440, 1080) << QRect(372, 96, 1020, 800);
    // Each axis has its own factor: 1000 / 720 turns 186 into 258.33 and 510 into 708.33, held as
    // 258 and 708, while 540 / 540 leaves 48 and 400 alone.
    QTest::newRow("wider only") << QSize(1000, 540) << QRect(258, 48, 708, 400);
    QTest::newRow("opening size") << QSize(720, 540) << QRect(186, 48, 510, 400);
}

void ScalingTest::containerFollowsWindowSize()
{
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    auto window = makeWindow(720, 540);
    auto* container = new scaleableContainerControl(window->content());
    container->setGeometry(186, 48, 510, 400);
    QVERIFY(openWindow(*window));
    QCOMPARE(window->compiledWidth, 720);
    QCOMPARE(window->compiledHeight, 540);

    // Go elsewhere first, so the opening-size row shows the way back.
    QVERIFY(resizeWindow(*window, 900, 700));
    // The result must come from the design rectangle, not from the one on screen: at 900 wide the
    // left edge works out at 232.5, which integer geometry cannot hold, so scaling back from it
    // could drift off 186.
    QVERIFY(resizeWindow(*window, size.width(), size.height()));
    QCOMPARE(container->geometry(), expected);
}

void ScalingTest::designGeometryStaysAsRecordedAtOpen()
{
    auto window = makeWindow(720, 540);
    auto* container = new scaleableContainerControl(window->content());
    container->setGeometry(186, 48, 510, 400);
    QVERIFY(openWindow(*window));
    // Two resizes of different proportions: if a pass overwrote the compiled values with its
    // results, the second would start from an already scaled rectangle.
    QVERIFY(resizeWindow(*window, 1440, 1080));
    QVERIFY(resizeWindow(*window, 1000, 540));

    QCOMPARE(window->compiledWidth, 720);
    QCOMPARE(window->compiledHeight, 540);
    QCOMPARE(QRect(container->compiledLeft, container->compiledTop, container->compiledWidth,
                 container->compiledHeight),
        QRect(186, 48, 510, 400));
}

void ScalingTest::openRunsOnePassAndResizeTwo()
{
    auto window = makeWindow(720, 540);
    auto* button = new CountingButton(window->content());
    button->setGeometry(10, 10, 80, 20);
    QVERIFY(openWindow(*window));
    QCOMPARE(button->passes, 1);

    // Dropping the pass from opening leaves only those of the resize to count; the comparison with
    // 2 is exact, so an extra pass fails as well as a missing one.
    button->passes = 0;
    QVERIFY(resizeWindow(*window, 800, 600));
    QCOMPARE(button->passes, 2);
}

void ScalingTest::resizeBeforeOpenIsIgnored()
{
    auto window = makeWindow(720, 540);
    auto* button = new CountingButton(window->content());
    button->setGeometry(10, 10, 80, 20);
    window->resize(800, 600);
    QCOMPARE(button->passes, 0);
    // Zero marks a window whose size has not been recorded; a resize before opening must leave it
    // so.
    QCOMPARE(window->compiledWidth, 0);

    // A pass asked for before the size is recorded divides by nothing.
    kit::Registries::scaleAll(*window);
    QCOMPARE(button->passes, 0);
    QCOMPARE(button->geometry(), QRect(10, 10, 80, 20));
}

void ScalingTest::passForOneWindowLeavesAnotherAlone()
{
    auto first = makeWindow(720, 540);
    auto* firstButton = new CountingButton(first->content());
    firstButton->setGeometry(100, 100, 80, 20);
    auto second = makeWindow(720, 540);
    auto* secondButton = new CountingButton(second->content());
    secondButton->setGeometry(100, 100, 80, 20);
    QVERIFY(openWindow(*first));
    QVERIFY(openWindow(*second));
    // Opening runs a pass of its own, so the counters are zeroed only once both windows are open.
    firstButton->passes = 0;
    secondButton->passes = 0;

    QVERIFY(resizeWindow(*second, 1440, 1080));
    QCOMPARE(secondButton->geometry(), QRect(200, 200, 160, 40));
    QCOMPARE(secondButton->passes, 2);
    QCOMPARE(firstButton->geometry(), QRect(100, 100, 80, 20));
    QCOMPARE(firstButton->passes, 0);
    QCOMPARE(firstButton->textSize(), 12.0f);
}

void ScalingTest::nestedContainerScalesByTopLevelWindow()
{
    auto window = makeWindow(720, 540);
    auto* outer = new scaleableContainerControl(window->content());
    outer->setGeometry(186, 48, 510, 400);
    auto* inner = new scaleableContainerControl(outer);
    inner->setGeometry(20, 30, 100, 50);
    auto* button = new ScaleablePushButton(inner);
    button->setGeometry(5, 6, 40, 20);
    QVERIFY(openWindow(*window));

    QVERIFY(resizeWindow(*window, 1440, 1080));
    // Positions are relative to the parent, yet the factor is the window's 2 at each depth:
    // inner's left edge goes from 20 to 40. Multiplying in the parent's factor as well would give
    // 80.
    QCOMPARE(inner->geometry(), QRect(40, 60, 200, 100));
    QCOMPARE(button->geometry(), QRect(10, 12, 80, 40));
}

void ScalingTest::atOpeningSizeNothingMoves()
{
    // 13 / 720 * 720 is a hair below 13 in double precision.
    auto window = makeWindow(720, 540);
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(13, 61, 7, 13);
    QVERIFY(openWindow(*window));
    // The factor at opening is 1, so nothing may change; cutting the product described above down
    // to an integer would put the left edge at 12.
    QCOMPARE(button->geometry(), QRect(13, 61, 7, 13));
}

void ScalingTest::passWalksTheRegistriesInOrder()
{
    auto window = makeWindow(720, 540);
    QWidget* c = window->content();
    // Made last kind first: neither creation nor opening order is the
    // order of the pass.
    const QList<QWidget*> objects = {
        new RecordingTemperatureWidget(c),
        new RecordingObject<scaleableContainerControl>(c),
        new RecordingObject<scaleableProgressBar>(c),
        new RecordingObject<scaleableCanvas>(c),
        new RecordingObject<scaleableBevelButton>(c),
        new RecordingObject<scaleableRadioButton>(c),
        new RecordingObject<scaleableCheckBox>(c),
        new RecordingObject<scaleablePagePanel>(c),
        new RecordingObject<scaleableTextField>(c),
        new RecordingObject<scaleableTextArea>(c),
        new RecordingObject<scaleablePopupMenu>(c),
        new RecordingObject<scaleableListBox>(c),
        new RecordingObject<scaleableComboBox>(c),
        new RecordingObject<scaleableGroupBox>(c),
        new RecordingObject<scaleableSeparator>(c),
        new RecordingObject<scaleableSegmentedControl>(c),
        new RecordingObject<scaleableTabPanel>(c),
        new RecordingObject<ScaleableLabel>(c),
        new RecordingObject<ScaleablePushButton>(c),
    };
    for (QWidget* object : objects)
        object->setGeometry(10, 10, 80, 20);
    // The list outlives a single case, so earlier entries are dropped before the pass that opening
    // runs.
    rescaled.clear();
    QVERIFY(openWindow(*window));

    // One entry for each object, in the reverse of creation; comparing whole lists also catches a
    // kind that is skipped or visited twice. A kind added to objects needs its entry here, at its
    // place in the pass.
    const QStringList passOrder = {
        "ScaleablePushButton",
        "ScaleableLabel",
        "scaleableTabPanel",
        "scaleableSegmentedControl",
        "scaleableSeparator",
        "scaleableGroupBox",
        "scaleableComboBox",
        "scaleableListBox",
        "scaleablePopupMenu",
        "scaleableTextArea",
        "scaleableTextField",
        "scaleablePagePanel",
        "scaleableCheckBox",
        "scaleableRadioButton",
        "scaleableBevelButton",
        "scaleableCanvas",
        "scaleableProgressBar",
        "scaleableContainerControl",
        "temperature widget",
    };
    QCOMPARE(rescaled, passOrder);

    rescaled.clear();
    // A pass asked for directly has to take the same order as the one run by opening.
    kit::Registries::scaleAll(*window);
    QCOMPARE(rescaled, passOrder);
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
