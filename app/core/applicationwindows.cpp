// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows: created once at start-up, wired once, destroyed at exit.
#include "core/applicationwindows.h"

#include "annotation/annotationwiring.h"
#include "mainwindow/padcamera.h"
#include "mainwindow/plexocapture.h"
#include "core/log.h"

// Fills each member in the order the header declares them, with no widget parent passed. The pad,
// the options dialog and the config panel each receive the result of plexoPadCamera(); the picture
// window receives the address of plexoCapture()'s result. Until wireWindows reparents the overlay
// and the status indicator, each window is owned only by its unique_ptr.
void createWindows(ApplicationWindows &windows)
{
    // Keep this order matching the member order. Destruction runs in reverse declaration order,
    // and wireWindows depends on the overlay, declared after the picture window, being destroyed
    // first.
    windows.mainForm = std::make_unique<MainForm>(plexoPadCamera());
    windows.previewForm = std::make_unique<PreviewForm>(&plexoCapture());
    windows.paintForm = std::make_unique<PaintForm>();
    windows.optionsForm = std::make_unique<OptionsForm>(plexoPadCamera());
    windows.settingForm = std::make_unique<SettingForm>();
    windows.annotationForm = std::make_unique<AnnotationForm>();
    windows.recordForm = std::make_unique<RecordForm>();
    windows.timeLapseForm = std::make_unique<TimeLapseForm>();
    windows.processForm = std::make_unique<ProcessForm>();
    windows.v3SettingForm = std::make_unique<V3SettingForm>();
    windows.v4SettingForm = std::make_unique<V4SettingForm>();
    windows.configForm = std::make_unique<ConfigForm>(plexoPadCamera());
    windows.aboutForm = std::make_unique<AboutForm>();
    windows.statusForm = std::make_unique<StatusForm>();
}

