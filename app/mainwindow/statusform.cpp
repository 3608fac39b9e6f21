// SPDX-License-Identifier: GPL-2.0-or-later
// The recording indicator that floats over the live picture.
#include "mainwindow/statusform.h"

#include "core/brand.h"
#include "core/resources.h"

#include <QIcon>
#include <QLabel>

StatusForm::StatusForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("StatusForm"));
    setWindowTitle(tr("StatusForm"));
    setWindowIcon(QIcon(imagePath(currentBrand().icon)));
    // A dialog with a fixed size and a system menu, so the indicator is its own top-level window
    // above the live picture, not a widget laid out inside the parent.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint);
    resize(86, 35);
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("RecordImage"));
    // The label covers the whole 86x36 area that UpdateStatusFormPos gives the window.
    image->setGeometry(0, 0, 86, 36);
    image->setPixmap(loadPixmap(QStringLiteral("BMP/RecWnd/Record.bmp")));
}

void StatusForm::ShowStatusForm()
{
    // The signal goes out before show here and before close in CloseStatusForm, so listeners learn
    // the new state first.
    emit UpdateRecordStatus(true);
    show();
    raise();
}

void StatusForm::CloseStatusForm()
{
    emit UpdateRecordStatus(false);
    close();
}

void StatusForm::UpdateOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void StatusForm::UpdateStatusFormPos(qreal startX, qreal startY, qreal, qreal, int, int)
{
    m_originX = startX;
    m_originY = startY;
    // Origin plus offset plus a 20 pixel margin: with the default offset (190, 5) and origin (0,
    // 0), the window goes to (210, 25).
    setGeometry(int(startX + m_offsetX + 20), int(startY + m_offsetY + 20), 86, 36);
}
