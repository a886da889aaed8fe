/*
 * Loads the settings text once, at construction, and keeps it in memory; every read looks values
 * up in that copy. Each save changes the copy, marks it dirty and, unless a batch is open, writes
 * the whole text back with one atomic file write. Flush is the only write path, shared by
 * SaveSetting and the outermost EndBatch. After a failed write it keeps the dirty flag set, so the
 * next successful write also carries the values still pending.
 */
#include "util/SettingsStore.h"

#include "util/AtomicFile.h"
#include "util/ProfileFile.h"

#include <QStandardPaths>

namespace fingrove {

namespace {

// Plain text only: a binary or foreign file is ignored rather than half-read.
ProfileText LoadStore(const QString& path)
{
    // Either character marks the file as not plain text, so the store starts with no keys at all
    // rather than with part of the file.
    const QString text = ReadTextFile(path);
    if (text.contains(QChar(u'\0')) || text.contains(QChar::ReplacementCharacter))
        return ProfileText();
    return ProfileText(text);
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(DefaultPath()) {}

// m_path is declared before m_text, so it is already set when LoadStore reads from it.
SettingsStore::SettingsStore(QString path) : m_path(std::move(path)), m_text(LoadStore(m_path)) {}

QString SettingsStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/fingrove/fingrove.ini");
}

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& fallback) const
{
    return m_text.Value(section, key, fallback);
}

long SettingsStore::GetNumber(const QString& section, const QString& key, long fallback) const
{
    const auto text = m_text.Value(section, key);
    if (!text)
        return fallback;
    bool ok = false;
    const long value = text->toLong(&ok);
    return ok ? value : fallback;
}

double SettingsStore::GetReal(const QString& section, const QString& key, double fallback) const
{
    const auto text = m_text.Value(section, key);
    if (!text)
        return fallback;
    bool ok = false;
    const double value = text->toDouble(&ok);
    return ok ? value : fallback;
}

bool SettingsStore::HasSetting(const QString& section, const QString& key) const
{
    return m_text.Value(section, key).has_value();
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    // An unchanged value writes nothing and reports success; an absent key never equals a value,
    // so it is always stored.
    if (m_text.Value(section, key) == value)
        return true;
    m_text.SetValue(section, key, value);
    m_dirty = true;
    // Inside a batch the value is only kept and true is returned; EndBatch does the write and
    // reports its result.
    return m_batchDepth > 0 || Flush();
}

bool SettingsStore::EndBatch()
{
    // An EndBatch with no open batch leaves the depth at 0 and returns true; only the call that
    // takes the depth from 1 to 0 writes.
    if (m_batchDepth > 0 && --m_batchDepth == 0)
        return Flush();
    return true;
}

bool SettingsStore::Flush()
{
    if (!m_dirty)
        return true;
    QString reason;
    // A failed write leaves the flag set, so the next Flush tries again with everything still
    // pending.
    m_dirty = !WriteFileAtomically(m_path, m_text.Text().toUtf8(), &reason);
    if (m_dirty && m_writeFailed)
        m_writeFailed(m_path, reason);
    return !m_dirty;
}

bool SettingsStore::SaveNumber(const QString& section, const QString& key, long value)
{
    return SaveSetting(section, key, QString::number(value));
}

bool SettingsStore::SaveReal(const QString& section, const QString& key, double value)
{
    // Ten significant digits; 8.25 is stored as "8.25".
    return SaveSetting(section, key, QString::number(value, 'g', 10));
}

} // namespace fingrove
