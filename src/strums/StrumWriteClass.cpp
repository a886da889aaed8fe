/*
 * Writes a strum section key by key; each Put opens the file afresh through ProfileFile and writes
 * under the section named by Heading. Callers write Headers, then add each riff's picks and call
 * StringGroup, then call Tail. Each method keeps writing after a failed Put and returns false if
 * any write failed.
 */
#include "strums/StrumWriteClass.h"

#include "strums/StrumFormat.h"
#include "util/ProfileFile.h"

namespace fingrove {

bool StrumWriteClass::Put(const QString& key, const QString& value) const
{
    // The file object is built on each call, so Filename and Heading are read anew every time.
    return ProfileFile(Filename).Write(QString::number(Heading), key, value);
}

bool StrumWriteClass::Headers(const QString& strumName, int listIndent, int* customStrumCount)
{
    bool ok = Put(QStringLiteral("Title"), strumName.trimmed());
    ok = Put(QStringLiteral("Indent"), QString::number(listIndent)) && ok;
    if (customStrumCount) {
        ++*customStrumCount;
        // The caller's count is raised before it is written, and it stays raised even when the
        // write fails.
        ok = ProfileFile(Filename).Write(StrumFormat::InitSection, StrumFormat::NumberKey,
                                         QString::number(*customStrumCount)) &&
             ok;
    }
    return ok;
}

bool StrumWriteClass::StringGroup(int cumStrings, int riffNumber, int riffStart, int intervalDelay)
{
    bool ok = Put(StrumFormat::RiffStringsKey(riffNumber), QString::number(cumStrings));
    ok = Put(StrumFormat::StringsKey(riffStart), m_pending.Strings()) && ok;
    ok = Put(StrumFormat::VolumesKey(riffStart), m_pending.Volume()) && ok;
    ok = Put(StrumFormat::DelaysKey(riffStart), m_pending.NoteDelay()) && ok;
    // Example: a riff starting at entry 6 with 3 picks writes its interval as D9, the entry right
    // after its picks.
    ok = Put(StrumFormat::DelaysKey(riffStart + cumStrings), QString::number(intervalDelay)) && ok;
    return ok;
}

bool StrumWriteClass::Tail(int cumStrings, int riffNumber, int strumAttack)
{
    bool ok = Put(QStringLiteral("Strings"), QString::number(cumStrings));
    ok = Put(QStringLiteral("Attack"), QString::number(strumAttack)) && ok;
    ok = Put(QStringLiteral("Riffs"), QString::number(riffNumber)) && ok;
    return ok;
}

} // namespace fingrove
