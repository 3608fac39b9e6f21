// SPDX-License-Identifier: GPL-2.0-or-later
// The time-lapse settings dialog: window, fields and their checks.
#include "browser/timelapseform.h"

#include "core/brand.h"
#include "core/messagebox.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "mainwindow/timelapseclock.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Upper bounds of the three number fields. Each field accepts 1 up to its limit, so the interval
// allows 1 to 3600 and capture time and frames allow 1 to 1000, as the warning texts say.
constexpr int IntervalLimit = 3600;
constexpr int TimeLimit = 1000;
constexpr int FrameLimit = 1000;
// Four characters fit the largest limit, 3600, and a decimal such as 2.5. The range check, not the
// length, refuses a value such as 9999.
constexpr int FieldLength = 4;
// Used here only as a character limit for the prefix field. OkButtonPress cuts the prefix again to
// this many UTF-8 bytes, because a character outside ASCII takes more than one byte.
constexpr int PrefixBytes = 63;
// Compared with the stored Language setting in retranslate to switch the labels' font and
// alignment.
constexpr int ArabicLanguage = 15;


// The button is created without a parent and becomes the form's child once a layout places it in
// the form's widget tree.
QPushButton *imageButton(const QString &objectName, const QString &image)
{
    auto *button = new QPushButton;
    button->setObjectName(objectName);
    button->setIcon(QIcon(loadPixmap(image)));
    button->setIconSize(QSize(24, 24));
    return button;
}

// There is no validator, so any text can be typed. The textChanged slots, through checkField,
// decide what stays.
QLineEdit *numberField(const QString &objectName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setMaxLength(FieldLength);
    edit->setFixedWidth(60);
    return edit;
}
} // namespace

