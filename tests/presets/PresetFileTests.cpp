/*
 * Saves, lists and loads user presets through the store and checks both the files on disk and the
 * state of the processor afterwards. Most tests set a parameter to one value, save, move it to
 * another and load, so that the number read back tells which sound is in force. Others write files
 * by hand, to offer odd or damaged text, or make the disk refuse, to see that a failed save or
 * load leaves the earlier preset and name in place. Tests that loop over names clear the sandbox
 * at the start of each round, because they compare the full list of files.
 */
#include "presets/PresetFixture.h"
#include "support/SteppedDisk.h"

namespace quenza::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct PresetFiles : PresetFixture
{
    // Uses the name exactly as given, without the cleaning that a save applies, so callers pass a
    // name that is already legal.
    static juce::File fileOf (const juce::String& presetName)
    {
        return fileInFolder (getPresetsFolder(), presetName + ".xml");
    }
};

// Well-formed XML of 200,000 levels and about 1.4 million characters: nothing but its depth is out
// of the ordinary. A reader that calls itself for each level would need as many stack frames.
juce::String deeplyNested (const juce::String& rootTag)
{
    return "<" + rootTag + ">" + juce::String::repeatedString ("<a>", 200000)
           + juce::String::repeatedString ("</a>", 200000) + "</" + rootTag + ">";
}
} // namespace

TEST_F (PresetFiles, ASavedSoundLoadsBackExactlyAndLeavesTheSetUpAlone)
{
    // The name has a letter outside ASCII and an ampersand, which XML must escape, so the path
    // survives only if both encoding and escaping work in both directions.
    const auto samplePath =
        writeSample (Sandbox::home().getChildFile (juce::String::fromUTF8 ("Gr\xc3\xbcn & Co.wav")));

    // From the second round on, the save replaces the file of the round before.
    for (auto round = 0; round < 10; ++round)
    {
        randomise (random);
        auto expected = values();
        ASSERT_TRUE (store.savePreset ("Mine", samplePath));

        // Moves everything away from the saved sound, so that a load which did nothing would be
        // noticed.
        randomise (random);

        // These belong to the set-up, not to the sound, so what is expected of them is their value
        // just before the load, not the one at the time of saving.
        for (const auto* id : { "outClipOn", "outClipMode", "keyTrack" })
            expected[id] = get (id);

        loadUserPreset ("Mine");
        EXPECT_EQ (values(), expected);
        EXPECT_EQ (processor.samples.getSamplePath(), samplePath);
    }
}

TEST_F (PresetFiles, KeepTheirFormat)
{
    set ("layerMix", 45.0f);
    ASSERT_TRUE (store.savePreset ("Mine", "/a.wav"));
    const auto text = fileOf ("Mine").loadFileAsString();

    // Pins the start of the file to the character: CRLF line ends, the blank line after the
    // declaration and the order of the attributes.
    EXPECT_THAT (text.toStdString(),
                 testing::StartsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<QuenzaPreset product=\""
                                      + productName.toStdString() + "\" name=\"Mine\" samplePath=\"/a.wav\">\r\n"));
    EXPECT_TRUE (text.contains ("\r\n  <PARAM id=\"layerMix\" value=\"45.0\"/>\r\n"));
    // The set-up parameters must not be written at all, not merely skipped on loading.
    EXPECT_FALSE (text.contains ("outClip") || text.contains ("keyTrack"));
}

