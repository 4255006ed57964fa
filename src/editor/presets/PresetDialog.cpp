#include "editor/presets/PresetDialog.h"

namespace quenza
{
namespace
{
constexpr auto nameField = "name";
constexpr int cancelled = 0, confirmed = 1;
constexpr int fieldHeight = 30;
} // namespace

PresetDialog::PresetDialog (juce::Component& editor, const juce::String& title, const juce::String& message)
    : AlertWindow (title, message, juce::MessageBoxIconType::NoIcon, &editor)
{
    editor.addChildComponent (this);
    setOpaque (false); // for the rounded corners
    sendLookAndFeelChange();
}

void PresetDialog::askForName (const juce::String& suggestion,
                               std::function<void (std::optional<juce::String>)> onClosed)
{
    addTextEditor (nameField, suggestion);
    addButton ("Save", confirmed, juce::KeyPress (juce::KeyPress::returnKey));
    addButton ("Cancel", cancelled, juce::KeyPress (juce::KeyPress::escapeKey));

    auto* field = getTextEditor (nameField);
    field->removeColour (juce::TextEditor::outlineColourId);
    field->setSize (field->getWidth(), fieldHeight);
    field->setIndents (10, 0);
    field->setJustification (juce::Justification::centredLeft);

    runModal ([field, callback = std::move (onClosed)] (int result)
              { callback (result == confirmed ? std::optional (field->getText()) : std::nullopt); });

    field->grabKeyboardFocus();
}

void PresetDialog::inform (std::function<void()> onClosed)
{
    addButton ("OK", confirmed, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    runModal ([callback = std::move (onClosed)] (int) { callback(); });
}

void PresetDialog::centreInEditor()
{
    setCentrePosition (getParentComponent()->getLocalBounds().getCentre());
}

void PresetDialog::runModal (std::function<void (int)> onResult)
{
    const auto ifStillThere = [self = SafePointer<PresetDialog> (this), callback = std::move (onResult)] (int result)
    {
        if (self != nullptr)
            callback (result);
    };

    centreInEditor();
    enterModalState (true, juce::ModalCallbackFunction::create (ifStillThere));
}
} // namespace quenza
