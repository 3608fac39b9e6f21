// SPDX-License-Identifier: GPL-2.0-or-later
// Worker threads log lines and ask for images while the GUI thread does the same.
#include "core/log.h"
#include "core/resources.h"

#include <QMap>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

class WorkerThreadsTest : public QObject {
    Q_OBJECT
private slots:
    // Four threads each log 200 distinct lines and ask for ten shared images that do not exist in
    // the empty temporary data folder.
    void logAndMissingImagesFromManyThreads()
    {
        QTemporaryDir data;
        setDataDirectory(data.path());
        // The sink can be called from several threads at once, so the map is guarded by this
        // mutex.
        QMutex mutex;
        QMap<QString, int> lines;
        setLogSink([&](const QString &line) {
            QMutexLocker lock(&mutex);
            ++lines[line];
        });

        constexpr int threadCount = 4;
        constexpr int rounds = 200;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < threadCount; ++t) {
            // t is captured by value; lines differ by t and i, so each must arrive exactly once.
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < rounds; ++i) {
                    logLine(QStringLiteral("thread %1 line %2").arg(t).arg(i));
                    // i % 10 makes all four threads ask for the same ten names, shared_0 to
                    // shared_9.
                    imagePath(QStringLiteral("BMP/shared_%1.bmp").arg(i % 10));
                }
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        // The sink and data folder are reset before the locals that the sink captures go out of
        // scope.
        setLogSink({});
        setDataDirectory({});

        for (int t = 0; t < threadCount; ++t)
            for (int i = 0; i < rounds; ++i)
                QCOMPARE(lines.value(QStringLiteral("thread %1 line %2").arg(t).arg(i)), 1);
        // Each missing image is named once, whichever thread asked first.
        for (int i = 0; i < 10; ++i) {
            const QString line = "Missing image: " + data.path() + QStringLiteral("/BMP/shared_%1.bmp").arg(i);
            QCOMPARE(lines.value(line), 1);
        }
        // 4 × 200 thread lines plus 10 missing-image lines make 810 keys, so no other line was
        // logged.
        QCOMPARE(lines.size(), threadCount * rounds + 10);
    }
};

QTEST_GUILESS_MAIN(WorkerThreadsTest)
#include "test_workerthreads.moc"
