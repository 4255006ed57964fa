/*
 * Feeds randomly damaged and hand-written odd text into the instrument's state, presets, default
 * preset and favourites, and checks that the input is refused or leaves a playable sound. The
 * fixture first saves a preset and loads it back, which gives the tests known good bytes to
 * damage. The random tests compare what the instrument or a file holds before and after a load,
 * and two of them also count refusals to show that both outcomes occur. The other tests use chosen
 * input, such as states cut short, paths to nowhere, a huge file and a pipe.
 */
#include "presets/PresetFixture.h"
#include "support/Damage.h"

namespace quenza::test
{
namespace
{
using namespace std::string_literals;
using testing::ElementsAre;

// Handed to damaged() together with the random generator. Among them are broken references and
// tags, extreme numbers and malformed UTF-8. The suffix on "\0"s matters: without it the string
// would end before the null byte instead of holding it.
const std::vector<std::string> tokens { "&#x",
                                        "&#0;",
                                        "&#xD800;",
                                        "&#99999999999;",
                                        "&<a>;",
                                        "<!--",
                                        "<![CDATA[",
                                        "<?xml ",
                                        "<9>",
                                        "</a>",
                                        "\"",
                                        "e99999999999",
                                        "nan",
                                        "-inf",
                                        "/../../../",
                                        "\xc3",
                                        "\xf0\x9f",
                                        "\xed\xa0\x80",
                                        "\xff\xfe",
                                        "\0"s,
                                        " base64:a=\"2147483647.\" " };

std::string asState (const std::string& text)
{
    // The header takes 8 bytes: four characters and the length as a little-endian 32-bit integer,
    // which for 300 bytes of text is 2C 01 00 00. The length is that of the text as given, so it
    // also fits a damaged text.
    juce::MemoryOutputStream header;
    header << "VC2!";
    header.writeInt (static_cast<int> (text.size()));
    return std::string (static_cast<const char*> (header.getData()), header.getDataSize()) + text;
}

bool isUnicode (const juce::String& text)
{
    // Broken text shows in one of two ways: it changes on a trip through UTF-32, or its bytes are
    // not valid UTF-8. The largest int serves as no limit, because the check ends at the
    // terminating null.
    return juce::String (text.toUTF32()) == text
           && juce::CharPointer_UTF8::isValidString (text.toRawUTF8(), std::numeric_limits<int>::max());
}

/** An instrument with a random sound and a sample, saved as the preset "Good". */
struct DamagedText : PresetFixture
{
    void SetUp() override
    {
        // The random values are saved and then loaded, so the file and the instrument agree when a
        // test starts. If the save fails, the assertion skips the test's body.
        randomise (random);
        ASSERT_TRUE (store.savePreset ("Good", samplePath));
        loadUserPreset ("Good");
    }

    /** Through a block of the exact size, so that a sanitizer sees a read beyond it. */
    void restore (const std::string& state)
    {
        // An empty state arrives as size 0, possibly with a null pointer.
        const std::vector<char> bytes (state.begin(), state.end());
        processor.setStateInformation (bytes.data(), static_cast<int> (bytes.size()));
    }

    std::string save()
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        return { state.begin(), state.end() };
    }

    static testing::AssertionResult isSound (Instrument& instrument)
    {
        // The range is tested as a negation so that NaN fails as well. Both comparisons are false
        // for NaN, so asking for "below 0 or above 1" would let it through.
        for (const auto* each : rangedParameters (instrument.processor))
            if (! (each->getValue() >= 0.0f && each->getValue() <= 1.0f))
                return testing::AssertionFailure() << each->paramID << " is out of range";

        if (! isUnicode (instrument.processor.presetStore.getCurrentPresetName())
            || ! isUnicode (instrument.processor.samples.getSamplePath()))
            return testing::AssertionFailure() << "A text is broken";

        return isFinite (instrument.play (0.005)) ? testing::AssertionSuccess()
                                                  : testing::AssertionFailure() << "The hit is not finite";
    }

    // Written while the fixture is constructed, so the file exists by the time SetUp saves a
    // preset that refers to it.
    const juce::String samplePath = writeSample (Sandbox::home().getChildFile ("Samples/hit.wav"));
    const juce::File goodPreset = getPresetsFolder().getChildFile ("Good.xml");
    const juce::File defaultPreset = getDataFolder().getChildFile ("Default.xml");
    const juce::File favourites = getDataFolder().getChildFile ("Favourites.txt");
};
} // namespace

