// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures taken from the camera, as still capture and time lapse both save them: the
// annotation scene composed over a camera frame, written as JPEG under a name that no
// earlier picture holds.
//
// A capture is, in order:
//     if (freeMebibytes(folder) < 2) -> warn, stop
//     QImage frame = grabCameraFrame(capture);          // or the frozen picture
//     QImage picture = composePicture(frame, scene, QSize(width, height));
//     QString path = savePictureJpeg(picture, folder, stem);   // empty: warn
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CaptureBackend;

// The newest camera frame, upright, at the stream's native size, copied out of the
// library's frame store. Null when there is no backend or the stream reports no size.
QImage grabCameraFrame(CaptureBackend *capture);

// An upright image of a frame as the library delivers it: width x height 32-bit pixels,
// blue first, rows bottom-up. The image owns its pixels.
QImage frameFromBottomUpPixels(const unsigned char *pixels, int width, int height);

// The picture as saved: a size.width() x size.height() image whose pixels are the scene
// (the annotations, transparent where nothing is drawn) over the camera frame. Both are
// drawn unscaled at the top-left corner, in picture pixels: the frame goes behind what
// the scene left (destination-over), so annotations always lie on top. Where neither
// covers the picture it stays transparent, which a JPEG stores as black.
QImage composePicture(const QImage &frame, const QImage &scene, QSize size);

// The scene drawn over the picture at the top-left corner (source-over), as QPainter
// draws it; the scene's fully transparent parts are skipped.
void drawSceneOver(QImage &picture, const QImage &scene);

// folder/stem + extension when no file has that name, else the first free of
// folder/stem-2 + extension, folder/stem-3 + extension, ... (extension with its dot).
QString uniquePictureName(const QString &folder, const QString &stem, const QString &extension);

// Saves the picture as JPEG, default quality, under the name uniquePictureName() gives
// for ".jpg". The name is claimed when the file is created, so two pictures taken in the
// same second both survive. Returns the path written; an empty string, with nothing left
// on disk and one diagnostic line, when the picture cannot be saved.
QString savePictureJpeg(const QImage &picture, const QString &folder, const QString &stem);

// Whole mebibytes free for this user on the volume holding the folder; 0 when the
// folder's volume cannot be read. Callers refuse to capture below 2.
qint64 freeMebibytes(const QString &folder);
