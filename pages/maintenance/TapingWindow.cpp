#include "pages/maintenance/TapingWindow.h"

#include "pages/maintenance/ContainerControl2.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/shell/Shell.h"

TapingWindow::TapingWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    Shell::instance().placeOverMainWindow(*this);
}

void TapingWindow::Layout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    setDesignSize(510, 440);
    content()->setMinimumSize(510, 400);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("Apply Fresh Tape"));
}

void TapingWindow::CreateControls()
{
    _CreateControls0();

    connect(m_DoneButton, &ScaleablePushButton::Action, this, &TapingWindow::DoneButton_Action);
}

void TapingWindow::_CreateControls0()
{
    QWidget* c = content();

    m_DoneButton = new ScaleablePushButton(c);
    m_DoneButton->setObjectName(QStringLiteral("DoneButton"));
    m_DoneButton->setText(QStringLiteral("Done"));
    m_DoneButton->setGeometry(330, 400, 160, 20);

    m_TapingUI = new ContainerControl2(c);
    m_TapingUI->setObjectName(QStringLiteral("TapingUI"));
    m_TapingUI->setGeometry(0, 0, 510, 400);
}

void TapingWindow::AddMenuHandlers()
{
    kit::bindWindowItems(*this);
}

// --- Control handlers -------------------------------------------------------------

void TapingWindow::DoneButton_Action()
{
    close();
}

// --- Window events ------------------------------------------------------------------

bool TapingWindow::Event_KeyDown(const QString& key)
{
    if (key == QString(QChar(27))) {
        close();
        return true;
    }
    return false;
}
