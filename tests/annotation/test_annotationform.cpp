// SPDX-License-Identifier: GPL-2.0-or-later
// The tool palette: what each control announces, in which order, and which image it shows.
#include "annotation/annotationform.h"
#include "core/settingsstore.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

// Qt Test runs each private slot as one test function; a slot ending in _data supplies the rows
// that QFETCH reads in the slot of the same name without that suffix, and the test body runs once
// per row.
class TestAnnotationForm : public QObject
{
    Q_OBJECT

    // Every emission of the palette as one line, in order.
    QStringList m_log;

    // Connects one lambda to each palette signal, so a single list shows which signals fired and
    // in which order. Clearing first lets the log start empty for the form passed in. Calling this
    // twice on the same form would connect every lambda again and log each emission twice, because
    // lambda connections cannot be made unique.
    void record(AnnotationForm &form)
    {
        m_log.clear();
        connect(&form, &AnnotationForm::AnnotationToolChanged, this,
                [this](int t) { m_log << QStringLiteral("tool %1").arg(t); });
        connect(&form, &AnnotationForm::FontTypeChanged, this, [this](const QFont &f, int s) {
            // Logs the announced size first and then the font's own point size, so an entry such
            // as "font 36 36" shows that the two agree.
            m_log << QStringLiteral("font %1 %2").arg(s).arg(f.pointSize());
        });
        connect(&form, &AnnotationForm::PenWidthChanged, this,
                [this](int w) { m_log << QStringLiteral("width %1").arg(w); });
        connect(&form, &AnnotationForm::PenColorChanged, this,
                [this](const QColor &c) { m_log << QStringLiteral("color %1").arg(c.name()); });
        connect(&form, &AnnotationForm::TransparencyChanged, this,
                [this](qreal v) { m_log << QStringLiteral("trans %1").arg(v); });
        connect(&form, &AnnotationForm::UndoButtonTriggered, this, [this] { m_log << "undo"; });
        connect(&form, &AnnotationForm::RedoButtonTriggered, this, [this] { m_log << "redo"; });
        connect(&form, &AnnotationForm::ClearButtonTriggered, this, [this] { m_log << "clear"; });
        connect(&form, &AnnotationForm::DeleteButtonTriggered, this,
                [this] { m_log << "delete"; });
        connect(&form, &AnnotationForm::AnnotationFormClose, this, [this] { m_log << "close"; });
    }

