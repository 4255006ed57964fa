#pragma once

#include "engine/fx/FxSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace quenza
{
/** An effect stage behind its switch: off, it passes the signal at once; switched on, it starts from silence. */
template <typename Stage, bool FxSettings::*isOn>
class SwitchedStage
{
public:
    void prepare (double sampleRate, int maxBlockSize)
    {
        stage.prepare (sampleRate, maxBlockSize);
        state = State::off;
    }

    /** A stage that is off puts its restart off until it is switched on. */
    void restart (const FxSettings& fx) noexcept
    {
        state = fx.*isOn ? State::on : State::owesRestart;

        if (state == State::on)
            stage.restart (Stage::settingsFrom (fx));
    }

    void process (juce::AudioBuffer<float>& span, const FxSettings& fx) noexcept
    {
        if (! (fx.*isOn))
        {
            if (state == State::on)
                state = State::off;

            return;
        }

        const auto settings = Stage::settingsFrom (fx);

        if (state == State::off)
            stage.reset();
        else if (state == State::owesRestart)
            stage.restart (settings);

        state = State::on;
        stage.process (span, settings);
    }

private:
    enum class State
    {
        off,
        on,
        owesRestart
    };

    Stage stage;
    State state = State::off;
};
} // namespace quenza
