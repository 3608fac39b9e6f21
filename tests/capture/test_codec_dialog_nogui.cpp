// SPDX-License-Identifier: GPL-2.0-or-later
// Without a GUI in the process the compressor dialog refuses instead of blocking.
#include "plexo.h"

#include <gtest/gtest.h>

TEST(CodecDialogWithoutGui, ReturnsAnError)
{
    EXPECT_EQ(ShowCompressCodecConfiguration(0, "MJPEG Compressor"), PlexoResult(0x80070032));
}
