// SPDX-License-Identifier: GPL-2.0-or-later
// kestrix-msdc-helper: the document camera's four vendor disk commands, for users the kernel refuses them.
//
// Installed with CAP_SYS_RAWIO (or run through polkit), it sends exactly one of
// the camera's vendor SCSI commands 0xFC-0xFF to a whole SCSI disk, and only
// after that disk has answered INQUIRY as the camera. It reads no environment,
// no file but the disk, and writes nothing but the power answer on stdout.
//
//   kestrix-msdc-helper /dev/sdX camera|power-on|power-off|query-power
//
// Exit status: 0 done, 1 the disk cannot be opened or is not a SCSI disk,
// 2 the command failed, 3 the disk is not the camera, 64 wrong arguments.
#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace {

constexpr int kDone = 0, kCannotOpen = 1, kFailed = 2, kNotTheCamera = 3, kUsage = 64;

struct Command {
    const char *name;
    uint8_t opcode;
    unsigned answerSize; // bytes the camera sends back
};

const Command commands[] = {
    {"camera", 0xFF, 0},
    {"power-on", 0xFE, 0},
    {"power-off", 0xFD, 0},
    {"query-power", 0xFC, 4},
};

// Whole SCSI disks only: "/dev/sd" and letters.
bool isDiskPath(const char *path)
{
    if (std::strncmp(path, "/dev/sd", 7) != 0 || path[7] == '\0')
        return false;
    for (const char *c = path + 7; *c; ++c)
        if (*c < 'a' || *c > 'z')
            return false;
    return std::strlen(path) <= 10;
}

bool send(int fd, const uint8_t *cdb, uint8_t *data, unsigned size)
{
    uint8_t sense[32] = {};
    sg_io_hdr_t header = {};
    header.interface_id = 'S';
    header.dxfer_direction = size ? SG_DXFER_FROM_DEV : SG_DXFER_NONE;
    header.cmd_len = 10;
    header.cmdp = const_cast<uint8_t *>(cdb);
    header.dxferp = size ? data : nullptr;
    header.dxfer_len = size;
    header.sbp = sense;
    header.mx_sb_len = sizeof sense;
    header.timeout = 2000;
    return ioctl(fd, SG_IO, &header) == 0 && header.status == 0 && header.host_status == 0
           && (header.driver_status & 0x0F) == 0 && header.sb_len_wr == 0;
}

// The drive-vendor test of the capture library: the inquiry's vendor field.
bool answersAsTheCamera(int fd)
{
    uint8_t inquiry[36] = {};
    const uint8_t cdb[10] = {0x12, 0, 0, 0, sizeof inquiry, 0};
    if (!send(fd, cdb, inquiry, sizeof inquiry))
        return false;
    const char *vendor = reinterpret_cast<const char *>(inquiry + 8);
    return strncasecmp(vendor, "Ostrel", 6) == 0 || strncasecmp(vendor, "Vevuzi", 6) == 0
           || strncasecmp(vendor, "SigmaTel", 8) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || !isDiskPath(argv[1]))
        return kUsage;
    const Command *command = nullptr;
    for (const Command &c : commands)
        if (std::strcmp(argv[2], c.name) == 0)
            command = &c;
    if (!command)
        return kUsage;

    const int fd = open(argv[1], O_RDWR | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    int version = 0;
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISBLK(info.st_mode)
        || ioctl(fd, SG_GET_VERSION_NUM, &version) != 0)
        return kCannotOpen;
    if (!answersAsTheCamera(fd))
        return kNotTheCamera;

    uint8_t cdb[10] = {command->opcode, 0, 0, 0, uint8_t(command->answerSize), 0};
    uint8_t answer[4] = {};
    if (!send(fd, cdb, answer, command->answerSize))
        return kFailed;
    if (command->answerSize)
        std::printf("%02x %02x %02x %02x\n", answer[0], answer[1], answer[2], answer[3]);
    close(fd);
    return kDone;
}
