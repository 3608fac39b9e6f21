// SPDX-License-Identifier: GPL-2.0-or-later
// Finding the Qt dialog plug-in's entries, only inside a program that already runs Qt widgets.
#pragma once

namespace plexo {

// The entry of that name in the dialog plug-in beside this library, or null
// (logged under caller) when this process runs no Qt widgets or the plug-in
// or its entry cannot be loaded.
void *dialogEntry(const char *caller, const char *entry);

} // namespace plexo
