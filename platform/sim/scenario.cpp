// SPDX-License-Identifier: GPL-2.0-or-later
// Reading scenario files; the format is described in README.md beside this file.
#include "sim/scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrix::platform::sim {

namespace {

// Far above any real scenario; a mistaken path (a device, a disk image) must not fill memory.
constexpr off_t kMaxScenarioBytes = 1 << 20;

// Only a regular file: a FIFO or a character device would block or never end.
bool readScenarioFile(const std::string &path, std::string *text, std::string *error)
{
    // Non-blocking, so opening a FIFO with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The not-found message also mentions scenario names, because loadScenario only reaches this
    // point after no built-in name matched.
    if (fd < 0) {
        *error = errno == ENOENT ? "no scenario named \"" + path + "\" and no such file"
                                 : "cannot open scenario file \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = false;
    // The checks use fstat on the descriptor already opened, so they apply to the very file that
    // is read below.
    if (::fstat(fd, &st) != 0) {
        *error = "cannot read scenario file \"" + path + "\": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        *error = "scenario \"" + path + "\" is not a regular file";
    } else if (st.st_size > kMaxScenarioBytes) {
        *error = "scenario file \"" + path + "\" is larger than 1 MiB";
    } else {
        text->clear();
        char block[8192];
        ssize_t n = 0;
        // Reads until end of file or an error, retrying on EINTR. The loop also stops once more
        // than 1 MiB has been collected, so a file that grows while being read costs at most one
        // extra block.
        while (off_t(text->size()) <= kMaxScenarioBytes
               && (n = ::read(fd, block, sizeof block)) != 0) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            text->append(block, size_t(n));
        }
        // n is negative only when the loop stopped on a read error. A stop caused by the size
        // limit leaves n positive, and a normal end leaves it zero.
        if (n < 0)
            *error = "cannot read scenario file \"" + path + "\": " + std::strerror(errno);
        else if (off_t(text->size()) > kMaxScenarioBytes)
            *error = "scenario file \"" + path + "\" is larger than 1 MiB"; // grew while read
        else
            ok = true;
    }
    ::close(fd);
    return ok;
}

// Strips spaces, tabs and carriage returns, so files with CRLF line ends parse the same. A line of
// only blanks becomes empty.
std::string trim(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits on any run of whitespace, so every word it returns is non-empty.
std::vector<std::string> words(const std::string &text)
{
    std::istringstream stream(text);
    std::vector<std::string> out;
    for (std::string word; stream >> word;)
        out.push_back(word);
    return out;
}

bool parseHex16(const std::string &text, uint16_t *value)
{
    // An empty text is rejected here because strtoul would consume nothing, leave end on the
    // terminating NUL and pass the check below. Four hex digits always fit in 16 bits.
    if (text.empty() || text.size() > 4)
        return false;
    char *end = nullptr;
    const unsigned long parsed = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0')
        return false;
    *value = static_cast<uint16_t>(parsed);
    return true;
}

// "1d4d:6003"
bool parseUsbId(const std::string &text, uint16_t *vendor, uint16_t *product)
{
    // Splits at the first colon. "1d4d:6003" gives vendor 0x1d4d and product 0x6003. The vendor is
    // stored before the product is checked, so on failure *vendor may already be changed.
    const auto colon = text.find(':');
    return colon != std::string::npos && parseHex16(text.substr(0, colon), vendor)
           && parseHex16(text.substr(colon + 1), product);
}

bool parseYesNo(const std::string &text, bool *value)
{
    // Only these four lowercase words are accepted.
    if (text == "yes" || text == "on") {
        *value = true;
        return true;
    }
    if (text == "no" || text == "off") {
        *value = false;
        return true;
    }
    return false;
}

// "MJPG 30 640x480 800x600": one format per size at the given rate.
bool parseFormats(const std::string &text, std::vector<VideoFormat> *formats)
{
    const auto parts = words(text);
    // Needs at least a FOURCC, a rate and one size. The FOURCC must be exactly four characters,
    // but its content is not checked.
    if (parts.size() < 3 || parts[0].size() != 4)
        return false;
    // atoi gives 0 for a word that does not start with a number, which the range check then
    // rejects.
    const int fps = std::atoi(parts[1].c_str());
    if (fps <= 0 || fps > 240)
        return false;
    for (size_t i = 2; i < parts.size(); ++i) {
        VideoFormat format;
        format.fourcc = parts[0];
        if (std::sscanf(parts[i].c_str(), "%dx%d", &format.width, &format.height) != 2
            || format.width <= 0 || format.height <= 0 || format.width > 8192
            || format.height > 8192)
            return false;
        // Each size gets the given rate, plus 15 when the given rate is higher. "MJPG 30 640x480
        // 800x600" makes two formats, each with rates {30, 15}, while a rate of 10 gives just
        // {10}.
        format.framesPerSecond = {fps};
        if (fps > 15)
            format.framesPerSecond.push_back(15);
        formats->push_back(format);
    }
    return true;
}

// "focus 0 255 0 [auto]" or "focus none".
bool parseControl(const std::string &text, ControlOverride *control)
{
    static const std::pair<const char *, ControlId> names[] = {
        {"brightness", ControlId::Brightness}, {"contrast", ControlId::Contrast},
        {"hue", ControlId::Hue},               {"saturation", ControlId::Saturation},
        {"sharpness", ControlId::Sharpness},   {"gamma", ControlId::Gamma},
        {"whitebalance", ControlId::WhiteBalance}, {"backlight", ControlId::Backlight},
        {"gain", ControlId::Gain},             {"exposure", ControlId::Exposure},
        {"focus", ControlId::Focus},           {"powerline", ControlId::PowerLineFrequency}};
    const auto parts = words(text);
    if (parts.empty())
        return false;
    const auto name = std::find_if(std::begin(names), std::end(names),
                                   [&](const auto &entry) { return parts[0] == entry.first; });
    if (name == std::end(names))
        return false;
    control->id = name->second;
    // "NAME none" marks the control absent and leaves its range at the default.
    if (parts.size() == 2 && parts[1] == "none") {
        control->present = false;
        return true;
    }
    // Accepts either exactly NAME MIN MAX DEFAULT, or those four followed by "auto".
    if (parts.size() != 4 && !(parts.size() == 5 && parts[4] == "auto"))
        return false;
    char *end = nullptr;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // Each number must use its whole word.
        values[i] = int(std::strtol(parts[i + 1].c_str(), &end, 10));
        if (*end != '\0')
            return false;
    }
    // Requires MIN ≤ DEFAULT ≤ MAX, so "focus 0 255 0" passes and "gain 10 5 7" fails.
    if (values[0] > values[1] || values[2] < values[0] || values[2] > values[1])
        return false;
    // ControlRange is filled in declaration order with MIN, MAX, the constant 1, DEFAULT, and
    // whether "auto" was given.
    control->range = {values[0], values[1], 1, values[2], parts.size() == 5};
    return true;
}

bool parseLong(const std::string &text, long *value)
{
    char *end = nullptr;
    // errno is cleared so that an overflow reported by this strtol call can be detected. Empty
    // text is rejected because strtol would consume nothing.
    errno = 0;
    *value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && errno == 0;
}

// "Internal Mic volume 0 31 channels 2 switch": the name runs up to the first keyword.
bool parseMixerElement(const std::string &text, MixerElementConfig *config)
{
    const auto parts = words(text);
    size_t i = 0;
    std::string name;
    auto keyword = [](const std::string &w) {
        return w == "volume" || w == "channels" || w == "switch" || w == "inactive";
    };
    // The name is every word up to the first keyword, joined with single spaces. "Internal Mic
    // volume 0 31 channels 2 switch" gives the name "Internal Mic", volume 0 to 31, 2 channels and
    // a switch.
    for (; i < parts.size() && !keyword(parts[i]); ++i)
        name += (name.empty() ? "" : " ") + parts[i];
    if (name.empty())
        return false;
    config->element.name = name;
    long channels = 1;
    for (; i < parts.size(); ++i) {
        // If "volume" is not followed by two words, it falls through to the final else and the
        // line is rejected. The same happens to "channels" without a following word.
        if (parts[i] == "volume" && i + 2 < parts.size()) {
            if (!parseLong(parts[i + 1], &config->minimum) || !parseLong(parts[i + 2], &config->maximum)
                || config->minimum >= config->maximum)
                return false;
            config->element.captureVolume = true;
            i += 2;
        } else if (parts[i] == "channels" && i + 1 < parts.size()) {
            if (!parseLong(parts[++i], &channels) || channels < 1 || channels > 8)
                return false;
        } else if (parts[i] == "switch") {
            config->element.captureSwitch = true;
        } else if (parts[i] == "inactive") {
            config->element.active = false;
        } else {
            return false;
        }
    }
    // The channel count is kept only when the element has a capture volume. Otherwise it is 0,
    // even if "channels" was given.
    config->element.captureChannels = config->element.captureVolume ? int(channels) : 0;
    return true;
}

// parseScenario uses this element for a device that names a microphone but has no "mixer" lines.
// Its capture volume runs from 0 to 127.
MixerElementConfig defaultMicrophoneElement()
{
    MixerElementConfig config;
    config.element = {"Mic", 0, true, true, true, 1};
    config.minimum = 0;
    config.maximum = 127;
    return config;
}

} // namespace

