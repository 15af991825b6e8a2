#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class BedMotionButtons;
class FourCornerPositionButtons;
class QWidget;
class ScaleableLabel;
class ScaleablePushButton;

// What the feeler-gauge levelling pages and the starting-height pages build
// and do alike: their labels and buttons, the two embedded panels, the
// picture on their canvas and the way a click talks to the printer.
namespace feeler {

// A label at its place with its design text, whose carriage returns become
// the line feeds the label breaks at. Black, left and top aligned, plain text.
void designFeelerText(
    ScaleableLabel* label, const QRect& place, const QString& designText, bool multiLine = true);

// A leftover of an earlier layout: built, but neither shown nor usable.
void retire(QWidget* control);

void designFeelerButton(
    ScaleablePushButton* button, const QRect& place, const QString& caption, const QString& helpTag);

void embedBedPanel(BedMotionButtons* panel, const QRect& place, bool enabled);
// The corner panel is laid out for 220 by 246; the pages give it less room,
// so its buttons shrink with it and stay whole and clickable.
void embedCornerPanel(FourCornerPositionButtons* panel, const QRect& place, bool enabled);

// The part of its picture each page's canvas shows, stretched over the
// whole canvas.
inline constexpr QRect pictureRegion(0, 0, 450, 208);

// Without a printer a click shows "Not Connected!" and then looks again: a
// connection made while the box was up lets the click go on.
bool connectedAfterAsking();

// Sends the lines one after another, each with the ordinary reply time-out,
// without waiting for the printer's answers. All are tried even after one is
// refused (the write path tells each refusal); true only if every one was
// written, so that a page changes what it shows only for a click that
// reached the printer.
bool sendFeelerLines(const QStringList& lines);

// The first levelling page's "Position Platform": home, go to the levelling
// start position and give the motors ten minutes before they let go; the
// panels open once the printer has all of it.
void positionForLeveling(BedMotionButtons* bedPanel, FourCornerPositionButtons* cornerPanel);

} // namespace feeler
