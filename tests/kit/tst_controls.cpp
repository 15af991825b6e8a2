/*
 * Opens kit windows, resizes them and sends keys, clicks and wheel events to hold the controls to
 * their rules for scaling, drawing, selection and the keyboard. The window tests put their
 * controls into content() before opening, so the design size given to the window is the base for
 * every later resize. Two things are shared, the kit's target text size and the list of captured
 * warnings, and init() resets both before each test and data row. The key tests send keys to a
 * chosen widget and count clicks on several buttons, since a key that one control leaves alone may
 * press another.
 */
#include "KitTestWindows.h"
#include "support/ActiveWindow.h"
#include "ui/kit/Registries.h"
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
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextArea.h"
#include "ui/kit/scaleableTextField.h"
#include "ui/kit/scaleableWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

// At namespace scope because a Qt message handler is a plain function and cannot carry a list of
// its own.
QStringList warnings;

// While installed this replaces the normal output: warnings and worse are collected, debug and
// info messages are dropped, and nothing is passed on to the previous handler.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings.append(message);
}

// One of each of the eleven classes that scale their text in the design unit.
struct TextControls {
    // The parent owns the controls and this struct only points at them, so it must not be used
    // once the window is gone.
    explicit TextControls(QWidget* parent)
    {
        add(new ScaleablePushButton(parent));
        add(new scaleableTabPanel(parent));
        add(new scaleableGroupBox(parent));
        add(new scaleableComboBox(parent));
        add(new scaleableListBox(parent));
        add(new scaleablePopupMenu(parent));
        add(new scaleableTextArea(parent));
        add(new scaleableTextField(parent));
        add(new scaleableCheckBox(parent));
        add(new scaleableRadioButton(parent));
        add(new scaleableBevelButton(parent));
    }
    template <class Control> void add(Control* control)
    {
        // The number of entries so far gives the row, so this has to come before the append. The
        // first control lands at y = 10, the second at 40 and the eleventh at 10 + 30 * 10 = 310.
        control->setGeometry(10, 10 + 30 * int(sizes.size()), 100, 24);
        // QWidget has no textSize(), so the call is bound here while the control's own type is
        // still known. The widget list below keeps only the base pointer.
        sizes.append([control] { return control->textSize(); });
        widgets.append(control);
    }
    QList<std::function<float()>> sizes;
    QList<QWidget*> widgets;
};

class SizeToFitCounter : public scaleableSegmentedControl {
public:
    using scaleableSegmentedControl::scaleableSegmentedControl;
    // Counts a call and still does the work, so the layout under test stays real. It depends on
    // the control calling sizeToFit() virtually.
    void sizeToFit() override
    {
        ++fits;
        scaleableSegmentedControl::sizeToFit();
    }
    // Opening a window already adds to this, so a test that wants the calls of one resize sets it
    // to 0 first.
    int fits = 0;
};

// Buttons for the key tests: a plain one, the default one ("Send") and one
// for Esc ("Done").
struct KeyButtons {
    // The buttons are created in member order, plain, send, done, which is also the order Tab
    // follows. "Done" sits beside "Send" and ends at 330 + 160 = 490, inside the 510 pixel windows
    // that use these buttons.
    explicit KeyButtons(QWidget* parent)
        : plain(button(parent, 360))
        , send(button(parent, 400))
        , done(button(parent, 400, 330))
    {
        send->setDefault(true);
    }
    // Static, so that the constructor's initialiser list can use it and a test can make single
    // buttons without the whole set.
    static ScaleablePushButton* button(QWidget* parent, int top, int left = 20)
    {
        auto* made = new ScaleablePushButton(parent);
        made->setGeometry(left, top, 160, 20);
        return made;
    }
    ScaleablePushButton* plain;
    ScaleablePushButton* send;
    ScaleablePushButton* done;
};