TEST_F (PresetFiles, OddValuesBecomeLegalOnesAndUnnamedParametersTheirDefaults)
{
    // A lower-case root and tag are accepted, and the later of two entries wins: 20.04 becomes the
    // legal 20.0. 1e300 and -99 end at the limits 12 and -48, while nan, inf, a word and a missing
    // value give 0, or 1000 for smpLowPass. The entry in an OTHER element is not a parameter.
    writeText (fileOf ("Odd"), R"(<?xml version="1.0" encoding="ISO-8859-1"?>
        <quenzapreset name="Ignored" samplePath="relative.wav"> stray text
            <param id="layerMix" value="10"/>     <PARAM id="layerMix" value="20.04"/>
            <PARAM id="output" value="1e300"/>    <PARAM id="smpLevel" value="-99"/>
            <PARAM id="pitchBendLo" value="nan"/> <PARAM id="pitchBendHi" value="inf"/>
            <PARAM id="smpTune" value="loud"/>    <PARAM id="smpLowPass"/>
            <PARAM id="outClipOn" value="0"/>     <PARAM id="keyTrack" value="1"/>
            <PARAM id="unknown" value="1"/>       <OTHER id="smpSustain" value="70"/>
        </quenzapreset>)");

    // Moved beforehand so that a skipped parameter shows: smpTune would stay at 5 where 0 is
    // expected.
    set ({ { "smpSustain", 30.0f }, { "smpTune", 5.0f } });
    // Something must be loaded first for the check at the end to prove that the preset, whose path
    // is relative, cleared it.
    processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.5f, 100)));
    loadUserPreset ("Odd");

    Values expected { { "layerMix", 20.0f },   { "output", 12.0f }, { "smpLevel", -48.0f },   { "pitchBendLo", 0.0f },
                      { "pitchBendHi", 0.0f }, { "smpTune", 0.0f }, { "smpLowPass", 1000.0f } };
    // Inserting into a map keeps the entries already there, so defaults fill in only the
    // parameters not listed above.
    expected.insert (defaults.begin(), defaults.end());

    for (const auto& [id, value] : expected)
        EXPECT_NEAR (get (id.c_str()), value, 1.0e-4f) << id;

    // The name comes from the file, not from the name attribute inside it.
    EXPECT_EQ (name(), "Odd");
    EXPECT_EQ (processor.samples.getCurrentSample(), nullptr);
}

TEST_F (PresetFiles, ADamagedFileChangesNothing)
{
    randomise (random);
    ASSERT_TRUE (store.savePreset ("Good", {}));
    const auto good = fileOf ("Good").loadFileAsString();
    const auto before = values();
    processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.5f, 100)));

    // Text that is no XML, a foreign root, excessive depth, and an entity that refers to itself
    // and would expand without end.
    juce::StringArray damaged { "not XML", "<PARAMETERS/>", deeplyNested ("QuenzaPreset"),
                                "<!DOCTYPE x [ <!ENTITY a \"&a;\"> ]><QuenzaPreset name=\"&a;\"/>" };

    // Adds every beginning of a good file from 0 to 199 characters, as a write that was cut short
    // would leave it. The good file has to be longer than that, or a whole one would be among
    // them.
    for (auto length = 0; length < 200; ++length)
        damaged.add (good.substring (0, length));

    for (const auto& text : damaged)
    {
        fileOf ("Bad").replaceWithText (text);
        loadUserPreset ("Bad");
        // The message is cut because the nested text would otherwise fill the log with over a
        // million characters.
        ASSERT_EQ (name(), "Good") << text.substring (0, 200);
    }

    loadUserPreset ("Missing");
    // Records are numbered from 0, so the size of the catalogue is the first number that belongs
    // to none.
    load ({ "Beyond", "Basics", true, static_cast<int> (getContentCatalogue().size()) });

    EXPECT_EQ (name(), "Good");
    EXPECT_EQ (values(), before);
    EXPECT_NE (processor.samples.getCurrentSample(), nullptr);
}

TEST_F (PresetFiles, ADeeplyNestedHostStateIsIgnoredLikewise)
{
    const auto text = deeplyNested ("PARAMETERS");
    juce::MemoryOutputStream state;
    // Builds by hand the block in which JUCE wraps XML for a host: four marker characters, the
    // length as a 32-bit integer, then the text. The text is pure ASCII, so its length in
    // characters is also its length in bytes.
    state << "VC2!";
    state.writeInt (text.length());
    state << text;

    set ("layerMix", 10.0f);
    processor.setStateInformation (state.getData(), static_cast<int> (state.getDataSize()));
    EXPECT_FLOAT_EQ (get ("layerMix"), 10.0f);
}

