#include "presets/PresetFile.h"
#include "presets/PresetFixture.h"
#include "support/Locale.h"

namespace quenza::test
{
namespace
{
using testing::ElementsAre;

using Presets = PresetFixture;

/** Runs the message loop until the tree holds every parameter's value. */
bool waitForTree (QuenzaAudioProcessor& processor)
{
    auto& tree = processor.parameters;

    // The child's value is read anew at each poll, because JUCE copies parameter values into the
    // tree from a timer on the message loop. A child whose id belongs to no parameter has no raw
    // value and is passed over.
    for (const auto& child : tree.state)
        if (const auto* value = tree.getRawParameterValue (child["id"].toString());
            ! waitUntil ([&] { return juce::approximatelyEqual<float> (child["value"], *value); }))
            return false;

    return true;
}

// Keeps what a host is told about parameters, with plain values in place of the normalised ones
// that the callback carries.
struct HostLog final : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor* processor, int index, float) override
    {
        // The index counts the processor's parameters, so this lookup relies on rangedParameters
        // keeping their order and leaving none out.
        const auto& parameter = *rangedParameters (*processor)[static_cast<std::size_t> (index)];
        // Rounded, because a plain value loses a little on its way through the normalised float:
        // 89.99999 has to compare equal to 90.
        changes.emplace_back (parameter.paramID.toStdString(), std::round (plainValue (parameter)));
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    // In the order of the calls. A parameter reported twice stands here twice, so that a needless
    // notification shows.
    std::vector<std::pair<std::string, float>> changes;
};

// A record qualifies if it names a content file and sets layerMix to exactly 100 itself; one that
// leaves layerMix out does not. The tests need that value because a load keeps it with the file
// installed and lowers it to 50 without.
bool isPackOnly (const ContentRecord& record)
{
    return record.content.isNotEmpty()
           && std::ranges::any_of (record.values,
                                   [] (auto& entry) { return entry.id == "layerMix" && entry.value == 100.0f; });
}
} // namespace

TEST (Catalogue, KeepsTheNamedRecordsOfAnOddTextAndIsNeverEmpty)
{
    // Four entries go in and two come out: the first has no name and 7 is no object. "D" stays
    // although its values are an array, and simply gets no values.
    const auto catalogue = parseContentCatalogue (R"([ { "category": "X", "values": { "tone": 50 } }, 7,
        { "values": { "tone": 1.5, "decay": 2 }, "name": "A", "category": "B", "sample": "C.wav" },
        { "name": "D", "content": "Samples/E.wav", "values": [ 1 ] } ])");

    using testing::FieldsAre;
    EXPECT_THAT (catalogue, ElementsAre (FieldsAre ("A", "B", "C.wav", "",
                                                    ElementsAre (FieldsAre ("tone", 1.5f), FieldsAre ("decay", 2.0f))),
                                         FieldsAre ("D", "", "", "Samples/E.wav", ElementsAre())));

    // No text, broken JSON, an empty array and an object in place of the array give the same
    // single record, so a caller that takes the first entry finds one.
    for (const auto* text : { "", "[", "[]", R"({ "name": "A" })" })
        EXPECT_THAT (parseContentCatalogue (text), ElementsAre (FieldsAre ("Init", "Basics", "", "", ElementsAre())));
}

