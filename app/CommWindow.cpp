#include "app/CommWindow.h"

#include "app/WindowPlacement.h"
#include "link/Globals.h"
#include "link/PrinterLink.h"
#include "platform/Numbers.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleablePopupMenu.h"
#include "ui/kit/scaleableTextArea.h"
#include "ui/widgets/Fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The log's heading; the area shows its carriage return as a line break.
const QString logHeading = QStringLiteral("Communication log.\r");

// A firmware reads a command into a buffer of this many characters; a
// longer line would be cut or overrun it.
constexpr qsizetype longestLine = 96;
const char* const lineTooLongMessage
    = "This line was not sent: it is longer than the 96 characters a printer "
      "reads as one command.";

// What Return adds to a typed line. The write path adds a line feed to a
// line that holds none, so on every platform the printer sees one.
QString nativeLineEnding()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

void designTextArea(scaleableTextArea* area, const QColor& background)
{
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setTabChangesFocus(true);
    setBold(area);
    QPalette colors = area->palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, Qt::black);
    area->setPalette(colors);
}

} // namespace

CommWindow& CommWindow::instance()
{
    // A new terminal shows itself; an open one is left as it is.
    const bool made = !ifOpen();
    CommWindow& terminal = kit::SingleWindow<CommWindow>::instance();
    if (made)
        terminal.show();
    return terminal;
}

CommWindow::CommWindow()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    placeOverMainWindow(*this);
}

void CommWindow::Layout()
{
    setDesignSize(710, 540);
    content()->setMinimumSize(660, 240);
    content()->setMaximumSize(32000, 32000);
    setWindowTitle(QStringLiteral("G-Code Communication"));
}

void CommWindow::CreateControls()
{
    _CreateControls0();

    // Bound after the design values, so the popup's row and the boxes'
    // ticks run no handler.
    connect(m_UpdateTime, &QComboBox::currentIndexChanged, this, &CommWindow::UpdateTime_Change);
    connect(m_MonitorSD, &QCheckBox::toggled, this, &CommWindow::MonitorSD_Action);
    connect(m_MonitorTemp, &QCheckBox::toggled, this, &CommWindow::MonitorTemp_Action);
    connect(m_MonitorPosition, &QCheckBox::toggled, this, &CommWindow::MonitorPosition_Action);
    connect(m_ClearButton, &ScaleablePushButton::Action, this, &CommWindow::ClearButton_Action);
    m_CommTX->installEventFilter(this);
    connect(m_SendButton, &ScaleablePushButton::Action, this, &CommWindow::SendButton_Action);
    connect(m_SendButton1, &ScaleablePushButton::Action, this, &CommWindow::SendButton1_Action);
}

