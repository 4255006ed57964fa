#pragma once

#include "Room.h"

namespace quenza::samples
{
/** Something that rings when struck, a head or a solid, described relative to its pitch and its decay. */
struct Body
{
    struct Partial
    {
        double ratio, gain, decay;
    };

    /** The crowd of weak, short modes above the partials, which keeps a hit from sounding like a chord of sines. */
    struct Overtones
    {
        double highestRatio, gain, decay;
    };

    /** The noise of the stick or the hand. */
    struct Contact
    {
        Band band;
        double decayMs, gain;
    };

    Signal strike (Take& take, double pitchHz, double decayMs) const;

    std::vector<Partial> partials;
    Overtones overtones;
    Contact contact;
    double glide = 0.0;
};

/** A body struck in a room, perhaps with some bounces after the first touch. */
struct Hit
{
    Signal operator() (Take& take) const;

    Body body;
    double pitchHz, decayMs;
    Room room = rooms::dead;
    int bounces = 0;
    double bounceMs = 0.0;
};

namespace bodies
{
inline const Body woodBar { { { 1, 1, 1 }, { 2.76, 0.3, 0.45 }, { 5.4, 0.12, 0.25 } },
                            { 6, 0.25, 0.25 },
                            { { 1200, 9000 }, 6, 0.5 } };
inline const Body woodBlock { { { 1, 1, 1 }, { 1.52, 0.4, 0.6 }, { 2.31, 0.35, 0.45 }, { 3.4, 0.2, 0.3 } },
                              { 9, 0.45, 0.35 },
                              { { 900, 8000 }, 9, 0.6 } };
inline const Body sticks {
    { { 1, 0.8, 1 }, { 1.13, 0.7, 0.9 }, { 1.95, 0.7, 0.7 }, { 2.2, 0.5, 0.6 }, { 3.2, 0.4, 0.5 } },
    { 7, 0.7, 0.5 },
    { { 1500, 11000 }, 7, 0.8 }
};
inline const Body stone { { { 1, 1, 1 }, { 1.34, 0.7, 0.8 }, { 1.81, 0.5, 0.6 } },
                          { 4, 0.9, 0.6 },
                          { { 2000, 15000 }, 5, 1.0 } };
inline const Body glass {
    { { 1, 1, 1 }, { 1.012, 0.5, 0.9 }, { 1.58, 0.5, 0.7 }, { 2.32, 0.6, 0.6 }, { 3.1, 0.3, 0.4 } },
    { 5, 0.35, 0.35 },
    { { 3500, 17000 }, 3, 0.7 }
};
inline const Body steel {
    { { 1, 0.9, 1 }, { 1.19, 0.7, 0.9 }, { 1.47, 0.8, 1 }, { 1.73, 0.6, 0.8 }, { 2.33, 0.6, 0.7 } },
    { 4, 1.0, 0.8 },
    { { 4000, 18000 }, 4, 0.7 }
};
inline const Body cowbell { { { 1, 1, 0.8 },
                              { 1.47, 0.8, 1 },
                              { 2.09, 0.6, 0.6 },
                              { 2.68, 0.55, 0.7 },
                              { 3.43, 0.45, 0.5 },
                              { 4.21, 0.4, 0.45 },
                              { 5.6, 0.25, 0.35 } },
                            { 16, 0.8, 0.3 },
                            { { 1000, 9000 }, 10, 0.6 } };
} // namespace bodies
} // namespace quenza::samples