TEST_F (Presets, ALoadOrARollIsOneUndoStepBetweenTheEditsAroundIt)
{
    // Gives "Mine" values away from the defaults, so that loading it later has changes to make.
    randomise (random);
    ASSERT_TRUE (store.savePreset ("Mine", {}));

    const std::function<void()> actions[] { [&] { load (store.listPresets()[1]); }, [&] { loadUserPreset ("Mine"); },
                                            [&] { store.dice (7, random); } };

    for (const auto& action : actions)
    {
        // The flush brings this edit into the tree before the history is cleared, so that undo
        // cannot go back past 1.23.
        set ("smpTune", 1.23f);
        flushParametersToTree (processor.parameters);
        history.clearUndoHistory();
        // The sounds to come back to, oldest first: with smpTune at 1.23, with it at 3.21, and
        // after the action. The edit to -4.56 is not kept, as it is the first to be undone.
        std::vector<Values> steps { values() };

        set ("smpTune", 3.21f); // still unknown to the tree when the action begins
        steps.push_back (values());
        action();
        steps.push_back (values());
        const auto nameGiven = name();

        set ("smpTune", -4.56f);
        flushParametersToTree (processor.parameters); // as the editor's undo does first

        // Three undos: the first takes back -4.56, the second the whole action and the third 3.21,
        // which leaves 1.23. If the action swallowed the waiting edit to 3.21, the second undo
        // would land on 1.23 and fail.
        for (; ! steps.empty(); steps.pop_back())
        {
            ASSERT_TRUE (history.undo());
            EXPECT_EQ (values(), steps.back());
        }

        EXPECT_FALSE (history.canUndo());
        // Undo brings back values but not the name, so the sound keeps the name that the action
        // gave it and counts as modified.
        EXPECT_EQ (name(), nameGiven);
        EXPECT_TRUE (store.isModified());
    }
}

TEST_F (Presets, TheHostHearsOfEachChangedParameterOnceAndOfNoOther)
{
    // One parameter for each case: layerMix goes from 10 to 90, smpSustain stays at 20, and
    // smpPunch, which the record leaves out, falls from 30 to its default of 0.
    set ({ { "layerMix", 10.0f }, { "smpSustain", 20.0f }, { "smpPunch", 30.0f } });

    HostLog host;
    // Added after the values are set, so that the log holds nothing but what the record changes.
    processor.addListener (&host);
    store.applyCatalogueRecord ({ .name = "A", .values = { { "layerMix", 90.0f }, { "smpSustain", 20.0f } } });
    processor.removeListener (&host);

    // The order is free but the number is not: resetting layerMix to its default before setting it
    // to 90 would log it twice and fail here.
    EXPECT_THAT (host.changes,
                 testing::UnorderedElementsAre (std::pair ("layerMix", 90.0f), std::pair ("smpPunch", 0.0f)));
}

TEST_F (Presets, OnlyAChangeToTheSoundMarksItModified)
{
    load (store.listPresets()[1]);
    // These settings may move away from the preset without the sound counting as changed.
    set ({ { "outClipOn", 0.0f }, { "outClipMode", 1.0f }, { "keyTrack", 1.0f } });
    EXPECT_FALSE (store.isModified());

    // Modified is the result of a comparison and not a flag that sticks: 0.01 away from the named
    // value gives true, and the old value gives false again.
    const auto tune = get ("smpTune");
    set ("smpTune", tune + 0.01f);
    EXPECT_TRUE (store.isModified());
    set ("smpTune", tune);
    EXPECT_FALSE (store.isModified());

    // A save makes the current values the new reference, so the same 0.01 no longer counts as a
    // change.
    set ("smpTune", tune + 0.01f);
    ASSERT_TRUE (store.savePreset ("Mine", {}));
    EXPECT_FALSE (store.isModified());
}

