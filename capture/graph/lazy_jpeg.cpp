// SPDX-License-Identifier: GPL-2.0-or-later
// A GstMemory holding camera JPEG that turns into BGRx pixels only when mapped.
#include "lazy_jpeg.h"

#include "frame_store.h"
#include "platform/handover.h"
#include "tap_stats.h"

#include <gst/gst.h>
#include <turbojpeg.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

using kestrix::platform::HandedOverUse;
using kestrix::platform::handOver;
using kestrix::platform::takeOver;

namespace plexo {
namespace {

struct Block {
    std::unique_ptr<uint8_t[]> data;
    size_t capacity = 0;
};

// Frames come and go at the camera's rate with the same few sizes: reuse their
// blocks rather than fault fresh pages in for every frame.
class BlockPool
{
public:
    Block take(size_t size)
    {
        {
            std::lock_guard lock(m_mutex);
            for (auto it = m_free.begin(); it != m_free.end(); ++it) {
                if (it->capacity >= size && it->capacity <= size + size / 2) {
                    Block block = std::move(*it);
                    m_free.erase(it);
                    return block;
                }
            }
        }
        Block block;
        block.data.reset(new (std::nothrow) uint8_t[size]);
        block.capacity = block.data ? size : 0;
        return block;
    }
    void give(Block block)
    {
        if (!block.data)
            return;
        std::lock_guard lock(m_mutex);
        if (m_free.size() >= kKept)
            m_free.erase(m_free.begin()); // the oldest goes: sizes change with the format
        m_free.push_back(std::move(block));
    }

private:
    static constexpr size_t kKept = 6;
    std::mutex m_mutex;
    std::vector<Block> m_free;
};

BlockPool &pool()
{
    static BlockPool *blocks = new BlockPool; // outlives every frame, even at exit
    return *blocks;
}

// tjhandles are not shared between threads; frames are decoded on whichever
// thread reads them first.
struct ThreadDecoder {
    tjhandle handle = tjInitDecompress();
    ~ThreadDecoder()
    {
        if (handle)
            tjDestroy(handle);
    }
};
tjhandle threadDecoder()
{
    thread_local ThreadDecoder decoder;
    return decoder.handle;
}

struct LazyJpegMemory {
    GstMemory memory; // first: GStreamer sees only this part
    // The camera's own buffer, kept rather than copied (buffers are never
    // written while others hold them) and read only when decoded.
    GstBuffer *source = nullptr;
    int width = 0, height = 0;
    std::mutex decodeMutex;
    Block pixels;                   // filled on the first map
    std::atomic<bool> decoded{false}; // pixels complete and never changed again