// The main window's rows: the pad drives the picture window, the overlay and the palette.
static void wireMainWindow(ApplicationWindows &windows)
{
    // These pointers are borrowed; the unique_ptrs keep ownership. createWindows must already have
    // filled every member used here.
    MainForm *pad = windows.mainForm.get();
    PreviewForm *preview = windows.previewForm.get();
    PaintForm *paint = windows.paintForm.get();
    AnnotationForm *palette = windows.annotationForm.get();
    ConfigForm *config = windows.configForm.get();

    // Qt calls the receivers of one signal in the order they were connected. SetPreviewFormVisible
    // therefore reaches the picture window here before the overlay (next-but-one line), which by
    // now is the picture window's child.
    QObject::connect(pad, &MainForm::SetPreviewFormVisible, preview, &PreviewForm::DisplayForm);
    QObject::connect(pad, &MainForm::CameraFound, preview, &PreviewForm::CameraFound);
    QObject::connect(pad, &MainForm::SetPreviewFormVisible, paint, &PaintForm::DisplayForm);
    QObject::connect(pad, &MainForm::StartPreviewVideo, preview, &PreviewForm::StartPreview);
    QObject::connect(pad, &MainForm::StopPreviewVideo, preview, &PreviewForm::StopPreview);
    // MaskButtonClicked and SpotLightButtonClicked each reach the overlay first, to create its
    // item. The palette's PointerButtonClicked runs after it, from the two connections below.
    QObject::connect(pad, &MainForm::MaskButtonClicked, paint, &PaintForm::CreateMaskItem);
    QObject::connect(pad, &MainForm::SpotLightButtonClicked, paint, &PaintForm::CreateSpotLightItem);
    QObject::connect(pad, &MainForm::AnnotationButtonClicked, palette, &AnnotationForm::AnnotationFormShow);
    QObject::connect(pad, &MainForm::MaskButtonClicked, palette, &AnnotationForm::PointerButtonClicked);
    QObject::connect(pad, &MainForm::SpotLightButtonClicked, palette, &AnnotationForm::PointerButtonClicked);
    // The record window opens first; the others then note that it is shown.
    QObject::connect(pad, &MainForm::SetRecordFormVisible, windows.recordForm.get(),
            &RecordForm::RecordFormVisible);
    // SetRecordFormVisible has four receivers, called in this order: the record window, the
    // picture window, the options dialog, and then the settings form. The settings form comes last
    // because wireSettingPanels runs after this function.
    QObject::connect(pad, &MainForm::SetRecordFormVisible, preview, &PreviewForm::SetRecordFormStatus);
    QObject::connect(pad, &MainForm::SetRecordFormVisible, windows.optionsForm.get(),
            &OptionsForm::SetRecordFormStatus);
    QObject::connect(pad, &MainForm::SignalForFreeze, preview, &PreviewForm::Freeze);
    QObject::connect(pad, &MainForm::SignalForUnFreeze, preview, &PreviewForm::UnFreeze);
    QObject::connect(pad, &MainForm::SwitchResolutionTrigger, preview, &PreviewForm::SwitchResolutionSlot);
    QObject::connect(pad, &MainForm::GetSceneContent, paint, &PaintForm::GetSceneContent);
    // UpdatePloverStatus fans out to the picture window, the options dialog and the config panel
    // here. The settings form receives it last, from wireSettingPanels.
    QObject::connect(pad, &MainForm::UpdatePloverStatus, preview, &PreviewForm::UpdateDeviceInformation);
    QObject::connect(pad, &MainForm::UpdatePloverStatus, windows.optionsForm.get(),
            &OptionsForm::UpdateDeviceInformation);
    QObject::connect(pad, &MainForm::UpdatePloverStatus, config, &ConfigForm::UpdateDeviceInformation);
    QObject::connect(pad, &MainForm::CloseMaskItem, paint, &PaintForm::MaskCloseBtnClicked);
    QObject::connect(pad, &MainForm::CloseAnnotationForm, palette, &AnnotationForm::CloseAnnotationForm);
    QObject::connect(pad, &MainForm::ShowAboutForm, windows.aboutForm.get(), &AboutForm::AboutFormShow);
    QObject::connect(pad, &MainForm::EnableThumbThread, preview, &PreviewForm::EnableThumbThread);
    QObject::connect(pad, &MainForm::ClearSelection, paint, &PaintForm::ClearSelection);
    QObject::connect(pad, &MainForm::QueryCurrentImage, preview, &PreviewForm::QueryCurrentImage);
    QObject::connect(pad, &MainForm::SignalToStopRecord, preview, &PreviewForm::StopRecord);
    QObject::connect(pad, &MainForm::ClearAnnotation, paint, &PaintForm::ClearItemAndStack);
    QObject::connect(pad, &MainForm::QueryFreezeImage, preview, &PreviewForm::QueryFreezeImage);
    // The picture window is the context object, so Qt drops this connection if that window is
    // destroyed. Each ToggleFullScreen flips the window between maximized and normal.
    QObject::connect(pad, &MainForm::ToggleFullScreen, preview, [preview] {
        if (preview->isMaximized())
            preview->showNormal();
        else
            preview->showMaximized();
    });

    // From here on, connections run the other way: the picture window, the palette and the overlay
    // report back to the pad.
    QObject::connect(preview, &PreviewForm::StoragePathChanged, pad, &MainForm::UpdateStoragePath);
    QObject::connect(preview, &PreviewForm::SwitchToPlayBackMode, pad, &MainForm::SwitchToPlayBackMode);
    QObject::connect(preview, &PreviewForm::StartGrabFrameFromHeronX, pad, &MainForm::StartGrabFrameFromHeronX);
    QObject::connect(preview, &PreviewForm::StopGrabFrameFromHeronX, pad, &MainForm::StopGrabFrameFromHeronX);
    QObject::connect(preview, &PreviewForm::ShowConfigForm, config, &ConfigForm::ConfigFormShow);
    QObject::connect(preview, &PreviewForm::UpdateLogoStatus, pad, &MainForm::UpdateLogoStatus);
    QObject::connect(preview, &PreviewForm::SendCurrentImage, pad, &MainForm::ReceiveCurrentImage);
    QObject::connect(preview, &PreviewForm::SendFreezeImage, pad, &MainForm::SendFreezeImage);
    QObject::connect(preview, &PreviewForm::SwitchToUnknownStatus, pad, &MainForm::SwitchToUnknownStatus);
    QObject::connect(preview, &PreviewForm::FreezeButtonClicked, pad, &MainForm::FreezeButtonPress);
    QObject::connect(palette, &AnnotationForm::AnnotationFormClose, pad, &MainForm::AnnotationFormClose);
    QObject::connect(paint, &PaintForm::UpdateMaskSpotStatus, pad, &MainForm::UpdateMaskSpotStatus);
    QObject::connect(paint, &PaintForm::CloseMaskItem, pad, &MainForm::MaskItemClose);

    // The pad's keys work in the picture window as well.
    pad->addShortcutsTo(preview);
}