TEST_F (Presets, TheSourceTagFollowsTheEntryThatTheSoundCameFrom)
{
    EXPECT_EQ (store.getSourceTag(), "Basics");

    // With no file behind them, the tag comes from the names alone. One that fits neither the
    // default nor a roll falls back to "Factory".
    for (const auto& [presetName, tag] :
         { std::pair { "Default", "Saved default" }, { "Gone", "Factory" }, { "Dice 7", "Dice" } })
    {
        store.setPresetName (presetName);
        EXPECT_EQ (store.getSourceTag(), tag);
    }

    // The same name again, now with a file of the user's, which outweighs the look of the name.
    ASSERT_TRUE (store.savePreset ("Dice 7", {}));
    EXPECT_EQ (store.getSourceTag(), "User");

    // Taken while the sound is the user's "Dice 7", for the restore further down.
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    // A user preset named like a factory one is the user's once it is saved or loaded; a name alone is the factory's.
    const auto factory = store.listPresets().front();
    ASSERT_TRUE (store.savePreset (factory.name, {}));
    EXPECT_EQ (store.getSourceTag(), "User");
    load (factory);
    EXPECT_EQ (store.getSourceTag(), factory.category);
    loadUserPreset (factory.name);
    EXPECT_EQ (store.getSourceTag(), "User");
    store.setPresetName (factory.name);
    EXPECT_EQ (store.getSourceTag(), factory.category);

    // The name that comes back is "Dice 7", which would give "Dice" if it were judged alone.
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    EXPECT_EQ (store.getSourceTag(), "User");

    getPresetsFolder().deleteRecursively();
    EXPECT_EQ (store.getSourceTag(), "User") << "asking again must not list the folder";
}

TEST_F (Presets, AUserPresetNamedLikeAFactoryOneStepsFromItsOwnPlace)
{
    const auto& catalogue = getContentCatalogue();
    // The factory preset at position 1 has neighbours 0 and 2, while the user's preset at the end
    // has the first and the last record. With only three records, position 2 would be the last one
    // and the two cases would look alike.
    ASSERT_GT (catalogue.size(), 3u);
    const auto factory = store.listPresets()[1];
    ASSERT_TRUE (store.savePreset (factory.name, {})); // the one user preset, last in the list

    // Taken while the user's preset is current, so the state has to tell which of the two presets
    // of that name it means.
    juce::MemoryBlock state;
    processor.getStateInformation (state);

    const std::pair<const char*, std::function<void()>> ways[] {
        { "saved", [&] { ASSERT_TRUE (store.savePreset (factory.name, {})); } },
        { "loaded", [&] { loadUserPreset (factory.name); } },
        { "restored with the project",
          [&]
          {
              // Puts the factory preset of the same name in place first, so that the name is right
              // already and the restore has to change the source.
              load (factory);
              processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
          } },
    };

    for (const auto& [way, becomeTheUsersPreset] : ways)
    {
        SCOPED_TRACE (way);

        // The user's preset ends the list, so one step on wraps to the first record and one step
        // back reaches the last.
        for (const auto& [delta, to] : { std::pair { 1, catalogue.front().name }, { -1, catalogue.back().name } })
        {
            // Repeated for each direction, because a step leaves the preset.
            becomeTheUsersPreset();
            EXPECT_EQ (store.getSourceTag(), "User");
            EXPECT_TRUE (store.stepPreset (delta).has_value());
            EXPECT_EQ (name(), to) << "by " << delta;
        }
    }

    // The same name, but loaded as the factory's: it steps from position 1 to position 2.
    load (factory);
    EXPECT_TRUE (store.stepPreset (1).has_value());
    EXPECT_EQ (name(), catalogue[2].name);
}

TEST_F (Presets, ASaveAsksFirstBeforeItReplacesAnotherUserPreset)
{
    for (const auto* presetName : { "Mine", "Dusty Hat", "Just saved" })
        ASSERT_TRUE (store.savePreset (presetName, {}));

    // Expects the name that the user must be asked about, or nullopt where a save needs no
    // question. Looking for the target saves nothing, so the calls do not influence one another.
    const auto expectReplaced = [&] (const juce::String& typed, std::optional<juce::String> replaced)
    { EXPECT_EQ (presetAskedAbout (store, typed), replaced) << "as " << typed << " after " << name(); };

    // The last save made "Just saved" the current sound. Its own file may be replaced without a
    // question in any letter case, while "Mine" is another preset and needs one.
    expectReplaced ("New", std::nullopt);
    expectReplaced ("Mine", "Mine");
    expectReplaced ("mINE", "Mine");
    // The outer spaces, the colon, the question mark and the letter case do not count: what
    // remains is "dusty HAT", which matches "Dusty Hat".
    expectReplaced ("  dusty: HAT? ", "Dusty Hat");
    expectReplaced ("Just saved", std::nullopt);
    expectReplaced ("JUST SAVED", std::nullopt);

    // Loading "Mine" makes that its own file and turns the two answers round.
    loadUserPreset ("Mine");
    expectReplaced ("MINE", std::nullopt);
    expectReplaced ("Just saved", "Just saved");

    // Named so, but no longer the sound of that file.
    store.setPresetName ("Mine");
    expectReplaced ("Mine", "Mine");
    loadUserPreset ("Mine");
    store.dice (7, random);
    expectReplaced ("Mine", "Mine");

    const auto factory = store.listPresets()[1];
    ASSERT_TRUE (store.savePreset (factory.name, {}));
    // The sound now comes from the factory preset, so the user's file of the same name holds
    // another sound and needs the question.
    load (factory);
    expectReplaced (factory.name, factory.name);
}

