// SPDX-License-Identifier: GPL-2.0-or-later
// The register commands of the UVC settings panel, per register dialect.
#pragma once

// Generic: WriteToASIC (model 3, model 4 without the Plover dock). Plover:
// WriteToASIC_Plover_Heron (model 4 behind a product-6003 dock). Heron:
// WriteToASIC_Heron (model 6).
enum class UvcDialect { Generic, Plover, Heron };

UvcDialect uvcDialect(int model, bool plover);

enum class UvcCommand { AutoFocus, Photo, Text, Rotate0, Rotate180, Flip, Mirror, Hz50, Hz60 };

struct RegisterPair {
    int address;
    int value;
};

RegisterPair uvcRegister(UvcCommand command, UvcDialect dialect);

// Rotation list index 0 to 3 (0, 180 degrees, flip, mirror) as its command.
UvcCommand rotationCommand(int index);

// Writes the command's register in the dialect; the library's result.
int sendUvcCommand(UvcCommand command, UvcDialect dialect);
