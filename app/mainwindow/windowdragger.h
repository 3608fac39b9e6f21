// SPDX-License-Identifier: GPL-2.0-or-later
// Moves a frameless window when a handle widget is dragged.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Asks the window manager to move the window; where it cannot (no window manager, some
// X11 setups), the window follows the mouse itself.
class WindowDragger : public QObject
{
    Q_OBJECT

public:
    WindowDragger(QWidget *handle, QWidget *window);

    // Starts a move as if the handle had just been pressed at the cursor.
    void startMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPoint m_last;
    bool m_manual = false;
};
