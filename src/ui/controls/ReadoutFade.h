/*
 * Works out the pill's visibility and opacity from the times passed in, without a timer of its
 * own. Requests set the state, and advance() must then be called repeatedly to move it from
 * waiting to shown and back to hidden. The caller uses isMoving() to know when to stop.
 */
#pragma once

#include <algorithm>
#include <optional>

namespace quenza
{
/** When the readout pill is seen, and how strongly. Times are in milliseconds on any monotonic clock. */
class ReadoutFade
{
public:
    static constexpr double hoverDelayMs = 300.0, holdMs = 600.0, fadeMs = 90.0;

    bool isShown() const { return state == State::shown; }
    float getAlpha() const { return alpha; }

    /** False when nothing will change until the next request. */
    bool isMoving() const { return state == State::waiting || (isShown() && (alpha < 1.0f || hideRequestTime)); }

    void showAfterDelay (double now)
    {
        if (state == State::hidden)
        {
            state = State::waiting;
            showTime = now + hoverDelayMs;
        }

        hideRequestTime.reset();
    }

    void show (double now)
    {
        // A pill already on view keeps its start time, so it does not fade in again.
        if (! isShown())
            showTime = now;

        state = State::shown;
        hideRequestTime.reset();
    }

    void hideAfterHold (double now)
    {
        // A pill still waiting has not been seen, so it is dropped without a hold.
        if (isShown())
            hideRequestTime = now;
        else
            hideNow();
    }

    void hideNow() { *this = {}; }

    void advance (double now)
    {
        // The fade-in starts from this call, not from the moment the delay ran out.
        if (state == State::waiting && now >= showTime)
            show (now);

        if (! isShown())
            return;

        const auto fadedIn = (now - showTime) / fadeMs;
        // Negative during the hold, where the cap of 1.0 below applies. With a hide requested at
        // 1000, time 1645 gives 45 / 90 = 0.5, and at 1690 the pill is gone.
        const auto fadedOut = hideRequestTime ? (now - *hideRequestTime - holdMs) / fadeMs : 0.0;

        if (fadedOut >= 1.0)
            hideNow();
        else
            alpha = static_cast<float> (std::min ({ fadedIn, 1.0 - fadedOut, 1.0 }));
    }

private:
    enum class State
    {
        hidden,
        waiting,
        shown
    };

    State state = State::hidden;
    float alpha = 0.0f;
    double showTime = 0.0;
    std::optional<double> hideRequestTime;
};
} // namespace quenza
