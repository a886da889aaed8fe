#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace fingrove {

// A readable guitar description: one "key = value" per line, '#' starts a
// comment, a value is a list of words separated by spaces. Lengths are bitmap
// pixels.
class GuitarSource {
public:
    // The description, or nothing with `error` saying why.
    static std::optional<GuitarSource> Read(const QString& path, QString* error);
    static GuitarSource FromText(const QString& text);

    bool Has(const QString& key) const { return m_values.contains(key); }
    // The word at `index` of the value, or `fallback`.
    QString Word(const QString& key, int index = 0, const QString& fallback = QString()) const;
    double Number(const QString& key, int index = 0, double fallback = 0.0) const;
    QList<double> Numbers(const QString& key) const;
    QStringList Words(const QString& key) const { return m_values.value(key); }

    // Those of `keys` that the description lacks.
    QStringList Missing(const QStringList& keys) const;

private:
    QHash<QString, QStringList> m_values;
};

} // namespace fingrove
