#include "editor/presets/PresetDialog.h"

#include "ui/Palette.h"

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
    editor.addAndMakeVisible (shade);
    editor.addChildComponent (this);
    setOpaque (false); // for the rounded corners
    sendLookAndFeelChange();
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

PresetDialog::~PresetDialog()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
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

    keyboardHome = field;
    runModal ([field, callback = std::move (onClosed)] (int result)
              { callback (result == confirmed ? std::optional (field->getText()) : std::nullopt); });
}

void PresetDialog::inform (std::function<void()> onClosed)
{
    addButton ("OK", confirmed, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
    runModal ([callback = std::move (onClosed)] (int) { callback(); });
}

void PresetDialog::confirm (const juce::String& action, std::function<void (bool)> onClosed)
{
    addButton (action, confirmed);
    addButton ("Cancel", cancelled, juce::KeyPress (juce::KeyPress::returnKey),
               juce::KeyPress (juce::KeyPress::escapeKey));

    // A focused button takes Return for itself, and JUCE would focus the first one.
    keyboardHome = getButton ("Cancel");
    runModal ([callback = std::move (onClosed)] (int result) { callback (result == confirmed); });
}

void PresetDialog::centreInEditor()
{
    shade.setBounds (getParentComponent()->getLocalBounds());
    setCentrePosition (shade.getBounds().getCentre());
}

void PresetDialog::Shade::paint (juce::Graphics& g)
{
    g.fillAll (Palette::black (0x73));
}

void PresetDialog::globalFocusChanged (juce::Component* focused)
{
    // When the system gives the window its focus back, as it does some time after a menu has closed, JUCE returns it
    // to the control that had it before, behind the dialog.
    if (keyboardHome != nullptr && focused != nullptr && focused->getPeer() == getPeer() && ! hasKeyboardFocus (true))
        keyboardHome->grabKeyboardFocus();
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

    if (keyboardHome != nullptr)
        keyboardHome->grabKeyboardFocus();
}
} // namespace quenza
