#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

namespace juce
{
class AudioProcessorValueTreeState;
}

namespace quenza
{
/** A parameter id that the compiler has already turned into a number. */
struct ParameterKey
{
    consteval ParameterKey (const char* id) : hash (hashOf (id)) {}

    static constexpr std::uint32_t hashOf (std::string_view id) noexcept
    {
        std::uint32_t result = 0x811c9dc5; // FNV-1a

        for (const auto character : id)
            result = (result ^ static_cast<unsigned char> (character)) * 0x01000193u;

        return result;
    }

    std::uint32_t hash;
};

/** The plain values of a tree's parameters, for any thread. The ids are resolved once, so a read such as
    `values["decay"]` compares no text, takes no lock and allocates nothing.
*/
class ParameterValues
{
public:
    explicit ParameterValues (const juce::AudioProcessorValueTreeState& tree);

    float operator[] (ParameterKey key) const noexcept
    {
        const auto* value = slots[slotIndex (key.hash)].value;
        return value != nullptr ? value->load (std::memory_order_relaxed) : reportUnknownId();
    }

    /** A percentage as a fraction. */
    float fraction (ParameterKey key) const noexcept { return (*this)[key] / 100.0f; }

    bool isOn (ParameterKey key) const noexcept { return (*this)[key] > 0.5f; }
    int index (ParameterKey key) const noexcept { return static_cast<int> ((*this)[key]); }

    template <typename Enum>
    Enum choice (ParameterKey key) const noexcept
    {
        return static_cast<Enum> (index (key));
    }

private:
    struct Slot
    {
        std::uint32_t hash = 0;
        const std::atomic<float>* value = nullptr;
    };

    /** The slot that holds this hash, or the empty one where it belongs. */
    std::size_t slotIndex (std::uint32_t hash) const noexcept
    {
        auto slot = hash % slots.size();

        while (slots[slot].hash != hash && slots[slot].value != nullptr)
            slot = (slot + 1) % slots.size();

        return slot;
    }

    static float reportUnknownId() noexcept;

    std::array<Slot, 512> slots;
};
} // namespace quenza
