#pragma once

#include "host/Deliverables.h"
#include "support/Signals.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace quenza::test
{
/** A built .vst3, loaded and prepared as a host would do it. */
class HostedPlugIn
{
public:
    static constexpr int blockSize = 256;

    explicit HostedPlugIn (const Deliverable& deliverable);

    juce::AudioPluginInstance* operator->() const { return instance.get(); }

    /** By the name that the host shows. */
    juce::AudioProcessorParameter& parameter (const juce::String& name) const;
    void automate (const juce::String& name, const juce::String& text) const;

    Audio play (double seconds, bool withNote = true, int noteFrame = 0) const;

    juce::MemoryBlock save() const;
    void restore (const juce::MemoryBlock& state) const;

    /** Sets an attribute of the plug-in's own state, inside the host's wrapping, and restores that. */
    void restoreWithAttribute (const char* name, const juce::String& value) const;

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace quenza::test
