/*
 * Declares the window that holds the program's controls and receives their events. instance()
 * stores the window and then calls build(), which fills the null member fields, binds the handlers
 * and installs m_linkView and m_shell. From then on control signals, menu commands and link events
 * arrive in the handlers below. The navigation handlers work on state kept in Globals, such as the
 * current step and the gauge choice, so the window holds no copy of it. Log export is passed on to
 * LogExport in the same way.
 */
#pragma once

#include "link/LogExport.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"
#include "app/MainWindowLinkView.h"
#include "app/MainWindowShell.h"

#include <QList>
#include <QString>

// Forward declarations are enough for members held by pointer. The link view and the shell are
// held by value, which is why their headers are included above.
class QAction;
class QPainter;
class QPushButton;
class QThread;
class SerialPort;
namespace platform {
class Timer;
}

class BedTemperatureControl;
class ContainerControl1;
class ContainerControl10;
class ContainerControl31;
class ContainerControl32;
class ContainerControl7Feeler;
class ContainerControl8Feeler;
class ContainerControl9;
class ExtruderTemperatureControl;
class FourCorner1Feeler;
class FourCorner1FeelerVask;
class FourCorner2Feeler;
class FourCorner2FeelerVask;
class FourCorner3Feeler;
class FourCorner3FeelerVask;
class OneScreen;
class OneScreenIntro;
// Inside MainWindow the bare name PrintContainer1 finds the accessor of that name, so this type
// has to be written ::PrintContainer1 there.
class PrintContainer1;
class PrintContainer2;
class PrintContainer3;
class ScaleableLabel;
class ScaleablePushButton;
class SimpleLevelCheck;
class StatusContainer;
class scaleableBevelButton;
class scaleableCanvas;
class scaleableComboBox;
class scaleableGroupBox;
class scaleablePagePanel;
class scaleableSegmentedControl;
class scaleableSeparator;
class scaleableTabPanel;
class scaleableTextField;

// The program's main window: the Get Started, Print and Advanced tabs, the
// status indicator and the links. It keeps its members in one ordered list
// that the step driver walks by name. Two small classes of its own show it to
// the printer link (LinkView) and to the pages (Shell).
class MainWindow : public scaleableWindow {
    Q_OBJECT
public:
    // The one main window, built on first use.
    static MainWindow& instance();
    // Withdraws the link view and the shell in its body, because both are members and are
    // destroyed as soon as the body ends. Each is withdrawn only if it is still the installed one.
    ~MainWindow() override;

    // --- The window's control list, in creation order ---
    int controlCount() const { return int(m_members.size()); }
    // Valid from 0 to controlCount() - 1; anything else gives nullptr. With three members, 2 is
    // the last good index, and both 3 and -1 give nullptr.
    QObject* control(int index) const;
    // Takes the same range as control(int) and gives an empty string outside it, so a loop over
    // both stays in step.
    QString controlName(int index) const;
    // Walks the list from the front and returns the first entry whose name matches exactly, upper
    // and lower case included; nullptr if there is none. The cost grows with the list.
    QObject* control(const QString& name) const;

