#pragma once

#include "editions/SectionCard.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza
{
enum class LayoutMode
{
    standalone,
    card
};

/** The rows of a control from top to bottom, in pixels. */
struct ControlMetrics
{
    int controlSize, blockHeight, topInset, gap, valueHeight, gap2, captionHeight, dialMargin;
};

inline constexpr ControlMetrics cardMetrics { 42, 78, 3, 3, 15, 1, 14, 6 };
inline constexpr ControlMetrics standaloneMetrics { 72, 94, 3, 4, 0, 0, 15, 7 };

/** What a card needs of any control in order to measure and dim it. Its component id is its parameter's id. */
class Control : public juce::Component,
                public juce::SettableTooltipClient
{
public:
    static constexpr int minimumColumnWidth = 62;

    /** What the control's own contents need; 0 for one that stands outside the card's row. */
    virtual int getPreferredWidth() const = 0;

    /** The width to give it in a card's row; 0 for one that takes no column. */
    int getColumnWidth() const;

    /** A dimmed control belongs to a stage that is switched off. It can still be used. */
    void setDimmed (bool);
    bool isDimmed() const { return dimmed; }

protected:
    explicit Control (const ControlSpec&, LayoutMode = LayoutMode::card);

    virtual void dimmedChanged() {}

    bool isInCard() const { return layoutMode == LayoutMode::card; }
    const ControlMetrics& getMetrics() const { return isInCard() ? cardMetrics : standaloneMetrics; }

    /** A face of at most this size, centred in the band where a knob has its dial. */
    juce::Rectangle<float> getFaceBounds (int width, int height = 26) const;

    int measureCaption() const;

    /** Along the bottom edge. */
    void paintCaption (juce::Graphics&, bool hovered) const;

    const juce::String caption;

private:
    const LayoutMode layoutMode;
    bool dimmed = false;
};
} // namespace quenza
