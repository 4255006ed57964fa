#include "platform/DiskSteps.h"
#include "platform/KnownFolders.h"
#include "platform/LetterCase.h"
#include "platform/SafeFiles.h"
#include "platform/StoredPath.h"
#include "support/DiskFaults.h"
#include "support/Locale.h"
#include "support/Sandbox.h"
#include "support/SteppedDisk.h"

#include <cwctype>
#include <gmock/gmock.h>

namespace quenza::test
{
using testing::ElementsAre;

TEST (StoredPath, ReadsTheSpellingOfEitherSystem)
{
    // Either spelling has to be read on whichever system runs this, so a backslash parts folders
    // everywhere, and a drive or a double backslash makes a path absolute. "C" without its colon
    // is only a name, and "~" is not taken for the home folder.
    const struct
    {
        const char* path;
        bool isAbsolute;
        const char* fileName;
    } cases[] { { "C:\\Kits\\Hat.wav", true, "Hat.wav" },
                { "D:/Kits\\Open/Hat.wav", true, "Hat.wav" },
                { "\\\\server\\Kits\\Hat.wav", true, "Hat.wav" },
                { "/kits/Hat 1.5.wav", true, "Hat 1.5.wav" },
                { "Kits/Hat.wav", false, "Hat.wav" },
                { "~/Hat.wav", false, "Hat.wav" },
                { "C", false, "C" },
                { "", false, "" } };

    for (const auto& [path, isAbsolute, fileName] : cases)
    {
        EXPECT_EQ (isAbsoluteStoredPath (path), isAbsolute) << path;
        EXPECT_EQ (storedFileName (path), fileName);
        // A relative path leads to no file at all. For the absolute rows this passes without a
        // look at the file, as their spelling may belong to the other system.
        EXPECT_TRUE (isAbsolute || fileForStoredPath (path) == juce::File()) << path;
    }
}

TEST (StoredPath, NeverLeadsAboveTheRoot)
{
    // Steps above the root are refused, not dropped: "/kits/../../etc/passwd" goes one folder down
    // and two up, and must not end at "/etc/passwd". Backslashes count as steps too, and the root
    // itself is no file.
    for (const auto* path : { "/../etc/passwd", "/kits/../../etc/passwd", "/kits/..\\..\\etc/passwd", "/", "/." })
        EXPECT_TRUE (fileForStoredPath (path) == juce::File()) << path;

    // Going up is fine as long as it stays below the root: "old" is entered and left again, which
    // gives "/kits/Hat.wav".
    EXPECT_TRUE (fileForStoredPath ("/kits/old/../Hat.wav") == juce::File ("/kits/Hat.wav"));
}

TEST (LetterCase, NamesInLatinGreekAndCyrillicLettersAreOneInAnyCaseInTheCLocaleToo)
{
    // In this locale the C library knows the case of the ASCII letters only, so the folding may
    // not lean on it.
    const ScopedLocale plain ("C");

    // Letters are compared one for one. Both small sigmas match the capital one, but "ß" does not
    // become "SS", and an accent is not dropped.
    const struct
    {
        const char *a, *b;
        bool areOne;
    } cases[] { { "École", "école", true },  { "ÜBER", "über", true },
                { "Øre", "øre", true },      { "ΣΕΙΣΜΌΣ", "σεισμός", true },
                { "Дым", "дым", true },      { "ǄEMAL", "ǆemal", true },
                { "Kick", "KICK", true },    { "", "", true },
                { "Kick", "Kick 2", false }, { "Kick", "", false },
                { "École", "Ecole", false }, { "Straße", "STRASSE", false },
                { "Дым", "Дом", false } };

    for (const auto& [a, b, areOne] : cases)
    {
        EXPECT_EQ (equalIgnoringLetterCase (juce::String::fromUTF8 (a), juce::String::fromUTF8 (b)), areOne)
            << a << " and " << b;
        // Asked the other way round as well, since the answer must not depend on which name comes
        // first.
        EXPECT_EQ (equalIgnoringLetterCase (juce::String::fromUTF8 (b), juce::String::fromUTF8 (a)), areOne);
    }
}

TEST (LetterCase, FoldsTheCasesOfEveryLetterThatTheCLibraryKnowsInAUtf8Locale)
{
    const ScopedLocale utf8 ("C.UTF-8");

    if (! utf8.isAvailable)
        GTEST_SKIP() << "no C.UTF-8 locale here";

    const auto isTurkishI = [] (std::wint_t c) { return c == 0x130 || c == 0x131; }; // folded only for Turkish
    const auto fold = [] (std::wint_t letter) { return foldLetterCase (static_cast<juce::juce_wchar> (letter)); };

    // Later versions of Unicode add case pairs elsewhere, which a newer C library knows before the table does; in
    // these blocks, the Latin, Greek and Cyrillic letters, the pairs are settled.
    const auto isInSettledBlock = [] (std::wint_t c)
    { return c < 0x250 || (c >= 0x370 && c < 0x530) || (c >= 0x1E00 && c < 0x2000); };
    auto numFolded = 0;

    for (std::wint_t c = 0; c < 0x110000; ++c)
    {
        // The values from 0xD800 to 0xDFFF are halves of UTF-16 pairs, not characters.
        if ((c >= 0xD800 && c < 0xE000) || isTurkishI (c))
            continue;

        const auto folded = static_cast<std::wint_t> (fold (c));
        numFolded += folded != c ? 1 : 0;

        if (isInSettledBlock (c))
        {
            // A letter and its other case must meet in one folded form: for "A", the fold of "a"
            // has to equal the fold of "A".
            EXPECT_EQ (fold (std::towlower (c)), fold (c)) << std::hex << c;
            EXPECT_EQ (fold (std::towupper (c)), fold (c)) << std::hex << c;
        }

        // Checked in the other blocks too, where a letter may stay unfolded but may not join a
        // stranger. Both comparisons are needed: the two small sigmas share only their capital,
        // while the Kelvin sign and "k" share only their small letter.
        EXPECT_TRUE (folded == c || std::towupper (folded) == std::towupper (c)
                     || std::towlower (folded) == std::towlower (c))
            << std::hex << c << " folds to a letter of its own";
    }

    // A fold that changed nothing would satisfy the check just above, so the count makes sure that
    // letters were folded at all.
    EXPECT_GT (numFolded, 1000);
}

TEST (KnownFolders, LieInTheSandboxWhileTestsRun)
{
    for (const auto& folder : { userApplicationDataFolder(), commonApplicationDataFolder(), documentsFolder() })
        EXPECT_TRUE (folder.isAChildOf (Sandbox::home())) << folder.getFullPathName();
}

TEST (KnownFolders, AreTheSystemsOwnOtherwise)
{
    using juce::File;
    // From here the functions lead to the user's real folders, so the lines below compare paths
    // and must not write anything.
    setEnvironmentVariable (testHomeVariable, {});

    EXPECT_TRUE (userApplicationDataFolder() == File::getSpecialLocation (File::userApplicationDataDirectory));
    EXPECT_TRUE (commonApplicationDataFolder() == File::getSpecialLocation (File::commonApplicationDataDirectory));
    EXPECT_TRUE (documentsFolder() == File::getSpecialLocation (File::userDocumentsDirectory));
}

TEST (WriteWholeFile, CreatesTheFolderAndReplacesALongerFile)
{
    const auto file = Sandbox::home().getChildFile ("new/folder/file.txt");

    // The texts get shorter, so a rest of the one before would show behind the next. The first
    // round also has to make both folders, and the last must leave an empty file, not none.
    for (const auto* text : { "a long first text", "short", "" })
    {
        EXPECT_TRUE (writeWholeFile (file, text));
        EXPECT_EQ (file.loadFileAsString(), text);
        EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("new/folder/file.txt"));
    }
}

