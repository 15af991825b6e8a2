#pragma once

#include "ui/kit/ScaleableObject.h"

#include <QAbstractButton>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

// A control as designed: one row of a design table. Each value a row sets is
// compared with the control by designMismatch(); what a row leaves out is not
// looked at. Rows are built from a shared start, one value at a time:
//
//     const DesignRow label = DesignRow().multiLine().textColor(Qt::black);
//     QTest::newRow("Label1") << label.at(QRect(20, 42, 470, 34)).bold();
//
// Values that belong to one kind of control say what they mean for another:
// a label's alignment or colour set on another control is a mismatch; a
// control that cannot wrap, be centred, be a default button or be checked
// counts as not doing so.
class DesignRow {
public:
    // One value of a row: whether the row gives it, and which.
    template <typename T> struct Value {
        bool given = false;
        T value {};
    };

    // The values most tables give: its class, its place, its text, its own
    // visible switch and whether it is enabled.
    static DesignRow of(
        const char* className, const QRect& geometry, const QString& text, bool ownVisible, bool ownEnabled)
    {
        return DesignRow()
            .className(QString::fromLatin1(className))
            .at(geometry)
            .text(text)
            .ownVisible(ownVisible)
            .ownEnabled(ownEnabled);
    }

    // Its geometry, in the coordinates of the space designMismatch() is
    // given (its parent when none is).
    DesignRow at(const QRect& geometry) const { return with(&DesignRow::m_geometry, geometry); }
    DesignRow className(const QString& name) const { return with(&DesignRow::m_className, name); }
    // The text it shows: a label's or button's text, a group box's title, a
    // text field's text; empty for other controls.
    DesignRow text(const QString& text) const { return with(&DesignRow::m_text, text); }
    DesignRow toolTip(const QString& text) const { return with(&DesignRow::m_toolTip, text); }

    // Shown now (QWidget::isVisible()).
    DesignRow visible(bool on = true) const { return with(&DesignRow::m_visible, on); }
    // Its own visible switch, whatever its hosts show.
    DesignRow ownVisible(bool on = true) const { return with(&DesignRow::m_ownVisible, on); }
    // Shown now, and so by its own switch: a control on the page itself.
    DesignRow showing(bool on = true) const { return visible(on).ownVisible(on); }
    // Usable now (QWidget::isEnabled()).
    DesignRow enabled(bool on = true) const { return with(&DesignRow::m_enabled, on); }
    // Not disabled (Qt::WA_Disabled, which Qt also sets on the controls of a
    // disabled parent: the same state as enabled(), kept under the name the
    // design tables give it beside ownVisible()).
    DesignRow ownEnabled(bool on = true) const { return with(&DesignRow::m_ownEnabled, on); }

    DesignRow bold(bool on = true) const { return with(&DesignRow::m_bold, on); }
    DesignRow italic(bool on = true) const { return with(&DesignRow::m_italic, on); }
    DesignRow underline(bool on = true) const { return with(&DesignRow::m_underline, on); }
    // Fills its background.
    DesignRow opaque(bool on = true) const { return with(&DesignRow::m_opaque, on); }
    // A label that wraps its text.
    DesignRow multiLine(bool on = true) const { return with(&DesignRow::m_multiLine, on); }
    // A label whose alignment holds the centre or the right.
    DesignRow centred(bool on = true) const { return with(&DesignRow::m_centred, on); }
    DesignRow rightAligned(bool on = true) const { return with(&DesignRow::m_rightAligned, on); }
    // A label's alignment, whole or only its horizontal part.
    DesignRow alignment(Qt::Alignment alignment) const
    {
        return with(&DesignRow::m_alignment, int(alignment));
    }
    DesignRow horizontalAlignment(Qt::Alignment alignment) const
    {
        return with(&DesignRow::m_horizontalAlignment, int(alignment & Qt::AlignHorizontal_Mask));
    }
    // A label's text colour as it draws now, and as designed (the colour
    // of the active group, which a disabled label does not draw in).
    DesignRow textColor(const QColor& color) const { return with(&DesignRow::m_textColor, color); }
    DesignRow designedTextColor(const QColor& color) const
    {
        return with(&DesignRow::m_designedTextColor, color);
    }
    // A label that shows its text as plain text.
    DesignRow plainText() const { return with(&DesignRow::m_plainText, true); }
    // A label whose text the mouse can select.
    DesignRow selectable(bool on = true) const { return with(&DesignRow::m_selectable, on); }
    DesignRow defaultButton(bool on = true) const { return with(&DesignRow::m_defaultButton, on); }
    DesignRow autoDefault(bool on = true) const { return with(&DesignRow::m_autoDefault, on); }
    DesignRow checked(bool on = true) const { return with(&DesignRow::m_checked, on); }
    // A control of the scaling kit.
    DesignRow scaleable(bool on = true) const { return with(&DesignRow::m_scaleable, on); }
    // On that page of a kit host; none: on no host (a control outside the
    // kit is on none).
    DesignRow host(const kit::ScaleableObject* host, int page = 0) const
    {
        DesignRow row = with(&DesignRow::m_host, host);
        return host ? row.with(&DesignRow::m_hostPage, page) : row;
    }
    DesignRow noHost() const { return host(nullptr); }

