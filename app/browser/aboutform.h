// SPDX-License-Identifier: GPL-2.0-or-later
// The about box: brand name, version, build date, support contacts and links.
#pragma once

#include <QDialog>

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget *parent = nullptr);

public slots:
    void AboutFormShow();

private slots:
    void LinkActivated(const QString &link);

private:
    void buildContents();
};
