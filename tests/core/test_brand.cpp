// SPDX-License-Identifier: GPL-2.0-or-later
// The brand table decides names only; an unknown variant falls back to the first.
#include "core/brand.h"

#include <QtTest>

class BrandTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a variant and the names expected for it; the last row, 7, expects the same
    // names as variant 1.
    void table_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("settingsFolder");
        QTest::addColumn<QString>("captureFolder");
        QTest::newRow("1") << 1 << "Kestrix" << "Kestrix2" << "Kestrix 2.0";
        QTest::newRow("2") << 2 << "Halvex" << "Halvex2" << "Halvex 2";
        QTest::newRow("3") << 3 << "Solvane" << "Solvane2" << "Solvane 2.0";
        QTest::newRow("out of range") << 7 << "Kestrix" << "Kestrix2" << "Kestrix 2.0";
    }
    void table()
    {
        QFETCH(int, variant);
        const BrandInfo &brand = brandInfo(variant);
        QFETCH(QString, title);
        QFETCH(QString, settingsFolder);
        QFETCH(QString, captureFolder);
        QCOMPARE(brand.title, title);
        QCOMPARE(brand.settingsFolder, settingsFolder);
        QCOMPARE(brand.captureFolder, captureFolder);
        // The icon path is built from the title, so every row checks it without needing a column
        // of its own.
        QCOMPARE(brand.icon, "BMP/" + title + ".ico");
    }
};

// Runs the slots under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(BrandTest)
#include "test_brand.moc"
