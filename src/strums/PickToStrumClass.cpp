/*
 * Builds a strum file in memory: NameFile starts it, each WriteFile appends one section, and
 * EndFile adds the Init section with the strum count and writes the whole text with the atomic
 * writer. WriteFile and EndFile fail while no file is open, and EndFile closes the file even when
 * the write fails.
 */
#include "strums/PickToStrumClass.h"

#include "strums/StrumFormat.h"
#include "strums/StrumStringClass.h"
#include "util/ProfileFile.h"
#include "util/Rounding.h"

#include <QStringList>
#include <cstdlib>

namespace fingrove {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

QString KeyLine(const QString& key, const QString& value)
{
    return key + u'=' + value;
}

QString KeyLine(const QString& key, long value)
{
    return KeyLine(key, QString::number(value));
}

} // namespace

void PickToStrumClass::NameFile(const QString& fileN)
{
    m_path = fileN;
    m_text.clear();
    m_open = true;
}

void PickToStrumClass::Line(const QString& text)
{
    m_text += text + LineEnd;
}

bool PickToStrumClass::WriteFile(int& foundStrumPointer, int& pointer,
                                 std::span<const PickEntry> table, int strumPtr,
                                 const QString& strumName, int indentLevel, int attackValue,
                                 int limit)
{
    // The bound is the last entry's index, strumPtr + limit, which must be below the table size.
    if (!m_open || attackValue <= 0 || strumPtr < 0 || limit < 0 ||
        static_cast<size_t>(strumPtr) + static_cast<size_t>(limit) >= table.size())
        return false;
    const std::span<const PickEntry> entries =
        table.subspan(static_cast<size_t>(strumPtr), static_cast<size_t>(limit) + 1);

    QStringList lines;
    StrumStringClass pending;
    long tableSum = 0; // the riff's delays as the table holds them
    int picks = 0;     // picks of the riff so far
    int riffStart = 0; // the riff's first entry within the strum
    int riffs = 0;
    int written = 0; // entries up to the last interval entry
    for (size_t i = 0; i < entries.size(); ++i) {
        const PickEntry& entry = entries[i];
        if (!entry.IsInterval()) {
            tableSum += entry.Delay;
            // Undoes the attack scaling: at attack 64 a table delay of 50 becomes 50 * 128 / 64 =
            // 100.
            const int delay =
                Round(static_cast<double>(entry.Delay) * StrumFormat::NeutralAttack / attackValue);
            pending.AddToGroup(entry.Strings, entry.Volume, delay);
            ++picks;
            continue;
        }
        // The interval's magnitude plus the riff's pick delays as stored gives the riff's whole
        // length; picks of 10 and 20 and then -30 give 60. Unlike pick delays, this length is not
        // rescaled by the attack.
        const long interval = std::labs(static_cast<long>(entry.Delay)) + tableSum;
        ++riffs;
        // Keys count from the riff's first entry: its pick lists sit under riffStart and the
        // length under riffStart + picks, the interval entry's own index.
        lines << KeyLine(StrumFormat::RiffStringsKey(riffs), picks)
              << KeyLine(StrumFormat::StringsKey(riffStart), pending.Strings())
              << KeyLine(StrumFormat::VolumesKey(riffStart), pending.Volume())
              << KeyLine(StrumFormat::DelaysKey(riffStart), pending.NoteDelay())
              << KeyLine(StrumFormat::DelaysKey(riffStart + picks), interval);
        written = static_cast<int>(i) + 1;
        riffStart = written;
        tableSum = 0;
        picks = 0;
    }
    // Lines so far are only gathered, so a strum with no riff adds no text and leaves both
    // counters as they were.
    if (riffs == 0)
        return false;

    Line(u'[' + QString::number(foundStrumPointer) + u']');
    Line(KeyLine(QStringLiteral("Title"), strumName.trimmed()));
    Line(KeyLine(QStringLiteral("Indent"), indentLevel));
    for (const QString& line : lines)
        Line(line);
    Line(KeyLine(QStringLiteral("Strings"), written));
    Line(KeyLine(QStringLiteral("Attack"), attackValue));
    Line(KeyLine(QStringLiteral("Riffs"), riffs));
    ++foundStrumPointer;
    pointer += limit + 1;
    return true;
}

bool PickToStrumClass::EndFile(int numberStrums)
{
    if (!m_open)
        return false;
    Line(u'[' + StrumFormat::InitSection + u']');
    Line(StrumFormat::NumberKey + QStringLiteral(" = ") + QString::number(numberStrums));
    // The file is closed before the write, so a failed write still needs a new NameFile.
    m_open = false;
    const bool ok = WriteTextFileAtomically(m_path, m_text);
    m_text.clear();
    return ok;
}

} // namespace fingrove
