// SPDX-License-Identifier: GPL-2.0-or-later
// The library's process-wide state shared by the export families.
#include "state.h"

#include <cstring>

namespace plexo {

char dev_target_name[targetNameSize];
char dev_target_path[targetPathSize];

void copyBounded(char *destination, size_t size, const char *source)
{
    if (size == 0)
        return;
    const size_t length = strnlen(source, size - 1);
    std::memcpy(destination, source, length);
    destination[length] = '\0';
}

} // namespace plexo
