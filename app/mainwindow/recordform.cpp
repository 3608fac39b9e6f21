// SPDX-License-Identifier: GPL-2.0-or-later
// The small recording control: a red button starts the recording, a stop button ends it.
#include "mainwindow/recordform.h"

#include "mainwindow/windowdragger.h"
#include "core/brand.h"
#include "core/language.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QLabel>
#include <QPushButton>

namespace {

// Flat, borderless and padding-free, with the icon sized to the geometry, so only the bitmap
// shows. NoFocus keeps a press from taking keyboard focus.
QPushButton *pictureButton(QWidget *parent, const char *name, QRect geometry)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setIconSize(geometry.size());
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    return button;
}

QIcon picture(const QString &name)
{
    // Every picture is loaded from the BMP/RecWnd/ resource folder.
    return QIcon(loadPixmap(QStringLiteral("BMP/RecWnd/") + name));
}

} // namespace

RecordForm::RecordForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RecordForm"));
    setWindowTitle(currentBrand().title);
    setWindowIcon(QIcon(imagePath(currentBrand().icon)));
    // A frameless tool window kept above others; it is dragged by its title button.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // 124 x 75 matches the background label, and the buttons are laid out inside it.
    setFixedSize(124, 75);

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("BkImage"));
    background->setGeometry(0, 0, 124, 75);
    background->setPixmap(loadPixmap(QStringLiteral("BMP/RecWnd/Rec_BK.bmp")));
    m_title = pictureButton(this, "TitleImage", QRect(0, 0, 124, 25));
    m_record = pictureButton(this, "RecordImage", QRect(10, 30, 45, 45));
    m_record->setToolTip(tr("Start recording"));
    m_stop = pictureButton(this, "StopImage", QRect(70, 30, 45, 45));
    m_stop->setToolTip(tr("Stop recording"));
    // The dragger is given the title button; TitleImagePress starts the move.
    m_dragger = new WindowDragger(m_title, this);

    // Connected to pressed, not clicked, so each action fires on mouse-down.
    connect(m_record, &QPushButton::pressed, this, &RecordForm::RecordImagePress);
    connect(m_stop, &QPushButton::pressed, this, &RecordForm::StopImagePress);
    connect(m_title, &QPushButton::pressed, this, &RecordForm::TitleImagePress);
    showImages();
}

void RecordForm::showImages()
{
    // While recording, the record picture is down and stop is up; when idle it is the reverse, so
    // the button that can act shows raised.
    m_record->setIcon(picture(m_recording ? QStringLiteral("Rec_Record_Down.bmp")
                                          : QStringLiteral("Rec_Record_Up.bmp")));
    m_stop->setIcon(picture(m_recording ? QStringLiteral("Rec_Stop_Up.bmp")
                                        : QStringLiteral("Rec_Stop_Down.bmp")));
    update();
}

void RecordForm::RecordFormVisible(bool bIsShow)
{
    if (bIsShow) {
        const int language = SettingsStore::record().Language;
        // Languages 1 to LanguageCount-1 get their prefixed title bitmap; 0 or any out-of-range
        // value gets the plain one.
        const QString title = language >= 1 && language < LanguageCount
            ? languageImagePrefix(language) + QStringLiteral("_Record_TB.bmp")
            : QStringLiteral("Record_TB.bmp");
        m_title->setIcon(picture(title));
        showImages();
        // First shown beside the pad, which sits in the top right corner.
        if (!m_placed) {
            if (const QScreen *screen = QGuiApplication::primaryScreen())
                move(screen->geometry().width() - 400 - width() - 10, 20);
            m_placed = true;
        }
        show();
        raise();
    } else {
        close();
    }
    // Emitted for showing and hiding alike.
    emit UpdateRecordStatus(bIsShow);
}

void RecordForm::RecordImagePress()
{
    // The guard keeps a repeated press from emitting StartRecord twice.
    if (m_recording)
        return;
    m_recording = true;
    showImages();
    emit StartRecord();
}

void RecordForm::StopImagePress()
{
    if (!m_recording)
        return;
    m_recording = false;
    showImages();
    emit StopRecord();
}

void RecordForm::TitleImagePress()
{
    m_dragger->startMove();
}

void RecordForm::ShowRecordForm(bool show)
{
    // Only toggles visibility, without RecordFormVisible's title refresh, first placement or
    // UpdateRecordStatus.
    setVisible(show);
}

void RecordForm::CloseRecordForm()
{
    // StopRecord is emitted only if recording was running; the window closes either way.
    StopImagePress();
    close();
}

void RecordForm::SwitchToStopStatus()
{
    // Changes the state and pictures without emitting StopRecord.
    if (!m_recording)
        return;
    m_recording = false;
    showImages();
}