// A window with a key handler of its own, which records every key it sees.
class KeyDownWindow : public scaleableWindow {
public:
    // Repeats the setup of makeWindow(), which makes only the base class. The window lives on the
    // stack, so it must not delete itself on closing.
    KeyDownWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setDesignSize(720, 540);
    }
    // Records first and answers afterwards, so keys holds every key whether or not it is consumed.
    // Returning true keeps Return and Esc from their buttons.
    bool Event_KeyDown(const QString& key) override
    {
        keys.append(key);
        return consumes;
    }
    QStringList keys;
    bool consumes = false;
};

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The scaling test leaves targets such as 0 or -1 behind, and new controls would take those
    // over. At 12 and the design height the text size is exactly 12.
    void init()
    {
        kit::Registries::targetTextSize = 12;
        warnings.clear();
    }

    void textSizeFollowsTargetAndHeight_data();
    void textSizeFollowsTargetAndHeight();
    void designSizeIsDrawnInPixels();
    void textSizeIgnoresWidth();
    void canvasKeepsAspectRatio_data();
    void canvasKeepsAspectRatio();
    void segmentsShareTheWidthEvenly();
    void noSegmentsStillFits();
    void segmentClickSelectsAndActs();
    void progressBarDrawsItsValueInItsRange_data();
    void progressBarDrawsItsValueInItsRange();
    void comboBoxStartsWithNoRowChosen();
    void comboBoxKeepsWhatIsTyped();
    void comboBoxListOpensInTheBoxsTextSize();
    void popupMenuStartsWithNoRowChosen();
    void textAreaAppendsAsIs();
    void tabPanelChangesOnCodeSelection();
    void tabPanelIgnoresTheWheel();
    void returnPressesTheDefaultButton_data();
    void returnPressesTheDefaultButton();
    void focusedButtonTakesReturn_data();
    void focusedButtonTakesReturn();
    void focusQtMovedOnLeavesReturnToTheDefault_data();
    void focusQtMovedOnLeavesReturnToTheDefault();
    void escPressesTheCancelButton_data();
    void escPressesTheCancelButton();
    void windowKeyHandlerSeesKeysFirst_data();
    void windowKeyHandlerSeesKeysFirst();
    void labelReportsMouseDown();
};

// The text grows with the height: 12 * 600 / 540 = 13.33. A label comes out one smaller and whole:
// 11 for 12, and 12 for 13.33. Targets of 1 and less take the computed sizes down to 0 and below,
// which must still be reported as they are.
void ControlsTest::textSizeFollowsTargetAndHeight_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("textSize");
    QTest::addColumn<float>("labelSize");
    QTest::newRow("opening size") << 12 << 540 << 12.0f << 11.0f;
    QTest::newRow("taller") << 12 << 600 << 13.333333f << 12.0f;
    QTest::newRow("target 1") << 1 << 540 << 1.0f << 0.0f;
    QTest::newRow("target 0") << 0 << 540 << 0.0f << -1.0f;
    QTest::newRow("target -1") << -1 << 540 << -1.0f << -2.0f;
}

void ControlsTest::textSizeFollowsTargetAndHeight()
{
    QFETCH(int, target);
    QFETCH(int, height);
    QFETCH(float, textSize);
    QFETCH(float, labelSize);
    auto window = makeWindow(720, 540);
    TextControls controls(window->content());
    auto* label = new ScaleableLabel(window->content());
    label->setGeometry(300, 10, 100, 20);
    QVERIFY(openWindow(*window));
    QVERIFY(resizeWindow(*window, 720, height));

    // Installed only after opening and resizing, so that just the scaling pass and the repaints
    // are watched. The old handler is put back before the checks, because a failing check returns
    // at once and would leave this one in place.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    kit::Registries::targetTextSize = target;
    // Changing the target resizes nothing by itself; this pass applies it to the window's
    // controls.
    kit::Registries::scaleAll(*window);
    // repaint() paints at once, where update() would only queue it, so warnings from painting
    // arrive while the handler is still installed.
    for (QWidget* widget : std::as_const(controls.widgets))
        widget->repaint();
    label->repaint();
    qInstallMessageHandler(previous);

    // QCOMPARE compares floats with a small tolerance, which is why 13.333333f can stand for 13.33
    // recurring.
    for (int i = 0; i < controls.sizes.size(); ++i)
        QCOMPARE(controls.sizes.at(i)(), textSize);
    QCOMPARE(label->textSize(), labelSize);
    QCOMPARE(warnings, QStringList());
    // What is drawn is never below one pixel.
    QCOMPARE(label->font().pixelSize(), qMax(1, int(labelSize)));
}

void ControlsTest::designSizeIsDrawnInPixels()
{
    auto window = makeWindow(720, 540);
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(10, 10, 100, 24);
    auto* label = new ScaleableLabel(window->content());
    label->setGeometry(10, 50, 100, 20);
    QVERIFY(openWindow(*window));

    // QFontInfo tells the size of the font really in use and not only the one asked for.
    QCOMPARE(QFontInfo(button->font()).pixelSize(), 12);
    // pixelSize() gives -1 for a font set in points, so this checks the unit as well as the
    // number.
    QCOMPARE(label->font().pixelSize(), 11);
}

// Doubling only the width doubles x and the button's width, 360 to 720 and 180 to 360, while y,
// height and text size stay. Text follows the height alone.
void ControlsTest::textSizeIgnoresWidth()
{
    auto window = makeWindow(720, 540);
    auto* button = new ScaleablePushButton(window->content());
    button->setGeometry(360, 100, 180, 24);
    QVERIFY(openWindow(*window));
    QVERIFY(resizeWindow(*window, 1440, 540));
    QCOMPARE(button->geometry(), QRect(720, 100, 360, 24));
    QCOMPARE(button->textSize(), 12.0f);
}

