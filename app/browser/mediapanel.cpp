// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window's media panel: thumbnail list, buttons and thumbnail worker.
#include "browser/mediapanel.h"

#include "browser/thumbthread.h"
#include "core/brand.h"
#include "core/log.h"
#include "core/resources.h"

#include <QGridLayout>
#include <QIcon>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

MediaPanel::MediaPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MediaPanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ThumbnailList"));
    // Icon mode puts each name (the capture's date and time) under its thumbnail;
    // one column, top to bottom, as the list it replaces.
    m_list->setViewMode(QListView::IconMode);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(false);
    m_list->setWordWrap(true);
    m_list->setMovement(QListView::Static);
    // With the 180-pixel list width, a 145-pixel icon leaves room for the spacing and the
    // always-on vertical scroll bar.
    m_list->setIconSize(QSize(145, 145));
    m_list->setSpacing(5);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMinimumSize(180, 260);
    m_list->setMaximumWidth(180);
    m_list->resize(180, 600);
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &MediaPanel::itemOpened);

    // Brand variant 3 uses its own Solvane_ images for the collapse and expand buttons; every
    // other brand uses the plain ones.
    const bool solvane = currentBrand().variant == 3;
    auto *grid = new QGridLayout;
    QToolButton *save = makeButton(QStringLiteral("SaveButton"), QStringLiteral("Save.png"), tr("Save"));
    QToolButton *saveAs = makeButton(QStringLiteral("SaveAsButton"), QStringLiteral("Saveas.png"), tr("Save as"));
    QToolButton *directory = makeButton(QStringLiteral("DirectoryButton"), QStringLiteral("Directory.png"), tr("Directory"));
    QToolButton *remove = makeButton(QStringLiteral("DeleteButton"), QStringLiteral("Delete.png"), tr("Delete"));
    QToolButton *email = makeButton(QStringLiteral("EmailButton"), QStringLiteral("Email.png"), tr("E-mail"));
    QToolButton *collapse = makeButton(QStringLiteral("ThumbnailButton"),
        solvane ? QStringLiteral("Solvane_Close.png") : QStringLiteral("Close.png"), tr("Thumbnail"));
    m_expandedButtons = {save, saveAs, directory, remove, email, collapse};
    for (int i = 0; i < m_expandedButtons.size(); ++i)
        grid->addWidget(m_expandedButtons[i], i / 2, i % 2);
    layout->addLayout(grid);

    auto *strip = new QVBoxLayout;
    QToolButton *save2 = makeButton(QStringLiteral("Save2Button"), QStringLiteral("Save.png"), {});
    QToolButton *saveAs2 = makeButton(QStringLiteral("SaveAs2Button"), QStringLiteral("Saveas.png"), {});
    QToolButton *directory2 = makeButton(QStringLiteral("Directory2Button"), QStringLiteral("Directory.png"), {});
    QToolButton *expand = makeButton(QStringLiteral("OpenButton"),
        solvane ? QStringLiteral("Solvane_Open.png") : QStringLiteral("Open.png"), {});
    m_stripButtons = {save2, saveAs2, directory2, expand};
    for (QToolButton *button : std::as_const(m_stripButtons))
        strip->addWidget(button);
    // The stretch keeps the strip's four buttons at the top of the collapsed panel.
    strip->addStretch(1);
    layout->addLayout(strip);

    // The two Save, Save as and Directory buttons of each state share their action.
    for (QToolButton *button : {save, save2})
        connect(button, &QToolButton::clicked, this, &MediaPanel::saveClicked);
    for (QToolButton *button : {saveAs, saveAs2})
        connect(button, &QToolButton::clicked, this, &MediaPanel::saveAsClicked);
    for (QToolButton *button : {directory, directory2})
        connect(button, &QToolButton::clicked, this, &MediaPanel::directoryClicked);
    connect(remove, &QToolButton::clicked, this, &MediaPanel::deleteClicked);
    connect(email, &QToolButton::clicked, this, &MediaPanel::emailClicked);
    connect(collapse, &QToolButton::clicked, this, &MediaPanel::collapseClicked);
    connect(expand, &QToolButton::clicked, this, &MediaPanel::expandClicked);

    // Sets the first visibility: the list and the six captioned buttons are shown, and the strip
    // is hidden.
    setCollapsed(false);
}

