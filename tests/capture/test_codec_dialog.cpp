// SPDX-License-Identifier: GPL-2.0-or-later
// The compressor settings dialog: its choices reach the next compressor made.
#include "graph/compressors.h"
#include "plexo.h"

#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTimer>
#include <gst/gst.h>
#include <gtest/gtest.h>

TEST(CodecDialog, AcceptedSettingsApplyToTheNextCompressor)
{
    // Change the JPEG quality in the dialog, then press OK.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *quality = dialog->findChild<QSpinBox *>("quality");
        ASSERT_NE(quality, nullptr);
        quality->setValue(42);
        dialog->accept();
    });
    EXPECT_EQ(ShowCompressCodecConfiguration(0, "mjpeg compressor"), PLEXO_S_OK);
    GstElement *encoder =
        plexo::createCompressor(plexo::CompressorKind::Video, "MJPEG Compressor", nullptr);
    ASSERT_NE(encoder, nullptr);
    int quality = 0;
    g_object_get(encoder, "quality", &quality, nullptr);
    EXPECT_EQ(quality, 42);
    gst_object_unref(gst_object_ref_sink(encoder));
}

TEST(CodecDialog, CancelledSettingsAreNotKept)
{
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QSpinBox *>("quality")->setValue(7);
        dialog->reject();
    });
    EXPECT_EQ(ShowCompressCodecConfiguration(0, "MJPEG Compressor"), PLEXO_S_OK);
    GstElement *encoder =
        plexo::createCompressor(plexo::CompressorKind::Video, "MJPEG Compressor", nullptr);
    int quality = 0;
    g_object_get(encoder, "quality", &quality, nullptr);
    EXPECT_NE(quality, 7);
    gst_object_unref(gst_object_ref_sink(encoder));
}

TEST(CodecDialog, UnknownCompressor)
{
    EXPECT_EQ(ShowCompressCodecConfiguration(0, "No Such Codec"), 1);
    EXPECT_EQ(ShowCompressCodecConfiguration(0, nullptr), PLEXO_E_POINTER);
}

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
