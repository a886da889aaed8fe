/*
 * Builds the run's shared context and makes the chord object, the sound object and the fretboard
 * lazily, on first request. The text table loads while the context is built; its error goes into
 * m_textsError, which is declared earlier and so already exists when Texts is initialised.
 */
#include "app/RunContext.h"

namespace fingrove {

namespace {

UiTextTable LoadTexts(const ProgramFolder& folder, QString* error)
{
    UiTextTable texts;
    texts.Load(folder.ReadPath(QStringLiteral("uitext.tsv")), error);
    return texts;
}

} // namespace

RunContext::RunContext(ProgramFolder folder, SettingsStore settings)
    : Folder(std::move(folder)), Settings(std::move(settings)),
      Texts(LoadTexts(Folder, &m_textsError))
{
}

ChordObject& RunContext::Chord()
{
    if (!m_chord)
        m_chord = std::make_unique<ChordObject>(Filer, Texts, TaskMode);
    // The windows may have come since the object was made.
    m_chord->SetListeners(ChordViews);
    return *m_chord;
}

MCIClass& RunContext::MCI()
{
    if (!m_mci)
        m_mci = MCIClass::ForDesktop(*this);
    return *m_mci;
}

Fretboard& RunContext::Board()
{
    if (!m_board)
        m_board = std::make_unique<Fretboard>(*this);
    return *m_board;
}

void RunContext::ResetChordObject()
{
    // Rebuilding picks up the current TaskMode and listeners.
    m_chord.reset();
    Chord();
}

} // namespace fingrove