// The canvas grows by the smaller of the two window factors, while its position follows each axis
// by itself. At 1080 x 1080 the factors are 1.5 and 2: the size becomes 180 * 1.5 = 270 by 100 *
// 1.5 = 150, and the corner goes to 360 * 1.5 = 540 and 270 * 2 = 540.
void ControlsTest::canvasKeepsAspectRatio_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("wider, height kept") << QSize(1440, 540) << QRect(720, 270, 180, 100);
    QTest::newRow("same aspect ratio") << QSize(1440, 1080) << QRect(720, 540, 360, 200);
    QTest::newRow("taller than wide") << QSize(1080, 1080) << QRect(540, 540, 270, 150);
    QTest::newRow("opening size") << QSize(720, 540) << QRect(360, 270, 180, 100);
}

void ControlsTest::canvasKeepsAspectRatio()
{
    QFETCH(QSize, size);
    QFETCH(QRect, expected);
    auto window = makeWindow(720, 540);
    auto* canvas = new scaleableCanvas(window->content());
    canvas->setGeometry(360, 270, 180, 100);
    QVERIFY(openWindow(*window));
    // A stop at uneven factors, 1.25 across and about 1.30 down. The result must come from the
    // design geometry and not from the last size, or rounding and a lost aspect ratio would add
    // up. It also gives the "opening size" row a real way back.
    QVERIFY(resizeWindow(*window, 900, 700));
    QVERIFY(resizeWindow(*window, size.width(), size.height()));
    QCOMPARE(canvas->geometry(), expected);
}

void ControlsTest::segmentsShareTheWidthEvenly()
{
    auto window = makeWindow(720, 540);
    auto* control = new SizeToFitCounter(window->content());
    // The widths asked for are unequal on purpose. If they were kept in proportion, 250 pixels
    // would split into about 83 and 167 instead of 125 each.
    control->appendSegment(QStringLiteral("On"), 40, true);
    control->appendSegment(QStringLiteral("Off"), 80);
    control->setGeometry(100, 100, 125, 24);
    QVERIFY(openWindow(*window));
    // Drops the calls made while opening, so the count below belongs to the resize alone.
    control->fits = 0;

    QVERIFY(resizeWindow(*window, 1440, 540));
    QCOMPARE(control->segmentWidth(0), 125);
    QCOMPARE(control->segmentWidth(1), 125);
    QCOMPARE(control->fits, 2);
    // Fitting the segments must not change the control's own scaled geometry, which is twice as
    // wide at the same height.
    QCOMPARE(control->geometry(), QRect(200, 100, 250, 24));
}

void ControlsTest::noSegmentsStillFits()
{
    auto window = makeWindow(720, 540);
    auto* control = new SizeToFitCounter(window->content());
    control->setGeometry(100, 100, 120, 24);
    QVERIFY(openWindow(*window));
    // The counter was not reset, so the single call covers everything since the control was made,
    // opening included. With no segments there is also no width to divide by a count of zero.
    QCOMPARE(control->fits, 1);
    QCOMPARE(control->segmentCount(), 0);
}

void ControlsTest::segmentClickSelectsAndActs()
{
    auto window = makeWindow(720, 540);
    auto* control = new scaleableSegmentedControl(window->content());
    control->appendSegment(QStringLiteral("0.1 mm"), 50);
    control->appendSegment(QStringLiteral("1 mm"), 50, true);
    control->appendSegment(QStringLiteral("10 mm"), 50);
    control->setGeometry(10, 10, 150, 24);
    QVERIFY(openWindow(*window));
    QSignalSpy action(control, &scaleableSegmentedControl::Action);

    // Three equal segments in 150 pixels are 50 wide each, so x = 125 is the middle of the third.
    // The click goes to the child found there, because the segments are widgets of their own.
    QWidget* third = control->childAt(QPoint(125, 12));
    QVERIFY(third);
    QTest::mouseClick(third, Qt::LeftButton);
    // One click gives one Action, carrying the index counted from 0. The segment selected at the
    // start loses its selection.
    QCOMPARE(action.count(), 1);
    QCOMPARE(action.at(0).at(0).toInt(), 2);
    QVERIFY(control->isSegmentSelected(2));
    QVERIFY(!control->isSegmentSelected(1));
}

// drawnAs names the reference bar whose picture the tested bar must match. The first row matters
// most: a plain QProgressBar whose minimum and maximum are both 0 shows a busy animation.
void ControlsTest::progressBarDrawsItsValueInItsRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("drawnAs");
    QTest::newRow("no target yet: empty, never busy") << 0 << 0 << "empty";
    QTest::newRow("a value with no maximum") << 45 << 0 << "empty";
    QTest::newRow("a maximum below zero") << 45 << -5 << "empty";
    QTest::newRow("above the maximum: full") << 250 << 70 << "full";
    QTest::newRow("below zero: empty") << -5 << 70 << "empty";
    QTest::newRow("at the maximum") << 70 << 70 << "full";
    QTest::newRow("half way") << 35 << 70 << "half";
}

