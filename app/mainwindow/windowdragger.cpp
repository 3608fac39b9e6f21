// SPDX-License-Identifier: GPL-2.0-or-later
// Moves a frameless window when a handle widget is dragged.
#include "mainwindow/windowdragger.h"

#include <QCursor>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDragger::WindowDragger(QWidget *handle, QWidget *window)
    : QObject(handle)
    , m_window(window)
{
    handle->installEventFilter(this);
}

void WindowDragger::startMove()
{
    QWindow *native = m_window->windowHandle();
    // Manual mode only when the window has no native handle or the system move is refused; the
    // cursor position is recorded either way.
    m_manual = !(native && native->startSystemMove());
    m_last = QCursor::pos();
}

bool WindowDragger::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (m_manual) {
            const QPoint now = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            // Moves by the cursor's travel since the last event, so the grab point stays under the
            // cursor.
            m_window->move(m_window->pos() + now - m_last);
            m_last = now;
        }
        break;
    case QEvent::MouseButtonRelease:
        m_manual = false;
        break;
    default:
        break;
    }
    // Events are passed on, never consumed, so the handle still gets its own clicks.
    return QObject::eventFilter(watched, event);
}