    // --- Members ---
    scaleableTabPanel* MainTabs() const { return m_MainTabs; }
    ::PrintContainer1* PrintUI1() const { return m_PrintUI1; }
    // Returns the bare field, which is nullptr until the control has been created. instance()
    // already hands out the window while build() is running, so code reached from there can still
    // meet nullptr.
    ScaleableLabel* Step1() const { return m_Step1; }
    ScaleableLabel* Step2() const { return m_Step2; }
    ScaleableLabel* Step4() const { return m_Step4; }
    ScaleableLabel* Step6() const { return m_Step6; }
    // BackButton_Action() enables this button again after each step back.
    ScaleablePushButton* NextButton() const { return m_NextButton; }
    ScaleablePushButton* BackButton() const { return m_BackButton; }
    scaleableSeparator* GetStartedSeparator() const { return m_GetStartedSeparator; }
    // A press on this label opens the Print tab; there is no jump to a step 99.
    ScaleableLabel* Step99() const { return m_Step99; }
    scaleableGroupBox* ExtrudeGroup() const { return m_ExtrudeGroup; }
    ScaleablePushButton* RetractButton() const { return m_RetractButton; }
    ScaleablePushButton* ExtrudeButton() const { return m_ExtrudeButton; }
    scaleableTextField* ExtruderManualDistance() const { return m_ExtruderManualDistance; }
    scaleableTextField* ExtruderManualSpeed() const { return m_ExtruderManualSpeed; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleableLabel* Label2() const { return m_Label2; }
    scaleableGroupBox* TempGroup() const { return m_TempGroup; }
    ScaleableLabel* Label3() const { return m_Label3; }
    scaleableSegmentedControl* FanControl() const { return m_FanControl; }
    scaleableComboBox* T1SetPoint() const { return m_T1SetPoint; }
    ScaleableLabel* T1Current() const { return m_T1Current; }
    ScaleableLabel* T1Label() const { return m_T1Label; }
    ::BedTemperatureControl* BedTemperatureControl1() const { return m_BedTemperatureControl1; }
    ::ExtruderTemperatureControl* ExtruderTemperatureControl1() const
    {
        return m_ExtruderTemperatureControl1;
    }
    scaleableGroupBox* GroupBox1() const { return m_GroupBox1; }
    ScaleablePushButton* CommButton() const { return m_CommButton; }
    ScaleablePushButton* StartHeightButton() const { return m_StartHeightButton; }
    ScaleablePushButton* LevelButton() const { return m_LevelButton; }
    ScaleablePushButton* StopButton() const { return m_StopButton; }
    scaleableGroupBox* MotionGroup() const { return m_MotionGroup; }
    scaleableCanvas* CanvasZ() const { return m_CanvasZ; }
    scaleableCanvas* CanvasY() const { return m_CanvasY; }
    scaleableCanvas* CanvasX() const { return m_CanvasX; }
    ScaleableLabel* ZPosition() const { return m_ZPosition; }
    ScaleableLabel* YPosition() const { return m_YPosition; }
    ScaleableLabel* XPosition() const { return m_XPosition; }
    scaleableSegmentedControl* IncrementControl() const { return m_IncrementControl; }
    ScaleableLabel* Label6() const { return m_Label6; }
    scaleableBevelButton* MoveLeft() const { return m_MoveLeft; }
    scaleableBevelButton* MoveRight() const { return m_MoveRight; }
    scaleableBevelButton* MoveDown() const { return m_MoveDown; }
    scaleableBevelButton* MoveUp() const { return m_MoveUp; }
    scaleableBevelButton* MoveForward() const { return m_MoveForward; }
    scaleableBevelButton* MoveBack() const { return m_MoveBack; }
    ScaleablePushButton* HomeAll() const { return m_HomeAll; }
    ScaleablePushButton* HomeZ() const { return m_HomeZ; }
    ScaleablePushButton* HomeY() const { return m_HomeY; }
    ScaleablePushButton* HomeX() const { return m_HomeX; }
    ScaleableLabel* Label7() const { return m_Label7; }
    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }
    // The number belongs to the member, not to its class: UIStep2 is a ContainerControl31 and
    // UIStep6 a FourCorner3Feeler.
    ContainerControl1* UIStep1() const { return m_UIStep1; }
    ContainerControl32* UIStep3() const { return m_UIStep3; }
    ContainerControl10* UIStep10() const { return m_UIStep10; }
    ContainerControl9* UIStep9() const { return m_UIStep9; }
    ContainerControl7Feeler* UIStep7() const { return m_UIStep7; }
    ContainerControl8Feeler* UIStep8() const { return m_UIStep8; }
    FourCorner3Feeler* UIStep6() const { return m_UIStep6; }
    // Twin of UIStep6; the twins of UIStep5 and UIStep4 follow below. PushButton1_Action() shows
    // one page of each pair and hides the other, so a new page in one set needs its partner in the
    // other.
    FourCorner3FeelerVask* FourCorner3FeelerVask1() const { return m_FourCorner3FeelerVask1; }
    FourCorner2Feeler* UIStep5() const { return m_UIStep5; }
    FourCorner2FeelerVask* FourCorner2FeelerVask1() const { return m_FourCorner2FeelerVask1; }
    FourCorner1Feeler* UIStep4() const { return m_UIStep4; }
    FourCorner1FeelerVask* FourCorner1FeelerVask1() const { return m_FourCorner1FeelerVask1; }
    ContainerControl31* UIStep2() const { return m_UIStep2; }
    OneScreen* OneScreen1() const { return m_OneScreen1; }
    OneScreenIntro* OneScreenIntro1() const { return m_OneScreenIntro1; }
    SimpleLevelCheck* SimpleLevelCheck1() const { return m_SimpleLevelCheck1; }
    PrintContainer2* PrintUI2() const { return m_PrintUI2; }
    // The finished-print page (the member of this name is a PrintContainer3).
    PrintContainer3* PrintContainer1() const { return m_PrintContainer1; }
    StatusContainer* ContainerControlStatus1() const { return m_ContainerControlStatus1; }
    ScaleableLabel* LinkSupport() const { return m_LinkSupport; }
    SerialPort* Serial1() const { return m_Serial1; }
    platform::Timer* MonitorTimer() const { return m_MonitorTimer; }
    ScaleablePushButton* Quon() const { return m_Quon; }
    platform::Timer* TimeoutTimer() const { return m_TimeoutTimer; }
    // A plain Qt button, so its handler hangs on clicked() and not on the Action signal of the
    // scaleable buttons.
    QPushButton* PushButton1() const { return m_PushButton1; }
    ScaleableLabel* LinkVideos() const { return m_LinkVideos; }
    ScaleableLabel* T0Label() const { return m_T0Label; }
    scaleableComboBox* T0SetPoint() const { return m_T0SetPoint; }
    ScaleableLabel* T0Current() const { return m_T0Current; }
    ScaleableLabel* BedLabel() const { return m_BedLabel; }
    scaleableComboBox* BedSetPoint() const { return m_BedSetPoint; }
    ScaleableLabel* BedCurrent() const { return m_BedCurrent; }
    platform::Timer* AutoConnectionTimer() const { return m_AutoConnectionTimer; }
    ScaleableLabel* logLabel() const { return m_logLabel; }
    QThread* logThread() const { return m_logThread; }
    platform::Timer* Timer2() const { return m_Timer2; }