// What the bar draws, compared with bars drawn from plain values.
void ControlsTest::progressBarDrawsItsValueInItsRange()
{
    QFETCH(int, value);
    QFETCH(int, maximum);
    QFETCH(QString, drawnAs);
    auto window = makeWindow(720, 540);
    // Every bar gets the same 200 x 16 size and differs only in its position, so the grabbed
    // pictures can be compared pixel by pixel.
    const auto bar = [&](int top, int barValue, int barMaximum) {
        auto* created = new scaleableProgressBar(window->content());
        created->setGeometry(10, top, 200, 16);
        created->setMaximum(barMaximum);
        created->setValue(barValue);
        return created;
    };
    // Starts with a valid range of 0 to 100, so each row tests a change of range on a bar that is
    // already shown.
    auto* tested = bar(10, 0, 100);
    const QHash<QString, scaleableProgressBar*> references {
        { "empty", bar(40, 0, 70) },
        { "half", bar(70, 35, 70) },
        { "full", bar(100, 70, 70) },
    };
    QVERIFY(openWindow(*window));
    const auto picture = [](QWidget* widget) { return widget->grab().toImage(); };
    // The references themselves differ, or the comparison says nothing.
    QVERIFY(picture(references["empty"]) != picture(references["half"]));
    QVERIFY(picture(references["half"]) != picture(references["full"]));

    // Only the unusual values are set under the recording handler, which is taken out again before
    // the first check that could return early.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    tested->setMaximum(maximum);
    tested->setValue(value);
    const QImage drawn = picture(tested);
    // Gives an animation time to move on; two equal pictures 50 ms apart show that none is
    // running.
    QTest::qWait(50);
    const QImage drawnLater = picture(tested);
    qInstallMessageHandler(previous);

    QCOMPARE(drawn, picture(references[drawnAs]));
    // No busy animation either.
    QCOMPARE(drawnLater, drawn);
    QCOMPARE(warnings, QStringList());
}

void ControlsTest::comboBoxStartsWithNoRowChosen()
{
    auto window = makeWindow(720, 540);
    auto* combo = new scaleableComboBox(window->content());
    // Connected before the rows are added, so the check for 0 signals also covers filling the
    // list.
    QSignalSpy changed(combo, &scaleableComboBox::TextChanged);
    combo->addRow(QStringLiteral("0"));
    combo->addRow(QStringLiteral("70"));
    QCOMPARE(combo->count(), 2);
    // Qt's own combo box would choose the first row as soon as it is added to an empty list. Here
    // the box stays at -1 with empty text until someone chooses or types.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(changed.count(), 0);

    QVERIFY(openWindow(*window));
    QTest::keyClicks(combo, QStringLiteral("11"));
    // One signal for each typed character, not one for the finished text.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("11"));
}

void ControlsTest::comboBoxKeepsWhatIsTyped()
{
    auto window = makeWindow(720, 540);
    auto* combo = new scaleableComboBox(window->content());
    for (const char* row : { "0", "220", "245" })
        combo->addRow(QString::fromLatin1(row));
    QStringList texts;
    // Reads the text at the moment of the signal, so a completion that appeared only for a moment
    // would be caught too.
    connect(combo, &scaleableComboBox::TextChanged, this, [&] { texts.append(combo->currentText()); });
    QVERIFY(openWindow(*window));

    // A prefix of a row is not completed to that row.
    QTest::keyClicks(combo, QStringLiteral("24"));
    QCOMPARE(combo->currentText(), QStringLiteral("24"));
    // Qt's editable combo box completes inline by default, which would turn "24" into "245" and,
    // here, a typed value into another one.
    QCOMPARE(texts, (QStringList { "2", "24" }));
}

// The scaling pass sets every box's text size without building its list;
// the list, built when it first opens, shows in the box's text size, and
// follows it from then on.
void ControlsTest::comboBoxListOpensInTheBoxsTextSize()
{
    auto window = makeWindow(720, 540);
    auto* combo = new scaleableComboBox(window->content());
    combo->setGeometry(20, 20, 50, 20);
    for (const char* row : { "0", "220", "245" })
        combo->addRow(QString::fromLatin1(row));
    // Counts the box's child windows, since the opened list is one. Asking view() instead would
    // build the list and spoil the check that it does not exist yet.
    const auto listWindows = [combo] {
        int windows = 0;
        for (const QObject* child : combo->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            windows += widget && widget->isWindow() ? 1 : 0;
        }
        return windows;
    };
    QVERIFY(openWindow(*window));
    QVERIFY(resizeWindow(*window, 1440, 1080));
    QCOMPARE(listWindows(), 0);
    // The font at double size, kept to compare the line edit and the list with it now, and to show
    // later that the box has left it.
    const QFont doubled = combo->font();
    QCOMPARE(combo->lineEdit()->font(), doubled);

    combo->showPopup();
    QCOMPARE(listWindows(), 1);
    QCOMPARE(combo->view()->font(), doubled);
    combo->hidePopup();

    // The list exists by now but is hidden. It must follow the box's new size without being opened
    // again.
    QVERIFY(resizeWindow(*window, 720, 540));
    // Makes sure the resize changed the font at all; otherwise the next comparison would hold
    // without the list having followed.
    QVERIFY(combo->font() != doubled);
    QCOMPARE(combo->view()->font(), combo->font());
}