TEST_F (DamagedText, AStateIsIgnoredOrGivesASoundThatSavesAgain)
{
    const auto good = save();
    auto numIgnored = 0;

    for (auto i = 0; i < 2000; ++i)
    {
        const auto before = save();
        // Cases 0, 4, 8 and so on damage the whole state, header included. The other three
        // quarters damage only the text behind the 8 header bytes and get a new header, so that a
        // wrong length does not keep the damage from the parser.
        restore (i % 4 == 0 ? damaged (good, random, tokens) : asState (damaged (good.substr (8), random, tokens)));
        ASSERT_TRUE (isSound (*this)) << "case " << i;

        const auto after = save();
        const auto restoredName = name();
        // An unchanged state counts as ignored input.
        numIgnored += after == before ? 1 : 0;

        // The name is changed in between, because otherwise a restore that did nothing would still
        // find the expected name and pass.
        store.setPresetName ("Between");
        restore (after);
        ASSERT_EQ (name(), restoredName) << "case " << i;
    }

    // Between a tenth and nine tenths of the cases must be ignored. Beyond these bounds the damage
    // would be too light or too heavy to exercise both outcomes.
    EXPECT_GT (numIgnored, 200);
    EXPECT_LT (numIgnored, 1800);
}

TEST_F (DamagedText, AStateThatIsCutShortChangesNothing)
{
    const auto good = save();
    // New values make the current state differ from the good one, so that a shortened state which
    // loads after all is noticed.
    randomise (random);
    const auto before = save();

    // The longest piece stops just before the last '>'. If that is at index 500, the lengths run
    // from 0 to 500 and the byte at index 500 is still left out.
    for (std::size_t length = 0; length <= good.rfind ('>'); ++length)
        restore (good.substr (0, length));

    EXPECT_EQ (save(), before);
}

TEST_F (DamagedText, APresetChangesNothingOrLoadsASoundAndNoFileIsTouched)
{
    const auto good = bytesOf (goodPreset);
    const auto file = getPresetsFolder().getChildFile ("Bad.xml");
    auto numRefused = 0;

    for (auto i = 0; i < 2000; ++i)
    {
        const auto bytes = damaged (good, random, tokens);
        const auto before = values();
        // The case number becomes the preset's name. No earlier case has used it, so a refused
        // load that takes the name anyway is caught below.
        const auto sample = store.loadPresetFile (writeBytes (file, bytes), juce::String (i));
        processor.applyPresetSample (sample);

        ASSERT_TRUE (sample || (values() == before && name() != juce::String (i))) << "case " << i;
        ASSERT_TRUE (isSound (*this)) << "case " << i;
        ASSERT_EQ (bytesOf (file), bytes);
        numRefused += sample ? 0 : 1;
    }

    EXPECT_GT (numRefused, 200);
    EXPECT_LT (numRefused, 1800);
    EXPECT_EQ (bytesOf (goodPreset), good);
    // Neither a default preset, a list of favourites nor a leftover temporary file may appear in
    // the data folder.
    EXPECT_THAT (filesBelow (getDataFolder()), ElementsAre ("Presets/Bad.xml", "Presets/Good.xml"));
}

TEST_F (DamagedText, AnInstanceStartsWhateverItsDefaultPresetHolds)
{
    for (auto i = 0; i < 200; ++i)
    {
        const auto bytes = damaged (bytesOf (goodPreset), random, tokens);
        writeBytes (defaultPreset, bytes);
        Instrument started;

        // Either the damaged file was accepted and its name shows, or the instrument must have the
        // defaults throughout. A half-loaded preset fits neither case.
        ASSERT_TRUE (started.processor.presetStore.getCurrentPresetName() == "Default"
                     || valuesOf (started.processor) == defaults)
            << "case " << i;
        ASSERT_TRUE (isSound (started)) << "case " << i;
        ASSERT_EQ (bytesOf (defaultPreset), bytes);
    }
}

TEST_F (DamagedText, TheFavouritesAfterTheDamageSurviveAToggle)
{
    const auto last = juce::String::fromUTF8 ("Caf\xc3\xa9 \xf0\x9f\xa5\x81");

    for (auto i = 0; i < 1000; ++i)
    {
        // Only the middle is damaged. The first line and the last name stay whole and must be
        // found again whatever lies between them, even though no line end follows the last name.
        writeBytes (favourites, "First\r\n" + damaged ("Second\r\nGr\xc3\xbcn\r\n\xe6\x89\x93", random, tokens) + "\r\n"
                                    + last.toStdString());
        Favourites list (favourites);

        if (i % 10 == 0) // a toggle waits for the disk
        {
            ASSERT_TRUE (list.toggle ("New", lockFolderForWriting (getDataFolder())));
        }

        // A second object reads the file again, so this checks what reached the disk and not what
        // the first list remembers.
        const auto names = Favourites (favourites).getNames();
        ASSERT_TRUE (names[0] == "First" && names.contains (last) && names.contains ("New") == (i % 10 == 0))
            << "case " << i;
        ASSERT_TRUE (std::ranges::all_of (names, isUnicode)) << "case " << i;
    }
}

