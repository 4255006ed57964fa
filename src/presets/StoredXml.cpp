#include "presets/StoredXml.h"

namespace quenza
{
namespace
{
// JUCE's parser recurses once per level, and no document is deeper than it has tags. Ours have one per parameter.
constexpr int maxTags = 500;

bool isSafeToParse (const juce::String& text)
{
    const std::string_view bytes (text.toRawUTF8());

    // A document type can define entities that expand without end, and JUCE accepts a text cut off inside its first
    // tag.
    return std::ranges::count (bytes, '<') <= maxTags && ! text.contains ("<!DOCTYPE")
           && text.trimEnd().endsWithChar ('>');
}

/** The text is decoded already, and JUCE asserts when it still declares an encoding other than Unicode. */
juce::String withoutDeclaration (const juce::String& text)
{
    return text.startsWith ("<?xml") ? text.fromFirstOccurrenceOf ("?>", false, false) : text;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseStoredXml (const juce::String& text, juce::StringRef rootTag)
{
    auto xml = isSafeToParse (text) ? juce::parseXML (withoutDeclaration (text)) : nullptr;
    return xml != nullptr && xml->getTagName().equalsIgnoreCase (rootTag) ? std::move (xml) : nullptr;
}
} // namespace quenza
