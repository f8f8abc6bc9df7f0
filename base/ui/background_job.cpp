#include "base/ui/background_job.h"

#include <QMetaObject>

namespace vantaro {

void BackgroundJob::Control::reportProgress(int done, int total) {
    BackgroundJob* job = &job_;
    const int run = run_;
    QMetaObject::invokeMethod(
        job,
        [job, run, done, total] {
            if (job->running_ && run == job->run_) emit job->progressed(done, total);
        },
        Qt::QueuedConnection);
}

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent), control_(*this, stop_) {}

BackgroundJob::~BackgroundJob() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
}

bool BackgroundJob::StartWork(std::function<void(Control&)> work, std::function<void()> finish) {
    if (running_) return false;
    if (worker_.joinable()) worker_.join();
    stop_ = false;
    running_ = true;
    finish_ = std::move(finish);
    const int run = ++run_;
    control_.run_ = run;
    worker_ = std::thread([this, run, work = std::move(work)] {
        work(control_);
        QMetaObject::invokeMethod(this, [this, run] { Finish(run); }, Qt::QueuedConnection);
    });
    return true;
}

void BackgroundJob::StopAndWait() {
    if (!running_) return;
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    Finish(run_);
}

void BackgroundJob::Finish(int run) {
    if (!running_ || run != run_) return;  // already finished by StopAndWait
    if (worker_.joinable()) worker_.join();
    running_ = false;
    std::function<void()> finish = std::move(finish_);
    finish_ = nullptr;
    if (finish) finish();
    emit finished();
}

}  // namespace vantaro
