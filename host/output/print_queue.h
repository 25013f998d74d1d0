#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/text.h"

namespace selvane::standin {

enum class JobFormat {
    Pdf,
    Raw,  ///< Reaches the printer byte for byte.
};

struct PrintJob {
    Text title;
    JobFormat format = JobFormat::Pdf;
    std::string_view bytes;
    /// Of a PDF job, the first sheet's size in 0.1 mm, as it lies.
    std::optional<Size> paper;
};

struct SpooledJob {
    int number = 0;
    /// The queue is stopped: it takes jobs, and holds them until it is started again.
    bool waits = false;
};

/// Hands the job to a queue of the user's CUPS server. Throws Error when it is not taken whole.
SpooledJob spool(const std::string& queue, const PrintJob& job);

}  // namespace selvane::standin
