// SPDX-License-Identifier: GPL-2.0-or-later
// Writes a bottom-up BGRx frame from the library's frame store as a JPEG file.
#pragma once

bool writeBottomUpJpeg(const char *path, const unsigned char *frame, int width, int height);
