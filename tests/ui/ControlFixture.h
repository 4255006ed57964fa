#pragma once

#include "support/GestureLog.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"
#include "ui/QuenzaLookAndFeel.h"
#include "ui/ThemeColours.h"

#include <gmock/gmock.h>

namespace quenza::test
{
/** A themed window with a row of controls on the instrument's parameters. */
struct ControlFixture : testing::Test
{
    ControlFixture() { window.setLookAndFeel (lookAndFeel.get()); }

    template <typename Type, typename... Arguments>
    Type& add (Arguments&&... arguments)
    {
        auto* control = new Type (instrument.processor.parameters, std::forward<Arguments> (arguments)...);
        control->setBounds (20 + 120 * controls.size(), 100, 100, 78);
        window.addAndMakeVisible (controls.add (control));
        return *control;
    }

    /** As the editor goes: the controls and then, at once, the look-and-feel. */
    void closeEditor()
    {
        controls.clear();
        window.setLookAndFeel (nullptr);
        lookAndFeel.reset();
    }

    void TearDown() override
    {
        closeEditor();
        deliverMessages();
    }

    bool undo() { return instrument.processor.undoManager.undo(); }

    Instrument instrument;
    std::unique_ptr<QuenzaLookAndFeel> lookAndFeel = std::make_unique<QuenzaLookAndFeel>();
    TestWindow window { 800, 400 };
    juce::OwnedArray<juce::Component> controls;
    const juce::Colour accent = ThemeColours::accent();
};
} // namespace quenza::test
