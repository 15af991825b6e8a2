#pragma once

#include <QString>

// Texts the printer link shows that pages and procedures show or look for
// as well, each written once.
namespace LinkTexts {

// The write path's refusals.
inline const QString notConnected = QStringLiteral("Not Connected!");
inline const QString whilePrinting = QStringLiteral("Can't do this while printing!");

// The heating page's two buttons, captioned by the set-points the printer
// reports.
inline const QString heatPlatformOn = QStringLiteral("Heat Build Platform to 70 °C (On)");
inline const QString heatPlatformOff = QStringLiteral("Heat Build Platform to 70 °C (Off)");
inline const QString heatExtruderOn = QStringLiteral("Heat Extruder to 220 °C (On)");
inline const QString heatExtruderOff = QStringLiteral("Heat Extruder to 220 °C (Off)");

// The rows a listing without files leaves in the SD file list; they name no
// file to print.
inline const QString noFilesRow = QStringLiteral("No files to show!");
inline const QString insertCardRow = QStringLiteral("Insert SD card and click Refresh.");

} // namespace LinkTexts