TEST (WriteWholeFile, FailsWhenSomethingIsInTheWay)
{
    const auto blocked = Sandbox::home().getChildFile ("blocked"), folder = Sandbox::home().getChildFile ("folder");
    blockFolder (blocked);
    folder.createDirectory();

    EXPECT_FALSE (writeWholeFile (blocked.getChildFile ("file.txt"), "text"));
    // The folder is empty, so nothing inside it would stop a careless replacement; hence the check
    // that it still stands.
    EXPECT_FALSE (writeWholeFile (folder, "text"));
    EXPECT_TRUE (folder.isDirectory());
    // Only files are listed, which is why "folder" is missing here, and "blocked" is the file that
    // stands where a folder was needed.
    EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("blocked"));
}

TEST (WriteWholeFile, KeepsTheOldFileWhenTheDiskFills)
{
    if (! FullDisk::isAvailable)
        GTEST_SKIP();

    const auto file = Sandbox::home().getChildFile ("file.txt");
    ASSERT_TRUE (writeWholeFile (file, "good"));

    // No room at all, then room for a part of a text that would fit into a stream's buffer, and of one that would not.
    for (const auto& [room, length] : { std::pair { 0u, 100 }, { 50u, 100 }, { 50u, 100000 } })
    {
        // A short text can wait in the stream's buffer, so its failure may show only at the flush,
        // while the long one already fails as it is written. Both have to be noticed before the
        // old file is replaced.
        const auto text = juce::String::repeatedString ("x", length);

        EXPECT_FALSE (onFullDisk (room, [&] { return writeWholeFile (file, text); }));
        EXPECT_EQ (file.loadFileAsString(), "good");
        EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("file.txt"));
    }
}

