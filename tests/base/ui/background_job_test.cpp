// The background job: the work's progress and its result reach the owner's
// thread in order; a stop request ends a polling work early; waiting on close
// runs the finish at once and drops late progress; destroying a running job
// stops the work and waits for it.

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "base/ui/background_job.h"

namespace vantaro {

namespace {

// A work of `steps` steps that reports each one and stops when asked;
// returns the steps it did.
struct Steps {
    int steps = 0;
    int sleepMs = 0;
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
    int operator()(BackgroundJob::Control& control) const {
        *started = true;
        int done = 0;
        for (; done < steps && !control.stopRequested(); ++done) {
            if (sleepMs > 0) QThread::msleep(static_cast<unsigned long>(sleepMs));
            control.reportProgress(done + 1, steps);
        }
        return done;
    }
};

}  // namespace

class BackgroundJobTest : public QObject {
    Q_OBJECT

private slots:
    void progressAndResultArriveInOrderOnTheOwnersThread() {
        BackgroundJob job;
        std::vector<std::pair<int, int>> seen;
        int result = -1;
        bool finishedRunning = true;
        const QThread* finishThread = nullptr;
        connect(&job, &BackgroundJob::progressed, this, [&](int done, int total) { seen.emplace_back(done, total); });
        QSignalSpy finished(&job, &BackgroundJob::finished);
        QVERIFY(job.Start(Steps{200}, [&](int done) {
            result = done;
            finishedRunning = job.running();
            finishThread = QThread::currentThread();
        }));
        QVERIFY(job.running());
        QVERIFY(!job.Start(Steps{1}, [](int) {}));  // one work at a time
        QVERIFY(finished.wait(10000));
        QCOMPARE(result, 200);
        QVERIFY(!finishedRunning);
        QCOMPARE(finishThread, QThread::currentThread());
        QCOMPARE(static_cast<int>(seen.size()), 200);
        for (int i = 0; i < 200; ++i) QCOMPARE(seen[static_cast<size_t>(i)], std::make_pair(i + 1, 200));
        QVERIFY(!job.running());

        // The job runs again once the first work has ended.
        QVERIFY(job.Start(Steps{3}, [&](int done) { result = done; }));
        QVERIFY(finished.wait(10000));
        QCOMPARE(result, 3);
        QCOMPARE(static_cast<int>(seen.size()), 203);
        QCOMPARE(seen.back(), std::make_pair(3, 3));
    }

    void stopRequestEndsTheWorkEarly() {
        BackgroundJob job;
        int result = -1;
        QSignalSpy finished(&job, &BackgroundJob::finished);
        QSignalSpy progressed(&job, &BackgroundJob::progressed);
        job.Start(Steps{100000, 1}, [&](int done) { result = done; });
        QTRY_VERIFY_WITH_TIMEOUT(progressed.size() > 2, 10000);
        job.RequestStop();
        QVERIFY(job.running());  // until the work has ended
        QVERIFY(finished.wait(10000));
        QVERIFY(result > 0 && result < 100000);
    }

    // Closing a window: the work ends, its finish has run when the call
    // returns, and progress still queued for the window goes nowhere.
    void stopAndWaitFinishesAtOnce() {
        BackgroundJob job;
        int result = -1;
        int progressAfterFinish = 0;
        bool finishRan = false;
        connect(&job, &BackgroundJob::progressed, this, [&](int, int) {
            if (finishRan) ++progressAfterFinish;
        });
        QSignalSpy finished(&job, &BackgroundJob::finished);
        Steps work{100000, 1};
        job.Start(work, [&](int done) {
            result = done;
            finishRan = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(work.started->load(), 10000);
        QThread::msleep(20);  // progress piles up unseen
        job.StopAndWait();
        QVERIFY(finishRan);
        QVERIFY(!job.running());
        QCOMPARE(finished.size(), 1);
        QVERIFY(result < 100000);
        QTest::qWait(50);
        QCOMPARE(progressAfterFinish, 0);
        QCOMPARE(finished.size(), 1);  // the worker's own end adds nothing
    }

    // A window destroyed mid-work: the job stops the work and waits for it;
    // the finish, which would reach into the window, is not called.
    void destroyingARunningJobStopsAndWaits() {
        auto job = std::make_unique<BackgroundJob>();
        bool finishRan = false;
        auto ended = std::make_shared<std::atomic<bool>>(false);
        Steps work{100000, 1};
        job->Start(
            [work, ended](BackgroundJob::Control& control) {
                const int done = work(control);
                *ended = true;
                return done;
            },
            [&](int) { finishRan = true; });
        QTRY_VERIFY_WITH_TIMEOUT(work.started->load(), 10000);
        job.reset();
        QVERIFY(ended->load());
        QTest::qWait(50);
        QVERIFY(!finishRan);
    }
};

}  // namespace vantaro

QTEST_MAIN(vantaro::BackgroundJobTest)
#include "background_job_test.moc"