void ControlsTest::popupMenuStartsWithNoRowChosen()
{
    scaleablePopupMenu popup(nullptr);
    popup.addRow(QStringLiteral("1"));
    popup.addRow(QStringLiteral("2"));
    // Adding rows chooses none of them, and a row added after a choice leaves that choice where it
    // was.
    QCOMPARE(popup.currentIndex(), -1);
    popup.setCurrentIndex(1);
    popup.addRow(QStringLiteral("3"));
    QCOMPARE(popup.currentIndex(), 1);
}

// A line break appears only where the text brings one. The append functions of Qt's text widgets
// start a new paragraph each time, which would tear "ok" and " T:20.0" apart.
void ControlsTest::textAreaAppendsAsIs()
{
    scaleableTextArea area(nullptr);
    area.appendText(QStringLiteral("Sent: M105"));
    area.appendText(QStringLiteral("\nok"));
    area.appendText(QStringLiteral(" T:20.0"));
    QCOMPARE(area.toPlainText(), QStringLiteral("Sent: M105\nok T:20.0"));
}

void ControlsTest::tabPanelChangesOnCodeSelection()
{
    scaleableTabPanel tabs(nullptr);
    tabs.appendTab(QStringLiteral("Get Started"));
    tabs.appendTab(QStringLiteral("Print"));
    // Connected after the tabs are added, so signals from filling the panel are not counted.
    QSignalSpy change(&tabs, &scaleableTabPanel::Change);
    tabs.setValue(1);
    QCOMPARE(change.count(), 1);
    QCOMPARE(tabs.value(), 1);
    // Selecting the tab that is already chosen emits nothing, so the count stays at 1.
    tabs.setValue(1);
    QCOMPARE(change.count(), 1);
}

// Scrolling over the tabs must not switch them: a tab change may open a
// window or send a command.
void ControlsTest::tabPanelIgnoresTheWheel()
{
    auto window = makeWindow(720, 540);
    auto* tabs = new scaleableTabPanel(window->content());
    tabs->setGeometry(20, 20, 680, 468);
    tabs->appendTab(QStringLiteral("Get Started"));
    tabs->appendTab(QStringLiteral("Print"));
    tabs->appendTab(QStringLiteral("Advanced"));
    // The middle one of three tabs, so that a step in either direction would show. On the first or
    // last tab one direction could not move anyway.
    tabs->setValue(1);
    QVERIFY(openWindow(*window));
    QSignalSpy change(tabs, &scaleableTabPanel::Change);
    QTabBar* bar = tabs->tabBar();

    // An angle delta of 120 is one notch of a usual wheel. Both directions are sent, to the tab
    // bar and to the panel itself, since either could react.
    for (int delta : { -120, 120, -120, 120 }) {
        for (QWidget* target : { static_cast<QWidget*>(bar), static_cast<QWidget*>(tabs) }) {
            // On the bar the pointer is over the selected tab; on the panel it is at (300, 200),
            // inside the 680 x 468 area.
            const QPointF at = target == bar ? QPointF(bar->tabRect(1).center()) : QPointF(300, 200);
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            // sendEvent() delivers before it returns, so the value can be checked without waiting.
            QApplication::sendEvent(target, &wheel);
        }
    }

    QCOMPARE(tabs->value(), 1);
    QCOMPARE(change.count(), 0);
    // Clicks and keys still change the tab.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    QCOMPARE(tabs->value(), 2);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(tabs->value(), 1);
    // One signal for the click and one for the arrow key; the eight wheel events before them added
    // none.
    QCOMPARE(change.count(), 2);
}

// The page's own default button counts when the page is shown and the button is enabled; otherwise
// the key falls to the window's default. An empty result means that neither may be pressed.
void ControlsTest::returnPressesTheDefaultButton_data()
{
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<bool>("pageHasDefault");
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<bool>("pageDefaultEnabled");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("the window's default") << true << false << true << true << "next";
    QTest::newRow("the window's default, disabled") << false << false << true << true << "";
    QTest::newRow("the page's own default wins") << true << true << true << true << "page";
    QTest::newRow("the page's own, while Next is disabled") << false << true << true << true << "page";
    QTest::newRow("a page that is not shown") << true << true << false << true << "next";
    QTest::newRow("the page's own, disabled") << true << true << true << false << "next";
}

