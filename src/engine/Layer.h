#pragma once

namespace quenza
{
/** Which layers a hit, a solo or a preview plays. */
enum class Layer
{
    both,
    synth, // layer A alone
    sample // layer B alone
};
} // namespace quenza
