// SPDX-License-Identifier: GPL-2.0-or-later
// The small progress window of a time lapse.
#include "browser/processform.h"

#include "core/language.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>

// A frameless window that stays above the others, fixed at 165 by 75 pixels: the title image spans
// the top 25 pixels, the status box sits below it on the left and the 45-pixel stop button on the
// right.
ProcessForm::ProcessForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ProcessForm"));
    setWindowTitle(tr("Time Lapse"));
    setFixedSize(165, 75);

    m_titleImage = new QPushButton(this);
    m_titleImage->setObjectName(QStringLiteral("TitleImage"));
    m_titleImage->setGeometry(0, 0, 165, 25);
    m_titleImage->setFlat(true);
    m_titleImage->setIconSize(QSize(165, 25));
    m_titleImage->setFocusPolicy(Qt::NoFocus);

    m_stopImage = new QPushButton(this);
    m_stopImage->setObjectName(QStringLiteral("StopImage"));
    m_stopImage->setGeometry(119, 26, 45, 45);
    m_stopImage->setFlat(true);
    m_stopImage->setIconSize(QSize(45, 45));
    m_stopImage->setIcon(QIcon(loadPixmap(QStringLiteral("BMP/ProcessWnd/TimeLapse_up.bmp"))));

    auto *group = new QGroupBox(this);
    group->setGeometry(4, 30, 118, 41);
    m_statusLabel = new QLabel(group);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setGeometry(4, 12, 110, 20);
    m_statusLabel->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    m_statusLabel->setAlignment(Qt::AlignCenter);

    // Reacting on press rather than on click lets a drag on the title image start the window move
    // at once.
    connect(m_titleImage, &QPushButton::pressed, this, &ProcessForm::TitleImagePress);
    connect(m_stopImage, &QPushButton::pressed, this, &ProcessForm::StopImagePress);
}

QString ProcessForm::statusText() const
{
    return m_statusLabel->text();
}

void ProcessForm::ProcessFormShow()
{
    emit UpdateTimeLapseStatus(true);
    emit StartTimeLapse();
    // Language 0 takes the unprefixed title image; any other language puts the result of
    // languageImagePrefix in front of "_TimeLapse_TB.bmp".
    const int language = SettingsStore::record().Language;
    const QString title = language == 0
        ? QStringLiteral("BMP/ProcessWnd/TimeLapse_TB.bmp")
        : QStringLiteral("BMP/ProcessWnd/%1_TimeLapse_TB.bmp").arg(languageImagePrefix(language));
    m_titleImage->setIcon(QIcon(loadPixmap(title)));
    show();
    raise();
}

void ProcessForm::CloseProcessForm()
{
    emit UpdateTimeLapseStatus(false);
    emit StopTimeLapse();
    // m_closing is true only while close() runs, so closeEvent knows this close was asked for here
    // and does not send SignalForStopTimeLapse as a second stop. The rollback sets it back to
    // false afterwards, so a later close by the window manager still stops the series.
    QScopedValueRollback closing(m_closing, true);
    close();
}

void ProcessForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Closed by the window manager: the series stops rather than running on unseen.
    if (!m_closing)
        emit SignalForStopTimeLapse();
}

void ProcessForm::TitleImagePress()
{
    // The system move takes over the mouse, so the button would otherwise stay drawn as pressed.
    // windowHandle() is null until the window has a native window, and then no move is started.
    m_titleImage->setDown(false);
    if (QWindow *window = windowHandle())
        window->startSystemMove();
}

void ProcessForm::StopImagePress()
{
    emit SignalForStopTimeLapse();
}

void ProcessForm::UpdateStatus(int current, int total)
{
    // Shown as "current/total": step 3 of 10 reads "3/10".
    m_statusLabel->setText(QStringLiteral("%1/%2").arg(current).arg(total));
}
