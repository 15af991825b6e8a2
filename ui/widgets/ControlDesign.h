#pragma once

#include "platform/Pictures.h"

#include <QRect>
#include <QString>

class QObject;
class QValidator;
class QWidget;
class ScaleableLabel;
class scaleableGroupBox;

// The design values the pages give their labels and buttons. Each helper
// returns the control it was given, so that a page may create and design a
// control in one statement.

// A design text as a label shows it: a multi-line design text breaks its
// lines with carriage returns, a label breaks at line feeds.
QString shownText(const QString& designText);

// A label at its place showing its design text as plain text; its colour,
// alignment and wrapping stay as they are.
ScaleableLabel* designLabel(ScaleableLabel* label, const QRect& place, const QString& designText);

// A label at its place showing its design text in the label's own text
// format (Qt's choice between plain and rich text, unless set otherwise);
// its colour, alignment and wrapping stay as they are.
ScaleableLabel* placeLabel(ScaleableLabel* label, const QRect& place, const QString& designText);

// The text most pages show: a black, plain-text designLabel; a multi-line
// text wraps. Where `alignment` names no vertical side, a multi-line text
// reads from its top line and a single line stands in the middle of its
// height; where it names no horizontal side, the text is left-aligned.
ScaleableLabel* designText(ScaleableLabel* label, const QRect& place, const QString& text,
    bool multiLine = true, Qt::Alignment alignment = {});

// A text read from its top left corner; a multi-line one wraps. Its text
// format and colour stay as they are, so a disabled one greys as labels do.
ScaleableLabel* designTopText(
    ScaleableLabel* label, const QRect& place, const QString& text, bool multiLine = true);

// A push or bevel button at its place with its caption, and its help tag
// where it has one.
template <class Button>
Button* designButton(
    Button* button, const QRect& place, const QString& caption, const QString& helpTag = QString())
{
    button->setGeometry(place);
    button->setText(caption);
    if (!helpTag.isEmpty())
        button->setToolTip(helpTag);
    return button;
}

// An icon-only arrow button of 24 by 24 pixels: its picture first (loaded
// when the button first shows it), then its place, and its help tag where it
// has one.
template <class Button>
Button* designArrow(
    Button* button, const char* picture, int left, int top, const QString& helpTag = QString())
{
    button->setIcon(platform::pictureIcon(QLatin1String(picture)));
    button->setGeometry(left, top, 24, 24);
    if (!helpTag.isEmpty())
        button->setToolTip(helpTag);
    return button;
}

// A group box at its place with its caption.
scaleableGroupBox* designGroup(scaleableGroupBox* group, const QRect& place, const QString& caption);

// A leftover of an earlier layout: built, but neither shown nor usable.
void hideAndDisable(QWidget* control);

// Lets a field hold a whole number of at most three digits and nothing else:
// no sign, no decimal mark, no blank, no line break. A key or a paste that
// would make the text anything else changes nothing. An empty field stays
// possible.
QValidator* threeDigitsOnly(QObject* parent);
