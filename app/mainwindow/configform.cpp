// SPDX-License-Identifier: GPL-2.0-or-later
// Asks once for the mains frequency of the streaming cameras and stores the answer.
#include "mainwindow/configform.h"

#include "mainwindow/padcamera.h"
#include "mainwindow/powerfrequency.h"
#include "core/brand.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the dialog with 60Hz preselected and connects each radio button and push button to its
// slot. The camera is held by reference, so it must outlive the dialog.
ConfigForm::ConfigForm(PadCamera &camera, QWidget *parent)
    : QDialog(parent)
    , m_camera(camera)
{
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(tr("Configure"));
    setWindowIcon(QIcon(imagePath(currentBrand().icon)));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox"));
    m_chooseLabel = new QLabel(tr("Please choose Power Frequency"), group);
    m_chooseLabel->setObjectName(QStringLiteral("ChooseLabel"));
    m_sixty = new QRadioButton(group);
    m_sixty->setObjectName(QStringLiteral("RadioButton_60Hz"));
    m_sixty->setChecked(true);
    m_sixtyLabel = new QLabel(tr("60Hz (North and South America, Japan,\nKorea, Taiwan)"), group);
    m_sixtyLabel->setObjectName(QStringLiteral("Label60Hz"));
    m_fifty = new QRadioButton(group);
    m_fifty->setObjectName(QStringLiteral("RadioButton_50Hz"));
    m_fiftyLabel = new QLabel(tr("50Hz (Other areas)"), group);
    m_fiftyLabel->setObjectName(QStringLiteral("Label50Hz"));
    m_sixtyLabel->setBuddy(m_sixty);
    m_fiftyLabel->setBuddy(m_fifty);

    auto *grid = new QGridLayout(group);
    grid->addWidget(m_chooseLabel, 0, 0, 1, 2);
    grid->addWidget(m_sixty, 1, 0);
    grid->addWidget(m_sixtyLabel, 1, 1);
    grid->addWidget(m_fifty, 2, 0);
    grid->addWidget(m_fiftyLabel, 2, 1);
    grid->setColumnStretch(1, 1);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel_Button"));
    auto *save = new QPushButton(tr("Save"), this);
    save->setObjectName(QStringLiteral("Save_Button"));
    save->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_sixty, &QRadioButton::clicked, this, &ConfigForm::RadioButton60HzClick);
    connect(m_fifty, &QRadioButton::clicked, this, &ConfigForm::RadioButton50HzClick);
    connect(cancel, &QPushButton::clicked, this, &ConfigForm::CancelButtonClick);
    connect(save, &QPushButton::clicked, this, &ConfigForm::SaveButtonClick);
}

void ConfigForm::ConfigFormShow()
{
    // The model is read again on every show, so each frequency sent while the dialog is open uses
    // the camera as it is now.
    m_model = m_camera.deviceModel();
    // For this language setting, the three labels switch to Arial 12 and are right-aligned.
    if (SettingsStore::record().Language == 15) {
        const QFont arial12(QStringLiteral("Arial"), 12);
        for (QLabel *label : {m_chooseLabel, m_sixtyLabel, m_fiftyLabel}) {
            label->setFont(arial12);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // This is set before showing, so a close by the window button, with neither Save nor Cancel
    // pressed, is handled in closeEvent as a fallback to 60Hz.
    m_unsaved = true;
    show();
}

void ConfigForm::CloseConfigForm()
{
    close();
}

// A click sends the frequency to the camera at once (true means 60Hz). Nothing is stored until
// Save, Cancel or close.
void ConfigForm::RadioButton60HzClick()
{
    sendPowerFrequency(m_camera, m_model, m_wirelessDock, true);
}

void ConfigForm::RadioButton50HzClick()
{
    sendPowerFrequency(m_camera, m_model, m_wirelessDock, false);
}

// 1 stands for 60Hz and 0 for 50Hz, as SaveButtonClick maps them. A negative value leaves
// PowerFrequency as it is. Every call still sets Count to 1, both in memory and in the stored
// settings.
void ConfigForm::store(int powerFrequency)
{
    SettingsRecord &settings = SettingsStore::record();
    if (powerFrequency >= 0) {
        settings.PowerFrequency = powerFrequency;
        SettingsStore::writeKey(QStringLiteral("PowerFrequency"), QString::number(powerFrequency));
    }
    settings.Count = 1;
    SettingsStore::writeKey(QStringLiteral("Count"), QStringLiteral("1"));
}

void ConfigForm::SaveButtonClick()
{
    // If neither button is checked, -1 is passed, so only Count is written.
    store(m_sixty->isChecked() ? 1 : (m_fifty->isChecked() ? 0 : -1));
    m_unsaved = false;
    close();
}

void ConfigForm::CancelButtonClick()
{
    // Cancel ignores the current selection: it sends 60Hz to the camera and stores 1.
    sendPowerFrequency(m_camera, m_model, m_wirelessDock, true);
    store(1);
    m_unsaved = false;
    close();
}

// This also runs from the close() calls in Save and Cancel. There m_unsaved is already false, so
// store(-1) only rewrites Count and keeps the frequency just saved.
void ConfigForm::closeEvent(QCloseEvent *event)
{
    if (m_unsaved) {
        sendPowerFrequency(m_camera, m_model, m_wirelessDock, true);
        store(1);
        m_unsaved = false;
    } else {
        store(-1);
    }
    event->accept();
}

// This only affects later sendPowerFrequency calls. Nothing is sent to the camera here.
void ConfigForm::UpdateDeviceInformation(bool wireless)
{
    m_wirelessDock = wireless;
}