    ~LazyJpegMemory()
    {
        if (source)
            gst_buffer_unref(source);
        pool().give(std::move(pixels));
    }
};

// The JPEG bytes of a frame while it is decoded. The frame may hold the only
// reference to the camera's buffer, and GStreamer joins a writable buffer's
// pieces in place when it is mapped, under any other thread reading it at the
// same time: so a buffer in one piece is read through that piece, and one in
// several pieces is copied out, never mapped.
class JpegBytes
{
public:
    explicit JpegBytes(GstBuffer *buffer)
    {
        if (gst_buffer_n_memory(buffer) == 1) {
            GstMemory *memory = gst_buffer_peek_memory(buffer, 0);
            if (gst_memory_map(memory, &m_map, GST_MAP_READ)) {
                m_memory = memory;
                m_data = m_map.data;
                m_size = m_map.size;
            }
            return;
        }
        const size_t size = gst_buffer_get_size(buffer);
        m_joined.reset(new (std::nothrow) uint8_t[size]);
        if (m_joined) {
            m_size = gst_buffer_extract(buffer, 0, m_joined.get(), size);
            m_data = m_joined.get();
        }
    }
    ~JpegBytes()
    {
        if (m_memory)
            gst_memory_unmap(m_memory, &m_map);
    }
    JpegBytes(const JpegBytes &) = delete;
    JpegBytes &operator=(const JpegBytes &) = delete;
    const uint8_t *data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    GstMemory *m_memory = nullptr;
    GstMapInfo m_map{};
    std::unique_ptr<uint8_t[]> m_joined;
    const uint8_t *m_data = nullptr;
    size_t m_size = 0;
};

LazyJpegMemory *lazyOf(GstMemory *memory)
{
    return reinterpret_cast<LazyJpegMemory *>(memory);
}

// A shared view of a frame (a copied buffer) holds no data: its parent does.
LazyJpegMemory *frameOf(GstMemory *memory)
{
    return lazyOf(memory->parent ? memory->parent : memory);
}

gpointer lazyMap(GstMemory *memory, gsize, GstMapFlags)
{
    LazyJpegMemory *m = frameOf(memory);
    const HandedOverUse use(m);
    std::lock_guard lock(m->decodeMutex);
    if (!m->decoded.load(std::memory_order_relaxed)) {
        const size_t pitch = size_t(m->width) * 4;
        m->pixels = pool().take(pitch * size_t(m->height));
        if (!m->pixels.data)
            return nullptr;
        TapTimer timer(tapStats().decoded, tapStats().decodeNs);
        const JpegBytes jpeg(m->source);
        if (!decodeJpegToBgrx(jpeg.data(), jpeg.size(), m->width, m->height,
                              m->pixels.data.get(), pitch, false))
            std::memset(m->pixels.data.get(), 0, pitch * size_t(m->height)); // black, not garbage
        m->decoded.store(true, std::memory_order_release);
    }
    return m->pixels.data.get();
}

void lazyUnmap(GstMemory *) {}

// Writers get plain memory with the decoded pixels.
GstMemory *lazyCopy(GstMemory *memory, gssize offset, gssize size)
{
    if (size < 0)
        size = gssize(memory->size) - offset;
    if (offset < 0 || size < 0 || gsize(offset + size) > memory->size)
        return nullptr;
    const auto *pixels = static_cast<const uint8_t *>(lazyMap(memory, memory->maxsize, GST_MAP_READ));
    if (!pixels)
        return nullptr;
    GstMemory *copy = gst_allocator_alloc(nullptr, gsize(size), nullptr);
    GstMapInfo out;
    if (!copy || !gst_memory_map(copy, &out, GST_MAP_WRITE)) {
        if (copy)
            gst_memory_unref(copy);
        return nullptr;
    }
    std::memcpy(out.data, pixels + memory->offset + offset, gsize(size));
    gst_memory_unmap(copy, &out);
    return copy;
}

// Buffers copied to change their metadata share the frame, still undecoded.
GstMemory *lazyShare(GstMemory *memory, gssize offset, gssize size)
{
    GstMemory *parent = memory->parent ? memory->parent : memory;
    if (size < 0)
        size = gssize(memory->size) - offset;
    auto *view = new (std::nothrow) LazyJpegMemory;
    if (!view)
        return nullptr;
    gst_memory_init(&view->memory,
                    GstMemoryFlags(GST_MINI_OBJECT_FLAGS(parent) | GST_MINI_OBJECT_FLAG_LOCK_READONLY),
                    memory->allocator, parent, memory->maxsize, memory->align,
                    memory->offset + gsize(offset), gsize(size));
    handOver(view);
    return &view->memory;
}

gboolean lazyIsSpan(GstMemory *, GstMemory *, gsize *)
{
    return FALSE;
}

} // namespace
} // namespace plexo

struct KestrixLazyJpegAllocator {
    GstAllocator parent;
};
struct KestrixLazyJpegAllocatorClass {
    GstAllocatorClass parent_class;
};

G_DEFINE_TYPE(KestrixLazyJpegAllocator, kestrix_lazy_jpeg_allocator, GST_TYPE_ALLOCATOR)

static GstMemory *kestrix_lazy_jpeg_alloc(GstAllocator *, gsize, GstAllocationParams *)
{
    return nullptr; // its memory is made only by newLazyJpegBuffer
}

static void kestrix_lazy_jpeg_free(GstAllocator *, GstMemory *memory)
{
    takeOver(plexo::lazyOf(memory)); // from every thread that used it
    delete plexo::lazyOf(memory);
}

static void kestrix_lazy_jpeg_allocator_class_init(KestrixLazyJpegAllocatorClass *klass)
{
    GstAllocatorClass *allocator = GST_ALLOCATOR_CLASS(klass);
    allocator->alloc = kestrix_lazy_jpeg_alloc;
    allocator->free = kestrix_lazy_jpeg_free;
}

static void kestrix_lazy_jpeg_allocator_init(KestrixLazyJpegAllocator *self)
{
    using namespace plexo;
    GstAllocator *allocator = GST_ALLOCATOR_CAST(self);
    allocator->mem_type = "KestrixLazyJpeg";
    allocator->mem_map = lazyMap;
    allocator->mem_unmap = lazyUnmap;
    allocator->mem_copy = lazyCopy;
    allocator->mem_share = lazyShare;
    allocator->mem_is_span = lazyIsSpan;
    GST_OBJECT_FLAG_SET(allocator, GST_ALLOCATOR_FLAG_CUSTOM_ALLOC);
}

