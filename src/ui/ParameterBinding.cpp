/*
 * Ties a widget to one parameter of the tree: edits go out through a gesture, and changes come
 * back through the attachment's callback. beginGesture opens the undo step and then the host
 * gesture, setValueInGesture passes values on only while that gesture is open, and endGesture
 * closes it and flushes to the tree. setValue runs the three in that order.
 */
#include "ui/ParameterBinding.h"

#include "parameters/ParameterAccess.h"

namespace quenza
{
void beginUndoStep (juce::AudioProcessorValueTreeState& tree, const juce::String& run)
{
    // Comes before the new transaction, so that what it writes to the tree counts towards the step
    // before.
    flushParametersToTree (tree);

    if (auto* history = tree.undoManager)
        if (run.isEmpty() || history->getCurrentTransactionName() != run)
            history->beginNewTransaction (run);
}

ParameterBinding::ParameterBinding (juce::AudioProcessorValueTreeState& parameters, const juce::String& id,
                                    std::function<void()> onChange)
    : tree (parameters),
      parameter (parameters.getParameter (id))
{
    if (parameter != nullptr)
        attachment.emplace (*parameter, [callback = std::move (onChange)] (float)
                            { juce::NullCheckedInvocation::invoke (callback); });
}

ParameterBinding::~ParameterBinding()
{
    endGesture();
}

float ParameterBinding::getValue() const
{
    return parameter != nullptr ? plainValue (*parameter) : 0.0f;
}

float ParameterBinding::getDefaultValue() const
{
    return parameter != nullptr ? parameter->convertFrom0to1 (parameter->getDefaultValue()) : 0.0f;
}

bool ParameterBinding::isOn() const
{
    return parameter != nullptr && parameter->getValue() > 0.5f;
}

juce::StringArray ParameterBinding::getChoices() const
{
    const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (parameter);
    return choice != nullptr ? choice->choices : juce::StringArray();
}

void ParameterBinding::beginGesture (const juce::String& undoRun)
{
    // The attachment is tested first, so inGesture stays false without one. The other methods rely
    // on this: inGesture being true means that the attachment can be dereferenced.
    if (! attachment || std::exchange (inGesture, true))
        return;

    beginUndoStep (tree, undoRun);
    attachment->beginGesture();
}

void ParameterBinding::setValueInGesture (float value)
{
    if (inGesture)
        attachment->setValueAsPartOfGesture (value);
}

void ParameterBinding::endGesture()
{
    if (! std::exchange (inGesture, false))
        return;

    attachment->endGesture();
    flushParametersToTree (tree);
}

void ParameterBinding::setValue (float value, const juce::String& undoRun)
{
    const auto wasInGesture = inGesture;

    beginGesture (undoRun);
    setValueInGesture (value);

    if (! wasInGesture)
        endGesture();
}
} // namespace quenza