// The settings panels: the pad opens them and learns when they close; a new output
// size goes through the pad, which quiets its buttons before the picture restarts.
static void wireSettingPanels(ApplicationWindows &windows)
{
    // Called from wireWindows after wireMainWindow and wireOptionsAndRecording, so receivers
    // connected here run after theirs on shared signals.
    MainForm *pad = windows.mainForm.get();
    SettingForm *settings = windows.settingForm.get();
    V3SettingForm *v3 = windows.v3SettingForm.get();
    V4SettingForm *v4 = windows.v4SettingForm.get();

    // Connected after the record window, the picture window and the options dialog, so the
    // settings form is the last to learn the record window's state.
    QObject::connect(pad, &MainForm::SetRecordFormVisible, settings, &SettingForm::SetRecordFormStatus);
    QObject::connect(pad, &MainForm::SignalForSettingFormShow, settings, &SettingForm::SettingFormShow);
    QObject::connect(pad, &MainForm::UpdatePloverStatus, settings, &SettingForm::UpdateDeviceInformation);
    QObject::connect(pad, &MainForm::UpdateSettingForm, settings, &SettingForm::InitializeForm);
    QObject::connect(pad, &MainForm::SignalForV3SettingFormShow, v3, &V3SettingForm::V3SettingFormShow);
    QObject::connect(pad, &MainForm::SignalForV4SettingFormShow, v4, &V4SettingForm::V4SettingFormShow);
    // The connections chain a size change. OptionsForm::SwitchResolution goes to the settings
    // combo handler, SettingForm::SwitchResolutionTrigger goes to the pad here, and the pad's own
    // SwitchResolutionTrigger goes to the picture window, as wired in wireMainWindow.
    QObject::connect(settings, &SettingForm::SwitchResolutionTrigger, pad, &MainForm::SwitchResolutionSlot);
    QObject::connect(settings, &SettingForm::SettingFormClose, pad, &MainForm::SettingFormClose);
    // All three settings panels close into the same pad slot, SettingFormClose.
    QObject::connect(v3, &V3SettingForm::V3SettingFormClose, pad, &MainForm::SettingFormClose);
    QObject::connect(v4, &V4SettingForm::V4SettingFormClose, pad, &MainForm::SettingFormClose);
    QObject::connect(windows.optionsForm.get(), &OptionsForm::SwitchResolution, settings,
            &SettingForm::ResolutionComboBoxOnChange);
}

// The time lapse: the dialog sets it up in the pad, the progress window follows it.
static void wireTimeLapse(ApplicationWindows &windows)
{
    MainForm *pad = windows.mainForm.get();
    TimeLapseForm *dialog = windows.timeLapseForm.get();
    ProcessForm *progress = windows.processForm.get();
    OptionsForm *options = windows.optionsForm.get();

    // The pad's button opens the dialog, and the dialog's close comes back to the pad.
    QObject::connect(pad, &MainForm::TimeLapseButtonClicked, dialog, &TimeLapseForm::TimeLapseFormShow);
    QObject::connect(dialog, &TimeLapseForm::TimeLapseFormClose, pad, &MainForm::TimeLapseFormClose);
    // The folder and the counts must be in place before the series starts.
    QObject::connect(dialog, &TimeLapseForm::TimeLapseDirectory, pad, &MainForm::SetTimeLapseDirectory);
    QObject::connect(dialog, &TimeLapseForm::TimeLapseInformation, pad, &MainForm::TimeLapseInformation);
    QObject::connect(dialog, &TimeLapseForm::EnableTimeLapse, pad, &MainForm::EnableTimeLapse);
    // The pad drives the progress window from showing, through status updates, to closing when the
    // series ends.
    QObject::connect(pad, &MainForm::SignalForProcessFormShow, progress, &ProcessForm::ProcessFormShow);
    QObject::connect(pad, &MainForm::SignalForUpdateTimeLapse, progress, &ProcessForm::UpdateStatus);
    QObject::connect(pad, &MainForm::SignalForTimeLapseEnd, progress, &ProcessForm::CloseProcessForm);
    // A stop request from the progress window goes back to the pad. Its start and stop notices go
    // to the options dialog.
    QObject::connect(progress, &ProcessForm::SignalForStopTimeLapse, pad, &MainForm::StopTimeLapse);
    QObject::connect(progress, &ProcessForm::StartTimeLapse, options, &OptionsForm::TimeLapseStart);
    QObject::connect(progress, &ProcessForm::StopTimeLapse, options, &OptionsForm::TimeLapseStop);
}

