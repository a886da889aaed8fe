#pragma once

#include "theory/ChordWindowListener.h"

#include <QString>
#include <array>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fingrove {

// The main window's menu bar: File, Edit, Root, Chord, Task, Play, Setup,
// Transpose and Help. Entries carry their design names as object names
// ("NewM", "FileChoice_0"); the text table captions them by these names. The
// accessors hand out the entries kept as the menus are built, never null; an
// index outside an entry array is a programming error.
class MainMenus {
public:
    // The Edit menu's entries for the task commands ("StoreM", "RestartM",
    // "DeleteM", "DeleteAllM") and the chord clipboard ("PasteM", "Copy2M").
    struct EditEntrySet {
        QAction* CopyScreen = nullptr;
        QAction* Store = nullptr;
        QAction* Restart = nullptr;
        QAction* Delete = nullptr;
        QAction* DeleteAll = nullptr;
        QAction* Paste = nullptr;
        QAction* Copy = nullptr;
    };
    // The Setup menu's entries ("MIDIMenu", "StrumMenu", "TuningMenu",
    // "BackMenu", "SeqM").
    struct SetupEntrySet {
        QAction* MidiSetup = nullptr;
        QAction* StrumSetup = nullptr;
        QAction* Tuner = nullptr;
        QAction* GuitarPicture = nullptr;
        QAction* Sequencer = nullptr;
    };
    // The Help menu's entries ("HelpContents", "HelpSearch", "HelpHowTo",
    // "Lessons", "JazzHelp", "DemoHelp", "HelpAbout", "HelpWeb").
    struct HelpEntrySet {
        QAction* Contents = nullptr;
        QAction* Search = nullptr;
        QAction* HowTo = nullptr;
        QAction* Lessons = nullptr;
        QAction* BackingTrackDemo = nullptr;
        QAction* StandardChordsDemo = nullptr;
        QAction* About = nullptr;
        QAction* WebPage = nullptr;
    };

    // Builds the menus on `bar`. Exit and About are the only entries enabled
    // from the start; the tasks enable the rest.
    explicit MainMenus(QMenuBar* bar);

    // File ("NewM", "FileChoice" 0..3, "PrintChoice" 0..1, "ExitChoice").
    QAction* NewEntry() const { return m_newEntry; }
    QAction* FileEntry(int index) const { return At(m_fileEntries, index); }
    QAction* PrintEntry(int index) const { return At(m_printEntries, index); }
    QAction* ExitEntry() const { return m_exitEntry; }
    const EditEntrySet& EditEntries() const { return m_editEntries; }
    // The Edit menu, which the sequencer grid pops up on a right click.
    QMenu* EditMenu() const { return m_editMenu; }
    // Root ("key" 0..11) and Transpose ("Trans" 0..11).
    QAction* RootMenuEntry(int index) const { return At(m_rootEntries, index); }
    QAction* TransposeMenuEntry(int index) const { return At(m_transposeEntries, index); }
    QMenu* TransposeMenu() const { return m_transposeMenu; }
    // Entry `index` of a Chord menu family (of ChordMenuEntries(family)); the
    // entries the catalogue does not fill stay hidden.
    QAction* ChordMenuEntry(ChordMenuFamily family, int index) const;
    int ChordMenuEntries(ChordMenuFamily family) const;
    QAction* DiminishedMenuEntry() const { return m_diminishedEntry; }
    // Task ("TaskMenu" 0..4) and Play ("StrumM", "SoundMenu").
    QAction* TaskMenuEntry(int index) const { return At(m_taskEntries, index); }
    QAction* StrumMenuEntry() const { return m_strumEntry; }
    QAction* SoundMenuEntry() const { return m_soundEntry; }
    const SetupEntrySet& SetupEntries() const { return m_setupEntries; }
    const HelpEntrySet& HelpEntries() const { return m_helpEntries; }

    // Root and Transpose entry `index` take clicks (or rest), unchecked.
    void EnableNoteEntries(int index, bool on) const;
    // Root and Transpose entry `index` show note `name` ("&A" for natural notes).
    void CaptionNoteEntries(int index, const QString& name) const;
    // An index outside the Root menu (no root chosen) is passed over.
    void UncheckRootEntry(int index) const;
    // A catalogue with more types than the menu has room for shows those that fit.
    void CaptionChordMenu(ChordMenuFamily family, int index, const QString& caption) const;
    // The Chord menu's families and Diminished take clicks, or rest.
    void EnableChordMenus(bool on) const;

private:
    // Element `index` of an entry array; the index is the caller's promise.
    template <typename Entries>
    static typename Entries::value_type At(const Entries& entries, int index)
    {
        Q_ASSERT(index >= 0 && size_t(index) < entries.size());
        return entries[size_t(index)];
    }

    QMenu* AddMenu(QMenu* parentMenu, const QString& name);
    void BuildFile();
    void BuildEdit();
    // Root ("KeyList") or Transpose: twelve checkable note entries.
    QMenu* BuildNoteMenu(const QString& menuName, const QString& entryName,
                         std::array<QAction*, 12>& entries);
    // The Chord name menu: the major, minor and augmented families and Diminished.
    void BuildChordMenus();
    void BuildTaskAndPlay();
    void BuildSetup();
    void BuildHelp();

    QMenuBar* m_bar;
    QAction* m_newEntry = nullptr;
    std::array<QAction*, 4> m_fileEntries{};
    std::array<QAction*, 2> m_printEntries{};
    QAction* m_exitEntry = nullptr;
    EditEntrySet m_editEntries;
    QMenu* m_editMenu = nullptr;
    std::array<QAction*, 12> m_rootEntries{};
    std::array<QAction*, 12> m_transposeEntries{};
    QMenu* m_transposeMenu = nullptr;
    std::array<QMenu*, 3> m_chordMenus{};
    std::array<std::vector<QAction*>, 3> m_chordEntries;
    QAction* m_diminishedEntry = nullptr;
    std::array<QAction*, 5> m_taskEntries{};
    QAction* m_strumEntry = nullptr;
    QAction* m_soundEntry = nullptr;
    SetupEntrySet m_setupEntries;
    HelpEntrySet m_helpEntries;
};

} // namespace fingrove