// Outside dialogs Qt presses no default button on Return; the window does.
void ControlsTest::returnPressesTheDefaultButton()
{
    QFETCH(bool, nextEnabled);
    QFETCH(bool, pageHasDefault);
    QFETCH(bool, pageShown);
    QFETCH(bool, pageDefaultEnabled);
    QFETCH(QString, pressed);
    auto window = makeWindow(720, 540);
    auto* next = new ScaleablePushButton(window->content());
    next->setGeometry(580, 448, 100, 20);
    next->setDefault(true);
    next->setEnabled(nextEnabled);
    // A hidden default button never counts.
    auto* hidden = new ScaleablePushButton(window->content());
    hidden->setGeometry(589, 8, 111, 22);
    hidden->setDefault(true);
    hidden->setVisible(false);
    auto* panel = new scaleablePagePanel(window->content());
    panel->setGeometry(186, 48, 510, 400);
    panel->setPageCount(2);
    auto* page = new scaleableContainerControl(window->content());
    page->setGeometry(186, 48, 510, 400);
    // The page and the panel are both children of the window's content. The host link alone ties
    // the page to the panel's value 0, so setting the panel to 1 further down hides it.
    page->setHost(panel, 0);
    auto* field = new scaleableTextField(page);
    field->setGeometry(10, 10, 100, 22);
    auto* own = new ScaleablePushButton(page);
    own->setGeometry(10, 50, 100, 20);
    own->setDefault(pageHasDefault);
    own->setEnabled(pageDefaultEnabled);
    auto* box = new scaleableCheckBox(window->content());
    box->setGeometry(468, 448, 100, 20);
    panel->setValue(pageShown ? 0 : 1);
    QVERIFY(openWindow(*window));
    QSignalSpy nextClicked(next, &QPushButton::clicked);
    QSignalSpy ownClicked(own, &QPushButton::clicked);
    QSignalSpy hiddenClicked(hidden, &QPushButton::clicked);

    // With the focus in a text field, on a check box, and nowhere at all.
    QWidget* focus = pageShown ? static_cast<QWidget*>(field) : box;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    box->setFocus();
    // Enter on the keypad has its own key code and carries the keypad modifier, so it is a case
    // apart from Return.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    box->clearFocus();
    // Confirms that no control holds the focus, so the last key really starts at the window.
    QCOMPARE(window->focusWidget(), nullptr);
    QTest::keyClick(window.get(), Qt::Key_Return);

    // Each of the three key presses must reach the same button, so a count is either 3 or 0; 1 or
    // 2 would mean that the focus made a difference.
    QCOMPARE(nextClicked.count(), pressed == QLatin1String("next") ? 3 : 0);
    QCOMPARE(ownClicked.count(), pressed == QLatin1String("page") ? 3 : 0);
    QCOMPARE(hiddenClicked.count(), 0);
}

// Where pressesItself is false the key must still press "Send": it is passed on, not lost. The key
// and its modifiers travel as int and are cast back in the test.
void ControlsTest::focusedButtonTakesReturn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressesItself");
    const int none = Qt::NoModifier;
    QTest::newRow("push button") << "push" << int(Qt::Key_Return) << none << true;
    QTest::newRow("push button, keypad Enter")
        << "push" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("bevel button") << "bevel" << int(Qt::Key_Return) << none << true;
    QTest::newRow("check box") << "check" << int(Qt::Key_Return) << none << false;
    QTest::newRow("radio button") << "radio" << int(Qt::Key_Return) << none << false;
    QTest::newRow("segment") << "segment" << int(Qt::Key_Return) << none << false;
    QTest::newRow("list") << "list" << int(Qt::Key_Return) << none << false;
}

