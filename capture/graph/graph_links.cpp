// SPDX-License-Identifier: GPL-2.0-or-later
// Link helpers of the preview graph.
#include "graph_links.h"

#include "graph_state.h"
#include "jpeg_decoder.h"

#include <gst/gst.h>

#include <vector>

namespace plexo {

namespace {

// Only the first caps structure counts. ANY or empty caps, or a missing src pad, count as not
// JPEG.
bool deliversJpeg(GstElement *element)
{
    GstPad *pad = gst_element_get_static_pad(element, "src");
    if (!pad)
        return false;
    GstCaps *caps = gst_pad_query_caps(pad, nullptr);
    gst_object_unref(pad);
    bool jpeg = false;
    if (caps && !gst_caps_is_empty(caps) && !gst_caps_is_any(caps))
        jpeg = gst_structure_has_name(gst_caps_get_structure(caps, 0), "image/jpeg");
    if (caps)
        gst_caps_unref(caps);
    return jpeg;
}

// Searches only existing sink pads, so no request pad is created here. The pad is returned with a
// reference the caller must drop.
GstPad *freeSinkPad(GstElement *element)
{
    GstPad *found = nullptr;
    GstIterator *it = gst_element_iterate_sink_pads(element);
    GValue item = G_VALUE_INIT;
    while (!found && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstPad *pad = GST_PAD(g_value_get_object(&item));
        if (!gst_pad_is_linked(pad))
            found = GST_PAD(gst_object_ref(pad));
        // Resetting drops the item's reference before the next one.
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return found;
}

// Fails when b has no unlinked sink pad.
PlexoResult linkPads(GstPad *src, GstElement *b)
{
    GstPad *sink = freeSinkPad(b);
    if (!sink)
        return PLEXO_E_FAIL;
    const GstPadLinkReturn result = gst_pad_link(src, sink);
    gst_object_unref(sink);
    return result == GST_PAD_LINK_OK ? PLEXO_S_OK : PLEXO_E_FAIL;
}

} // namespace

// An element already in the pipeline counts as added; one inside another bin makes gst_bin_add
// fail.
bool addToGraph(GstElement *element)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.pipeline || !element)
        return false;
    if (GST_OBJECT_PARENT(element) == GST_OBJECT(graph.pipeline))
        return true;
    return gst_bin_add(GST_BIN(graph.pipeline), element);
}

// Adds both elements, then tries a direct link. Only if that fails and a offers JPEG is a new
// decoder placed between them.
PlexoResult connectFilters(GstElement *a, GstElement *b)
{
    MediaGraph &graph = mediaGraph();
    if (!a || !b || !graph.pipeline)
        return PLEXO_E_POINTER;
    if (!addToGraph(a) || !addToGraph(b))
        return PLEXO_E_FAIL;
    if (gst_element_link(a, b))
        return PLEXO_S_OK;
    if (!deliversJpeg(a))
        return PLEXO_E_FAIL;
    GstElement *decoder = createJpegDecoder(nullptr);
    if (!addToGraph(decoder))
        return PLEXO_E_FAIL;
    if (gst_element_link(a, decoder) && gst_element_link(decoder, b))
        return PLEXO_S_OK;
    // The decoder is detached and removed again so a failed attempt leaves no stray element;
    // removal drops the pipeline's reference.
    gst_element_unlink(a, decoder);
    gst_bin_remove(GST_BIN(graph.pipeline), decoder);
    return PLEXO_E_FAIL;
}

