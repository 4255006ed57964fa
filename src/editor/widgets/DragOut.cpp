#include "editor/widgets/DragOut.h"

#include "ui/Drawing.h"
#include "ui/TextStyles.h"

namespace quenza
{
namespace
{
constexpr int longestClickDistance = 3;

/** An arrow that points down onto a line. */
juce::Path downloadGlyph (float top)
{
    juce::Path glyph;
    glyph.startNewSubPath (18.5f, top + 1.0f);
    glyph.lineTo (18.5f, top + 9.0f);
    glyph.startNewSubPath (15.0f, top + 6.0f);
    glyph.lineTo (18.5f, top + 9.5f);
    glyph.lineTo (22.0f, top + 6.0f);
    glyph.startNewSubPath (13.5f, top + 12.5f);
    glyph.lineTo (23.5f, top + 12.5f);
    return glyph;
}
} // namespace

DragOut::DragOut()
    : dragFile ([] (const juce::File& file)
                { juce::DragAndDropContainer::performExternalDragDropOfFiles ({ file.getFullPathName() }, false); })
{
    setTooltip ("Drag the finished hit onto a track in your DAW (24-bit WAV). Click to open the renders folder.");
    setRepaintsOnMouseActivity (true);
}

void DragOut::paint (juce::Graphics& g)
{
    const auto pill = getLocalBounds().toFloat().reduced (0.5f);
    const auto lit = isMouseOverOrDragging() || rendering;
    drawPillBadge (g, pill, lit, 7.0f);

    g.setColour (lit ? Palette::textBright : Palette::text);
    g.strokePath (downloadGlyph (pill.getCentreY() - 7.0f), roundStroke (1.6f));
    g.setFont (fontFor (TypeRoles::body, 12.0f));
    g.drawText (rendering ? "Rendering" : "Drag hit", pill.withTrimmedLeft (31.0f), juce::Justification::centredLeft,
                false);
}

void DragOut::mouseDown (const juce::MouseEvent&)
{
    // Here and not at the release, which the system's drag may keep for itself.
    dragStarted = false;
}

void DragOut::mouseDrag (const juce::MouseEvent& event)
{
    if (dragStarted || event.getDistanceFromDragStart() <= longestClickDistance || fileProvider == nullptr)
        return;

    dragStarted = true;

    if (const auto file = render(); file.existsAsFile())
        dragFile (file);
}

void DragOut::mouseUp (const juce::MouseEvent& event)
{
    if (! dragStarted && getLocalBounds().contains (event.getPosition()))
        juce::NullCheckedInvocation::invoke (onClick);
}

juce::File DragOut::render()
{
    rendering = true;
    repaint();

    // The render blocks this thread, so the pill must say so first.
    if (auto* peer = getPeer())
        peer->performAnyPendingRepaintsNow();

    auto file = fileProvider();
    rendering = false;
    repaint();
    return file;
}
} // namespace quenza
