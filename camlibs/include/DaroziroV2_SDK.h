/* SPDX-License-Identifier: GPL-2.0-or-later */
/* DaroziroV2_SDK: zoom, brightness and one-shot commands of the presenter camera (C interface). */
#ifndef DAROZIROV2_SDK_H
#define DAROZIROV2_SDK_H

#if defined(CAMLIBS_BUILDING_LIBRARY)
#define PRESENTER_API __attribute__((visibility("default")))
#else
#define PRESENTER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Every call finds the presenter camera (04FC:0156 or 04FC:0260) among the
   video sources. Results: 0 success, -ENODEV without the camera, -EINVAL for
   a null pointer, or the device's error (negative errno). */
PRESENTER_API int PresenterV2_SDK_GetZoom(int *value);
PRESENTER_API int PresenterV2_SDK_SetZoom(int value);
PRESENTER_API int PresenterV2_SDK_GetBrightness(int *value);
PRESENTER_API int PresenterV2_SDK_SetBrightness(int value);
PRESENTER_API int PresenterV2_SDK_SetFactoryReset(void);
/* One-shot commands: 48 lamp toggle, 49 auto tune. */
PRESENTER_API int PresenterV2_OneTrigger(int code);

#ifdef __cplusplus
}
#endif

#endif /* DAROZIROV2_SDK_H */
