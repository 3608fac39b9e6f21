// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay drawing exports, checked pixel by pixel on an image-surface overlay stage.
#include "overlay_stage.h"

#include "platform/log.h"
#include "plexo.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// White is the stage's blank colour, so drawn pixels are found as non-white ones.
constexpr uint32_t kWhite = 0xFFFFFF;
// Surface pixels are 0x00RRGGBB; colour indices as the header lists them.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr int kRedIndex = 2;

// An overlay stage that keeps its picture in a cairo image surface.
class ImageStage : public plexo::OverlayStage
{
public:
    // A stage on an RGB24 image surface that starts white; taken and released count surface
    // hand-outs for TearDown, refuse and eraseFails inject failures, and enabled and colorKey
    // record what the exports asked for.
    ImageStage(int width, int height)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height))
    {
        fill(kWhite);
    }
    ~ImageStage() override { cairo_surface_destroy(surface); }

    // Hands out the same surface each time without adding a cairo reference, so the surface is
    // freed only by the destructor.
    cairo_surface_t *takeSurface() override
    {
        // A refusing stage yields no surface, which the drawing exports report as 3.
        if (refuse)
            return nullptr;
        ++taken;
        return surface;
    }
    void releaseSurface(cairo_surface_t *) override { ++released; }
    int setColorKey(uint32_t colour) override
    {
        colorKey = colour;
        return 0;
    }
    int enableDrawing(bool on) override
    {
        enabled = on;
        return 0;
    }
    // eraseFails makes the erase return -EIO, which drives ClearDC's failure path.
    int eraseSurface() override
    {
        if (eraseFails)
            return -EIO;
        fill(kWhite);
        return 0;
    }

    // Splits 0xRRGGBB into three 0..1 components; the flush makes the paint visible to pixel's
    // direct reads of the data.
    void fill(uint32_t rgb)
    {
        cairo_t *cr = cairo_create(surface);
        cairo_set_source_rgb(cr, (rgb >> 16) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    // Coordinates off the surface record a test failure and return 0 (black) instead of reading
    // past the buffer.
    uint32_t pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface)
            || y >= cairo_image_surface_get_height(surface)) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is off the surface";
            return 0;
        }
        // Rows are found through the stride; the top byte of an RGB24 pixel is unused, so it is
        // masked off.
        const unsigned char *row = cairo_image_surface_get_data(surface)
                                   + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t *>(row)[x] & 0xFFFFFF;
    }
    // Scans every pixel; tests compare against 640 * 480 to show nothing was drawn.
    int count(uint32_t rgb) const
    {
        int n = 0;
        for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(surface); ++x)
                n += pixel(x, y) == rgb;
        return n;
    }

    cairo_surface_t *surface;
    int taken = 0;
    int released = 0;
    bool refuse = false;
    bool eraseFails = false;
    bool enabled = false;
    uint32_t colorKey = 0;
};

// A caller's picture: white with one block of colour.
struct CallerPicture {
    // The surface points into pixels with a stride of w * 4 bytes, so the vector must not grow
    // once built, and a copy of the struct still points at the original's pixels.
    CallerPicture(int w, int h, uint32_t background = kWhite)
        : pixels(size_t(w) * h, background), surface{reinterpret_cast<unsigned char *>(pixels.data()), w, h, w * 4}
    {
    }
    // Fills the half-open box from left to right-1 and from top to bottom-1.
    void block(int left, int top, int right, int bottom, uint32_t rgb)
    {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                pixels[size_t(y) * surface.width + x] = rgb;
    }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * surface.width + x] & 0xFFFFFF; }
    std::vector<uint32_t> pixels;
    PlexoSurface surface;
};

class Overlay : public ::testing::Test
{
protected:
    // Each test starts on a fresh 640 by 480 white stage.
    void SetUp() override { attach(640, 480); }
    void TearDown() override
    {
        // Every takeSurface must be matched by releaseSurface, whichever export took it.
        EXPECT_EQ(stage->taken, stage->released) << "a surface was not given back";
        plexo::setOverlayStage(nullptr);
        // Clears the size a test set with GDIDCSize.
        GDIDCSize(0, 0);
    }
    // Replaces the fixture's stage; the previous one is dropped by the shared pointer unless a
    // test kept a copy.
    void attach(int width, int height)
    {
        stage = std::make_shared<ImageStage>(width, height);
        plexo::setOverlayStage(stage);
    }
    // Mouse down at the first point, one move per later point, mouse up at the last, each expected
    // to return 0; points must not be empty.
    void stroke(int tool, int colour, int width, std::vector<std::pair<int, int>> points)
    {
        ASSERT_EQ(GDIOverlay_MouseDown(points.front().first, points.front().second), 0);
        for (size_t i = 1; i < points.size(); ++i)
            ASSERT_EQ(GDIOverlay_MouseMove(tool, colour, width, points[i].first, points[i].second), 0);
        ASSERT_EQ(GDIOverlay_MouseUp(points.back().first, points.back().second), 0);
    }
    std::shared_ptr<ImageStage> stage;
};

