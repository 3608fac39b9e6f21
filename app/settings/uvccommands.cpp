// SPDX-License-Identifier: GPL-2.0-or-later
// The register commands of the UVC settings panel, per register dialect.
#include "settings/uvccommands.h"

#include "plexo.h"

namespace {

struct CommandRow {
    RegisterPair generic;
    RegisterPair ploverHeron; // Plover and Heron share the register map
};

// Indexed by UvcCommand.
constexpr CommandRow commandTable[] = {
    {{0x900, 1}, {14, 1}},    // auto focus
    {{0x901, 4}, {15, 0}},    // photo
    {{0x901, 12}, {15, 1}},   // text
    {{0x900, 0x10}, {8, 0}},  // 0 degrees
    {{0x900, 0x70}, {8, 3}},  // 180 degrees
    {{0x900, 0x50}, {8, 2}},  // flip
    {{0x900, 0x30}, {8, 1}},  // mirror
    {{0x900, 12}, {13, 1}},   // 50 Hz
    {{0x900, 4}, {13, 2}},    // 60 Hz
};

} // namespace

UvcDialect uvcDialect(int model, bool plover)
{
    if (model == PLEXO_MODEL_HERON)
        return UvcDialect::Heron;
    if (model == PLEXO_MODEL_WREN && plover)
        return UvcDialect::Plover;
    return UvcDialect::Generic;
}

RegisterPair uvcRegister(UvcCommand command, UvcDialect dialect)
{
    const CommandRow &row = commandTable[static_cast<int>(command)];
    return dialect == UvcDialect::Generic ? row.generic : row.ploverHeron;
}

UvcCommand rotationCommand(int index)
{
    static const UvcCommand byIndex[] = {UvcCommand::Rotate0, UvcCommand::Rotate180,
                                         UvcCommand::Flip, UvcCommand::Mirror};
    return byIndex[index >= 0 && index < 4 ? index : 0];
}

int sendUvcCommand(UvcCommand command, UvcDialect dialect)
{
    const RegisterPair pair = uvcRegister(command, dialect);
    switch (dialect) {
    case UvcDialect::Heron: return WriteToASIC_Heron(pair.address, pair.value);
    case UvcDialect::Plover: return WriteToASIC_Plover_Heron(pair.address, pair.value);
    case UvcDialect::Generic: break;
    }
    return WriteToASIC(pair.address, pair.value);
}
