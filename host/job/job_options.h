#pragma once

#include "host/job/job.h"
#include "host/output/file_output.h"
#include "host/stand_in.h"

// The parts of a job that must be known before its host is built.
namespace selvane::standin {

/// The user's answers, the printer's set-up and the logos.
StandInOptions standInOptions(const Job& job);

/// The mail account and the scripted outcomes; the rest is left for the caller.
OutputOptions outputOptions(const Job& job);

}  // namespace selvane::standin
