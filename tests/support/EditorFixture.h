#pragma once

#include "editor/QuenzaAudioProcessorEditor.h"
#include "support/Instrument.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace quenza::test
{
/** An instrument with its editor open at 1280 x 860. The editor's timer stands still: the test calls `tick`. */
struct EditorFixture : testing::Test
{
    EditorFixture() { openEditor(); }

    void TearDown() override
    {
        closeEditor();
        deliverMessages();
    }

    void openEditor()
    {
        editor.reset();
        editor.reset (static_cast<QuenzaAudioProcessorEditor*> (processor.createEditor()));
        editor->stopTimer();
        window.addAndMakeVisible (*editor);
        resize (1280, 860);
    }

    void closeEditor() { editor.reset(); }

    void resize (int width, int height)
    {
        window.setSize (width, height);
        editor->setSize (width, height);
    }

    void tick (int numTicks = 1)
    {
        while (--numTicks >= 0)
            editor->timerCallback();
    }

    /** A control's id is that of its parameter. Throws when the editor has no such component. */
    template <typename Type = juce::Component>
    Type& find (const juce::String& id = {}) const
    {
        if (auto* found = findDescendant<Type> (*editor, id))
            return *found;

        throw std::runtime_error ("The editor has no " + std::string (typeid (Type).name()) + " " + id.toStdString());
    }

    juce::Image snapshot (float scale = 1.0f) const
    {
        return editor->createComponentSnapshot (editor->getLocalBounds(), true, scale);
    }

    /** For a look at what a test sees. */
    void saveSnapshot (const juce::File& pngFile, float scale = 1.0f) const
    {
        pngFile.deleteFile();
        juce::FileOutputStream stream (pngFile);
        juce::PNGImageFormat().writeImageToStream (snapshot (scale), stream);
    }

    Instrument instrument;
    QuenzaAudioProcessor& processor = instrument.processor;
    TestWindow window { 1280, 860 };
    std::unique_ptr<QuenzaAudioProcessorEditor> editor;
};
} // namespace quenza::test
