#pragma once

#include "support/Signals.h"

/** What a listener would notice about a hit. All audio is stereo, at the test rate. */
namespace quenza::catalogue
{
/** The greatest K-weighted RMS over 100 ms, in dBFS. */
double loudnessDb (const test::Audio& hit);

double peakDb (const test::Audio& hit);

/** How a hit's energy is spread over time, pitch and width, whatever its level. */
class Fingerprint
{
public:
    explicit Fingerprint (const test::Audio& hit);

    /** The RMS of the differences in level, wherever either of the two can be heard. */
    double distanceDb (const Fingerprint& other) const;

private:
    std::vector<double> cellsDb; // relative to the strongest
};
} // namespace quenza::catalogue
