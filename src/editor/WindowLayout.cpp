/*
 * Computes the window's opening size and cuts its area into panels. The constructor slices strips
 * off one shrinking rectangle, so the order of the cuts fixes what lies where.
 */
#include "editor/WindowLayout.h"

namespace quenza
{
namespace
{
constexpr int margin = 10, headerHeight = 44, meterWidth = 44;

juce::Rectangle<int> padWithin (juce::Rectangle<int> view)
{
    // Fixed distances from the lower right corner, so the pad follows its view.
    return { view.getRight() - 42, view.getBottom() - 64, 30, 30 };
}
} // namespace

juce::Rectangle<int> initialWindowSize (std::optional<juce::Rectangle<int>> userArea)
{
    constexpr int preferredWidth = 1280, preferredHeight = 860, roomForHost = 80;

    if (! userArea)
        return { preferredWidth, preferredHeight };

    // A user area of 1366 x 768 gives 1280 x 740: the height of 688 left after the host's share is
    // below the minimum.
    return { juce::jlimit (minimumWindowWidth, preferredWidth, userArea->getWidth() - roomForHost),
             juce::jlimit (minimumWindowHeight, preferredHeight, userArea->getHeight() - roomForHost) };
}

int WindowLayout::bodyWidth (int windowWidth)
{
    return std::max (windowWidth - 2 * meterWidth, 0);
}

WindowLayout::WindowLayout (int width, int height, int cardsHeight)
{
    auto body = juce::Rectangle (width, height).reduced (0, margin);
    header = body.removeFromTop (headerHeight).reduced (margin, 0);
    body.removeFromTop (margin);

    auto row = header.reduced (12, 0);
    logo = row.removeFromLeft (140);
    row.removeFromRight (36);
    sampleSlot = row.removeFromRight (290).withSizeKeepingCentre (290, 32);
    row.reduce (16, 0);
    presetBar = row.withSizeKeepingCentre (std::min (row.getWidth(), 762), headerHeight);

    voiceMeter = body.removeFromLeft (meterWidth);
    outMeter = body.removeFromRight (meterWidth);

    fxBar = body.removeFromBottom (40);
    body.removeFromBottom (8);
    // The strips are cut from the bottom up and the views get what is left. In a window 860 high
    // that is 694 less the cards' height.
    cards = body.removeFromBottom (cardsHeight);
    body.removeFromBottom (8);
    crossfaderRow = body.removeFromBottom (32);
    body.removeFromBottom (4);

    constexpr int viewGap = 12;
    // At a window width of 1280 the body has 1192, so each view gets 590.
    synthView = body.removeFromLeft (std::max (body.getWidth() - viewGap, 0) / 2);
    sampleView = body.withTrimmedLeft (viewGap);
    padA = padWithin (synthView);
    padB = padWithin (sampleView);
}
} // namespace quenza
