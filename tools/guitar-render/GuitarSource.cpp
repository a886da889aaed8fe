/*
 * Parses the description text into a map from lower-cased keys to lists of words, and answers
 * lookups on it with fallbacks. Read opens the file and hands its UTF-8 text to FromText. The
 * accessors return the fallback for a missing key, an index past the end or a word that is not a
 * number.
 */
#include "GuitarSource.h"

#include <QFile>

namespace fingrove {

std::optional<GuitarSource> GuitarSource::Read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    return FromText(QString::fromUtf8(file.readAll()));
}

GuitarSource GuitarSource::FromText(const QString& text)
{
    GuitarSource source;
    // A stray CR at the end of a line is removed by simplified below.
    for (QString line : text.split(u'\n')) {
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0)
            line.truncate(hash);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // Runs of spaces collapse and case is dropped, so "Marked  Frets" is stored as "marked
        // frets"; lookups must use that form.
        const QString key = line.left(equals).simplified().toLower();
        if (key.isEmpty())
            continue;
        // A later line with the same key replaces the earlier one. An empty value stores an empty
        // list, so Has is true but Word returns the fallback.
        source.m_values.insert(key,
                               line.mid(equals + 1).simplified().split(u' ', Qt::SkipEmptyParts));
    }
    return source;
}

QString GuitarSource::Word(const QString& key, int index, const QString& fallback) const
{
    const QStringList words = m_values.value(key);
    return index < words.size() ? words[index] : fallback;
}

double GuitarSource::Number(const QString& key, int index, double fallback) const
{
    bool ok = false;
    const double value = Word(key, index).toDouble(&ok);
    return ok ? value : fallback;
}

QList<double> GuitarSource::Numbers(const QString& key) const
{
    QList<double> numbers;
    for (const QString& word : m_values.value(key)) {
        bool ok = false;
        const double value = word.toDouble(&ok);
        // Words that are not numbers are skipped, so later numbers move down in the list.
        if (ok)
            numbers.append(value);
    }
    return numbers;
}

QStringList GuitarSource::Missing(const QStringList& keys) const
{
    QStringList missing;
    for (const QString& key : keys) {
        if (!m_values.contains(key))
            missing.append(key);
    }
    return missing;
}

} // namespace fingrove
