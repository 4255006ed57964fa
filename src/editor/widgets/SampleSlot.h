#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace quenza
{
/** The strip that names layer B's sample, with a cross that removes it. */
class SampleSlot final : public juce::Component
{
public:
    struct Contents
    {
        bool operator== (const Contents&) const = default;

        juce::String fileName, notice, duration;
        bool isError = false; // the notice is an error, and is shown alone
    };

    std::function<void()> onBrowse, onClear;

    void setContents (const Contents&);
    const Contents& getContents() const { return contents; }

    /** The file name and its notice, or the error, or a prompt. */
    juce::String getMainText() const;

    void setDropHighlight (bool);
    bool hasDropHighlight() const { return dropHighlight; }

    /** Empty while there is no sample. */
    juce::Rectangle<int> getClearArea() const;

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    bool hasSample() const { return contents.fileName.isNotEmpty(); }
    void setFlag (bool& flag, bool value);

    void paintBox (juce::Graphics&, juce::Rectangle<float> box) const;
    void paintTexts (juce::Graphics&, juce::Rectangle<float> column) const;
    void paintClearGlyph (juce::Graphics&) const;

    Contents contents;
    bool hovered = false, clearHovered = false, dropHighlight = false;
};
} // namespace quenza
