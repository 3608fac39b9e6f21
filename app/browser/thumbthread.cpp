// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the media browser's thumbnail list in step with the capture directory.
#include "browser/thumbthread.h"

#include "core/log.h"
#include "core/settingsstore.h"
#include "plexo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentMap>

namespace {
// Entries handed over at a time: large enough to keep both cores busy,
// small enough that the list fills visibly while a big folder is read.
constexpr int ChunkSize = 32;

bool isPictureName(const QString &name)
{
    return name.endsWith(QLatin1Char('g'), Qt::CaseInsensitive);
}
} // namespace

ThumbThread::ThumbThread(QListWidget *list, const QString &directoryPath, QObject *parent)
    : ThumbThread(list, directoryPath, ThumbnailMaker::fromArtwork(), parent)
{
}

ThumbThread::ThumbThread(QListWidget *list, const QString &directoryPath, ThumbnailMaker maker,
                         QObject *parent)
    : QThread(parent), m_list(list), m_directoryPath(directoryPath), m_maker(std::move(maker))
{
    qRegisterMetaType<QList<ThumbEntry>>();
    m_decoders.setMaxThreadCount(QThread::idealThreadCount());
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ThumbThread::UpdateList);
    connect(this, &ThumbThread::entriesBuilt, this, &ThumbThread::insertEntries,
            Qt::QueuedConnection);
    connect(this, &ThumbThread::namesVanished, this, &ThumbThread::removeEntries,
            Qt::QueuedConnection);
    connect(this, &ThumbThread::directoryRecreated, this, &ThumbThread::clearList,
            Qt::QueuedConnection);
}

ThumbThread::~ThumbThread()
{
    m_quit = true;
    m_paused = true;
    m_wake.wakeAll();
    wait();
}

void ThumbThread::setPaused(bool paused)
{
    m_paused = paused;
    m_wake.wakeAll();
}

void ThumbThread::stop()
{
    m_quit = true;
    m_paused = true;
    m_wake.wakeAll();
    clearList();
}

void ThumbThread::sleepFor(int milliseconds)
{
    QMutexLocker lock(&m_wakeMutex);
    if (!m_quit)
        m_wake.wait(&m_wakeMutex, milliseconds);
}

void ThumbThread::run()
{
    scanKind(Kind::Video);
    scanKind(Kind::Picture);

    while (!m_quit) {
        if (m_paused) {
            sleepFor(PauseCheckMs);
            continue;
        }
        if (!ensureDirectory()) {
            m_quit = true;
            m_paused = true;
            emit SelectDirectoryPath();
            return;
        }
        scanKind(Kind::Picture);
        scanKind(Kind::Video);
        sleepFor(m_scanIntervalMs);
    }
}

bool ThumbThread::ensureDirectory()
{
    if (m_directoryPath.isEmpty())
        return false;
    if (QFileInfo(m_directoryPath).isDir())
        return true;
    m_known[0].clear();
    m_known[1].clear();
    // One level only: a folder on a drive that has gone away cannot come back. The
    // default folder is the exception: a fresh account may have no documents folder yet.
    const bool isDefault = QDir(m_directoryPath) == QDir(SettingsStore::defaultCapturePath());
    if (!(isDefault ? QDir().mkpath(m_directoryPath) : QDir().mkdir(m_directoryPath)))
        return false;
    emit directoryRecreated();
    return true;
}

QStringList ThumbThread::listNames(Kind kind) const
{
    const QString filter = kind == Kind::Video ? QStringLiteral("*.avi") : QStringLiteral("*.jpg");
    // Newest first from the listing; the list shows the oldest on top.
    QStringList names = QDir(m_directoryPath).entryList({filter}, QDir::Files, QDir::Time);
    std::reverse(names.begin(), names.end());
    return names;
}

void ThumbThread::takeForgottenNames()
{
    QMutexLocker lock(&m_forgottenMutex);
    for (const QString &name : std::as_const(m_forgotten))
        m_known[isPictureName(name) ? 1 : 0].remove(name);
    m_forgotten.clear();
}

