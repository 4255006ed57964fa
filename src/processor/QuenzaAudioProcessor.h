#pragma once

#include "Edition.h"
#include "engine/Layer.h"
#include "engine/LevelMeter.h"
#include "engine/OutputGuard.h"
#include "engine/SampleVoice.h"
#include "engine/fx/FxChain.h"
#include "presets/PresetStore.h"
#include "processor/HeldNotes.h"
#include "processor/HostState.h"

namespace quenza
{
/** One instance of the instrument. */
class QuenzaAudioProcessor final : public juce::AudioProcessor
{
public:
    QuenzaAudioProcessor();
    ~QuenzaAudioProcessor() override;

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using AudioProcessor::processBlock;

    void getStateInformation (juce::MemoryBlock& destination) override { hostState.save (destination); }
    void setStateInformation (const void* data, int sizeInBytes) override { hostState.restore (data, sizeInBytes); }

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override; // defined with the editor

    // NOLINTNEXTLINE(readability-const-return-type): JUCE declares it with this return type
    const juce::String getName() const override { return edition::constants.productName; }
    bool isBusesLayoutSupported (const BusesLayout& layout) const override;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    // NOLINTNEXTLINE(readability-const-return-type): JUCE declares it with this return type
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    /** Loads, clears or keeps layer B, as a load or a roll of the preset store has just asked. Message thread. */
    void applyPresetSample (const PresetStore::SampleChoice& path);

    /** Plays a hit at the start of the next block; with Layer::both, the audition layer decides. Any thread. */
    void requestPadHit (Layer layer, float velocity = 1.0f) noexcept;

    /** For an offline render, between prepareToPlay and the first block: follows this tempo instead of a host's, and
        settles every glide of the effects on the current settings.
    */
    void prepareForOfflineRender (double tempoBpm) noexcept;

    /** Audio thread. */
    bool isSamplePlaying() const noexcept { return sampleVoice.isPlaying(); }

    // Any thread.
    int getHitCount() const noexcept { return hitCounter; }
    double getHostTempo() const noexcept { return hostTempo; }
    const LevelMeter& getInputMeter() const noexcept { return inputMeter; }
    const LevelMeter& getOutputMeter() const noexcept { return outputMeter; }

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState parameters;
    const ParameterValues values { parameters };
    PresetStore presetStore { parameters, undoManager };
    SampleLoader samples;

    /** The solo: the layer to play when a hit names none. */
    std::atomic<Layer> auditionLayer { Layer::both };

private:
    /** How one hit differs from the next under "vary". */
    struct Variation
    {
        float pitchSt = 0.0f, levelDb = 0.0f, startMs = 0.0f;
    };

    void refreshAllParameters() noexcept;
    void refreshEngineParameters() noexcept;
    double currentTempo() noexcept;

    Variation drawVariation() noexcept;
    void triggerHit (float velocity, int note, Layer layer) noexcept;
    void holdNoteOns (const juce::MidiBuffer&) noexcept;

    void renderRange (juce::AudioBuffer<float>& buffer, int start, int end) noexcept;
    void renderSpan (juce::AudioBuffer<float>& span) noexcept;
    void renderVoice (juce::AudioBuffer<float>& span) noexcept;

    // The signal path, and the settings of the current block. Audio thread.
    edition::Synth synth;
    SampleVoice sampleVoice;
    juce::SmoothedValue<float> hitGain { 1.0f };
    LevelMeter inputMeter;
    FxChain fxChain;
    OutputGuard outputGuard;
    LevelMeter outputMeter;

    SynthSettings synthSettings;
    SampleSettings sampleSettings;
    FxSettings fxSettings;
    AuxFxSettings auxFxSettings;
    OutputGuardSettings guardSettings;

    std::vector<float> sampleScratch;
    int longestSpan = 0; // 0 until the first prepareToPlay
    double tempoOverride = 0.0;

    // The current hit. Audio thread.
    float pitchOffset = 0.0f;
    Layer hitLayer = Layer::both;
    juce::Random varyRandom { 0x5eedc0de };
    HeldNotes heldNotes;

    // Between the audio thread and the editor.
    std::atomic<bool> triggerRequested { false };
    std::atomic<float> padVelocity { 1.0f };
    std::atomic<Layer> padLayer { Layer::both };
    std::atomic<int> hitCounter { 0 };
    std::atomic<double> hostTempo { 120.0 };

    HostState hostState { parameters, samples };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuenzaAudioProcessor)
};
} // namespace quenza
