// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window's media browser: opening entries, Save, Save as, Directory,
// Delete, E-mail, and the thumbnail worker behind the list.
#include "browser/previewform.h"

#include "browser/mediapanel.h"
#include "browser/previewdesktop.h"
#include "browser/recordingplan.h"
#include "browser/thumbnailmaker.h"
#include "browser/thumbthread.h"
#include "mainwindow/viewwidget.h"
#include "core/log.h"
#include "core/settingsstore.h"

#include <QFile>
#include <utility>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

namespace {
// Any name whose last character is g or G counts as a picture, so both shot.jpg and SHOT.JPG open
// in the window.
bool isPictureName(const QString &name)
{
    return name.endsWith(QLatin1Char('g'), Qt::CaseInsensitive);
}

// A name ending in i or I, such as clip.avi, goes to the desktop's default application instead of
// this window.
bool isVideoName(const QString &name)
{
    return name.endsWith(QLatin1Char('i'), Qt::CaseInsensitive);
}

// High enough that saving annotations does not visibly soften the camera's picture.
constexpr int AnnotatedJpegQuality = 95;

bool hasMarks(const QImage &scene)
{
    if (scene.isNull())
        return false;
    // Converting to ARGB32 gives each pixel a readable alpha. A scene in a format without alpha
    // converts to fully opaque pixels and so always counts as marked.
    const QImage argb = scene.convertToFormat(QImage::Format_ARGB32);
    // The scan stops at the first pixel whose alpha is not zero, so only a blank scene is read in
    // full.
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 0)
                return true;
    }
    return false;
}

// Written whole under a temporary name and renamed: a failed write keeps the old file.
bool saveJpeg(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpg");
    writer.setQuality(AnnotatedJpegQuality);
    return writer.write(picture) && file.commit();
}

bool copyWhole(const QString &from, const QString &to)
{
    // When both paths resolve to the same file, the copy is skipped and counts as done.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return true;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // The copy reads 1 MiB pieces. An empty read before the end, or a short write, abandons the
    // target before it is committed.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return target.commit();
}
} // namespace

void PreviewForm::ListWidgetItemClicked(QListWidgetItem *item)
{
    // Clicks do nothing while a time-lapse or a recording runs, or while the record form is shown.
    if (!item || m_timeLapseActive || m_recordingActive || m_recordFormShown)
        return;
    const QString name = item->toolTip();
    const QString path = m_storage.filePath(name);
    if (isPictureName(name)) {
        // A frozen still is released first through FreezeButtonClicked, and the picture opens on a
        // later step, not in this click.
        if (m_frozen)
            emit FreezeButtonClicked();
        after(100, [this, name, path] { openPicture(name, path); });
    } else if (isVideoName(name)) {
        // Files that are neither pictures nor videos do nothing. A video the desktop cannot open
        // is logged and explained to the user.
        if (!m_desktop->openWithDefaultApplication(path)) {
            logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::ListWidgetItemClicked -> cannot open ") + path);
            m_desktop->notice(this, tr("Notice"),
                              tr("No video player is installed to open %1. Install a video "
                                 "player (for example VLC or Totem) and try again.")
                                  .arg(QFileInfo(path).fileName()));
        }
    }
}

void PreviewForm::openPicture(const QString &name, const QString &path)
{
    if (isLogoModel(m_deviceModel))
        emit StopGrabFrameFromHeronX();
    StopGrabFrame();
    emit SwitchToPlayBackMode(true);
    emit SendSelectedImageFileName(path);
    // The name is stored before the picture is shown, so openedPicturePath and the Save buttons
    // refer to this file. The image is decoded as JPG whatever the name's ending.
    m_openedName = name;
    showPicture(QImage(path, "JPG"));
    emit UpdateThumbModeStatus(true);
    emit ClearAnnotation();
}

// A picture that fails to load is shown empty.
void PreviewForm::showPicture(const QImage &picture)
{
    // A null picture still gets a valid 4 by 3 size, so m_pictureSize stays valid, which
    // returnToLive reads as a picture being shown.
    m_pictureSize = picture.isNull() ? QSize(4, 3) : picture.size();
    m_stillImage = picture;
    m_stillLabel->setPixmap(QPixmap::fromImage(picture));
    layoutVideo();
    m_stillLabel->show();
}

void PreviewForm::leavePicture()
{
    // Only the picture state is reset here; callers emit SwitchToUnknownStatus themselves.
    m_stillLabel->hide();
    m_openedName.clear();
    m_pictureSize = QSize();
}

QString PreviewForm::openedPicturePath() const
{
    if (m_openedName.isEmpty() || !isPictureName(m_openedName))
        return {};
    return m_storage.filePath(m_openedName);
}

// The opened picture with the annotations drawn over it; *drawn tells whether there
// were any.
QImage PreviewForm::annotatedPicture(const QString &path, bool *drawn)
{
    emit ClearSelection();
    QImage scene;
    // The receiver of GetSceneImage fills scene through the reference. With nothing connected,
    // scene stays null and nothing counts as drawn.
    emit GetSceneImage(scene);
    QImage picture(path, "JPG");
    *drawn = hasMarks(scene);
    if (picture.isNull() || !*drawn)
        return picture;
    // The scene is drawn unscaled at the top-left corner onto an RGB32 copy, so the marks land on
    // a picture that keeps the file's size.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawImage(0, 0, scene);
    return picture;
}

