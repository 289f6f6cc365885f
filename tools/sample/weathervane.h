#pragma once
// The sample model: a weather vane on a post. A plinth and its shadow, the
// post, a cross of arms lettered N, E, S and W, and on top an arrow with a
// tail fin that turns a full circle over the animation, nodding gently. The
// same vane in each animation layout; the 16-bit one on its finer grid.

#include "sample_files.h"

#include <cstdint>

constexpr int kWeathervaneFrames = 36;

// The material numbers, one skin each.
enum Material : std::uint8_t { Wood = 0, Iron = 1, Gilt = 2, Fin = 3, Shadow = 4 };

SampleModel buildWeathervane(AnimLayout layout);