TEST_F(Overlay, WithoutAStageNothingIsDrawnAndEveryExportSaysSo)
{
    // Keeps the fixture's stage alive so the test can show it was never touched.
    auto former = stage;
    plexo::setOverlayStage(nullptr);
    CallerPicture picture(64, 64, 0x123456);
    EXPECT_EQ(GDIOverlay_MouseDown(10, 10), 1);
    EXPECT_EQ(GDIOverlay_MouseMove(2, kRedIndex, 3, 100, 100), 1);
    EXPECT_EQ(GDIOverlay_MouseUp(100, 100), 1);
    EXPECT_EQ(GDILaser(0, kRedIndex, 5, 50, 50), 1);
    // With no stage every export gives 1, except BlendBitmap with 0 and GDIDCSize, which returns
    // its width, 320.
    EXPECT_EQ(BlendBitmap(), 0);
    EXPECT_EQ(BackStore(nullptr), 1);
    EXPECT_EQ(ClearDC(), 1);
    EXPECT_EQ(DCtoImage(&picture.surface), 1);
    EXPECT_EQ(ImagetoDC(&picture.surface), 1);
    EXPECT_EQ(Recover_Annotation(), 1);
    EXPECT_EQ(Recover_Annotation_Resize(4), 1);
    EXPECT_EQ(GDIDCSize(320, 240), 320);
    EXPECT_EQ(former->count(kWhite), 640 * 480);
    EXPECT_EQ(picture.at(5, 5), 0x123456u);
    EXPECT_EQ(former->taken, 0);
}

TEST_F(Overlay, FreeLineJoinsEachMoveToTheLastPoint)
{
    // Tool 2 with width 2 draws a 3-pixel pen from each point to the next, so y 11 is red and y 14
    // is white; (55, 55) lies on the missing diagonal from (10, 10).
    stroke(2, kRedIndex, 2, {{10, 10}, {100, 10}, {100, 100}});
    for (int x : {10, 50, 100})
        EXPECT_EQ(stage->pixel(x, 10), kRed) << x;
    EXPECT_EQ(stage->pixel(50, 11), kRed) << "pen is width + 1 = 3 wide";
    EXPECT_EQ(stage->pixel(50, 14), kWhite);
    EXPECT_EQ(stage->pixel(100, 60), kRed);
    EXPECT_EQ(stage->pixel(55, 55), kWhite) << "no line from the anchor";
    EXPECT_TRUE(stage->enabled);
}

