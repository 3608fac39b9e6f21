// SPDX-License-Identifier: GPL-2.0-or-later
// What the settings panel tests share: a settings file of their own, the simulated
// camera's graph, its firmware and its picture, and screenshots on request.
#pragma once

#include "core/resources.h"
#include "core/settingsstore.h"
#include "platform/platform.h"
#include "plexo.h"
#include "sim/firmware/firmware.h"
#include "sim/sim_bus.h"

#include <QComboBox>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <vector>

namespace panels {

namespace sim = kestrix::platform::sim;

// Settings in a folder of the test's own, loaded as start-up loads them.
inline void useFreshSettings(const QTemporaryDir &root)
{
    qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
    setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));
    SettingsStore::initialise();
}

inline sim::SimBus *simBus()
{
    return dynamic_cast<sim::SimBus *>(kestrix::platform::bus());
}

// The camera's functions as its firmware holds them.
inline sim::CameraFunctions camera(const char *deviceId = "camera")
{
    sim::SimBus *bus = simBus();
    auto firmware = bus ? bus->firmware(deviceId) : nullptr;
    return firmware ? firmware->functions() : sim::CameraFunctions{};
}

// Replaces the bus with scenario text naming the same camera, so the library finds it
// again, and rebuilds the graph on it. The previous graph is released first.
inline bool swapScenario(const std::string &text)
{
    ReleaseDirectXObject();
    sim::Scenario scenario;
    std::string error;
    if (!sim::parseScenario(text, &scenario, &error)) {
        qWarning("%s", error.c_str());
        return false;
    }
    kestrix::platform::setBus(std::make_unique<sim::SimBus>(std::move(scenario)));
    return GetDirectXObject(0, 0) == 0;
}

// The user picks an item: the list shows it and reports the choice.
inline void choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The preview runs without a window at a format (100: its own rate); frames are
// counted and kept in the frame store. A running graph is rebuilt, as the main
// window does for a new output size.
inline bool startPicture(int formatIndex = 0, int fps = 100)
{
    ReleaseDirectXObject();
    UninitializePreviewVideo();
    return GetDirectXObject(0, 0) == 0
           && InitializePreviewVideo_SetStreamFormat(formatIndex, fps, 0, 0) == 0
           && StartPreviewVideo() == 0;
}

// A frame taken after the camera's latest change has reached the picture.
inline QImage freshFrame()
{
    int width = 0, height = 0, code = 0;
    GetNativeVideoSize(&width, &height, &code);
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    int fresh = 0;
    for (int tries = 0; fresh < 6 && tries < 1000; ++tries) {
        int got = 0;
        CaptureStillImageToFile2(pixels.data(), &got);
        if (got)
            ++fresh;
        else
            QTest::qWait(10);
    }
    if (fresh < 6)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) // rows arrive bottom-up
        memcpy(image.scanLine(height - 1 - y), pixels.data() + size_t(y) * width * 4, size_t(width) * 4);
    return image;
}

// Mean difference of the grey levels of two pictures of one size, 0 to 255.
inline double difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    int samples = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4) {
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            ++samples;
        }
    return sum / samples;
}

// True when after shows before turned upside down (the running counter aside).
inline bool showsTurned(const QImage &before, const QImage &after)
{
    return difference(after, before.mirrored(true, true)) * 3 < difference(after, before);
}

// Mean spread between the strongest and weakest colour channel: 0 for a grey page.
inline double colourfulness(const QImage &image)
{
    double sum = 0;
    int samples = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb p = image.pixel(x, y);
            sum += std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
            ++samples;
        }
    return samples ? sum / samples : 0;
}

// With KESTRIX_SCREENSHOTS set to a folder, photographs the X display for a person.
inline void photograph(const QString &name)
{
    const QString folder = qEnvironmentVariable("KESTRIX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       folder + QLatin1Char('/') + name + QStringLiteral(".png")});
}

} // namespace panels
