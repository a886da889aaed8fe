#pragma once

#include "util/ProgramFolder.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fingrove {

class SettingsStore;

// One item of the strum list: a strum's title, its level in the tree (1, or 2
// under the level-1 item before it) and the attack it is played with.
struct StrumListItem {
    QString Title;
    int Indent = 1;
    int Attack = 128;
};

// Where the strum at a list position is kept.
struct StrumLocation {
    QString Path;
    int Section = 0;
};

// The strum catalogue behind the main window's strum list: the strums that come
// with the program (STRUM.INI), those of the current chord sequence (SONG.INI,
// listed only while the sequencer is active or a sequence is loading) and the
// user's own (the custom strum file), in this order.
class StrumListClass {
public:
    // The list position that stands for the strum editor's working copy.
    static constexpr int EditorPosition = 16383;
    // The attack slider's range: a quarter of the stored delays to two and a
    // half times them; 128 plays them as stored.
    static constexpr int LowestAttack = 32;
    static constexpr int HighestAttack = 320;

    static const QString StandardFile; // "\Picks\STRUM.INI"
    static const QString SongFile;     // "\Picks\SONG.INI"
    static const QString EditorFile;   // "\Picks\TEMP.INI"
    static const QString TemplateFile; // "\Picks\custom.ini"
    static const QString PicksFolder;  // "\Picks"
    static const QString DefaultCustomStrumFile;

    // `songStrumsListed` answers whether SONG.INI belongs in the list (the
    // sequencer is the active task or a sequence file is being loaded); without
    // it SONG.INI is never listed.
    explicit StrumListClass(ProgramFolder folder, std::function<bool()> songStrumsListed = {});

    int StandardStrumCount = 0;
    int SongStrumCount = 0;
    int CustomStrumCount = 0;

    // The custom strum file, relative to the Picks folder with a leading
    // backslash, as the settings store keeps it ("Strums" / "Custom").
    QString CustomStrumFile = DefaultCustomStrumFile;

    // Rebuilds the whole list.
    void Init();
    // Rebuilds the list from the SONG.INI strums on (the standard strums stay).
    void AddSong();
    // Rebuilds the list from the custom strums on.
    void AddCustom();
    // Appends the strums of a strum file; `count` receives its "[Init]" "Number".
    // A missing file adds nothing. A strum without "Attack" gets 128, and any
    // level but 2 is level 1.
    void AddStrumFile(const QString& path, int& count);

    const std::vector<StrumListItem>& Items() const { return m_items; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // The attack kept with the item (128 for a position outside the list).
    int Attack(int position) const;
    // The attack slider stores its value with the item until the list is rebuilt.
    void SetAttack(int position, int value);

    // The file and section of list position `position`. The editor's position
    // (16383) names section 16383 of TEMP.INI, which is deleted first; a
    // negative position names the first standard strum.
    StrumLocation DecideFile(int position) const;

    // The full path of the custom strum file.
    QString CustomStrumPath() const;
    // The strum files ("*.stm") of the Picks folder, the user's and the shipped
    // ones together, sorted without regard to case.
    QStringList StrumFiles() const;
    // The position in `fileNames` of the custom strum file (names compared
    // without regard to case); -1 when it is not there.
    int CheckStrumAbsence(const QStringList& fileNames) const;

    // Start-up: takes the custom strum file from the settings store; when the
    // Picks folder has no such strum file, the template custom.ini is copied to
    // Custom.stm in the user's Picks folder (an existing Custom.stm is kept as it
    // is) and that becomes the custom strum file, stored back in the settings.
    // Returns false when the template could not be copied.
    bool StartUpCustomFile(SettingsStore& settings);
    // Keeps the custom strum file in use for the next run.
    void StoreCustomFile(SettingsStore& settings) const;

private:
    void Truncate(int count);

    ProgramFolder m_folder;
    std::function<bool()> m_songStrumsListed;
    std::vector<StrumListItem> m_items;
};

} // namespace fingrove