// For tool 3 the on points lie on the last segment, (100, 100) to (300, 200); for 4 and 5 they are
// the midpoints of that box's sides, tool 4 leaving the corner at (102, 102) white and tool 5
// leaving the centre white; none of the first shape's points remain.
TEST_F(Overlay, RubberBandShapesLeaveOnlyTheLastOne)
{
    struct Case {
        int tool;
        std::vector<std::pair<int, int>> on, off;
    };
    // Each drags from (100, 100) to (300, 300), then to (300, 200).
    const Case cases[] = {
        {3, {{200, 150}, {100, 100}, {300, 200}}, {{200, 200}, {300, 300}}},
        {4, {{200, 100}, {100, 150}, {300, 150}, {200, 200}}, {{200, 150}, {200, 300}, {102, 102}}},
        {5, {{200, 100}, {100, 150}, {300, 150}, {200, 200}}, {{200, 150}, {200, 300}, {300, 250}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tool);
        // Refilling and clearing stop an earlier case's shape and stored copy from reaching the
        // next.
        stage->fill(kWhite);
        ASSERT_EQ(ClearDC(), 0);
        stroke(c.tool, kRedIndex, 1, {{100, 100}, {300, 300}, {300, 200}});
        for (auto [x, y] : c.on)
            EXPECT_EQ(stage->pixel(x, y), kRed) << x << "," << y;
        for (auto [x, y] : c.off)
            EXPECT_EQ(stage->pixel(x, y), kWhite) << x << "," << y;
    }
}

TEST_F(Overlay, RubberBandGivesBackWhatItPassedOver)
{
    // Tool 5 in colour 1 from (50, 200) to (400, 220) makes a blue bar whose top edge passes
    // through (200, 200).
    stroke(5, 1, 2, {{50, 200}, {400, 220}}); // a blue bar, stored at mouse-up
    ASSERT_EQ(stage->pixel(200, 200), kBlue);
    ASSERT_EQ(GDIOverlay_MouseDown(200, 100), 0);
    ASSERT_EQ(GDIOverlay_MouseMove(3, kRedIndex, 4, 200, 300), 0); // crosses the bar
    ASSERT_EQ(stage->pixel(200, 200), kRed);
    // Width 4 gives a 5-pixel pen, so the restore must bring back (199, 200) as well as (200,
    // 200), where the first rubber-band line crossed the bar.
    ASSERT_EQ(GDIOverlay_MouseMove(3, kRedIndex, 4, 300, 100), 0); // moves off it
    ASSERT_EQ(GDIOverlay_MouseUp(300, 100), 0);
    EXPECT_EQ(stage->pixel(200, 200), kBlue);
    EXPECT_EQ(stage->pixel(199, 200), kBlue);
    EXPECT_EQ(stage->pixel(200, 250), kWhite);
}

TEST_F(Overlay, EraserWipesItsSquaresAndLeavesNoFrame)
{
    stroke(2, kRedIndex, 2, {{0, 100}, {639, 100}});
    ASSERT_EQ(GDIOverlay_MouseDown(150, 100), 0);
    for (int x : {150, 160, 170})
        ASSERT_EQ(GDIOverlay_MouseMove(6, 1, 2, x, 100), 0); // side 18, blue frame
    // At x = 170 a side of 18 puts the frame's right edge at 179.
    EXPECT_EQ(stage->pixel(179, 100), kBlue) << "the frame shows while erasing";
    EXPECT_EQ(stage->pixel(170, 100), kWhite);
    ASSERT_EQ(GDIOverlay_MouseUp(170, 100), 0);
    // Centres from 150 to 170 with half side 9 clear x 141 to 179; after mouse-up, that area and
    // the frame are all white.
    for (int y = 80; y <= 120; ++y)
        for (int x = 141; x <= 180; ++x)
            ASSERT_EQ(stage->pixel(x, y), kWhite) << x << "," << y;
    // The red line outside the erased squares stays.
    EXPECT_EQ(stage->pixel(130, 100), kRed);
    EXPECT_EQ(stage->pixel(190, 100), kRed);
}

TEST_F(Overlay, LaserDrawsAFilledCircleInEachColour)
{
    // The eight colours by index; index 0 is 0x010101, not pure black.
    const uint32_t expected[] = {0x010101, 0x0000FF, 0xFF0000, 0x00FF00,
                                 0xF0F0F0, 0xFF00FF, 0x00FFFF, 0xFFFF00};
    for (int colour = 0; colour < 8; ++colour) {
        SCOPED_TRACE(colour);
        stage->fill(kWhite);
        ASSERT_EQ(GDILaser(0, colour, 5, 200, 200), 0); // radius 10
        EXPECT_EQ(stage->pixel(200, 200), expected[colour]);
        // Radius 10 puts (208, 200) and (200, 192) inside; (213, 200) and (208, 208), about 11.3
        // from the centre, fall outside.
        EXPECT_EQ(stage->pixel(208, 200), expected[colour]);
        EXPECT_EQ(stage->pixel(200, 192), expected[colour]);
        EXPECT_EQ(stage->pixel(213, 200), kWhite);
        EXPECT_EQ(stage->pixel(208, 208), kWhite);
    }
}

TEST_F(Overlay, BadArgumentsDrawNothing)
{
    ASSERT_EQ(GDIOverlay_MouseDown(10, 10), 0);
    // Tools 1 and 7, colours 8 and -1, width -1 and laser colour 9 all give 2 and draw nothing.
    EXPECT_EQ(GDIOverlay_MouseMove(1, kRedIndex, 2, 100, 100), 2);
    EXPECT_EQ(GDIOverlay_MouseMove(7, kRedIndex, 2, 100, 100), 2);
    EXPECT_EQ(GDIOverlay_MouseMove(2, 8, 2, 100, 100), 2);
    EXPECT_EQ(GDIOverlay_MouseMove(2, -1, 2, 100, 100), 2);
    EXPECT_EQ(GDIOverlay_MouseMove(2, kRedIndex, -1, 100, 100), 2);
    EXPECT_EQ(GDILaser(0, 9, 2, 100, 100), 2);
    EXPECT_EQ(stage->count(kWhite), 640 * 480);
    CallerPicture picture(8, 8);
    // An 8-pixel row needs 32 bytes: a stride of 28 is too narrow, 34 is not a whole number of
    // pixels, and a null pixel pointer is refused too; each gives 2.
    PlexoSurface narrow = picture.surface;
    narrow.stride = 28;
    PlexoSurface empty = picture.surface;
    empty.pixels = nullptr;
    PlexoSurface unaligned = picture.surface;
    unaligned.stride = 34;
    for (PlexoSurface *bad : {&narrow, &empty, &unaligned}) {
        EXPECT_EQ(BackStore(bad), 2);
        EXPECT_EQ(DCtoImage(bad), 2);
        EXPECT_EQ(ImagetoDC(bad), 2);
    }
    EXPECT_EQ(DCtoImage(nullptr), 2);
    EXPECT_EQ(ImagetoDC(nullptr), 2);
}

// A refused surface gives 3 from the drawing exports, while BlendBitmap still returns 0.
TEST_F(Overlay, ARefusedSurfaceIsReported)
{
    stage->refuse = true;
    EXPECT_EQ(GDIOverlay_MouseDown(10, 10), 3);
    EXPECT_EQ(GDIOverlay_MouseMove(2, kRedIndex, 2, 100, 100), 3);
    EXPECT_EQ(GDILaser(0, kRedIndex, 2, 100, 100), 3);
    EXPECT_EQ(BlendBitmap(), 0);
}

TEST_F(Overlay, BlendBitmapDrawsADashedMagentaCircle)
{
    // A 640 by 640 stage holds the whole circle of radius 200 about (300, 300).
    attach(640, 640);
    EXPECT_EQ(BlendBitmap(), 1);
    int on = 0, gaps = 0;
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * M_PI / 180;
        // Adding 0.5 before truncation rounds each sample point to the nearest pixel; more than
        // 180 of the 360 points must be magenta and more than 20 not.
        const uint32_t p = stage->pixel(int(300.5 + 200 * std::cos(a)), int(300.5 + 200 * std::sin(a)));
        (p == 0xFF00FF ? on : gaps) += 1;
    }
    EXPECT_GT(on, 180);
    EXPECT_GT(gaps, 20) << "dashed, not solid";
    EXPECT_EQ(stage->pixel(300, 300), kWhite);
    // The centre and (300, 96), four pixels outside the top of the circle, stay white.
    EXPECT_EQ(stage->pixel(300, 96), kWhite);
}

