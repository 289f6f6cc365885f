#pragma once
// The process's peak resident set so far (VmHWM), in KiB; 0 where unknown.
long peakResidentKb();
