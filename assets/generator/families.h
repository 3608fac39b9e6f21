// SPDX-License-Identifier: GPL-2.0-or-later
// The picture families, one function per window folder.
#pragma once

#include "captions.h"
#include "iconset.h"
#include "output.h"

namespace art {

struct Context {
    const IconSet &icons;
    const Captions &captions;
    Output &out;
};

void drawBrands(Context &context);          // logos, icons, about banners, video logos
void drawMainWindow(Context &context);      // MainWnd
void drawSmallWindows(Context &context);    // RecWnd, ProcessWnd, TimeLapseWnd
void drawSettingKeys(Context &context);     // SettingWnd
void drawAnnotationPalette(Context &context);  // AnnotationWnd
void drawOverlayControls(Context &context);    // PreviewWnd
void drawMediaBrowser(Context &context);       // ThumbnailWnd

} // namespace art