TEST_F(Overlay, BackingCopyComesBackAfterTheSurfaceWasLost)
{
    // Before anything is stored there is no copy, which gives 4.
    EXPECT_EQ(Recover_Annotation(), 4);
    // A green (colour 3) rectangle from (20, 20) to (120, 90), stored at mouse-up; (70, 20) lies
    // on its top edge and (70, 55) inside it.
    stroke(5, 3, 3, {{20, 20}, {120, 90}});
    stage->fill(kWhite); // the stage lost its picture
    EXPECT_EQ(Recover_Annotation(), 0);
    EXPECT_EQ(stage->pixel(70, 20), 0x00FF00u);
    EXPECT_EQ(stage->pixel(70, 55), kWhite);
    EXPECT_EQ(ClearDC(), 0);
    EXPECT_EQ(stage->count(kWhite), 640 * 480);
    EXPECT_EQ(Recover_Annotation(), 4) << "ClearDC drops the copy";
}

TEST_F(Overlay, ClearDCThatFailsIsLoggedAndStillDropsTheCopy)
{
    std::vector<std::string> lines;
    // The sink collects log lines; it is reset before the vector it writes into goes out of scope.
    kestrix::platform::setLogSink([&](const std::string &line) { lines.push_back(line); });
    stroke(2, kRedIndex, 1, {{0, 0}, {50, 50}});
    stage->eraseFails = true;
    // The stage's erase fails, so ClearDC gives 3 and logs exactly one line, yet the next check
    // shows the stored copy is dropped anyway.
    EXPECT_EQ(ClearDC(), 3);
    kestrix::platform::setLogSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"GDIOverlay->EraseDC fail!!!"});
    EXPECT_EQ(Recover_Annotation(), 4);
}