// With a null clock, a TimeLapseClock is created as a child of this form, so Qt deletes it with
// the form.
TimeLapseForm::TimeLapseForm(TimeLapseClock *clock, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_clock(clock ? clock : new TimeLapseClock(this))
{
    setObjectName(QStringLiteral("TimeLapseForm"));
    setWindowIcon(QIcon(loadPixmap(currentBrand().icon)));
    // buildWindow must come first, because retranslate sets text on the widgets it creates.
    buildWindow();
    retranslate();
    // SetFixedSize makes the window take its layout's size hint and refuse resizing, so it follows
    // text lengths that change with the language.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_directoryButton, &QPushButton::clicked, this, &TimeLapseForm::DirectoryButtonPress);
    connect(m_okButton, &QPushButton::clicked, this, &TimeLapseForm::OkButtonPress);
    connect(m_cancelButton, &QPushButton::clicked, this, &TimeLapseForm::CancelButtonPress);
    // textChanged also fires on setText from code, which is why TimeLapseFormShow and checkField
    // raise m_restoring around their own setText calls.
    connect(m_intervalEdit, &QLineEdit::textChanged, this, &TimeLapseForm::IntervalEditOnChanged);
    connect(m_timeEditField, &QLineEdit::textChanged, this, &TimeLapseForm::TimeEditOnChanged);
    connect(m_frameEdit, &QLineEdit::textChanged, this, &TimeLapseForm::FrameEditOnChanged);
    // clicked fires only for a user click or click(), not for setChecked, so only those change
    // which editors are enabled.
    connect(m_nowRadio, &QRadioButton::clicked, this, &TimeLapseForm::NowRadioButtonClicked);
    connect(m_orderRadio, &QRadioButton::clicked, this, &TimeLapseForm::OrderRadioButtonClicked);
    connect(m_timeRadio, &QRadioButton::clicked, this, &TimeLapseForm::TimeRadioButtonClicked);
    connect(m_frameRadio, &QRadioButton::clicked, this, &TimeLapseForm::FrameRadioButtonClicked);
}

void TimeLapseForm::buildWindow()
{
    m_directoryEdit = new QLineEdit; // the capture folder, filled at opening
    m_directoryEdit->setObjectName(QStringLiteral("FileDirectoryEdit"));
    m_directoryEdit->setReadOnly(true); // chosen with the folder browser only
    m_directoryEdit->setMinimumWidth(260);
    m_directoryButton = imageButton(QStringLiteral("DirectoryButton"),
                                    QStringLiteral("BMP/TimeLapseWnd/Folder.bmp"));
    m_fileNameLabel = new QLabel;
    // Placeholder until TimeLapseFormShow puts the stored prefix in its place.
    m_fileNameEdit = new QLineEdit(QStringLiteral("Ostrel"));
    m_fileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    m_fileNameEdit->setMaxLength(PrefixBytes);
    m_patternLabel = new QLabel(QStringLiteral("-YYYY-MM-DD-HH-NN-SS.jpg"));

    auto *fileRows = new QGridLayout;
    fileRows->addWidget(m_directoryEdit, 0, 0, 1, 3);
    fileRows->addWidget(m_directoryButton, 0, 3);
    fileRows->addWidget(m_fileNameLabel, 1, 0);
    fileRows->addWidget(m_fileNameEdit, 1, 1);
    fileRows->addWidget(m_patternLabel, 1, 2, 1, 2);

    m_startGroup = new QGroupBox;
    m_nowRadio = new QRadioButton;
    m_nowRadio->setObjectName(QStringLiteral("NowRadioButton"));
    m_nowRadio->setChecked(true);
    m_orderRadio = new QRadioButton;
    m_orderRadio->setObjectName(QStringLiteral("OrderRadioButton"));
    m_dateEdit = new QDateEdit;
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    m_dateEdit->setCalendarPopup(true);
    m_timeEdit = new QTimeEdit;
    m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
    m_timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    m_timeEdit->setCalendarPopup(true);
    // Built with the group box as its argument, this layout belongs to the group, and the page
    // layout only adds the group as a widget.
    auto *startRows = new QGridLayout(m_startGroup);
    startRows->addWidget(m_nowRadio, 0, 0);
    startRows->addWidget(m_orderRadio, 1, 0);
    startRows->addWidget(m_dateEdit, 1, 1);
    startRows->addWidget(m_timeEdit, 1, 2);

    m_settingsGroup = new QGroupBox;
    m_intervalLabel = new QLabel;
    m_intervalEdit = numberField(QStringLiteral("IntervalEdit"));
    m_secondsLabel = new QLabel;
    m_timeRadio = new QRadioButton;
    m_timeRadio->setObjectName(QStringLiteral("TimeRadioButton"));
    m_timeRadio->setChecked(true);
    m_timeEditField = numberField(QStringLiteral("TimeEdit"));
    m_hoursLabel = new QLabel;
    m_frameRadio = new QRadioButton;
    m_frameRadio->setObjectName(QStringLiteral("FrameRadioButton"));
    m_frameEdit = numberField(QStringLiteral("FrameEdit"));
    m_framesLabel = new QLabel;
    auto *settingRows = new QGridLayout(m_settingsGroup);
    settingRows->addWidget(m_intervalLabel, 0, 0);
    settingRows->addWidget(m_intervalEdit, 0, 1);
    settingRows->addWidget(m_secondsLabel, 0, 2);
    settingRows->addWidget(m_timeRadio, 1, 0);
    settingRows->addWidget(m_timeEditField, 1, 1);
    settingRows->addWidget(m_hoursLabel, 1, 2);
    settingRows->addWidget(m_frameRadio, 2, 0);
    settingRows->addWidget(m_frameEdit, 2, 1);
    settingRows->addWidget(m_framesLabel, 2, 2);
    // Column 2 holds the unit labels. Giving it the stretch keeps the fields and radio buttons at
    // their natural width.
    settingRows->setColumnStretch(2, 1);

    m_okButton = imageButton(QStringLiteral("OkButton"), QStringLiteral("BMP/TimeLapseWnd/Ok.bmp"));
    m_cancelButton = imageButton(QStringLiteral("CancelButton"),
                                 QStringLiteral("BMP/TimeLapseWnd/Cancel.bmp"));
    m_okButton->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);

    // Built on the form itself, this is the layout that layout() returns in the constructor.
    auto *page = new QVBoxLayout(this);
    page->addLayout(fileRows);
    page->addWidget(m_startGroup);
    page->addWidget(m_settingsGroup);
    page->addLayout(buttons);

    // The editors follow the radio buttons from the start.
    NowRadioButtonClicked();
    TimeRadioButtonClicked();
}