TEST (WriteWholeFile, ReplacesOnlyTheFileThatStoodThereAsItBegan)
{
    // Another program writes the file while the new one is being written.
    struct OtherProgram final : DiskSteps
    {
        bool allows (Step step, const juce::File& file) override
        {
            // Strikes as the scratch file is flushed, when the new text is complete but not yet
            // under its name. Other steps pass untouched, and the step is refused only if the
            // other program's own write fails.
            return step != Step::flush || file == target || target.replaceWithText ("theirs");
        }

        juce::File target = Sandbox::home().getChildFile ("file.txt");
    } otherProgram;

    // The empty text stands for no file at all: one that appears where there was none must be
    // spared just like one that was changed.
    for (const auto* before : { "", "ours" })
    {
        Sandbox::clear();

        ASSERT_TRUE (*before == 0 || writeWholeFile (otherProgram.target, before));

        const DiskSteps::StandIn standIn (otherProgram);
        EXPECT_FALSE (writeWholeFile (otherProgram.target, "new"));
        EXPECT_EQ (otherProgram.target.loadFileAsString(), "theirs");
        EXPECT_THAT (filesBelow (Sandbox::home()), ElementsAre ("file.txt"));
    }
}

TEST (SafeMoves, ReplaceNoFileThatTheDiskFindsUnderTheNewName)
{
    for (const auto ignoresLetterCase : { false, true })
    {
        SCOPED_TRACE (ignoresLetterCase ? "ignoring letter case" : "by letter case");
        Sandbox::clear();
        const auto folder = Sandbox::home();
        // This name begins with the Kelvin sign, a letter that folds to the same as "k" but that
        // this disk keeps apart from it.
        const auto kelvin = folder.getChildFile (juce::String::fromUTF8 ("\xe2\x84\xaaick.xml")),
                   kick = folder.getChildFile ("kick.xml");
        ASSERT_TRUE (writeWholeFile (kelvin, "Kelvin") && writeWholeFile (kick, "kick"));

        std::vector<std::pair<juce::String, juce::String>> followed;
        const auto follow = [&] (const juce::File& from, const juce::File& to)
        {
            followed.emplace_back (from.getFileName(), to.getFileName());
            return true;
        };

        SteppedDisk disk ({ .ignoresLetterCase = ignoresLetterCase });
        EXPECT_FALSE (moveWithoutReplacing (kelvin, kick));

        // The disk takes "KICK" for "kick", though not for the Kelvin sign's name, which our own names fold alike.
        EXPECT_EQ (moveWithoutReplacing (kelvin, folder.getChildFile ("KICK.xml")), ! ignoresLetterCase);
        // Where the move went through, it is undone, so that the rename below starts from the same
        // two files in both rounds.
        ASSERT_TRUE (ignoresLetterCase || moveWithoutReplacing (folder.getChildFile ("KICK.xml"), kelvin));
        const FolderLock lock (folder, {});
        // Marks where the rename's own steps begin, as the moves and the lock have taken steps of
        // their own.
        const auto stepsBefore = disk.getSteps().size();
        EXPECT_EQ (renameWithNewText (kelvin, folder.getChildFile ("KICK.xml"), "new", follow, lock) == Renamed::yes,
                   ! ignoresLetterCase);

        if (ignoresLetterCase)
        {
            // Told before anything moved.
            const std::vector rename (disk.getSteps().begin() + static_cast<std::ptrdiff_t> (stepsBefore),
                                      disk.getSteps().end());
            // Listing the folder is all that the refused rename did; it wrote no journal and moved
            // no file.
            EXPECT_TRUE (
                std::ranges::none_of (rename, [] (auto& taken) { return taken.step != DiskSteps::Step::list; }));
            EXPECT_TRUE (followed.empty());
            EXPECT_EQ (kelvin.loadFileAsString(), "Kelvin");
            EXPECT_THAT (filesBelow (folder),
                         testing::UnorderedElementsAre (kelvin.getFileName().toStdString(), "kick.xml"));

            // On this disk "KICK.xml" finds the very file that is being renamed, which is no other
            // file in the way, so a change of case alone is allowed.
            EXPECT_EQ (renameWithNewText (kick, folder.getChildFile ("KICK.xml"), "new", follow, lock), Renamed::yes);
        }

        // One entry in either round, so the refused rename was not passed on to the callback.
        EXPECT_THAT (followed, ElementsAre (std::pair (ignoresLetterCase ? "kick.xml" : kelvin.getFileName(),
                                                       juce::String ("KICK.xml"))));
        EXPECT_EQ (folder.getChildFile ("KICK.xml").loadFileAsString(), "new");
        EXPECT_EQ (filesBelow (folder).size(), 2u);
    }
}

