// SPDX-License-Identifier: GPL-2.0-or-later
// The real device bus: GStreamer's device monitor for sources, sysfs for USB facts.
#include "linux/linux_bus.h"

#include "linux/alsa_mixer.h"
#include "linux/v4l2_camera.h"
#include "linux/scsi_disk.h"
#include "linux/usb_vendor_device.h"
#include "platform/log.h"

#include <algorithm>
#include <cerrno>
#include <gst/gst.h>
#include <linux/videodev2.h>

namespace kestrix::platform {

namespace {

// A missing structure and a missing key both give an empty string, which callers treat as not
// found.
std::string stringProperty(const GstStructure *properties, const char *name)
{
    const char *value = properties ? gst_structure_get_string(properties, name) : nullptr;
    return value ? value : "";
}

// The device node a source stands for, whichever provider listed it.
std::string nodeOf(GstDevice *device)
{
    // The first non-empty value among the V4L2, generic and ALSA path properties wins, so a device
    // listed by more than one provider maps to the same node, such as "/dev/video0"; the copy of
    // the properties is freed before returning.
    GstStructure *properties = gst_device_get_properties(device);
    std::string node = stringProperty(properties, "api.v4l2.path");
    if (node.empty())
        node = stringProperty(properties, "device.path");
    if (node.empty())
        node = stringProperty(properties, "api.alsa.path");
    if (properties)
        gst_structure_free(properties);
    return node;
}

// uvcvideo gives each camera a second node for metadata; only capture nodes are sources.
bool isCaptureNode(const std::string &node)
{
    // A node that cannot be opened or queried counts as not a capture node, so it is left out
    // rather than reported as an error.
    V4l2Device device;
    if (device.open(node) < 0)
        return false;
    v4l2_capability capability = {};
    if (device.ioctl(VIDIOC_QUERYCAP, &capability) < 0)
        return false;
    // When the driver sets V4L2_CAP_DEVICE_CAPS, capabilities describes the whole device and
    // device_caps this node alone; only the latter tells a metadata node apart from the capture
    // node of the same camera.
    const uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) ? capability.device_caps
                                                                          : capability.capabilities;
    return caps & V4L2_CAP_VIDEO_CAPTURE;
}

} // namespace

LinuxBus::LinuxBus(std::string sysfsRoot)
    : sysfs_(std::move(sysfsRoot))
{
}

int LinuxBus::listSources(SourceCategory category, std::vector<SourceInfo> *sources)
{
    // The list is cleared first, so it only ever holds what this call found; if GStreamer cannot
    // be initialized the call ends with -EAGAIN and an empty list.
    sources->clear();
    if (!gst_is_initialized() && !gst_init_check(nullptr, nullptr, nullptr))
        return -EAGAIN;

    GstDeviceMonitor *monitor = gst_device_monitor_new();
    const char *klass = category == SourceCategory::Video ? "Video/Source" : "Audio/Source";
    gst_device_monitor_add_filter(monitor, klass, nullptr);
    // A PipeWire provider hides the V4L2 devices it wraps; we want every one and
    // keep the first listing of each node below.
    gst_device_monitor_set_show_all_devices(monitor, TRUE);
    GList *devices = gst_device_monitor_get_devices(monitor);

    for (GList *item = devices; item; item = item->next) {
        GstDevice *device = GST_DEVICE(item->data);
        SourceInfo info;
        gchar *name = gst_device_get_display_name(device);
        info.friendlyName = name ? name : "";
        g_free(name);
        info.node = nodeOf(device);
        // Only sources with a node are compared, so entries without one are never dropped as
        // duplicates; entries with no display name are dropped either way.
        const bool duplicate =
            !info.node.empty()
            && std::any_of(sources->begin(), sources->end(),
                           [&](const SourceInfo &seen) { return seen.node == info.node; });
        if (duplicate || info.friendlyName.empty())
            continue;
        // Only /dev nodes are looked up in sysfs, by their name with the "/dev/" prefix cut
        // ("/dev/video0" gives "video0"); a device not found on USB keeps an empty devicePath.
        if (category == SourceCategory::Video && info.node.rfind("/dev/", 0) == 0) {
            UsbDeviceInfo usb;
            if (sysfs_.usbDeviceOfVideoNode(info.node.substr(5), &usb) == 0)
                info.devicePath = SysfsReader::devicePath(usb, info.node);
        }
        sources->push_back(std::move(info));
    }
    // Frees the list and drops the reference held on each device, then releases the monitor
    // itself.
    g_list_free_full(devices, gst_object_unref);
    gst_object_unref(monitor);

    // Nodes the monitor did not report (no udev, or a tree given by
    // PLEXO_SYSFS_ROOT) are still cameras: list them from sysfs.
    std::vector<SourceInfo> nodes;
    // A failed sysfs listing is ignored, and the monitor's sources are still returned with 0;
    // sysfs nodes that are already listed or lack a capture capability are skipped.
    if (category == SourceCategory::Video && sysfs_.listVideoNodes(&nodes) == 0) {
        for (SourceInfo &info : nodes) {
            const bool seen = std::any_of(sources->begin(), sources->end(),
                                          [&](const SourceInfo &s) { return s.node == info.node; });
            if (seen || !isCaptureNode(info.node))
                continue;
            UsbDeviceInfo usb;
            if (sysfs_.usbDeviceOfVideoNode(info.node.substr(5), &usb) == 0)
                info.devicePath = SysfsReader::devicePath(usb, info.node);
            sources->push_back(std::move(info));
        }
    }
    return 0;
}