    // The communication log joined into one text by the log thread, and
    // whether it is complete and not yet saved.
    const QString& logArrayString() const { return LogExport::instance().logArrayString(); }
    // Both log accessors read straight from LogExport, so the window has no copy that could fall
    // behind.
    bool logArrayStringReady() const { return LogExport::instance().logArrayStringReady(); }

    // --- Member event handlers ---
    // Tabs, step labels, Next and Back, links and the taper-gauge swap. The
    // mouse-press handlers answer false: they do not claim the press.
    void MainTabs_Change();
    // Does nothing until Globals::gHasClickedYes is set. After that it puts 2 into Globals::gStep
    // and calls gShowStep(); the flag has to be set and the step stored before the page is shown.
    // The press position is not used. Step4 and Step6 work alike with their own numbers.
    bool Step2_MouseDown(int x, int y);
    bool Step4_MouseDown(int x, int y);
    bool Step6_MouseDown(int x, int y);
    // Selects tab 1 once gHasClickedYes is set and leaves gStep alone. MainTabs_Change() then
    // takes over: without a ready port it opens the connection window, otherwise it sends M20 and
    // gives the file list the focus.
    bool Step99_MouseDown(int x, int y);
    // Adds one to Globals::gStep and shows the result, so step 3 leads to step 4. It tests neither
    // the range nor gHasClickedYes itself.
    void NextButton_Action();
    // Takes one from Globals::gStep and shows that step. The Next button is enabled after
    // gShowStep(), so that it ends up enabled whatever showing the step did to it.
    void BackButton_Action();
    bool LinkSupport_MouseDown(int x, int y);
    bool LinkVideos_MouseDown(int x, int y);
    // Flips Globals::UseTaper. If it was false, the three FeelerVask pages are shown, UIStep4 to
    // UIStep6 are hidden and the flag becomes true; the next press reverses all of it. The flag is
    // written last, from the same value that set the pages, so the two agree.
    void PushButton1_Action();
    // The Advanced tab's manual controls.
    void IncrementControl_Action(int index);
    void MoveLeft_Action();
    void MoveRight_Action();
    void MoveBack_Action();
    void MoveForward_Action();
    void MoveUp_Action();
    void MoveDown_Action();
    void HomeX_Action();
    void HomeY_Action();
    void HomeZ_Action();
    void HomeAll_Action();
    void ExtrudeButton_Action();
    void RetractButton_Action();
    void FanControl_Action(int index);
    void CommButton_Action();
    void StopButton_Action();
    void LevelButton_Action();
    void StartHeightButton_Action();
    void T0SetPoint_TextChanged();
    void T1SetPoint_TextChanged();
    void BedSetPoint_TextChanged();
    void CanvasX_Paint(QPainter& g);
    void CanvasY_Paint(QPainter& g);
    void CanvasZ_Paint(QPainter& g);
    // The printer link's handlers; the link itself connects the port's and
    // the timers' events to them.
    void Serial1_DataAvailable();
    // Like its neighbours for the port and the other two timers, it passes the event on to the
    // function of the same name in Globals. The window is just the receiver; changes to the link's
    // behaviour belong there.
    void MonitorTimer_Action();
    void TimeoutTimer_Action();
    void AutoConnectionTimer_Action();
    // Does the same as ExportLog(), which it calls.
    void Quon_Action();

