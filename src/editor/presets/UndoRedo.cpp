#include "editor/presets/UndoRedo.h"

#include "parameters/ParameterAccess.h"

namespace quenza
{
namespace
{
/** A restored value can come out of its parameter slightly changed. The tree's timer would record the difference as a
    new edit, and so discard all that could be redone; this writes it first, past the history.
*/
void absorbRounding (juce::AudioProcessorValueTreeState& tree)
{
    for (auto child : tree.state)
        if (const auto* value = tree.getRawParameterValue (child["id"].toString()))
            child.setProperty ("value", value->load(), nullptr);
}
} // namespace

void undoEdit (juce::AudioProcessorValueTreeState& tree)
{
    flushParametersToTree (tree);
    tree.undoManager->undo();
    absorbRounding (tree);
}

void redoEdit (juce::AudioProcessorValueTreeState& tree)
{
    flushParametersToTree (tree);
    tree.undoManager->redo();
    absorbRounding (tree);
}
} // namespace quenza