TEST_F (DamagedText, WhatAnEditorOrAnotherProgramWritesIsUnderstood)
{
    // Each pair holds the attribute as written and the name expected from it. References such as
    // &#233; are decoded, while unknown or impossible ones stay as typed. A lone byte E9 is read
    // as Latin-1, yet the valid pair C3 A9 beside it stays UTF-8.
    const std::pair<std::string, const char*> names[] {
        { "\"R&amp;B &#233;&#x1F941; &lt;&quot;\"", "R&B \xc3\xa9\xf0\x9f\xa5\x81 <\"" },
        { " 'R&B; \"&#0;&#xD800;&#x' ", "R&B; \"&#0;&#xD800;&#x" },
        { "\"Caf\xe9 \xc3\xa9 \xc3\"", "Caf\xc3\xa9 \xc3\xa9 \xc3\x83" },
        { "'A' base64:a='2147483647.' base64:='0.'", "A" }
    };

    for (const auto& [attribute, expected] : names)
    {
        // Starting from 0 proves that the 25 comes from the text, where "+2.5e1 %" has a sign, an
        // exponent and a unit to get past.
        set ("layerMix", 0.0f);
        restore (asState ("\xef\xbb\xbf<?xml version='1.0' encoding='ISO-8859-1'?><!-- <a> --><PARAMETERS presetName ="
                          + attribute
                          + ">text<![CDATA[<]]><PARAM id='layerMix' value=' +2.5e1 %'></PARAM ></PARAMETERS>"));
        EXPECT_EQ (name(), juce::String::fromUTF8 (expected));
        EXPECT_FLOAT_EQ (get ("layerMix"), 25.0f);
    }

    // UTF-16 of either byte order, with a pair of surrogates and a lone one.
    for (const auto& bytes : { "\xff\xfeH\0\x3e\xd8\x41\xdd\x3e\xd8"s, "\xfe\xff\0H\xd8\x3e\xdd\x41\xd8\x3e"s })
        EXPECT_EQ (Favourites (writeBytes (favourites, bytes)).getNames(),
                   juce::StringArray (juce::String::fromUTF8 ("H\xf0\x9f\xa5\x81")));
}

TEST_F (DamagedText, ASamplePathThatLeadsNowhereLeavesNoSample)
{
    // The last path is 800000 characters long, 100000 times the 8 of "/Samples".
    for (const auto& path : { "/../hit.wav"s, "/."s, "~:\\hit.wav"s, "/Samples/../../../../../../../../../../hit.wav"s,
                              juce::String::repeatedString ("/Samples", 100000).toStdString() })
    {
        restore (asState ("<PARAMETERS samplePath='" + path + "'/>"));
        // Samples load in the background, so the null check means something only after this wait.
        ASSERT_TRUE (waitForSample());
        EXPECT_EQ (processor.samples.getCurrentSample(), nullptr);
    }
}

TEST_F (DamagedText, AHugeFileIsNeitherReadNorReplaced)
{
    // Two mebibytes of line ends follow a complete preset. XML allows white space after the root
    // element, so only the size is a reason to refuse the file.
    const auto huge = bytesOf (goodPreset) + std::string (2 << 20, '\n');
    EXPECT_FALSE (store.loadPresetFile (writeBytes (goodPreset, huge), "Huge"));

    writeBytes (favourites, huge);
    EXPECT_FALSE (store.toggleFavourite ("Good"));
    EXPECT_TRUE (store.getFavourites().isEmpty());
    EXPECT_TRUE (bytesOf (favourites) == huge);
}

TEST_F (DamagedText, APipeInAFilesPlaceIsNotOpened)
{
    // Opening a pipe for reading normally blocks until something writes to it, so code that opened
    // one of these would hang the test.
    if (! createPipe (defaultPreset) || ! createPipe (favourites))
        GTEST_SKIP();

    Instrument started;
    EXPECT_EQ (valuesOf (started.processor), defaults);
    EXPECT_TRUE (started.processor.presetStore.getFavourites().isEmpty());
}
} // namespace quenza::test
