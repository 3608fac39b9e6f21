// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows: created once at start-up, wired once, destroyed at exit.
#include "core/applicationwindows.h"

#include "annotation/annotationwiring.h"
#include "mainwindow/plexocapture.h"
#include "core/log.h"
#include "plexo.h"

void createWindows(ApplicationWindows &windows)
{
    windows.previewForm = std::make_unique<PreviewForm>(&plexoCapture());
    windows.paintForm = std::make_unique<PaintForm>();
    windows.settingForm = std::make_unique<SettingForm>();
    windows.annotationForm = std::make_unique<AnnotationForm>();
    windows.timeLapseForm = std::make_unique<TimeLapseForm>();
    windows.processForm = std::make_unique<ProcessForm>();
    windows.v3SettingForm = std::make_unique<V3SettingForm>();
    windows.v4SettingForm = std::make_unique<V4SettingForm>();
    windows.aboutForm = std::make_unique<AboutForm>();
}

void wireWindows(ApplicationWindows &windows)
{
    PreviewForm *preview = windows.previewForm.get();
    PaintForm *paint = windows.paintForm.get();
    AnnotationForm *palette = windows.annotationForm.get();
    SettingForm *settings = windows.settingForm.get();

    // The overlay floats over the picture as its child. It is destroyed before the
    // picture window (reverse order of the members), so it is never deleted twice.
    paint->setParent(preview, paint->windowFlags() & ~Qt::WindowType_Mask);

    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, paint, &PaintForm::ClosePaintForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, palette,
            &AnnotationForm::CloseAnnotationForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, settings, &SettingForm::CloseSettingForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.v3SettingForm.get(),
            &V3SettingForm::CloseV3SettingForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.timeLapseForm.get(),
            &TimeLapseForm::CloseTimeLapseForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.processForm.get(),
            &ProcessForm::CloseProcessForm);
    QObject::connect(preview, &PreviewForm::ClearAnnotation, paint, &PaintForm::ClearItemAndStack);
    QObject::connect(preview, &PreviewForm::GetSceneImage, paint, &PaintForm::GetSceneContent);
    QObject::connect(preview, &PreviewForm::UpdateOffset, paint, &PaintForm::UpdateOffset);
    QObject::connect(preview, &PreviewForm::ClearSelection, paint, &PaintForm::ClearSelection);
    QObject::connect(preview, &PreviewForm::PreviewFormResizeTrigger, paint, &PaintForm::ResizePaintForm);

    connectPaletteToOverlay(palette, paint);
    QObject::connect(settings, &SettingForm::StopGrabBeforeSwitchResolution, preview,
            &PreviewForm::StopPreviewBeforeSwitchResolution);
    QObject::connect(settings, &SettingForm::StopGrabBeforeSwitchResolution, paint,
            &PaintForm::ClearItemAndStack);
    QObject::connect(paint, &PaintForm::SceneMousePress, preview, &PreviewForm::SceneMousePress);
    QObject::connect(paint, &PaintForm::SceneMouseRelease, preview, &PreviewForm::SceneMouseRelease);

    QObject::connect(windows.processForm.get(), &ProcessForm::UpdateTimeLapseStatus, preview,
            &PreviewForm::UpdateTimeLapseStatus);

    // The main window's rows (its stream, freeze, recording and show signals, and the
    // rows of the windows that do not exist yet) join here with those windows.
}

void showMainWindow(ApplicationWindows &windows)
{
    // Until the main window exists, start-up does what showing it will do: the picture
    // window and its overlay appear, and the stream starts when a camera is attached in
    // video mode (without one the picture window keeps its logo).
    logLine(logcat::Core, LogLevel::Info, QStringLiteral("showMainWindow -> no main window in this build, showing the picture window"));
    windows.previewForm->DisplayForm();
    windows.paintForm->DisplayForm();
    char deviceType = 0;
    if (EnumOstrelDeviceType(&deviceType) == 0 && deviceType == 2)
        windows.previewForm->StartPreview();
}
