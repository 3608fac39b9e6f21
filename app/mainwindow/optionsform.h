// SPDX-License-Identifier: GPL-2.0-or-later
// The preferences: language, recording compressor and sound, software mode, and the
// camera's factory reset.
#pragma once

#include <QDialog>

#include <functional>

class PadCamera;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class OptionsForm : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsForm(PadCamera &camera, QWidget *parent = nullptr);

    // Questions (title, text) answered Yes or No; tests replace them.
    using Question = std::function<bool(const QString &title, const QString &text)>;
    void setQuestion(Question question) { m_question = std::move(question); }
    // Warnings with the single button Yes; tests replace them.
    void setWarning(std::function<void(const QString &text)> warning) { m_warning = std::move(warning); }
    // How the restart after a language change ends the process; tests replace it.
    void setProcessEnd(std::function<void(int)> end) { m_processEnd = std::move(end); }
    // Tests shorten the settle time before the resolution reset (1.0 = full length).
    void setWaitScale(double scale) { m_waitScale = scale; }

    QComboBox *languageBox() const { return m_language; }
    QComboBox *compressorBox() const { return m_compressor; }
    QComboBox *microphoneBox() const { return m_microphone; }
    QCheckBox *compressCheckBox() const { return m_compress; }
    QCheckBox *audioCheckBox() const { return m_audio; }
    QRadioButton *liveRadioButton() const { return m_live; }
    QPushButton *factoryResetButton() const { return m_factoryReset; }

signals:
    void OptionsFormClose();
    void SwitchResolution(int nIndex);

public slots:
    void OptionsFormShow();
    void VideoStreamOn();
    void VideoStreamOff();
    void OkButtonClicked();
    void CancelButtonClicked();
    void FactoryResetButtonClicked();
    void EnableCompressCheckBoxClicked();
    void EnableAudioCheckBoxClicked();
    void UpdateDeviceInformation(bool wireless);
    void InfoButtonClicked();
    void SwitchUVCDeviceToCamera();
    void SwitchUVCDeviceToMSDC();
    void SwitchLang(int index);
    void SetRecordFormStatus(bool shown);
    void TimeLapseStart();
    void TimeLapseStop();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWidgets();
    // False, after the warning, when the library cannot list the category.
    bool fillList(QComboBox *box, bool audio, const QString &stored, const QString &failure);
    void showCompressChoice();
    void resetStreamingCamera();

    PadCamera &m_camera;
    Question m_question;
    std::function<void(const QString &)> m_warning;
    std::function<void(int)> m_processEnd;
    double m_waitScale = 1.0;

    int m_chosenLanguage = 0;
    bool m_wirelessDock = false;
    bool m_cameraMode = false;
    bool m_streamOn = false;
    bool m_timeLapseRunning = false;
    bool m_recordFormShown = false;
    int m_model = 0;
    bool m_softwareModeChanged = false;
    int m_chosenCompressor = -1;  // the compressor shown while compression is on
    int m_uncompressedIndex = -1; // the entry shown while it is off

    QComboBox *m_language = nullptr;
    QComboBox *m_compressor = nullptr;
    QComboBox *m_microphone = nullptr;
    QCheckBox *m_compress = nullptr;
    QCheckBox *m_audio = nullptr;
    QRadioButton *m_annotation = nullptr;
    QRadioButton *m_live = nullptr;
    QPushButton *m_factoryReset = nullptr;
    QPushButton *m_info = nullptr;
    QList<QLabel *> m_captions;
};
