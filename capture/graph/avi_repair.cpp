// SPDX-License-Identifier: GPL-2.0-or-later
// Sizes, counts and index of an interrupted AVI rewritten in place; the RepairVideoFile export.
#include "avi_repair.h"

#include "avi_chunks.h"
#include "platform/log.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

constexpr PlexoResult kFileNotFound = PLEXO_E_FILE_NOT_FOUND;
constexpr PlexoResult kAccessDenied = PLEXO_E_ACCESS_DENIED;
constexpr PlexoResult kInvalidData = PLEXO_E_INVALID_DATA;
constexpr PlexoResult kInUse = PLEXO_E_SHARING_VIOLATION; // sharing violation

// Without a lease (a file system that has none) a file changed this recently may still grow.
constexpr time_t kQuietSeconds = 3;

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// pread and pwrite may move fewer bytes than asked, or be interrupted: go on
// until every byte is moved; false at an error or the file's end.
template <typename Bytes, typename Transfer>
bool transferAll(Transfer transfer, int fd, uint64_t offset, Bytes *data, size_t size)
{
    while (size) {
        const ssize_t n = transfer(fd, data, size, off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
        offset += uint64_t(n);
    }
    return true;
}

bool readAll(int fd, uint64_t offset, uint8_t *data, size_t size)
{
    return transferAll(pread, fd, offset, data, size);
}

bool writeAll(int fd, uint64_t offset, const uint8_t *data, size_t size)
{
    return transferAll(pwrite, fd, offset, data, size);
}

bool write32(int fd, uint64_t offset, uint32_t value)
{
    const uint8_t word[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                             uint8_t(value >> 24)};
    return writeAll(fd, offset, word, 4);
}

// A write lease is granted only while no other descriptor (of any process,
// this one included) has the file open: the recorder's still would. It is
// given back at once, so nobody who opens the file later is kept waiting.
bool openedElsewhere(int fd, const struct stat &st)
{
    if (fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
        fcntl(fd, F_SETLEASE, F_UNLCK);
        return false;
    }
    if (errno == EAGAIN || errno == EBUSY)
        return true;
    return time(nullptr) - st.st_mtime < kQuietSeconds;
}

PlexoResult rewrite(int fd, uint64_t length)
{
    const ReadAt read = [fd](uint64_t offset, uint8_t *data, size_t size) {
        return readAll(fd, offset, data, size);
    };
    AviLayout layout;
    if (!walkAvi(read, length, &layout))
        return kInvalidData;
    if (aviIsWhole(layout, length))
        return PLEXO_S_OK;
    // The first part of a large (OpenDML) file: what follows is not ours to cut.
    if (layout.moreRiff)
        return layout.indexFollows ? PLEXO_S_OK : kInvalidData;
    if (layout.framesEnd > 0xFFFFFFF0u - layout.index.size())
        return kInvalidData; // sizes would not fit the 32-bit headers

    const uint64_t end = layout.framesEnd;
    bool ok = write32(fd, layout.moviOffset + 4, uint32_t(end - layout.moviOffset - 8));
    for (const AviStream &stream : layout.streams) {
        if (!stream.strhOffset)
            continue;
        const uint32_t count = stream.video ? stream.chunks : uint32_t(stream.bytes / stream.blockAlign);
        ok = write32(fd, stream.strhOffset + 32, count) && ok;
        if (stream.video && layout.avihOffset)
            ok = write32(fd, layout.avihOffset + 16, stream.chunks) && ok;
    }
    ok = ftruncate(fd, off_t(end)) == 0 && ok;

    // The index only when it fits; without it players scan the movie list.
    uint8_t header[8] = {'i', 'd', 'x', '1'};
    const uint32_t indexSize = uint32_t(layout.index.size());
    header[4] = uint8_t(indexSize);
    header[5] = uint8_t(indexSize >> 8);
    header[6] = uint8_t(indexSize >> 16);
    header[7] = uint8_t(indexSize >> 24);
    const bool indexed = writeAll(fd, end, header, 8)
                         && writeAll(fd, end + 8, layout.index.data(), layout.index.size());
    const uint64_t total = indexed ? end + 8 + layout.index.size() : end;
    if (!indexed)
        ok = ftruncate(fd, off_t(end)) == 0 && ok;
    if (layout.avihOffset) {
        uint8_t flags[4];
        if (readAll(fd, layout.avihOffset + 12, flags, 4)) {
            const uint32_t value = le32(flags);
            ok = write32(fd, layout.avihOffset + 12, indexed ? value | 0x10 : value & ~0x30u) && ok;
        }
    }
    ok = write32(fd, 4, uint32_t(total - 8)) && ok;
    ok = fsync(fd) == 0 && ok;
    return ok ? PLEXO_S_OK : PLEXO_E_FAIL;
}

} // namespace

PlexoResult repairAviFile(const std::string &path, bool ownClosedFile)
{
    // Only a regular file is ever opened: opening a device or a FIFO can block or act.
    struct stat before;
    if (stat(path.c_str(), &before) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kFileNotFound : PLEXO_E_FAIL;
    if (!S_ISREG(before.st_mode))
        return kInvalidData;
    int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st;
        if (error == ENOENT)
            return kFileNotFound;
        if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return kInvalidData;
        return error == EACCES || error == EPERM || error == EROFS ? kAccessDenied : PLEXO_E_FAIL;
    }
    struct stat st;
    PlexoResult result;
    if (fstat(fd, &st) != 0)
        result = PLEXO_E_FAIL;
    else if (!S_ISREG(st.st_mode) || st.st_ino != before.st_ino || st.st_dev != before.st_dev)
        result = kInvalidData;
    else if (!ownClosedFile && openedElsewhere(fd, st))
        result = kInUse;
    else
        result = rewrite(fd, uint64_t(st.st_size));
    close(fd);
    if (result != PLEXO_S_OK)
        logAt(logcat::Recording, LogLevel::Error, "RepairVideoFile %s: hr = 0x%.8X", path.c_str(),
              unsigned(result));
    return result;
}

} // namespace plexo

extern "C" {

PLEXO_API int RepairVideoFile(const char *path)
{
    if (!path || !*path)
        return PLEXO_E_POINTER;
    return plexo::repairAviFile(path, false);
}

} // extern "C"