namespace plexo {

namespace {
GstAllocator *lazyAllocator()
{
    static GstAllocator *allocator = [] {
        auto *made = static_cast<GstAllocator *>(
            g_object_new(kestrix_lazy_jpeg_allocator_get_type(), nullptr));
        gst_object_ref_sink(made);
        return made;
    }();
    return allocator;
}
} // namespace

bool decodeJpegToBgrx(const uint8_t *jpeg, size_t size, int width, int height, uint8_t *out,
                      size_t pitch, bool bottomUp)
{
    tjhandle decoder = threadDecoder();
    if (!decoder || !jpeg || size == 0 || width <= 0 || height <= 0)
        return false;
    // Chroma is upsampled by repeating it, as the usual I420 to RGB conversion
    // does: smoothing it costs a tenth of the decode and shows nowhere.
    const int flags = TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE | (bottomUp ? TJFLAG_BOTTOMUP : 0);
    if (tjDecompress2(decoder, jpeg, static_cast<unsigned long>(size), out, width, int(pitch),
                      height, TJPF_BGRX, flags)
        == 0)
        return true;
    // A warning means the picture is whole, with damaged blocks filled in.
    return tjGetErrorCode(decoder) == TJERR_WARNING;
}

GstBuffer *newLazyJpegBuffer(GstBuffer *jpeg, int width, int height)
{
    if (!jpeg || gst_buffer_get_size(jpeg) == 0 || width <= 0 || height <= 0)
        return nullptr;
    auto *m = new (std::nothrow) LazyJpegMemory;
    if (!m)
        return nullptr;
    m->source = gst_buffer_ref(jpeg);
    m->width = width;
    m->height = height;
    const gsize pixelBytes = gsize(width) * gsize(height) * 4;
    gst_memory_init(&m->memory, GST_MEMORY_FLAG_READONLY, lazyAllocator(), nullptr, pixelBytes, 0,
                    0, pixelBytes);
    handOver(m); // to whichever thread maps or reads the frame
    GstBuffer *buffer = gst_buffer_new();
    gst_buffer_append_memory(buffer, &m->memory);
    return buffer;
}

int coveringDivisor(int width, int height, int minWidth, int minHeight)
{
    if (minWidth <= 0 || minHeight <= 0)
        return 1;
    int divisor = 1;
    for (int next = 2; next <= 8; next *= 2) {
        // Rounded up, as the decoder sizes its scaled pictures.
        if ((width + next - 1) / next < minWidth || (height + next - 1) / next < minHeight)
            break;
        divisor = next;
    }
    return divisor;
}

LazyWrite writeLazyJpegCoveringBottomUp(GstBuffer *buffer, uint8_t *dest, size_t capacity,
                                        int minWidth, int minHeight, int *width, int *height)
{
    if (!buffer || gst_buffer_n_memory(buffer) != 1)
        return LazyWrite::NotLazy;
    GstMemory *memory = gst_buffer_peek_memory(buffer, 0);
    if (memory->allocator != lazyAllocator())
        return LazyWrite::NotLazy;
    LazyJpegMemory *m = frameOf(memory);
    const HandedOverUse use(m);
    const size_t pitch = size_t(m->width) * 4;
    if (memory->offset != 0 || memory->size != pitch * size_t(m->height))
        return LazyWrite::NotLazy; // trimmed: read it through a map
    // Pixels someone decoded already are copied whole rather than decoded again.
    const bool decoded = m->decoded.load(std::memory_order_acquire);
    const int divisor = decoded ? 1 : coveringDivisor(m->width, m->height, minWidth, minHeight);
    const int outWidth = (m->width + divisor - 1) / divisor;
    const int outHeight = (m->height + divisor - 1) / divisor;
    if (width)
        *width = outWidth;
    if (height)
        *height = outHeight;
    if (size_t(outWidth) * size_t(outHeight) * 4 > capacity)
        return LazyWrite::Failed;
    if (decoded) {
        TapTimer timer(tapStats().copied, tapStats().copyNs);
        copyRowsBottomUp(dest, m->pixels.data.get(), pitch, pitch, size_t(m->height));
        return LazyWrite::Written;
    }
    TapTimer timer(tapStats().decoded, tapStats().decodeNs);
    const JpegBytes jpeg(m->source);
    return decodeJpegToBgrx(jpeg.data(), jpeg.size(), outWidth, outHeight, dest,
                            size_t(outWidth) * 4, true)
               ? LazyWrite::Written
               : LazyWrite::Failed;
}

LazyWrite writeLazyJpegBottomUp(GstBuffer *buffer, uint8_t *dest)
{
    return writeLazyJpegCoveringBottomUp(buffer, dest, SIZE_MAX, 0, 0, nullptr, nullptr);
}

} // namespace plexo
