#include "host/output/deflate_worker.h"

#include <sched.h>

#include <utility>

namespace selvane::standin::pdf {

DeflateWorker::DeflateWorker(int level) : thread_([this, level] { work(level); }) {}

DeflateWorker::~DeflateWorker() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DeflateWorker::start(std::string_view data, std::string& deflated) {
    {
        const std::lock_guard lock(mutex_);
        data_ = data;
        deflated_ = &deflated;
    }
    changed_.notify_all();
}

void DeflateWorker::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return deflated_ == nullptr; });
    if (failed_) std::rethrow_exception(std::exchange(failed_, nullptr));
}

/// The compressor is the worker's own: one cannot be shared between threads.
void DeflateWorker::work(int level) {
    Deflater deflater(level);
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || deflated_ != nullptr; });
        // A buffer given before the stop is deflated all the same: the destructor may come before the worker woke.
        if (deflated_ == nullptr) return;
        lock.unlock();
        std::exception_ptr failed;
        try {
            deflater.deflate(data_, *deflated_);
        } catch (...) {
            failed = std::current_exception();
        }
        lock.lock();
        failed_ = failed;
        deflated_ = nullptr;
        changed_.notify_all();
    }
}

int DeflateWorker::processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) return 1;
    return CPU_COUNT(&set);
}

}  // namespace selvane::standin::pdf
