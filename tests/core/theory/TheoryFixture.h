/*
 * Provides the shared setup for the chord-theory tests. Recording listeners write down, in call
 * order, each notification a ChordObject sends, and keep the last lists, tree and circles they
 * received so tests can compare them. TheoryTest loads the shipped UI texts and chord catalogue
 * from the build data folder into a ChordFiler. It then attaches the four recorders to a
 * ChordObject, and Finger puts a fingering on the six strings before a test calls into the chord.
 * Each test then checks the chord's state against what the recorders logged.
 */
#pragma once

#include "support/QtPrinters.h"
#include "support/TempDir.h"
#include "text/UiTextTable.h"
#include "theory/ChordFiler.h"
#include "theory/ChordObject.h"
#include "theory/ChordPointerListener.h"
#include "theory/ChordSelectorListener.h"
#include "theory/ChordWindowListener.h"
#include "theory/FretboardListener.h"
#include "theory/SystemLists.h"
#include "util/ProgramFolder.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace fingrove::test {

inline UiTextTable ShippedTexts()
{
    UiTextTable table;
    // A failed load is recorded as a test failure, but the table is still returned so fixture
    // construction goes on.
    EXPECT_TRUE(table.Load(QStringLiteral(FINGROVE_BUILD_DATA "/uitext.tsv")));
    return table;
}

// Writes down, in order, everything the main window is told.
class RecordingWindow : public ChordWindowListener {
public:
    QStringList Calls;
    QStringList FoundChords;

    void SetRootButtonPictures(int index, int picture, int pressedPicture) override
    {
        Calls
            << QStringLiteral("RootPictures %1 %2 %3").arg(index).arg(picture).arg(pressedPicture);
    }
    void CaptionNoteEntries(int index, const QString& name) override
    {
        Calls << QStringLiteral("NoteEntries %1 %2").arg(index).arg(name);
    }
    void UncheckRootEntry(int index) override
    {
        Calls << QStringLiteral("UncheckRoot %1").arg(index);
    }
    void CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption) override
    {
        // The family is cast to an index into names, so this order must follow the enum's values.
        static const char* names[] = {"Major", "Minor", "Augmented"};
        Calls << QStringLiteral("ChordMenu %1 %2 %3")
                     .arg(QLatin1String(names[static_cast<int>(family)]))
                     .arg(index)
                     .arg(caption);
    }
    void ShowFoundChords(const QStringList& lines) override
    {
        FoundChords = lines;
        // The lines are joined with '|' inside brackets, so an empty result logs exactly
        // "FoundChords []", as the not-found test expects.
        Calls << QStringLiteral("FoundChords [%1]").arg(lines.join(QStringLiteral("|")));
    }
    void ClearChordName() override { Calls << QStringLiteral("ClearChordName"); }
    void HideRootPicture() override { Calls << QStringLiteral("HideRootPicture"); }
    void WriteNotes(int flag) override { Calls << QStringLiteral("WriteNotes %1").arg(flag); }
    void EnableFileChoice(bool enable) override
    {
        Calls << QStringLiteral("EnableFileChoice %1").arg(enable ? "true" : "false");
    }
    void ShowBankNumber(int page) override { Calls << QStringLiteral("BankNumber %1").arg(page); }
    void ShowStoredChordPicture(int index, bool visible) override
    {
        Calls << QStringLiteral("Picture %1 %2").arg(index).arg(visible ? "shown" : "hidden");
    }
    void DisplaySavedChord(int slot) override
    {
        Calls << QStringLiteral("DisplaySavedChord %1").arg(slot);
    }
};

class RecordingFretboard : public FretboardListener {
public:
    QStringList Calls;
    void SeeChordNotes(int visible) override
    {
        Calls << QStringLiteral("SeeChordNotes %1").arg(visible);
    }
};

class RecordingPointer : public ChordPointerListener {
public:
    QList<int> ChordNumbers;
    QList<int> Counts;
    void SetChordNumber(int chordNumber) override { ChordNumbers << chordNumber; }
    void ChordCountChanged(int count) override { Counts << count; }
};

class RecordingSelector : public ChordSelectorListener {
public:
    QStringList Calls;
    QList<ScaleEntry> Scales;
    QStringList FirstNotes;
    QList<SelectorLine> Tree;
    // Value-initialised, so until ShowNoteCircles arrives every circle equals NoteCircle{}; the
    // no-scale SelectRoot check relies on this.
    std::array<NoteCircle, 12> Circles{};
    // What a click on the tree's first line does (the window's own handler).
    std::function<void(const SelectorLine&)> OnFirstLineClick;

