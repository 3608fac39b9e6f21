// SPDX-License-Identifier: GPL-2.0-or-later
// Builds the list icons of the media browser from picture and video files.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Safe to use from any thread: it only reads files and works on QImage.
class ThumbnailMaker
{
public:
    static constexpr int IconWidth = 145;
    static constexpr int StretchedHeight = 108;

    // blank stands in for a file that cannot be read; badge marks video entries.
    ThumbnailMaker(QImage blank, QImage badge);

    // The "cannot read" picture and the video badge of the BMP tree.
    static ThumbnailMaker fromArtwork();
    static QImage cannotReadImage();

    // Width 145 with the picture's proportions for the camera sizes, else 145 x 108.
    static QSize pictureIconSize(const QSize &pictureSize);

    // The icon of a JPEG picture, decoded at reduced size; the blank one when unreadable.
    // Only regular files are read, never more than their size or a sane maximum.
    QImage pictureIcon(const QString &path) const;
    // The same rule for a picture already in memory (after Save).
    QImage pictureIcon(const QImage &picture) const;

    // The second frame of a video with the badge in its corner, width 145;
    // the blank picture with the badge when no frame can be read.
    QImage videoIcon(const QString &path) const;

private:
    QImage m_blank;
    QImage m_badge;
};
