#include "pages/print/PrintContainer1.h"

#include "link/Globals.h"
#include "link/LinkTexts.h"
#include "link/SDFileName.h"
#include "pages/print/PrintContainer2.h"
#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "pages/print/PrintState.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/ScaleablePushButton.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"
#include "ui/widgets/ControlDesign.h"
#include "ui/widgets/Fonts.h"

namespace {

// The rows the list shows while no files are known; the printer link adds
// the same two after a listing that found none.

} // namespace

PrintContainer1::PrintContainer1(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PrintUISimple(new PrintContainerSimple(this))
    , m_PrintUIFull(new PrintContainerFull(m_PrintUISimple))
    , m_FullControlsCheckbox(new scaleableCheckBox(m_PrintUISimple))
    , m_SDFileList(new scaleableListBox(m_PrintUISimple))
    , m_ChooseFileLabel(new ScaleableLabel(m_PrintUISimple))
    , m_PrintButton(new ScaleablePushButton(this))
    , m_RefreshListButton(new ScaleablePushButton(this))
{
    resize(680, 425);
    // The guidance covers the page from its origin, so the controls on it
    // have the same coordinates in either space.
    m_PrintUISimple->setGeometry(0, 0, 680, 386);
    m_PrintUIFull->setGeometry(312, 0, 368, 199);
    m_PrintUIFull->setVisible(false);
    m_FullControlsCheckbox->setGeometry(155, 263, 139, 20);
    m_FullControlsCheckbox->setText(QStringLiteral("Show Full Controls"));

    m_SDFileList->setGeometry(20, 147, 260, 103);
    m_SDFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_SDFileList->setRequiresSelection(true);
    m_SDFileList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_SDFileList->addItem(LinkTexts::noFilesRow);
    m_SDFileList->addItem(LinkTexts::insertCardRow);

    designText(m_ChooseFileLabel, QRect(20, 115, 144, 20), QStringLiteral("Choose a File to Print"), false);
    setBold(m_ChooseFileLabel);

    m_PrintButton->setGeometry(510, 385, 150, 22);
    m_PrintButton->setText(QStringLiteral("Prepare Print >"));
    m_PrintButton->setDefault(true);
    m_PrintButton->setEnabled(false);
    m_RefreshListButton->setGeometry(20, 262, 123, 22);
    m_RefreshListButton->setText(QStringLiteral("Refresh List"));
    m_PrintUISimple->setPrintButton(m_PrintButton);

    connect(m_FullControlsCheckbox, &QCheckBox::toggled, this, &PrintContainer1::FullControlsCheckbox_Action);
    connect(m_SDFileList, &QListWidget::itemDoubleClicked, this, &PrintContainer1::SDFileList_DoubleClick);
    connect(m_PrintButton, &ScaleablePushButton::Action, this, &PrintContainer1::PrintButton_Action);
    connect(
        m_RefreshListButton, &ScaleablePushButton::Action, this, &PrintContainer1::RefreshListButton_Action);
}

void PrintContainer1::FullControlsCheckbox_Action(bool checked)
{
    m_PrintUIFull->setVisible(checked);
    // The full controls are for a user who knows the printer: no need to
    // confirm the filament first.
    if (checked)
        m_PrintButton->setEnabled(true);
    else
        m_PrintButton->setEnabled(m_PrintUISimple->LoadedYesCheck()->isChecked());
}

void PrintContainer1::SDFileList_DoubleClick(QListWidgetItem*)
{
    // Choosing a file takes the one click; printing it takes the button.
}

void PrintContainer1::PrintButton_Action()
{
    if (!Globals::SDFilesPresent)
        return;
    const QList<QListWidgetItem*> chosen = m_SDFileList->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString row = chosen.first()->text();
    // A listing that ended without starting leaves the placeholder rows
    // counted as files; they name nothing on the card.
    if (row == LinkTexts::noFilesRow || row == LinkTexts::insertCardRow)
        return;
    const std::optional<QString> selectable = SDFileName::selectable(row);
    if (!selectable) {
        Globals::showMessage(QStringLiteral("This file name can't be sent to the printer. Rename the file "
                                            "on the SD card, then click Refresh List."));
        return;
    }
    const QString& name = *selectable;

    // The file is selected on the printer before the tab changes: a refused
    // line (no printer, a write error) leaves the chooser as it was.
    if (!Globals::serialWrite(QStringLiteral("M23 ") + name, Globals::ReplyTimeoutSeconds))
        return;

    // The status poll asks for the SD progress from now on.
    Globals::MonitorSD = true;
    setVisible(false);
    if (m_progressPage)
        m_progressPage->showPrepared();
    Globals::SDFilePrinting = name;
    if (m_progressPage)
        m_progressPage->CancelPrintButton()->setEnabled(true);
}

void PrintContainer1::RefreshListButton_Action()
{
    // Release and initialise the card so that a card changed meanwhile is
    // read afresh, then list it; the printer link refills the list.
    Globals::serialWrite(QStringLiteral("M22"), Globals::ReplyTimeoutSeconds);
    Globals::serialWrite(QStringLiteral("M21"), Globals::ReplyTimeoutSeconds);
    Globals::serialWrite(QStringLiteral("M20"), Globals::ReplyTimeoutSeconds);
}