TEST_F (PresetFiles, AnyNameStaysInThePresetsFolderAndLoadsAgain)
{
    const auto accented = juce::String::fromUTF8 ("H\xc3\xbcte \xe9\x9f\xb3");

    // Characters that file names may not hold are dropped and outer spaces trimmed, so "../..\\Up"
    // loses its separators and ends as "....Up". Names such as "~" and ".." stay as typed, though
    // as paths they would mean the home or the parent folder.
    for (const auto& [typed, legal] : std::map<juce::String, juce::String> { { "  Dusty: Hat? ", "Dusty Hat" },
                                                                             { "Hat v1.5", "Hat v1.5" },
                                                                             { "Hat.xml", "Hat.xml" },
                                                                             { "~", "~" },
                                                                             { "~root", "~root" },
                                                                             { ".", "." },
                                                                             { "..", ".." },
                                                                             { "../..\\Up", "....Up" },
                                                                             { "Default", "Default" },
                                                                             { accented, accented } })
    {
        SCOPED_TRACE (typed);
        Sandbox::clear();
        ASSERT_TRUE (store.savePreset (typed, {}));
        EXPECT_EQ (name(), legal);
        // The whole data folder is listed, so a stray or temporary file fails this as well as a
        // wrong name.
        EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Presets/" + legal.toStdString() + ".xml"));

        // Without another name in between, the check after the load would pass even if loading did
        // not set it.
        store.setPresetName ("Other");
        load (store.listPresets().back());
        EXPECT_EQ (name(), legal);
    }

    Sandbox::clear();

    // Nothing is left of these after cleaning, so the save must refuse rather than write a file
    // with an empty name.
    for (const auto* nothingLegal : { "", "  ", "?*/", "? ?" })
        EXPECT_FALSE (store.savePreset (nothingLegal, {})) << nothingLegal;

    EXPECT_THAT (filesBelow (Sandbox::home()), IsEmpty());
}

TEST_F (PresetFiles, AreListedAfterTheCatalogueWhateverTheirLetterCase)
{
    // The extension counts in either letter case. The text file does not count, nor does the
    // folder, whose name ends like a preset's, nor the file inside it, which leaves three.
    for (const auto* path : { "b.xml", "C.XML", "A.xml", "notes.txt", "folder.xml/inside.xml" })
        writeText (getPresetsFolder().getChildFile (path), "<QuenzaPreset/>");

    const auto list = store.listPresets();
    ASSERT_EQ (list.size(), getContentCatalogue().size() + 3);
    // Sorting by character code would give "A C b" instead.
    EXPECT_EQ (store.listUserPresetNames().joinIntoString (" "), "A b C");

    load (list.back());
    EXPECT_EQ (name(), "C");

    // The file is "C.XML", so a save that looked only for "C.xml" could add a second preset of the
    // same name.
    EXPECT_TRUE (store.savePreset ("C", {}));
    EXPECT_EQ (store.listPresets().size(), list.size());
}

TEST_F (PresetFiles, ANameThatDiffersOnlyInLetterCaseReplacesThePresetAndRenamesIt)
{
    // Each row is the file at the start, the name typed and the file afterwards. The second row
    // shows that the extension keeps its own letter case.
    for (const auto& [existing, typed, after] : { std::tuple { "My Hit.xml", "MY HIT", "MY HIT.xml" },
                                                  { "Up.XML", "up", "up.XML" },
                                                  { "Same.xml", "Same", "Same.xml" },
                                                  { "~Kick.xml", "~kick", "~kick.xml" } })
    {
        SCOPED_TRACE (typed);
        Sandbox::clear();
        // Lives for one round and gives it a working folder of its own, which must still be empty
        // at the end: a name beginning with "~" must not end up relative to it.
        const SandboxedWorkingFolder working;
        writeText (fileInFolder (getPresetsFolder(), existing), "<QuenzaPreset/>");
        set ("layerMix", 10.0f);

        ASSERT_TRUE (store.savePreset (typed, {}));
        EXPECT_EQ (name(), typed);
        EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Presets/" + std::string (after)));
        EXPECT_THAT (filesBelow (working.folder), IsEmpty());

        set ("layerMix", 20.0f);
        load (store.listPresets().back());
        EXPECT_EQ (name(), typed);
        EXPECT_FLOAT_EQ (get ("layerMix"), 10.0f);
    }
}

TEST_F (PresetFiles, ARenameThatCannotBeDoneKeepsThePresetAsItWasAndSaysSo)
{
    for (const auto& [saved, typed] : { std::pair { "~Kick", "~kick" }, { "Snare", "SNARE" } })
    {
        SCOPED_TRACE (typed);
        Sandbox::clear();
        set ("layerMix", 10.0f);
        ASSERT_TRUE (store.savePreset (saved, {}));
        // This occupies the very name that the rename needs. It relies on a disk that tells letter
        // case apart, where both names can stand side by side.
        writeText (fileOf (typed).getChildFile ("in the way.txt"), "x"); // a folder, which a move does not delete
        set ("layerMix", 20.0f);

        EXPECT_FALSE (store.savePreset (typed, {}));
        EXPECT_EQ (name(), saved);
        EXPECT_THAT (
            filesBelow (getPresetsFolder()),
            testing::UnorderedElementsAre (std::string (saved) + ".xml", std::string (typed) + ".xml/in the way.txt"));

        // The 10 shows that the old file still has its old content, not the 20 of the failed save.
        loadUserPreset (saved);
        EXPECT_FLOAT_EQ (get ("layerMix"), 10.0f);
    }
}

