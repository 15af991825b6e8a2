// The main window's member event handlers and window events.
#include "link/Globals.h"
#include "link/LogExport.h"
#include "pages/print/PrintContainer1.h"
#include "platform/WebLink.h"
#include "procedures/quickcheck/FourCorner1Feeler.h"
#include "procedures/quickcheck/FourCorner1FeelerVask.h"
#include "procedures/quickcheck/FourCorner2Feeler.h"
#include "procedures/quickcheck/FourCorner2FeelerVask.h"
#include "procedures/quickcheck/FourCorner3Feeler.h"
#include "procedures/quickcheck/FourCorner3FeelerVask.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/kit/scaleableTabPanel.h"
#include "app/App.h"
#include "app/ConnectionWindow.h"
#include "app/MainWindow.h"
#include "ui/shell/ShellState.h"
#include "ui/shell/WebAddresses.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

// --- Navigation ------------------------------------------------------------------

void MainWindow::AddNavigationHandlers()
{
    connect(m_MainTabs, &scaleableTabPanel::Change, this, &MainWindow::MainTabs_Change);
    connect(m_Step2, &ScaleableLabel::MouseDown, this, &MainWindow::Step2_MouseDown);
    connect(m_Step4, &ScaleableLabel::MouseDown, this, &MainWindow::Step4_MouseDown);
    connect(m_Step6, &ScaleableLabel::MouseDown, this, &MainWindow::Step6_MouseDown);
    connect(m_Step99, &ScaleableLabel::MouseDown, this, &MainWindow::Step99_MouseDown);
    connect(m_NextButton, &ScaleablePushButton::Action, this, &MainWindow::NextButton_Action);
    connect(m_BackButton, &ScaleablePushButton::Action, this, &MainWindow::BackButton_Action);
    connect(m_LinkSupport, &ScaleableLabel::MouseDown, this, &MainWindow::LinkSupport_MouseDown);
    connect(m_LinkVideos, &ScaleableLabel::MouseDown, this, &MainWindow::LinkVideos_MouseDown);
    connect(m_PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);
}

void MainWindow::MainTabs_Change()
{
    const int tab = m_MainTabs->value();
    if (tab == 0)
        return;
    if (!Globals::flagCommPortReady()) {
        // The Print and Advanced tabs need the printer: the user connects
        // first. The chosen tab stays, and nothing is sent for it even when
        // the user connects in the window.
        ConnectionWindow::instance().ShowModal();
        return;
    }
    if (tab == 1) {
        // The printer answers with its SD card's listing, which fills the
        // file list.
        Globals::serialWrite(QStringLiteral("M20\n"), 45);
        m_PrintUI1->SDFileList()->setFocus();
    }
}

namespace {

// The step labels lead on only once the user has confirmed the welcome page.
void goToStep(int step)
{
    if (!Globals::gHasClickedYes)
        return;
    Globals::gStep = step;
    Globals::gShowStep();
}

} // namespace

bool MainWindow::Step2_MouseDown(int, int)
{
    goToStep(2);
    return false;
}

bool MainWindow::Step4_MouseDown(int, int)
{
    goToStep(4);
    return false;
}

bool MainWindow::Step6_MouseDown(int, int)
{
    goToStep(6);
    return false;
}

bool MainWindow::Step99_MouseDown(int, int)
{
    // "4. Print" keeps the step: it only opens the Print tab, whose change
    // handler does the rest.
    if (Globals::gHasClickedYes)
        m_MainTabs->setValue(1);
    return false;
}

void MainWindow::NextButton_Action()
{
    Globals::gStep += 1;
    Globals::gShowStep();
}

void MainWindow::BackButton_Action()
{
    Globals::gStep -= 1;
    Globals::gShowStep();
    // A step the user has been past needs no second completion.
    m_NextButton->setEnabled(true);
}

bool MainWindow::LinkSupport_MouseDown(int, int)
{
    platform::openUrl(WebAddresses::supportPage());
    return false;
}

bool MainWindow::LinkVideos_MouseDown(int, int)
{
    platform::openUrl(WebAddresses::videoChannel());
    return false;
}

void MainWindow::PushButton1_Action()
{
    // The feeler-gauge pages and their taper-gauge twins share the pages and
    // places: one set shows at a time.
    const bool taper = !Globals::UseTaper;
    m_FourCorner1FeelerVask1->setVisible(taper);
    m_FourCorner2FeelerVask1->setVisible(taper);
    m_FourCorner3FeelerVask1->setVisible(taper);
    m_UIStep4->setVisible(!taper);
    m_UIStep5->setVisible(!taper);
    m_UIStep6->setVisible(!taper);
    Globals::UseTaper = taper;
}

// --- Member event handlers ---------------------------------------------------

void MainWindow::Serial1_DataAvailable()
{
    Globals::Serial1_DataAvailable();
}

void MainWindow::MonitorTimer_Action()
{
    Globals::MonitorTimer_Action();
}

void MainWindow::TimeoutTimer_Action()
{
    Globals::TimeoutTimer_Action();
}

void MainWindow::AutoConnectionTimer_Action()
{
    Globals::AutoConnectionTimer_Action();
}

void MainWindow::Quon_Action()
{
    ExportLog();
}

void MainWindow::ExportLog()
{
    LogExport::instance().ExportLog();
}

// --- Window events --------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    Event_Close();
}

void MainWindow::Event_Close()
{
    // The main window is the program: with it goes every other window.
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent* event)
{
    scaleableWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (isMaximized() && !(change->oldState() & Qt::WindowMaximized))
            Event_Maximize();
    }
}

void MainWindow::Event_Activate()
{
    // Nothing to bring up to date when the window comes to the front.
}

void MainWindow::Event_Maximize()
{
    App::scaleAll(*this);
    App::scaleAll(*this);
}
