// SPDX-License-Identifier: GPL-2.0-or-later
// The recording indicator that floats over the live picture.
#pragma once

#include <QWidget>

class StatusForm : public QWidget
{
    Q_OBJECT

public:
    explicit StatusForm(QWidget *parent = nullptr);

signals:
    void UpdateRecordStatus(bool recording);

public slots:
    void ShowStatusForm();
    void CloseStatusForm();
    void UpdateOffset(int x, int y);
    // Only startX and startY are used, and they are kept in m_originX and m_originY.
    void UpdateStatusFormPos(qreal startX, qreal startY, qreal ratio_x, qreal ratio_y, int Width,
                             int Height);

private:
    // Offsets from the picture origin, replaced by UpdateOffset; they take effect at the next
    // UpdateStatusFormPos call, not at once.
    qreal m_offsetX = 190.0;
    qreal m_offsetY = 5.0;
    qreal m_originX = 0.0;
    qreal m_originY = 0.0;
};
