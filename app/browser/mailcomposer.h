// SPDX-License-Identifier: GPL-2.0-or-later
// Opens a new mail in the desktop's mail client with files attached.
#pragma once

#include <QStringList>

namespace MailComposer {

// Through the desktop portal's e-mail interface where it runs (it hands the files
// over reliably, also to sandboxed clients), else "xdg-email --attach".
// False when neither reaches a mail client.
bool compose(const QStringList &attachments);

// The command line of the fallback, for the given files.
QStringList xdgEmailArguments(const QStringList &attachments);

} // namespace MailComposer
