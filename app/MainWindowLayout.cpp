// The main window's designed properties and its members, built in the order
// of the window's control list. Each member gets all its design values before
// any of its events is bound, so building the window runs no handler.
#include "app/MainMenuBar.h"
#include "app/MainWindow.h"
#include "app/StepPages.h"
#include "link/LogExport.h"
#include "link/PrinterLink.h"
#include "pages/getstarted/ContainerControl1.h"
#include "pages/getstarted/ContainerControl10.h"
#include "pages/getstarted/ContainerControl31.h"
#include "pages/getstarted/ContainerControl32.h"
#include "pages/getstarted/ContainerControl9.h"
#include "pages/print/PrintContainer1.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainer3.h"
#include "platform/Timer.h"
#include "procedures/onescreen/OneScreen.h"
#include "procedures/onescreen/OneScreenIntro.h"
#include "procedures/quickcheck/ContainerControl7Feeler.h"
#include "procedures/quickcheck/ContainerControl8Feeler.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "procedures/quickcheck/FourCorner2Feeler.h"
#include "procedures/quickcheck/FourCorner2FeelerVask.h"
#include "procedures/quickcheck/FourCorner3Feeler.h"
#include "procedures/quickcheck/FourCorner3FeelerVask.h"
#include "procedures/quickcheck/SimpleLevelCheck.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleableObject.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableBevelButton.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/kit/scaleableGroupBox.h"
#include "ui/kit/scaleablePagePanel.h"
#include "ui/kit/scaleableSegmentedControl.h"
#include "ui/kit/scaleableSeparator.h"
#include "ui/kit/scaleableTabPanel.h"
#include "ui/kit/scaleableTextField.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/BedTemperatureControl.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/ExtruderTemperatureControl.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/SetPointBox.h"
#include "ui/widgets/StatusContainer.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <algorithm>

