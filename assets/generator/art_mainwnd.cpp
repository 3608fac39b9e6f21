// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's sixteen picture buttons.
#include "families.h"
#include "painting.h"

namespace art {

void drawMainWindow(Context &context)
{
    struct Button {
        const char *stem;
        const char *icon;
    };
    // Each of these thirteen entries yields up, down and disabled faces, giving 39 files before
    // the Option and Record extras.
    static const Button buttons[] = {
        {"Preview", "camera"},   {"AutoTune", "autotune"},   {"Lamp", "lamp"},
        {"Power", "power"},      {"ZOOM+", "zoom"},          {"BRT+", "brightness"},
        {"Annotation", "pen"},   {"Freeze", "snowflake"},    {"MENU", "gear"},
        {"Mask", "mask"},        {"Capture", "shutter"},     {"TimeLapse", "timelapse"},
        {"Highlight", "spotlight"},
    };

    // Fields left unset here, accent among them, keep TileLook's defaults. Only background, inset,
    // radius and icon share are fixed for every main window button.
    TileLook look;
    look.background = colour::pad;
    look.inset = 3;
    look.radius = 11;
    look.iconShare = 0.56;
    const QSize size(56, 56);
    const QString folder = QStringLiteral("BMP/MainWnd/");

    for (const Button &button : buttons) {
        // The stem is joined with a state suffix, for example "BMP/MainWnd/ZOOM+_up.bmp".
        const QString stem = folder + QLatin1String(button.stem);
        const QString icon = QLatin1String(button.icon);
        context.out.bmp(stem + QStringLiteral("_up.bmp"), tileButton(context.icons, size, icon, State::Up, look));
        context.out.bmp(stem + QStringLiteral("_down.bmp"), tileButton(context.icons, size, icon, State::Down, look));
        context.out.bmp(stem + QStringLiteral("_dis.bmp"), tileButton(context.icons, size, icon, State::Disabled, look));
    }

    // The options button is never disabled, so it has no grey face.
    context.out.bmp(folder + QStringLiteral("Option_up.bmp"), tileButton(context.icons, size, QStringLiteral("options"), State::Up, look));
    // Option gets only these two files, up and down.
    context.out.bmp(folder + QStringLiteral("Option_down.bmp"), tileButton(context.icons, size, QStringLiteral("options"), State::Down, look));

    // Record spells its states with capitals; its pressed face glows red.
    TileLook recordLook = look;
    // recordLook copies look and changes only the accent, so Record keeps the pad background,
    // inset, radius and icon share of the other buttons.
    recordLook.accent = colour::danger;
    const QString record = QStringLiteral("record");
    // Up and Down are capitalised in these names while "_dis" stays lower case. The manifest check
    // in main fails on any mismatch in spelling.
    context.out.bmp(folder + QStringLiteral("Record_Up.bmp"), tileButton(context.icons, size, record, State::Up, recordLook));
    context.out.bmp(folder + QStringLiteral("Record_Down.bmp"), tileButton(context.icons, size, record, State::Down, recordLook));
    context.out.bmp(folder + QStringLiteral("Record_dis.bmp"), tileButton(context.icons, size, record, State::Disabled, recordLook));
}

} // namespace art
