// SPDX-License-Identifier: GPL-2.0-or-later
// An opened camera: formats, controls, extension-unit requests, a source element.
#pragma once

#include "platform/types.h"

#include <vector>

typedef struct _GstElement GstElement;

namespace kestrix::platform {

// Every call returns 0 or a negative errno value; nothing throws.
class Camera
{
public:
    virtual ~Camera() = default;

    virtual const SourceInfo &info() const = 0;

    // The camera's capabilities in the order the device reports them.
    virtual std::vector<VideoFormat> formats() const = 0;

    virtual int queryControl(ControlId id, ControlRange *range) = 0;
    virtual int getControl(ControlId id, ControlValue *value) = 0;
    virtual int setControl(ControlId id, const ControlValue &value) = 0;

    // One extension-unit request; request.data holds request.size bytes.
    virtual int extensionUnit(XuRequest &request) = 0;

    // A new source element (floating reference) producing the given format,
    // ready to be added to a pipeline. Null on failure.
    virtual GstElement *createSourceElement(const VideoFormat &format) = 0;
};

} // namespace kestrix::platform