TEST_F (Presets, NamesInAnyCaseAreOneInAnyLocale)
{
    // The C library's character functions can be relied on for no more than ASCII letters in this
    // locale, so a comparison built on them would miss these pairs.
    const ScopedLocale plain ("C"); // as a host may leave it, and a program that never sets one

    // The Greek pair needs more than lowering both names: the capital at the end becomes σ, while
    // the saved name ends in ς.
    for (const auto& [saved, typed] : { std::pair { "École", "école" },
                                        { "über", "ÜBER" },
                                        { "Ørsted", "ørsted" },
                                        { "Σεισμός", "ΣΕΙΣΜΌΣ" },
                                        { "Дым", "дым" } })
    {
        // Converted explicitly, because juce::String expects plain ASCII from a bare char pointer.
        const auto savedName = juce::String::fromUTF8 (saved), typedName = juce::String::fromUTF8 (typed);
        SCOPED_TRACE (typed);
        Sandbox::clear();
        ASSERT_TRUE (store.savePreset (savedName, {}));
        // Moves the sound away from the saved preset, whose own name would be saved without a
        // question.
        store.dice (7, random);

        EXPECT_EQ (presetAskedAbout (store, typedName), savedName);
        // The save replaces and does not add: one preset remains, spelt as it was typed last.
        ASSERT_TRUE (store.savePreset (typedName, {}));
        EXPECT_EQ (store.listUserPresetNames(), juce::StringArray (typedName));
    }
}

TEST_F (Presets, ASaveChangesNothingWhereTheFolderCannotBeListed)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    // -3 marks the saved sound and -6 the later one, so the value read at the end tells whether
    // the file was overwritten.
    set ("output", -3.0f);

    // JUCE would take a name with a leading tilde for a path of its own, and "Dice 1" occupies the
    // name that the roll below would otherwise get.
    for (const auto* presetName : { "~Kick", "Dice 1" })
        ASSERT_TRUE (store.savePreset (presetName, {}));

    ASSERT_TRUE (store.toggleFavourite ("~Kick"));
    store.setPresetName ("Init");
    set ("output", -6.0f);

    {
        // Which file "~kick" stands for, nobody can tell; a new name may be one in another letter case too.
        const UnlistableFolder unlisted (getPresetsFolder());
        // Confirms that the fault is in force: two files stand there, yet the list is empty.
        ASSERT_TRUE (store.listUserPresetNames().isEmpty());
        // Without a listing there is no file to ask about, so it falls to the save itself to
        // refuse.
        EXPECT_EQ (presetAskedAbout (store, "~kick"), std::nullopt);
        EXPECT_FALSE (store.savePreset ("~kick", {}));
        EXPECT_FALSE (store.savePreset ("Yours", {}));

        // The file of a name that a roll would take is found all the same.
        store.dice (1, random);
        EXPECT_EQ (name(), "Dice 2");
    }

    // Everything is as before the fault: the same two files, the same mark and the saved -3.
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("Dice 1.xml", "~Kick.xml"));
    EXPECT_EQ (store.getFavourites(), juce::StringArray ("~Kick"));
    loadUserPreset ("~Kick");
    EXPECT_FLOAT_EQ (get ("output"), -3.0f);
}

