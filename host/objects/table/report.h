#pragma once

#include "host/objects/pen.h"

namespace selvane::standin {

/// Prints a filled table in a run of its own, with title, criteria, head and sums on every page.
void printReport(Host& host, DRUKARKATABELA& table, const Lines& criteria);

}  // namespace selvane::standin
