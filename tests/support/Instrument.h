/*
 * Sets up a processor with chosen parameter values and renders its answer to notes block by block.
 * The values go in before the processor is prepared, and rendering takes its rate and block size
 * from the latest `prepare`. Notes are placed by frame within the whole audio and moved to the
 * block that holds them, through one MIDI buffer that is cleared for each block.
 */
#pragma once

#include "parameters/ParameterAccess.h"
#include "processor/QuenzaAudioProcessor.h"
#include "support/MessageLoop.h"
#include "support/Signals.h"

namespace quenza::test
{
struct Setting
{
    const char* id;
    float value;
};

struct Note
{
    int frame = 0;
    int number = 60;
    int velocity = 127;
};

/** A prepared processor of the edition under test, played as a host would play it. */
struct Instrument
{
    explicit Instrument (const std::vector<Setting>& settings = {}, double sampleRate = testRate, int blockSize = 256)
    {
        set (settings);
        prepare (sampleRate, blockSize);
    }

    void prepare (double sampleRate, int blockSize)
    {
        // JUCE stores the rate and block size in this call, and `play` reads both back from the
        // processor.
        processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    juce::RangedAudioParameter& parameter (const char* id) const
    {
        // An unknown id throws, so a misspelt one fails the test instead of dereferencing null.
        if (auto* found = processor.parameters.getParameter (id))
            return *found;

        throw std::invalid_argument (std::string ("There is no parameter ") + id);
    }

    float get (const char* id) const { return plainValue (parameter (id)); }
    void set (const char* id, float value) { setPlainValue (parameter (id), value); }

    void set (const std::vector<Setting>& settings)
    {
        for (const auto& [id, value] : settings)
            set (id, value);
    }

    void randomise (juce::Random& random)
    {
        for (auto* each : processor.getParameters())
            each->setValueNotifyingHost (random.nextFloat());
    }

    [[nodiscard]] bool waitForSample()
    {
        return waitUntil ([this] { return ! processor.samples.isLoading(); });
    }

    /** Plays the notes into the audio, in blocks of the prepared size. */
    void play (Audio& audio, const std::vector<Note>& notes)
    {
        auto start = 0;

        inBlocks (audio, processor.getBlockSize(),
                  [&] (Audio& block)
                  {
                      midi.clear();

                      // With blocks of 256, a note at frame 300 is left out of the first block and
                      // lands at offset 44 of the second. One at or past the end of the audio is
                      // not sent. The byte cast picks the overload that takes velocities up to
                      // 127, not up to 1.0.
                      for (const auto& note : notes)
                          if (juce::isPositiveAndBelow (note.frame - start, block.getNumSamples()))
                              midi.addEvent (
                                  juce::MidiMessage::noteOn (1, note.number, static_cast<juce::uint8> (note.velocity)),
                                  note.frame - start);

                      processor.processBlock (block, midi);
                      start += block.getNumSamples();
                  });
    }

    /** By default, one hit at full velocity on the first frame. */
    Audio play (double seconds, const std::vector<Note>& notes = { Note() })
    {
        auto audio = silence (framesIn (seconds, processor.getSampleRate()));
        play (audio, notes);
        return audio;
    }

    QuenzaAudioProcessor processor;
    juce::MidiBuffer midi;
};
} // namespace quenza::test
