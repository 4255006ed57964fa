/*
 * Turns test audio into real files below the sandbox's home folder, through JUCE's writers or, for
 * MP3, through the lame program, which must be installed. A failed write throws, so that the test
 * stops there.
 */
#include "support/AudioFiles.h"

#include "support/Sandbox.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quenza::test
{
namespace
{
/** JUCE has no encoder of its own. */
juce::File encodeMp3 (const juce::File& wav, const juce::File& mp3)
{
    juce::ChildProcess lame;

    if (! lame.start ({ "lame", "--quiet", wav.getFullPathName(), mp3.getFullPathName() })
        || ! lame.waitForProcessToFinish (60000) || mp3.getSize() == 0)
        throw std::runtime_error ("lame could not write " + mp3.getFullPathName().toStdString());

    return mp3;
}
} // namespace

juce::File writeAudioFile (const juce::String& relativePath, const Audio& audio, double sampleRate, int bitDepth)
{
    auto file = Sandbox::home().getChildFile (relativePath);
    // A JUCE output stream appends to a file that exists, so the old one has to go first. create
    // also makes the parent folders.
    file.deleteFile();
    file.create();

    // The WAV stays beside the result: a.mp3 leaves a.mp3.wav as well.
    if (file.hasFileExtension ("mp3"))
        return encodeMp3 (writeAudioFile (relativePath + ".wav", audio, sampleRate, bitDepth), file);

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    auto* format = formats.findFormatForFileExtension (file.getFileExtension());
    // The last argument picks the middle quality setting, or 0 for a format that offers none.
    const std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (
        file.createOutputStream().release(), sampleRate, static_cast<unsigned> (audio.getNumChannels()), bitDepth, {},
        format->getQualityOptions().size() / 2));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());

    return file;
}
} // namespace quenza::test
