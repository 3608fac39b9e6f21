// SPDX-License-Identifier: GPL-2.0-or-later
// The MJPEG decompressor: camera JPEG in, packed BGRx frames out, decoded on demand.
#include "jpeg_decoder.h"

#include "lazy_jpeg.h"
#include "platform/handover.h"

#include <gst/base/gstbasetransform.h>
#include <gst/gst.h>
#include <turbojpeg.h>

#include <initializer_list>

using kestrix::platform::HandedOverUse;
using kestrix::platform::handOver;
using kestrix::platform::takeOver;

struct KestrixJpegDec {
    GstBaseTransform parent;
    tjhandle decoder;
    int width;
    int height;
};
struct KestrixJpegDecClass {
    GstBaseTransformClass parent_class;
};

// The element's instance: a base transform, one turbojpeg handle used only to read frame headers
// and error text, and the stream size that setCaps takes from the negotiated input. width and
// height stay 0 until caps with a positive size are accepted.
G_DEFINE_TYPE(KestrixJpegDec, kestrix_jpeg_dec, GST_TYPE_BASE_TRANSFORM)

namespace {

// The cast holds because GstBaseTransform is the instance's first member, so the GObject pointer
// is also the KestrixJpegDec pointer.
KestrixJpegDec *self(gpointer object)
{
    return reinterpret_cast<KestrixJpegDec *>(object);
}

// Each structure keeps its size and rate and swaps its media type.
GstCaps *transformCaps(GstBaseTransform *, GstPadDirection direction, GstCaps *caps,
                       GstCaps *filter)
{
    GstCaps *result = gst_caps_new_empty();
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        const GstStructure *in = gst_caps_get_structure(caps, i);
        // A sink-side structure maps to packed BGRx raw video and a source-side one to bare
        // image/jpeg. For example, image/jpeg 1280x720 at 30/1 becomes video/x-raw BGRx 1280x720
        // at 30/1. Fields the input lacks stay absent, so they remain unrestricted.
        GstStructure *out = direction == GST_PAD_SINK
                                ? gst_structure_new("video/x-raw", "format", G_TYPE_STRING, "BGRx",
                                                    nullptr)
                                : gst_structure_new_empty("image/jpeg");
        for (const char *field : {"width", "height", "framerate", "pixel-aspect-ratio"}) {
            if (const GValue *value = gst_structure_get_value(in, field))
                gst_structure_set_value(out, field, value);
        }
        gst_caps_append_structure(result, out);
    }
    if (filter) {
        // GST_CAPS_INTERSECT_FIRST keeps the filter's order of preference. The intersection is new
        // caps, so the unfiltered result is released.
        GstCaps *intersected = gst_caps_intersect_full(filter, result, GST_CAPS_INTERSECT_FIRST);
        gst_caps_unref(result);
        result = intersected;
    }
    return result;
}

gboolean setCaps(GstBaseTransform *base, GstCaps *incaps, GstCaps *)
{
    // Only the first structure is read. Returning FALSE for a missing or non-positive size refuses
    // the caps, so frames are never checked against a zero size.
    const GstStructure *s = gst_caps_get_structure(incaps, 0);
    KestrixJpegDec *dec = self(base);
    const HandedOverUse use(dec);
    return gst_structure_get_int(s, "width", &dec->width)
           && gst_structure_get_int(s, "height", &dec->height) && dec->width > 0
           && dec->height > 0;
}

gboolean transformSize(GstBaseTransform *base, GstPadDirection direction, GstCaps *, gsize,
                       GstCaps *, gsize *othersize)
{
    // Only input-to-output sizes are answered. The output is width*height*4 whatever the JPEG's
    // size: for example, 640x480 gives 1,228,800 bytes.
    if (direction != GST_PAD_SINK)
        return FALSE;
    const KestrixJpegDec *dec = self(base);
    const HandedOverUse use(dec);
    *othersize = gsize(dec->width) * dec->height * 4;
    return TRUE;
}

gboolean getUnitSize(GstBaseTransform *, GstCaps *caps, gsize *size)
{
    const GstStructure *s = gst_caps_get_structure(caps, 0);
    int width = 0, height = 0;
    // The JPEG side has no fixed frame size, so only raw BGRx caps yield a unit size.
    if (!gst_structure_has_name(s, "video/x-raw") || !gst_structure_get_int(s, "width", &width)
        || !gst_structure_get_int(s, "height", &height))
        return FALSE;
    *size = gsize(width) * height * 4;
    return TRUE;
}

// Output buffers are made by prepareOutput, never from a pool: a pool would
// only hold frames of memory that is never used.
gboolean decideAllocation(GstBaseTransform *, GstQuery *query)
{
    // Every proposed pool is removed, not just the first one.
    while (gst_query_get_n_allocation_pools(query) > 0)
        gst_query_remove_nth_allocation_pool(query, 0);
    return TRUE;
}

