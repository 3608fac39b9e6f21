// SPDX-License-Identifier: GPL-2.0-or-later
// A control pad on a fake camera, with its settings file and storage folder in a
// temporary directory and the process end and warnings captured.
#pragma once

#include "fakepadcamera.h"

#include "mainwindow/mainform.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QTemporaryDir>

#include <memory>

struct PadFixture {
    QTemporaryDir dir;
    FakePadCamera camera;
    std::unique_ptr<MainForm> pad;
    QStringList warnings;
    QList<int> exitCodes;

    explicit PadFixture(int model, int type = CameraInVideo)
    {
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));
        SettingsStore::initialise();
        camera.model = model;
        camera.type = type;
    }

    MainForm &create()
    {
        pad = std::make_unique<MainForm>(camera);
        pad->setWarning([this](const QString &text, bool) { warnings << text; });
        pad->setProcessEnd([this](int code) { exitCodes << code; });
        pad->UpdateStoragePath(dir.path());
        return *pad;
    }

    // The live view running, with the buttons a running stream allows.
    MainForm &createLive()
    {
        MainForm &form = create();
        if (form.buttonState(Preview) == 0)
            form.QueryTimer();
        form.PreviewButtonPress();
        form.StartGrabFrameFromHeronX();
        return form;
    }
};
