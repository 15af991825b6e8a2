#include "app/AppStyle.h"

#include "platform/DeferredIconEngine.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

AppStyle::AppStyle() = default;

QIcon AppStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    const bool extension = standardIcon == SP_ToolBarHorizontalExtensionButton
        || standardIcon == SP_ToolBarVerticalExtensionButton;
    // An option would have to be kept until the icon is made; callers with
    // one get the icon now.
    if (!extension || option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The icon follows the application's direction when it is made, as it
    // would have now: the program does not change it.
    const QPointer<AppStyle> style(const_cast<AppStyle*>(this));
    const QPointer<QWidget> asker(const_cast<QWidget*>(widget));
    return QIcon(new platform::DeferredIconEngine([style, asker, standardIcon] {
        const QStyle* maker = style ? style->baseStyle() : QApplication::style();
        return maker->standardIcon(standardIcon, nullptr, asker.data());
    }));
}
