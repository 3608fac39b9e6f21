// SPDX-License-Identifier: GPL-2.0-or-later
// Loading the dialog plug-in from this library's own folder, only where widgets already run.
#include "dialog_plugin.h"

#include "dialogs/dialogs_plugin.h"

#include "platform/log.h"

#include <dlfcn.h>

#include <string>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

std::string pluginPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&dialogEntry), &info) || !info.dli_fname)
        return PLEXO_DIALOGS_FILE;
    const std::string library = info.dli_fname;
    const size_t slash = library.rfind('/');
    return (slash == std::string::npos ? std::string() : library.substr(0, slash + 1))
           + PLEXO_DIALOGS_FILE;
}

} // namespace

void *dialogEntry(const char *caller, const char *entry)
{
    // Tools and services get an error instead of a toolkit loaded behind
    // their back.
    void *widgets = dlopen("libQt6Widgets.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!widgets) {
        logAt(logcat::Properties, LogLevel::Warning, "%s: no user interface in this process",
              caller);
        return nullptr;
    }
    dlclose(widgets);
    // Never closed: Qt keeps type registrations made inside the plug-in.
    void *plugin = dlopen(pluginPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        logAt(logcat::Properties, LogLevel::Error, "%s: %s", caller, dlerror());
        return nullptr;
    }
    void *found = dlsym(plugin, entry);
    if (!found)
        logAt(logcat::Properties, LogLevel::Error, "%s: %s", caller, dlerror());
    return found;
}

} // namespace plexo
