#pragma once

#include "editor/presets/BrowserCategories.h"
#include "editor/presets/BrowserRows.h"

namespace quenza
{
/** The overlay in which presets are searched, starred and auditioned. It knows neither the store nor the processor. */
class PresetBrowser final : public juce::Component,
                            private juce::KeyListener
{
public:
    struct Callbacks
    {
        std::function<void (int index)> onAudition;
        BrowserList::FavouriteTest isFavourite;
        std::function<void (const juce::String& name)> toggleFavourite;

        /** Comes from within the browser's own event handlers, so it must not delete the browser there and then. */
        std::function<void()> onClose;
    };

    /** Every callback must be set. */
    explicit PresetBrowser (Callbacks);

    /** Scrolls to the current preset, so give the browser its size first. */
    void setPresets (std::vector<PresetBrowserEntry>, const juce::String& currentName);
    void setCurrentName (const juce::String&);

    const BrowserList& getList() const noexcept { return list; }

    void resized() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    bool keyPressed (const juce::KeyPress&, juce::Component*) override;
    using Component::keyPressed;

    void setUpSearchBox();
    void listChanged();
    void showFromTop();
    void updateRowsSize();
    void scrollRowIntoView (int row);
    void stepSelection (int delta);
    void selectAndAudition (int row);
    void toggleStar (int row);

    const Callbacks callbacks;
    BrowserList list { callbacks.isFavourite };

    juce::TextEditor searchBox;
    BrowserCategories categories { list };
    BrowserRows rows { list };
    juce::Viewport viewport;
    juce::Rectangle<int> panelArea, statusArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowser)
};
} // namespace quenza
