#include "support/AudioFiles.h"

#include "support/Sandbox.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quenza::test
{
juce::File writeAudioFile (const juce::String& relativePath, const Audio& audio, double sampleRate, int bitDepth)
{
    auto file = Sandbox::home().getChildFile (relativePath);
    file.deleteFile();
    file.create();

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    auto* format = formats.findFormatForFileExtension (file.getFileExtension());
    const std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (
        file.createOutputStream().release(), sampleRate, static_cast<unsigned> (audio.getNumChannels()), bitDepth, {},
        format->getQualityOptions().size() / 2));

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()))
        throw std::runtime_error ("Could not write " + file.getFullPathName().toStdString());

    return file;
}
} // namespace quenza::test
