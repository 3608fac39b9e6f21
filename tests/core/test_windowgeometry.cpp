// SPDX-License-Identifier: GPL-2.0-or-later
// The assembled windows on a real display: the drawing overlay lies exactly over the
// picture and never over the media panel, in every state of the picture window.
#include "core/applicationwindows.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

class TestWindowGeometry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    std::unique_ptr<ApplicationWindows> m_owned = std::make_unique<ApplicationWindows>();
    ApplicationWindows &m_windows = *m_owned;

    QRect videoInWindow() const
    {
        PreviewForm *preview = m_windows.previewForm.get();
        return preview->videoRect().translated(preview->videoArea()->pos());
    }

    QRect panelInWindow() const
    {
        const auto *panel = m_windows.previewForm->findChild<QWidget *>("MediaPanel");
        return panel && panel->isVisible() ? panel->geometry() : QRect();
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (m_root.path() + "/documents").toUtf8());
        setDataDirectory(QStringLiteral(KESTRIX_DATA_DIR));
        SettingsStore::initialise();
        SettingsStore::record().CapturePath = m_root.path() + "/captures";
        QDir().mkpath(SettingsStore::record().CapturePath);
        createWindows(m_windows);
        wireWindows(m_windows);
        m_windows.previewForm->DisplayForm();
        m_windows.paintForm->DisplayForm();
        QVERIFY(QTest::qWaitForWindowExposed(m_windows.previewForm.get()));
    }

    void cleanupTestCase()
    {
        m_owned.reset(); // members go in reverse order, the overlay before its parent
    }

    void overlayCoversThePicture_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("normal") << "normal";
        QTest::newRow("resized") << "resized";
        QTest::newRow("collapsed") << "collapsed";
        QTest::newRow("expanded again") << "expanded";
        QTest::newRow("full screen") << "full";
        QTest::newRow("back from full screen") << "back";
    }

    void overlayCoversThePicture()
    {
        QFETCH(QString, state);
        PreviewForm *preview = m_windows.previewForm.get();
        if (state == "resized")
            preview->resize(1180, 640);
        else if (state == "collapsed")
            preview->ThumbCloseButtonClicked();
        else if (state == "expanded")
            preview->ThumbOpenButtonClicked();
        else if (state == "full")
            preview->showMaximized();
        else if (state == "back")
            preview->showNormal();
        QWidget *overlay = m_windows.paintForm.get();
        QVERIFY(overlay->parentWidget() == preview);
        QTRY_COMPARE(overlay->geometry(), videoInWindow());
        QVERIFY(!videoInWindow().isEmpty());
        QVERIFY(!overlay->geometry().intersects(panelInWindow()));
        if (state == "full")
            QCOMPARE(panelInWindow(), QRect());
        else
            QVERIFY(!panelInWindow().isEmpty());
    }
};

int main(int argc, char **argv)
{
    // Geometry needs a real window system; without a display there is nothing to test.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 77;
    QApplication app(argc, argv);
    TestWindowGeometry test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_windowgeometry.moc"
