/*
 * Hands another FrameWriter's calls to one worker thread, which runs them in the order they were
 * made. BeginPass, Add and Finish each queue a task through Put, and Work runs the tasks one at a
 * time with the mutex released. Both sides wait on one condition variable, so each wait tests its
 * own condition on the state under the mutex. The first exception ends the work: it is kept and
 * rethrown to the caller.
 */
#include "pipelined_writer.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace tarnby::exporting {

namespace {

class PipelinedWriter : public FrameWriter {
public:
    // The pass count is read before the thread starts, so Passes() needs neither the lock nor the
    // writer while the worker uses it.
    PipelinedWriter(std::unique_ptr<FrameWriter> writer, int depth)
        : writer_(std::move(writer)), depth_(depth), passes_(writer_->Passes()), thread_([this] { Work(); })
    {
    }

    ~PipelinedWriter() override
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Only waiting tasks are dropped; one already running is finished before join returns.
            tasks_.clear();
        }
        wake_.notify_all();
        thread_.join();
    }

    int Passes() const override { return passes_; }
    void BeginPass(int pass) override { Put([this, pass] { writer_->BeginPass(pass); }); }
    void Add(const QImage& frame, const QRegion& changed) override
    {
        // The captured QImage shares its pixels with the caller's until one of them is written to.
        Put([this, frame, changed] { writer_->Add(frame, changed); });
    }

    void Finish() override
    {
        Put([this] { writer_->Finish(); });
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last task leaves it before it runs, and busy_ covers
        // that time.
        wake_.wait(lock, [this] { return (tasks_.empty() && !busy_) || failure_; });
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    // Returns once no more than depth_ tasks wait, so that no more than that
    // many frames wait while the caller draws the next; a failure on the
    // writer's thread is thrown here, on the caller's.
    void Put(std::function<void()> task)
    {
        std::unique_lock lock(mutex_);
        if (failure_) std::rethrow_exception(failure_);
        tasks_.push_back(std::move(task));
        wake_.notify_all();
        // At depth 0 this waits until the task is taken, not done: Add(A) returns as A starts,
        // Add(B) once A has ended and B is taken.
        wake_.wait(lock, [this] { return int(tasks_.size()) <= depth_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
    }

    void Work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
            if (stopping_) return;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            wake_.notify_all();
            lock.unlock();
            std::exception_ptr failure;
            try {
                task();
            } catch (...) {
                failure = std::current_exception();
            }
            task = nullptr;  // lets its frame go before the lock is taken again
            lock.lock();
            busy_ = false;
            if (failure) {
                failure_ = failure;
                tasks_.clear();
            }
            wake_.notify_all();
            if (failure_) {
                wake_.wait(lock, [this] { return stopping_; });
                return;
            }
        }
    }

    std::unique_ptr<FrameWriter> writer_;
    const int depth_;
    const int passes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: started once everything it reads is in place
};

}  // namespace

std::unique_ptr<FrameWriter> MakePipelinedWriter(std::unique_ptr<FrameWriter> writer, int depth)
{
    return std::make_unique<PipelinedWriter>(std::move(writer), depth);
}

}  // namespace tarnby::exporting