// Builds into a local Scenario and moves it into *scenario only on full success. A failed parse
// therefore leaves the caller's scenario unchanged. error may be null.
bool parseScenario(const std::string &text, Scenario *scenario, std::string *error)
{
    Scenario result;
    std::istringstream stream(text);
    std::string line;
    int number = 0;
    auto fail = [&](const std::string &why) {
        if (error)
            *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };

    while (std::getline(stream, line)) {
        // Blank and comment lines are counted too, so the line numbers in messages match the file.
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        // The key runs up to the first space or tab. The value is the trimmed rest, or empty when
        // the line is a bare key.
        const auto space = line.find_first_of(" \t");
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : trim(line.substr(space));

        // "scenario" may appear anywhere, even before the first device, and the last one given
        // wins.
        if (key == "scenario") {
            result.description = value;
            continue;
        }
        if (key == "device") {
            // Device ids must be one word and unique. A new device starts with its id as its
            // friendly name and with the keys freeze and capture.
            if (value.empty() || value.find_first_of(" \t") != std::string::npos)
                return fail("a device needs a one-word id");
            for (const auto &device : result.devices)
                if (device.id == value)
                    return fail("device \"" + value + "\" appears twice");
            DeviceConfig device;
            device.id = value;
            device.friendlyName = value;
            device.keys = {"freeze", "capture"};
            result.devices.push_back(device);
            continue;
        }
        // Every key other than "scenario" and "device" applies to the most recent device.
        if (result.devices.empty())
            return fail("\"" + key + "\" before the first device");
        DeviceConfig &device = result.devices.back();

        if (key == "name") {
            if (value.empty())
                return fail("empty name");
            device.friendlyName = value;
        } else if (key == "usb") {
            const auto parts = words(value);
            if (parts.empty() || !parseUsbId(parts[0], &device.vendorId, &device.productId))
                return fail("usb wants vvvv:pppp [rev rrrr]");
            // Only two forms are accepted: the ids alone, or the ids followed by "rev" and a
            // revision.
            if (parts.size() == 3 && parts[1] == "rev") {
                if (!parseHex16(parts[2], &device.revision))
                    return fail("bad revision");
            } else if (parts.size() != 1) {
                return fail("usb wants vvvv:pppp [rev rrrr]");
            }
        } else if (key == "product") {
            device.product = value;
        } else if (key == "storage") {
            if (!parseUsbId(value, &device.storageVendorId, &device.storageProductId))
                return fail("storage wants vvvv:pppp");
            // A "storage" line alone enables storage mode. "start storage" is checked against it
            // only after the whole file has been read.
            device.hasStorageMode = true;
        } else if (key == "start") {
            if (value != "camera" && value != "storage")
                return fail("start wants camera or storage");
            device.startsInStorage = value == "storage";
        } else if (key == "plugged") {
            if (!parseYesNo(value, &device.plugged))
                return fail("plugged wants yes or no");
        } else if (key == "power") {
            if (!parseYesNo(value, &device.powered))
                return fail("power wants on or off");
        } else if (key == "video") {
            if (!parseYesNo(value, &device.videoSource))
                return fail("video wants yes or no");
        } else if (key == "hwid") {
            if (value.empty())
                return fail("empty hardware id");
            device.hardwareIds.push_back(value);
        } else if (key == "format") {
            if (!parseFormats(value, &device.formats))
                return fail("format wants FOURCC fps WxH...");
        } else if (key == "keys") {
            // This replaces the default keys. An empty value leaves the device with no keys.
            device.keys = words(value);
        } else if (key == "disk-vendor") {
            device.diskVendor = value;
        } else if (key == "disk-model") {
            device.diskModel = value;
        } else if (key == "microphone") {
            device.microphone = value;
        } else if (key == "control") {
            ControlOverride control;
            if (!parseControl(value, &control))
                return fail("control wants NAME MIN MAX DEFAULT [auto], or NAME none");
            device.controls.push_back(control);
        } else if (key == "mixer") {
            MixerElementConfig element;
            if (!parseMixerElement(value, &element))
                return fail("mixer wants NAME [volume MIN MAX] [channels N] [switch] [inactive]");
            for (const auto &seen : device.mixer)
                element.element.index += seen.element.name == element.element.name;
            device.mixer.push_back(element);
        } else if (key == "wireless") {
            // value is already trimmed, so a space inside it means a non-empty name follows the
            // ids.
            const auto space2 = value.find_first_of(" \t");
            WirelessLink link;
            if (space2 == std::string::npos
                || !parseUsbId(value.substr(0, space2), &link.vendorId, &link.productId))
                return fail("wireless wants vvvv:pppp name");
            link.name = trim(value.substr(space2));
            device.wireless.push_back(link);
        } else {
            return fail("unknown key \"" + key + "\"");
        }
    }

    // These checks run after every line has been read, because a device's "mixer" or "storage"
    // lines may come after its "microphone" or "start" line. The storage error therefore carries
    // no line number.
    for (auto &device : result.devices)
        if (!device.microphone.empty() && device.mixer.empty())
            device.mixer.push_back(defaultMicrophoneElement());
    for (const auto &device : result.devices)
        if (device.startsInStorage && !device.hasStorageMode) {
            if (error)
                *error = "device \"" + device.id + "\" starts in storage mode without storage ids";
            return false;
        }
    *scenario = std::move(result);
    return true;
}

