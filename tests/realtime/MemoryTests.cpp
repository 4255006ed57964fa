/*
 * Measures how much the heap grows when a second instrument is built beside a living first one.
 */
#include "support/Instrument.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace quenza::test
{
TEST (Memory, AFurtherInstanceTakesLessThan8Megabytes)
{
    const auto megabytesInUse = []
    {
        const auto heap = mallinfo2();
        // Blocks that malloc maps on their own, as it does for large ones, count in hblkhd and not
        // in uordblks.
        return static_cast<double> (heap.uordblks + heap.hblkhd) / 1.0e6;
    };

    const Instrument first;
    const auto before = megabytesInUse();
    const auto second = std::make_unique<Instrument>();
    const auto taken = megabytesInUse() - before;

    RecordProperty ("megabytes", std::to_string (taken));
    EXPECT_GT (taken, 1.0) << "the echo line alone is larger";
    EXPECT_LT (taken, 8.0);
}
} // namespace quenza::test
