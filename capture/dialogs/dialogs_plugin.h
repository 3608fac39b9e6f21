// SPDX-License-Identifier: GPL-2.0-or-later
// The plain C interface between PlexoDLL and its Qt dialog plug-in, libplexo_dialogs.so.
#ifndef PLEXO_DIALOGS_PLUGIN_H
#define PLEXO_DIALOGS_PLUGIN_H

#include <stdint.h>

#define PLEXO_DIALOGS_FILE "libplexo_dialogs.so"

/* What an entry returns when the process has no QApplication. */
#define PLEXO_DIALOG_NO_GUI (-1)

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Camera properties ---------------------------------------------------- */

/* One adjustable control as the camera reports it. */
typedef struct PlexoDialogControl {
    int id;                 /* handed back to the setter */
    const char *label;      /* row caption, translated by the dialog */
    const char *objectName; /* the row's widgets are objectName + "_Slider" / "_Auto" */
    int minimum;
    int maximum;
    int step;
    int value;
    int hasAuto;   /* the control offers an automatic mode */
    int automatic; /* and it is on */
} PlexoDialogControl;

typedef void (*PlexoDialogSetControl)(void *context, int id, int value, int automatic);

/* A modal dialog of the controls, each change handed to setControl at once.
   0 after the dialog closed, PLEXO_DIALOG_NO_GUI without a QApplication. */
int plexoPropertyDialogRun(const char *cameraName, const PlexoDialogControl *controls, int count,
                           PlexoDialogSetControl setControl, void *context, uintptr_t ownerWindow);
#define PLEXO_PROPERTY_DIALOG_ENTRY "plexoPropertyDialogRun"

/* ---- Compressor settings -------------------------------------------------- */

enum PlexoDialogSettingKind {
    PLEXO_SETTING_SWITCH,  /* value 0 or 1 */
    PLEXO_SETTING_INTEGER, /* whole numbers from minimum to maximum */
    PLEXO_SETTING_NUMBER,  /* fractions from minimum to maximum */
    PLEXO_SETTING_CHOICE   /* value is an index into choices */
};

/* One setting of an encoder. */
typedef struct PlexoDialogSetting {
    const char *name; /* the editor's object name */
    const char *label;
    const char *toolTip;
    int kind; /* a PlexoDialogSettingKind */
    double minimum;
    double maximum;
    double value;
    const char *const *choices;
    int choiceCount;
} PlexoDialogSetting;

/* A modal dialog of the settings titled title. 1 when confirmed with OK, the
   chosen values written back into settings; 0 when cancelled;
   PLEXO_DIALOG_NO_GUI without a QApplication. */
int plexoCodecDialogRun(const char *title, PlexoDialogSetting *settings, int count,
                        uintptr_t ownerWindow);
#define PLEXO_CODEC_DIALOG_ENTRY "plexoCodecDialogRun"

#ifdef __cplusplus
}
#endif

#endif
