#pragma once

#include "SequencePlan.h"

#include <QString>

namespace fingrove {

class RunContext;
class StrumListHost;

// Builds a planned sequence in a fresh run, the way a guitarist builds it in
// the program: the capo goes on first, each chord is picked from the chord
// book and stored as the Store button stores it, chords are dropped on the
// sequencer's cells, strums are chosen for runs of cells and confirmed with
// the strum setup's OK, and the accompaniment is set. Then it saves the whole
// working state as a sequence file. Each step returns what went wrong, empty
// when nothing did.
class SequenceBuilder {
public:
    SequenceBuilder(RunContext& context, StrumListHost& strums);

    QString Build(const SequencePlan& plan);
    QString Save(const QString& path);

private:
    QString CheckTexts(const SequencePlan& plan) const;
    QString StoreChord(const SequencePlan::Chord& planned);
    QString LayCells(const SequencePlan& plan);
    QString GiveStrum(const SequencePlan::Strum& strum);
    void SetBacking(const SequencePlan::Backing& backing);
    // The working chord's fingering as the chord book's pictures are named.
    QString WorkingShape() const;

    RunContext& m_context;
    StrumListHost& m_strums;
};

} // namespace fingrove
