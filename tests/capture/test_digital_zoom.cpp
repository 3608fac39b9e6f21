// SPDX-License-Identifier: GPL-2.0-or-later
// DigitalZoom: the crop area per level, no graph, and a running simulated preview.
#include "digital_zoom.h"

#include "plexo.h"

#include <gtest/gtest.h>

TEST(DigitalZoom, AreasOfLevels)
{
    struct Case {
        int level, width, height;
        plexo::ZoomArea area;
    };
    const Case cases[] = {
        {0, 1024, 768, {0, 0, 1024, 768}},
        {10, 1024, 768, {244, 183, 535, 401}},
        {1, 640, 480, {20, 15, 600, 450}},
        {32, 2048, 1536, {896, 672, 256, 192}},
    };
    for (const Case &c : cases) {
        const plexo::ZoomArea a = plexo::zoomAreaFor(c.level, c.width, c.height);
        EXPECT_EQ(a.left, c.area.left) << "level " << c.level;
        EXPECT_EQ(a.top, c.area.top) << "level " << c.level;
        EXPECT_EQ(a.width, c.area.width) << "level " << c.level;
        EXPECT_EQ(a.height, c.area.height) << "level " << c.level;
    }
}

TEST(DigitalZoom, NeedsAGraphWithItsZoomStage)
{
    EXPECT_EQ(DigitalZoom(0), PLEXO_E_FAIL);
    ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
    EXPECT_EQ(DigitalZoom(3), PLEXO_E_FAIL); // a graph, but no preview chain yet
    ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(0, 100, 0, 0), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    EXPECT_EQ(DigitalZoom(10), PLEXO_S_OK);
    EXPECT_EQ(DigitalZoom(0), PLEXO_S_OK);
    EXPECT_EQ(DigitalZoom(-1), PLEXO_E_INVALIDARG);
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
    EXPECT_EQ(DigitalZoom(0), PLEXO_E_FAIL);
}

TEST(PropertyDialog, NeedsAWidgetProgram)
{
    // This process runs no widgets: the camera is there, the dialog is not.
    EXPECT_EQ(ShowCameraPropertyDialog(0), PLEXO_E_FAIL);
}