MediaPanel::~MediaPanel()
{
    retireThumbThread();
}

QToolButton *MediaPanel::makeButton(const QString &name, const QString &image,
                                    const QString &caption)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon(loadPixmap(QStringLiteral("BMP/ThumbnailWnd/") + image)));
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    // Strip buttons get an empty caption, so they show only the icon and their tooltip is empty.
    if (!caption.isEmpty()) {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    button->setToolTip(caption);
    return button;
}

void MediaPanel::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    // The fixed width, 190 or 50, lets the window's layout give all remaining width to the video
    // area.
    setFixedWidth(collapsed ? CollapsedWidth : ExpandedWidth);
    m_list->setVisible(!collapsed);
    for (QToolButton *button : std::as_const(m_expandedButtons))
        button->setVisible(!collapsed);
    for (QToolButton *button : std::as_const(m_stripButtons))
        button->setVisible(collapsed);
}

void MediaPanel::setCaptionFont(const QFont &font)
{
    // Only the expanded buttons carry captions, so the strip keeps its own font.
    for (QToolButton *button : std::as_const(m_expandedButtons))
        button->setFont(font);
}

void MediaPanel::watchDirectory(const QString &path)
{
    // The old worker is retired before the new one exists, so at most one worker fills m_list at a
    // time.
    retireThumbThread();
    m_thumbs = new ThumbThread(m_list, path, this);
    // The queued connection makes the receiver run from the panel's event loop, never inside the
    // emitting call, whichever thread emits.
    connect(m_thumbs, &ThumbThread::SelectDirectoryPath, this, &MediaPanel::directoryUnusable,
            Qt::QueuedConnection);
    connect(m_thumbs, &ThumbThread::HideThumbImage, this, &MediaPanel::shownPictureVanished);
    m_thumbs->start(QThread::InheritPriority);
}

void MediaPanel::setScanPaused(bool paused)
{
    // m_thumbs is null between a retire and the next watchDirectory; in that gap these calls are
    // dropped.
    if (m_thumbs)
        m_thumbs->setPaused(paused);
}

void MediaPanel::pictureOpened(const QString &path)
{
    if (m_thumbs)
        m_thumbs->ReceiveSelectedImageFileName(path);
}

void MediaPanel::pictureShown(bool shown)
{
    if (m_thumbs)
        m_thumbs->IsThumbnail(shown);
}

// A worker stuck in a file it should never have opened must not hang the window:
// after a bounded wait it is left to end on its own and deletes itself then.
void MediaPanel::retireThumbThread()
{
    constexpr int StopWaitMs = 3000;
    if (!m_thumbs)
        return;
    // Clearing the member first turns a second retire and the forwarding slots into no-ops while
    // the wait below runs.
    ThumbThread *worker = std::exchange(m_thumbs, nullptr);
    worker->stop();
    // After this, no further signals from the worker reach the panel, even when the worker
    // outlives it.
    disconnect(worker, nullptr, this, nullptr);
    // The worker ended within three seconds, so deleting it here is immediate.
    if (worker->wait(StopWaitMs)) {
        delete worker;
        return;
    }
    logLine(logcat::Browser, LogLevel::Warning,
            QStringLiteral("PreviewForm -> thumbnail worker did not stop, left to end on its own"));
    // Without a parent, the panel's destruction can no longer delete a thread that is still
    // running. The finished connection deletes it once it ends.
    worker->setParent(nullptr);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    if (worker->isFinished()) // ended between the wait and the connection
        worker->deleteLater();
}
