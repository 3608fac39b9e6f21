// SPDX-License-Identifier: GPL-2.0-or-later
// Device and filter categories: identifiers and the names listed under each.
#pragma once

#include "plexo.h"

#include <string>
#include <vector>

namespace plexo {

enum class Category {
    AudioCaptureSources,
    AudioCompressors,
    AudioRenderers,
    AllFilters,
    VideoCaptureSources,
    VideoCompressors,
};

// False for an identifier that names no category.
bool categoryOf(const PlexoGuid &guid, Category *category);

// The FriendlyNames of a category in enumeration order: capture sources from
// the device platform, the others from the media framework's element
// factories (their long names). 0 or a negative errno value.
int categoryNames(Category category, std::vector<std::string> *names);

} // namespace plexo
