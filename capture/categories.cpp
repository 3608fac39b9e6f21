// SPDX-License-Identifier: GPL-2.0-or-later
// Device and filter categories: the EnumCategoryFilters and GetCategoryInfo exports.
#include "categories.h"

#include "graph/compressors.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "result.h"
#include "state.h"

#include <algorithm>
#include <iterator>
#include <cerrno>
#include <cstring>
#include <gst/gst.h>
#include <sys/mman.h>
#include <unistd.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Links an identifier to its enum value and its listed name.
struct CategoryEntry {
    PlexoGuid guid;
    Category category;
    const char *name; // as GetCategoryInfo gives it
};

// In the order GetCategoryInfo lists them.
const CategoryEntry categoryTable[] = {
    {PLEXO_CATEGORY_AUDIO_CAPTURE_SOURCES, Category::AudioCaptureSources, "Audio Capture Sources"},
    {PLEXO_CATEGORY_AUDIO_COMPRESSORS, Category::AudioCompressors, "Audio Compressors"},
    {PLEXO_CATEGORY_AUDIO_RENDERERS, Category::AudioRenderers, "Audio Renderers"},
    {PLEXO_CATEGORY_ALL_FILTERS, Category::AllFilters, "DirectShow Filters"},
    {PLEXO_CATEGORY_VIDEO_CAPTURE_SOURCES, Category::VideoCaptureSources, "Video Capture Sources"},
    {PLEXO_CATEGORY_VIDEO_COMPRESSORS, Category::VideoCompressors, "Video Compressors"},
};
// GetCategoryInfo writes exactly this many rows, so the caller's table must have room for all of
// them.
constexpr int kCategoryCount = int(std::size(categoryTable));

// Compares field by field, with data4 compared as bytes.
bool sameGuid(const PlexoGuid &a, const PlexoGuid &b)
{
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3
           && std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

// Names are appended even when listSources fails; the status is passed on, and EnumCategoryFilters
// ignores the list on a negative status.
int sourceNames(kestrix::platform::SourceCategory category, std::vector<std::string> *names)
{
    auto *bus = kestrix::platform::bus();
    if (!bus)
        return -ENODEV;
    std::vector<kestrix::platform::SourceInfo> sources;
    const int status = bus->listSources(category, &sources);
    for (const auto &source : sources)
        names->push_back(source.friendlyName);
    return status;
}

// Element factories whose class ("Codec/Encoder/Video") passes the test, by long name.
int factoryNames(bool (*wanted)(const std::string &klass), std::vector<std::string> *names)
{
    // Before the media framework is initialized nothing is listed and the call fails with -EAGAIN.
    if (!gst_is_initialized())
        return -EAGAIN;
    GList *factories = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_ANY,
                                                             GST_RANK_NONE);
    for (GList *item = factories; item; item = item->next) {
        auto *factory = GST_ELEMENT_FACTORY(item->data);
        const char *klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
        const char *longName =
            gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME);
        if (!klass || !longName)
            continue;
        if (wanted(klass))
            names->push_back(longName);
    }
    // Frees the list along with the factory references it holds.
    gst_plugin_feature_list_free(factories);
    // Sorted by long name; duplicate names are kept.
    std::sort(names->begin(), names->end());
    return 0;
}

// The row's identifier field has 32 bits (the table's layout is fixed), so
// the identifiers live in a page mapped below 4 GiB.
const PlexoGuid *categoryGuidsBelow4GiB()
{
    // Built once, on the first call; every later call returns the same pointer, or nullptr if no
    // low page could be mapped.
    static const PlexoGuid *const guids = []() -> const PlexoGuid * {
        static PlexoGuid table[kCategoryCount];
        for (int i = 0; i < kCategoryCount; ++i)
            table[i] = categoryTable[i].guid;
        // When the static copy already ends below 4 GiB, its addresses fit in 32 bits as they are.
        if (uintptr_t(&table[kCategoryCount - 1] + 1) <= 0xFFFFFFFFu)
            return table; // a 32-bit build
        // One page is far more than the six identifiers need (6 × 16 = 96 bytes).
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        void *memory = MAP_FAILED;
#ifdef MAP_32BIT
        // MAP_32BIT asks the kernel for an address in the low 2 GiB.
        memory = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_32BIT,
                      -1, 0);
#endif
        // Elsewhere: ask for low addresses as hints until one is granted.
        for (uintptr_t hint = 0x10000000; memory == MAP_FAILED && hint < 0xF0000000u;
             hint += 0x10000000) {
            // Without MAP_FIXED the hint may be ignored, so any mapping that ends above 4 GiB is
            // dropped; the hints tried are 0x10000000, 0x20000000 and so on up to 0xE0000000.
            memory = mmap(reinterpret_cast<void *>(hint), page, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory != MAP_FAILED && uintptr_t(memory) + page > 0xFFFFFFFFu) {
                munmap(memory, page);
                memory = MAP_FAILED;
            }
        }
        // With no low page, GetCategoryInfo writes 0 as every identifier.
        if (memory == MAP_FAILED)
            return nullptr;
        std::memcpy(memory, table, sizeof table);
        // Made read-only, so the identifiers handed out by address cannot be changed through them.
        mprotect(memory, page, PROT_READ);
        return static_cast<const PlexoGuid *>(memory);
    }();
    return guids;
}

