// SPDX-License-Identifier: GPL-2.0-or-later
// Compiles the public header as C: programs in C must be able to use it.
#include "plexo.h"

int plexo_header_is_c(void)
{
    const PlexoGuid category = PLEXO_CATEGORY_VIDEO_CAPTURE_SOURCES;
    char names[64];
    return EnumCategoryFilters(&category, names, (int)sizeof names) == PLEXO_S_OK;
}
