// SPDX-License-Identifier: GPL-2.0-or-later
// The shared look of every generated picture: colours, button states, brands.
#pragma once

#include <QColor>
#include <QString>

namespace art {

// The three faces of a picture button.
enum class State { Up, Down, Disabled };

namespace colour {
inline const QColor ink{0x24, 0x30, 0x3c};           // pictogram strokes
inline const QColor accent{0x25, 0x63, 0xeb};        // the blue of the icon set
inline const QColor accentOnDark{0x93, 0xc5, 0xfd};  // accent drawn on title bars
inline const QColor danger{0xe5, 0x48, 0x4d};        // recording, delete
inline const QColor tile{0xff, 0xff, 0xff};
inline const QColor tileBorder{0xc3, 0xcc, 0xd7};
inline const QColor tileDisabled{0xe9, 0xec, 0xf0};
inline const QColor borderDisabled{0xd8, 0xdd, 0xe3};
inline const QColor panel{0xf3, 0xf5, 0xf8};         // window backgrounds
inline const QColor panelBorder{0xb8, 0xc2, 0xce};
inline const QColor separator{0xdc, 0xe2, 0xe9};
inline const QColor pad{0xdf, 0xe5, 0xec};           // main window between buttons
inline const QColor titleBar{0x2f, 0x3b, 0x48};
inline const QColor titleText{0xff, 0xff, 0xff};
inline const QColor video{0x1e, 0x27, 0x32};         // dark backdrop of the video area
} // namespace colour

// The accent colour inside the SVG sources; the generator swaps it per use.
inline const QString svgAccent = QStringLiteral("#2563eb");

struct Brand {
    QString name;
    QColor colour;
    QChar monogram;
};

inline const Brand brands[] = {
    {QStringLiteral("Kestrix"), QColor(0xe8, 0x59, 0x0c), QLatin1Char('K')},
    {QStringLiteral("Halvex"), QColor(0x0f, 0x9f, 0x8f), QLatin1Char('H')},
    {QStringLiteral("Solvane"), QColor(0x7c, 0x3a, 0xed), QLatin1Char('S')},
};

} // namespace art
