#pragma once

#include <juce_core/juce_core.h>

/** Bytes as a failing disk, a broken download or a careless edit leaves them. */
namespace quenza::test
{
/** One to four faults, half of them near the start, where the headers are. One kind inserts one of the `tokens`. */
std::string damaged (std::string bytes, juce::Random& random, const std::vector<std::string>& tokens);

std::string bytesOf (const juce::File& file);
juce::File writeBytes (const juce::File& file, std::string_view bytes);
} // namespace quenza::test
