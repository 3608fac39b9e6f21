// SPDX-License-Identifier: GPL-2.0-or-later
// Control transfers on a USB device through libusb.
#include "linux/usb_vendor_device.h"

#include <fcntl.h>
#include <libusb.h>
#include <unistd.h>

#include <cerrno>

namespace kestrix::platform {

namespace {

// Maps libusb's negative error codes onto negative errno values, so callers of this class see one
// error convention. Any code not listed here becomes -EIO.
int errnoOf(int libusbError)
{
    switch (libusbError) {
    case LIBUSB_ERROR_NO_DEVICE: return -ENODEV;
    case LIBUSB_ERROR_NOT_FOUND: return -ENOENT;
    case LIBUSB_ERROR_ACCESS: return -EACCES;
    case LIBUSB_ERROR_TIMEOUT: return -ETIMEDOUT;
    case LIBUSB_ERROR_PIPE: return -EPIPE;
    case LIBUSB_ERROR_NO_MEM: return -ENOMEM;
    case LIBUSB_ERROR_INVALID_PARAM: return -EINVAL;
    default: return -EIO;
    }
}

} // namespace

std::array<uint8_t, 8> usbSetupPacket(const UsbControlRequest &r)
{
    // Multi-byte fields go low byte first, so a value of 0x0102 becomes the bytes 0x02 then 0x01,
    // and index and size follow the same rule.
    return {r.requestType, r.request, uint8_t(r.value), uint8_t(r.value >> 8),
            uint8_t(r.index), uint8_t(r.index >> 8), uint8_t(r.size), uint8_t(r.size >> 8)};
}

// Each device gets its own libusb context and opens the first device matching both ids. error,
// which may be null, receives 0 or a negative errno.
std::unique_ptr<LinuxUsbDevice> LinuxUsbDevice::openIds(uint16_t vendorId, uint16_t productId, int *error)
{
    libusb_context *context = nullptr;
    if (int r = libusb_init(&context); r < 0) {
        if (error)
            *error = errnoOf(r);
        return nullptr;
    }
    libusb_device_handle *handle = libusb_open_device_with_vid_pid(context, vendorId, productId);
    if (!handle) {
        // No object owns the context yet, so it has to be released here.
        libusb_exit(context);
        if (error)
            *error = -ENODEV;
        return nullptr;
    }
    if (error)
        *error = 0;
    // An fd of -1 tells the destructor that there is no descriptor of its own to close.
    return std::make_unique<LinuxUsbDevice>(context, handle, -1);
}

// Opens the usbfs file directly and has libusb wrap the descriptor, so no bus scan is needed. On
// every failure path the descriptor and any context are released before null is returned.
std::unique_ptr<LinuxUsbDevice> LinuxUsbDevice::openFile(const std::string &path, int *error)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = -errno;
        return nullptr;
    }
    libusb_context *context = nullptr;
    libusb_device_handle *handle = nullptr;
    int r = libusb_init(&context);
    if (r == 0)
        r = libusb_wrap_sys_device(context, intptr_t(fd), &handle);
    if (r < 0) {
        // libusb_init can fail and leave context null; only a context that was created is exited.
        if (context)
            libusb_exit(context);
        ::close(fd);
        if (error)
            *error = errnoOf(r);
        return nullptr;
    }
    if (error)
        *error = 0;
    return std::make_unique<LinuxUsbDevice>(context, handle, fd);
}

LinuxUsbDevice::LinuxUsbDevice(libusb_context *context, libusb_device_handle *handle, int fd)
    : context_(context)
    , handle_(handle)
    , fd_(fd)
{
}

// The handle is closed before the context it belongs to, and the descriptor the wrapped handle
// used is closed after both.
LinuxUsbDevice::~LinuxUsbDevice()
{
    libusb_close(handle_);
    libusb_exit(context_);
    if (fd_ >= 0)
        ::close(fd_);
}

int LinuxUsbDevice::control(UsbControlRequest &r)
{
    // r.data must hold r.size bytes. The result is the number of bytes transferred, or a negative
    // errno.
    const int n = libusb_control_transfer(handle_, r.requestType, r.request, r.value, r.index,
                                          r.data, r.size, r.timeoutMs);
    return n < 0 ? errnoOf(n) : n;
}

} // namespace kestrix::platform
