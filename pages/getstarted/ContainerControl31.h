#pragma once

#include "ui/kit/scaleableContainerControl.h"

class scaleablePagePanel;

// The driver and power page of the Get Started flow. Its page panel holds one
// driver note per platform: 0 Windows, 1 Linux, 2 macOS.
class ContainerControl31 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl31(QWidget* parent);

    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }

private:
    scaleablePagePanel* m_PagePanel1;
};