TEST (SafeMoves, LeaveWhatAnotherProgramIsStillWritingAndClearUpWhatAKillLeft)
{
    const auto folder = Sandbox::home();
    const auto scratch = [&] (const char* extension)
    { return folder.getChildFile (juce::Uuid().toString() + extension); };
    const auto followNothing = [] (const juce::File&, const juce::File&) { return true; };

    // An earlier build left the only copy of a preset under a name like the first.
    const auto earlier = scratch (".tmp"), theirs = folder.getChildFile ("notes.partial"), left = scratch (".partial"),
               inUse = scratch (".partial"), journalInUse = scratch (".rename"),
               textOfTheRename = journalInUse.withFileExtension (".partial");

    for (const auto& file : { earlier, theirs, left, textOfTheRename })
        ASSERT_TRUE (writeWholeFile (file, "text"));

    auto written = HeldFile::create (inUse);
    auto renaming = HeldFile::create (journalInUse);
    ASSERT_TRUE (written && renaming);

    const auto kept = [] (std::initializer_list<juce::File> files)
    {
        std::vector<std::string> names;

        for (const auto& file : files)
            names.push_back (file.getFileName().toStdString());

        return testing::UnorderedElementsAreArray (names);
    };

    // The text of the rename is not held open itself. It stays because the journal with the same
    // key is, which shows that its rename is still at work.
    std::ignore = finishInterruptedWrites (folder, followNothing, FolderLock (folder, {}));
    EXPECT_THAT (filesBelow (folder), kept ({ earlier, theirs, inUse, journalInUse, textOfTheRename }));

    // Letting go of the files does not remove them; it only shows that their writers are gone. The
    // journal is empty, so it names nothing to rename and is cleared with the rest.
    written.reset();
    renaming.reset();
    std::ignore = finishInterruptedWrites (folder, followNothing, FolderLock (folder, {}));
    EXPECT_THAT (filesBelow (folder), kept ({ earlier, theirs }));
}

