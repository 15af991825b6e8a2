#include "pages/print/PrintContainer1.h"

#include "pages/print/PrintContainerFull.h"
#include "pages/print/PrintContainerSimple.h"
#include "ui/kit/scaleableCheckBox.h"
#include "ui/kit/scaleableListBox.h"

PrintContainer1::PrintContainer1(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PrintUISimple(new PrintContainerSimple(this))
    , m_PrintUIFull(new PrintContainerFull(m_PrintUISimple))
    , m_FullControlsCheckbox(new scaleableCheckBox(m_PrintUISimple))
    , m_SDFileList(new scaleableListBox(m_PrintUISimple))
{
    resize(680, 425);
    // The simple view covers the page from its origin, so the controls on it
    // have the same coordinates in either space.
    m_PrintUISimple->setGeometry(0, 0, 680, 386);
    m_PrintUIFull->setGeometry(312, 0, 368, 199);
    m_PrintUIFull->setVisible(false);
    m_FullControlsCheckbox->setGeometry(155, 263, 139, 20);
    m_FullControlsCheckbox->setText(QStringLiteral("Show Full Controls"));
    m_SDFileList->setGeometry(20, 147, 260, 103);
    m_SDFileList->addItem(QStringLiteral("No files to show!"));
    m_SDFileList->addItem(QStringLiteral("Insert SD card and click Refresh."));
}