TEST_F (Presets, SteppingWrapsAndPassesOverADamagedFile)
{
    // The damaged "My B" lies between these two, so a step from either towards the other has to
    // cross it.
    ASSERT_TRUE (store.savePreset ("My A", {}) && store.savePreset ("My C", {}));
    writeText (getPresetsFolder().getChildFile ("My B.xml"), "damaged");
    const auto& catalogue = getContentCatalogue();

    // The list is the catalogue, with "Init" first, and then the user's presets by name. A name
    // that is not in it, such as "Dice 3", steps as "Init" does: on to the second record, or back
    // to the last preset.
    const struct
    {
        juce::String from;
        int delta;
        juce::String to;
    } cases[] { { "Init", 1, catalogue[1].name },
                { "Init", -1, "My C" },
                { "My C", 1, "Init" },
                { "Dice 3", 1, catalogue[1].name },
                { "Dice 3", -1, "My C" },
                { "My A", 1, "My C" },
                { "My C", -1, "My A" },
                { "My A", -1, catalogue.back().name } };

    for (const auto& [from, delta, to] : cases)
    {
        // A name is enough to give the store its place in the list; the preset need not be loaded.
        store.setPresetName (from);
        EXPECT_TRUE (store.stepPreset (delta).has_value());
        EXPECT_EQ (name(), to) << "from " << from << " by " << delta;
    }
}

TEST_F (Presets, ARecordPlaysItsPackFileOnceThatIsInstalled)
{
    const auto preset = factoryPresetWhere (isPackOnly);
    // A tone at the record's own path below the content folder is all that makes the record
    // available here.
    const auto path = writeSample (getContentFolder().getChildFile (recordOf (preset).content));

    EXPECT_TRUE (store.isAvailable (preset));
    load (preset);

    EXPECT_EQ (processor.samples.getSamplePath(), path);
    EXPECT_FLOAT_EQ (get ("layerMix"), 100.0f);
    EXPECT_GT (play (0.1).getMagnitude (0, 4800), 0.01f);
}

TEST_F (Presets, ARecordWithoutItsPackSaysSoAndLeavesRoomForTheSynth)
{
    const auto preset = factoryPresetWhere (isPackOnly);
    // A sample is in place beforehand, so that the null check shows that the load took it away.
    processor.samples.applyLoadedSample (makeSample (sine (1000.0, 0.5f, 100)));

    EXPECT_FALSE (store.isAvailable (preset));
    load (preset);

    EXPECT_EQ (processor.samples.getCurrentSample(), nullptr);
    // The notice gives the file without its folders: "Samples/E.wav" would appear as "E.wav".
    EXPECT_EQ (processor.samples.getSampleInfo().notice,
               recordOf (preset).content.fromLastOccurrenceOf ("/", false, false) + " is in the " + productName
                   + " sound library, which is not installed - the synth layer plays on its own.");
    // The record asks for 100, but without its file the load settles on 50 so that the synth layer
    // is heard. That value becomes the reference, which is why the sound is not modified.
    EXPECT_FLOAT_EQ (get ("layerMix"), 50.0f);
    EXPECT_FALSE (store.isModified());

    // The copy is saved from the sound as it now plays, so nothing is missing when it is loaded.
    ASSERT_TRUE (store.savePreset ("Mine", {}));
    loadUserPreset ("Mine");
    EXPECT_EQ (processor.samples.getSampleInfo().notice, "");
}

