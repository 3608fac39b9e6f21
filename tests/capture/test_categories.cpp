// SPDX-License-Identifier: GPL-2.0-or-later
// EnumCategoryFilters: packing names into the caller's buffer, and the categories.
#include "categories.h"
#include "attach_scenario.h"
#include "library.h"
#include "plexo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The category GUID passed by address to EnumCategoryFilters in the tests below.
const PlexoGuid videoSources = PLEXO_CATEGORY_VIDEO_CAPTURE_SOURCES;

} // namespace

TEST(EnumCategoryFilters, StopsBeforeTheBufferWouldOverflow)
{
    // Two simulated devices, listed as Camera-8 then X. Names are packed as null-terminated
    // strings one after another, taking 9 and 2 bytes. A result of 1 means not every name fitted,
    // and 0 means all did.
    attachScenarioText("device a\nname Camera-8\nusb 1d4d:6003\ndevice b\nname X\nusb 1d4d:6005\n");
    const struct {
        int size;
        PlexoResult result;
        const char *written; // names joined by '|'
    } cases[] = {
        {10, 1, "Camera-8"},   // 9 bytes fit, the second name would reach the size
        {11, 0, "Camera-8|X"}, // exactly fits
        {9, 1, "Camera-8"},
        {8, 1, ""}, // the first name would reach the size
        {0, 1, ""},
        {-5, 1, ""},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.size);
        char buffer[32];
        // Filling the buffer with '#' marks every byte the call left alone, so both what was
        // packed and any write past the size become visible.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(EnumCategoryFilters(&videoSources, buffer, entry.size), entry.result);
        std::string joined;
        // Reads back consecutive null-terminated names up to the first untouched '#'.
        for (size_t at = 0; buffer[at] != '#' && at < sizeof buffer;) {
            const std::string name(buffer + at);
            joined += (joined.empty() ? "" : "|") + name;
            at += name.size() + 1;
        }
        EXPECT_EQ(joined, entry.written);
        // Nothing written at or past the size the caller gave.
        for (int at = std::max(entry.size, 0); at < static_cast<int>(sizeof buffer); ++at)
            ASSERT_EQ(buffer[at], '#') << at;
    }
}

TEST(EnumCategoryFilters, EmptyCategoryAndBadArguments)
{
    // An empty scenario leaves the category without members.
    attachScenarioText("");
    char buffer[8] = "unused";
    // No members still counts as success, and the buffer is not touched, not even with an empty
    // terminator.
    EXPECT_EQ(EnumCategoryFilters(&videoSources, buffer, sizeof buffer), PLEXO_S_OK);
    EXPECT_STREQ(buffer, "unused");

    const PlexoGuid unknown = {0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    // An unknown GUID, a null GUID and a null buffer are all invalid arguments, not an empty
    // result.
    EXPECT_EQ(EnumCategoryFilters(&unknown, buffer, sizeof buffer), PLEXO_E_INVALIDARG);
    EXPECT_EQ(EnumCategoryFilters(nullptr, buffer, sizeof buffer), PLEXO_E_INVALIDARG);
    EXPECT_EQ(EnumCategoryFilters(&videoSources, nullptr, 8), PLEXO_E_INVALIDARG);
}

// Framework categories are resolved through plexo::categoryOf, and their members are listed by the
// names these cases search for.
TEST(Categories, FrameworkCategoriesListElementsByLongName)
{
    const struct {
        PlexoGuid guid;
        const char *member;
        const char *nonMember;
    } cases[] = {
        {PLEXO_CATEGORY_VIDEO_COMPRESSORS, "JPEG image encoder", "Video test source"},
        {PLEXO_CATEGORY_AUDIO_RENDERERS, "Audio sink (ALSA)", "JPEG image encoder"},
        {PLEXO_CATEGORY_ALL_FILTERS, "Video test source", nullptr},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.member);
        plexo::Category category;
        ASSERT_TRUE(plexo::categoryOf(entry.guid, &category));
        std::vector<std::string> names;
        // categoryNames returns 0 on success and fills names.
        ASSERT_EQ(plexo::categoryNames(category, &names), 0);
        EXPECT_NE(std::find(names.begin(), names.end(), entry.member), names.end());
        // The all-filters case has no non-member to check.
        if (entry.nonMember) {
            EXPECT_EQ(std::find(names.begin(), names.end(), entry.nonMember), names.end());
        }
    }
}
