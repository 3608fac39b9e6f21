// SPDX-License-Identifier: GPL-2.0-or-later
// Keeps the media browser's thumbnail list in step with the capture directory.
#pragma once

#include "browser/thumbnailmaker.h"

#include <QFileSystemWatcher>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>

class QListWidget;

// One finished list entry, built on the worker and inserted on the GUI thread.
struct ThumbEntry {
    QString name;
    QImage icon;
};

class ThumbThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int ScanIntervalMs = 1500;
    static constexpr int PauseCheckMs = 500;

    // The object lives on the GUI thread; only run() executes on the worker.
    ThumbThread(QListWidget *list, const QString &directoryPath, QObject *parent = nullptr);
    ThumbThread(QListWidget *list, const QString &directoryPath, ThumbnailMaker maker,
                QObject *parent = nullptr);
    ~ThumbThread() override;

    QString directoryPath() const { return m_directoryPath; }

    // While paused the directory is not scanned (a file is being written).
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // Ends the thread at its next check and clears the list; the owner then waits.
    void stop();

    // Shorter periods for tests.
    void setScanInterval(int milliseconds) { m_scanIntervalMs = milliseconds; }

signals:
    void SelectDirectoryPath();
    void HideThumbImage();
    void QueryThumbVideoImage(QString fileName);

    // Worker to GUI thread hand-over (queued to this object's own slots).
    void entriesBuilt(const QList<ThumbEntry> &entries);
    void namesVanished(const QStringList &names);
    void directoryRecreated();

public slots:
    void UpdateList(const QString &path);
    void ReceiveSelectedImageFileName(const QString &path);
    void IsThumbnail(bool pictureOpen);
    void ReceiveThumbVideoImage(const QImage &image);

protected:
    void run() override;

private slots:
    void insertEntries(const QList<ThumbEntry> &entries);
    void removeEntries(const QStringList &names);
    void clearList();

private:
    enum class Kind { Video, Picture };

    bool scanKind(Kind kind);
    QList<ThumbEntry> buildEntries(Kind kind, const QStringList &names) const;
    static void repairVideo(const QString &path);
    QStringList listNames(Kind kind) const;
    bool ensureDirectory();
    void sleepFor(int milliseconds);
    void removeEntryNamed(const QString &name);
    void takeForgottenNames();

    QPointer<QListWidget> m_list;
    const QString m_directoryPath;
    const ThumbnailMaker m_maker;
    QFileSystemWatcher m_watcher;
    // Decodes on every core; the worker thread only lists and hands over.
    mutable QThreadPool m_decoders;

    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_scanIntervalMs{ScanIntervalMs};
    QMutex m_wakeMutex;
    QWaitCondition m_wake;

    // GUI thread only.
    bool m_pictureOpen = false;
    QString m_openedFileName;
    QImage m_videoImage;

    // Worker only: names listed so far, per kind.
    QSet<QString> m_known[2];
    // Names the GUI thread removed from the list; the worker forgets them so
    // a file of the same name that reappears is listed again.
    QMutex m_forgottenMutex;
    QSet<QString> m_forgotten;
};
