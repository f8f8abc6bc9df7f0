#include "casting/triple_transit.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "analysis/transit_influences.h"
#include "casting/transit_chart.h"
#include "casting/transit_samples.h"
#include "chart/engine_for.h"
#include "engine/chart_engine.h"

namespace vantaro {
namespace {

bool Cancelled(const std::atomic<bool>* cancel) { return cancel != nullptr && cancel->load(std::memory_order_relaxed); }

// Face of one day: the sum of the scores of its samples, divided by the
// samples a day.  A moment's score depends only on the transit positions
// (with the natal chart fixed), so a sample whose positions equal those of
// the sample before it (common a minute apart) takes that sample's score.
// False when cancelled.
bool ScanDay(ChartRecord& scratch, TransitDaySampler& sampler, CivilDate date, int samplesPerDay,
             const std::atomic<bool>* cancel, int& face) {
    if (Cancelled(cancel)) return false;
    const std::vector<BodyArray>& samples = sampler.Day(date);
    int total = 0;
    bool havePrevious = false;
    BodyArray previousPositions{};
    int previousScore = 0;
    for (const BodyArray& positions : samples) {
        if (Cancelled(cancel)) return false;
        if (!havePrevious || positions != previousPositions) {
            scratch.transitPositions = positions;
            CompleteTransitChart(scratch);
            previousScore = scoreMoment(scratch);
            previousPositions = positions;
            havePrevious = true;
        }
        total += previousScore;
    }
    face = DayFace(total, samplesPerDay);
    return true;
}

// Shared state of one scan: the next day to take and the days finished.
struct ScanState {
    std::atomic<int> nextDay{0};
    std::mutex mutex;
    std::condition_variable changed;
    int daysDone = 0;
    int workersRunning = 0;
    bool stopped = false;
};

}  // namespace

int DayFace(int scoreSum, int samplesPerDay) { return scoreSum / samplesPerDay; }

CivilDate AddDays(CivilDate date, int days) {
    for (int i = 0; i < days; ++i) {
        if (date.day < DaysInMonth(date.month, date.year)) {
            ++date.day;
        } else if (date.month < 12) {
            date.day = 1;
            ++date.month;
        } else {
            date.day = 1;
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

TripleTransitResult RunTripleTransitScan(const ChartRecord& chart, const TripleTransitRequest& request,
                                         const TripleTransitProgress& progress, const std::atomic<bool>* cancel) {
    const int span = std::clamp(request.spanDays, 1, kSpanYear);
    const int samplesPerDay = std::clamp(request.samplesPerDay, 1, kIntervalMinute);

    // One engine for every worker: it holds all its settings and reads
    // nothing else, so the workers share it read-only.
    const ChartEngine engine = EngineFor(chart);

    std::vector<int> faces(static_cast<size_t>(span), 0);
    ScanState state;

    auto work = [&] {
        ChartRecord scratch = chart;
        TransitDaySampler sampler(chart, engine, samplesPerDay);
        for (;;) {
            const int i = state.nextDay.fetch_add(1);
            if (i >= span) break;
            int face = 0;
            const bool finished = ScanDay(scratch, sampler, AddDays(request.start, i), samplesPerDay, cancel, face);
            std::lock_guard<std::mutex> lock(state.mutex);
            if (!finished) {
                state.stopped = true;
                break;
            }
            faces[static_cast<size_t>(i)] = face;
            ++state.daysDone;
            state.changed.notify_all();
        }
        std::lock_guard<std::mutex> lock(state.mutex);
        --state.workersRunning;
        state.changed.notify_all();
    };

    unsigned threadCount = request.threads > 0 ? static_cast<unsigned>(request.threads)
                                               : std::max(1u, std::thread::hardware_concurrency());
    threadCount = std::min(threadCount, static_cast<unsigned>(span));
    std::vector<std::thread> workers;
    state.workersRunning = static_cast<int>(threadCount);
    for (unsigned t = 0; t < threadCount; ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            // No more threads: the workers already started share the days.
            std::lock_guard<std::mutex> lock(state.mutex);
            state.workersRunning -= static_cast<int>(threadCount - t);
            break;
        }
    }
    if (workers.empty()) {
        // Not even one thread: scan on the calling thread.
        state.workersRunning = 1;
        work();
    }

    // Report progress on the calling thread until every worker has ended.
    int reported = 0;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        for (;;) {
            state.changed.wait(lock, [&] { return state.daysDone != reported || state.workersRunning == 0; });
            if (state.daysDone != reported && progress) {
                reported = state.daysDone;
                lock.unlock();
                progress(reported, span);
                lock.lock();
                continue;
            }
            reported = state.daysDone;
            if (state.workersRunning == 0) break;
        }
    }
    for (std::thread& worker : workers) worker.join();

    TripleTransitResult result;
    if (!state.stopped && state.daysDone == span) {
        result.complete = true;
        result.dayFaces = std::move(faces);
    }
    return result;
}

std::vector<TripleTransitMonthRow> TripleTransitCalendar(CivilDate start, const std::vector<int>& dayFaces) {
    std::vector<TripleTransitMonthRow> rows;
    CivilDate date = start;
    for (size_t i = 0; i < dayFaces.size(); ++i) {
        if (rows.empty() || rows.back().month != date.month || rows.back().year != date.year) {
            if (rows.size() == 12) break;
            TripleTransitMonthRow row;
            row.month = date.month;
            row.year = date.year;
            row.faces.fill(-1);
            rows.push_back(row);
        }
        rows.back().faces[static_cast<size_t>(date.day - 1)] = dayFaces[i];
        date = AddDays(date, 1);
    }
    return rows;
}

}  // namespace vantaro