// The options dialog and the record control.
static void wireOptionsAndRecording(ApplicationWindows &windows)
{
    MainForm *pad = windows.mainForm.get();
    PreviewForm *preview = windows.previewForm.get();
    OptionsForm *options = windows.optionsForm.get();
    RecordForm *record = windows.recordForm.get();

    // StartPreviewVideo and StopPreviewVideo reached the picture window first, in wireMainWindow;
    // the options dialog receives them after it.
    QObject::connect(pad, &MainForm::StartPreviewVideo, options, &OptionsForm::VideoStreamOn);
    QObject::connect(pad, &MainForm::StopPreviewVideo, options, &OptionsForm::VideoStreamOff);
    QObject::connect(pad, &MainForm::OptionsButtonClicked, options, &OptionsForm::OptionsFormShow);
    QObject::connect(options, &OptionsForm::OptionsFormClose, pad, &MainForm::OptionsFormClose);
    // The picture window's grab start and stop reach the pad first (wired in wireMainWindow) and
    // then the options dialog's device-mode switches.
    QObject::connect(preview, &PreviewForm::StartGrabFrameFromHeronX, options,
            &OptionsForm::SwitchUVCDeviceToCamera);
    QObject::connect(preview, &PreviewForm::StopGrabFrameFromHeronX, options,
            &OptionsForm::SwitchUVCDeviceToMSDC);

    QObject::connect(preview, &PreviewForm::ShowRecordForm, record, &RecordForm::ShowRecordForm);
    QObject::connect(preview, &PreviewForm::StopRecordVideo, record, &RecordForm::StopImagePress);
    // StartRecord and StopRecord each go to the pad before the picture window.
    QObject::connect(record, &RecordForm::StartRecord, pad, &MainForm::StartRecord);
    QObject::connect(record, &RecordForm::StartRecord, preview, &PreviewForm::StartRecord);
    QObject::connect(record, &RecordForm::StopRecord, pad, &MainForm::StopRecord);
    QObject::connect(record, &RecordForm::StopRecord, preview, &PreviewForm::StopRecord);
    // The picture window also receives record status from the status indicator, wired in
    // wireStatusIndicator.
    QObject::connect(record, &RecordForm::UpdateRecordStatus, preview, &PreviewForm::UpdateRecordStatus);
}

// The recording indicator floats over the picture as its child, hidden until a recording.
static void wireStatusIndicator(ApplicationWindows &windows)
{
    PreviewForm *preview = windows.previewForm.get();
    StatusForm *status = windows.statusForm.get();
    // Masking out Qt::WindowType_Mask clears the window-type flags, so the indicator becomes a
    // plain child drawn inside the picture window. Declared last, it is destroyed first by its
    // unique_ptr, before its parent would delete it.
    status->setParent(preview, status->windowFlags() & ~Qt::WindowType_Mask);
    status->hide();
    // Offset and resize signals from the picture window keep the indicator positioned over the
    // picture. The show and close signals switch it on and off.
    QObject::connect(preview, &PreviewForm::UpdateOffset, status, &StatusForm::UpdateOffset);
    QObject::connect(preview, &PreviewForm::ShowStatusForm, status, &StatusForm::ShowStatusForm);
    QObject::connect(preview, &PreviewForm::CloseStatusForm, status, &StatusForm::CloseStatusForm);
    QObject::connect(preview, &PreviewForm::PreviewFormResizeTrigger, status,
            &StatusForm::UpdateStatusFormPos);
    QObject::connect(status, &StatusForm::UpdateRecordStatus, preview, &PreviewForm::UpdateRecordStatus);
}

