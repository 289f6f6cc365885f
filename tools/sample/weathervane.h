#pragma once
// The sample model: a weather vane on a post. A plinth and its shadow, the
// post, a cross of arms lettered N, E, S and W, and on top an arrow with a
// tail fin that turns a full circle over the animation, nodding gently.

#include "sample_files.h"

constexpr int kWeathervaneFrames = 36;

SampleModel buildWeathervane();