void TimeLapseForm::retranslate()
{
    setWindowTitle(tr("Time Lapse"));
    m_fileNameLabel->setText(tr("File Name:"));
    m_startGroup->setTitle(tr("Select the start time"));
    m_settingsGroup->setTitle(tr("Time Lapse Settings"));
    m_nowRadio->setText(tr("Right Now"));
    m_orderRadio->setText(tr("Start at"));
    m_intervalLabel->setText(tr("Capture Interval"));
    m_timeRadio->setText(tr("Capture Time"));
    m_frameRadio->setText(tr("Capture Frame"));
    m_secondsLabel->setText(tr("Seconds"));
    m_hoursLabel->setText(tr("Hours"));
    m_framesLabel->setText(tr("Frames"));
    m_okButton->setText(tr("Ok"));
    m_cancelButton->setText(tr("Cancel"));

    // Read again on every call, so a changed Language setting reaches the labels on the next
    // LanguageChange or opening.
    const bool arabic = SettingsStore::record().Language == ArabicLanguage;
    for (QLabel *label : {m_fileNameLabel, m_intervalLabel, m_secondsLabel, m_hoursLabel,
                          m_framesLabel}) {
        // QFont() is the default font, so leaving Arabic undoes the 12-point Arial.
        label->setFont(arabic ? QFont(QStringLiteral("Arial"), 12) : QFont());
        label->setAlignment(arabic ? Qt::AlignRight | Qt::AlignVCenter
                                   : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void TimeLapseForm::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed. Setting every text again
    // keeps an open window in the new language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TimeLapseForm::TimeLapseFormShow()
{
    // click() rather than setChecked, so the clicked slots run and the editors return to the Now
    // and Time states at every opening, whatever was chosen last time.
    m_nowRadio->click();
    m_timeRadio->click();

    const SettingsRecord &settings = SettingsStore::record();
    m_fileNameEdit->setText(settings.TimeLapseFileName);
    // These texts are the fallback for out-of-range typing. With a stored interval of 10, typing
    // 5, 50, 500, 5000 passes the first three and then warns and reverts to "10".
    m_shownInterval = QString::number(settings.TimeLapseInterval);
    m_shownTime = QString::number(settings.TimeLapseTime);
    m_shownFrame = QString::number(settings.TimeLapseFrame);
    {
        // The stored values are shown as they are, even ones the checks would refuse.
        QScopedValueRollback restoring(m_restoring, true);
        m_intervalEdit->setText(m_shownInterval);
        m_timeEditField->setText(m_shownTime);
        m_frameEdit->setText(m_shownFrame);
    }
    m_directoryEdit->setText(settings.CapturePath);

    // The start editors open at the clock's current moment. OkButtonPress later refuses a start
    // earlier than the clock at the moment Ok is pressed.
    const QDateTime now = m_clock->now();
    m_dateEdit->setDate(now.date());
    m_timeEdit->setTime(now.time());

    // Called again at each opening, so the label fonts follow the current Language setting.
    retranslate();
    show();
    // raise and activateWindow also bring an already open form to the front.
    raise();
    activateWindow();
}

void TimeLapseForm::CloseTimeLapseForm()
{
    close();
}

void TimeLapseForm::DirectoryButtonPress()
{
    // Opened with open() and deleted on close. It starts in the folder currently shown.
    auto *dialog = new QFileDialog(this, tr("Select Directory"), m_directoryEdit->text());
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Cancelling the dialog emits no fileSelected, so the shown folder stays as it was.
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &folder) {
        if (!folder.isEmpty())
            m_directoryEdit->setText(folder);
    });
    dialog->open();
}

void TimeLapseForm::CancelButtonPress()
{
    close(); // the close handler tells the main window
}

void TimeLapseForm::closeEvent(QCloseEvent *event)
{
    // m_accepted tells a close from OkButtonPress, which has already sent its signals, apart from
    // Cancel, the title-bar button or CloseTimeLapseForm. Each of those three sends
    // TimeLapseFormClose.
    if (!m_accepted)
        emit TimeLapseFormClose();
    // Reset so that the next opening starts as not accepted.
    m_accepted = false;
    QWidget::closeEvent(event);
}

void TimeLapseForm::NowRadioButtonClicked()
{
    // Start now needs no date or time. OkButtonPress still reads both editors and sends their
    // values.
    m_dateEdit->setEnabled(false);
    m_timeEdit->setEnabled(false);
}

void TimeLapseForm::OrderRadioButtonClicked()
{
    m_dateEdit->setEnabled(true);
    m_timeEdit->setEnabled(true);
}

void TimeLapseForm::TimeRadioButtonClicked()
{
    // Only the stop field of the chosen kind can be edited, yet fieldsComplete still checks all
    // three for blanks and range.
    m_timeEditField->setEnabled(true);
    m_frameEdit->setEnabled(false);
}

void TimeLapseForm::FrameRadioButtonClicked()
{
    m_timeEditField->setEnabled(false);
    m_frameEdit->setEnabled(true);
}

void TimeLapseForm::IntervalEditOnChanged(QString text)
{
    checkField(m_intervalEdit, text, IntervalLimit,
               tr("Capture interval time must be between 1~3600."), m_shownInterval);
}

void TimeLapseForm::TimeEditOnChanged(QString text)
{
    checkField(m_timeEditField, text, TimeLimit, tr("Capture time must be between 1~1000."),
               m_shownTime);
}

void TimeLapseForm::FrameEditOnChanged(QString text)
{
    checkField(m_frameEdit, text, FrameLimit, tr("Frame Number must be between 1~1000."),
               m_shownFrame);
}

double TimeLapseForm::fieldValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool TimeLapseForm::inRange(const QString &text, int limit)
{
    const double value = fieldValue(text);
    // Fractions pass: 0.5 is refused and 1.5 accepted.
    return value >= 1 && value <= limit;
}

bool TimeLapseForm::fieldsComplete()
{
    // Blank fields are reported first, in screen order, and the first failure ends the check with
    // a single warning.
    if (m_intervalEdit->text().trimmed().isEmpty()) {
        warn(tr("Capture Interval can't be blank."));
        return false;
    }
    if (m_timeEditField->text().trimmed().isEmpty()) {
        warn(tr("Capture Time can't be blank."));
        return false;
    }
    if (m_frameEdit->text().trimmed().isEmpty()) {
        warn(tr("Capture Frame can't be blank."));
        return false;
    }
    // Typing is checked as it happens; a hand-edited settings file is not.
    const struct {
        QLineEdit *edit;
        int limit;
        QString message;
    } ranges[] = {
        {m_intervalEdit, IntervalLimit, tr("Capture interval time must be between 1~3600.")},
        {m_timeEditField, TimeLimit, tr("Capture time must be between 1~1000.")},
        {m_frameEdit, FrameLimit, tr("Frame Number must be between 1~1000.")},
    };
    // The first out-of-range field in this order wins, so only one warning is shown even when
    // several fields are wrong.
    for (const auto &range : ranges) {
        if (!inRange(range.edit->text(), range.limit)) {
            warn(range.message);
            return false;
        }
    }
    return true;
}

void TimeLapseForm::checkField(QLineEdit *edit, const QString &text, int limit,
                               const QString &message, const QString &restore)
{
    // Empty text passes so that a field can be cleared while retyping; fieldsComplete catches a
    // field left blank. m_restoring skips the check for text set by code.
    if (m_restoring || text.isEmpty() || inRange(text, limit))
        return;
    warn(message);
    QScopedValueRollback restoring(m_restoring, true);
    // setText emits textChanged and re-enters checkField. The rollback keeps m_restoring true only
    // for that nested call. The restored text is the value shown at opening, not the last valid
    // one typed.
    edit->setText(restore);
}

void TimeLapseForm::warn(const QString &text)
{
    // The form is the parent of the warning box.
    openMessageBox(QMessageBox::Warning, tr("Time Lapse"), text, QMessageBox::Ok, this);
}