TEST_F (Presets, NewInstancesStartFromTheDefaultWithNothingToUndo)
{
    const auto samplePath = writeSample (Sandbox::home().getChildFile ("Hit.wav"));
    set ("layerMix", 10.0f);
    ASSERT_TRUE (store.saveDefaultPreset (samplePath));
    EXPECT_EQ (name(), "Init");

    Instrument next;
    // The sample loads in the background and the tree follows on a timer; both have to settle
    // before values and history can be judged.
    ASSERT_TRUE (next.waitForSample() && waitForTree (next.processor));

    EXPECT_EQ (valuesOf (next.processor), values());
    EXPECT_EQ (next.processor.samples.getSamplePath(), samplePath);
    // If the default arrived as an undo step, the user's first undo would take the starting sound
    // away.
    EXPECT_FALSE (next.processor.undoManager.canUndo());
    EXPECT_FALSE (next.processor.presetStore.isModified());

    juce::MemoryBlock state;
    next.processor.getStateInformation (state);
    processor.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    EXPECT_EQ (name(), "Default");
}

TEST_F (Presets, NewInstancesStartFromInitOnceTheDefaultIsDamagedOrRemoved)
{
    const auto expectInit = [&]
    {
        Instrument next;
        EXPECT_EQ (next.processor.presetStore.getCurrentPresetName(), "Init");
        EXPECT_EQ (valuesOf (next.processor), defaults);
    };

    writeText (getDataFolder().getChildFile ("Default.xml"), "damaged");
    // A file that cannot be read still counts as a default, so it can still be removed.
    EXPECT_TRUE (store.hasDefaultPreset());
    expectInit();

    EXPECT_TRUE (store.removeDefaultPreset());
    EXPECT_FALSE (store.hasDefaultPreset());
    expectInit();
}
} // namespace quenza::test

namespace quenza::test
{
namespace
{
// Reads the file past the store, to see what a save really put on the disk. Gives -1, which no
// test saves, if the file cannot be read or holds no layerMix.
float storedMix (const juce::String& presetName)
{
    if (const auto sound = readPresetFile (getPresetsFolder().getChildFile (presetName + ".xml")))
        for (const auto& [id, value] : sound->values)
            if (id == "layerMix")
                return value;

    return -1.0f;
}

/** A disk that will not let a file take the name of the favourites, as when their file is locked or read-only. */
struct MarksRefused final : DiskSteps
{
    bool allows (Step step, const juce::File& file) override
    {
        // Blocks the move alone and for this one name, so the favourites stay readable and preset
        // files can still be renamed.
        return ! isRefusing || step != Step::move || file.getFileName() != "Favourites.txt";
    }

    bool isRefusing = true;
};
} // namespace

TEST_F (Presets, ASaveReplacesOnlyWhatTheUserWasAskedAbout)
{
    // A second instance on the same folder plays the other program.
    Instrument other;
    set ("layerMix", 10.0f);
    ASSERT_TRUE (store.savePreset ("Kick", {}));
    store.setPresetName ("Another sound");

    // The user is asked about "Kick" as it is; meanwhile another program saves over it, and then one saves a new
    // preset under a name that the user was told was free.
    const auto kick = store.findSaveTarget ("KICK"), hat = store.findSaveTarget ("Hat");
    // Both targets are looked up before the other instance saves, one with a file and one without.
    // Handed to savePreset later, they say what the user agreed to.
    ASSERT_TRUE (kick && kick->needsAsking && hat && ! hat->file);
    other.set ("layerMix", 50.0f);
    ASSERT_TRUE (other.processor.presetStore.savePreset ("Kick", {})
                 && other.processor.presetStore.savePreset ("Hat", {}));

    set ("layerMix", 90.0f);
    // "Kick" has been saved over since the question and "Hat" has come into being; both count as
    // replaced meanwhile, and neither file nor the sound's name changes.
    EXPECT_EQ (store.savePreset ("KICK", {}, kick), StoreChange::Outcome::replacedMeanwhile);
    EXPECT_EQ (store.savePreset ("Hat", {}, hat), StoreChange::Outcome::replacedMeanwhile);
    EXPECT_EQ (store.getCurrentPresetName(), "Another sound");
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("Hat.xml", "Kick.xml"));
    // 50 is the other instance's value: the 10 from before is gone and the 90 was not written.
    EXPECT_EQ (storedMix ("Kick"), 50.0f);

