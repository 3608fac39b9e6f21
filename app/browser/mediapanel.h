// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window's media panel: the thumbnail list of the capture folder, its
// buttons (full and collapsed strip) and the thumbnail worker that fills the list.
#pragma once

#include <QList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QToolButton;
class ThumbThread;

class MediaPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ExpandedWidth = 190;
    static constexpr int CollapsedWidth = 50;

    explicit MediaPanel(QWidget *parent = nullptr);
    ~MediaPanel() override;

    QListWidget *list() const { return m_list; }
    ThumbThread *thumbThread() const { return m_thumbs; }

    // The narrow strip of four buttons instead of the list and its six buttons.
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return m_collapsed; }

    // Arial 12 captions of the Language settings 15 and 17.
    void setCaptionFont(const QFont &font);

    // Lists the folder with a new worker; the old one is stopped first.
    void watchDirectory(const QString &path);
    // Stops the worker (bounded wait); the list stays as it is.
    void stopWatching() { retireThumbThread(); }
    // No scans while a file is being written.
    void setScanPaused(bool paused);

signals:
    void saveClicked();
    void saveAsClicked();
    void directoryClicked();
    void deleteClicked();
    void emailClicked();
    void collapseClicked();
    void expandClicked();
    void itemOpened(QListWidgetItem *item);
    // From the worker: the folder cannot be used; the picture shown was deleted.
    void directoryUnusable();
    void shownPictureVanished();

public slots:
    // The picture opened from the list, and whether one is shown: the worker
    // reports when that file disappears.
    void pictureOpened(const QString &path);
    void pictureShown(bool shown);

private:
    QToolButton *makeButton(const QString &name, const QString &image, const QString &caption);
    void retireThumbThread();

    QListWidget *m_list = nullptr;
    QList<QToolButton *> m_expandedButtons;
    QList<QToolButton *> m_stripButtons;
    ThumbThread *m_thumbs = nullptr;
    bool m_collapsed = false;
};
