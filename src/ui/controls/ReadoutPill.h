#pragma once

#include "ui/controls/DialSlider.h"
#include "ui/controls/ReadoutFade.h"

namespace brenk::sorn
{
/** The value that floats above a dial while it is hovered or turned. One pill serves all the dials of a window. */
class ReadoutPill final : public juce::Component,
                          public juce::ReferenceCountedObject
{
public:
    enum class Timing
    {
        delayed,
        immediate
    };

    /** The pill of the editor, or else of the top-level component, that holds `component`; null when nothing holds it.
        That host owns the pill.
    */
    static ReadoutPill* findOrCreateFor (juce::Component& component);

    void show (DialSlider&, Timing);

    /** These do nothing when the pill has moved on to another dial. */
    void refresh (const DialSlider&);
    void hide (const DialSlider&, Timing);

    const Parts& getShownText() const { return shownText; }
    bool isFine() const { return fine; }

    void paint (juce::Graphics&) override;

private:
    ReadoutPill();

    void animate();
    void updateBounds();

    SafePointer<DialSlider> target;
    Parts shownText;
    bool fine = false;
    juce::Colour accent;
    quenza::ReadoutFade fade;
    std::optional<juce::VBlankAttachment> vblank;
};
} // namespace brenk::sorn

namespace quenza
{
using brenk::sorn::ReadoutPill;
}