    // --- Menu items (from the one menu bar) ---
    QAction* EditMenu() const;
    // This name belongs to a submenu in the menu bar. The bar gives the submenu's own action the
    // same name, which is why a menu can be handed out as a QAction.
    QAction* Logging() const;
    QAction* LoggingExportLog() const;
    QAction* UntitledSeparator() const;
    // The six level names are put together in a loop in the menu bar, "LoggingLogLevel" plus 1 to
    // 6, so a search for the full name does not find where they are made.
    QAction* LoggingLogLevel6() const;
    QAction* LoggingLogLevel5() const;
    QAction* LoggingLogLevel4() const;
    QAction* LoggingLogLevel3() const;
    QAction* LoggingLogLevel2() const;
    QAction* LoggingLogLevel1() const;
    QAction* EditFontAdjustment() const;
    QAction* FontAdjustmentDecrease() const;
    QAction* FontAdjustmentDefault() const;
    QAction* FontAdjustmentIncrease() const;
    QAction* FileMenu() const;
    QAction* FileQuit() const;
    // The menu bar makes one item of this name and routes it with index 0.
    QAction* Disconnect(int index) const;
    // The action is built hidden. Its key works through the separate QShortcut of the menu bar, so
    // enabling or disabling this action does not touch that key.
    QAction* CloseWindow() const;

    // --- Window events ---
    void Event_Activate();
    // Quits the application. closeEvent() has accepted the event by then, so nothing here can keep
    // the window open.
    void Event_Close();
    // Rescales the whole window through App::scaleAll(). It runs on the passage into the maximized
    // state: normal to maximized calls it, while a change whose old state was already maximized
    // does not.
    void Event_Maximize();

    // --- Menu handlers; each tells whether it handled the command ---
    bool _CloseWindow_Action() { return kit::closeWindowItem(*this); }
    // The index is the one the menu bar sends along with the name, 0 for its single Disconnect
    // item.
    bool _Disconnect_Action(int index);
    // The text size items hand the window to the shared kit functions and return their answer
    // unchanged, so whether the command counts as handled is decided there.
    bool _FontAdjustmentDecrease_Action() { return kit::decreaseTextSizeItem(*this); }
    bool _FontAdjustmentDefault_Action() { return kit::defaultTextSizeItem(*this); }
    bool _FontAdjustmentIncrease_Action() { return kit::increaseTextSizeItem(*this); }
    bool _LoggingExportLog_Action();
    // Commands are routed by item name and each level is an item of its own, hence one handler per
    // level instead of one with an index.
    bool _LoggingLogLevel1_Action();
    bool _LoggingLogLevel2_Action();
    bool _LoggingLogLevel3_Action();
    bool _LoggingLogLevel4_Action();
    bool _LoggingLogLevel5_Action();
    bool _LoggingLogLevel6_Action();

    // Hands over to LogExport, which does the work and holds the text.
    void ExportLog();