// Case-sensitive substring test; "Sink/Audio" contains both "Sink" and "Audio".
bool has(const std::string &klass, const char *word)
{
    return klass.find(word) != std::string::npos;
}

} // namespace

// Linear search over the table; *category is left untouched when nothing matches.
bool categoryOf(const PlexoGuid &guid, Category *category)
{
    for (const auto &entry : categoryTable) {
        if (sameGuid(entry.guid, guid)) {
            *category = entry.category;
            return true;
        }
    }
    return false;
}

int categoryNames(Category category, std::vector<std::string> *names)
{
    // Cleared so the list holds only this category's names.
    names->clear();
    switch (category) {
    case Category::VideoCaptureSources:
        return sourceNames(kestrix::platform::SourceCategory::Video, names);
    case Category::AudioCaptureSources:
        return sourceNames(kestrix::platform::SourceCategory::Audio, names);
    // Both compressor categories read from one compressor list, split by kind.
    case Category::VideoCompressors:
    case Category::AudioCompressors:
        // Only what a recording can use: encoders the AVI multiplexer takes.
        for (const Compressor &c : compressors(category == Category::VideoCompressors
                                                   ? CompressorKind::Video
                                                   : CompressorKind::Audio))
            names->push_back(c.friendlyName);
        return 0;
    case Category::AudioRenderers:
        return factoryNames(
            [](const std::string &klass) { return has(klass, "Sink") && has(klass, "Audio"); },
            names);
    case Category::AllFilters:
        return factoryNames([](const std::string &) { return true; }, names);
    }
    // Reached only for a value outside the enum.
    return -EINVAL;
}

} // namespace plexo

extern "C" {

PLEXO_API PlexoResult EnumCategoryFilters(const PlexoGuid *category, char *names, int size)
{
    plexo::Category which;
    // A null pointer or an unknown identifier fails before anything is listed.
    if (!category || !names || !plexo::categoryOf(*category, &which)) {
        logAt(logcat::Discovery, LogLevel::Error, "CreateClassEnumerator fail !!!");
        return PLEXO_E_INVALIDARG;
    }
    std::vector<std::string> list;
    if (const int status = plexo::categoryNames(which, &list); status < 0) {
        logAt(logcat::Discovery, LogLevel::Error, "CreateClassEnumerator fail !!!");
        return plexo::resultFromErrno(status);
    }
    // A size of zero or less gives a limit of 0, so the first non-empty name returns 1.
    const size_t limit = size > 0 ? static_cast<size_t>(size) : 0;
    size_t written = 0;
    for (const auto &name : list) {
        if (name.empty())
            continue;
        // Names are packed as consecutive NUL-terminated strings. With size 10, "cam1" takes bytes
        // 0–4 (written 5); a second "cam2" gives 4 + 5 = 9 < 10, so it is copied and written
        // becomes 10; a third name would return 1 and keep the names already copied.
        if (name.size() + written >= limit)
            return 1;
        std::memcpy(names + written, name.c_str(), name.size() + 1);
        written += name.size() + 1;
    }
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult GetCategoryInfo(PlexoCategoryInfo *table, int *count)
{
    using plexo::categoryTable;
    if (!table || !count)
        return PLEXO_E_POINTER;
    const PlexoGuid *guids = plexo::categoryGuidsBelow4GiB();
    for (int i = 0; i < plexo::kCategoryCount; ++i) {
        // The identifier is the 32-bit address of the low copy of the row's GUID, or 0 when none
        // exists.
        table[i].category = guids ? uint32_t(uintptr_t(&guids[i])) : 0;
        // Zeroed first so that every byte past the copied name is zero.
        std::memset(table[i].name, 0, sizeof table[i].name);
        plexo::copyBounded(table[i].name, sizeof table[i].name, categoryTable[i].name);
    }
    *count = plexo::kCategoryCount;
    return PLEXO_S_OK;
}

} // extern "C"
