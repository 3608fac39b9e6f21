// SPDX-License-Identifier: GPL-2.0-or-later
// The about box names the brand, shows without its images and opens its links.
#include "browser/aboutform.h"
#include "core/brand.h"
#include "core/resources.h"

#include <QDesktopServices>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class AboutFormTest : public QObject {
    Q_OBJECT
    QList<QUrl> m_opened;

public slots:
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void showsBrandAndOpensLinks_data()
    {
        QTest::addColumn<bool>("withBanner");
        QTest::newRow("without images") << false;
        QTest::newRow("with banner") << true;
    }
    void showsBrandAndOpensLinks()
    {
        QFETCH(bool, withBanner);
        QTemporaryDir data;
        setDataDirectory(data.path());
        if (withBanner) {
            QVERIFY(QDir(data.path()).mkpath("BMP/AboutWnd"));
            QImage banner(120, 40, QImage::Format_RGB32);
            banner.fill(Qt::darkCyan);
            QVERIFY(banner.save(data.path() + "/BMP/AboutWnd/" + currentBrand().title + "_Banner.bmp"));
        }
        m_opened.clear();
        QDesktopServices::setUrlHandler("mailto", this, "openUrl");
        QDesktopServices::setUrlHandler("https", this, "openUrl");

        AboutForm form;
        const BrandInfo &brand = currentBrand();
        QCOMPARE(form.windowTitle(), brand.title);
        QVERIFY(!form.isVisible());
        QMetaObject::invokeMethod(&form, "AboutFormShow");
        QVERIFY(form.isVisible());
        QLabel *banner = form.findChild<QLabel *>("BannerLabel");
        QCOMPARE(banner != nullptr, withBanner);
        if (banner)
            QCOMPARE(banner->pixmap().size(), QSize(120, 40));
        QCOMPARE(form.findChild<QLabel *>("NameLabel")->text(), brand.title);
        QVERIFY(form.findChild<QLabel *>("VersionLabel")->text().contains(KESTRIX_VERSION));
        // Shown again: the same box, not a second set of contents.
        form.hide();
        QMetaObject::invokeMethod(&form, "AboutFormShow");
        QCOMPARE(form.findChildren<QLabel *>("NameLabel").size(), 1);

        // Activate every link the contact text offers, as a click would.
        auto *contacts = form.findChild<QLabel *>("ContactLabel");
        const QRegularExpression href("href=\"([^\"]+)\"");
        for (auto match = href.globalMatch(contacts->text()); match.hasNext();)
            emit contacts->linkActivated(match.next().captured(1));
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("mailto:" + brand.supportMail), QUrl(brand.website)}));

        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("https");
        setDataDirectory({});
    }
};

QTEST_MAIN(AboutFormTest)
#include "test_aboutform.moc"
