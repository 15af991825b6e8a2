#pragma once

#include <QUrl>

// The maker's web addresses that the program opens in the browser: the
// support page (the main window's "Support Site", the connection window's
// help and the print page's checklist) and the video channel.
namespace WebAddresses {

inline QUrl supportPage()
{
    return QUrl(QStringLiteral("https://www.korvane.com/support"));
}

inline QUrl videoChannel()
{
    return QUrl(QStringLiteral("https://www.korvane.com/videos"));
}

} // namespace WebAddresses
