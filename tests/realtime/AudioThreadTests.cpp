/*
 * Runs processBlock under intercept and expects no offence of the four kinds it counts, after a
 * first test has shown that each kind is really seen. An editor thread changes the sound while the
 * watched thread plays, with two atomic counters passing the turn between them.
 */
#include "realtime/Interception.h"
#include "support/AudioFiles.h"
#include "support/Instrument.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

namespace quenza::test
{
TEST (Interception, SeesEachKindOfOffence)
{
    const auto offences = intercept (
        []
        {
            const juce::CriticalSection section;
            const juce::ScopedLock lock (section);
            // The block costs one allocation here and one free at the end of the scope. The
            // uncontended lock enters no kernel code, so getppid is the only system call.
            const juce::MemoryBlock block (64);
            getppid();
        });

    EXPECT_EQ (offences.allocations, 1);
    EXPECT_EQ (offences.frees, 1);
    EXPECT_EQ (offences.locks, 1);
    EXPECT_EQ (offences.systemCalls, 1);
}

TEST (AudioThread, NeverAllocatesFreesLocksOrCallsTheSystem)
{
    constexpr int numSounds = 150;
    constexpr int blocksPerSound = 6;

    Instrument instrument;
    auto block = silence (600); // longer than prepared, too
    // A MidiMessage takes data this long from the heap, so copying the event out of the buffer
    // would be counted.
    const std::array<juce::uint8, 64> dump {};

    juce::MidiBuffer notes, none;
    notes.addEvent (juce::MidiMessage::noteOn (1, 30, 0.8f), 17);
    notes.addEvent (juce::MidiMessage::createSysExMessage (dump.data(), dump.size()), 100);
    notes.addEvent (juce::MidiMessage::noteOn (1, 80, 1.0f), 400);

    // The two threads take turns, so that every run plays the same sounds: random ones, which among them use every
    // stage in every mode, each with a new sample.
    std::atomic<int> soundsSet = 0, soundsPlayed = 0;

    // Declared after all that it uses, so it is joined before any of that is destroyed.
    const std::jthread editor (
        [&]
        {
            juce::Random random (11);

            for (int sound = 0; sound < numSounds; ++sound)
            {
                while (soundsPlayed < sound)
                    std::this_thread::yield();

                instrument.randomise (random);
                instrument.processor.samples.applyLoadedSample (makeSample (noise (0.5f, 5000, sound)));
                instrument.processor.requestPadHit (static_cast<Layer> (sound % 3));
                ++soundsSet;
            }
        });

    const auto offences = intercept (
        [&]
        {
            for (; soundsPlayed < numSounds; ++soundsPlayed)
            {
                // Spins without yielding, because a yield is a system call and would be counted.
                while (soundsSet == soundsPlayed)
                    continue;

                for (int i = 0; i < blocksPerSound; ++i)
                    instrument.processor.processBlock (block, i == 2 ? notes : none);
            }
        });

    // Each sound has one pad hit and two note-ons, 450 hits in all, which proves that the clean
    // counts come from blocks that played.
    EXPECT_EQ (instrument.processor.getHitCount(), 3 * numSounds);
    EXPECT_EQ (offences.allocations, 0);
    EXPECT_EQ (offences.frees, 0);
    EXPECT_EQ (offences.locks, 0);
    EXPECT_EQ (offences.systemCalls, 0);
}
} // namespace quenza::test