    // Finds a child widget by object name and stops the whole run with qFatal if none matches. A
    // renamed widget therefore fails loudly instead of being dereferenced as null later. Because
    // findChild also filters by T, a widget with that name but of another class counts as missing
    // too.
    template<typename T> static T *child(AnnotationForm &form, const char *name)
    {
        T *w = form.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }

private slots:
    // Each row gives the button's object name, the tool number its click must announce and the
    // stem of its image file. Tool 5 is checked by the text-button test and tool 0 by the close
    // test, so neither appears here.
    void toolButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("stem");
        QTest::newRow("rectangle") << "RectangleButton" << 1 << "ANT_DrawRect";
        QTest::newRow("ellipse") << "EllipseButton" << 2 << "ANT_DrawEllipse";
        QTest::newRow("line") << "LineButton" << 3 << "ANT_DrawLine";
        QTest::newRow("laser") << "LaserButton" << 4 << "ANT_Laser";
        QTest::newRow("pencil") << "PencilButton" << 6 << "ANT_Pencil";
        QTest::newRow("eraser") << "EraserButton" << 9 << "ANT_Eraser";
    }

    // A tool click announces the tool; the same click twice announces it twice and the
    // button stays pressed while the previous tool's button is released.
    void toolButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, tool);
        QFETCH(QString, stem);
        // A fresh form per row means the pointer button starts pressed, as the next check expects,
        // whatever an earlier row clicked.
        AnnotationForm form;
        record(form);
        // The QByteArray from toLatin1 is a temporary, but it lives until the end of the full
        // expression, so child can read the name safely.
        auto *b = child<QPushButton>(form, button.toLatin1());
        auto *pointer = child<QPushButton>(form, "PointerButton");
        QCOMPARE(AnnotationForm::imageOf(pointer), QStringLiteral("ANT_Pointer_Down.bmp"));
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        const QString expected = QStringLiteral("tool %1").arg(tool);
        // Two identical entries show that clicking a tool that is already selected is not
        // swallowed; it is announced again.
        QCOMPARE(m_log, QStringList({expected, expected}));
        // The pressed image is the row's stem plus "_Down.bmp"; the pointer button, pressed
        // before, must now show its "_Up" image. Only one tool button can be down at a time.
        QCOMPARE(AnnotationForm::imageOf(b), stem + "_Down.bmp");
        QCOMPARE(AnnotationForm::imageOf(pointer), QStringLiteral("ANT_Pointer_Up.bmp"));
    }

    // The font must be announced before the tool, so that a listener already holds the chosen font
    // when tool 5 arrives.
    void textToolAnnouncesFontFirst()
    {
        AnnotationForm form;
        record(form);
        child<QComboBox>(form, "fontSizeCombo")->setCurrentIndex(13); // "36"
        // Drops anything the combo change itself announced, so the comparison below covers only
        // what the click emits.
        m_log.clear();
        QTest::mouseClick(child<QPushButton>(form, "TxtInputButton"), Qt::LeftButton);
        QCOMPARE(m_log, QStringList({"font 36 36", "tool 5"}));
    }

    // Each row gives the name logged by record and both image files. The clear button's files use
    // a different prefix and capitalisation, so every file name is spelled out rather than built
    // from a stem.
    void actionButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::newRow("undo") << "UndoButton" << "undo" << "Undo_up.bmp" << "Undo_down.bmp";
        QTest::newRow("redo") << "RedoButton" << "redo" << "Redo_up.bmp" << "Redo_down.bmp";
        QTest::newRow("delete") << "DeleteButton" << "delete" << "Delete_up.bmp"
                                << "Delete_down.bmp";
        QTest::newRow("clear") << "ClearButton" << "clear" << "ANT_ClearAll_Up.bmp"
                               << "ANT_ClearAll_Down.bmp";
    }

    // The action fires once on press; the release only restores the image.
    void actionButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(QString, up);
        QFETCH(QString, down);
        AnnotationForm form;
        record(form);
        auto *b = child<QPushButton>(form, button.toLatin1());
        // Only a press is sent. The log must already hold the signal, which shows that the action
        // fires on press and not on click.
        QTest::mousePress(b, Qt::LeftButton);
        QCOMPARE(m_log, QStringList{signal});
        QCOMPARE(AnnotationForm::imageOf(b), down);
        QTest::mouseRelease(b, Qt::LeftButton);
        // After the release the log is unchanged, so releasing does not fire the action a second
        // time.
        QCOMPARE(m_log, QStringList{signal});
        QCOMPARE(AnnotationForm::imageOf(b), up);
    }

    // Each row gives the button, the exact colour its click must emit and the swatch image the
    // colour label must then show. Black and white are deliberately not 0,0,0 and 255,255,255, and
    // the comparison is exact.
    void colors_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("swatch");
        QTest::newRow("black") << "BlackImageButton" << QColor(1, 1, 1) << "ANT_CB_BK.bmp";
        QTest::newRow("green") << "GreenImageButton" << QColor(0, 255, 0) << "ANT_CB_G.bmp";
        QTest::newRow("pink") << "PinkImageButton" << QColor(255, 0, 255) << "ANT_CB_P.bmp";
        QTest::newRow("white") << "WhiteImageButton" << QColor(240, 240, 240) << "ANT_CB_W.bmp";
        QTest::newRow("aqua") << "AquaImageButton" << QColor(0, 255, 255) << "ANT_CB_B.bmp";
        QTest::newRow("yellow") << "YellowImageButton" << QColor(255, 255, 0) << "ANT_CB_Y.bmp";
        QTest::newRow("blue") << "BlueImageButton" << QColor(0, 0, 255) << "ANT_CB_DB.bmp";
        QTest::newRow("red") << "RedImageButton" << QColor(255, 0, 0) << "ANT_CB_R.bmp";
    }

    void colors()
    {
        QFETCH(QString, button);
        QFETCH(QColor, color);
        QFETCH(QString, swatch);
        AnnotationForm form;
        // The spy stores one argument list per emission, so at(0).at(0) below is the first
        // argument of the first emission.
        QSignalSpy spy(&form, &AnnotationForm::PenColorChanged);
        QTest::mouseClick(child<QPushButton>(form, button.toLatin1()), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QColor>(), color);
        QCOMPARE(spy.at(0).at(0).value<QColor>().alpha(), 255);
        // imageOf accepts a QLabel as well as a button; the shared colour label switches to the
        // swatch of the clicked colour.
        QCOMPARE(AnnotationForm::imageOf(child<QLabel>(form, "ColorLabel")), swatch);
    }

    // The index picks the button "Trans<index>Button". The row name is the percentage that also
    // appears in the image stem, and value is the qreal the click must emit. Index 0 has no row
    // because it is the button that starts pressed.
    void transparency_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("value");
        QTest::addColumn<QString>("stem");
        QTest::newRow("14") << 1 << 0.855 << "ANT_Trans_14_25";
        QTest::newRow("28") << 2 << 0.7125 << "ANT_Trans_28_5";
        QTest::newRow("42") << 3 << 0.57 << "ANT_Trans_42_75";
        QTest::newRow("57") << 4 << 0.35 << "ANT_Trans_57";
        QTest::newRow("71") << 5 << 0.22 << "ANT_Trans_71_25";
        QTest::newRow("85") << 6 << 0.11 << "ANT_Trans_85_5";
    }

    void transparency()
    {
        QFETCH(int, index);
        QFETCH(qreal, value);
        QFETCH(QString, stem);
        AnnotationForm form;
        QSignalSpy spy(&form, &AnnotationForm::TransparencyChanged);
        // For example, index 3 builds the object name "Trans3Button".
        auto *b = child<QPushButton>(form, QByteArray("Trans" + QByteArray::number(index) + "Button"));
        auto *first = child<QPushButton>(form, "Trans0Button");
        QCOMPARE(AnnotationForm::imageOf(first), QStringLiteral("ANT_Trans_0_down.bmp"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        // QCOMPARE on qreal values uses a fuzzy comparison, so 0.7125 matches even if it is
        // computed instead of stored literally.
        QCOMPARE(spy.at(0).at(0).toReal(), value);
        QCOMPARE(AnnotationForm::imageOf(b), stem + "_down.bmp");
        // Clicking another transparency button releases the default one; at most one of them shows
        // its down image.
        QCOMPARE(AnnotationForm::imageOf(first), QStringLiteral("ANT_Trans_0_up.bmp"));
    }

    // Typing a width commits once, when editing ends; out-of-range digits are refused.
    void lineWidthCommittedOnce()
    {
        AnnotationForm form;
        // The form must be shown and exposed before the spin box can take focus and receive the
        // simulated key events.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        record(form);
        auto *box = child<QSpinBox>(form, "LineWidthspinBox");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "12");
        // No entry after two digits means typing does not commit on each keystroke; an
        // intermediate "width 1" would land here.
        QVERIFY(m_log.isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(m_log, QStringList{"width 12"});

        // Both values lie outside the range of 1 to 16. Each is typed over a full selection and
        // confirmed, like the accepted value above.
        for (const char *refused : {"0", "17"}) {
            box->selectAll();
            QTest::keyClicks(box, refused);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QVERIFY(box->value() >= 1 && box->value() <= 16);
        // mid(1) skips the committed "width 12". Later commits may be logged, for example if a
        // value is clamped, but none may carry a refused number.
        for (const QString &line : m_log.mid(1))
            QVERIFY2(line != "width 0" && line != "width 17", qPrintable(line));
    }

    // The language index selects the caption image shown by the line-width label. The last row
    // uses an index outside the known range and expects the caption left behind by the earlier
    // call with 16.
    void lineWidthCaption_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("english") << 0 << "ANT_LineWidth.bmp";
        QTest::newRow("german") << 3 << "GER_LineWidth.bmp";
        QTest::newRow("greek") << 18 << "GRE_LineWidth.bmp";
        QTest::newRow("out of range keeps the previous") << 25 << "JPN_LineWidth.bmp";
    }

    void lineWidthCaption()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        AnnotationForm form;
        // SettingsStore::record() is shared across rows, so each row sets the language itself.
        // Showing with 16 first fixes a known previous caption; the second show with the row's
        // language must replace it, or keep it for the out-of-range row.
        SettingsStore::record().Language = 16;
        form.AnnotationFormShow();
        SettingsStore::record().Language = language;
        form.AnnotationFormShow();
        QVERIFY(form.isVisible());
        QCOMPARE(AnnotationForm::imageOf(child<QLabel>(form, "LineWidthLabel")), caption);
    }

    // Closing through the close image must first set the pointer tool, shown as tool 0, then
    // announce close, and finally hide the form.
    void closeImageAnnouncesPointerThenClose()
    {
        AnnotationForm form;
        form.AnnotationFormShow();
        // Selecting the laser beforehand makes the return to tool 0 observable.
        form.LaserButtonClicked();
        // Recording starts only now, so the setup's own emissions stay out of the compared log.
        record(form);
        QTest::mouseClick(child<QPushButton>(form, "CloseImage"), Qt::LeftButton);
        QCOMPARE(m_log, QStringList({"tool 0", "close"}));
        QVERIFY(!form.isVisible());
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The .moc include is
// needed because this Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAnnotationForm)
#include "test_annotationform.moc"