    // What the printer link and the pages see of the window; installed while
    // the window lives.
    LinkView& linkView() { return m_linkView; }
    // Refers to a member of the window, so the reference must not be kept beyond the window's
    // life. The same goes for linkView().
    Shell& shell() { return m_shell; }

protected:
    // Accepts every close request without asking and then calls Event_Close(), so closing this
    // window ends the program.
    void closeEvent(QCloseEvent* event) override;
    // The base class handles the event first. Qt sends ActivationChange both when a window gains
    // and when it loses the front, so isActiveWindow() picks out the gain. For a state change the
    // old state is compared with the new one, so that Event_Maximize() runs once per maximizing.
    void changeEvent(QEvent* event) override;

private:
    // Leaves the window without controls; nothing but instance() should create one, since build()
    // has to follow.
    MainWindow();
    // Builds the controls; runs once the one instance is stored, so that
    // whatever the controls reach through instance() finds this window.
    void build();

    // First step of build(), ahead of CreateControls().
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    // Runs after the navigation handlers and before the link view and the shell are installed, so
    // the printer link and the pages are given a window whose handlers are bound.
    void AddMenuHandlers();
    // Binds the navigation handlers, once every member has its design values.
    void AddNavigationHandlers();

    // The field is passed as a reference to the pointer, so a call can fill the window's field in
    // place. As a template without a body here, it can be used where its definition is visible.
    template <typename T> T* addMember(T*& field, const QString& name, T* member);
    // A step container of the page panel, at the place every step page has.
    template <typename Page> Page* addStepPage(Page*& field, const char* name, int pageIndex);
    void paintAxisPicture(scaleableCanvas* canvas, QPainter& g, const QString& fileName);
    // Level Platform... and Starting Height...: into the Get Started flow at
    // that step.
    void enterGetStartedAt(int step);

    // One entry of the control list. The object is held as a QObject, not a QWidget, so an entry
    // need not be a widget.
    struct Member {
        QString name;
        // A plain pointer that does not notice deletion: a listed object has to live as long as
        // the list is used.
        QObject* object;
    };
    // The order is what control(int) and controlName(int) count by, so inserting or sorting
    // entries would shift the numbers callers use.
    QList<Member> m_members;
    // Receives the window while it is still being constructed, before the control fields below are
    // set. Its constructor may keep the reference but must not reach for controls.
    MainWindowLinkView m_linkView { *this };
    // Held by value, so its address stands for this window: build() installs that address and the
    // destructor compares against it.
    MainWindowShell m_shell { *this };

