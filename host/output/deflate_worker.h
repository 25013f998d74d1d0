#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "host/output/pdf_syntax.h"

namespace selvane::standin::pdf {

/// A thread that deflates one buffer at a time while its owner goes on with something else: a long document's
/// pages are laid out on one core while the page before is deflated on another.
class DeflateWorker {
public:
    /// Starts the thread; throws std::system_error when there is none to be had.
    explicit DeflateWorker(int level);
    /// Stops the thread and joins it, once it has deflated what it was given: a buffer started and not waited for is
    /// deflated even where the thread had not yet woken to it, so that `deflated` is whole when the destructor returns.
    ~DeflateWorker();
    DeflateWorker(const DeflateWorker&) = delete;
    DeflateWorker& operator=(const DeflateWorker&) = delete;

    /// Both must stay as they are until `wait` returns. The worker must be idle.
    void start(std::string_view data, std::string& deflated);
    /// Waits for the buffer that was started, and throws what deflating it threw.
    void wait();

    /// How many processors this process may run on: one leaves nothing to deflate beside.
    static int processors();

private:
    void work(int level);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string_view data_;
    std::string* deflated_ = nullptr;  ///< Set while the worker has a buffer to deflate.
    std::exception_ptr failed_;
    bool stopping_ = false;
    std::thread thread_;  ///< Last, so that it starts when the rest is set.
};

}  // namespace selvane::standin::pdf