    void FillScaleList(const QList<ScaleEntry>& entries) override
    {
        Scales = entries;
        Calls << QStringLiteral("FillScaleList %1").arg(entries.size());
    }
    void FillFirstNoteList(const QStringList& names) override
    {
        FirstNotes = names;
        Calls << QStringLiteral("FillFirstNoteList %1").arg(names.join(u' '));
    }
    void SetFirstNoteName(int index, const QString& name) override
    {
        Calls << QStringLiteral("FirstNoteName %1 %2").arg(index).arg(name);
    }
    void ShowFirstNoteList(bool visible) override
    {
        Calls << QStringLiteral("ShowFirstNoteList %1").arg(visible ? "true" : "false");
    }
    void ShowTree(const QList<SelectorLine>& lines) override
    {
        Tree = lines;
        Calls << QStringLiteral("ShowTree %1").arg(lines.size());
    }
    void SelectFirstTreeLine() override
    {
        Calls << QStringLiteral("SelectFirstTreeLine");
        // The handler runs only when a test has set it and the tree has a line. SelectRoot's
        // selection can then make that line's chord current, and the circles it draws next follow
        // that chord.
        if (OnFirstLineClick && !Tree.isEmpty())
            OnFirstLineClick(Tree.first());
    }
    void ShowNoteCircles(const std::array<NoteCircle, 12>& circles) override
    {
        Circles = circles;
        Calls << QStringLiteral("ShowNoteCircles");
    }
};

// The shipped texts and chord catalogue, a chord object whose listeners record
// what they are told, and helpers to put a fingering on the strings.
class TheoryTest : public ::testing::Test {
protected:
    // Standard tuning, strings 1..6 from the low E side.
    static constexpr std::array<int, 6> Standard = {8, 13, 18, 23, 27, 32};

    void SetUp() override
    {
        const ProgramFolder folder(QStringLiteral(FINGROVE_BUILD_DATA), m_user.Path());
        const auto error = SystemLists(folder).FillChordData(filer);
        // Stops the test here if the catalogue did not load, printing its description, since every
        // later check reads the filer.
        ASSERT_EQ(error.Number, 0) << error.Description.toStdString();
        // Listeners are attached only after the catalogue is filled.
        chord.SetListeners({&window, &fretboard, &selector, &pointer});
    }

    // Puts a fingering on slot Selection(): one character a string from the low
    // E side, a fret digit, "x" muted or "-" no note chosen (the string keeps
    // its open note, which must not count).
    void Finger(const char* frets, const std::array<int, 6>& openStrings = Standard)
    {
        for (int s = 1; s <= 6; ++s) {
            const char c = frets[s - 1];
            const int open = openStrings[static_cast<size_t>(s - 1)];
            // Muted and no-note strings still get fret 0 and their open note, so only the mute
            // state tells them apart from a sounding open string.
            if (c == 'x' || c == '-') {
                chord.SetMute(s, c == 'x' ? StringState::Muted : StringState::NoNote);
                chord.SetFret(s, 0);
                chord.SetNote(s, open);
            } else {
                chord.SetMute(s, StringState::Sounds);
                // One character is one fret, so only frets 0 to 9 can be written. For example,
                // with "x32010" string 2 gets fret 3 and note 13 + 3 = 16.
                chord.SetFret(s, c - '0');
                chord.SetNote(s, open + (c - '0'));
            }
        }
    }

    // Type index by short name, checked to be in the catalogue.
    int Type(const char* shortName) const
    {
        const int k = filer.ChrdTypeByStr(QString::fromUtf8(shortName));
        // Checks that the name round-trips, so a misspelt short name fails here instead of quietly
        // giving a wrong type index.
        EXPECT_EQ(filer.ShortName(k), QString::fromUtf8(shortName));
        return k;
    }

    // A fresh temporary folder serves as the user folder for ProgramFolder, so no test reads or
    // writes real user files.
    TempDir m_user;
    UiTextTable texts = ShippedTexts();
    ChordFiler filer{texts};
    // Tests assign this after the chord is built to change which task FindChord runs in.
    Task taskMode = Task::UnknownChords;
    RecordingWindow window;
    RecordingFretboard fretboard;
    RecordingSelector selector;
    RecordingPointer pointer;
    // Declared last, so texts, filer and taskMode are built before the chord that takes them, and
    // the chord is destroyed before the listeners it calls.
    ChordObject chord{filer, texts, taskMode};
};

} // namespace fingrove::test