TEST (SafeMoves, TakeARenameThatStoppedToTheEndItWasNearer)
{
    // What a kill, a power cut or another program can leave of "Kick.xml" becoming "KICK.xml": its journal, the new
    // text, the old file out of the way, and either name.
    enum Has
    {
        newText = 1,
        oldFile = 2,
        oldName = 4,
        newName = 8,
        foreignNewName = 16,
        damagedJournal = 32,
        foreignNameThatTheDiskFolds = 64, // on a disk that ignores letter case
        givenUp = 128                     // marked as taken back, as a save that failed does first
    };

    // The old name still in place means that nothing had moved, so the rename is taken back. With
    // the old file gone from its name, the new text decides: waiting or already moved in, it is
    // taken to the end; if it is nowhere, the old file returns. A new text that still waits while
    // the new name is taken shows that the name belongs to someone else, so that file stays and
    // the old one goes back. The mark of a rename given up overrides a waiting new text.
    const struct
    {
        int has;
        const char* outcome; // the files afterwards, with their texts
        bool isFollowed;
    } cases[] { { newText | oldName, "Kick.xml=old", false },
                { newText | oldFile, "KICK.xml=new", true },
                { oldFile | newName, "KICK.xml=new", true },
                { newName, "KICK.xml=new", true },
                { oldName, "Kick.xml=old", false },
                { oldFile, "Kick.xml=old", false },
                { newText | oldFile | foreignNewName, "KICK.xml=theirs Kick.xml=old", false },
                { damagedJournal | newText | oldName, "Kick.xml=old", false },
                // As a power cut may leave the take-back of the Kelvin sign's "Kick.xml" onto "KICK.xml", which
                // "kick.xml" held: the other file is found under the new name, which the new text never had.
                { oldFile | foreignNameThatTheDiskFolds, "kick.xml=theirs \xe2\x84\xaaick.xml=old", false },
                { newText, "KICK.xml=new", true },
                // A save that could not move the new text in, nor the old file back: never the new text, as it said.
                { givenUp | newText | oldFile, "Kick.xml=old", false },
                { givenUp | newText | oldName, "Kick.xml=old", false } };

    for (const auto& [has, outcome, isFollowed] : cases)
    {
        SCOPED_TRACE (outcome);
        Sandbox::clear();
        const auto folder = Sandbox::home();
        const auto key = juce::Uuid().toString();
        // ASSERT_TRUE returns from the function it stands in, which is this lambda, so a write
        // that fails is reported but the round goes on.
        const auto write = [&] (const juce::String& name, const juce::String& text)
        { ASSERT_TRUE (writeWholeFile (folder.getChildFile (name), text)); };

        const std::string from (has & foreignNameThatTheDiskFolds ? "\xe2\x84\xaaick.xml" : "Kick.xml");
        // The lengths keep the nulls in: one, eight letters and one make 10, and "back" with its
        // null makes 5. The damaged journal breaks off inside the first name, so neither name can
        // be had from it.
        const auto journal = has & damagedJournal ? std::string ("Kick")
                                                  : from + std::string ("\0KICK.xml\0", 10)
                                                        + (has & givenUp ? std::string ("back\0", 5) : std::string());
        ASSERT_TRUE (writeWholeFile (folder.getChildFile (key + ".rename"), journal.data(), journal.size()));

        for (const auto& [bit, name, text] : { std::tuple { newText, key + ".partial", "new" },
                                               { oldFile, key + ".old", "old" },
                                               { oldName, juce::String ("Kick.xml"), "old" },
                                               { newName, juce::String ("KICK.xml"), "new" },
                                               { foreignNewName, juce::String ("KICK.xml"), "theirs" },
                                               { foreignNameThatTheDiskFolds, juce::String ("kick.xml"), "theirs" } })
            if (has & bit)
                write (name, text);

        // Set up after the files, so that they are laid out on the real disk and only the recovery
        // meets the one that ignores letter case.
        const SteppedDisk disk ({ .ignoresLetterCase = (has & foreignNameThatTheDiskFolds) != 0 });
        auto timesFollowed = 0;
        std::ignore = finishInterruptedWrites (
            folder, [&] (auto&, auto&) { return ++timesFollowed > 0; }, FolderLock (folder, {}));

        juce::StringArray files;

        // The lock was a temporary of the call above and has ended, so its file is not in this
        // list.
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
            files.add (file.getFileName() + "=" + file.loadFileAsString());

        // Sorted by letter case, capitals first, so "KICK.xml" comes before "Kick.xml", as the
        // expected texts have it.
        files.sort (false);
        EXPECT_EQ (files.joinIntoString (" "), juce::String::fromUTF8 (outcome));
        EXPECT_EQ (timesFollowed, isFollowed ? 1 : 0);
    }
}

TEST (SafeMoves, AskAgainAtTheNextOpeningWhatCouldNotFollowARename)
{
    const auto folder = Sandbox::home();
    ASSERT_TRUE (writeWholeFile (folder.getChildFile ("Kick.xml"), "old"));

    auto isWritable = false;
    const auto follow = [&] (auto&, auto&) { return isWritable; };
    // The new text is in place, but the callback said no, which is told apart from both success
    // and failure.
    ASSERT_EQ (renameWithNewText (folder.getChildFile ("Kick.xml"), folder.getChildFile ("KICK.xml"), "new", follow,
                                  FolderLock (folder, {})),
               Renamed::butNotFollowed);
    EXPECT_EQ (filesBelow (folder).size(), 2u) << "the journal stays";

    // Each opening asks the callback again, and the journal remains as long as the answer is no.
    // It is the only record that something still has to follow.
    EXPECT_FALSE (finishInterruptedWrites (folder, follow, FolderLock (folder, {})));
    EXPECT_EQ (filesBelow (folder).size(), 2u);

    isWritable = true;
    // The file was renamed long before this; all that is left is to ask once more and, on a yes,
    // to remove the journal.
    EXPECT_TRUE (finishInterruptedWrites (folder, follow, FolderLock (folder, {})));
    EXPECT_THAT (filesBelow (folder), ElementsAre ("KICK.xml"));
}
} // namespace quenza::test
