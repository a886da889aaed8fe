/*
 * Writes the song strum file section by section through a PickToStrumClass. Begin clears the file
 * and names it, Add passes each strum with the running section number, and End closes it with that
 * count.
 */
#include "sequence/SongStrumFile.h"

#include <QFile>

namespace fingrove {

namespace {

// The list level passed to WriteFile for every section.
constexpr int SongStrumIndent = 1;

} // namespace

void SongStrumFile::Delete() const
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void SongStrumFile::Begin()
{
    // Deletes the file first so that no sections from an earlier sequence remain.
    Delete();
    m_section = 0;
    m_writer.NameFile(m_path);
}

bool SongStrumFile::Add(std::span<const PickEntry> table, int pointer, int limit,
                        const QString& title, int attack)
{
    int advanced = pointer;
    return m_writer.WriteFile(m_section, advanced, table, pointer, title, SongStrumIndent, attack,
                              limit);
}

bool SongStrumFile::End()
{
    // Returns false without closing when there is no path or the writer has no file open.
    if (m_path.isEmpty() || !m_writer.IsOpen())
        return false;
    return m_writer.EndFile(m_section);
}

} // namespace fingrove
