#pragma once

#include <QString>

namespace fingrove {

// The texts of the riff being written: its strings, volumes and delays, one
// field per pick in the layout of the strum files. Reading a text hands it over
// and empties it, ready for the next riff.
class StrumStringClass {
public:
    // Appends one pick: the string trimmed plus ","; the volume trimmed and
    // left-aligned in 3 characters plus ","; the delay trimmed and left-aligned
    // in 4 characters plus ",". Longer volumes and delays keep their first 3 and
    // 4 characters, so every field stays in place.
    void AddToGroup(const QString& addString, const QString& addVolume, const QString& addDelay);
    void AddToGroup(int addString, int addVolume, int addDelay);

    QString Strings();
    QString Volume();
    QString NoteDelay();

    bool IsEmpty() const { return m_strings.isEmpty() && m_volume.isEmpty() && m_delay.isEmpty(); }

private:
    QString m_strings;
    QString m_volume;
    QString m_delay;
};

} // namespace fingrove
