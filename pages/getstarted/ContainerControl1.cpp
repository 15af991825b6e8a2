#include "pages/getstarted/ContainerControl1.h"

#include "ui/kit/scaleableCheckBox.h"
#include "ui/shell/Shell.h"
#include "ui/shell/ShellState.h"
#include "ui/widgets/Fonts.h"

ContainerControl1::ContainerControl1(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_ReadManual(new scaleableCheckBox(this))
{
    resize(510, 400);
    m_ReadManual->setGeometry(390, 336, 50, 20);
    m_ReadManual->setText(QStringLiteral("Yes"));
    setBold(m_ReadManual);

    connect(m_ReadManual, &QCheckBox::toggled, this, &ContainerControl1::ReadManual_Action);
}

void ContainerControl1::ReadManual_Action(bool checked)
{
    Shell::instance().setNextEnabled(checked);
    Globals::gHasClickedYes = checked;
}
