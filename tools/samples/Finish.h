#pragma once

#include "Recipe.h"

namespace quenza::samples
{
/** Masters a model's raw sound: steers its centroid (unless the target is 0), then sets attack, end and level. */
Signal finish (Signal raw, Tone tone, double targetCentroidHz);

const char* nameOf (Tone tone);
double hardnessOf (Tone tone);
} // namespace quenza::samples
