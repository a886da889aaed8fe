#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace fingrove {

// A strum gathered for a new custom strum file: where it is kept and the
// attack it is written with.
struct CustomListItem {
    QString Title;
    int Section = 0;
    QString Path;
    int Attack = 128;

    // The list's text: the title in 49 characters, the section in 6, the path.
    QString Text() const;
};

// Gathering strums from any strum file into a new custom strum file. The
// strums are read from their own files when the file is saved; the new file is
// first written whole as a backup beside the others, then put in place whole,
// so a failed save leaves any file of that name as it was.
class CustomFiling {
public:
    // Writes a whole text file, replacing the old one only when all of it was
    // written; tests put a failing writer here.
    using TextWriter = std::function<bool(const QString& path, const QString& text)>;

    // `customStrumFile` is the custom strum file in use when filing starts, as
    // the settings keep it ("\Custom.stm"); Cancel gives it back.
    explicit CustomFiling(QString customStrumFile, TextWriter writer = {});

    const QString& StartCustomFile() const { return m_startCustomFile; }
    const std::vector<CustomListItem>& Items() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }

    // Appends a strum; returns its place in the list.
    int Add(const CustomListItem& item);
    // The strum at `index` is saved with `attack` (nothing when out of range).
    void SetAttack(int index, int attack);
    // Removes the strum at `index` (nothing when out of range).
    void Delete(int index);
    void Clear() { m_items.clear(); }

    // Writes every gathered strum into `backupPath` (sections from 0, the first at
    // list level 1, the others at level 2, each with its own attack), then puts
    // the file at each of `targets` in turn. Returns an empty text on success,
    // else what went wrong, for the user; a strum that cannot be read stops the
    // save before any target is touched.
    QString Save(const QString& backupPath, const QStringList& targets) const;

private:
    QString m_startCustomFile;
    TextWriter m_writer;
    std::vector<CustomListItem> m_items;
};

} // namespace fingrove
