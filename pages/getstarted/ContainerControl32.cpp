#include "pages/getstarted/ContainerControl32.h"

#include "ui/kit/scaleablePagePanel.h"

ContainerControl32::ContainerControl32(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PagePanel1(new scaleablePagePanel(this))
{
    resize(510, 400);
    m_PagePanel1->setGeometry(20, 245, 470, 103);
    m_PagePanel1->setPageCount(4);
    m_PagePanel1->setValue(0);
}
