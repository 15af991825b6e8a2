#pragma once

class QWidget;

// Font styles of the designed controls; the scaling pass changes only the
// size of a control's font, so a style set here stays.
void setBold(QWidget* widget);
void setUnderline(QWidget* widget);
