#include "ui/widgets/StatusContainer.h"

#include "link/Globals.h"
#include "platform/Pictures.h"
#include "ui/kit/ScaleableLabel.h"
#include "ui/kit/scaleableCanvas.h"
#include "ui/shell/Shell.h"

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
    , m_StatusLabel(new ScaleableLabel(this))
    , m_StatusCanvas(new scaleableCanvas(this))
{
    resize(232, 20);
    setFocusPolicy(Qt::NoFocus);

    m_StatusLabel->setGeometry(32, 0, 200, 20);
    m_StatusLabel->setText(QStringLiteral("Tarvo not yet connected."));
    m_StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_StatusLabel->setWordWrap(false);
    m_StatusLabel->setTextColor(Qt::black);
    m_StatusLabel->setTextInteractionFlags(Qt::NoTextInteraction);

    m_StatusCanvas->setGeometry(0, 0, 20, 20);
    m_StatusCanvas->setFocusPolicy(Qt::NoFocus);

    connect(m_StatusCanvas, &scaleableCanvas::Paint, this, &StatusContainer::StatusCanvas_Paint);
    connect(m_StatusCanvas, &scaleableCanvas::MouseDown, this, &StatusContainer::StatusCanvas_MouseDown);
}

void StatusContainer::refresh()
{
    // The paint sets the text too, but only when the icon is next drawn; the
    // text must not lag behind the connection until then.
    m_StatusLabel->setText(statusText());
    m_StatusCanvas->update();
}

void StatusContainer::StatusCanvas_Paint(QPainter& g)
{
    const QPixmap& icon
        = platform::picture(Globals::flagCommPortReady() ? QStringLiteral("Status-Icon-OK.png")
                                                         : QStringLiteral("Status-Icon-Warn.png"));
    // The icon's useful area is its top-left 40 x 40, drawn into the whole
    // canvas. A missing picture draws nothing.
    if (!icon.isNull())
        g.drawPixmap(
            QRect(0, 0, m_StatusCanvas->width(), m_StatusCanvas->height()), icon, QRect(0, 0, 40, 40));
    // A text written by someone else ("Tarvo connected" from the connection
    // steps) gives way to the indicator's own.
    const QString text = statusText();
    if (m_StatusLabel->text() != text)
        m_StatusLabel->setText(text);
}

bool StatusContainer::StatusCanvas_MouseDown(int x, int y)
{
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (!Globals::flagCommPortReady())
        Shell::instance().showConnectionWindow();
    return false;
}