void wireWindows(ApplicationWindows &windows)
{
    // Borrowed pointers, valid once createWindows has run.
    PreviewForm *preview = windows.previewForm.get();
    PaintForm *paint = windows.paintForm.get();
    AnnotationForm *palette = windows.annotationForm.get();
    SettingForm *settings = windows.settingForm.get();

    // The overlay floats over the picture as its child. It is destroyed before the
    // picture window (reverse order of the members), so it is never deleted twice.
    paint->setParent(preview, paint->windowFlags() & ~Qt::WindowType_Mask);

    // PreviewFormCloseTrigger reaches these eight windows in the order connected: overlay,
    // palette, pad, settings, the v3 panel, time lapse, progress and record.
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, paint, &PaintForm::ClosePaintForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, palette,
            &AnnotationForm::CloseAnnotationForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.mainForm.get(),
            &MainForm::CloseMainForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, settings, &SettingForm::CloseSettingForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.v3SettingForm.get(),
            &V3SettingForm::CloseV3SettingForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.timeLapseForm.get(),
            &TimeLapseForm::CloseTimeLapseForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.processForm.get(),
            &ProcessForm::CloseProcessForm);
    QObject::connect(preview, &PreviewForm::PreviewFormCloseTrigger, windows.recordForm.get(),
            &RecordForm::CloseRecordForm);
    // The picture window's requests about annotations are served by the overlay that sits over it.
    QObject::connect(preview, &PreviewForm::ClearAnnotation, paint, &PaintForm::ClearItemAndStack);
    QObject::connect(preview, &PreviewForm::GetSceneImage, paint, &PaintForm::GetSceneContent);
    QObject::connect(preview, &PreviewForm::UpdateOffset, paint, &PaintForm::UpdateOffset);
    QObject::connect(preview, &PreviewForm::ClearSelection, paint, &PaintForm::ClearSelection);
    QObject::connect(preview, &PreviewForm::PreviewFormResizeTrigger, paint, &PaintForm::ResizePaintForm);

    connectPaletteToOverlay(palette, paint);
    // A resolution switch first stops the picture window's preview and only then clears the
    // overlay's items and stack.
    QObject::connect(settings, &SettingForm::StopGrabBeforeSwitchResolution, preview,
            &PreviewForm::StopPreviewBeforeSwitchResolution);
    QObject::connect(settings, &SettingForm::StopGrabBeforeSwitchResolution, paint,
            &PaintForm::ClearItemAndStack);
    // The overlay covers the picture as its child, so mouse presses and releases on it are
    // forwarded to the picture window.
    QObject::connect(paint, &PaintForm::SceneMousePress, preview, &PreviewForm::SceneMousePress);
    QObject::connect(paint, &PaintForm::SceneMouseRelease, preview, &PreviewForm::SceneMouseRelease);

    QObject::connect(windows.processForm.get(), &ProcessForm::UpdateTimeLapseStatus, preview,
            &PreviewForm::UpdateTimeLapseStatus);

    // The helpers run after the connections above and in this order. For signals connected in
    // several helpers, such as SetRecordFormVisible, StartPreviewVideo or
    // StartGrabFrameFromHeronX, the receivers from the earlier helpers run first.
    wireMainWindow(windows);
    wireOptionsAndRecording(windows);
    wireSettingPanels(windows);
    wireTimeLapse(windows);
    wireStatusIndicator(windows);
}

// Only the pad is shown directly.
void showMainWindow(ApplicationWindows &windows)
{
    // Showing the pad brings up the picture window and its overlay; the pad starts the
    // stream when the user asks for the live view.
    windows.mainForm->show();
}

// The loop handles the picture window first and the pad second, so the pad is the last one raised
// and activated and ends up in front.
void raiseWindows(ApplicationWindows &windows)
{
    logLine(QStringLiteral("raiseWindows -> a second start asked for the windows"));
    for (QWidget *window : {static_cast<QWidget *>(windows.previewForm.get()),
                            static_cast<QWidget *>(windows.mainForm.get())}) {
        // showNormal() clears the minimized state before show, raise and activate bring the window
        // forward.
        if (window->isMinimized())
            window->showNormal();
        window->show();
        window->raise();
        window->activateWindow();
    }
}
