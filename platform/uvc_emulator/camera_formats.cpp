// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated node's formats, sizes, intervals and stream parameters, chosen as uvcvideo chooses them.
#include "emulated_camera.h"

#include <algorithm>
#include <cstring>

namespace kestrix::uvcemu {

namespace {

// These formats are reported with V4L2_FMT_FLAG_COMPRESSED.
bool compressed(uint32_t pixelFormat)
{
    return pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_H264;
}

// Known formats get a fixed description; any other returns null, so enumFormat falls back to the
// fourcc string.
const char *descriptionOf(uint32_t pixelFormat)
{
    switch (pixelFormat) {
    case V4L2_PIX_FMT_MJPEG: return "Motion-JPEG";
    case V4L2_PIX_FMT_YUYV: return "YUYV 4:2:2";
    case V4L2_PIX_FMT_H264: return "H.264";
    case V4L2_PIX_FMT_NV12: return "Y/UV 4:2:0";
    default: return nullptr;
    }
}

} // namespace

int EmulatedCamera::enumFormat(v4l2_fmtdesc *description)
{
    if (!isCaptureType(description->type) || description->index >= formats_.size())
        return -EINVAL;
    const Format &format = formats_[description->index];
    // Index and type are kept aside because the whole structure is cleared before it is filled.
    const uint32_t index = description->index;
    const uint32_t type = description->type;
    std::memset(description, 0, sizeof *description);
    description->index = index;
    description->type = type;
    description->pixelformat = format.pixelFormat;
    description->flags = compressed(format.pixelFormat) ? V4L2_FMT_FLAG_COMPRESSED : 0;
    const char *text = descriptionOf(format.pixelFormat);
    // Copying at most size minus one bytes into the cleared array leaves it nul-terminated.
    std::strncpy(reinterpret_cast<char *>(description->description),
                 text ? text : format.fourcc.c_str(), sizeof description->description - 1);
    return 0;
}

int EmulatedCamera::enumFrameSizes(v4l2_frmsizeenum *size)
{
    // The first format with a matching pixel format answers. An index past its sizes, or a pixel
    // format not listed, gives -EINVAL.
    for (const Format &format : formats_) {
        if (format.pixelFormat != size->pixel_format)
            continue;
        if (size->index >= format.sizes.size())
            return -EINVAL;
        const Size &s = format.sizes[size->index];
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete.width = s.width;
        size->discrete.height = s.height;
        std::memset(size->reserved, 0, sizeof size->reserved);
        return 0;
    }
    return -EINVAL;
}

int EmulatedCamera::enumFrameIntervals(v4l2_frmivalenum *interval)
{
    for (const Format &format : formats_) {
        if (format.pixelFormat != interval->pixel_format)
            continue;
        for (const Size &s : format.sizes) {
            if (s.width != interval->width || s.height != interval->height)
                continue;
            if (interval->index >= s.fps.size())
                return -EINVAL;
            interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            // Rates are stored as frames per second and reported as the interval 1/fps, so 30
            // becomes 1/30.
            interval->discrete = {1, s.fps[interval->index]};
            std::memset(interval->reserved, 0, sizeof interval->reserved);
            return 0;
        }
    }
    return -EINVAL;
}

void EmulatedCamera::fillFormat(v4l2_format *format) const
{
    const Format &f = formats_[formatIndex_];
    const Size &s = f.sizes[sizeIndex_];
    std::memset(&format->fmt, 0, sizeof format->fmt);
    v4l2_pix_format &pix = format->fmt.pix;
    pix.width = s.width;
    pix.height = s.height;
    pix.pixelformat = f.pixelFormat;
    pix.field = V4L2_FIELD_NONE;
    // Bytes per line: two per pixel for YUYV, the luma row width for NV12, and 0 for every other
    // format. A 640-wide YUYV frame gives 1280.
    pix.bytesperline = f.pixelFormat == V4L2_PIX_FMT_YUYV ? s.width * 2
                       : f.pixelFormat == V4L2_PIX_FMT_NV12 ? s.width
                                                            : 0;
    pix.sizeimage = sizeImage();
    pix.colorspace = V4L2_COLORSPACE_SRGB;
    pix.priv = V4L2_PIX_FMT_PRIV_MAGIC;
}

// uvcvideo's choice: the named format (else the first), the listed size
// closest to the one asked for.
int EmulatedCamera::tryFormat(v4l2_format *format, const Format **chosen, const Size **size)
{
    if (!isCaptureType(format->type))
        return -EINVAL;
    v4l2_pix_format &pix = format->fmt.pix;
    // The last format with the requested pixel format wins; if none matches, the first listed
    // format is used.
    const Format *f = &formats_[0];
    for (const Format &candidate : formats_)
        if (candidate.pixelFormat == pix.pixelformat)
            f = &candidate;
    const Size *best = &f->sizes[0];
    uint64_t bestDistance = UINT64_MAX;
    for (const Size &s : f->sizes) {
        // Distance is the area the two rectangles do not share. Asking for 800x600: against
        // 640x480 it is 307200+480000-2*307200 = 172800, against 1280x720 it is
        // 921600+480000-2*480000 = 441600, so 640x480 wins. On a tie the earlier size is kept.
        const uint64_t overlap = uint64_t(std::min(s.width, pix.width)) * std::min(s.height, pix.height);
        const uint64_t distance = uint64_t(s.width) * s.height + uint64_t(pix.width) * pix.height - 2 * overlap;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &s;
        }
    }
    // fillFormat reads the current indices, so they are switched to the chosen pair and then
    // restored, and a trial leaves the node's format unchanged.
    const size_t savedFormat = formatIndex_, savedSize = sizeIndex_;
    formatIndex_ = size_t(f - formats_.data());
    sizeIndex_ = size_t(best - f->sizes.data());
    fillFormat(format);
    formatIndex_ = savedFormat;
    sizeIndex_ = savedSize;
    if (chosen)
        *chosen = f;
    if (size)
        *size = best;
    return 0;
}

