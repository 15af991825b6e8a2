#pragma once

#include <QProxyStyle>

// The application's style: the platform's own, with one difference in when,
// not what: the extension buttons' icons (the chevron a menu bar or tool bar
// shows when its items do not fit) are made when first drawn or measured.
// Every menu bar builds that button and asks for its icon at once, and
// reading Qt's icon files there loads every image format plugin; a menu bar
// whose items fit never shows it.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};
