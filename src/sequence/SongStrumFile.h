#pragma once

#include "strums/PickEntry.h"
#include "strums/PickToStrumClass.h"

#include <QString>
#include <span>

namespace fingrove {

// SONG.INI, the strums of the current chord sequence, written whole from the
// pick table. While the sequencer runs the strum list shows its sections right
// after the standard strums, so section n is a list position of its own; a
// strum that cannot be written may leave its section out (Skip) to keep the
// sections after it where the list expects them.
class SongStrumFile {
public:
    explicit SongStrumFile(QString path) : m_path(std::move(path)) {}

    const QString& Path() const { return m_path; }

    // Deletes the file; one that is not there or cannot be deleted is no error.
    void Delete() const;

    // Deletes the file and starts it anew, with no section.
    void Begin();
    // Entries pointer .. pointer + limit of `table` as the next section, at
    // list level 1. False, leaving the section to come, when they make no
    // strum (no riff closes, the attack is not positive, they are not in the
    // table) or no file is begun.
    bool Add(std::span<const PickEntry> table, int pointer, int limit, const QString& title,
             int attack);
    // Leaves the next section out.
    void Skip() { ++m_section; }
    // Sections so far, the skipped ones included.
    int Sections() const { return m_section; }
    // Closes the file with its section count and puts it in place.
    bool End();

private:
    QString m_path;
    PickToStrumClass m_writer;
    int m_section = 0;
};

} // namespace fingrove
