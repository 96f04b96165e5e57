#pragma once
// The line that sums up a run on standard error, e.g.
// "zelvo-decode: 12 orders, 1 registration, 2 duplicates, 0 suspect records,
// 1 failed block, 3 of 4 inputs read".

#include "decode/decode_run.h"

#include <string>

std::string RunSummary(const DecodeTally& tally, int inputsRead, int inputs);
