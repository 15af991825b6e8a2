#pragma once

#include <QMainWindow>
#include <QPointer>

class QAbstractButton;
class QPushButton;

// Base of every window. Its content() widget is the coordinate space of the
// window's controls; Width() and Height() are the content's size, so a menu
// bar lies outside it.
//
// Qt has no open event: the first show opens the window. Every kit object of
// the window opens first, in creation order, then the window records its size
// and runs one scaling pass. Each later resize runs two passes; a resize that
// comes before the open is ignored. A closed window's objects leave their
// registries; kit windows are deleted when closed unless a subclass clears
// WA_DeleteOnClose.
//
// A key that no control takes goes to Event_KeyDown first. When that leaves
// it, Return (or Enter) presses the button that has the keyboard focus, as
// buttons in a dialog do, and with the focus anywhere else the window's
// default button; Esc presses its cancel button, which Qt does only in
// dialogs. A button that is ticked or chosen (a check box, a radio button, a
// segment) leaves Return to the default button, and so does a button that
// got the focus only because Qt moved it on from a control that was
// disabled or hidden (a step that disables Next hands it to "< Back"),
// until the owner moves the focus again. The default button is the
// showing, enabled default button of the page in front (a container's own),
// else the window's own; the cancel button is the one the window names, while
// it shows and is enabled.
class scaleableWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit scaleableWindow(QWidget* parent = nullptr);
    ~scaleableWindow() override;

    qint32 compiledWidth = 0;
    qint32 compiledHeight = 0;

    QWidget* content() const { return m_content; }
    // Sizes the content (the window grows by its menu bar, if any).
    void setDesignSize(int width, int height);
    int Width() const;
    int Height() const;
    bool isOpen() const { return m_open; }
    // Whether a close of the window has been accepted. A window deleted on
    // close is gone from then on, though Qt deletes it only later.
    bool hasClosed() const { return m_closed; }

    virtual void Event_Open();
    virtual void Event_Resized();
    // The key as text (Esc as the character 27); answers whether the key was
    // consumed. The base consumes none.
    virtual bool Event_KeyDown(const QString& key);

    // Shows the window in front of the others and gives it the keyboard,
    // restored first when it was minimised.
    void bringToFront();

    // The button Return presses now; nullptr when there is none.
    QPushButton* defaultButton() const;
    void setCancelButton(QPushButton* button);
    // The button Esc presses now; nullptr when there is none.
    QPushButton* cancelButton() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button Return presses now; nullptr when there is none.
    QAbstractButton* returnButton() const;
    void noteFocusChange(QWidget* old, QWidget* now);
    void openObjects();
    void closeObjects();

    QWidget* m_content;
    QPointer<QPushButton> m_cancelButton;
    bool m_open = false;
    bool m_closed = false;
    QMetaObject::Connection m_focusWatch;
    // Qt, not the owner, gave the focus to the control that has it.
    bool m_focusMovedByQt = false;
};
