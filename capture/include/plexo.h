// SPDX-License-Identifier: GPL-2.0-or-later
// PlexoDLL: the capture library's flat C interface, the one public header.
#ifndef PLEXO_H
#define PLEXO_H

#include <stdint.h>
#include <wchar.h>

#if defined(PLEXO_BUILDING_LIBRARY)
#define PLEXO_API __attribute__((visibility("default")))
#else
#define PLEXO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Plain types ---------------------------------------------------------- */

/* Result of graph, preview, property and recording calls: 0 success, else a
   32-bit failure code with the values below. */
typedef int32_t PlexoResult;

#define PLEXO_S_OK ((PlexoResult)0)
#define PLEXO_E_FAIL ((PlexoResult)0x80004005)
#define PLEXO_E_POINTER ((PlexoResult)0x80004003)
#define PLEXO_E_NOTIMPL ((PlexoResult)0x80004001)
#define PLEXO_E_OUTOFMEMORY ((PlexoResult)0x8007000E)
#define PLEXO_E_INVALIDARG ((PlexoResult)0x80070057)
#define PLEXO_E_FILE_NOT_FOUND ((PlexoResult)0x80070002)   /* file missing or cannot be opened */
#define PLEXO_E_ACCESS_DENIED ((PlexoResult)0x80070005)
#define PLEXO_E_INVALID_DATA ((PlexoResult)0x8007000D)
#define PLEXO_E_SHARING_VIOLATION ((PlexoResult)0x80070020) /* the file is still open elsewhere */
#define PLEXO_E_NOT_SUPPORTED ((PlexoResult)0x80070032)
#define PLEXO_E_DISK_FULL ((PlexoResult)0x80070070)
#define PLEXO_E_FILE_INVALID ((PlexoResult)0x800703EE)     /* the file changed under the writer */
#define PLEXO_E_DEVICE_NOT_CONNECTED ((PlexoResult)0x8007048F)
#define PLEXO_E_ELEMENT_NOT_FOUND ((PlexoResult)0x80070490) /* a property the camera lacks */
#define PLEXO_E_NOT_FOUND ((PlexoResult)0x80070492)         /* a property set the camera lacks */
#define PLEXO_E_TIMEOUT ((PlexoResult)0x800705B4)

/* Camera model codes of Query_DeviceModel and the DeviceModel setting. */
#define PLEXO_MODEL_NONE 0
#define PLEXO_MODEL_OLD 1       /* switched on and off through its USB device file */
#define PLEXO_MODEL_PRESENTER 2
#define PLEXO_MODEL_REGISTER 3  /* generic vendor-register model */
#define PLEXO_MODEL_WREN 4      /* wireless */
#define PLEXO_MODEL_KEYPAD 5
#define PLEXO_MODEL_HERON 6
#define PLEXO_MODEL_EGRET 7

/* A window: its X11 window id, 0 for none. */
typedef uintptr_t PlexoWindowId;

typedef struct PlexoRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} PlexoRect;

/* 0x00BBGGRR */
typedef uint32_t PlexoColorRef;

typedef struct PlexoGuid {
    uint32_t data1;
    uint16_t data2;
    uint16_t data3;
    uint8_t data4[8];
} PlexoGuid;

/* Device categories for EnumCategoryFilters. */
#define PLEXO_CATEGORY_AUDIO_CAPTURE_SOURCES \
    { 0x33D9A762, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }
#define PLEXO_CATEGORY_AUDIO_COMPRESSORS \
    { 0x33D9A761, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }
