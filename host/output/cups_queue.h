#pragma once

#include <string>

#include "host/output/print_queue.h"

namespace selvane::standin {

/// The functions of the module "cups", which alone brings in libcups.
struct PrintQueueModule {
    SpooledJob (*spool)(const std::string& queue, const PrintJob& job);
};

}  // namespace selvane::standin
