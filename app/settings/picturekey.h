// SPDX-License-Identifier: GPL-2.0-or-later
// A camera key drawn by its images: released, pressed or disabled.
#pragma once

#include <QPushButton>

// The key stays a normal button for the mouse: a disabled key still reports its
// press and release, and its owner ignores them by the key's state.
class PictureKey : public QPushButton
{
    Q_OBJECT

public:
    enum State { Disabled = 0, Released = 1, Pressed = 2 };

    // Images are "BMP/SettingWnd/" + stem + "_up.bmp", "_down.bmp", "_dis.bmp".
    PictureKey(const QString &objectName, const QString &stem, QWidget *parent = nullptr);

    State state() const { return m_state; }
    void setState(State state);
    // The image file shown, relative to the data directory.
    QString imageName() const { return m_imageName; }

private:
    QString m_stem;
    State m_state = Released;
    QString m_imageName;
};
