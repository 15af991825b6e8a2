#pragma once

#include <QMainWindow>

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
// Return (or Enter) that no control takes presses the window's default
// button, which Qt does only in dialogs: the showing, enabled default button
// of the page in front (a container's own), else the window's own.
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

    virtual void Event_Open();
    virtual void Event_Resized();

    // The button Return presses now; nullptr when there is none.
    QPushButton* defaultButton() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openObjects();
    void closeObjects();

    QWidget* m_content;
    bool m_open = false;
};
