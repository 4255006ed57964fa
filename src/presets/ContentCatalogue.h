#pragma once

#include "presets/Sound.h"

namespace quenza
{
/** A factory preset. It has a `sample`, or `content`, or neither. */
struct ContentRecord
{
    juce::String name, category;
    juce::String sample;              // the file name of a factory sample
    juce::String content;             // a pack file, relative to the content root
    std::vector<ContentValue> values; // only those that differ from the defaults
};

using ContentCatalogue = std::vector<ContentRecord>;

/** This edition's factory presets, parsed once. Never empty. Any thread. */
const ContentCatalogue& getContentCatalogue();

/** Skips records without a name. A text with no record at all gives "Init" alone. */
ContentCatalogue parseContentCatalogue (const juce::String& json);

/** Empty for an empty path. */
juce::String contentFilePath (const juce::String& relativePath);
bool contentFileExists (const juce::String& relativePath);

/** The file that plays as the record's layer B, exported if need be; empty when it has none or that is missing. */
juce::String resolveRecordSample (const ContentRecord& record);

/** The record as this machine can play it: when its file is missing, the mix leaves room for the synth layer. */
Sound resolveRecord (const ContentRecord& record);
} // namespace quenza