TEST_F(Overlay, ResizeCodesStretchTheCopyBetweenVideoSizes)
{
    // A 1600 by 1200 stage holds the largest target size.
    attach(1600, 1200);
    struct Case {
        int code, fromWidth, fromHeight, toWidth, toHeight;
    };
    // Codes 4 to 9 each stretch one stored size to another; 0, 3 and 10 keep 800 by 600.
    const Case cases[] = {
        {4, 1600, 1200, 1024, 768}, {5, 1280, 960, 1024, 768}, {6, 1280, 800, 1024, 768},
        {7, 1024, 768, 1600, 1200}, {8, 1024, 768, 1280, 960}, {9, 1024, 768, 1280, 800},
        {0, 800, 600, 800, 600},    {3, 800, 600, 800, 600},   {10, 800, 600, 800, 600},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The stored picture: its bottom-right quarter red.
        CallerPicture picture(c.fromWidth, c.fromHeight);
        picture.block(c.fromWidth / 2, c.fromHeight / 2, c.fromWidth, c.fromHeight, kRed);
        // The size set here is the size BackStore records for the stored picture.
        GDIDCSize(c.fromWidth, c.fromHeight);
        ASSERT_EQ(BackStore(&picture.surface), 0);
        // Blue marks what Recover_Annotation_Resize did not write.
        stage->fill(kBlue);
        ASSERT_EQ(Recover_Annotation_Resize(c.code), 0);
        EXPECT_EQ(stage->pixel(c.toWidth * 3 / 4, c.toHeight * 3 / 4), kRed);
        EXPECT_EQ(stage->pixel(c.toWidth - 1, c.toHeight - 1), kRed);
        // Points two pixels on each side of the target's centre show the red quarter now starts at
        // half the new size.
        EXPECT_EQ(stage->pixel(c.toWidth / 2 + 2, c.toHeight / 2 + 2), kRed);
        EXPECT_EQ(stage->pixel(c.toWidth / 2 - 2, c.toHeight / 2 - 2), kWhite);
        EXPECT_EQ(stage->pixel(c.toWidth / 4, c.toHeight * 3 / 4), kWhite);
        if (c.toWidth < 1600) {
            EXPECT_EQ(stage->pixel(c.toWidth + 5, c.toHeight / 4), kBlue) << "outside is not touched";
        }
    }
}

TEST_F(Overlay, ImagesGoOntoTheSurfaceAndBack)
{
    CallerPicture picture(200, 100);
    picture.block(20, 20, 60, 60, kBlue);
    // ImagetoDC sets white as the colour key, enables drawing and stores what it drew.
    ASSERT_EQ(ImagetoDC(&picture.surface), 0);
    EXPECT_EQ(stage->colorKey, 0xFFFFFFu);
    EXPECT_TRUE(stage->enabled);
    EXPECT_EQ(stage->pixel(40, 40), kBlue);
    EXPECT_EQ(stage->pixel(100, 40), kWhite);

    stage->fill(kWhite);
    ASSERT_EQ(Recover_Annotation(), 0) << "ImagetoDC stores what it drew";
    EXPECT_EQ(stage->pixel(40, 40), kBlue);

    // With a 50 by 50 size only that corner goes into the 100 by 100 picture, so (55, 10) keeps
    // its black.
    GDIDCSize(50, 50);
    CallerPicture out(100, 100, 0x000000);
    ASSERT_EQ(DCtoImage(&out.surface), 0);
    EXPECT_EQ(out.at(40, 40), kBlue);
    EXPECT_EQ(out.at(10, 10), kWhite);
    EXPECT_EQ(out.at(55, 10), 0u) << "only the surface size is copied";

    // With the size cleared, DCtoImage fills the whole 30 by 30 picture, reaching (25, 25).
    GDIDCSize(0, 0);
    CallerPicture small(30, 30, 0x000000);
    ASSERT_EQ(DCtoImage(&small.surface), 0);
    EXPECT_EQ(small.at(25, 25), kBlue);
}

} // namespace