#define PLEXO_CATEGORY_AUDIO_RENDERERS \
    { 0xE0F158E1, 0xCB04, 0x11D0, { 0xBD, 0x4E, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }
#define PLEXO_CATEGORY_ALL_FILTERS \
    { 0x083863F1, 0x70DE, 0x11D0, { 0xBD, 0x40, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }
#define PLEXO_CATEGORY_VIDEO_CAPTURE_SOURCES \
    { 0x860BB310, 0x5D01, 0x11D0, { 0xBD, 0x3B, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }
#define PLEXO_CATEGORY_VIDEO_COMPRESSORS \
    { 0x33D9A760, 0x90C8, 0x11D0, { 0xBD, 0x43, 0x00, 0xA0, 0xC9, 0x11, 0xCE, 0x86 } }

/* ---- Library set-up ------------------------------------------------------- */

/* Checks that the media framework can render video. 0 on success (library
   state becomes "stopped"); PLEXO_E_FAIL when no video sink is available. */
PLEXO_API PlexoResult InitializeDirectX(void);
/* Counterpart of InitializeDirectX; returns 0. */
PLEXO_API PlexoResult UninitializeDirectX(void);
/* Logs "Enter PlexoDLL ---> Test !!!"; returns 0. */
PLEXO_API int TestDLL(void);

/* No-operation entries kept for callers of the full interface: ignore the
   argument, return 0. */
PLEXO_API int AddAudioSource(int unused);
PLEXO_API int GetDirectXObject_Audio(int unused);
PLEXO_API int SetMicVolume_1(int unused);
PLEXO_API int GetMicVolume_1(int unused);

/* ---- Video window --------------------------------------------------------- */

/* Letterboxes the video inside the host window for the picture shape of a resolution
   code (2 = 640x480 ... 11 = 2048x1536; 5 and 10 are 16:9, 6 is 16:10, 8 is
   5:4, anything else 4:3). 0 without a video window, else the result of
   placing it. */
PLEXO_API PlexoResult RepaintVideo(int resolutionCode);
/* Windowless rendering is never used: both return PLEXO_E_FAIL. */
PLEXO_API PlexoResult OnResizeVideoWindow(const PlexoRect *destination);
PLEXO_API PlexoResult SetBorderColor(PlexoColorRef colour);

/* ---- Device discovery ----------------------------------------------------- */

/* Looks for the camera as a graph would. Writes 1 (found) or 0 to *found;
   returns 0, PLEXO_E_FAIL when no camera qualifies, PLEXO_E_POINTER for a
   null pointer, or the error of the device listing. */
PLEXO_API PlexoResult DetectCaptureDeviceEx(char *found);
/* Writes 1 when any video capture source is present, else 0; returns 0, or
   PLEXO_E_FAIL for an empty list, or the error of the device listing. */
PLEXO_API PlexoResult DetectCaptureDeviceEx_USB(char *found);
/* Writes the device type from the USB hardware ids: 0 none, 1 a camera in
   mass-storage mode, 2 a camera in video mode. Returns 0 when a known camera
   was found, 2 when none, 1 when the USB device list cannot be read (or the
   pointer is null). */
PLEXO_API int EnumOstrelDeviceType(char *type);
/* Writes a model code from the USB hardware ids; returns 0, 2 or 1 as above. */
PLEXO_API int EnumOstrelDeviceModel(char *model);
/* Writes the camera model code (0 none or unknown, 1 old model, 2 presenter,
   3 generic register model, 4 wireless Wren, 5 key-pad model, 6 Heron,
   7 Egret); returns 1 (0 for a null pointer). */
PLEXO_API int Query_DeviceModel(int *model);
/* 0 on Linux. */
PLEXO_API int IsVistaOS(void);
/* 1 when the process runs with effective user id 0, else 0. */
PLEXO_API int IsAdministrator(void);

/* ---- Categories ----------------------------------------------------------- */

/* Packs the names of a category's devices into names, each NUL-terminated.
   Returns 1 when the next name would not fit (the names so far are kept),
   0 otherwise (also for an empty category), PLEXO_E_INVALIDARG for an unknown
   category or bad arguments, or the error of the device listing. */
PLEXO_API PlexoResult EnumCategoryFilters(const PlexoGuid *category, char *names, int size);

/* ---- Graph life cycle ----------------------------------------------------- */

/* Build the one media graph for the selected camera: renderer, decoders, Smart
   Tee, zoom stage and the camera source (at its first format). The three
   differ only in the renderer's name. notifyWindow is not used (collect
   events with OnHandleGraphEvent); layoutWindow's client area sizes the video.
   0, or the camera search's error (PLEXO_E_FAIL when no camera qualifies). */
PLEXO_API PlexoResult GetDirectXObject(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow);
PLEXO_API PlexoResult GetDirectXObject_VMR9(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow);
PLEXO_API PlexoResult GetDirectXObject_VMR7(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow);
/* Stops the graph (closing a recording properly first), frees every element,
   the camera and the frame store. Returns 0. */
PLEXO_API PlexoResult ReleaseDirectXObject(void);
/* Removes every element of the graph and drops the recording's audio source. 0. */
PLEXO_API PlexoResult ReleaseDirectXObject_Audio(void);
/* Closes a recording, stops the graph and unlinks the camera, Smart Tee,
   decoders and renderer. Returns the last unlink's result: 0, or
   PLEXO_E_FAIL when it failed (0 when nothing was linked). */
PLEXO_API PlexoResult BreakPinConnection(void);

/* ---- Preview and formats -------------------------------------------------- */

/* The preview chains. Each links the graph, ends in the frame tap and the
   renderer (drawing into host when it is a window on a reachable display,
   otherwise only counting frames) and leaves the graph stopped. They do
   nothing and return 0 until UninitializePreviewVideo follows a successful
   one. 0 or the error of the failing link. tag is stored, nothing more.
   Without "_Simple" the camera stream is decoded before the Smart Tee,
   with it after (the capture output then carries the camera's own frames). */
PLEXO_API PlexoResult InitializePreviewVideo(int tag, PlexoWindowId host);
PLEXO_API PlexoResult InitializePreviewVideo_MJPG(int tag, PlexoWindowId host);
PLEXO_API PlexoResult InitializePreviewVideo_Simple(int tag, PlexoWindowId host);
PLEXO_API PlexoResult InitializePreviewVideo_MJPG_Simple(int tag, PlexoWindowId host);
/* As above after choosing format formatIndex (out of range: format 0) at fps
   frames per second (100: the format's own rate), with the zoom stage. */
PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                                             PlexoWindowId host);
PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps,
                                                                    int tag, PlexoWindowId host);
PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Advance(int formatIndex, int fps,
                                                                     char useZoom, int tag,
                                                                     PlexoWindowId host);
/* Allows the next preview chain; returns 0. */
PLEXO_API PlexoResult UninitializePreviewVideo(void);
/* Runs the graph. 0 (also when already running), PLEXO_E_FAIL without a
   graph or when it cannot start, 0x800705B4 when it has not started within
   5 seconds. */
PLEXO_API PlexoResult StartPreviewVideo(void);
/* Stops the graph (a recording is closed first); 0 or PLEXO_E_FAIL. */
PLEXO_API PlexoResult StopPreviewVideo(void);
/* Pauses the graph; 0 or PLEXO_E_FAIL. */
PLEXO_API PlexoResult PauseStream(void);
/* stop != 0 stops, else runs; writes the new state (1 stopped, 3 running) to
   *state; 0 or the error of the state change. */
PLEXO_API PlexoResult ChangePreviewState(int stop, int *state);
/* Chooses format formatIndex at fps (100: its own rate) for the camera
   source, before a preview chain is built; 0, PLEXO_E_FAIL, or 0x80040224
   once a chain is built (release the graph and build it again to change the
   format). */
PLEXO_API PlexoResult SetStreamFormat(int formatIndex, int fps);
/* Writes the number of formats to *count and format formatIndex as
   "MJPG,1024x768" (or "Invalid" for an unusual width; at most 28 characters)
   to text. 0, PLEXO_E_INVALIDARG for an index out of range, PLEXO_E_FAIL
   without a graph, PLEXO_E_POINTER for null pointers. */
PLEXO_API PlexoResult GetResolutionInfo(int *count, char *text, int formatIndex);
/* Writes the index of the first format equal to the current one (untouched
   when none is). 0, PLEXO_E_FAIL without a graph. */
PLEXO_API PlexoResult GetCurrentResolutionInfo(int *formatIndex);
/* Writes the number of frames the renderer drew since the graph started. */
PLEXO_API void GetFrameRate(int *frames);
/* Writes the video size and its resolution code (Part of RepaintVideo's
   table). Without a graph writes 640 x 480 and returns PLEXO_E_FAIL; a size
   not in the table writes code 0 and returns PLEXO_E_FAIL. */
PLEXO_API PlexoResult GetNativeVideoSize(int *width, int *height, int *resolutionCode);
/* Shows / hides the video in the host window (frames are not drawn while hidden). */
PLEXO_API void VideoWindow_Show(void);
PLEXO_API void VideoWindow_Hide(void);
/* Places the video over the whole host window; 0 without a video window. */
PLEXO_API PlexoResult RepaintFullScreenVideo(void);
/* Collects the graph's pending errors: returns the last one's code
   (0x80070070 disk full, 0x80070002 file cannot be opened, 0x800703EE the
   file went away, PLEXO_E_FAIL otherwise, also for a recording whose
   encoder or writer stopped without an error of its own) or 0; stops at a
   lost camera. A recording hit by an error or a lost camera is closed
   properly, and its failure is reported once.
   PLEXO_E_POINTER without a graph. */
PLEXO_API PlexoResult OnHandleGraphEvent(void);

/* ---- Still capture -------------------------------------------------------- */

/* Copies the newest complete frame (width x height x 4 bytes, BGRx rows
   bottom-up; size from GetNativeVideoSize) into dest. Copies nothing before
   the first frame. 0, PLEXO_E_POINTER for null. */
PLEXO_API PlexoResult CaptureStillImageToFile(unsigned char *dest);
/* Copies the newest frame if this reader has not had it yet: *got = 1, else
   *got = 0. Each frame is handed out at most once. 0, PLEXO_E_POINTER. */
PLEXO_API PlexoResult CaptureStillImageToFile2(unsigned char *dest, int *got);
/* Set / clear a grab flag; return 0. */
PLEXO_API PlexoResult StartGrabImage(void);
PLEXO_API PlexoResult StopGrabImage(void);
/* Logs "Enter OnCaptureBitmap !!!!"; returns 0. */
PLEXO_API PlexoResult OnCaptureBitmap(void);

/* ---- Recording ------------------------------------------------------------ */

/* Records the Smart Tee's capture output into the AVI file (UTF-32 path of
   at most 255 characters), with sound from the named audio capture source
   when given (uncompressed PCM). videoCodec: a friendly name of the "Video
   Compressors" list; a name not in it (the default "Microsoft Video 1"
   among them) means its first, automatic entry: the camera's own MJPEG
   frames when the Smart Tee carries them, else JPEG encoding. Only a null
   videoCodec records the frames as they are (raw when decoded before the
   Smart Tee). StartCaptureVideo records at once; _UVC holds the video until
   StartRecordVideo (sound from 10 s); _Plover starts both at 12 s of stream
   time. 0; PLEXO_E_POINTER for a null file; PLEXO_E_INVALIDARG for an empty
   path or one over 255 characters; PLEXO_E_FAIL without a preview chain
   feeding the Smart Tee, when the branch cannot be built, when its encoder
   refuses the stream within 3 seconds, or for an unknown audio source. A
   start that fails leaves no empty file behind and never stops the preview. */
PLEXO_API PlexoResult StartCaptureVideo(const wchar_t *file, const char *videoCodec,
                                        const char *audioDevice);
PLEXO_API PlexoResult StartCaptureVideo_UVC(const wchar_t *file, const char *videoCodec,
                                            const char *audioDevice, int reserved);
PLEXO_API PlexoResult StartCaptureVideo_Plover(const wchar_t *file, const char *videoCodec,
                                               const char *audioDevice, int reserved);
/* Shows a dialog of the main settings of the video compressor with that
   friendly name (case-insensitive), over the owner window; settings confirmed
   with OK apply to the next recording that uses it. 0 when the compressor
   was found (OK or Cancel), 1 when there is no such compressor,
   0x80070032 in a process without a GUI (or without the dialog plug-in
   libplexo_dialogs.so beside the library), PLEXO_E_POINTER for a null name. */
PLEXO_API PlexoResult ShowCompressCodecConfiguration(PlexoWindowId owner, const char *codecName);

/* One row of GetCategoryInfo's table: 132 bytes on every build. category is
   the address of the category's PlexoGuid, kept below 4 GiB so that it fits
   32 bits; read it as (const PlexoGuid *)(uintptr_t)row.category (0 when no
   such memory could be had). It stays valid for the life of the process. */
typedef struct PlexoCategoryInfo {
    uint32_t category;
    char name[128]; /* NUL-padded */
} PlexoCategoryInfo;

/* Fills table (room for 6 rows) with the device categories and their names
   ("Audio Capture Sources", "Audio Compressors", "Audio Renderers",
   "DirectShow Filters", "Video Capture Sources", "Video Compressors") and
   writes 6 to *count. 0, PLEXO_E_POINTER for null pointers. */
PLEXO_API PlexoResult GetCategoryInfo(PlexoCategoryInfo *table, int *count);
/* Releases the held video and sound at once, without blocking; the sound
   starts with the first frame recorded. 0, or PLEXO_E_FAIL without a recording. */
PLEXO_API PlexoResult StartRecordVideo(void);
/* Closes the file properly (bounded wait) and takes the branch out. 0. */
PLEXO_API PlexoResult StopCaptureVideo(void);

/* ---- Video files ---------------------------------------------------------- */

/* Writes the size of the first picture of a video file (which a forged or
   mixed file's header may not tell); 0 x 0 when it cannot be read. */
PLEXO_API void GetVideoFileSize(const char *file, int *width, int *height);
/* Decodes the first frame of a video file into frame (width x height x 4
   bytes of BGRx, rows bottom-up; size from GetVideoFileSize: the picture is
   scaled to the size it last told for that path, so no more is ever
   written, even when the file changed in between). Returns 1 when
   a frame was delivered, 0x80070002 for a missing file, 0x800705B4 when no
   frame came within 5 seconds, PLEXO_E_POINTER for null arguments,
   PLEXO_E_FAIL when the file does not decode. */
PLEXO_API int GrabVideoThumbnail(const wchar_t *file, unsigned char *frame);
/* Makes an AVI recording that was cut short (killed process, power loss, full
   disk) playable: keeps its complete frames, drops a torn last one, writes
   the true sizes and an index. Safe on any file: anything but a regular AVI
   file it understands is left untouched. Returns 0 when the file is whole or
   was repaired; 0x80070002 when it does not exist; 0x80070005 when it cannot
   be written; 0x80070020 when another process (or this one) still has it
   open, or, where that cannot be known, it changed in the last 3 seconds;
   0x8007000D when it is not a regular AVI file this repair understands;
   PLEXO_E_FAIL when writing failed; PLEXO_E_POINTER for a null or empty path.
   path is UTF-8. */
PLEXO_API int RepairVideoFile(const char *path);
/* ---- Register access ------------------------------------------------------ */

/* Vendor registers of the graph's camera: a 16-bit address and one value
   byte. Each call is one conversation with the camera: a read's two requests
   never interleave with another thread's register call. Without a graph
   camera nothing is sent and the result is 0 (a read leaves *value alone).
   Otherwise the result is the failing request's error: 0x80070492 when the
   camera lacks the property set, 0x8007048F when it is gone. */
PLEXO_API PlexoResult WriteToASIC(int address, int value);
PLEXO_API PlexoResult WriteToASIC_Heron(int address, int value);
PLEXO_API PlexoResult WriteToASIC_Egret(int address, int value);
PLEXO_API PlexoResult WriteToASIC_Plover_Heron(int address, int value);
/* Reads write one byte (Egret: 16 bits) on success; PLEXO_E_POINTER for a
   null value. */
PLEXO_API PlexoResult ReadFromASIC(int address, unsigned char *value);
PLEXO_API PlexoResult ReadFromASIC_Heron(int address, char *value);
PLEXO_API PlexoResult ReadFromASIC_Egret(int address, short *value);
PLEXO_API PlexoResult ReadFromASIC_Plover_Heron(int address, char *value);
/* Plover continuous auto focus: 1 on, 0 off. */
PLEXO_API PlexoResult SetPloverFocusMode(int mode);
/* I2C transfers to the image sensor through the generic bridge registers;
   byteCount above 2 counts as 2. Return 1 on success, else 0 (also without a
   camera, and ReadFromSensor with byteCount 0 or a null value). */
PLEXO_API int WriteToSensor(int device, int reg, int value, char byteCount);
PLEXO_API int ReadFromSensor(int device, int reg, short *value, char byteCount);
/* Copies the firmware text (the generic camera's USB product string from
   "ZUD" on, at most 35 characters) into text, which must hold 36 bytes; empty
   when no such camera is present. Returns 0, PLEXO_E_POINTER for null. */
PLEXO_API PlexoResult GetFWVersion(char *text);

/* ---- Camera properties ---------------------------------------------------- */

/* Picture adjustments and camera controls of the graph's camera. Set exports
   send the value with flags manual, except where a flag argument says: for
   focus and exposure non-zero means automatic; for white balance the argument
   runs the other way (non-zero manual, 0 automatic). In automatic mode the
   camera owns the value. Query exports write value, minimum, maximum, default
   (and flags: 1 automatic, 2 manual) only when range and value were both
   read. Results: 0; PLEXO_E_FAIL without a graph camera; PLEXO_E_POINTER for
   a null output; 0x80070490 for a property the camera lacks; otherwise the
   failure of the camera call. */
PLEXO_API PlexoResult SetBrightnessValue(int value);
PLEXO_API PlexoResult SetContrastValue(int value);
PLEXO_API PlexoResult SetHueValue(int value);
PLEXO_API PlexoResult SetSaturationValue(int value);
PLEXO_API PlexoResult SetSharpnessValue(int value);
PLEXO_API PlexoResult SetGammaValue(int value);
PLEXO_API PlexoResult SetColorEnableValue(int value);
PLEXO_API PlexoResult SetWhiteBalanceValue(int value, int manual);
PLEXO_API PlexoResult SetBacklightValue(int value);
PLEXO_API PlexoResult SetGainValue(int value);
PLEXO_API PlexoResult SetExposureValue(int value, int automatic);
PLEXO_API PlexoResult SetFocusValue(int value, int automatic);
PLEXO_API PlexoResult QueryBrightnessRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryContrastRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryHueRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QuerySaturationRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QuerySharpnessRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryGammaRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryColorEnableRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryWhiteBalanceRange(int *value, int *minimum, int *maximum,
                                             int *defaultValue, int *flags);
PLEXO_API PlexoResult QueryBacklightRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryGainRange(int *value, int *minimum, int *maximum, int *defaultValue);
PLEXO_API PlexoResult QueryExposureRange(int *value, int *minimum, int *maximum, int *defaultValue,
                                         int *flags);
PLEXO_API PlexoResult QueryFocusRange(int *value, int *minimum, int *maximum, int *defaultValue,
                                      int *flags);

/* Opens a modal dialog of the camera's controls (each applied as it changes),
   for the selected camera, or when none is selected the first camera named
   "Ostrel..." or "Vevuzi...". Only in a program that runs Qt widgets: a
   process without them (or without the dialog plug-in libplexo_dialogs.so
   beside the library) gets PLEXO_E_FAIL. Returns 0 after the dialog closed
   and when no camera matched, or the error of the device listing. owner is
   the window the dialog belongs to. */
PLEXO_API PlexoResult ShowCameraPropertyDialog(PlexoWindowId owner);
/* Digital zoom of the preview: level n shows the centred 1/1.06714^n of the
   stream, scaled up (0 = the whole picture). Returns 0; PLEXO_E_FAIL without
   a graph with its zoom stage, or when setting the area failed;
   PLEXO_E_INVALIDARG for a negative level. */
PLEXO_API PlexoResult DigitalZoom(int level);

/* ---- Mass storage and power ----------------------------------------------- */

/* A camera disk's path: its device node ("/dev/sdb"), at most 63 characters. */
#define PLEXO_DRIVE_PATH_SIZE 64

/* Finds the camera's removable disk (inquiry vendor "Ostrel", "Vevuzi" or
   "SigmaTel") and writes its node into path (PLEXO_DRIVE_PATH_SIZE bytes).
   Returns 0, or 1 when there is none (path untouched). */
PLEXO_API int MSDC_GetDriveName(char *path);
/* Vendor SCSI commands to the disk at path. Results: 0 done, 1 the disk
   could not be opened, 2 the command failed (outputs untouched). */
PLEXO_API int MSDC_GetInquireData(const char *path, unsigned char *data); /* 36 bytes */
PLEXO_API int MSDC_SwitchToCamera(const char *path);
PLEXO_API int MSDC_PowerOn(const char *path);
PLEXO_API int MSDC_PowerOff(const char *path);
PLEXO_API int MSDC_QueryPower(const char *path, int *state);

/* The presenter camera's configuration object (video source named
   "Davuro Rudedered..."), held between Get and Release. CAM_GetConfigObject:
   0 (also when no such camera exists: the object stays absent), 1 no device
   bus, 2 the source list cannot be read, 3 no video source, 4 the camera could
   not be opened, 5 it has no configuration object. The others: 0 done, 1
   without the object, 2 the camera refused. */
PLEXO_API int CAM_GetConfigObject(void);
PLEXO_API int CAM_ReleaseConfigObject(void);
PLEXO_API int CAM_SwitchToMSDC(void);
PLEXO_API int CAM_SetPower(int power);
PLEXO_API int CAM_QueryPower(int *power);

/* The old model, reached through the USB device file named by the first line
   of "$XDG_CONFIG_HOME/plexo/OSTRELPORTNAME.dat" (a file and folder only the
   user or root may write). Results: 0 done, 1 the name file is missing or
   untrusted, 2 the device could not be opened or refused the request.
   OldModel_SetPower waits 8 seconds after a successful request while the
   camera changes state. */
PLEXO_API int OldModel_SetPower(int power);
PLEXO_API int OldModel_QueryPower(int *power);

/* ---- Overlay drawing ------------------------------------------------------ */

/* A picture the caller owns, read or written by the overlay exports: width x
   height pixels of 32 bits, 0x00RRGGBB in native byte order (B, G, R, x in
   memory, as the frame store's BGRx), top row first, rows stride bytes apart.
   stride is a multiple of 4 and at least 4 x width. */
typedef struct PlexoSurface {
    unsigned char *pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
} PlexoSurface;

/* Annotation drawing on the surface of an overlay stage in the video path,
   with a backing copy of it. No graph of this library inserts such a stage:
   until one is present the exports here draw nothing and return 1
   (BlendBitmap 0; GDIDCSize still records the size).
   White (0xFFFFFF) is the overlay's transparent colour. Drawing is aliased.
   Colours are indices: 0 black, 1 blue, 2 red, 3 green, 4 light grey,
   5 magenta, 6 cyan, 7 yellow. Pens are width + 1 pixels wide.
   Results of the exports returning int (but GDIDCSize and BlendBitmap):
   0 done; 1 no overlay present (nothing drawn); 2 bad argument (an unknown
   tool, a colour index outside 0-7, a negative width, an unusable surface:
   nothing drawn); 3 the overlay refused (its surface or erase failed) or
   memory ran out; 4 nothing stored to recover. */

/* Starts a stroke at (x, y): enables drawing and sets anchor and last point. */
PLEXO_API int GDIOverlay_MouseDown(int x, int y);
/* Draws to (x, y) with a tool: 2 free line from the last point; 3 line,
   4 ellipse, 5 rectangle from the anchor (rubber band: the previous shape's
   pixels come back from the backing copy, white where there is none);
   6 eraser, a white square of side 6 x (width + 1) centred on the point,
   framed in the colour until the stroke ends. (x, y) becomes the last point. */
PLEXO_API int GDIOverlay_MouseMove(int tool, int colour, int width, int x, int y);
/* Ends the stroke (an eraser frame is cleared) and stores the surface in the
   backing copy. */
PLEXO_API int GDIOverlay_MouseUp(int x, int y);
/* Draws a filled circle of radius 2 x width at (x, y) in the colour. */
PLEXO_API int GDILaser(int reserved, int colour, int width, int x, int y);
/* Sets the surface size the backing copy and DCtoImage use (until it is set,
   or when not positive, the overlay surface's own size). Returns width. */
PLEXO_API int GDIDCSize(int width, int height);
/* Draws a dashed magenta ellipse, pen width 3, in (100, 100)-(500, 500).
   Returns 1 when drawn, 0 without an overlay. */
PLEXO_API int BlendBitmap(void);
/* Replaces the backing copy with surface (the overlay's own when null). */
PLEXO_API int BackStore(const PlexoSurface *surface);
/* Has the overlay erase its surface and drops the backing copy. 3 when the
   erase failed (the copy is dropped all the same). */
PLEXO_API int ClearDC(void);
/* Copies the overlay surface into destination (the parts both cover). */
PLEXO_API int DCtoImage(PlexoSurface *destination);
/* Copies source onto the overlay surface and stores it in the backing copy. */
PLEXO_API int ImagetoDC(const PlexoSurface *source);
/* Copies the backing copy back onto the overlay surface; 4 without one. */
PLEXO_API int Recover_Annotation(void);
/* As Recover_Annotation, stretched for a change of video size: code 4, 5, 6
   take 1600x1200, 1280x960, 1280x800 of the copy onto 1024x768; 7, 8, 9 take
   1024x768 onto 1600x1200, 1280x960, 1280x800; other codes copy unscaled. */
PLEXO_API int Recover_Annotation_Resize(int code);

/* ---- Microphone ----------------------------------------------------------- */

/* The recording level of a sound device's microphone, through its mixer.
   Volumes run from 0 (the control's minimum) to 65535 (its maximum).
   InitializeMicVolume finds the sound device whose name equals deviceName
   (case-insensitive; the first of equal names; on Linux the ALSA card's name
   as "arecord -l" shows it) and its microphone line (a mixer element named
   "Mic" or "Microphone", or ending in " Mic" or " Microphone"), and takes the
   capture volume of that line, else that of the "Capture" line. notify is not
   used. A second call replaces the first. Returns 0 ready, 1 no sound device
   of that name (or a null name), 2 its mixer could not be opened, 3 it has
   no microphone line, 4 neither line has a usable capture volume, 5 out of
   memory. */
PLEXO_API int InitializeMicVolume(PlexoWindowId notify, const char *deviceName);
/* Forgets the mixer; returns 0. */
PLEXO_API int UninitializeMicVolume(void);
/* Sets every channel of the control to volume. 0 done; 1 not initialised or
   the control cannot be read; 2 the write failed or volume is outside 0-65535. */
PLEXO_API int SetMicVolume(int volume);
/* Writes the first channel's volume (a value set through SetMicVolume reads
   back as it was set while the control keeps its level). 0 done; 1 not
   initialised, a null pointer or the control cannot be read. */
PLEXO_API int GetMicVolume(int *volume);

/* ---- Wireless ------------------------------------------------------------- */

/* Asks the wireless receiver (the camera the search finds) for its devices,
   after letting it settle for 1.2 s. Writes 1 to *present when a listed
   device is a "Ostrel Wireless Document Camera" or "Wren Wireless Dock", and 1
   to *product6003 when that device is the product-6003 kind; 0 otherwise.
   Returns the last request's result, the error of the search or the count
   request, or PLEXO_E_POINTER for null outputs. */
PLEXO_API PlexoResult WirelessDeviceList(int *present, int *product6003);
/* Diagnostic: listens for the receiver's stream on 239.8.8.9:10028, up to ten
   one-second tries, logging each check. Returns 0. */
PLEXO_API PlexoResult TestFilter(void);

#ifdef __cplusplus
}
#endif

#endif /* PLEXO_H */
