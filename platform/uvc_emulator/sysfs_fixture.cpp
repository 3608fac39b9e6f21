// SPDX-License-Identifier: GPL-2.0-or-later
// The sysfs entries of the emulated cameras, written below a directory of their own.
#include "sysfs_fixture.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kestrix::uvcemu {

namespace fs = std::filesystem;

namespace {

// Plain storage: it is set while the library's static objects may still be unmade.
char temporaryRoot[4096];

// Registered with atexit only for a directory that write() created; the error_code overload keeps
// failures at exit quiet.
void removeTemporaryRoot()
{
    std::error_code ignored;
    fs::remove_all(temporaryRoot, ignored);
}

bool writeText(const fs::path &path, const std::string &text)
{
    // Binary mode writes the text byte for byte; the result is false if the file could not be
    // opened or written.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

std::string hex4(uint16_t value)
{
    // Four lowercase hex digits and a newline, so 0x1d4d gives "1d4d\n"; seven characters and the
    // terminator fit in eight bytes.
    char text[8];
    std::snprintf(text, sizeof text, "%04x\n", value);
    return text;
}

} // namespace

void SysfsFixture::addCamera(const std::string &node, const std::string &busPosition,
                             const platform::sim::DeviceConfig &config,
                             const std::vector<XuUnit> &units)
{
    int minor = 0;
    size_t digits = node.size();
    // The minor is the node name's trailing digits: for "/dev/video12" the scan stops at 'o' and
    // atoi reads 12. A name with no trailing digits gets minor 0.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(node[digits - 1])))
        --digits;
    minor = std::atoi(node.c_str() + digits);
    entries_.push_back({node, minor, busPosition, config, units});
}

void SysfsFixture::addDisk(const std::string &node, const std::string &vendor,
                           const std::string &model)
{
    disks_.push_back({node, vendor, model});
}

int SysfsFixture::write()
{
    std::string root;
    // A non-empty KESTRIX_UVC_SYSFS is used as it stands and is never removed; otherwise a new
    // directory is made under TMPDIR, or /tmp when that is unset or empty.
    if (const char *given = std::getenv("KESTRIX_UVC_SYSFS"); given && *given) {
        root = given;
    } else {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrix-uvc-sysfs-XXXXXX";
        // mkdtemp replaces the XXXXXX in the buffer itself, which is why pattern's data is passed;
        // on failure the negated errno is returned.
        if (!mkdtemp(pattern.data()))
            return -errno;
        root = pattern;
        std::snprintf(temporaryRoot, sizeof temporaryRoot, "%s", root.c_str());
        std::atexit(removeTemporaryRoot);
    }
    std::error_code error;
    for (const Entry &e : entries_) {
        const fs::path device = fs::path(root) / "devices/pci0000:00/usb1" / e.busPosition;
        const fs::path interface = device / (e.busPosition + ":1.0");
        const fs::path video = fs::path(root) / "class/video4linux" / fs::path(e.node).filename();
        const fs::path busLink = fs::path(root) / "bus/usb/devices" / e.busPosition;
        for (const fs::path &dir : {interface, video, busLink.parent_path()})
            fs::create_directories(dir, error);
        const auto &c = e.config;
        const auto descriptors = usbDescriptors(c.vendorId, c.productId, c.revision, e.units);
        // The && chain stops at the first file that fails, and any failure gives -EIO.
        bool ok = writeText(device / "idVendor", hex4(c.vendorId))
                  && writeText(device / "idProduct", hex4(c.productId))
                  && writeText(device / "bcdDevice", hex4(c.revision))
                  && writeText(device / "product", c.product + "\n")
                  && writeText(device / "descriptors",
                               std::string(descriptors.begin(), descriptors.end()))
                  && writeText(interface / "bInterfaceClass", "0e\n")
                  && writeText(video / "name", c.friendlyName + "\n")
                  && writeText(video / "index", "0\n")
                  && writeText(video / "dev", "81:" + std::to_string(e.minor) + "\n")
                  && writeText(video / "uevent", "MAJOR=81\nMINOR=" + std::to_string(e.minor)
                                                     + "\nDEVNAME=" + fs::path(e.node).filename().string()
                                                     + "\n");
        if (!ok)
            return -EIO;
        // An existing link is removed first, because the symlink cannot be created over an
        // existing name; this lets write() run again over a reused root.
        fs::remove(video / "device", error);
        // The link is relative. With busPosition "1-2" and node video0 it points to
        // ../../../devices/pci0000:00/usb1/1-2/1-2:1.0.
        fs::create_directory_symlink(fs::relative(interface, video), video / "device", error);
        const fs::path charLink = fs::path(root) / "dev/char" / ("81:" + std::to_string(e.minor));
        fs::create_directories(charLink.parent_path(), error);
        fs::remove(charLink, error);
        fs::create_directory_symlink(fs::relative(video, charLink.parent_path()), charLink, error);
        fs::remove(busLink, error);
        fs::create_directory_symlink(fs::relative(device, busLink.parent_path()), busLink, error);
        if (error)
            return -error.value();
    }
    for (const DiskEntry &d : disks_) {
        const fs::path block = fs::path(root) / "class/block" / fs::path(d.node).filename();
        fs::create_directories(block / "device", error);
        char vendor[16], model[24];
        // Vendor is padded or cut to 8 columns and model to 16, each with a newline; the buffers
        // hold 10 and 18 bytes with room to spare.
        std::snprintf(vendor, sizeof vendor, "%-8.8s\n", d.vendor.c_str());
        std::snprintf(model, sizeof model, "%-16.16s\n", d.model.c_str());
        if (!writeText(block / "removable", "1\n") || !writeText(block / "device/vendor", vendor)
            || !writeText(block / "device/model", model))
            return -EIO;
    }
    // The last argument 0 keeps a PLEXO_SYSFS_ROOT that is already set.
    setenv("PLEXO_SYSFS_ROOT", root.c_str(), 0);
    // root_ is set only after every camera and disk was written.
    root_ = root;
    return 0;
}

} // namespace kestrix::uvcemu
