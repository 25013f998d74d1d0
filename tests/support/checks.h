#pragma once

#include "support/trial.h"

// What holds for every printout. Each reports through GoogleTest, and honours the job's "expect" (docs/testing.md).
namespace selvane::test {

/// Something was printed, no text lies off its sheet (the other half of a split page aside), and no two texts
/// run into each other.
void expectSoundPages(Trial& trial);

/// Every area is on its record as before the latest call; the selected area is the same, or another of the host's
/// own; and no query, table, lock, dictionary, print job or window is left open.
void expectHostAtRest(Trial& trial);

/// Runs a job several times. Beside the checks above: the counting pass agrees with the real one, a preview changes
/// nothing, and a cancelled dialog prints nothing.
void expectSoundJob(const std::string& job, const std::string& overrides = "{}");

}  // namespace selvane::test
