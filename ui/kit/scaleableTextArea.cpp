/*
 * A plain text editor that can be appended to from code.
 */
#include "ui/kit/scaleableTextArea.h"

#include <QTextCursor>

scaleableTextArea::scaleableTextArea(QWidget* parent)
    : TextScaleable(parent, kit::Registry::TextAreas)
{
}

void scaleableTextArea::appendText(const QString& text)
{
    // A separate cursor leaves the user's selection from being replaced by the insertion.
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}
