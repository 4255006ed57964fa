#pragma once

#include "engine/HitEnvelope.h"

namespace quenza
{
/** What the sample voice (layer B) is told once per block. */
struct SampleSettings
{
    float levelDb = 0.0f;
    float tuneSt = 0.0f;
    float startMs = 0.0f;
    float pitchBendSt = 0.0f;
    HitEnvelope envelope;
    float highPassHz = 20.0f;
    float lowPassHz = 20000.0f;
    float velocitySens = 0.65f;
    float layerGain = 1.0f;
    bool reverse = false;
    float punch = 0.0f;
};
} // namespace quenza