    // Asked again, about what stands now.
    EXPECT_EQ (store.savePreset ("KICK", {}, store.findSaveTarget ("KICK")), StoreChange::Outcome::stored);
    // The file takes the letters as typed, and "Kick.xml" does not stay beside it.
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("Hat.xml", "KICK.xml"));
    EXPECT_EQ (storedMix ("KICK"), 90.0f);
}

TEST_F (Presets, AnOldFileThatCannotBeRemovedAfterARenameHoldsUpNoChange)
{
    // As a file that Windows keeps because it is read-only, or that a scanner has open.
    struct OldFilesStay final : DiskSteps
    {
        bool allows (Step step, const juce::File& file) override
        {
            // Writing and moving still work, so a rename can finish and just its leftover stays.
            return step != Step::remove || file.getFileExtension() != ".old";
        }
    } disk;

    ASSERT_TRUE (store.savePreset ("Kick", {}) && store.toggleFavourite ("Kick"));

    {
        const DiskSteps::StandIn standIn (disk);
        EXPECT_EQ (store.savePreset ("KICK", {}), StoreChange::Outcome::stored);
        EXPECT_EQ (store.savePreset ("Snare", {}), StoreChange::Outcome::stored);
        EXPECT_EQ (store.toggleFavourite ("Snare"), StoreChange::Outcome::stored);
        EXPECT_EQ (filesBelow (getPresetsFolder()).size(), 4u) << "the old file and its journal stay";
    }

    // Once the disk allows it, the next change clears the leftovers too. This second toggle takes
    // the mark off "Snare" and leaves the one that followed the rename to "KICK".
    EXPECT_EQ (store.toggleFavourite ("Snare"), StoreChange::Outcome::stored);
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("KICK.xml", "Snare.xml"));
    EXPECT_EQ (store.getFavourites(), juce::StringArray ("KICK"));
}

TEST_F (Presets, AMarkThatCannotFollowARenameSaysSoAndFollowsBeforeTheNextChange)
{
    // Opens the file afresh at each call, so the answer is what the disk holds and not what the
    // store remembers.
    const auto favourites = [] { return Favourites (getDataFolder().getChildFile ("Favourites.txt")).getNames(); };
    ASSERT_TRUE (store.savePreset ("Kick", {}) && store.toggleFavourite ("Kick"));

    MarksRefused disk;

    {
        const DiskSteps::StandIn standIn (disk);
        // The preset is stored under its new name although its mark is not, and the outcome tells
        // this apart from both a full success and a refusal.
        EXPECT_EQ (store.savePreset ("KICK", {}), StoreChange::Outcome::storedButMarkLeft);
        EXPECT_EQ (store.listUserPresetNames(), juce::StringArray ("KICK"));
        EXPECT_EQ (favourites(), juce::StringArray ("Kick"));

        // A mark for the name that has gone is refused, and so is every change while the mark cannot follow.
        EXPECT_EQ (store.toggleFavourite ("Kick"), StoreChange::Outcome::notStored);
        EXPECT_EQ (store.savePreset ("Snare", {}), StoreChange::Outcome::notStored);
        EXPECT_EQ (store.listUserPresetNames(), juce::StringArray ("KICK"));
    }

    // The next change moves the mark first.
    EXPECT_EQ (store.savePreset ("Snare", {}), StoreChange::Outcome::stored);
    EXPECT_EQ (favourites(), juce::StringArray ("KICK"));
    EXPECT_THAT (filesBelow (getPresetsFolder()), ElementsAre ("KICK.xml", "Snare.xml"));
    // With the mark settled, a name without a preset gets an outcome of its own; while the mark
    // was stuck, such a request gave notStored.
    EXPECT_EQ (store.toggleFavourite ("Gone"), StoreChange::Outcome::presetGone);
    EXPECT_EQ (favourites(), juce::StringArray ("KICK"));
}
} // namespace quenza::test
