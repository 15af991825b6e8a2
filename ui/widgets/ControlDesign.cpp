/*
 * Gives labels their place, text and alignment, hides unused controls and builds the digit check
 * for number fields. The label helpers all pass their text through shownText().
 */
#include "ui/widgets/ControlDesign.h"

#include "ui/kit/ScaleableLabel.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

QString shownText(const QString& designText)
{
    QString shown = designText;
    // Replaces one for one, so a carriage return followed by a line feed would give two breaks.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

ScaleableLabel* designLabel(ScaleableLabel* label, const QRect& place, const QString& designText)
{
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setText(shownText(designText));
    return label;
}

ScaleableLabel* designText(
    ScaleableLabel* label, const QRect& place, const QString& text, bool multiLine, Qt::Alignment alignment)
{
    // Fills in only the side left open: AlignRight with a multi-line text becomes right and top.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= multiLine ? Qt::AlignTop : Qt::AlignVCenter;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignLeft;
    designLabel(label, place, text);
    label->setWordWrap(multiLine);
    label->setAlignment(alignment);
    label->setTextColor(Qt::black);
    return label;
}

ScaleableLabel* designTopText(ScaleableLabel* label, const QRect& place, const QString& text, bool multiLine)
{
    label->setGeometry(place);
    label->setText(shownText(text));
    label->setWordWrap(multiLine);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void hideAndDisable(QWidget* control)
{
    // An explicit hide also holds when the parent is shown later.
    control->setVisible(false);
    control->setEnabled(false);
}

QValidator* threeDigitsOnly(QObject* parent)
{
    // The validator matches the whole text, so the pattern needs no anchors: "245" passes, "2450"
    // does not.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), parent);
}
