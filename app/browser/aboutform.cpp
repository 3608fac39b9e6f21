// SPDX-License-Identifier: GPL-2.0-or-later
// The about box: brand name, version, build date, support contacts and links.
#include "browser/aboutform.h"

#include "core/brand.h"
#include "core/resources.h"

#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QString buildDate()
{
    // __DATE__ pads a one-digit day with an extra space; simplified() collapses it so "MMM d yyyy"
    // matches. The C locale reads the English month names whatever the user's language is. If
    // parsing fails, the raw compiler text is shown instead.
    const QDate date = QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return date.isValid() ? date.toString(Qt::ISODate) : QString::fromLatin1(__DATE__);
}

QString link(const QString &href, const QString &text)
{
    // Both parts are escaped, so an address or title containing & or < cannot break the rich-text
    // label.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(href.toHtmlEscaped(), text.toHtmlEscaped());
}
} // namespace

AboutForm::AboutForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(currentBrand().title);
}

// Built when first asked for: its button box looks up the desktop's icon theme,
// which the program's start need not wait for.
void AboutForm::buildContents()
{
    // A layout exists only after the first build, so later AboutFormShow calls reuse the widgets
    // instead of stacking a second set.
    if (layout())
        return;
    const BrandInfo &brand = currentBrand();
    auto *layout = new QVBoxLayout(this);
    // SetFixedSize fixes the dialog at the size its contents ask for, and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The banner is decoration: without it the box still says everything.
    const QPixmap banner = loadPixmap(QStringLiteral("BMP/AboutWnd/") + brand.title + QStringLiteral("_Banner.bmp"));
    if (!banner.isNull()) {
        auto *image = new QLabel(this);
        image->setObjectName(QStringLiteral("BannerLabel"));
        image->setPixmap(banner);
        image->setAlignment(Qt::AlignCenter);
        layout->addWidget(image);
    }

    auto *name = new QLabel(brand.title, this);
    name->setObjectName(QStringLiteral("NameLabel"));
    QFont nameFont = name->font();
    nameFont.setPointSize(nameFont.pointSize() * 2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    layout->addWidget(name);

    auto *details = new QLabel(tr("Version %1").arg(QStringLiteral(KESTRIX_VERSION)) + QStringLiteral("<br>")
                                   + tr("Build date %1").arg(buildDate()),
                               this);
    details->setObjectName(QStringLiteral("VersionLabel"));
    layout->addWidget(details);

    auto *contacts = new QLabel(tr("Support: %1").arg(link(QStringLiteral("mailto:") + brand.supportMail, brand.supportMail))
                                    + QStringLiteral("<br>") + tr("Web: %1").arg(link(brand.website, brand.website)),
                                this);
    contacts->setObjectName(QStringLiteral("ContactLabel"));
    // RichText is forced so the anchors from link() become links. The interaction flags make them
    // reachable by both mouse and keyboard.
    contacts->setTextFormat(Qt::RichText);
    contacts->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Links are opened by LinkActivated through the desktop, so the mailto link starts the mail
    // client and the web link the browser.
    connect(contacts, &QLabel::linkActivated, this, &AboutForm::LinkActivated);
    layout->addWidget(contacts);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void AboutForm::AboutFormShow()
{
    buildContents();
    show();
    // Raising and activating brings back a box that is already open behind other windows; show()
    // alone would leave it there.
    raise();
    activateWindow();
}

void AboutForm::LinkActivated(const QString &link)
{
    QDesktopServices::openUrl(QUrl(link));
}