// The decode itself waits until someone looks at the frame: here the frame's
// header is checked against the stream and its bytes are kept.
GstFlowReturn prepareOutput(GstBaseTransform *base, GstBuffer *inbuf, GstBuffer **outbuf)
{
    KestrixJpegDec *dec = self(base);
    const HandedOverUse use(dec);
    const HandedOverUse inputUse(inbuf);
    // The header is in the first piece; mapping the whole of a buffer in
    // pieces would join them, a copy of every frame.
    GstMemory *first = gst_buffer_n_memory(inbuf) > 0 ? gst_buffer_peek_memory(inbuf, 0) : nullptr;
    GstMapInfo in;
    if (!first || !gst_memory_map(first, &in, GST_MAP_READ))
        return GST_FLOW_ERROR;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    // A frame is kept only when its header parses and its size equals the negotiated one. A camera
    // frame of another size would not match the buffer size that downstream expects.
    const bool fits = tjDecompressHeader3(dec->decoder, in.data, in.size, &width, &height,
                                          &subsampling, &colorspace)
                          == 0
                      && width == dec->width && height == dec->height;
    gst_memory_unmap(first, &in);
    *outbuf = fits ? plexo::newLazyJpegBuffer(inbuf, width, height) : nullptr;
    if (!fits) {
        GST_ELEMENT_WARNING(base, STREAM, DECODE, ("Dropped a frame that does not decode"),
                            ("%s", tjGetErrorStr2(dec->decoder)));
        // This return makes the base class discard the frame and carry on streaming.
        return GST_BASE_TRANSFORM_FLOW_DROPPED;
    }
    if (!*outbuf) {
        GST_ELEMENT_ERROR(base, RESOURCE, NO_SPACE_LEFT, ("Out of memory for a camera frame"),
                          (nullptr));
        return GST_FLOW_ERROR;
    }
    // The buffer was made here rather than by the base class, so timestamps, flags and metadata
    // are copied over explicitly.
    GST_BASE_TRANSFORM_GET_CLASS(base)->copy_metadata(base, inbuf, *outbuf);
    return GST_FLOW_OK;
}

GstFlowReturn transform(GstBaseTransform *, GstBuffer *, GstBuffer *)
{
    // The base class still calls this after prepareOutput, so it must succeed without touching the
    // buffers.
    return GST_FLOW_OK; // prepareOutput made the whole frame
}

} // namespace

static void kestrix_jpeg_dec_finalize(GObject *object)
{
    takeOver(object);
    // The handle is checked because tjInitDecompress can fail and leave it null.
    if (self(object)->decoder)
        tjDestroy(self(object)->decoder);
    G_OBJECT_CLASS(kestrix_jpeg_dec_parent_class)->finalize(object);
}

static void kestrix_jpeg_dec_class_init(KestrixJpegDecClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = kestrix_jpeg_dec_finalize;
    GstElementClass *element = GST_ELEMENT_CLASS(klass);
    gst_element_class_set_static_metadata(element, "MJPEG to BGRx decoder", "Codec/Decoder/Video",
                                          "Decodes camera JPEG frames to packed BGRx", "Kestrix");
    static GstStaticPadTemplate sinkTemplate = GST_STATIC_PAD_TEMPLATE(
        "sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS("image/jpeg"));
    static GstStaticPadTemplate srcTemplate = GST_STATIC_PAD_TEMPLATE(
        "src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS("video/x-raw, format=(string)BGRx"));
    gst_element_class_add_static_pad_template(element, &sinkTemplate);
    gst_element_class_add_static_pad_template(element, &srcTemplate);
    GstBaseTransformClass *base = GST_BASE_TRANSFORM_CLASS(klass);
    base->transform_caps = transformCaps;
    base->set_caps = setCaps;
    base->transform_size = transformSize;
    base->get_unit_size = getUnitSize;
    base->transform = transform;
    base->decide_allocation = decideAllocation;
    base->prepare_output_buffer = prepareOutput;
    // Input and output caps always differ in media type. This setting also keeps the base class
    // from passing input buffers straight through.
    base->passthrough_on_same_caps = FALSE;
}

static void kestrix_jpeg_dec_init(KestrixJpegDec *dec)
{
    dec->decoder = tjInitDecompress();
    dec->width = 0;
    dec->height = 0;
    handOver(dec); // to the streaming thread, through the element's state change
}

namespace plexo {

GstElement *createJpegDecoder(const char *name)
{
    auto *element = static_cast<GstElement *>(g_object_new(kestrix_jpeg_dec_get_type(), nullptr));
    // Without a name, GStreamer's default unique name is kept.
    if (name)
        gst_object_set_name(GST_OBJECT(element), name);
    return element;
}

} // namespace plexo