// Names, not counts, decide what is new: a file deleted and another added
// between two scans leave the count unchanged but not the names.
bool ThumbThread::scanKind(Kind kind)
{
    takeForgottenNames();
    QSet<QString> &known = m_known[kind == Kind::Picture ? 1 : 0];
    const QStringList listing = listNames(kind);
    const QSet<QString> current(listing.begin(), listing.end());

    QStringList vanished;
    for (const QString &name : std::as_const(known))
        if (!current.contains(name))
            vanished << name;
    if (!vanished.isEmpty()) {
        for (const QString &name : std::as_const(vanished))
            known.remove(name);
        emit namesVanished(vanished);
    }

    QStringList added;
    for (const QString &name : listing)
        if (!known.contains(name))
            added << name;

    for (qsizetype first = 0; first < added.size(); first += ChunkSize) {
        if (m_quit)
            return false;
        const QStringList chunk = added.mid(first, ChunkSize);
        const QList<ThumbEntry> entries = buildEntries(kind, chunk);
        for (const QString &name : chunk)
            known.insert(name);
        emit entriesBuilt(entries);
    }
    return true;
}

// A recording whose process was killed has no index: players show no length and
// seeking fails. The library mends it in place (it leaves whole files, files still
// being written and anything it does not understand alone), here on the worker.
void ThumbThread::repairVideo(const QString &path)
{
    const int result = RepairVideoFile(QFile::encodeName(path).constData());
    if (result != PLEXO_S_OK && result != PLEXO_E_FILE_NOT_FOUND
        && result != PLEXO_E_SHARING_VIOLATION && result != PLEXO_E_INVALID_DATA)
        logLine(logcat::Browser, LogLevel::Warning,
                QStringLiteral("ThumbThread -> cannot repair %1, hr = 0x%2")
                    .arg(path)
                    .arg(quint32(result), 8, 16, QLatin1Char('0')));
}

QList<ThumbEntry> ThumbThread::buildEntries(Kind kind, const QStringList &names) const
{
    const QString folder = m_directoryPath + QLatin1Char('/');
    return QtConcurrent::blockingMapped<QList<ThumbEntry>>(
        &m_decoders, names, [this, kind, folder](const QString &name) {
            const QString path = folder + name;
            if (kind == Kind::Video)
                repairVideo(path);
            return ThumbEntry{name, kind == Kind::Video ? m_maker.videoIcon(path)
                                                        : m_maker.pictureIcon(path)};
        });
}

void ThumbThread::insertEntries(const QList<ThumbEntry> &entries)
{
    if (m_quit || !m_list)
        return;
    QFont font = m_list->font();
    font.setPointSize(8);
    QStringList paths;
    for (const ThumbEntry &entry : entries) {
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(entry.icon)), entry.name);
        item->setFont(font);
        item->setToolTip(entry.name);
        m_list->addItem(item);
        paths << m_directoryPath + QLatin1Char('/') + entry.name;
    }
    m_watcher.addPaths(paths);
}

void ThumbThread::removeEntryNamed(const QString &name)
{
    for (int row = m_list->count() - 1; row >= 0; --row)
        if (m_list->item(row)->toolTip() == name)
            delete m_list->takeItem(row);
    if (m_pictureOpen && name == QFileInfo(m_openedFileName).fileName()) {
        // The watcher and the next scan may both report the same file.
        m_pictureOpen = false;
        emit HideThumbImage();
    }
}

void ThumbThread::removeEntries(const QStringList &names)
{
    if (m_quit || !m_list)
        return;
    for (const QString &name : names) {
        removeEntryNamed(name);
        m_watcher.removePath(m_directoryPath + QLatin1Char('/') + name);
    }
    m_list->clearSelection();
}

void ThumbThread::UpdateList(const QString &path)
{
    if (QFileInfo::exists(path) || !m_list)
        return;
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    removeEntryNamed(name);
    m_list->clearSelection();
    m_watcher.removePath(path);
    QMutexLocker lock(&m_forgottenMutex);
    m_forgotten.insert(name);
}

void ThumbThread::clearList()
{
    if (m_list)
        m_list->clear();
    const QStringList watched = m_watcher.files();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
}

void ThumbThread::ReceiveSelectedImageFileName(const QString &path)
{
    m_openedFileName = path;
}

void ThumbThread::IsThumbnail(bool pictureOpen)
{
    m_pictureOpen = pictureOpen;
}

void ThumbThread::ReceiveThumbVideoImage(const QImage &image)
{
    m_videoImage = image;
}
