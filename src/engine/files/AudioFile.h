#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

/** Opens audio files that may be damaged. JUCE's readers trust every length and tag in a file, so that a bad one can
    make them hang or overrun a buffer, and they pad a file that is cut short with silence. Hence the container is
    taken apart here, and a decoder sees nothing but the audio in it.
*/
namespace quenza
{
struct AudioFile
{
    std::unique_ptr<juce::AudioFormatReader> reader; // null for an unknown format; its length is what is really there
    bool promisesMore = false;                       // than that length
};

/** Goes by the extension. The reader may end anywhere after `secondsWanted`. */
AudioFile openAudioFile (const juce::File& file, int secondsWanted);

// The formats, each from the stream's current position.
using AudioStream = std::unique_ptr<juce::InputStream>;

AudioFile openWav (AudioStream stream);
AudioFile openAiff (AudioStream stream);
AudioFile openFlac (AudioStream stream, int secondsWanted);
AudioFile openOgg (AudioStream stream);
AudioFile openMp3 (AudioStream stream, int secondsWanted);

/** The next bytes, or as many as are left. */
std::string readBytes (juce::InputStream& stream, juce::int64 numBytes);

/** A reader that has its own copy of the bytes, or null. */
std::unique_ptr<juce::AudioFormatReader> createReaderFor (juce::AudioFormat&& format, std::string_view bytes);
} // namespace quenza
