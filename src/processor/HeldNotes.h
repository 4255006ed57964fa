#pragma once

#include <array>
#include <cstddef>

namespace quenza
{
/** Note-ons that came in a block of no frames, to be played at the first frame of the next block. Audio thread. */
class HeldNotes
{
public:
    struct Note
    {
        float velocity;
        int number;
    };

    /** When full, the newest takes the last place: only the last of a burst is heard to the end. */
    void hold (Note note) noexcept
    {
        if (count == notes.size())
            --count;

        notes[count++] = note;
    }

    template <typename Play>
    void playAll (Play&& play) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
            play (notes[i]);

        count = 0;
    }

    void clear() noexcept { count = 0; }

private:
    std::array<Note, 16> notes {};
    std::size_t count = 0;
};
} // namespace quenza
