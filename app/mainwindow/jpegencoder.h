// SPDX-License-Identifier: GPL-2.0-or-later
// The JPEG bytes of a picture as the still capture and the time lapse save it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A baseline JPEG at quality 75 with 4:2:0 chroma and the accurate DCT, the picture's
// resolution in its JFIF header: the file Qt's writer makes by default, encoded from
// the 32-bit pixels as they are instead of row by row through a 24-bit copy. Pixels
// with alpha are stored as Qt's conversion to RGB32 gives them. Empty, with the reason
// in `error`, when the picture is null or the encoder fails.
QByteArray encodeJpeg(const QImage &picture, QString *error);
