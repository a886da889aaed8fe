/*
 * Owns the run's shared models and makes each one on first request, wiring them together through
 * callbacks that reach back into the context, so they can be asked for in any order. The sound
 * engine is the exception: SetMCI must have run before MCI or ScalePlayer is used, and the scale
 * player is rebuilt with each engine. ResetChordObject drops the chord object together with the
 * sequence and pick table that depend on it.
 */
#include "run/RunContext.h"

#include "guitar/Fretboard.h"
#include "sequence/PickSequenceClass.h"
#include "sequence/SequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/ScalePlayerClass.h"
#include "strums/StrumListClass.h"
#include "text/UiTextId.h"
#include "theory/ChordObject.h"

#include <QtGlobal>

namespace fingrove {

namespace {

UiTextTable LoadTexts(const ProgramFolder& folder, QString* error)
{
    UiTextTable texts;
    // A failed load leaves its reason in the string given and returns the table as Load left it;
    // construction goes on.
    texts.Load(folder.ReadPath(QStringLiteral("uitext.tsv")), error);
    return texts;
}

} // namespace

RunContext::RunContext(ProgramFolder folder, SettingsStore settings, Dialogs& dialogs)
    : m_dialogs(dialogs), Folder(std::move(folder)), Settings(std::move(settings)),
      Texts(LoadTexts(Folder, &m_textsError))
{
    // Settings that cannot be written are reported to the user through Storage, with their path
    // and the reason.
    Settings.OnWriteFailed([this](const QString& path, const QString& reason) {
        Storage.SettingsNotSaved(path, reason);
    });
}

RunContext::~RunContext() = default;

ChordObject& RunContext::Chord()
{
    if (!m_chord)
        m_chord = std::make_unique<ChordObject>(Filer, Texts, Run.TaskMode);
    // The windows may have come since the object was made.
    m_chord->SetListeners(ChordViews);
    return *m_chord;
}

MCIClass& RunContext::MCI()
{
    // qFatal ends the program, so every path to the engine needs SetMCI to have installed one.
    if (!m_mci)
        qFatal("The sound engine is used before start-up installed one.");
    return *m_mci;
}

void RunContext::SetMCI(std::unique_ptr<MCIClass> engine)
{
    // The old player refers to the old engine, so it goes first; a null engine leaves the context
    // with no player.
    m_scalePlayer.reset();
    m_mci = std::move(engine);
    if (m_mci)
        m_scalePlayer = std::make_unique<ScalePlayerClass>(*this, Run, Filer, *m_mci);
}

ScalePlayerClass& RunContext::ScalePlayer()
{
    // Called only for its check: without an engine it stops the program instead of dereferencing a
    // null player.
    MCI();
    return *m_scalePlayer;
}

Fretboard& RunContext::Board()
{
    if (!m_board)
        m_board = std::make_unique<Fretboard>(*this, Run, Texts, Filer);
    return *m_board;
}

SequenceClass& RunContext::Sequence()
{
    if (!m_sequence) {
        // The sequence selects chords in the chord model and copies its play range into the
        // engine, so changing that range needs an installed engine.
        m_sequence = std::make_unique<SequenceClass>(
            UiText(TextId::NewSequenceName),
            [this](int chordNumber) { Chord().SetSelection(chordNumber); },
            [this](int16_t start, int16_t finish) {
                MCI().Start = start;
                MCI().Finish = finish;
            });
        ChordViews.Pointer = m_sequence.get();
    }
    return *m_sequence;
}

PickSequenceClass& RunContext::Picks()
{
    if (!m_picks) {
        // Making the table also makes the sequence it works on; its song file lies in the writable
        // part of the folder.
        m_picks = std::make_unique<PickSequenceClass>(Sequence(),
                                                      Folder.WritePath(StrumListClass::SongFile));
    }
    // The windows may have come since the table was made.
    m_picks->SetHost(PickHost);
    return *m_picks;
}

StrumListClass& RunContext::Strums()
{
    if (!m_strums) {
        m_strums = std::make_unique<StrumListClass>(
            Folder, [this] { return Sequence().Active != 0 || Run.SequenceLoading != 0; });
    }
    return *m_strums;
}

void RunContext::PlayWorkingChord()
{
    Sequence().ResetPlayRange();
    Chord().SetPointer(0);
}

int RunContext::SetSongPlaceAside()
{
    // The pointer is read before the range is reset, so the caller gets back the cell that was
    // current.
    const int cell = Sequence().Pointer();
    Sequence().ResetPlayRange();
    return cell;
}

void RunContext::GiveSongPlaceBack(int cell)
{
    Sequence().SetPointer(cell);
}

void RunContext::ResetChordObject()
{
    // The sequence and its strums go with the chords they name.
    m_picks.reset();
    ChordViews.Pointer = nullptr;
    m_sequence.reset();
    m_chord.reset();
    // Made again at once so ChordViews.Pointer names a live sequence; the pick table returns only
    // on the next Picks call.
    Sequence();
    Chord();
}

} // namespace fingrove
