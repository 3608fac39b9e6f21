// SPDX-License-Identifier: GPL-2.0-or-later
// Switching the camera's exposure between automatic and manual.
#pragma once

// Automatic: the camera owns the exposure. Manual: it keeps the exposure it has
// settled on. (A manual exposure of 0 is below the range of UVC cameras, which
// refuse it, so "Off" would silently do nothing.) The library's result.
int setAutomaticExposure(bool automatic);
