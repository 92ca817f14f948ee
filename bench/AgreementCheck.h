// A pass before the measurements: ICU and the engine convert every date of the range, and
// the dates on which they differ are counted, so that both do the same, real work.
#pragma once

// Prints the counts (and the first few differences) to stderr. Differences are expected
// only on rare days where an astronomical edge case and the published tables disagree,
// so they are reported, not treated as failure.
void ReportAgreement();
