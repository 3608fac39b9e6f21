// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows: created once at start-up, wired once, destroyed at exit.
#pragma once

#include "annotation/annotationform.h"
#include "annotation/paintform.h"
#include "browser/aboutform.h"
#include "browser/previewform.h"
#include "browser/processform.h"
#include "browser/timelapseform.h"
#include "mainwindow/configform.h"
#include "mainwindow/mainform.h"
#include "mainwindow/optionsform.h"
#include "mainwindow/recordform.h"
#include "mainwindow/statusform.h"
#include "settings/settingform.h"
#include "settings/v3settingform.h"
#include "settings/v4settingform.h"

#include <memory>

// One member per window, in creation order. Members are destroyed in reverse order of
// declaration, which is the reverse order of creation. A module adds its window here,
// creates it in createWindows() at its place in the order and wires it in wireWindows().
struct ApplicationWindows {
    std::unique_ptr<MainForm> mainForm;
    std::unique_ptr<PreviewForm> previewForm;
    std::unique_ptr<PaintForm> paintForm;
    std::unique_ptr<OptionsForm> optionsForm;
    std::unique_ptr<SettingForm> settingForm;
    std::unique_ptr<AnnotationForm> annotationForm;
    std::unique_ptr<RecordForm> recordForm;
    std::unique_ptr<TimeLapseForm> timeLapseForm;
    std::unique_ptr<ProcessForm> processForm;
    std::unique_ptr<V3SettingForm> v3SettingForm;
    std::unique_ptr<V4SettingForm> v4SettingForm;
    std::unique_ptr<ConfigForm> configForm;
    std::unique_ptr<AboutForm> aboutForm;
    std::unique_ptr<StatusForm> statusForm;
};

// Creates every window, all without a parent, in the order of the members.
void createWindows(ApplicationWindows &windows);

// Connects the windows' signals and slots; where one signal has several receivers the
// connections are made in the order their slots must run.
void wireWindows(ApplicationWindows &windows);

// Shows the main window, which brings up the others it needs.
void showMainWindow(ApplicationWindows &windows);

// Brings the pad and the picture window to the front (a second start asked for it).
void raiseWindows(ApplicationWindows &windows);