void CommWindow::_CreateControls0()
{
    QWidget* c = content();

    m_UpdateTime = new scaleablePopupMenu(c);
    m_UpdateTime->setObjectName(QStringLiteral("UpdateTime"));
    for (const char* row : { "Update Every Second", "Update Every 2 Seconds", "Update Every 3 Seconds",
             "Update Every 5 Seconds", "Update Every 10 Seconds" })
        m_UpdateTime->addRow(QString::fromLatin1(row));
    m_UpdateTime->addRow(QStringLiteral("Don\u2019t Update"));
    m_UpdateTime->setCurrentIndex(1);
    m_UpdateTime->setGeometry(20, 19, 200, 20);
    m_UpdateTime->setVisible(false);

    m_MonitorSD = new scaleableCheckBox(c);
    m_MonitorSD->setObjectName(QStringLiteral("MonitorSD"));
    m_MonitorSD->setText(QStringLiteral("SD Print"));
    m_MonitorSD->setGeometry(284, 21, 80, 20);
    m_MonitorSD->setChecked(false);

    m_MonitorPosition = new scaleableCheckBox(c);
    m_MonitorPosition->setObjectName(QStringLiteral("MonitorPosition"));
    m_MonitorPosition->setText(QStringLiteral("Position"));
    m_MonitorPosition->setGeometry(376, 21, 80, 20);
    m_MonitorPosition->setChecked(true);

    m_MonitorTemp = new scaleableCheckBox(c);
    m_MonitorTemp->setObjectName(QStringLiteral("MonitorTemp"));
    m_MonitorTemp->setText(QStringLiteral("Temperature"));
    m_MonitorTemp->setGeometry(468, 21, 110, 20);
    m_MonitorTemp->setChecked(true);

    m_ClearButton = new ScaleablePushButton(c);
    m_ClearButton->setObjectName(QStringLiteral("ClearButton"));
    m_ClearButton->setText(QStringLiteral("Clear Log"));
    m_ClearButton->setGeometry(590, 20, 100, 20);

    m_CommRx = new scaleableTextArea(c);
    m_CommRx->setObjectName(QStringLiteral("CommRx"));
    m_CommRx->setGeometry(20, 52, 670, 364);
    m_CommRx->setReadOnly(true);
    // Nothing to undo in a log, and an undo step kept per line would grow
    // without end.
    m_CommRx->setUndoRedoEnabled(false);
    designTextArea(m_CommRx, QColor(0xC0, 0xC0, 0xC0));
    m_CommRx->setPlainText(QString(logHeading).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // The heading is the log's first line; the document counts one
    // paragraph end more than it holds.
    m_logLineLengths.append(m_CommRx->document()->characterCount() - 1);

    m_CommTX = new scaleableTextArea(c);
    m_CommTX->setObjectName(QStringLiteral("CommTX"));
    m_CommTX->setGeometry(20, 428, 670, 60);
    designTextArea(m_CommTX, Qt::white);

    m_SendButton = new ScaleablePushButton(c);
    m_SendButton->setObjectName(QStringLiteral("SendButton"));
    m_SendButton->setText(QStringLiteral("Send"));
    m_SendButton->setGeometry(590, 500, 100, 20);
    m_SendButton->setDefault(true);

    m_SendButton1 = new ScaleablePushButton(c);
    m_SendButton1->setObjectName(QStringLiteral("SendButton1"));
    m_SendButton1->setText(QStringLiteral("Done"));
    m_SendButton1->setGeometry(20, 500, 100, 20);
    setCancelButton(m_SendButton1);

    setTabOrder(m_UpdateTime, m_MonitorSD);
    setTabOrder(m_MonitorSD, m_MonitorTemp);
    setTabOrder(m_MonitorTemp, m_MonitorPosition);
    setTabOrder(m_MonitorPosition, m_ClearButton);
    setTabOrder(m_ClearButton, m_CommTX);
    setTabOrder(m_CommTX, m_SendButton);
    setTabOrder(m_SendButton, m_CommRx);
    setTabOrder(m_CommRx, m_SendButton1);
}

void CommWindow::AddMenuHandlers()
{
    kit::bindWindowItems(*this);
}

void CommWindow::appendToLog(const QString& text)
{
    // Each text appended is one line of the log, whatever line breaks it
    // holds (the link hands a reply line over with two); the oldest lines
    // go from the top, as the communication log's ring drops its oldest
    // entries.
    QTextDocument* log = m_CommRx->document();
    const int before = log->characterCount();
    m_CommRx->appendText(text);
    m_logLineLengths.append(log->characterCount() - before);
    int dropped = 0;
    // As many lines as the communication log's ring keeps entries: a printer
    // that chatters for hours must not fill the memory.
    while (m_logLineLengths.size() > Globals::logArrayMaxSize)
        dropped += m_logLineLengths.takeFirst();
    if (dropped > 0) {
        QTextCursor top(log);
        top.setPosition(dropped, QTextCursor::KeepAnchor);
        top.removeSelectedText();
    }
    m_CommRx->verticalScrollBar()->setValue(m_CommRx->verticalScrollBar()->maximum());
}

// --- Control handlers ------------------------------------------------------------------

void CommWindow::UpdateTime_Change()
{
    // Seconds per row of the popup.
    static const qint32 intervals[] = { 1, 2, 3, 5, 10, 600000 };
    const int row = m_UpdateTime->currentIndex();
    if (row < 0 || row >= int(std::size(intervals)))
        return;
    // Three queries take turns, so each is asked once per interval.
    const qint32 milliseconds = intervals[row] * 1000;
    platform::Timer& poll = PrinterLink::instance().MonitorTimer();
    poll.setPeriod(platform::toInt32(double(milliseconds) / 3.0));
    poll.setMode(platform::Timer::Mode::Multiple);
}

void CommWindow::monitorBoxChanged(bool& flag, bool ticked)
{
    flag = ticked;
    if (ticked)
        PrinterLink::instance().MonitorTimer().setMode(platform::Timer::Mode::Multiple);
}

void CommWindow::MonitorSD_Action()
{
    monitorBoxChanged(Globals::MonitorSD, m_MonitorSD->isChecked());
}

void CommWindow::MonitorTemp_Action()
{
    monitorBoxChanged(Globals::MonitorTemperature, m_MonitorTemp->isChecked());
}

void CommWindow::MonitorPosition_Action()
{
    monitorBoxChanged(Globals::MonitorPosition, m_MonitorPosition->isChecked());
}

void CommWindow::ClearButton_Action()
{
    m_CommRx->clear();
    m_logLineLengths.clear();
}

bool CommWindow::CommTX_KeyDown(const QString& key)
{
    if (key != QString(QChar(13)))
        return false;
    sendLines(nativeLineEnding());
    return true;
}

void CommWindow::SendButton_Action()
{
    sendLines(QStringLiteral("\n"));
}

void CommWindow::SendButton1_Action()
{
    close();
}

void CommWindow::sendLines(const QString& ending)
{
    // Every line break of the input (line feed, carriage return or both)
    // ends a line: each goes to the write path on its own, as if typed, so
    // the write path judges each ("G28" pasted behind "M105" is refused
    // while printing). The blank lines between pasted ones are left out;
    // an input without a line break is one line, so an empty input still
    // sends the ending alone.
    QStringList lines = m_CommTX->toPlainText().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.size() > 1)
        lines.removeAll(QString());
    QPointer<CommWindow> self(this);
    for (const QString& line : std::as_const(lines)) {
        if (line.size() > longestLine) {
            Globals::showMessage(QString::fromUtf8(lineTooLongMessage));
        } else {
            // The typed text goes out as it is: talking raw G-code is what
            // the terminal is for.
            Globals::serialWrite(line + ending, Globals::ReplyTimeoutSeconds);
            // The line is echoed also when the write path refused it.
            if (self)
                appendToLog(line + ending);
        }
        // A message box ran a nested event loop, in which the terminal may
        // have closed.
        if (!self)
            return;
    }
    m_CommTX->clear();
}

// --- Window events ------------------------------------------------------------------

void CommWindow::Event_Activate()
{
    Globals::commWindowVisible = true;
}

bool CommWindow::Event_CancelClose(bool appQuitting)
{
    Q_UNUSED(appQuitting);
    // Cleared before the window goes: the reply parser echoes only while
    // the flag is set.
    Globals::commWindowVisible = false;
    return false;
}

bool CommWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return scaleableWindow::event(event);
}

bool CommWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The input takes Return itself, before the window would press "Send":
    // a line typed and ended with Return gets the native line ending.
    if (watched == m_CommTX && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->key() == Qt::Key_Return ? QString(QChar(13)) : key->text();
        if (CommTX_KeyDown(text))
            return true;
    }
    return scaleableWindow::eventFilter(watched, event);
}

void CommWindow::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
}
