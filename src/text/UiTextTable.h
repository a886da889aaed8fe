#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace fingrove {

// Every text the user reads, by number. The table is one UTF-8 file in the
// program folder ("id<TAB>text" lines), so a translation replaces that file and
// nothing else.
class UiTextTable {
public:
    // Loads the table; on failure keeps what it had and returns a description.
    bool Load(const QString& path, QString* error = nullptr);
    // Parses table text (the file's contents); used by Load and by tests.
    bool Parse(const QString& text, QString* error = nullptr);

    // UI text `id`. Asking for an id the table lacks is a fault of the program:
    // it is reported once and the id is shown in place of the text.
    QString UiText(int id) const;
    bool Contains(int id) const { return m_texts.contains(id); }
    QList<int> Ids() const;
    // Ids asked for that the table lacks (a fault of the program; tests check it stays empty).
    QList<int> MissingIds() const { return m_reported.values(); }

    // The ids every build of the table must hold, no more and no fewer.
    static QList<int> IdsInUse();

private:
    QHash<int, QString> m_texts;
    mutable QSet<int> m_reported;
};

} // namespace fingrove