    // Value 0 makes MainTabs_Change() return at once, 1 is the Print tab, and anything other than
    // 0 asks for a ready port. Like the fields below it starts as nullptr. Its creation must come
    // before AddNavigationHandlers(), because connecting a null sender makes no connection and
    // merely logs a warning.
    scaleableTabPanel* m_MainTabs = nullptr;
    ::PrintContainer1* m_PrintUI1 = nullptr;
    // AddNavigationHandlers() binds no press handler to this label, unlike Step2, Step4, Step6 and
    // Step99.
    ScaleableLabel* m_Step1 = nullptr;
    ScaleableLabel* m_Step2 = nullptr;
    ScaleableLabel* m_Step4 = nullptr;
    ScaleableLabel* m_Step6 = nullptr;
    ScaleablePushButton* m_NextButton = nullptr;
    ScaleablePushButton* m_BackButton = nullptr;
    scaleableSeparator* m_GetStartedSeparator = nullptr;
    ScaleableLabel* m_Step99 = nullptr;
    scaleableGroupBox* m_ExtrudeGroup = nullptr;
    ScaleablePushButton* m_RetractButton = nullptr;
    ScaleablePushButton* m_ExtrudeButton = nullptr;
    scaleableTextField* m_ExtruderManualDistance = nullptr;
    scaleableTextField* m_ExtruderManualSpeed = nullptr;
    ScaleableLabel* m_Label1 = nullptr;
    ScaleableLabel* m_Label2 = nullptr;
    scaleableGroupBox* m_TempGroup = nullptr;
    ScaleableLabel* m_Label3 = nullptr;
    scaleableSegmentedControl* m_FanControl = nullptr;
    scaleableComboBox* m_T1SetPoint = nullptr;
    ScaleableLabel* m_T1Current = nullptr;
    ScaleableLabel* m_T1Label = nullptr;
    ::BedTemperatureControl* m_BedTemperatureControl1 = nullptr;
    ::ExtruderTemperatureControl* m_ExtruderTemperatureControl1 = nullptr;
    scaleableGroupBox* m_GroupBox1 = nullptr;
    ScaleablePushButton* m_CommButton = nullptr;
    ScaleablePushButton* m_StartHeightButton = nullptr;
    ScaleablePushButton* m_LevelButton = nullptr;
    ScaleablePushButton* m_StopButton = nullptr;
    scaleableGroupBox* m_MotionGroup = nullptr;
    scaleableCanvas* m_CanvasZ = nullptr;
    scaleableCanvas* m_CanvasY = nullptr;
    scaleableCanvas* m_CanvasX = nullptr;
    ScaleableLabel* m_ZPosition = nullptr;
    ScaleableLabel* m_YPosition = nullptr;
    ScaleableLabel* m_XPosition = nullptr;
    scaleableSegmentedControl* m_IncrementControl = nullptr;
    ScaleableLabel* m_Label6 = nullptr;
    scaleableBevelButton* m_MoveLeft = nullptr;
    scaleableBevelButton* m_MoveRight = nullptr;
    scaleableBevelButton* m_MoveDown = nullptr;
    scaleableBevelButton* m_MoveUp = nullptr;
    scaleableBevelButton* m_MoveForward = nullptr;
    scaleableBevelButton* m_MoveBack = nullptr;
    ScaleablePushButton* m_HomeAll = nullptr;
    ScaleablePushButton* m_HomeZ = nullptr;
    ScaleablePushButton* m_HomeY = nullptr;
    ScaleablePushButton* m_HomeX = nullptr;
    ScaleableLabel* m_Label7 = nullptr;
    scaleablePagePanel* m_PagePanel1 = nullptr;
    ContainerControl1* m_UIStep1 = nullptr;
    ContainerControl32* m_UIStep3 = nullptr;
    ContainerControl10* m_UIStep10 = nullptr;
    ContainerControl9* m_UIStep9 = nullptr;
    ContainerControl7Feeler* m_UIStep7 = nullptr;
    ContainerControl8Feeler* m_UIStep8 = nullptr;
    FourCorner3Feeler* m_UIStep6 = nullptr;
    FourCorner3FeelerVask* m_FourCorner3FeelerVask1 = nullptr;
    FourCorner2Feeler* m_UIStep5 = nullptr;
    FourCorner2FeelerVask* m_FourCorner2FeelerVask1 = nullptr;
    FourCorner1Feeler* m_UIStep4 = nullptr;
    FourCorner1FeelerVask* m_FourCorner1FeelerVask1 = nullptr;
    ContainerControl31* m_UIStep2 = nullptr;
    OneScreen* m_OneScreen1 = nullptr;
    OneScreenIntro* m_OneScreenIntro1 = nullptr;
    SimpleLevelCheck* m_SimpleLevelCheck1 = nullptr;
    PrintContainer2* m_PrintUI2 = nullptr;
    PrintContainer3* m_PrintContainer1 = nullptr;
    StatusContainer* m_ContainerControlStatus1 = nullptr;
    ScaleableLabel* m_LinkSupport = nullptr;
    SerialPort* m_Serial1 = nullptr;
    platform::Timer* m_MonitorTimer = nullptr;
    ScaleablePushButton* m_Quon = nullptr;
    platform::Timer* m_TimeoutTimer = nullptr;
    QPushButton* m_PushButton1 = nullptr;
    ScaleableLabel* m_LinkVideos = nullptr;
    ScaleableLabel* m_T0Label = nullptr;
    scaleableComboBox* m_T0SetPoint = nullptr;
    ScaleableLabel* m_T0Current = nullptr;
    ScaleableLabel* m_BedLabel = nullptr;
    scaleableComboBox* m_BedSetPoint = nullptr;
    ScaleableLabel* m_BedCurrent = nullptr;
    platform::Timer* m_AutoConnectionTimer = nullptr;
    ScaleableLabel* m_logLabel = nullptr;
    QThread* m_logThread = nullptr;
    platform::Timer* m_Timer2 = nullptr;
};
