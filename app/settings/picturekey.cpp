// SPDX-License-Identifier: GPL-2.0-or-later
// A camera key drawn by its images: released, pressed or disabled.
#include "settings/picturekey.h"

#include "core/resources.h"

namespace {
// Side length in pixels of both the button and its icon, so the image fills the key with no border
// or padding.
constexpr int keySize = 56;
}

PictureKey::PictureKey(const QString &objectName, const QString &stem, QWidget *parent)
    : QPushButton(parent)
    , m_stem(stem)
{
    setObjectName(objectName);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(keySize, keySize);
    setIconSize(QSize(keySize, keySize));
    setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
    setState(Released);
}

void PictureKey::setState(State state)
{
    // Indexed by the State value, so this order must follow the enum: Disabled 0, Released 1,
    // Pressed 2.
    static const char *const suffix[] = {"_dis.bmp", "_up.bmp", "_down.bmp"};
    m_state = state;
    m_imageName = QStringLiteral("BMP/SettingWnd/") + m_stem + QLatin1String(suffix[state]);
    setIcon(QIcon(loadPixmap(m_imageName)));
}
