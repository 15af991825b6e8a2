#pragma once

#include "app/MainWindowLinkView.h"
#include "app/MainWindowShell.h"
#include "link/LogExport.h"
#include "ui/kit/WindowItems.h"
#include "ui/kit/scaleableWindow.h"

#include <QList>
#include <QString>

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
    ~MainWindow() override;

    // --- The window's control list, in creation order ---
    int controlCount() const { return int(m_members.size()); }
    QObject* control(int index) const;
    QString controlName(int index) const;
    QObject* control(const QString& name) const;

    // --- Members ---
    // The map of the window: every member, in the order of the control list.
    // Where: "window" on the window itself, outside the tabs; "GS" on the Get Started tab, "GS n" on page n
    // of its step page panel PagePanel1 (StepPage in app/StepPages.h names the pages); "Print" on the Print
    // tab; "Adv" on the Advanced tab, in its group "Pos" (MotionGroup), "Temp" (TempGroup), "Fil"
    // (ExtrudeGroup) or "Util" (GroupBox1); "-" not a widget. Step: the Get Started step (Globals::gStep)
    // that shows it, "all" every step, "Q" with the quick check (Globals::UseQuicker), "F" with the
    // one-screen procedure in its place, 8 the hand-over to the Print tab that Next on step 7 makes; "-"
    // none. A hidden member is built, but not shown.
    //
    // member                      class                      where    step  what it is
    // MainTabs                    scaleableTabPanel          window   -     the three tabs
    // PrintUI1                    PrintContainer1            Print    8     the SD file chooser
    // Step1                       ScaleableLabel             GS       all   no text; marked on step 1
    // Step2                       ScaleableLabel             GS       all   "1. Connect"; marked on 2 and 3
    // Step4                       ScaleableLabel             GS       all   "2. Check Platform"; on 4 and 5
    // Step6                       ScaleableLabel             GS       all   "3. Load Filament"; on 6 and 7
    // NextButton                  ScaleablePushButton        GS       all   "Next >"
    // BackButton                  ScaleablePushButton        GS       2-7   "< Back"
    // GetStartedSeparator         scaleableSeparator         GS       all   the line beside the step pages
    // Step99                      ScaleableLabel             GS       all   "4. Print"; opens the Print tab
    // ExtrudeGroup                scaleableGroupBox          Adv      -     "Filament Control"
    // RetractButton               ScaleablePushButton        Adv Fil  -     "Retract"
    // ExtrudeButton               ScaleablePushButton        Adv Fil  -     "Extrude"
    // ExtruderManualDistance      scaleableTextField         Adv Fil  -     the distance to feed, mm ("25")
    // ExtruderManualSpeed         scaleableTextField         Adv Fil  -     the feed rate, mm/min. ("300")
    // Label1                      ScaleableLabel             Adv Fil  -     "mm"
    // Label2                      ScaleableLabel             Adv Fil  -     "mm/min."
    // TempGroup                   scaleableGroupBox          Adv      -     "Temperature Control"
    // Label3                      ScaleableLabel             Adv Temp -     "Platform Fan"
    // FanControl                  scaleableSegmentedControl  Adv Temp -     the fan, "On" and "Off"
    // T1SetPoint                  scaleableComboBox          Adv Temp -     second extruder's box; hidden
    // T1Current                   ScaleableLabel             Adv Temp -     "(No 2nd extruder)"; hidden
    // T1Label                     ScaleableLabel             Adv Temp -     its "°C Target"; hidden
    // BedTemperatureControl1      BedTemperatureControl      Adv Temp -     the bed's set-point panel
    // ExtruderTemperatureControl1 ExtruderTemperatureControl Adv Temp -     the extruder's set-point panel
    // GroupBox1                   scaleableGroupBox          Adv      -     "Utilities"
    // CommButton                  ScaleablePushButton        Adv Util -     "G-Code...": the terminal
    // StartHeightButton           ScaleablePushButton        Adv Util -     "Starting Height..."
    // LevelButton                 ScaleablePushButton        Adv Util -     "Level Platform..."
    // StopButton                  ScaleablePushButton        Adv Util -     "Stop Motors"
    // MotionGroup                 scaleableGroupBox          Adv      -     "Position Control"
    // CanvasZ                     scaleableCanvas            Adv Pos  -     the picture of the Z axis
    // CanvasY                     scaleableCanvas            Adv Pos  -     the picture of the Y axis
    // CanvasX                     scaleableCanvas            Adv Pos  -     the picture of the X axis
    // ZPosition                   ScaleableLabel             Adv Pos  -     the reported Z position
    // YPosition                   ScaleableLabel             Adv Pos  -     the reported Y position
    // XPosition                   ScaleableLabel             Adv Pos  -     the reported X position
    // IncrementControl            scaleableSegmentedControl  Adv Pos  -     the jog step, 0.1 to 20 mm
    // Label6                      ScaleableLabel             Adv Pos  -     "Move"
    // MoveLeft                    scaleableBevelButton       Adv Pos  -     jogs -X
    // MoveRight                   scaleableBevelButton       Adv Pos  -     jogs +X
    // MoveDown                    scaleableBevelButton       Adv Pos  -     jogs +Z (the bed down)
    // MoveUp                      scaleableBevelButton       Adv Pos  -     jogs -Z (the bed up)
    // MoveForward                 scaleableBevelButton       Adv Pos  -     jogs +Y
    // MoveBack                    scaleableBevelButton       Adv Pos  -     jogs -Y
    // HomeAll                     ScaleablePushButton        Adv Pos  -     "All": homes every axis
    // HomeZ                       ScaleablePushButton        Adv Pos  -     "Z": homes Z
    // HomeY                       ScaleablePushButton        Adv Pos  -     "Y": homes Y
    // HomeX                       ScaleablePushButton        Adv Pos  -     "X": homes X
    // Label7                      ScaleableLabel             Adv Pos  -     "Home"
    // PagePanel1                  scaleablePagePanel         GS       all   the step pages
    // UIStep1                     ContainerControl1          GS 0     1     the welcome page
    // UIStep3                     ContainerControl32         GS 4     3     the USB connection page
    // UIStep10                    ContainerControl10         GS 8     7     the load-filament page
    // UIStep9                     ContainerControl9          GS 7     6     the heating page
    // UIStep7                     ContainerControl7Feeler    GS 22    -     the set-starting-height page
    // UIStep8                     ContainerControl8Feeler    GS 23    -     the check-starting-height page
    // UIStep6                     FourCorner3Feeler          GS 21    -     feeler-gauge levelling, third
    // FourCorner3FeelerVask1      FourCorner3FeelerVask      GS 21    -     its taper-gauge twin; hidden
    // UIStep5                     FourCorner2Feeler          GS 20    -     feeler-gauge levelling, second
    // FourCorner2FeelerVask1      FourCorner2FeelerVask      GS 20    -     its taper-gauge twin; hidden
    // UIStep4                     FourCorner1Feeler          GS 19    -     feeler-gauge levelling, first
    // FourCorner1FeelerVask1      FourCorner1FeelerVask      GS 19    -     its taper-gauge twin; hidden
    // UIStep2                     ContainerControl31         GS 3     2     the driver and power page
    // OneScreen1                  OneScreen                  GS 6     5 F   the one-screen levelling page
    // OneScreenIntro1             OneScreenIntro             GS 5     4 F   the page before it
    // SimpleLevelCheck1           SimpleLevelCheck           GS 9     4-5 Q the quick level check page
    // PrintUI2                    PrintContainer2            Print    -     the print progress page
    // PrintContainer1             PrintContainer3            Print    -     the finished-print page
    // ContainerControlStatus1     StatusContainer            window   -     the connection status
    // LinkSupport                 ScaleableLabel             window   -     "Support Site"
    // Serial1                     SerialPort                 -        -     the printer link's serial port
    // MonitorTimer                platform::Timer            -        -     the link's status polling
    // Quon                        ScaleablePushButton        window   -     "Export Log"; hidden
    // TimeoutTimer                platform::Timer            -        -     the link's reply time-out
    // PushButton1                 QPushButton                window   -     "Taper Gauge"; hidden
    // LinkVideos                  ScaleableLabel             window   -     "Support Videos"
    // T0Label                     ScaleableLabel             window   -     "°C Target"; hidden
    // T0SetPoint                  scaleableComboBox          window   -     extruder target box; hidden
    // T0Current                   ScaleableLabel             window   -     "Extruder now _ °C"; hidden
    // BedLabel                    ScaleableLabel             window   -     "°C Target"; hidden
    // BedSetPoint                 scaleableComboBox          window   -     platform target box; hidden
    // BedCurrent                  ScaleableLabel             window   -     "Platform now _°C"; hidden
    // AutoConnectionTimer         platform::Timer            -        -     the link's automatic port scan
    // logLabel                    ScaleableLabel             window   -     the last logged line (level 5)
    // logThread                   QThread                    -        -     joins the log for its export
    // Timer2                      platform::Timer            -        -     the log export's save timer

    scaleableTabPanel* MainTabs() const { return m_MainTabs; }
    ::PrintContainer1* PrintUI1() const { return m_PrintUI1; }
    ScaleableLabel* Step1() const { return m_Step1; }
    ScaleableLabel* Step2() const { return m_Step2; }
    ScaleableLabel* Step4() const { return m_Step4; }
    ScaleableLabel* Step6() const { return m_Step6; }
    ScaleablePushButton* NextButton() const { return m_NextButton; }
    ScaleablePushButton* BackButton() const { return m_BackButton; }
    scaleableSeparator* GetStartedSeparator() const { return m_GetStartedSeparator; }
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
    ContainerControl1* UIStep1() const { return m_UIStep1; }
    ContainerControl32* UIStep3() const { return m_UIStep3; }
    ContainerControl10* UIStep10() const { return m_UIStep10; }
    ContainerControl9* UIStep9() const { return m_UIStep9; }
    ContainerControl7Feeler* UIStep7() const { return m_UIStep7; }
    ContainerControl8Feeler* UIStep8() const { return m_UIStep8; }
    FourCorner3Feeler* UIStep6() const { return m_UIStep6; }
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
    bool logArrayStringReady() const { return LogExport::instance().logArrayStringReady(); }

    // --- Member event handlers ---
    // Tabs, step labels, Next and Back, links and the taper-gauge swap. The
    // mouse-press handlers answer false: they do not claim the press.
    void MainTabs_Change();
    bool Step2_MouseDown(int x, int y);
    bool Step4_MouseDown(int x, int y);
    bool Step6_MouseDown(int x, int y);
    bool Step99_MouseDown(int x, int y);
    void NextButton_Action();
    void BackButton_Action();
    bool LinkSupport_MouseDown(int x, int y);
    bool LinkVideos_MouseDown(int x, int y);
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
    // The hidden "Export Log" button. (The port's and the link timers'
    // events go straight to the printer link's own handlers in Globals,
    // which the link connects itself.)
    void Quon_Action();

    // --- Menu items (from the one menu bar) ---
    QAction* EditMenu() const;
    QAction* Logging() const;
    QAction* LoggingExportLog() const;
    QAction* UntitledSeparator() const;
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
    QAction* Disconnect(int index) const;
    QAction* CloseWindow() const;

    // --- Window events ---
    void Event_Activate();
    void Event_Close();
    void Event_Maximize();

    // --- Menu handlers; each tells whether it handled the command ---
    bool _CloseWindow_Action() { return kit::closeWindowItem(*this); }
    bool _Disconnect_Action(int index);
    bool _FontAdjustmentDecrease_Action() { return kit::decreaseTextSizeItem(*this); }
    bool _FontAdjustmentDefault_Action() { return kit::defaultTextSizeItem(*this); }
    bool _FontAdjustmentIncrease_Action() { return kit::increaseTextSizeItem(*this); }
    bool _LoggingExportLog_Action();
    bool _LoggingLogLevel1_Action();
    bool _LoggingLogLevel2_Action();
    bool _LoggingLogLevel3_Action();
    bool _LoggingLogLevel4_Action();
    bool _LoggingLogLevel5_Action();
    bool _LoggingLogLevel6_Action();

    void ExportLog();

    // What the printer link and the pages see of the window; installed while
    // the window lives.
    LinkView& linkView() { return m_linkView; }
    Shell& shell() { return m_shell; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MainWindow();
    // Builds the controls; runs once the one instance is stored, so that
    // whatever the controls reach through instance() finds this window.
    void build();

    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void AddMenuHandlers();
    // Binds the navigation handlers, once every member has its design values.
    void AddNavigationHandlers();

    template <typename T> T* addMember(T*& field, const QString& name, T* member);
    // A step container of the page panel, at the place every step page has.
    template <typename Page> Page* addStepPage(Page*& field, const char* name, int pageIndex);
    void paintAxisPicture(scaleableCanvas* canvas, QPainter& g, const QString& fileName);
    // Level Platform... and Starting Height...: into the Get Started flow at
    // that step.
    void enterGetStartedAt(int step);

    struct Member {
        QString name;
        QObject* object;
    };
    QList<Member> m_members;
    MainWindowLinkView m_linkView { *this };
    MainWindowShell m_shell { *this };

    scaleableTabPanel* m_MainTabs = nullptr;
    ::PrintContainer1* m_PrintUI1 = nullptr;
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
