#pragma once

#include <functional>
#include <string>

/** Costs are given in R: the time that juce::dsp::Reverb takes for one second of stereo. The reverb is timed between
    the runs of each row, so that the figures carry over to other machines and survive a busy one.
*/
namespace quenza::bench
{
inline constexpr double sampleRate = 48000.0;
inline constexpr int blockSize = 256;
inline constexpr int sixteenthFrames = 6000; // at 120 BPM
inline constexpr double noBudget = 0.0;

struct Work
{
    std::function<void()> timed;
    std::function<void()> before = [] {}; // runs ahead of each timed run
};

/** Adds a row. `setUp` runs once, when the row's turn comes. Returns true, so that it can initialise a static. */
bool addRow (const std::string& name, double budgetR, std::function<Work()> setUp);
} // namespace quenza::bench