int LinuxBus::listUsbDevices(std::vector<UsbDeviceInfo> *devices)
{
    return sysfs_.listUsbDevices(devices);
}

int LinuxBus::listDisks(std::vector<DiskInfo> *disks)
{
    return sysfs_.listRemovableDisks(disks);
}

int LinuxBus::listMixers(std::vector<MixerInfo> *mixers)
{
    return listAlsaMixers(mixers);
}

std::unique_ptr<Camera> LinuxBus::openCamera(const SourceInfo &source, int *error)
{
    int status = 0;
    std::unique_ptr<Camera> camera;
    // Only names beginning with "/dev/video" are opened; anything else fails with -ENODEV before
    // the device is touched.
    if (source.node.rfind("/dev/video", 0) != 0) {
        status = -ENODEV; // not a V4L2 node (e.g. a PipeWire-only source)
    } else {
        auto device = std::make_unique<V4l2Device>();
        status = device->open(source.node);
        if (status == 0) {
            // Extension units come from the USB descriptors; a camera without
            // readable descriptors still streams and takes standard controls.
            std::vector<ExtensionUnit> units;
            std::string directory;
            std::vector<uint8_t> descriptors;
            // If either lookup fails, units stays empty and the camera still opens.
            if (sysfs_.usbDirectoryOfVideoNode(source.node.substr(5), &directory) == 0
                && SysfsReader::readDescriptors(directory, &descriptors) == 0)
                units = parseExtensionUnits(descriptors.data(), descriptors.size());
            camera = std::make_unique<V4l2Camera>(source, std::move(device), std::move(units));
        }
    }
    // On failure camera stays null and the error is logged; error may be null, and on success it
    // is set to 0.
    if (status < 0)
        logLine("v4l2: cannot open %s (error %d)", source.node.c_str(), status);
    if (error)
        *error = status;
    return camera;
}

// The remaining opens forward their arguments unchanged to the backend classes and return whatever
// those return.
std::unique_ptr<Disk> LinuxBus::openDisk(const std::string &node, int *error)
{
    return LinuxDisk::open(node, error);
}

std::unique_ptr<UsbDevice> LinuxBus::openUsbDevice(uint16_t vendorId, uint16_t productId, int *error)
{
    return LinuxUsbDevice::openIds(vendorId, productId, error);
}

std::unique_ptr<UsbDevice> LinuxBus::openUsbDeviceFile(const std::string &path, int *error)
{
    return LinuxUsbDevice::openFile(path, error);
}

std::unique_ptr<Mixer> LinuxBus::openMixer(const std::string &id, int *error)
{
    return AlsaMixer::open(id, error);
}

} // namespace kestrix::platform
