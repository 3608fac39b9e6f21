// SPDX-License-Identifier: GPL-2.0-or-later
// The assembled windows on a real display: the drawing overlay lies exactly over the
// picture and never over the media panel, in every state of the picture window; the
// drawing palette hides nothing outside its own area.
#include "core/applicationwindows.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// All tests share one set of windows built in initTestCase, so each overlayCoversThePicture row
// starts from the state the previous row left, and row order matters.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // m_windows refers into m_owned, so cleanupTestCase can destroy the windows while the test
    // object still exists; m_windows must not be used after that.
    std::unique_ptr<ApplicationWindows> m_owned = std::make_unique<ApplicationWindows>();
    ApplicationWindows &m_windows = *m_owned;

    // videoRect is relative to videoArea, so translating by videoArea's position gives the picture
    // in the coordinates of videoArea's parent, which is what the overlay's geometry is compared
    // against.
    QRect videoInWindow() const
    {
        PreviewForm *preview = m_windows.previewForm.get();
        return preview->videoRect().translated(preview->videoArea()->pos());
    }

    // A missing or hidden panel counts as an empty rect, which intersects nothing.
    QRect panelInWindow() const
    {
        const auto *panel = m_windows.previewForm->findChild<QWidget *>("MediaPanel");
        return panel && panel->isVisible() ? panel->geometry() : QRect();
    }

private slots:
    void initTestCase()
    {
        // Set before SettingsStore::initialise, so settings and documents live in the temporary
        // root.
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (m_root.path() + "/documents").toUtf8());
        setDataDirectory(QStringLiteral(KESTRIX_DATA_DIR));
        SettingsStore::initialise();
        SettingsStore::record().CapturePath = m_root.path() + "/captures";
        QDir().mkpath(SettingsStore::record().CapturePath);
        // Windows are created, then wired, then shown; the preview must be exposed before any
        // geometry check.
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

    // Each row changes the preview from the previous row's state: resize, collapse and expand the
    // thumbnails, then maximise and restore.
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
        // The overlay is a child of the preview, so both rectangles share one coordinate system.
        QVERIFY(overlay->parentWidget() == preview);
        // QTRY_COMPARE retries while events are processed, because resizes and window state
        // changes arrive asynchronously from the window system.
        QTRY_COMPARE(overlay->geometry(), videoInWindow());
        QVERIFY(!videoInWindow().isEmpty());
        QVERIFY(!overlay->geometry().intersects(panelInWindow()));
        // In full screen the media panel must be hidden, and in every other state it must be
        // shown.
        if (state == "full")
            QCOMPARE(panelInWindow(), QRect());
        else
            QVERIFY(!panelInWindow().isEmpty());
    }

    // Without a compositing manager (as here) a see-through window margin would be
    // painted black over whatever lies below it.
    void paletteHidesNothingAroundIt()
    {
        // A white frameless window under the palette's corner, so any black margin shows up as a
        // pixel that is not white.
        QWidget backdrop;
        backdrop.setWindowFlags(Qt::FramelessWindowHint);
        backdrop.setStyleSheet(QStringLiteral("background: rgb(255, 255, 255)"));
        backdrop.setGeometry(0, 0, 700, 700);
        backdrop.show();
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

        AnnotationForm *palette = m_windows.annotationForm.get();
        palette->move(0, 0);
        palette->show();
        palette->raise();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        // Gives the window system time to paint before the screen is grabbed.
        QTest::qWait(200);
        // grabWindow(0) grabs the whole primary screen; the panel's palette-relative points are
        // used as screen points because the palette was moved to the origin.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const auto *panel = palette->findChild<QWidget *>(QStringLiteral("Bk_label"));
        QVERIFY(panel);
        const QRect area = panel->geometry();
        // Points 40 pixels to the right, to the left and below the panel must show the backdrop;
        // for example, a panel at (50,50) sized 100×40 checks (189,69), (10,69) and (99,129).
        for (QPoint outside : {QPoint(area.right() + 40, area.center().y()),
                               QPoint(area.left() - 40, area.center().y()),
                               QPoint(area.center().x(), area.bottom() + 40)})
            QCOMPARE(screen.pixel(outside), qRgb(255, 255, 255));
        // The panel's centre must not be white, which shows that the palette was painted at all.
        QVERIFY(screen.pixel(area.center()) != qRgb(255, 255, 255));
        palette->hide();
    }
};

// 77 is the exit status that automake-style test harnesses treat as skipped.
int main(int argc, char **argv)
{
    // Geometry needs a real window system; without a display there is nothing to test.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 77;
    // The application is built by hand instead of with QTEST_MAIN, so the display check can run
    // first.
    QApplication app(argc, argv);
    TestWindowGeometry test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_windowgeometry.moc"
