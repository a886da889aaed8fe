/*
 * Collects one riff's pick fields into three comma-separated texts and hands each over once.
 */
#include "strums/StrumStringClass.h"

#include "strums/StrumFormat.h"

#include <utility>

namespace fingrove {

namespace {

QString Field(const QString& value, int width)
{
    // Truncating keeps every field exactly width characters plus a comma: volume 7 becomes "7  ,"
    // and delay 12345 becomes "1234,".
    return value.trimmed().leftJustified(width, u' ', true) + u',';
}

} // namespace

void StrumStringClass::AddToGroup(const QString& addString, const QString& addVolume,
                                  const QString& addDelay)
{
    m_strings += addString.trimmed() + u',';
    m_volume += Field(addVolume, StrumFormat::VolumeWidth);
    m_delay += Field(addDelay, StrumFormat::DelayWidth);
}

void StrumStringClass::AddToGroup(int addString, int addVolume, int addDelay)
{
    AddToGroup(QString::number(addString), QString::number(addVolume), QString::number(addDelay));
}

QString StrumStringClass::Strings()
{
    // std::exchange returns the text and empties it in one step, so the next riff starts from
    // empty.
    return std::exchange(m_strings, QString());
}

QString StrumStringClass::Volume()
{
    return std::exchange(m_volume, QString());
}

QString StrumStringClass::NoteDelay()
{
    return std::exchange(m_delay, QString());
}

} // namespace fingrove
