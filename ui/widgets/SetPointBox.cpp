#include "ui/widgets/SetPointBox.h"

#include "link/Globals.h"
#include "ui/kit/scaleableComboBox.h"
#include "ui/widgets/ControlDesign.h"

#include <QLineEdit>

void designSetPointBox(scaleableComboBox* box, const QRect& place, std::initializer_list<const char*> rows)
{
    box->setGeometry(place);
    for (const char* row : rows)
        box->addRow(QString::fromLatin1(row));
    // The whole text is judged, so a pasted "200", line feed, "G28 X" is
    // refused at once rather than cut down to a number.
    box->setValidator(threeDigitsOnly(box));
}

bool sendSetPoint(const QString& prefix, const scaleableComboBox& box)
{
    // Typing and pasting meet the validator; setting the text from code
    // does not, and "Sabc" would read as 0: a heater off while the owner
    // believes it set.
    if (!box.lineEdit()->hasAcceptableInput())
        return false;
    return Globals::serialWrite(prefix + box.currentText() + QLatin1Char('\n'), 45);
}