int EmulatedCamera::setFormat(OpenFile &file, v4l2_format *format)
{
    const Format *f = nullptr;
    const Size *s = nullptr;
    if (const int status = tryFormat(format, &f, &s); status < 0)
        return status;
    // The trial fills the reply before the busy check, so a refused set still returns the format
    // it would have chosen. A change is refused while streaming or while any buffers exist.
    if (otherOwner(file) || streaming_ || !buffers_.empty())
        return -EBUSY;
    formatIndex_ = size_t(f - formats_.data());
    sizeIndex_ = size_t(s - f->sizes.data());
    // A new format resets the rate to the first rate listed for its size.
    fps_ = s->fps[0];
    return 0;
}

int EmulatedCamera::getParm(v4l2_streamparm *parm)
{
    if (!isCaptureType(parm->type))
        return -EINVAL;
    // Time per frame is reported as 1/fps, with the capability bit saying it can be set.
    std::memset(&parm->parm, 0, sizeof parm->parm);
    parm->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
    parm->parm.capture.timeperframe = {1, fps_};
    return 0;
}

int EmulatedCamera::setParm(OpenFile &file, v4l2_streamparm *parm)
{
    if (!isCaptureType(parm->type))
        return -EINVAL;
    if (otherOwner(file) || streaming_)
        return -EBUSY;
    const v4l2_fract wanted = parm->parm.capture.timeperframe;
    const Size &s = formats_[formatIndex_].sizes[sizeIndex_];
    uint32_t best = s.fps[0];
    // A zero numerator or denominator keeps the first listed rate. Asking 1/25 where 30 and 15 are
    // listed gives gaps of about 0.0067 and 0.0267, so 30 is chosen; on a tie the earlier rate is
    // kept.
    if (wanted.numerator && wanted.denominator) {
        // Nearest interval, compared as intervals as uvcvideo does.
        const double interval = double(wanted.numerator) / wanted.denominator;
        double bestGap = 1e9;
        for (uint32_t fps : s.fps) {
            const double gap = std::abs(1.0 / fps - interval);
            if (gap < bestGap) {
                bestGap = gap;
                best = fps;
            }
        }
    }
    fps_ = best;
    // The reply is rewritten with the rate actually chosen.
    return getParm(parm);
}

} // namespace kestrix::uvcemu
