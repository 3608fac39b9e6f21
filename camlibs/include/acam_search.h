/* SPDX-License-Identifier: GPL-2.0-or-later */
/* The bounded search for the key-pad camera over ALC_GetPIDVID / ALC_SetDeviceIdx. */
#ifndef ACAM_SEARCH_H
#define ACAM_SEARCH_H

#include "ACamDll.h"

/* More cameras than any desk has; a search never tries more indices than this. */
#define ACAM_SEARCH_LIMIT 16

/* Checks the selected camera, then selects the indices after *next in turn
   (wrapping below ACAM_SEARCH_LIMIT) until the camera 1D4D:6001 answers.
   *next keeps counting across searches, as the caller's counter does. Returns
   1 when the camera is selected, 0 when none of the indices holds it. */
static inline int acamSelectKeypadCamera(int *next)
{
    for (int tries = 0; tries <= ACAM_SEARCH_LIMIT; ++tries) {
        unsigned short vid = 0, pid = 0;
        ALC_GetPIDVID(&vid, &pid);
        if (vid == 0x1D4D && pid == 0x6001)
            return 1;
        if (tries == ACAM_SEARCH_LIMIT)
            break;
        ALC_SetDeviceIdx(*next % ACAM_SEARCH_LIMIT);
        *next = (*next + 1) % ACAM_SEARCH_LIMIT;
    }
    return 0;
}

#endif /* ACAM_SEARCH_H */
