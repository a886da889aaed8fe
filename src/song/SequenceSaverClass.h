#pragma once

#include "sequence/SequenceFileData.h"

#include <QString>
#include <optional>

namespace fingrove {

class Dialogs;
class Fretboard;
class MCIClass;
class ProgramFolder;
class RunModels;
class SequenceLoadHost;
class UiTextTable;
struct RunVariables;

// Saves and loads the whole working state as one chord-sequence file: the
// title and notes, the guitar's tuning and capo, the stored chords, the
// cells, the strums the cells use and the accompaniment settings.
//
// A fresh instance serves one command; it starts from the sequence's file
// name. A file is read whole before anything is changed, so a damaged file
// leaves the program as it was; a save replaces the old file in one step or
// not at all.
class SequenceSaverClass {
public:
    static constexpr const char* Untitled = "Untitled.fgs";
    static constexpr const char* Filter = "Chords(*.fgs)|*.fgs";
    // The notes keep room for the version tag at the end of their line.
    static constexpr int NotesLength = 250;

    // `host` (the windows) may be missing: then the load changes the models only.
    SequenceSaverClass(RunModels& models, RunVariables& run, const UiTextTable& texts,
                       Dialogs& dialogs, const ProgramFolder& folder, Fretboard& board,
                       MCIClass& engine, SequenceLoadHost* host = nullptr);

    // Offers to save unsaved stored chords; Yes saves.
    void TestSave();
    // Saves under the sequence's file name; a sequence never saved asks for
    // title, notes and file name first. False when nothing was written.
    bool Save();
    // Asks for title, notes and file name, then saves.
    bool SaveAs();
    // Loads the file `name`: a path, a name in the program folder written
    // with a leading backslash ("\Sequences\Pentatonic.fgs"), or empty to ask
    // for one. False when nothing was loaded.
    // Where the open dialog starts: the user's sequences (the shipped ones
    // until the user has saved one), or always the lessons that come with
    // the program.
    enum class OpenFrom { UserSequences, Lessons };
    bool Retrieve(const QString& name = QString(), OpenFrom from = OpenFrom::UserSequences);

    // The working state as a file holds it, and a whole read file put into
    // the models (and shown through the host).
    SequenceFileData Gather();
    void Apply(const SequenceFileData& data);

    // The file name this command works on.
    const QString& FileName() const { return m_fileName; }
    // The revision letter of the file loaded last ('a' for the oldest files).
    char16_t FileRevision() const { return m_revision; }

private:
    QString VersionTag() const;
    // The accompaniment settings in force.
    SequenceFileData::Accompaniment Backing() const;
    QString OpenFolder(OpenFrom from) const;
    QString SaveFolder() const;
    // The title and notes asked for a file never saved; nothing when the
    // user cancels either prompt.
    struct TitleAndNotes {
        QString Title;
        QString Notes;
    };
    std::optional<TitleAndNotes> AskTitleAndNotes();
    void ApplyAccompaniment(const SequenceFileData::Accompaniment& backing);
    void ShowFileError(const QString& path, int number, const QString& description);

    RunModels& m_models;
    RunVariables& m_run;
    const UiTextTable& m_texts;
    Dialogs& m_dialogs;
    const ProgramFolder& m_folder;
    Fretboard& m_board;
    MCIClass& m_engine;
    SequenceLoadHost* m_host;
    QString m_fileName;
    char16_t m_revision = u'h';
};

} // namespace fingrove
