#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

// A page's controls by name, in the order the page creates them.
using PageControls = QList<QPair<QString, QWidget*>>;

// The control of that name, or null.
inline QWidget* controlNamed(const PageControls& controls, const QString& name)
{
    for (const auto& [controlName, control] : controls) {
        if (controlName == name)
            return control;
    }
    return nullptr;
}

inline QList<QWidget*> widgetsOf(const PageControls& controls)
{
    QList<QWidget*> widgets;
    for (const auto& control : controls)
        widgets.append(control.second);
    return widgets;
}

// The page's child widgets in the order it created them: a later one lies
// over an earlier one.
inline QList<QWidget*> childWidgets(const QWidget& page)
{
    QList<QWidget*> children;
    for (QObject* child : page.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            children.append(widget);
    }
    return children;
}

// The text a label or a button shows; empty for other controls.
inline QString controlText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}
