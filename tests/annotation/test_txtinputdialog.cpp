// SPDX-License-Identifier: GPL-2.0-or-later
// The text input dialog: typed text goes out whole, cancel and the close mark send nothing.
#include "txtinputdialog.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Counts the window drags the dialog asks the window system for.
class RecordingDialog : public TxtInputDialog
{
public:
    using TxtInputDialog::TxtInputDialog;
    // Number of drag requests seen since construction.
    int drags = 0;

protected:
    // Counts the request and reports success without moving any real window, so a test can see
    // whether a press asked for a drag.
    bool startWindowDrag() override
    {
        ++drags;
        return true;
    }
};

} // namespace

class TestTxtInputDialog : public QObject
{
    Q_OBJECT

private slots:
    void okSendsTwoLinesAsOneText();
    void cancelSendsNothingAndKeepsStoredText();
    void closeMarkClosesElsewhereDrags_data();
    void closeMarkClosesElsewhereDrags();
    void showsTextInOwnersFontAndColour();
};

void TestTxtInputDialog::okSendsTwoLinesAsOneText()
{
    TxtInputDialog dialog;
    QSignalSpy sent(&dialog, &TxtInputDialog::UpdateText);
    dialog.ShowTxtInputDialog();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QTest::keyClicks(dialog.editor(), QStringLiteral("first"));
    // Return adds a line break in the editor instead of accepting the dialog.
    QTest::keyClick(dialog.editor(), Qt::Key_Return);
    QTest::keyClicks(dialog.editor(), QStringLiteral("second"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("txtOKButton")), Qt::LeftButton);

    QCOMPARE(sent.count(), 1);
    // Both lines arrive in one signal, joined by "\n", and the dialog keeps the same text.
    QCOMPARE(sent.first().first().toString(), QStringLiteral("first\nsecond"));
    QCOMPARE(dialog.text(), QStringLiteral("first\nsecond"));
    QVERIFY(!dialog.isVisible());
}

void TestTxtInputDialog::cancelSendsNothingAndKeepsStoredText()
{
    // The constructor takes a colour and a stored text, and the stored text fills the editor when
    // the dialog is shown.
    TxtInputDialog dialog(Qt::red, QStringLiteral("stored"));
    QSignalSpy sent(&dialog, &TxtInputDialog::UpdateText);
    dialog.ShowTxtInputDialog();
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("stored"));
    QTest::keyClicks(dialog.editor(), QStringLiteral(" and more"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("txtCANCELButton")), Qt::LeftButton);
    // Cancel discards the typed addition and emits nothing.
    QCOMPARE(sent.count(), 0);
    QVERIFY(!dialog.isVisible());

    dialog.ShowTxtInputDialog();
    // The stored text is unchanged when the dialog opens again.
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("stored"));
}

void TestTxtInputDialog::closeMarkClosesElsewhereDrags_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("closes");
    // The close mark spans x from 542 to 556 and y from 10 to 22. The last two rows sit just
    // outside it.
    QTest::newRow("close mark centre (550, 15)") << QPoint(550, 15) << true;
    QTest::newRow("close mark corner (542, 10)") << QPoint(542, 10) << true;
    QTest::newRow("close mark corner (556, 22)") << QPoint(556, 22) << true;
    QTest::newRow("left of it (540, 15)") << QPoint(540, 15) << false;
    QTest::newRow("below it (550, 23)") << QPoint(550, 23) << false;
}

void TestTxtInputDialog::closeMarkClosesElsewhereDrags()
{
    QFETCH(QPoint, point);
    QFETCH(bool, closes);
    RecordingDialog dialog;
    QSignalSpy sent(&dialog, &TxtInputDialog::UpdateText);
    dialog.ShowTxtInputDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The press lands on the background picture, which passes it to the window.
    QWidget *target = dialog.childAt(point);
    QVERIFY(target);
    QCOMPARE(target->objectName(), QStringLiteral("TxtInputImage"));
    // The point is mapped from dialog coordinates to the picture's own before the press.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&dialog, point));

    QCOMPARE(dialog.isVisible(), !closes);
    // A press on the mark closes the dialog without a drag; anywhere else it asks for exactly one
    // drag and leaves the dialog open.
    QCOMPARE(dialog.drags, closes ? 0 : 1);
    QCOMPARE(sent.count(), 0);
}

void TestTxtInputDialog::showsTextInOwnersFontAndColour()
{
    TxtInputDialog dialog;
    // Font and colour are set before the dialog is shown, and the editor must take both.
    dialog.setFont(QFont(QStringLiteral("DejaVu Serif"), 24));
    dialog.setColor(Qt::blue);
    dialog.setText(QStringLiteral("given"));
    dialog.ShowTxtInputDialog();
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("given"));
    QCOMPARE(dialog.editor()->font().pointSize(), 24);
    QCOMPARE(dialog.editor()->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(dialog.size(), QSize(568, 349));
}

QTEST_MAIN(TestTxtInputDialog)
#include "test_txtinputdialog.moc"
