#pragma once

#include "ui/kit/scaleableContainerControl.h"

class PrintContainer1;
class PrintContainer2;
class QPainter;
class ScaleableLabel;
class ScaleablePushButton;
class scaleableCanvas;

// The Print tab's finished-print page: congratulations, a picture of the
// sample print to compare with, and the ways on: the Advanced tab, or back
// to the heating step for another print.
class PrintContainer3 : public scaleableContainerControl {
    Q_OBJECT
public:
    explicit PrintContainer3(QWidget* parent);

    // The file chooser and the progress page that share this page's place.
    void setPrintPages(PrintContainer1* chooserPage, PrintContainer2* progressPage)
    {
        m_chooserPage = chooserPage;
        m_progressPage = progressPage;
    }

    ScaleablePushButton* PrintDoneButton() const { return m_PrintDoneButton; }
    ScaleableLabel* Label1() const { return m_Label1; }
    ScaleablePushButton* RetryPrint() const { return m_RetryPrint; }
    scaleableCanvas* SampleBraceletCanvas() const { return m_SampleBraceletCanvas; }
    ScaleablePushButton* PrintSomethingElse() const { return m_PrintSomethingElse; }

    void PrintDoneButton_Action();
    void RetryPrint_Action();
    void SampleBraceletCanvas_Paint(QPainter& g);
    void PrintSomethingElse_Action();

private:
    // The chooser back in place, the progress page hidden.
    void restoreChooser();
    // Back to the heating step of the Get Started tab for another print.
    void backToHeating();

    PrintContainer1* m_chooserPage = nullptr;
    PrintContainer2* m_progressPage = nullptr;
    ScaleablePushButton* m_PrintDoneButton;
    ScaleableLabel* m_Label1;
    ScaleablePushButton* m_RetryPrint;
    scaleableCanvas* m_SampleBraceletCanvas;
    ScaleablePushButton* m_PrintSomethingElse;
};
