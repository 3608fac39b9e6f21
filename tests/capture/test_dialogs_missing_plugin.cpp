// SPDX-License-Identifier: GPL-2.0-or-later
// Without the dialog plug-in beside the library, a widget program gets errors, not a crash or a hang.
#include "plexo.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// PlexoDLL copied alone into a fresh folder and loaded from there; the
// folder goes again once the library is mapped.
void *loadLibraryAlone()
{
    const fs::path folder = fs::temp_directory_path() / ("plexo-alone-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path copy = folder / fs::path(PLEXO_LIBRARY_PATH).filename();
    fs::copy_file(PLEXO_LIBRARY_PATH, copy, fs::copy_options::overwrite_existing);
    void *library = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        ADD_FAILURE() << dlerror();
    fs::remove_all(folder);
    return library;
}

template <typename Export>
Export find(void *library, const char *name)
{
    return reinterpret_cast<Export>(dlsym(library, name));
}

const struct {
    const char *name;
    PlexoResult (*call)(void *library);
    PlexoResult expected; // what a process without widgets gets, too
} kExports[] = {
    {"ShowCompressCodecConfiguration",
     [](void *library) {
         return find<decltype(&ShowCompressCodecConfiguration)>(library, "ShowCompressCodecConfiguration")(
             0, "JPEG image encoder");
     },
     PlexoResult(0x80070032)},
    {"ShowCameraPropertyDialog",
     [](void *library) {
         return find<decltype(&ShowCameraPropertyDialog)>(library, "ShowCameraPropertyDialog")(0);
     },
     PLEXO_E_FAIL},
};

TEST(DialogsWithoutPlugin, ExportsFailWithoutShowingAnything)
{
    void *library = loadLibraryAlone();
    ASSERT_NE(library, nullptr);
    // Should a dialog open after all, close it rather than wait for a user.
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shown = true;
            dialog->close();
        }
    });
    watch.start(10);
    for (const auto &e : kExports) {
        SCOPED_TRACE(e.name);
        ASSERT_NE(dlsym(library, e.name), nullptr);
        EXPECT_EQ(e.call(library), e.expected);
    }
    EXPECT_FALSE(shown);
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
