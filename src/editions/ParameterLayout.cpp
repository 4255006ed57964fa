/*
 * Builds the parameter layout by letting each group append to one list, so the order of the calls
 * is the order that the host sees.
 */
#include "editions/ParameterLayout.h"

#include "editions/EditionContract.h"
#include "parameters/SharedParameters.h"

namespace quenza
{
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    ParameterList list;
    // Moving a call moves its whole group in that order.
    edition::addSynthParameters (list);
    addFxParameters (list);
    addEnvelopeParameters (list);
    addOutputGuardParameters (list);
    addKeyboardParameters (list);
    addNoiseAndVaryParameters (list);
    edition::addSynthExtraParameters (list);
    addAuxFxParameters (list);
    return { list.begin(), list.end() };
}
} // namespace quenza
