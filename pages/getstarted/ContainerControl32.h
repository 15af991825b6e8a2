#pragma once

#include "ui/kit/scaleableContainerControl.h"

class scaleablePagePanel;

// The USB connection page of the Get Started flow. Its page panel holds one
// hint on the printer's port name per platform: 0 general, 1 Linux,
// 2 Windows, 3 macOS.
class ContainerControl32 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit ContainerControl32(QWidget* parent);

    scaleablePagePanel* PagePanel1() const { return m_PagePanel1; }

private:
    scaleablePagePanel* m_PagePanel1;
};
