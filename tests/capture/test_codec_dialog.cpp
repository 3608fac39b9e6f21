// SPDX-License-Identifier: GPL-2.0-or-later
// The compressor settings dialog, shown by the plug-in: OK keeps a choice, Cancel leaves it.
#include "plexo.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Each editor as text, whatever widget the setting's kind calls for.
QString editorText(QWidget *editor)
{
    if (auto *box = qobject_cast<QDoubleSpinBox *>(editor))
        return QString::number(box->value());
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        return QString::number(box->value());
    if (auto *box = qobject_cast<QCheckBox *>(editor))
        return box->isChecked() ? "true" : "false";
    if (auto *box = qobject_cast<QComboBox *>(editor))
        return box->currentText();
    return QString();
}

void setEditorText(QWidget *editor, const QString &text)
{
    if (auto *box = qobject_cast<QDoubleSpinBox *>(editor))
        box->setValue(text.toDouble());
    else if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(text.toInt());
    else if (auto *box = qobject_cast<QCheckBox *>(editor))
        box->setChecked(text == "true");
    else if (auto *box = qobject_cast<QComboBox *>(editor))
        box->setCurrentText(text);
}

// Opens the dialog of codec through the export and, while it is open, reads
// the editor of property, sets it to newText (unless empty) and closes the
// dialog with OK or Cancel. Returns what the export returned; *shown is what
// the editor showed on opening.
PlexoResult editSetting(const char *codec, const char *property, const QString &newText,
                        bool accept, QString *shown)
{
    shown->clear();
    QTimer inDialog;
    QObject::connect(&inDialog, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        inDialog.stop();
        if (auto *editor = dialog->findChild<QWidget *>(property)) {
            *shown = editorText(editor);
            if (!newText.isEmpty())
                setEditorText(editor, newText);
        } else {
            ADD_FAILURE() << "no editor named " << property;
        }
        accept ? dialog->accept() : dialog->reject();
    });
    inDialog.start(10);
    return ShowCompressCodecConfiguration(0, codec);
}

struct SettingCase {
    const char *codec;
    const char *property;
    const char *chosen; // confirmed with OK
    const char *other;  // then typed and cancelled
};

class CodecDialog : public testing::TestWithParam<SettingCase> {};

// The next dialog starts from what the previous one kept: the same settings
// a recording's compressor is made with.
TEST_P(CodecDialog, KeepsWhatOkConfirmsAndNothingCancelled)
{
    const SettingCase &c = GetParam();
    QString shown;
    ASSERT_EQ(editSetting(c.codec, c.property, c.chosen, true, &shown), PLEXO_S_OK);
    EXPECT_NE(shown, c.chosen) << "the case must change the setting";
    ASSERT_EQ(editSetting(c.codec, c.property, c.other, false, &shown), PLEXO_S_OK);
    EXPECT_EQ(shown, c.chosen);
    ASSERT_EQ(editSetting(c.codec, c.property, QString(), false, &shown), PLEXO_S_OK);
    EXPECT_EQ(shown, c.chosen);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfEditor, CodecDialog,
                         testing::Values(SettingCase{"jpeg IMAGE encoder", "quality", "42", "7"},
                                         SettingCase{"JPEG image encoder", "idct-method", "float", "islow"},
                                         SettingCase{"JPEG image encoder", "snapshot", "true", "false"},
                                         SettingCase{"libav MPEG-4 part 2 encoder", "b-qfactor", "2.5", "3"}));

TEST(CodecDialogLookup, UnknownOrMissingName)
{
    EXPECT_EQ(ShowCompressCodecConfiguration(0, "No Such Codec"), 1);
    EXPECT_EQ(ShowCompressCodecConfiguration(0, nullptr), PLEXO_E_POINTER);
}

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