    friend QString designMismatch(const QWidget* widget, const DesignRow& row, const QWidget* space);

private:
    template <typename T, typename V> DesignRow with(Value<T> DesignRow::*field, const V& value) const
    {
        DesignRow row = *this;
        (row.*field).given = true;
        (row.*field).value = T(value);
        return row;
    }

    Value<QRect> m_geometry;
    Value<QString> m_className;
    Value<QString> m_text;
    Value<QString> m_toolTip;
    Value<bool> m_visible;
    Value<bool> m_ownVisible;
    Value<bool> m_enabled;
    Value<bool> m_ownEnabled;
    Value<bool> m_bold;
    Value<bool> m_italic;
    Value<bool> m_underline;
    Value<bool> m_opaque;
    Value<bool> m_multiLine;
    Value<bool> m_centred;
    Value<bool> m_rightAligned;
    Value<int> m_alignment;
    Value<int> m_horizontalAlignment;
    Value<QColor> m_textColor;
    Value<QColor> m_designedTextColor;
    Value<bool> m_plainText;
    Value<bool> m_selectable;
    Value<bool> m_defaultButton;
    Value<bool> m_autoDefault;
    Value<bool> m_checked;
    Value<bool> m_scaleable;
    Value<const kit::ScaleableObject*> m_host;
    Value<int> m_hostPage;
};

Q_DECLARE_METATYPE(DesignRow)

