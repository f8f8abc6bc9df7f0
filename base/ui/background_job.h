#pragma once

// A long task of a window (a triple transit scan, a batch conversion) run on
// a worker thread of its own while the window stays responsive.  The work
// polls the stop request and reports its progress; the progress and the end
// reach the job's own thread (the window's) in the order the work reported
// them.  Destroying the job while it runs stops the work and waits for it.
//
//   job.Start([=](BackgroundJob::Control& c) { return Scan(..., c); },
//             [this](ScanResult r) { Show(std::move(r)); });

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace vantaro {

class BackgroundJob : public QObject {
    Q_OBJECT

public:
    // What the work sees of its job; used on the worker thread only.
    class Control {
    public:
        bool stopRequested() const { return stop_.load(); }
        // The flag itself, for computations that poll a flag.
        const std::atomic<bool>* stopFlag() const { return &stop_; }
        // Reaches the job's thread as progressed(done, total), in order.
        void reportProgress(int done, int total);

    private:
        friend class BackgroundJob;
        Control(BackgroundJob& job, const std::atomic<bool>& stop) : job_(job), stop_(stop) {}
        BackgroundJob& job_;
        const std::atomic<bool>& stop_;
        int run_ = 0;
    };

    explicit BackgroundJob(QObject* parent = nullptr);
    // Stops a running work and waits for it; its finish is not called.
    ~BackgroundJob() override;

    // Runs `work(Control&)` on a worker thread; once it has returned,
    // `finish(result)` runs on the job's thread with what it returned, then
    // finished() is emitted.  False, and nothing started, while a work runs.
    template <typename Work, typename Finish>
    bool Start(Work work, Finish finish) {
        using Result = std::invoke_result_t<Work&, Control&>;
        auto result = std::make_shared<std::optional<Result>>();
        return StartWork([work = std::move(work), result](Control& c) mutable { result->emplace(work(c)); },
                         [finish = std::move(finish), result]() mutable { finish(std::move(**result)); });
    }

    // True from Start until the work's finish has run.
    bool running() const { return running_; }

    // Asks the work to stop; returns at once (the finish follows).
    void RequestStop() { stop_ = true; }

    // Asks the work to stop, waits for it and runs its finish before
    // returning; for closing a window.  The progress the work reported but
    // the window has not yet seen is dropped.
    void StopAndWait();

signals:
    void progressed(int done, int total);
    void finished();

private:
    bool StartWork(std::function<void(Control&)> work, std::function<void()> finish);
    // Called through queued events posted by the worker (by name: no object
    // of the worker's making crosses to the window's thread).
    Q_INVOKABLE void DeliverProgress(int run, int done, int total);
    Q_INVOKABLE void Finish(int run);

    std::atomic<bool> stop_{false};
    Control control_;
    std::thread worker_;
    std::function<void()> finish_;
    bool running_ = false;
    int run_ = 0;  // the number of the last run started: late events of an earlier one are dropped
};

}  // namespace vantaro
