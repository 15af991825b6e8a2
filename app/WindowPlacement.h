#pragma once

class QWidget;

// Centres a secondary window over the main window, as it opens. Without a
// main window (a test of the window on its own) the window stays where Qt
// puts it.
void placeOverMainWindow(QWidget& window);