namespace designrow {

inline QString shown(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
inline QString shown(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
inline QString shown(bool on)
{
    return on ? QStringLiteral("yes") : QStringLiteral("no");
}
inline QString shown(int number)
{
    return QStringLiteral("0x") + QString::number(number, 16);
}
inline QString shown(const QColor& color)
{
    return color.isValid() ? color.name() : QStringLiteral("no colour");
}
inline QString shown(const kit::ScaleableObject* object)
{
    return object ? QString::number(quintptr(object), 16) : QStringLiteral("none");
}

// Notes `what` when the row gives a value and the control has another.
template <typename T, typename A>
void compare(QStringList& wrong, const char* what, const DesignRow::Value<T>& designed, const A& actual)
{
    if (designed.given && !(T(actual) == designed.value))
        wrong.append(QStringLiteral("%1 %2, designed %3")
                         .arg(QLatin1String(what), shown(T(actual)), shown(designed.value)));
}

// What the control shows as its text.
inline QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->text();
    return QString();
}

} // namespace designrow

// Empty when `widget` stands as `row` designs it, its geometry measured in the
// coordinates of `space` (an ancestor; its parent when none is given); else
// what differs, each value as it is and as designed.
inline QString designMismatch(const QWidget* widget, const DesignRow& row, const QWidget* space = nullptr)
{
    using designrow::compare;
    if (!widget)
        return QStringLiteral("no such control");
    QStringList wrong;
    const QRect geometry = space ? QRect(widget->mapTo(space, QPoint()), widget->size()) : widget->geometry();
    compare(wrong, "geometry", row.m_geometry, geometry);
    compare(wrong, "class", row.m_className, QString::fromLatin1(widget->metaObject()->className()));
    compare(wrong, "text", row.m_text, designrow::shownText(widget));
    compare(wrong, "tool tip", row.m_toolTip, widget->toolTip());
    compare(wrong, "visible", row.m_visible, widget->isVisible());
    const auto* object = dynamic_cast<const kit::ScaleableObject*>(widget);
    compare(wrong, "own visible", row.m_ownVisible, object ? object->isDesignVisible() : !widget->isHidden());
    compare(wrong, "enabled", row.m_enabled, widget->isEnabled());
    compare(wrong, "own enabled", row.m_ownEnabled, !widget->testAttribute(Qt::WA_Disabled));
    compare(wrong, "bold", row.m_bold, widget->font().bold());
    compare(wrong, "italic", row.m_italic, widget->font().italic());
    compare(wrong, "underlined", row.m_underline, widget->font().underline());
    compare(wrong, "opaque", row.m_opaque, widget->autoFillBackground());

    const auto* label = qobject_cast<const QLabel*>(widget);
    const int alignment = label ? int(label->alignment()) : 0;
    compare(wrong, "multi-line", row.m_multiLine, label && label->wordWrap());
    compare(wrong, "centred", row.m_centred, (alignment & Qt::AlignHCenter) != 0);
    compare(wrong, "right-aligned", row.m_rightAligned, (alignment & Qt::AlignRight) != 0);
    const bool labelValues = row.m_alignment.given || row.m_horizontalAlignment.given || row.m_textColor.given
        || row.m_designedTextColor.given || row.m_plainText.given || row.m_selectable.given;
    if (labelValues && !label) {
        wrong.append(QStringLiteral("not a label"));
    } else if (label) {
        compare(wrong, "alignment", row.m_alignment, alignment);
        compare(
            wrong, "horizontal alignment", row.m_horizontalAlignment, alignment & Qt::AlignHorizontal_Mask);
        compare(wrong, "text colour", row.m_textColor, label->palette().color(QPalette::WindowText));
        compare(wrong, "designed text colour", row.m_designedTextColor,
            label->palette().color(QPalette::Active, QPalette::WindowText));
        compare(wrong, "plain text", row.m_plainText, label->textFormat() == Qt::PlainText);
        compare(wrong, "selectable", row.m_selectable,
            (label->textInteractionFlags() & Qt::TextSelectableByMouse) != 0);
    }

    const auto* pushButton = qobject_cast<const QPushButton*>(widget);
    compare(wrong, "default button", row.m_defaultButton, pushButton && pushButton->isDefault());
    compare(wrong, "auto default", row.m_autoDefault, pushButton && pushButton->autoDefault());
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    compare(wrong, "checked", row.m_checked, button && button->isChecked());

    compare(wrong, "of the kit", row.m_scaleable, object != nullptr);
    compare(wrong, "host", row.m_host, object ? object->host() : nullptr);
    if (object)
        compare(wrong, "host page", row.m_hostPage, object->hostPage());

    if (wrong.isEmpty())
        return QString();
    const QString text = designrow::shownText(widget);
    return QStringLiteral("%1%2: %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
            text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(20)),
            wrong.join(QStringLiteral("; ")));
}

// A design table: controls with their rows.
using DesignTable = QList<QPair<const QWidget*, DesignRow>>;

// Empty when every control of the table stands as designed; else what
// differs, one control a line.
inline QString designMismatch(const DesignTable& table, const QWidget* space = nullptr)
{
    QStringList wrong;
    for (const auto& [widget, row] : table) {
        const QString mismatch = designMismatch(widget, row, space);
        if (!mismatch.isEmpty())
            wrong.append(mismatch);
    }
    return wrong.join(QLatin1Char('\n'));
}

// Fails the test function with what differs from the design, when anything
// does: VERIFY_DESIGN(widget, row), VERIFY_DESIGN(widget, row, space) or
// VERIFY_DESIGN({ { widget, row }, ... }).
#define VERIFY_DESIGN(...)                                                                                   \
    do {                                                                                                     \
        const QString designWrong = designMismatch(__VA_ARGS__);                                             \
        QVERIFY2(designWrong.isEmpty(), qPrintable(designWrong));                                            \
    } while (false)
