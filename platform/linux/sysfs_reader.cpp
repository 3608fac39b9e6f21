// SPDX-License-Identifier: GPL-2.0-or-later
// Reads USB facts and removable disks from sysfs below a given root.
#include "linux/sysfs_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sys/stat.h>

namespace kestrix::platform {

namespace {

// One attribute, without its trailing newline. Sysfs attributes are small;
// anything past 4 KiB is not an attribute we want.
int readAttribute(const std::string &path, std::string *value)
{
    // The "e" mode flag of glibc opens the file close-on-exec.
    FILE *file = std::fopen(path.c_str(), "re");
    if (!file)
        return -errno;
    char buffer[4096];
    // At most 4095 bytes are read, so a longer attribute is silently cut.
    const size_t count = std::fread(buffer, 1, sizeof buffer - 1, file);
    const bool failed = std::ferror(file);
    // errno is saved before fclose can overwrite it.
    const int error = errno;
    std::fclose(file);
    if (failed)
        return error ? -error : -EIO;
    std::string text(buffer, count);
    // Sysfs ends attributes with a newline. Trailing CRs are removed as well.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    *value = text;
    return 0;
}

// The whole attribute must be hex. For example, "1d4d" gives 0x1D4D, while an empty value,
// trailing text or anything above 0xFFFF gives -EINVAL.
int readHex16(const std::string &path, uint16_t *value)
{
    std::string text;
    if (int status = readAttribute(path, &text); status < 0)
        return status;
    char *end = nullptr;
    const unsigned long parsed = std::strtoul(text.c_str(), &end, 16);
    if (text.empty() || *end != '\0' || parsed > 0xFFFF)
        return -EINVAL;
    *value = static_cast<uint16_t>(parsed);
    return 0;
}

bool isDirectory(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An unopenable directory yields an empty list. Names are sorted as text, so "1-10" comes before
// "1-2".
std::vector<std::string> entries(const std::string &directory)
{
    std::vector<std::string> names;
    DIR *dir = opendir(directory.c_str());
    if (!dir)
        return names;
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string baseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SysfsReader::SysfsReader(std::string root)
    : root_(std::move(root))
{
}

// The vendor and product ids are required. The revision and product string keep their defaults
// when unreadable. The bus position is the directory's last component, for example "1-2".
int SysfsReader::readUsbDevice(const std::string &directory, UsbDeviceInfo *info)
{
    UsbDeviceInfo result;
    if (int status = readHex16(directory + "/idVendor", &result.vendorId); status < 0)
        return status;
    if (int status = readHex16(directory + "/idProduct", &result.productId); status < 0)
        return status;
    // Devices without a revision or product string are still devices.
    readHex16(directory + "/bcdDevice", &result.revision);
    readAttribute(directory + "/product", &result.product);
    result.busPosition = baseName(directory);
    result.hardwareIds = hardwareIds(result);
    *info = std::move(result);
    return 0;
}

int SysfsReader::usbDirectoryOfVideoNode(const std::string &videoNode,
                                         std::string *directory) const
{
    // Rejecting an empty name or one containing '/' keeps the path exactly one entry below
    // class/video4linux.
    if (videoNode.empty() || videoNode.find('/') != std::string::npos)
        return -EINVAL;
    // realpath follows the device symlink into the real devices tree. The returned buffer is
    // malloc'd and freed below.
    char *resolved = realpath((root_ + "/class/video4linux/" + videoNode + "/device").c_str(),
                              nullptr);
    if (!resolved)
        return -errno;
    std::string path = resolved;
    std::free(resolved);

    // The node's device is a USB interface ("1-2:1.0"); its device is above it.
    // Stop at the first directory with USB ids, or at the top of the tree.
    for (int depth = 0; depth < 4 && path.size() > 1; ++depth) {
        struct stat ids;
        if (stat((path + "/idVendor").c_str(), &ids) == 0) {
            *directory = path;
            return 0;
        }
        // Removing the last component walks up one level. The size check stops the walk at the
        // root.
        path = path.substr(0, path.find_last_of('/'));
    }
    return -ENOENT;
}

int SysfsReader::usbDeviceOfVideoNode(const std::string &videoNode, UsbDeviceInfo *info) const
{
    std::string directory;
    if (const int status = usbDirectoryOfVideoNode(videoNode, &directory); status < 0)
        return status;
    return readUsbDevice(directory, info);
}

int SysfsReader::readDescriptors(const std::string &directory, std::vector<uint8_t> *bytes)
{
    bytes->clear();
    FILE *file = std::fopen((directory + "/descriptors").c_str(), "re");
    if (!file)
        return -errno;
    uint8_t buffer[4096];
    size_t count;
    // A configuration is at most 64 KiB; stop there whatever the file claims.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0 && bytes->size() < 65536)
        bytes->insert(bytes->end(), buffer, buffer + count);
    const bool failed = std::ferror(file);
    std::fclose(file);
    // On a read error the caller gets -EIO, with the bytes read so far left in *bytes.
    return failed ? -EIO : 0;
}

int SysfsReader::listUsbDevices(std::vector<UsbDeviceInfo> *devices) const
{
    devices->clear();
    const std::string base = root_ + "/bus/usb/devices";
    if (!isDirectory(base))
        return -ENOENT;
    for (const auto &name : entries(base)) {
        // Names with a colon, such as "1-2:1.0", are interfaces and are skipped. Root hubs such as
        // "usb1" are kept.
        if (name.find(':') != std::string::npos)
            continue; // an interface, not a device
        UsbDeviceInfo info;
        if (readUsbDevice(base + "/" + name, &info) == 0) {
            info.busPosition = name;
            devices->push_back(std::move(info));
        }
    }
    return 0;
}

int SysfsReader::listVideoNodes(std::vector<SourceInfo> *nodes) const
{
    nodes->clear();
    const std::string base = root_ + "/class/video4linux";
    if (!isDirectory(base))
        return -ENOENT;
    for (const auto &name : entries(base)) {
        // Only entries starting with "video" are listed.
        if (name.rfind("video", 0) != 0)
            continue;
        SourceInfo info;
        info.node = "/dev/" + name;
        // Nodes whose name attribute is unreadable or empty are left out.
        if (readAttribute(base + "/" + name + "/name", &info.friendlyName) < 0
            || info.friendlyName.empty())
            continue;
        nodes->push_back(std::move(info));
    }
    return 0;
}

int SysfsReader::listRemovableDisks(std::vector<DiskInfo> *disks) const
{
    disks->clear();
    const std::string base = root_ + "/class/block";
    if (!isDirectory(base))
        return -ENOENT;
    for (const auto &name : entries(base)) {
        // For example, "sdb" is kept, while "sdb1" (a partition) and "nvme0n1" are skipped.
        if (name.rfind("sd", 0) != 0 || name.find_first_of("0123456789") != std::string::npos)
            continue; // partitions and non-SCSI disks
        std::string removable;
        // Only disks whose removable attribute reads exactly "1" are listed.
        if (readAttribute(base + "/" + name + "/removable", &removable) < 0 || removable != "1")
            continue;
        DiskInfo disk;
        disk.node = "/dev/" + name;
        disk.removable = true;
        readAttribute(base + "/" + name + "/device/vendor", &disk.vendor);
        readAttribute(base + "/" + name + "/device/model", &disk.model);
        // SCSI vendor and model fields are space-padded, so trailing spaces are trimmed.
        for (std::string *text : {&disk.vendor, &disk.model})
            while (!text->empty() && text->back() == ' ')
                text->pop_back();
        disks->push_back(std::move(disk));
    }
    return 0;
}

// Uses four uppercase hex digits per field. The longer id is 30 characters, which fits the 48-byte
// buffer.
std::vector<std::string> SysfsReader::hardwareIds(const UsbDeviceInfo &info)
{
    char withRevision[48];
    char plain[32];
    std::snprintf(withRevision, sizeof withRevision, "USB\\Vid_%04X&Pid_%04X&Rev_%04X",
                  info.vendorId, info.productId, info.revision);
    std::snprintf(plain, sizeof plain, "USB\\Vid_%04X&Pid_%04X", info.vendorId, info.productId);
    return {withRevision, plain};
}

std::string SysfsReader::devicePath(const UsbDeviceInfo &info, const std::string &node)
{
    char prefix[32];
    // Lowercase hex, then the bus position and node, joined with '#'.
    std::snprintf(prefix, sizeof prefix, "usb#vid_%04x&pid_%04x", info.vendorId, info.productId);
    return std::string(prefix) + "#" + info.busPosition + "#" + node;
}

} // namespace kestrix::platform
