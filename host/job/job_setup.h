#pragma once

#include "host/job/job.h"
#include "host/job/job_values.h"
#include "host/stand_in.h"

namespace selvane::standin {

/// Gives a host the job's date, tables, variables and settings. Throws Error for a name that the host does not have.
void setUp(StandIn& standIn, const Job& job, JobValues& values);

}  // namespace selvane::standin
