#include "ui/widgets/StatusContainer.h"

#include "link/Globals.h"
#include "platform/Pictures.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"

#include <QPainter>

namespace {
QString statusText()
{
    return Globals::flagCommPortReady() ? QStringLiteral("Tarvo connected.")
                                        : QStringLiteral("Tarvo not yet connected.");
}
} // namespace

StatusContainer::StatusContainer(QWidget* parent)
    : scaleableContainerControl(parent)
    , m_StatusCanvas(new scaleableCanvas(this))
    , m_StatusLabel(new ScaleableLabel(this))
{
    resize(232, 20);
    m_StatusCanvas->setGeometry(0, 0, 20, 20);
    m_StatusLabel->setGeometry(32, 0, 200, 20);
    m_StatusLabel->setText(QStringLiteral("Tarvo not yet connected."));

    connect(m_StatusCanvas, &scaleableCanvas::Paint, this, &StatusContainer::StatusCanvas_Paint);
}

void StatusContainer::refresh()
{
    m_StatusLabel->setText(statusText());
    m_StatusCanvas->update();
}

void StatusContainer::StatusCanvas_Paint(QPainter& g)
{
    const QPixmap& icon
        = platform::picture(Globals::flagCommPortReady() ? QStringLiteral("Status-Icon-OK.png")
                                                         : QStringLiteral("Status-Icon-Warn.png"));
    g.drawPixmap(QRect(0, 0, m_StatusCanvas->width(), m_StatusCanvas->height()), icon, icon.rect());
    // A text written by someone else ("Tarvo connected" from the connection
    // steps) gives way to the indicator's own at its next repaint.
    const QString text = statusText();
    if (m_StatusLabel->text() != text)
        m_StatusLabel->setText(text);
}
