/*
 * Runs one work at a time on a worker thread and brings its progress and its end back to the job's
 * thread as queued calls, each tagged with a run number. StartWork increments run_ and stamps it
 * on the Control. DeliverProgress and Finish drop calls whose number is stale or that arrive after
 * the run ended. Finish joins the thread, runs the stored finish once and emits finished().
 */
#include "base/ui/background_job.h"

#include <QMetaObject>

namespace vantaro {

void BackgroundJob::Control::reportProgress(int done, int total) {
    // run_ is copied when the progress is reported, so progress queued by an earlier run is
    // dropped by DeliverProgress after a newer Start.
    QMetaObject::invokeMethod(&job_, "DeliverProgress", Qt::QueuedConnection, Q_ARG(int, run_), Q_ARG(int, done),
                              Q_ARG(int, total));
}

void BackgroundJob::DeliverProgress(int run, int done, int total) {
    if (running_ && run == run_) emit progressed(done, total);
}

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent), control_(*this, stop_) {}

BackgroundJob::~BackgroundJob() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

bool BackgroundJob::StartWork(std::function<void(Control&)> work, std::function<void()> finish) {
    if (running_) return false;
    // The previous worker may have returned but still be joinable, and assigning to a joinable
    // std::thread calls std::terminate.
    if (worker_.joinable()) worker_.join();
    stop_ = false;
    running_ = true;
    finish_ = std::move(finish);
    const int run = ++run_;
    control_.run_ = run;
    worker_ = std::thread([this, run, work = std::move(work)] {
        work(control_);
        QMetaObject::invokeMethod(this, "Finish", Qt::QueuedConnection, Q_ARG(int, run));
    });
    return true;
}

void BackgroundJob::StopAndWait() {
    if (!running_) return;
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    // Finish runs here at once. The Finish event that the worker queued arrives later with the
    // same run number, finds running_ false and does nothing.
    Finish(run_);
}

void BackgroundJob::Finish(int run) {
    if (!running_ || run != run_) return;  // already finished by StopAndWait
    if (worker_.joinable()) worker_.join();
    running_ = false;
    // running_ is already false and finish_ is emptied before the call, so a finish that calls
    // Start can store its new finish_ without it being lost.
    std::function<void()> finish = std::move(finish_);
    finish_ = nullptr;
    if (finish) finish();
    emit finished();
}

}  // namespace vantaro
