#include "editions/kelup/Dirt.h"

#include "engine/DspMath.h"

#include <array>
#include <functional>

namespace quenza
{
namespace
{
constexpr double fullDriveDb = 24.0;

/** The level that saturation costs, in dB: rows by tone width and columns by dirt, both evenly from 0 to 1. */
constexpr std::array<std::array<double, 9>, 5> levelChangeDb { {
    { 0.0, -0.44, -1.52, -3.00, -4.68, -6.25, -7.84, -9.03, -10.24 },
    { 0.0, -0.27, -1.20, -2.70, -4.30, -5.84, -7.04, -8.25, -9.40 },
    { 0.0, -0.27, -1.19, -2.59, -3.93, -5.10, -6.30, -7.47, -8.58 },
    { 0.0, -0.19, -0.91, -1.85, -2.89, -4.02, -5.20, -6.31, -7.24 },
    { 0.0, -0.12, -0.60, -1.32, -2.28, -3.37, -4.47, -5.43, -6.08 },
} };

/** Interpolates between the values of the two entries around a position of 0..1. */
template <typename Table, typename ValueOf = std::identity>
double interpolate (const Table& table, double position, ValueOf valueOf = {}) noexcept
{
    const auto scaled = position * static_cast<double> (table.size() - 1);
    const auto index = std::min (static_cast<std::size_t> (scaled), table.size() - 2);
    return std::lerp (valueOf (table[index]), valueOf (table[index + 1]), scaled - static_cast<double> (index));
}
} // namespace

Dirt Dirt::forAmount (float amount, float toneWidth) noexcept
{
    const double dirt = limit01 (amount);
    const auto gain = std::pow (10.0, fullDriveDb * dirt / 20.0);
    const auto changeDb =
        interpolate (levelChangeDb, limit01 (toneWidth), [dirt] (const auto& row) { return interpolate (row, dirt); });

    return { .inputGain = static_cast<float> (gain),
             .squash = static_cast<float> (1.0 - 1.0 / gain),
             .outputGain = static_cast<float> (std::pow (10.0, -changeDb / 20.0) / gain) };
}
} // namespace quenza