// A button that is pressed takes Return and keypad Enter when it has the
// focus; one that is ticked or chosen, and a list, leave the key to the
// default button. Qt does neither outside dialogs.
void ControlsTest::focusedButtonTakesReturn()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, pressesItself);
    auto window = makeWindow(510, 440);
    const KeyButtons buttons(window->content());
    QWidget* focus = nullptr;
    if (control == QLatin1String("push")) {
        focus = buttons.plain;
    } else if (control == QLatin1String("bevel")) {
        auto* bevel = new scaleableBevelButton(window->content());
        bevel->setText(QStringLiteral("Up"));
        bevel->setFocusPolicy(Qt::StrongFocus);
        focus = bevel;
    } else if (control == QLatin1String("check")) {
        focus = new scaleableCheckBox(window->content());
    } else if (control == QLatin1String("radio")) {
        focus = new scaleableRadioButton(window->content());
    } else if (control == QLatin1String("segment")) {
        auto* segments = new scaleableSegmentedControl(window->content());
        segments->appendSegment(QStringLiteral("1 mm"), 60, true);
        segments->appendSegment(QStringLiteral("10 mm"), 60);
        // A segment is a button inside the control, and it is the one that gets the focus and the
        // key, so the test takes the child and not the control.
        focus = segments->findChildren<QAbstractButton*>().first();
    } else {
        auto* list = new scaleableListBox(window->content());
        list->addItem(QStringLiteral("ttyACM0"));
        focus = list;
    }
    focus->setGeometry(20, 20, 120, 24);
    QVERIFY(openWindow(*window));
    focus->setFocus();
    // Without this check a control that refused the focus would let the key test pass or fail for
    // the wrong reason.
    QCOMPARE(window->focusWidget(), focus);
    // The plain button, which has no focus here, stands in for the list.
    auto* button = qobject_cast<QAbstractButton*>(focus);
    QSignalSpy itselfClicked(button ? button : buttons.plain, &QAbstractButton::clicked);
    QSignalSpy sendClicked(buttons.send, &QPushButton::clicked);

    // Sent twice to show that the first press neither moves the focus nor uses up the button's
    // claim to the key; hence the counts of 2.
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // For a list the counted button is "plain", which must stay at 0. Checking both counts also
    // rules out one key pressing two buttons.
    QCOMPARE(itselfClicked.count(), pressesItself ? 2 : 0);
    QCOMPARE(sendClicked.count(), pressesItself ? 0 : 2);
}

void ControlsTest::focusQtMovedOnLeavesReturnToTheDefault_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("pressesItself");
    QTest::newRow("the focused button disabled") << "disable" << false;
    QTest::newRow("the focused button hidden") << "hide" << false;
    QTest::newRow("another window in front, then this one again") << "window" << true;
}

// Qt hands the focus on by itself when the button that has it is disabled or
// hidden; the button it lands on was not the owner's choice, and Return goes
// to the default button until the owner moves the focus. The focus leaving
// the window and coming back keeps the owner's choice.
void ControlsTest::focusQtMovedOnLeavesReturnToTheDefault()
{
    QFETCH(QString, move);
    QFETCH(bool, pressesItself);
    auto window = makeWindow(510, 440);
    // Created from top to bottom, which is also the tab order, so the focus passes to "second"
    // when "first" is disabled or hidden.
    auto* first = KeyButtons::button(window->content(), 20);
    auto* second = KeyButtons::button(window->content(), 60);
    auto* next = KeyButtons::button(window->content(), 400);
    next->setDefault(true);
    // The window has to be the active one and not merely visible, because the moves of focus
    // tested here depend on it.
    QVERIFY(activate(window.get()));
    (move == QLatin1String("window") ? second : first)->setFocus();
    // In the window case the focus was put on "second" directly, in the other two on "first". All
    // three cases end with "second" focused and differ only in who put the focus there.
    if (move == QLatin1String("disable")) {
        first->setEnabled(false);
    } else if (move == QLatin1String("hide")) {
        first->setVisible(false);
    } else {
        // As a message box comes up in front, takes the focus and closes.
        auto other = makeWindow(320, 320);
        auto* ok = KeyButtons::button(other->content(), 20);
        QVERIFY(activate(other.get()));
        ok->setFocus();
        QCOMPARE(QApplication::focusWidget(), ok);
        other->close();
        QVERIFY(activate(window.get()));
    }
    // The common starting point: the same button has the focus in every row, yet Return is
    // expected to act differently.
    QCOMPARE(window->focusWidget(), second);
    QSignalSpy secondClicked(second, &QPushButton::clicked);
    QSignalSpy nextClicked(next, &QPushButton::clicked);

    QTest::keyClick(second, Qt::Key_Return);
    QCOMPARE(secondClicked.count(), pressesItself ? 1 : 0);
    QCOMPARE(nextClicked.count(), pressesItself ? 0 : 1);

    // The owner moves the focus away and back: the button is chosen now.
    QTest::keyClick(second, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), next);
    // Tab and back ends on the same button as before, but now by a key the owner pressed, which is
    // what makes it a choice.
    QTest::keyClick(next, Qt::Key_Backtab);
    QCOMPARE(window->focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Return);
    // One more click than before in every row: 0 becomes 1 after a disabled or hidden button, and
    // 1 becomes 2 after the other window.
    QCOMPARE(secondClicked.count(), pressesItself ? 2 : 1);
}

// Esc presses the button only when it is named, shown and enabled and the key comes without
// modifiers; each later row takes away one of these.
void ControlsTest::escPressesTheCancelButton_data()
{
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("pressed");
    const int none = Qt::NoModifier;
    QTest::newRow("the cancel button") << true << true << true << none << true;
    QTest::newRow("hidden") << true << false << true << none << false;
    QTest::newRow("disabled") << true << true << false << none << false;
    QTest::newRow("none named") << false << true << true << none << false;
    QTest::newRow("with Shift") << true << true << true << int(Qt::ShiftModifier) << false;
}