TEST_F (PresetFiles, ASaveReplacesOnlyThePresetThatItAskedAbout)
{
    // A disk that ignores letter case in ASCII letters alone takes "KICK" for "kick" and the Kelvin sign's "KICK" for
    // its "Kick", while names that ignore letter case take all four for one. Which of the two presets the save asks
    // about depends on the order in which the folder lists them; one of the two names finds the other one in the way.
    const auto kelvin = juce::String::fromUTF8 ("\xe2\x84\xaaick"), kelvinCapitals = kelvin.replace ("ick", "ICK");
    // Different values, so that the one read back tells which preset a file holds.
    const std::map<juce::String, float> mixes { { kelvin, 10.0f }, { "kick", 30.0f } };
    std::set<bool> outcomes;

    for (const auto& typed : { juce::String ("KICK"), kelvinCapitals })
    {
        SCOPED_TRACE (typed);
        Sandbox::clear();
        store.setPresetName ("Init"); // not the preset that the last round loaded, which a save would not ask about

        for (const auto& [presetName, mix] : mixes)
            writeText (fileOf (presetName),
                       "<QuenzaPreset><PARAM id=\"layerMix\" value=\"" + juce::String (mix) + "\"/></QuenzaPreset>");

        // Replaces the behaviour of the disk until the end of the round, and is set up only after
        // both files have been written.
        SteppedDisk disk ({ .ignoresLetterCase = true });
        set ("layerMix", 20.0f);
        const auto asked = presetAskedAbout (store, typed);
        ASSERT_TRUE (asked.has_value() && mixes.contains (*asked));

        const auto other = *asked == kelvin ? juce::String ("kick") : kelvin;
        // The disk takes "KICK" for "kick" and the Kelvin capitals for the Kelvin name. If "KICK"
        // is typed and the Kelvin preset is asked about, the other one is "kick", which already
        // holds the wanted name, so the save must fail. Were "kick" asked about, nothing would be
        // in the way.
        const auto isInTheWay = (other == kelvin) == (typed == kelvinCapitals);
        const auto isSaved = static_cast<bool> (store.savePreset (typed, {}));
        outcomes.insert (isSaved);

        EXPECT_EQ (isSaved, ! isInTheWay);
        EXPECT_EQ (store.listUserPresetNames().size(), 2);
        loadUserPreset (other);
        // The preset not asked about keeps its value whether or not the save succeeds.
        EXPECT_FLOAT_EQ (get ("layerMix"), mixes.at (other));
        loadUserPreset (isSaved ? typed : *asked);
        EXPECT_FLOAT_EQ (get ("layerMix"), isSaved ? 20.0f : mixes.at (*asked));
    }

    EXPECT_EQ (outcomes.size(), 2u) << "one name replaces the preset asked about, and the other cannot";
}

TEST_F (PresetFiles, AnUnwritableFolderFailsTheSaveAndKeepsTheName)
{
    blockFolder (getDataFolder());
    set ("layerMix", 10.0f);

    EXPECT_FALSE (store.savePreset ("Mine", {}));
    EXPECT_FALSE (store.saveDefaultPreset ({}));
    EXPECT_EQ (name(), "Init");
    // The failed saves must not mark the change as saved.
    EXPECT_TRUE (store.isModified());
}

TEST_F (PresetFiles, AFullDiskLosesNeitherAPresetNorTheDefault)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    set ("layerMix", 10.0f);
    ASSERT_TRUE (store.savePreset ("Mine", {}) && store.saveDefaultPreset ({}));
    set ("layerMix", 20.0f);

    // The second save runs only if the first returns false, so a false result means that both were
    // tried and both failed.
    EXPECT_FALSE (onFullDisk (1000, [&] { return store.savePreset ("Mine", {}) || store.saveDefaultPreset ({}); }));
    EXPECT_TRUE (store.isModified());

    loadUserPreset ("Mine");
    EXPECT_FLOAT_EQ (get ("layerMix"), 10.0f);
    // A fresh instrument starts from the default preset, so its 10 shows that the stored default
    // outlived the failed save.
    EXPECT_FLOAT_EQ (Instrument().get ("layerMix"), 10.0f);
}
} // namespace quenza::test
