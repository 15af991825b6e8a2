#include "pages/getstarted/ContainerControl31.h"

#include "ui/kit/scaleablePagePanel.h"

ContainerControl31::ContainerControl31(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_PagePanel1(new scaleablePagePanel(this))
{
    resize(510, 400);
    m_PagePanel1->setGeometry(20, 46, 470, 125);
    m_PagePanel1->setPageCount(3);
    m_PagePanel1->setValue(0);
}
