/*
 * Times the rendering of three previews, one for both layers and one for each layer alone, after a
 * parameter change.
 */
#include "render/PreviewCache.h"
#include "support/Cost.h"
#include "support/Instrument.h"

namespace quenza::bench
{
namespace
{
struct Previews
{
    void moveKnobAndRender()
    {
        // The value alternates between 16 and 15, so the caches find a change in each run.
        instrument.set ("drive", static_cast<float> (++step % 2 + 15));

        for (auto* cache : { &whole, &synth, &sample })
            cache->renderPreviewIfChanged (nullptr, 0, step * 100);
    }

    // The caches are built from this instrument's parameters, so it must be declared before them.
    test::Instrument instrument;
    PreviewCache whole { instrument.processor.parameters, Layer::both };
    PreviewCache synth { instrument.processor.parameters, Layer::synth };
    PreviewCache sample { instrument.processor.parameters, Layer::sample };
    juce::uint32 step = 0;
};

[[maybe_unused]] const auto added =
    addRow ("Three previews after a parameter change", 3.0,
            [] { return Work { [previews = std::make_shared<Previews>()] { previews->moveKnobAndRender(); } }; });
} // namespace
} // namespace quenza::bench
