#include "song/SequenceSaverClass.h"

#include "guitar/Fretboard.h"
#include "program/Dialogs.h"
#include "program/ErrorClass.h"
#include "program/RunModels.h"
#include "program/RunVariables.h"
#include "program/Version.h"
#include "sequence/BankBlock.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sequence/SequenceFile.h"
#include "sequence/StrumLoading.h"
#include "song/SequenceLoadHost.h"
#include "sound/MCIClass.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"
#include "theory/ChordObject.h"
#include "util/ProgramFolder.h"

#include <QDir>
#include <algorithm>

namespace fingrove {

namespace {

const QString SequencesFolder = QStringLiteral("\\Sequences");

constexpr char16_t AccompanimentRevision = u'h';

// The first and last open strings of the guitar and the entry holding the
// tuning choice.
constexpr int FirstString = 1;
constexpr int TuningChoiceEntry = 7;

} // namespace

SequenceSaverClass::SequenceSaverClass(RunModels& models, RunVariables& run,
                                       const UiTextTable& texts, Dialogs& dialogs,
                                       const ProgramFolder& folder, Fretboard& board,
                                       MCIClass& engine, SequenceLoadHost* host)
    : m_models(models), m_run(run), m_texts(texts), m_dialogs(dialogs), m_folder(folder),
      m_board(board), m_engine(engine), m_host(host), m_fileName(models.Sequence().Filename)
{
}

void SequenceSaverClass::TestSave()
{
    if (m_models.Chord().Count() <= 0 || m_models.Sequence().Change != -1)
        return;
    const DialogAnswer answer = m_dialogs.MessageBox(m_texts.UiText(TextId::SaveChordsQuestion),
                                                     m_texts.UiText(TextId::SaveChordsWarningTitle),
                                                     DialogButtons::YesNo, DialogIcon::Warning);
    if (answer == DialogAnswer::Yes)
        Save();
}

bool SequenceSaverClass::SaveAs()
{
    m_fileName = QString::fromLatin1(Untitled);
    return Save();
}

bool SequenceSaverClass::Save()
{
    SequenceClass& sequence = m_models.Sequence();
    // The notes give way to the version tag that follows them on their line:
    // cut any longer, the tag would fall off and the file read as the oldest.
    sequence.SongName = sequence.SongName.left(SequenceFile::TitleLength);
    sequence.Comments = sequence.Comments.left(NotesLength);

    // What the file is saved under; the sequence takes it once the file is written.
    TitleAndNotes named{sequence.SongName, sequence.Comments};
    if (m_fileName == QLatin1String(Untitled)) {
        // Cancel at any prompt ends Save As and changes nothing.
        const std::optional<TitleAndNotes> asked = AskTitleAndNotes();
        if (!asked) {
            m_fileName = sequence.Filename;
            return false;
        }
        named = *asked;
        FileDialogRequest request;
        request.Title = m_texts.UiText(TextId::SaveChordsTitle);
        request.Open = false;
        request.Filter = QString::fromLatin1(Filter);
        request.StartFolder = SaveFolder();
        request.SuggestedName = sequence.Filename;
        const std::optional<QString> chosen = m_dialogs.FileDialog(request);
        if (!chosen || chosen->isEmpty()) {
            m_fileName = sequence.Filename;
            return false;
        }
        m_fileName = *chosen;
    }

    const TitleAndNotes before{sequence.SongName, sequence.Comments};
    sequence.SongName = named.Title;
    sequence.Comments = named.Notes;
    FileError error;
    if (!SequenceFile::Save(m_fileName, Gather(), VersionTag(), &error)) {
        // The old file is whole; the sequence still counts as unsaved.
        ShowFileError(m_fileName, error.Number, error.Description);
        sequence.SongName = before.Title;
        sequence.Comments = before.Notes;
        m_fileName = sequence.Filename;
        return false;
    }
    sequence.Change = 0;
    sequence.Filename = m_fileName;
    return true;
}

std::optional<SequenceSaverClass::TitleAndNotes> SequenceSaverClass::AskTitleAndNotes()
{
    const SequenceClass& sequence = m_models.Sequence();
    const QString caption = m_texts.UiText(TextId::SaveChordsTitle);
    const std::optional<QString> title =
        m_dialogs.InputBox(m_texts.UiText(TextId::SequenceTitlePrompt), caption, sequence.SongName);
    if (!title)
        return std::nullopt;
    const std::optional<QString> notes =
        m_dialogs.InputBox(m_texts.UiText(TextId::SequenceNotesPrompt), caption, sequence.Comments);
    if (!notes)
        return std::nullopt;
    const QString shortTitle = title->left(SequenceFile::TitleLength).trimmed();
    const QString shortNotes = notes->left(NotesLength).trimmed();
    return TitleAndNotes{
        shortTitle.isEmpty() ? m_texts.UiText(TextId::UntitledSequence) : shortTitle,
        shortNotes.isEmpty() ? m_texts.UiText(TextId::TakeGuitarAndStrumHint) : shortNotes};
}

bool SequenceSaverClass::Retrieve(const QString& name, OpenFrom from)
{
    TestSave();

    QString path = name;
    if (path.isEmpty()) {
        FileDialogRequest request;
        request.Title = m_texts.UiText(TextId::RetrieveChordsTitle);
        request.Open = true;
        request.Filter = QString::fromLatin1(Filter);
        request.StartFolder = OpenFolder(from);
        const std::optional<QString> chosen = m_dialogs.FileDialog(request);
        if (!chosen || chosen->isEmpty())
            return false;
        path = *chosen;
    } else if (path.startsWith(u'\\')) {
        path = m_folder.ReadPath(path);
    }

    // The whole file is read before anything changes; what an older file
    // does not hold keeps its present value.
    SequenceFileData data;
    data.Backing = Backing();
    FileError error;
    if (!SequenceFile::Load(path, data, &error)) {
        ShowFileError(path, error.Number, error.Description);
        return false;
    }
    m_fileName = path;
    Apply(data);
    return true;
}

SequenceFileData SequenceSaverClass::Gather()
{
    SequenceFileData data;
    SequenceClass& sequence = m_models.Sequence();
    data.Title = sequence.SongName;
    data.Notes = sequence.Comments.left(NotesLength);

    data.Capo = m_board.CapoFretPosition;
    for (size_t i = 0; i < data.OpenStrings.size(); ++i)
        data.OpenStrings[i] =
            static_cast<int16_t>(m_board.OpenString(FirstString + static_cast<int>(i)));
    data.TuningChoice = static_cast<int16_t>(m_board.OpenString(TuningChoiceEntry));

    BankBlock::Gather(m_models.Chord(), data);

    data.Cells.clear();
    for (int i = 0; i <= sequence.Last; ++i)
        data.Cells.push_back(i < sequence.CellCount() ? sequence.Cell(i) : SequenceCell{});

    // The pick table decides which strums count as used and what they are called.
    m_models.Picks().GatherFileBlock(data);

    data.Backing = Backing();
    return data;
}

SequenceFileData::Accompaniment SequenceSaverClass::Backing() const
{
    const AccompanimentSettings& jazz = m_engine.Jazz;
    SequenceFileData::Accompaniment backing;
    backing.ScaleChance = jazz.ScaleChance;
    backing.NumberNotes = jazz.NumberNotes;
    backing.NoteMask = jazz.NoteMask;
    backing.NoteMaskProb = jazz.NoteMaskProb;
    backing.JazzVol = m_engine.Sound.JazzVol;
    backing.GuitarVol = m_engine.Sound.GuitarVol;
    backing.JazzInstrType = m_engine.Sound.JazzInstrType;
    backing.JazzSequence = jazz.JazzSequence;
    backing.JazzOctave = jazz.JazzOctave;
    backing.Scale = jazz.ChdSelect;
    backing.ScaleRoot = jazz.ChdSelectRoot;
    return backing;
}

void SequenceSaverClass::Apply(const SequenceFileData& data)
{
    m_revision = data.Revision;
    const bool sequencerRuns = m_run.TaskMode == Task::Sequencer;
    if (sequencerRuns) {
        SequenceClass& old = m_models.Sequence();
        old.SetStart(1);
        old.SetFinish(old.Last);
        if (m_host)
            m_host->ClearSequencerGrid();
    }

    m_run.SequenceLoading = -1;
    // Fresh chords, sequence and pick table; the sequencer stays the task in force.
    const int16_t active = m_models.Sequence().Active;
    m_models.ResetChordObject();
    SequenceClass& sequence = m_models.Sequence();
    sequence.Active = active;
    // The note names follow the fresh spellings before the file's are applied.
    m_models.Chord().ApplyBlackKeySpellings();
    if (m_host)
        m_host->BankEmptied();

    sequence.SongName = data.Title;
    sequence.Comments = data.Notes;
    m_board.CapoFretPosition = data.Capo;
    for (size_t i = 0; i < data.OpenStrings.size(); ++i)
        m_board.SetOpenString(FirstString + static_cast<int>(i), data.OpenStrings[i]);
    m_board.SetOpenString(TuningChoiceEntry, data.TuningChoice);

    // The blocks go to their models as they were read; the strums the cells
    // use come back through SONG.INI and the rebuilt strum list.
    BankBlock::Apply(data, m_models.Chord());
    sequence.TakeCells(data.Cells);
    const std::vector<std::vector<int>> strumCells =
        m_models.Picks().TakeFileBlock(data, SequenceFile::PickRevision(data.Revision));
    const int strumShown = RestoreSongStrums(m_models, m_run, strumCells);
    if (m_host)
        m_host->StrumListRebuilt(strumShown);
    if (SequenceFile::RevisionAtLeast(data.Revision, AccompanimentRevision))
        ApplyAccompaniment(data.Backing);

    if (m_host) {
        m_host->RetuneGuitar();
        if (sequencerRuns)
            m_host->InitializeSequencer();
        else
            m_host->ShowSequencerTab();
    }
    sequence.Filename = m_fileName;
    m_engine.Events().LetEventsRun();

    if (!sequence.Comments.isEmpty()) {
        m_dialogs.MessageBox(sequence.Comments, QString(), DialogButtons::Ok,
                             DialogIcon::Information);
        if (m_host)
            m_host->ShowTutorial(sequence.Comments);
    }
    m_run.SequenceLoading = 0;
    sequence.Change = 0;
}

void SequenceSaverClass::ApplyAccompaniment(const SequenceFileData::Accompaniment& backing)
{
    AccompanimentSettings& jazz = m_engine.Jazz;
    jazz.ScaleChance = backing.ScaleChance;
    jazz.NumberNotes = backing.NumberNotes;
    jazz.NoteMask = backing.NoteMask;
    jazz.NoteMaskProb = backing.NoteMaskProb;
    jazz.JazzSequence = backing.JazzSequence;
    jazz.JazzOctave = backing.JazzOctave;
    jazz.ChdSelect = backing.Scale;
    jazz.ChdSelectRoot = backing.ScaleRoot;
    m_engine.Sound.JazzVol = backing.JazzVol;
    m_engine.Sound.GuitarVol = backing.GuitarVol;
    m_engine.Sound.JazzInstrType = backing.JazzInstrType;
    m_engine.SetMonteCarlo();
    if (m_host)
        m_host->AccompanimentLoaded();
}

QString SequenceSaverClass::VersionTag() const
{
    // Without its tag a file would read back as the oldest revision.
    return m_run.VersionTag.size() == SequenceFile::TagLength ? m_run.VersionTag
                                                              : ProgramVersionTag();
}

QString SequenceSaverClass::OpenFolder(OpenFrom from) const
{
    // Sequences are opened from the user's folder when there is one, else
    // from the shipped examples; the lessons always from the shipped ones.
    if (from == OpenFrom::Lessons)
        return ResolvePath(m_folder.ShippedDir(), SequencesFolder);
    return m_folder.ReadDir(SequencesFolder);
}

QString SequenceSaverClass::SaveFolder() const
{
    // Sequences are always saved to the user's folder.
    const QString folder = m_folder.WritePath(SequencesFolder);
    QDir().mkpath(folder);
    return folder;
}

void SequenceSaverClass::ShowFileError(const QString& path, int number, const QString& description)
{
    ErrorClass::ErrorMessage(m_dialogs, number != 0 ? number : FileError::FileAccess,
                             QDir::toNativeSeparators(path) + u'\n' + description);
}

} // namespace fingrove
