#pragma once

#include "ui/kit/scaleableWindow.h"

#include <QTest>
#include <memory>

// A kit window of the main window's design size that hosts one page at the
// place the main window gives it, for tests of a page on its own. Kept alive
// by the test (not deleted when it closes).
template <typename Page> class PageHost {
public:
    explicit PageHost(QRect place = QRect(186, 48, 510, 400), QSize windowSize = QSize(720, 540))
        : window(std::make_unique<scaleableWindow>())
    {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->setDesignSize(windowSize.width(), windowSize.height());
        page = new Page(window->content());
        page->setGeometry(place);
    }

    // Opens the window as a user would, so that the page's controls stand in
    // their registries and can be clicked.
    bool open()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    std::unique_ptr<scaleableWindow> window;
    Page* page = nullptr;
};
