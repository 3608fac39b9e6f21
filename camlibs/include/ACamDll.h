/* SPDX-License-Identifier: GPL-2.0-or-later */
/* ACamDll: sensor-register access to the key-pad camera (C interface). */
#ifndef ACAMDLL_H
#define ACAMDLL_H

#if defined(CAMLIBS_BUILDING_LIBRARY)
#define ACAM_API __attribute__((visibility("default")))
#else
#define ACAM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Lists the USB cameras and selects index 0; call before any other ALC_ call.
   Calling it again lists the cameras anew. */
ACAM_API void ALC_Initialize(void);
/* Forgets the list and closes the selected camera. */
ACAM_API void ALC_UnInitialize(void);
/* Vendor and product id of the selected camera; both 0 (and result 0) when the
   index selects nothing. Returns 1 otherwise. */
ACAM_API unsigned char ALC_GetPIDVID(unsigned short *vid, unsigned short *pid);
/* Selects the camera later calls address, counting from 0. */
ACAM_API void ALC_SetDeviceIdx(int index);
/* One 16-bit sensor register of the selected camera; count must be 1.
   Non-zero on success (value written), 0 on failure. */
ACAM_API unsigned char ALC_ReadSensorRegister(int reg, unsigned short *value, int count);
ACAM_API unsigned char ALC_WriteSensorRegister(int reg, unsigned short value, int count);

#ifdef __cplusplus
}
#endif

#endif /* ACAMDLL_H */
