#include "host/output/print_queue.h"

#include "host/modules/module.h"
#include "host/output/cups_queue.h"

namespace selvane::standin {

// CUPS is loaded only by a run that prints: a run that writes files has no use for it and all that it brings.
SpooledJob spool(const std::string& queue, const PrintJob& job) {
    return module<PrintQueueModule>("cups").spool(queue, job);
}

}  // namespace selvane::standin