bool loadScenario(const std::string &nameOrPath, Scenario *scenario, std::string *error)
{
    // Built-in names are tried before the file system, so a file named like a built-in scenario
    // can only be loaded by a path that contains a slash. The table ends at an entry whose name is
    // null.
    for (const BuiltinScenario *entry = builtinScenarios; entry->name; ++entry) {
        if (nameOrPath == entry->name) {
            if (!parseScenario(entry->text, scenario, error))
                return false;
            // The name is set after parsing because parseScenario leaves it empty.
            scenario->name = entry->name;
            return true;
        }
    }
    std::string text, why;
    if (!readScenarioFile(nameOrPath, &text, &why)) {
        if (error)
            *error = why;
        return false;
    }
    if (!parseScenario(text, scenario, error))
        return false;
    const auto slash = nameOrPath.find_last_of('/');
    // A file scenario is named after the last part of its path. For example, "/tmp/a/two.txt"
    // becomes "two.txt".
    scenario->name = nameOrPath.substr(slash == std::string::npos ? 0 : slash + 1);
    return true;
}

std::vector<std::string> builtinScenarioNames()
{
    std::vector<std::string> names;
    // This walks the same null-terminated table that loadScenario searches.
    for (const BuiltinScenario *entry = builtinScenarios; entry->name; ++entry)
        names.push_back(entry->name);
    return names;
}

} // namespace kestrix::platform::sim