PlexoResult connectTeeOutput(int index, GstElement *b)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.smartTee || !b || !graph.pipeline)
        return PLEXO_E_POINTER;
    if (!addToGraph(b))
        return PLEXO_E_FAIL;
    // Outputs are requested in order, so src_0 is always the capture output.
    while (int(graph.smartTee->numsrcpads) <= index) {
        GstPad *pad = gst_element_request_pad_simple(graph.smartTee, "src_%u");
        if (!pad)
            return PLEXO_E_FAIL;
        gst_object_unref(pad);
    }
    // 16 bytes hold "src_", any int index and the terminator.
    char name[16];
    g_snprintf(name, sizeof name, "src_%d", index);
    GstPad *teePad = gst_element_get_static_pad(graph.smartTee, name);
    if (!teePad)
        return PLEXO_E_FAIL;
    // An output already in use is refused rather than relinked.
    if (gst_pad_is_linked(teePad)) {
        gst_object_unref(teePad);
        return PLEXO_E_FAIL;
    }
    PlexoResult result;
    if (index == 1) {
        // The preview output goes through a queue of at most 3 buffers with no byte or time limit.
        // It drops the oldest buffer, so a slow preview drops frames instead of blocking the tee.
        GstElement *queue = gst_element_factory_make("queue", "preview-queue");
        g_object_set(queue, "max-size-buffers", 3, "max-size-bytes", 0, "max-size-time",
                     guint64(0), "leaky", 2 /* downstream: drop the oldest */, nullptr);
        addToGraph(queue);
        GstPad *queueSink = gst_element_get_static_pad(queue, "sink");
        result = gst_pad_link(teePad, queueSink) == GST_PAD_LINK_OK ? connectFilters(queue, b)
                                                                     : PLEXO_E_FAIL;
        gst_object_unref(queueSink);
        // On failure the queue is detached from the tee and removed.
        if (result != PLEXO_S_OK) {
            gst_element_unlink(graph.smartTee, queue);
            gst_bin_remove(GST_BIN(graph.pipeline), queue);
        }
    } else {
        // Other outputs link straight to b's first free sink pad.
        result = linkPads(teePad, b);
    }
    gst_object_unref(teePad);
    return result;
}

// The pipeline goes to NULL first so no data flows while its elements are removed one by one.
void removeAllFilters()
{
    MediaGraph &graph = mediaGraph();
    if (!graph.pipeline)
        return;
    gst_element_set_state(graph.pipeline, GST_STATE_NULL);
    // Remove one at a time and start the listing again, as removals change it.
    for (;;) {
        GstIterator *it = gst_bin_iterate_elements(GST_BIN(graph.pipeline));
        GValue item = G_VALUE_INIT;
        GstElement *element = nullptr;
        // Only the first element is taken each round. g_value_dup_object keeps it alive after
        // removal drops the bin's reference.
        if (gst_iterator_next(it, &item) == GST_ITERATOR_OK)
            element = GST_ELEMENT(g_value_dup_object(&item));
        g_value_unset(&item);
        gst_iterator_free(it);
        if (!element)
            break;
        gst_element_set_state(element, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(graph.pipeline), element);
        gst_object_unref(element);
    }
}

PlexoResult stopGraph()
{
    MediaGraph &graph = mediaGraph();
    if (!graph.pipeline)
        return PLEXO_E_FAIL;
    // An asynchronous change counts as success; only an outright failure gives E_FAIL.
    return gst_element_set_state(graph.pipeline, GST_STATE_NULL) == GST_STATE_CHANGE_FAILURE
               ? PLEXO_E_FAIL
               : PLEXO_S_OK;
}

PlexoResult runGraph(unsigned timeoutMs)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.pipeline)
        return PLEXO_E_FAIL;
    GstStateChangeReturn result = gst_element_set_state(graph.pipeline, GST_STATE_PLAYING);
    // Waits up to timeoutMs for an asynchronous change, so 3000 waits at most 3 seconds.
    if (result == GST_STATE_CHANGE_ASYNC)
        result = gst_element_get_state(graph.pipeline, nullptr, nullptr, timeoutMs * GST_MSECOND);
    switch (result) {
    case GST_STATE_CHANGE_SUCCESS:
    // NO_PREROLL, which live sources return, counts as running.
    case GST_STATE_CHANGE_NO_PREROLL:
        return PLEXO_S_OK;
    // A change still pending after the wait means the timeout ran out.
    case GST_STATE_CHANGE_ASYNC:
        return kTimeout;
    default:
        return PLEXO_E_FAIL;
    }
}

} // namespace plexo
