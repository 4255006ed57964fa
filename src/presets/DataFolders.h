#pragma once

#include <juce_core/juce_core.h>

/** Where this edition keeps its files. The getters only build paths: whoever writes creates the folder. */
namespace quenza
{
inline constexpr auto makerFolderName = "Varnet Media";
inline constexpr auto samplesFolderName = "Samples";

/** Holds one folder per edition. */
juce::File getMakerDataFolder();

/** Holds the default preset, the favourites and the next two folders. */
juce::File getDataFolder();
juce::File getPresetsFolder();

/** For the copies of factory samples. Migrates first, since an export would otherwise stand in the way of that. */
juce::File getUserSamplesFolder();

/** The root of the content packs, which the environment variable QUENZA_CONTENT_DIR can move at any time. */
juce::File getContentFolder();

/** For exported hits: the folder of the earlier product name for as long as only that one exists. */
juce::File getRendersFolder();

/** Copies the data folder of the edition's earlier product name, unless there is a data folder already. */
void migrateLegacyDataFolder();
} // namespace quenza
