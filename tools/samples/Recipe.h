#pragma once

#include "Signal.h"

#include <functional>

namespace quenza::samples
{
/** In the order of rising brightness. Punchy and sharp also have the hardest attacks. */
enum class Tone
{
    dark,
    warm,
    round,
    punchy,
    crisp,
    bright,
    sharp
};

/** One factory sample. Its model returns the raw sound at any level; see `finish`. */
struct Recipe
{
    Tone tone;
    const char* description;
    int lengthMs;
    std::function<Signal (Take&)> model;
};

/** The samples that share a word in their names. Their place in `recipes` is their number. */
struct Kind
{
    const char* name;

    /** The spectral centroids that the first and the last recipe are steered to; 0 where pitch sets the order. */
    double darkestHz, brightestHz;

    std::vector<Recipe> recipes;
};

Kind closedHats();
Kind openHats();
Kind rides();
Kind crashes();
Kind shakers();
Kind ticks();
Kind snares();
Kind kitPercussion();
Kind handPercussion();
Kind backbeatClaps();
Kind ensembleClaps();
Kind snaps();
} // namespace quenza::samples
