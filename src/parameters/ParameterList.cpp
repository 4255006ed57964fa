/*
 * Creates JUCE parameters and appends them to a list that owns them. The percent, bipolar and
 * frequency helpers only choose a range and a unit and pass through `addRangedParameter` to
 * `makeFloatParameter`; the other kinds go straight to `make`, which joins the ID to the shared
 * version hint.
 */
#include "parameters/ParameterList.h"

namespace quenza
{
namespace
{
constexpr int versionHint = 1;

// The ID is wrapped and the remaining arguments go to the parameter's constructor in the order
// given.
template <typename Parameter, typename... Arguments>
std::unique_ptr<Parameter> make (const char* id, const Arguments&... arguments)
{
    return std::make_unique<Parameter> (juce::ParameterID (id, versionHint), arguments...);
}
} // namespace

std::unique_ptr<juce::AudioParameterFloat> makeFloatParameter (const char* id, const char* name,
                                                               const ParameterRange& range, float defaultValue,
                                                               const juce::AudioParameterFloatAttributes& attributes)
{
    return make<juce::AudioParameterFloat> (id, name, range, defaultValue, attributes);
}

void addRangedParameter (ParameterList& list, const char* id, const char* name, const ParameterRange& range,
                         float defaultValue, const char* unit)
{
    list.push_back (
        makeFloatParameter (id, name, range, defaultValue, juce::AudioParameterFloatAttributes().withLabel (unit)));
}

void addPercentParameter (ParameterList& list, const char* id, const char* name, float defaultValue, float maximum)
{
    // The plain value runs up to the maximum, 100 for a full percentage and not 1, in steps of
    // 0.1.
    addRangedParameter (list, id, name, { 0.0f, maximum, 0.1f }, defaultValue, "%");
}

void addBipolarParameter (ParameterList& list, const char* id, const char* name, float defaultValue, float extent)
{
    // The range is linear and symmetrical, so 0 lies at the middle of the travel.
    addRangedParameter (list, id, name, { -extent, extent, 0.1f }, defaultValue, "%");
}

void addFrequencyParameter (ParameterList& list, const char* id, const char* name, float minimumHz, float maximumHz,
                            float skew, float defaultHz)
{
    // Whole hertz. A skew below 1 gives the low end more of the travel: from 20 to 20000 Hz with a
    // skew of 0.5, the middle lies at 20 + 0.25 * 19980 = 5015 Hz.
    addRangedParameter (list, id, name, { minimumHz, maximumHz, 1.0f, skew }, defaultHz, "Hz");
}

void addIntParameter (ParameterList& list, const char* id, const char* name, int minimum, int maximum, int defaultValue)
{
    list.push_back (make<juce::AudioParameterInt> (id, name, minimum, maximum, defaultValue));
}

void addChoiceParameter (ParameterList& list, const char* id, const char* name, const juce::StringArray& items,
                         int defaultIndex)
{
    // The parameter's value is an index from 0, so reordering the items changes what a stored
    // index means.
    list.push_back (make<juce::AudioParameterChoice> (id, name, items, defaultIndex));
}

void addToggleParameter (ParameterList& list, const char* id, const char* name, bool defaultValue)
{
    list.push_back (make<juce::AudioParameterBool> (id, name, defaultValue));
}
} // namespace quenza
