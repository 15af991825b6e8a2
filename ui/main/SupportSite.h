#pragma once

#include <QUrl>

// The maker's support page: the main window's "Support Site" link and the
// connection window's "Help" open the same address.
inline QUrl supportSiteUrl()
{
    return QUrl(QStringLiteral("https://support.korvane.example/tarvo"));
}
