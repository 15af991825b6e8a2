#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>

class scaleableComboBox;

// The boxes of target temperatures: the set-point panels' and the hidden
// ones that send at every change. What follows a command's prefix is the
// printer's target, so a box takes a whole number of at most three digits,
// typed or pasted, and nothing else.

// The box at its place with its preset rows, taking threeDigitsOnly() input.
void designSetPointBox(scaleableComboBox* box, const QRect& place, std::initializer_list<const char*> rows);

// Sends the prefix, the box's text and one line feed, with the usual 45 s for
// the reply; an empty box sends the prefix alone. A text the program put in
// the box past its check is not sent at all. Returns whether the line was
// written.
bool sendSetPoint(const QString& prefix, const scaleableComboBox& box);