void PreviewForm::reportSaveFailure(const QString &path)
{
    logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::SaveButtonClicked -> cannot save ") + path);
    m_desktop->warning(this, tr("Warning"), tr("The picture could not be saved to %1.").arg(path));
}

void PreviewForm::refreshThumbnail(const QString &name, const QImage &picture)
{
    // One icon is made and set on every item whose tooltip equals the name; a name not in the list
    // changes nothing.
    const QImage icon = ThumbnailMaker::fromArtwork().pictureIcon(picture);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        if (item->toolTip() == name)
            item->setIcon(QIcon(QPixmap::fromImage(icon)));
    }
}

void PreviewForm::SaveButtonClicked()
{
    const QString path = openedPicturePath();
    if (path.isEmpty())
        return;
    bool drawn = false;
    const QImage picture = annotatedPicture(path, &drawn);
    // Nothing drawn: re-encoding would only lose quality.
    if (!drawn)
        return;
    // On failure the file and the shown picture stay unchanged. On success the file is rewritten
    // in place, and both the thumbnail and the shown image take the saved picture.
    if (picture.isNull() || !saveJpeg(picture, path)) {
        reportSaveFailure(path);
        return;
    }
    refreshThumbnail(m_openedName, picture);
    showPicture(picture);
}

void PreviewForm::SaveAsButtonClicked()
{
    const QString path = openedPicturePath();
    if (path.isEmpty())
        return;
    QString target = m_desktop->saveFileName(this, tr("Save Image"), m_storage.path(),
                                             tr("Image (*.jpg)"));
    if (target.isEmpty())
        return;
    // A name without a suffix gets .jpg, so copy becomes copy.jpg. A name like copy.png is kept as
    // it is.
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".jpg");
    bool drawn = false;
    const QImage picture = annotatedPicture(path, &drawn);
    // With marks, the annotated picture is encoded anew. Without them, the file is copied byte for
    // byte, so its quality is kept.
    const bool saved = drawn ? !picture.isNull() && saveJpeg(picture, target)
                             : copyWhole(path, target);
    if (!saved) {
        reportSaveFailure(target);
        return;
    }
    // The thumbnail is matched by the file name after the last slash only.
    if (QFile::exists(target))
        refreshThumbnail(target.mid(target.lastIndexOf(QLatin1Char('/')) + 1),
                         drawn ? picture : QImage(target, "JPG"));
    // The window shows the opened file again, reloaded from its own path, not the saved copy.
    showPicture(QImage(path, "JPG"));
}

void PreviewForm::changeStorageDirectory(const QString &path)
{
    m_storage.setPath(path);
    emit StoragePathChanged(path);
    SettingsStore::record().CapturePath = path;
    SettingsStore::writeCapturePath(path);
    // isShowingPicture is read before leavePicture resets the picture state, so the status switch
    // is sent only when a picture was open.
    const bool pictureShown = isShowingPicture();
    leavePicture();
    if (pictureShown)
        emit SwitchToUnknownStatus();
    m_panel->watchDirectory(path);
}

void PreviewForm::DirectoryButtonClicked()
{
    if (m_timeLapseActive)
        return;
    const QString path = m_desktop->existingDirectory(this, tr("Select Directory"),
                                                      m_storage.path());
    if (path.isEmpty() || QDir(path) == m_storage)
        return;
    changeStorageDirectory(path);
}

void PreviewForm::UpdateDirectoryPath()
{
    if (m_timeLapseActive)
        return;
    m_desktop->warning(this, tr("Warning"),
                       tr("The directory is invalid. Please select a different directory."));
    const QString fallback = SettingsStore::defaultCapturePath();
    QString path = m_desktop->existingDirectory(this, tr("Select Directory"), fallback);
    // Cancelling the second chooser falls back to the default folder, which is created along with
    // any missing parents, and the user is told.
    if (path.isEmpty()) {
        path = fallback;
        QDir().mkpath(path);
        m_desktop->notice(this, tr("Notice"),
                          tr("The directory has been changed to default location."));
    }
    changeStorageDirectory(path);
}

void PreviewForm::DeleteButtonClicked()
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    if (!m_desktop->askYesNo(this, tr("Warning"), tr("Are you sure you want to delete the file ?")))
        return;
    // A file already gone counts as deleted. One that cannot be removed is only logged, and its
    // item is still deleted, which also takes it out of the list.
    for (QListWidgetItem *item : selected) {
        const QString path = m_storage.filePath(item->toolTip());
        if (!QFile::remove(path) && QFile::exists(path))
            logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::DeleteButtonClicked -> cannot delete ") + path);
        delete item;
    }
    m_list->clearSelection();
    // An open picture is closed after any deletion, whether or not it was among the deleted files.
    if (isShowingPicture()) {
        leavePicture();
        emit SwitchToUnknownStatus();
    }
}

void PreviewForm::EmailButtonClicked()
{
    QStringList attachments;
    // The paths are absolute. With nothing selected, composeMail gets an empty list.
    for (const QListWidgetItem *item : m_list->selectedItems())
        attachments << m_storage.absoluteFilePath(item->toolTip());
    if (!m_desktop->composeMail(attachments)) {
        logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::EmailButtonClicked -> no mail client available"));
        m_desktop->notice(this, tr("Notice"),
                          tr("No e-mail program is set up on this computer. Install or configure "
                             "a mail client (for example Thunderbird) and try again."));
    }
}

void PreviewForm::HideThumbImage()
{
    leavePicture();
    emit SwitchToUnknownStatus();
}

ThumbThread *PreviewForm::thumbThread() const
{
    return m_panel->thumbThread();
}
