#pragma once
// check's report: every finding of every pair checked, as text lines, CSV
// rows or one JSON document, with the counts per pair and in all.

#include "check_run.h"
#include "face_table.h"

#include <ostream>
#include <vector>

void printCheckReport(std::ostream& out, const std::vector<PairCheck>& checks, const GameProfile& profile,
                      TableFormat format);
