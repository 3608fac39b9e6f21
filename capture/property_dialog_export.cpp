// SPDX-License-Identifier: GPL-2.0-or-later
// ShowCameraPropertyDialog: picks the camera and hands it to the dialog plug-in when widgets exist.
#include "property_dialog/property_dialog_plugin.h"
#include "result.h"
#include "state.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "plexo.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <string>

using namespace kestrix::platform;

namespace plexo {

namespace {

// The selected camera's name, or when none is selected the first whose name
// begins with one of the makers' names.
const SourceInfo *pickCamera(const std::vector<SourceInfo> &sources)
{
    const std::string target = dev_target_name;
    for (const SourceInfo &source : sources) {
        const std::string &name = source.friendlyName;
        if (name.size() < 6)
            continue;
        if (!target.empty() ? name == target
                            : strncasecmp(name.c_str(), "Ostrel", 6) == 0
                                  || strncasecmp(name.c_str(), "Vevuzi", 6) == 0)
            return &source;
    }
    return nullptr;
}

// The plug-in lives beside this library.
std::string pluginPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&ShowCameraPropertyDialog), &info) || !info.dli_fname)
        return PLEXO_PROPERTY_DIALOG_FILE;
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1))
           + PLEXO_PROPERTY_DIALOG_FILE;
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" PlexoResult ShowCameraPropertyDialog(PlexoWindowId owner)
{
    DeviceBus *bus = kestrix::platform::bus();
    std::vector<SourceInfo> sources;
    if (!bus)
        return PLEXO_E_FAIL;
    if (int status = bus->listSources(SourceCategory::Video, &sources); status < 0)
        return resultFromErrno(status);
    const SourceInfo *picked = pickCamera(sources);
    if (!picked)
        return 0;
    // Only a program that already runs widgets gets a dialog; tools and
    // services get an error instead of a toolkit loaded behind their back.
    void *widgets = dlopen("libQt6Widgets.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!widgets) {
        logLine("ShowCameraPropertyDialog: no user interface in this process");
        return PLEXO_E_FAIL;
    }
    dlclose(widgets);
    int error = 0;
    auto camera = bus->openCamera(*picked, &error);
    if (!camera)
        return resultFromErrno(error ? error : -ENODEV);
    void *plugin = dlopen(pluginPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        logLine("ShowCameraPropertyDialog: %s", dlerror());
        return PLEXO_E_FAIL;
    }
    auto run = reinterpret_cast<decltype(&plexoPropertyDialogRun)>(
        dlsym(plugin, PLEXO_PROPERTY_DIALOG_ENTRY));
    const int result = run ? run(camera.get(), picked->friendlyName.c_str(), owner) : -1;
    // The plug-in stays loaded: Qt keeps type registrations made inside it.
    return result == 0 ? 0 : PLEXO_E_FAIL;
}