namespace {

// Text colour of the support links that _CreateControls2 places below the tabs.
const QColor linkBlue(0, 0, 204);
// Text colour of the X, Y and Z read-outs that lie on the axis pictures.
const QColor positionOrange(255, 98, 0);

// The index of the group box whose page holds the widget or one of its
// parents below the window, among the given group boxes; -1 for none. Group
// boxes host their controls without being their parents.
int hostingGroup(QWidget* widget, const QWidget* window, const QList<const kit::ScaleableObject*>& groups)
{
    // Two chains are climbed. The outer loop goes up the Qt parents, because a part inside a
    // compound control may have no host of its own; the inner one goes up the hosts from each kit
    // object met on the way. RetractButton, for example, names ExtrudeGroup as its host, so the
    // first step already gives index 2 in the list that CreateControls passes.
    for (; widget && widget != window; widget = widget->parentWidget()) {
        // Plain Qt widgets are no kit objects. The cast gives null for them, the inner loop is
        // skipped and the climb goes on with the parent.
        const auto* object = dynamic_cast<const kit::ScaleableObject*>(widget);
        for (const kit::ScaleableObject* host = object ? object->host() : nullptr; host;
             host = host->host()) {
            // The nearest listed group wins. A host that is not listed, such as the tab panel,
            // does not end the search; its own host is tried next.
            const qsizetype index = groups.indexOf(host);
            if (index >= 0)
                return int(index);
        }
    }
    // A control hosted straight by the tab panel, such as NextButton, ends here.
    return -1;
}

// Qt's keyboard order is the order of creation, which builds the Advanced
// tab's groups as Filament, Temperature, Utilities, Position. The keys go
// through the groups in the given order instead, each group's controls in
// their own order.
void orderGroupKeys(QWidget* window, const QList<const kit::ScaleableObject*>& groups)
{
    // One list for each group, under the same index as in groups. The outer order is therefore the
    // wanted one, while each inner list keeps the order in which the chain meets its controls.
    QList<QList<QWidget*>> members(groups.size());
    QList<QWidget*> taken;
    // The focus chain is a ring, so the walk ends when it is back at the window. It only reads the
    // ring; linking widgets already here would change the chain under the loop.
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain()) {
        // Widgets that Tab does not reach are left out. Visibility is not asked, so a hidden
        // control such as T1SetPoint still gets its place and has it when it is shown later.
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        // Controls outside the given groups are not collected, so no setTabOrder call names them.
        const int group = hostingGroup(widget, window, groups);
        if (group < 0)
            continue;
        // A compound control (an editable combo box) moves with its parts.
        if (std::any_of(taken.cbegin(), taken.cend(), [&](QWidget* t) { return t->isAncestorOf(widget); }))
            continue;
        members[group].append(widget);
        taken.append(widget);
    }
    // Carried over from one group to the next, so the last control of a group is followed by the
    // first of the following one. An empty group adds no link and leaves no gap.
    QWidget* previous = nullptr;
    for (const QList<QWidget*>& group : std::as_const(members)) {
        for (QWidget* widget : group) {
            // The very first control has no predecessor and serves as the anchor: n collected
            // controls make n - 1 calls. They must run front to back, since each one moves a
            // widget behind the one just placed, and another order would pull linked pairs apart
            // again.
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

} // namespace

// Stores a finished object in its field, names it and enters it in the control list. T is deduced
// from both the field and the object, so the two pointer types must match exactly. No parent is
// set here: ownership stays with whoever the caller gave the object to. As a template defined in
// this source file, it cannot be instantiated from another one.
template <typename T> T* MainWindow::addMember(T*& field, const QString& name, T* member)
{
    field = member;
    member->setObjectName(name);
    // The list grows in call order and does not look for duplicates. Since the step driver goes by
    // the order of the step labels in it, moving an addMember call can change more than the look
    // of the window.
    m_members.append({ name, member });
    return member;
}

void MainWindow::Layout()
{
    setMenuBar(&MainMenuBar::instance());
    // The rectangles given to the controls below are in this 720 by 540 space. The minimum size is
    // the same, so the window can grow from its design but not shrink below it.
    setDesignSize(720, 540);
    content()->setMinimumSize(720, 540);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Tarvo Ondrello v1.2.1-Beta2"));
    // The main window is the program: closing it quits, so it is never
    // deleted on close like the other kit windows.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

// The three parts must run in this order, because later ones use members of earlier ones: the
// second hosts its group and page panel in m_MainTabs, and the third needs m_PagePanel1 and
// m_PrintUI1. The keys are ordered last, when the four groups and their controls exist.
void MainWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    // This is the order in which the groups are read on the tab: Position across the top at y 58,
    // then the row at y 292 from left to right, with Temperature at x 40, Filament at 366 and
    // Utilities at 518.
    orderGroupKeys(this, { m_MotionGroup, m_TempGroup, m_ExtrudeGroup, m_GroupBox1 });

    // Without a primary screen the window is not moved, and its place is left to the window
    // system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), sizeHint());
        // The available area leaves out space the desktop keeps for itself, such as a task bar.
        // With 1920 by 1040 available from (0, 0), the centre is (959, 519), and a 720 by 540
        // frame gets its top left corner at (600, 250).
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// Builds the tab panel, the step labels and the Back and Next buttons of the first tab, and the
// lower three groups of the Advanced tab. A control's Qt parent is the window's content; setHost
// is what ties it to a tab page or a group, so a host must be built before the controls that name
// it.
void MainWindow::_CreateControls0()
{
    QWidget* const c = content();

    // Geometry is given in the content's coordinates, not relative to the host. RetractButton at x
    // 386, for instance, stands 20 to the right of its group's left edge at 366.
    addMember(m_MainTabs, QStringLiteral("MainTabs"), new scaleableTabPanel(c));
    m_MainTabs->setGeometry(20, 20, 680, 468);
    // The order of these calls fixes the page numbers used with setHost and setValue: 0 is Get
    // Started, 1 is Print and 2 is Advanced.
    m_MainTabs->appendTab(QStringLiteral("Get Started"));
    m_MainTabs->appendTab(QStringLiteral("Print"));
    m_MainTabs->appendTab(QStringLiteral("Advanced"));
    m_MainTabs->setValue(0);

    // The leading colons are needed: MainWindow has a member function called PrintContainer1,
    // which hides the class of that name inside its methods.
    addMember(m_PrintUI1, QStringLiteral("PrintUI1"), new ::PrintContainer1(c));
    m_PrintUI1->setGeometry(20, 53, 680, 425);
    m_PrintUI1->setHost(m_MainTabs, 1);

    // The step labels, in increasing order of their numbers: the step driver
    // marks the last one in the control list that is not above the step.
    const auto stepLabel = [&](ScaleableLabel*& field, const char* name, int top, const QString& text) {
        addMember(field, QLatin1String(name), new ScaleableLabel(c));
        placeLabel(field, QRect(40, top, 150, 20), text);
        // The labels start in the disabled colour, and nothing in this method marks one as
        // current.
        field->setTextColor(Globals::gDisabledColor);
        field->setHost(m_MainTabs, 0);
    };
    stepLabel(m_Step1, "Step1", 48, QString());
    stepLabel(m_Step2, "Step2", 58, QStringLiteral("1. Connect"));
    stepLabel(m_Step4, "Step4", 78, QStringLiteral("2. Check Platform"));
    stepLabel(m_Step6, "Step6", 98, QStringLiteral("3. Load Filament"));

    addMember(m_NextButton, QStringLiteral("NextButton"), new ScaleablePushButton(c));
    designButton(m_NextButton, QRect(580, 448, 100, 20), QStringLiteral("Next >"));
    m_NextButton->setDefault(true);
    // Next starts disabled. The link can switch it on through the NextButton item of
    // MainWindowLinkView.
    m_NextButton->setEnabled(false);
    m_NextButton->setHost(m_MainTabs, 0);

    addMember(m_BackButton, QStringLiteral("BackButton"), new ScaleablePushButton(c));
    designButton(m_BackButton, QRect(468, 448, 100, 20), QStringLiteral("< Back"));
    // Back starts hidden, matching the Welcome page that the page panel shows first.
    m_BackButton->setVisible(false);
    m_BackButton->setHost(m_MainTabs, 0);

    addMember(m_GetStartedSeparator, QStringLiteral("GetStartedSeparator"), new scaleableSeparator(c));
    m_GetStartedSeparator->setGeometry(186, 58, 4, 410);
    m_GetStartedSeparator->setFrameShape(QFrame::VLine);
    m_GetStartedSeparator->setHost(m_MainTabs, 0);

    // Built apart from its siblings but still after Step6, which keeps the labels in increasing
    // order in the control list. With the driver's rule, step 5 marks Step4, "2. Check Platform",
    // because Step6 is already above it, and this label is reached only from 99 on.
    stepLabel(m_Step99, "Step99", 118, QStringLiteral("4. Print"));

    addMember(m_ExtrudeGroup, QStringLiteral("ExtrudeGroup"), new scaleableGroupBox(c));
    designGroup(m_ExtrudeGroup, QRect(366, 292, 140, 176), QStringLiteral("Filament Control"));
    m_ExtrudeGroup->setHost(m_MainTabs, 2);

    addMember(m_RetractButton, QStringLiteral("RetractButton"), new ScaleablePushButton(c));
    designButton(m_RetractButton, QRect(386, 328, 100, 20), QStringLiteral("Retract"));
    m_RetractButton->setHost(m_ExtrudeGroup);
    connect(m_RetractButton, &ScaleablePushButton::Action, this, &MainWindow::RetractButton_Action);

    addMember(m_ExtrudeButton, QStringLiteral("ExtrudeButton"), new ScaleablePushButton(c));
    designButton(m_ExtrudeButton, QRect(386, 359, 100, 20), QStringLiteral("Extrude"));
    m_ExtrudeButton->setHost(m_ExtrudeGroup);
    connect(m_ExtrudeButton, &ScaleablePushButton::Action, this, &MainWindow::ExtrudeButton_Action);

    // At most three digits; the extrude and retract buttons read the number.
    // The design text, three digits itself, goes in before the validator,
    // whose expression is then first compiled when something is typed, not
    // at start.
    const auto numberField = [&](scaleableTextField*& field, const char* name, int top, const QString& text) {
        addMember(field, QLatin1String(name), new scaleableTextField(c));
        field->setGeometry(386, top, 40, 22);
        field->setMaxLength(3);
        field->setText(text);
        field->setValidator(threeDigitsOnly(field));
        field->setHost(m_ExtrudeGroup);
    };
    // Going by the unit labels beside the fields, the design values mean 25 mm at 300 mm/min., a
    // move of five seconds.
    numberField(m_ExtruderManualDistance, "ExtruderManualDistance", 392, QStringLiteral("25"));
    numberField(m_ExtruderManualSpeed, "ExtruderManualSpeed", 426, QStringLiteral("300"));

    addMember(m_Label1, QStringLiteral("Label1"), new ScaleableLabel(c));
    placeLabel(m_Label1, QRect(434, 393, 52, 20), QStringLiteral("mm"));
    m_Label1->setHost(m_ExtrudeGroup);

    addMember(m_Label2, QStringLiteral("Label2"), new ScaleableLabel(c));
    placeLabel(m_Label2, QRect(434, 427, 52, 20), QStringLiteral("mm/min."));
    m_Label2->setHost(m_ExtrudeGroup);

    addMember(m_TempGroup, QStringLiteral("TempGroup"), new scaleableGroupBox(c));
    designGroup(m_TempGroup, QRect(40, 292, 314, 176), QStringLiteral("Temperature Control"));
    m_TempGroup->setHost(m_MainTabs, 2);

    addMember(m_Label3, QStringLiteral("Label3"), new ScaleableLabel(c));
    placeLabel(m_Label3, QRect(60, 400, 120, 20), QStringLiteral("Platform Fan"));
    m_Label3->setHost(m_TempGroup);

    addMember(m_FanControl, QStringLiteral("FanControl"), new scaleableSegmentedControl(c));
    m_FanControl->setGeometry(60, 424, 80, 24);
    m_FanControl->appendSegment(QStringLiteral("On"), 36);
    m_FanControl->appendSegment(QStringLiteral("Off"), 36);
    // Comes after both segments are in, so that both count towards the width.
    m_FanControl->sizeToFit();
    m_FanControl->setHost(m_TempGroup);
    connect(m_FanControl, &scaleableSegmentedControl::Action, this, &MainWindow::FanControl_Action);

    addMember(m_T1SetPoint, QStringLiteral("T1SetPoint"), new scaleableComboBox(c));
    designSetPointBox(m_T1SetPoint, QRect(204, 424, 50, 20), { "0", "220", "240" });
    // The second extruder's box and reading start hidden and disabled, so bringing them into use
    // takes both setItemVisible and setItemEnabled on the link's view.
    hideAndDisable(m_T1SetPoint);
    m_T1SetPoint->setHost(m_TempGroup);
    connect(m_T1SetPoint, &scaleableComboBox::TextChanged, this, &MainWindow::T1SetPoint_TextChanged);

    addMember(m_T1Current, QStringLiteral("T1Current"), new ScaleableLabel(c));
    placeLabel(m_T1Current, QRect(204, 400, 144, 20), QStringLiteral("(No 2nd extruder)"));
    hideAndDisable(m_T1Current);
    m_T1Current->setHost(m_TempGroup);

    addMember(m_T1Label, QStringLiteral("T1Label"), new ScaleableLabel(c));
    placeLabel(m_T1Label, QRect(258, 425, 60, 20), QStringLiteral("°C Target"));
    m_T1Label->setTextColor(QColor(127, 127, 127));
    // Only hidden, not disabled: making this label visible is enough.
    m_T1Label->setVisible(false);
    m_T1Label->setHost(m_TempGroup);

    addMember(
        m_BedTemperatureControl1, QStringLiteral("BedTemperatureControl1"), new ::BedTemperatureControl(c));
    // The two temperature controls share the upper part of the group, this one from x 40 to 194
    // and the extruder's from 200 to 354, the group's right edge. Both end at y 411, which leaves
    // the strip below for the fan and the second extruder.
    m_BedTemperatureControl1->setGeometry(40, 292, 154, 119);
    m_BedTemperatureControl1->setHost(m_TempGroup);

    addMember(m_ExtruderTemperatureControl1, QStringLiteral("ExtruderTemperatureControl1"),
        new ::ExtruderTemperatureControl(c));
    m_ExtruderTemperatureControl1->setGeometry(200, 292, 154, 119);
    m_ExtruderTemperatureControl1->setHost(m_TempGroup);

    addMember(m_GroupBox1, QStringLiteral("GroupBox1"), new scaleableGroupBox(c));
    designGroup(m_GroupBox1, QRect(518, 292, 162, 176), QStringLiteral("Utilities"));
    m_GroupBox1->setHost(m_MainTabs, 2);

    // The tops passed in place the buttons, while the order of the calls sets their place in the
    // control list and, through orderGroupKeys, in the keyboard order. Tab therefore goes from
    // G-Code at 328 to Starting Height at 428, then Level Platform at 398 and Stop Motors at 368.
    const auto utilityButton
        = [&](ScaleablePushButton*& field, const char* name, int top, const QString& text) {
              addMember(field, QLatin1String(name), new ScaleablePushButton(c));
              designButton(field, QRect(531, top, 136, 20), text);
              field->setHost(m_GroupBox1);
          };
    utilityButton(m_CommButton, "CommButton", 328, QStringLiteral("G-Code..."));
    connect(m_CommButton, &ScaleablePushButton::Action, this, &MainWindow::CommButton_Action);
    utilityButton(m_StartHeightButton, "StartHeightButton", 428, QStringLiteral("Starting Height..."));
    connect(m_StartHeightButton, &ScaleablePushButton::Action, this, &MainWindow::StartHeightButton_Action);
    utilityButton(m_LevelButton, "LevelButton", 398, QStringLiteral("Level Platform..."));
    connect(m_LevelButton, &ScaleablePushButton::Action, this, &MainWindow::LevelButton_Action);
    utilityButton(m_StopButton, "StopButton", 368, QStringLiteral("Stop Motors"));
    connect(m_StopButton, &ScaleablePushButton::Action, this, &MainWindow::StopButton_Action);
}

// Builds the Position group of the Advanced tab, then the page panel of the first tab and most of
// its step pages. The group is the last of the four to be created, although the keys visit it
// first.
void MainWindow::_CreateControls1()
{
    QWidget* const c = content();

    addMember(m_MotionGroup, QStringLiteral("MotionGroup"), new scaleableGroupBox(c));
    designGroup(m_MotionGroup, QRect(40, 58, 640, 222), QStringLiteral("Position Control"));
    m_MotionGroup->setHost(m_MainTabs, 2);

    // The pictures must be created before the read-outs and arrows that lie on them, because Qt
    // stacks later siblings on top. CanvasX covers x 112 to 237 and y 132 to 266, and the X
    // read-out at (143, 172) lies inside it; built the other way round, the picture would cover
    // the text.
    const auto canvas = [&](scaleableCanvas*& field, const char* name, int left) {
        addMember(field, QLatin1String(name), new scaleableCanvas(c));
        field->setGeometry(left, 132, 125, 134);
        field->setHost(m_MotionGroup);
    };
    canvas(m_CanvasZ, "CanvasZ", 488);
    connect(m_CanvasZ, &scaleableCanvas::Paint, this, &MainWindow::CanvasZ_Paint);
    canvas(m_CanvasY, "CanvasY", 290);
    connect(m_CanvasY, &scaleableCanvas::Paint, this, &MainWindow::CanvasY_Paint);
    canvas(m_CanvasX, "CanvasX", 112);
    connect(m_CanvasX, &scaleableCanvas::Paint, this, &MainWindow::CanvasX_Paint);

    // A position read-out lying on its axis picture.
    const auto position
        = [&](ScaleableLabel*& field, const char* name, int left, int top, const QString& text) {
              addMember(field, QLatin1String(name), new ScaleableLabel(c));
              placeLabel(field, QRect(left, top, 54, 24), text);
              setBold(field);
              field->setAlignment(Qt::AlignCenter);
              field->setTextColor(positionOrange);
              field->setHost(m_MotionGroup);
          };
    position(m_ZPosition, "ZPosition", 587, 198, QStringLiteral("Z"));
    position(m_YPosition, "YPosition", 391, 198, QStringLiteral("Y"));
    position(m_XPosition, "XPosition", 143, 172, QStringLiteral("X"));

    addMember(m_IncrementControl, QStringLiteral("IncrementControl"), new scaleableSegmentedControl(c));
    m_IncrementControl->setGeometry(112, 94, 250, 24);
    m_IncrementControl->appendSegment(QStringLiteral("0.1 mm"), 58);
    m_IncrementControl->appendSegment(QStringLiteral("1 mm"), 58, true);
    m_IncrementControl->appendSegment(QStringLiteral("10 mm"), 58);
    m_IncrementControl->appendSegment(QStringLiteral("20 mm"), 58);
    m_IncrementControl->sizeToFit();
    m_IncrementControl->setHost(m_MotionGroup);
    connect(
        m_IncrementControl, &scaleableSegmentedControl::Action, this, &MainWindow::IncrementControl_Action);

    addMember(m_Label6, QStringLiteral("Label6"), new ScaleableLabel(c));
    placeLabel(m_Label6, QRect(60, 94, 40, 20), QStringLiteral("Move"));
    setBold(m_Label6);
    m_Label6->setHost(m_MotionGroup);

    // The picture is passed apart from the name because four pictures serve six buttons:
    // MoveForward shows the same down arrow as MoveDown, and MoveBack the same up arrow as MoveUp.
    const auto arrow
        = [&](scaleableBevelButton*& field, const char* name, const char* picture, int left, int top) {
              addMember(field, QLatin1String(name), new scaleableBevelButton(c));
              designArrow(field, picture, left, top);
              field->setHost(m_MotionGroup);
          };
    arrow(m_MoveLeft, "MoveLeft", "ArrowLeft.png", 123, 172);
    connect(m_MoveLeft, &scaleableBevelButton::Action, this, &MainWindow::MoveLeft_Action);
    arrow(m_MoveRight, "MoveRight", "ArrowRight.png", 203, 172);
    connect(m_MoveRight, &scaleableBevelButton::Action, this, &MainWindow::MoveRight_Action);
    arrow(m_MoveDown, "MoveDown", "ArrowDown.png", 607, 234);
    connect(m_MoveDown, &scaleableBevelButton::Action, this, &MainWindow::MoveDown_Action);
    arrow(m_MoveUp, "MoveUp", "ArrowUp.png", 607, 162);
    connect(m_MoveUp, &scaleableBevelButton::Action, this, &MainWindow::MoveUp_Action);
    arrow(m_MoveForward, "MoveForward", "ArrowDown.png", 412, 234);
    connect(m_MoveForward, &scaleableBevelButton::Action, this, &MainWindow::MoveForward_Action);
    arrow(m_MoveBack, "MoveBack", "ArrowUp.png", 412, 162);
    connect(m_MoveBack, &scaleableBevelButton::Action, this, &MainWindow::MoveBack_Action);

    // The buttons are 40 wide and stand 44 apart, which leaves gaps of 4. They are created from
    // right to left, so Tab visits All, Z, Y and X in that order.
    const auto home = [&](ScaleablePushButton*& field, const char* name, int left, const QString& text) {
        addMember(field, QLatin1String(name), new ScaleablePushButton(c));
        designButton(field, QRect(left, 94, 40, 20), text);
        field->setHost(m_MotionGroup);
    };
    home(m_HomeAll, "HomeAll", 620, QStringLiteral("All"));
    connect(m_HomeAll, &ScaleablePushButton::Action, this, &MainWindow::HomeAll_Action);
    home(m_HomeZ, "HomeZ", 576, QStringLiteral("Z"));
    connect(m_HomeZ, &ScaleablePushButton::Action, this, &MainWindow::HomeZ_Action);
    home(m_HomeY, "HomeY", 532, QStringLiteral("Y"));
    connect(m_HomeY, &ScaleablePushButton::Action, this, &MainWindow::HomeY_Action);
    home(m_HomeX, "HomeX", 488, QStringLiteral("X"));
    connect(m_HomeX, &ScaleablePushButton::Action, this, &MainWindow::HomeX_Action);

    addMember(m_Label7, QStringLiteral("Label7"), new ScaleableLabel(c));
    placeLabel(m_Label7, QRect(436, 94, 40, 20), QStringLiteral("Home"));
    m_Label7->setHost(m_MotionGroup);

    addMember(m_PagePanel1, QStringLiteral("PagePanel1"), new scaleablePagePanel(c));
    m_PagePanel1->setGeometry(186, 48, 510, 420);
    // The pages must exist before one is selected or used as a host, so the count is set first.
    m_PagePanel1->setPageCount(StepPage::Count);
    m_PagePanel1->setValue(StepPage::Welcome);
    m_PagePanel1->setHost(m_MainTabs, 0);

    // The page comes from the StepPage value and not from the digit in the name or the order of
    // these calls: UIStep10, for example, goes to LoadFilament.
    addStepPage(m_UIStep1, "UIStep1", StepPage::Welcome);
    addStepPage(m_UIStep3, "UIStep3", StepPage::UsbConnection);
    addStepPage(m_UIStep10, "UIStep10", StepPage::LoadFilament);
    addStepPage(m_UIStep9, "UIStep9", StepPage::Heating);
    addStepPage(m_UIStep7, "UIStep7", StepPage::SetStartingHeight);
    addStepPage(m_UIStep8, "UIStep8", StepPage::CheckStartingHeight);
    addStepPage(m_UIStep6, "UIStep6", StepPage::FeelerLeveling3);
    // This page has two controls in the same place. The second starts hidden so that it does not
    // cover UIStep6; code that swaps them has to hide one and show the other.
    addStepPage(m_FourCorner3FeelerVask1, "FourCorner3FeelerVask1", StepPage::FeelerLeveling3)
        ->setVisible(false);
    addStepPage(m_UIStep5, "UIStep5", StepPage::FeelerLeveling2);
}

// Builds the remaining step pages, the other two Print pages, the row below the tabs and the
// controls kept out of sight. It also enters objects in the control list that belong to the
// printer link and the log export.
void MainWindow::_CreateControls2()
{
    QWidget* const c = content();

    // Shares its page with UIStep5, which the previous part built, and so starts hidden.
    addStepPage(m_FourCorner2FeelerVask1, "FourCorner2FeelerVask1", StepPage::FeelerLeveling2)
        ->setVisible(false);
    addStepPage(m_UIStep4, "UIStep4", StepPage::FeelerLeveling1);
    addStepPage(m_FourCorner1FeelerVask1, "FourCorner1FeelerVask1", StepPage::FeelerLeveling1)
        ->setVisible(false);
    addStepPage(m_UIStep2, "UIStep2", StepPage::DriverAndPower);
    addStepPage(m_OneScreen1, "OneScreen1", StepPage::OneScreenProcedure);
    addStepPage(m_OneScreenIntro1, "OneScreenIntro1", StepPage::OneScreenIntro);
    addStepPage(m_SimpleLevelCheck1, "SimpleLevelCheck1", StepPage::QuickCheck);

    addMember(m_PrintUI2, QStringLiteral("PrintUI2"), new PrintContainer2(c));
    m_PrintUI2->setGeometry(20, 53, 680, 425);
    // The Print pages have the same rectangle, so only PrintUI1 is left visible at the start.
    m_PrintUI2->setVisible(false);
    m_PrintUI2->setHost(m_MainTabs, 1);

    // Field names and class names do not run in step here: m_PrintContainer1 holds a
    // PrintContainer3, while the PrintContainer1 object is m_PrintUI1.
    addMember(m_PrintContainer1, QStringLiteral("PrintContainer1"), new PrintContainer3(c));
    m_PrintContainer1->setGeometry(20, 53, 680, 425);
    m_PrintContainer1->setVisible(false);
    m_PrintContainer1->setHost(m_MainTabs, 1);
    // The three pages of the Print tab share one place and hand it on to
    // each other.
    m_PrintUI1->setProgressPage(m_PrintUI2);
    // The first two pages point at each other, so neither could get its partner in its
    // constructor; the links are set once all three exist.
    m_PrintUI2->setChooserPage(m_PrintUI1);
    m_PrintContainer1->setPrintPages(m_PrintUI1, m_PrintUI2);

    // This control gets no host and so belongs to no tab. It stands at y 500, below the tab panel,
    // which ends at 488.
    addMember(m_ContainerControlStatus1, QStringLiteral("ContainerControlStatus1"), new StatusContainer(c));
    m_ContainerControlStatus1->setGeometry(20, 500, 232, 20);

    const auto webLink = [&](ScaleableLabel*& field, const char* name, int top, const QString& text) {
        addMember(field, QLatin1String(name), new ScaleableLabel(c));
        placeLabel(field, QRect(600, top, 100, 20), text);
        field->setAlignment(Qt::AlignCenter);
        field->setTextColor(linkBlue);
        setUnderline(field);
    };
    webLink(m_LinkSupport, "LinkSupport", 492, QStringLiteral("Support Site"));

    // The port and the link's timers are the printer link's own and carry
    // their design settings there; the link connects their events.
    PrinterLink& link = PrinterLink::instance();
    // The window only borrows these objects and must not delete them. addMember still sets the
    // object name on the link's own instance.
    addMember(m_Serial1, QStringLiteral("Serial1"), &link.Serial1());
    addMember(m_MonitorTimer, QStringLiteral("MonitorTimer"), &link.MonitorTimer());

    addMember(m_Quon, QStringLiteral("Quon"), new ScaleablePushButton(c));
    designButton(m_Quon, QRect(589, 8, 111, 22), QStringLiteral("Export Log"));
    m_Quon->setDefault(true);
    // Hidden and disabled together, so neither a click nor a key can trigger the export until
    // other code brings the button back.
    hideAndDisable(m_Quon);
    connect(m_Quon, &ScaleablePushButton::Action, this, &MainWindow::Quon_Action);

    addMember(m_TimeoutTimer, QStringLiteral("TimeoutTimer"), &link.TimeoutTimer());

    // A plain button, outside the scaling kit: no pass moves it.
    addMember(m_PushButton1, QStringLiteral("PushButton1"), new QPushButton(c));
    m_PushButton1->setGeometry(441, 8, 90, 22);
    m_PushButton1->setText(QStringLiteral("Taper Gauge"));
    m_PushButton1->setDefault(true);
    hideAndDisable(m_PushButton1);

    webLink(m_LinkVideos, "LinkVideos", 510, QStringLiteral("Support Videos"));

    // Temperature controls right of the visible area, hidden for good; the
    // printer-state setters still write the two lines.
    addMember(m_T0Label, QStringLiteral("T0Label"), new ScaleableLabel(c));
    placeLabel(m_T0Label, QRect(792, 322, 60, 20), QStringLiteral("°C Target"));
    hideAndDisable(m_T0Label);

    addMember(m_T0SetPoint, QStringLiteral("T0SetPoint"), new scaleableComboBox(c));
    // The presets are those of the second extruder's box; the platform's box further down has its
    // own, 0, 70 and 110.
    designSetPointBox(m_T0SetPoint, QRect(738, 321, 50, 20), { "0", "220", "240" });
    hideAndDisable(m_T0SetPoint);
    connect(m_T0SetPoint, &scaleableComboBox::TextChanged, this, &MainWindow::T0SetPoint_TextChanged);

    // MainWindowLinkView hands out this label and m_BedCurrent for the link's text changes, so
    // both have to exist even though nobody sees them.
    addMember(m_T0Current, QStringLiteral("T0Current"), new ScaleableLabel(c));
    placeLabel(m_T0Current, QRect(738, 297, 144, 20), QStringLiteral("Extruder now _ °C"));
    hideAndDisable(m_T0Current);

    addMember(m_BedLabel, QStringLiteral("BedLabel"), new ScaleableLabel(c));
    placeLabel(m_BedLabel, QRect(792, 265, 60, 20), QStringLiteral("°C Target"));
    hideAndDisable(m_BedLabel);

    addMember(m_BedSetPoint, QStringLiteral("BedSetPoint"), new scaleableComboBox(c));
    designSetPointBox(m_BedSetPoint, QRect(738, 264, 50, 20), { "0", "70", "110" });
    hideAndDisable(m_BedSetPoint);
    connect(m_BedSetPoint, &scaleableComboBox::TextChanged, this, &MainWindow::BedSetPoint_TextChanged);

    addMember(m_BedCurrent, QStringLiteral("BedCurrent"), new ScaleableLabel(c));
    placeLabel(m_BedCurrent, QRect(738, 240, 134, 20), QStringLiteral("Platform now _°C"));
    hideAndDisable(m_BedCurrent);

    addMember(m_AutoConnectionTimer, QStringLiteral("AutoConnectionTimer"), &link.AutoConnectionTimer());

    addMember(m_logLabel, QStringLiteral("logLabel"), new ScaleableLabel(c));
    // It shows logged lines, the printer's replies among them: as they are,
    // never read as markup.
    designLabel(m_logLabel, QRect(189, 500, 350, 20), QString());

    // The log thread and the save timer are the communication log's export;
    // they carry their design settings (not started, off at 10 ms).
    LogExport& logExport = LogExport::instance();
    // addMember deduces one type from the field and the argument. The cast makes the argument a
    // QThread pointer like the field; a pointer to a derived class would not compile.
    addMember(m_logThread, QStringLiteral("logThread"), static_cast<QThread*>(&logExport.logThread()));

    addMember(m_Timer2, QStringLiteral("Timer2"), &logExport.Timer2());
}

// Creates a page of the field's own type, so callers name no class, and the page's full definition
// must be included here. m_PagePanel1 has to be built already. The page is returned so that a
// caller can hide it in the same statement.
template <typename Page> Page* MainWindow::addStepPage(Page*& field, const char* name, int pageIndex)
{
    addMember(field, QLatin1String(name), new Page(content()));
    // The pages are 400 high in a panel of 420. The free strip from y 448 to 468 is where Back and
    // Next stand.
    field->setGeometry(186, 48, 510, 400);
    field->setHost(m_PagePanel1, pageIndex);
    return field;
}