// Esc presses the cancel button the window names, which Qt does only in
// dialogs; here in a modal window, as the secondary windows are shown.
void ControlsTest::escPressesTheCancelButton()
{
    QFETCH(bool, named);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(int, modifiers);
    QFETCH(bool, pressed);
    auto window = makeWindow(510, 440);
    // Set before the window opens, since Qt does not apply a change of modality to a window that
    // is already visible.
    window->setWindowModality(Qt::ApplicationModal);
    auto* field = new scaleableTextField(window->content());
    field->setGeometry(20, 20, 100, 22);
    const KeyButtons buttons(window->content());
    buttons.done->setVisible(shown);
    buttons.done->setEnabled(enabled);
    if (named)
        window->setCancelButton(buttons.done);
    QVERIFY(openWindow(*window));
    // The window itself gives no cancel button while the named one is hidden or disabled, so a
    // caller need not check that again.
    QCOMPARE(window->cancelButton(), named && shown && enabled ? buttons.done : nullptr);
    QSignalSpy doneClicked(buttons.done, &QPushButton::clicked);
    QSignalSpy sendClicked(buttons.send, &QPushButton::clicked);

    // From a text field, from a plain button, and with no focus at all.
    const auto keys = Qt::KeyboardModifiers(modifiers);
    // The three presses start at a text field, at a button and at the window, and every one must
    // end the same way, hence 3 or 0.
    QTest::keyClick(field, Qt::Key_Escape, keys);
    QTest::keyClick(buttons.plain, Qt::Key_Escape, keys);
    QTest::keyClick(window.get(), Qt::Key_Escape, keys);

    QCOMPARE(doneClicked.count(), pressed ? 3 : 0);
    // Esc never presses the default button, nor does it close the window.
    QCOMPARE(sendClicked.count(), 0);
    QVERIFY(window->isVisible());
    // hasClosed() is checked besides visibility, so a window that was closed and shown again would
    // not pass.
    QVERIFY(!window->hasClosed());
}

void ControlsTest::windowKeyHandlerSeesKeysFirst_data()
{
    QTest::addColumn<bool>("consumes");
    QTest::newRow("leaves the keys") << false;
    QTest::newRow("consumes the keys") << true;
}

// The window's own key handler gets every key no control takes, as text,
// before Return and Esc press their buttons; what it consumes goes no
// further.
void ControlsTest::windowKeyHandlerSeesKeysFirst()
{
    QFETCH(bool, consumes);
    KeyDownWindow window;
    window.consumes = consumes;
    const KeyButtons buttons(window.content());
    window.setCancelButton(buttons.done);
    QVERIFY(openWindow(window));
    // Puts the focus on "plain", so that Return has an owner other than the default button.
    buttons.plain->setFocus();
    QSignalSpy doneClicked(buttons.done, &QPushButton::clicked);
    QSignalSpy plainClicked(buttons.plain, &QPushButton::clicked);
    QSignalSpy sendClicked(buttons.send, &QPushButton::clicked);

    QTest::keyClick(buttons.plain, Qt::Key_A);
    QTest::keyClick(buttons.plain, Qt::Key_Escape);
    QTest::keyClick(buttons.plain, Qt::Key_Return);
    // The last two keys go straight to the window, without a control that could take them first.
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_F2);

    // Keys arrive as their text: Esc is the character 27 and Return is "\r". F2 has no text, so it
    // is recorded as an empty string and not skipped.
    const QString esc(QChar(27));
    QCOMPARE(window.keys, QStringList({ "a", esc, "\r", esc, "" }));
    // Return presses the button that has the focus.
    QCOMPARE(plainClicked.count(), consumes ? 0 : 1);
    // "Send" stays at 0 in both rows: either the handler consumed Return or the focused button
    // took it.
    QCOMPARE(sendClicked.count(), 0);
    // Esc was sent twice, once to the button and once to the window, and both reach "Done" when
    // the handler leaves them.
    QCOMPARE(doneClicked.count(), consumes ? 0 : 2);
}

void ControlsTest::labelReportsMouseDown()
{
    auto window = makeWindow(720, 540);
    auto* label = new ScaleableLabel(window->content());
    label->setGeometry(10, 10, 100, 20);
    label->setText(QStringLiteral("Step 2"));
    QVERIFY(openWindow(*window));
    QSignalSpy down(label, &ScaleableLabel::MouseDown);
    // A click is a press and a release, but only the press may report, hence the count of 1. The
    // two arguments are the position within the label, not within the window.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(7, 5));
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).toInt(), 7);
    QCOMPARE(down.at(0).at(1).toInt(), 5);
}

// The macro creates the QApplication before the test object. Widgets may exist only after that, so
// the state at namespace scope holds none.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
