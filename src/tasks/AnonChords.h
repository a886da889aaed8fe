#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace fingrove {

class RunContext;

// The naming window for a fingering that matches no catalogue chord: the user
// picks its root (from the sounding strings or the note list) and types a name.
class AnonChords : public QDialog {
    Q_OBJECT
public:
    explicit AnonChords(RunContext& context, QWidget* parent = nullptr);

    // One list entry for each sounding string, from the user's string 1 (the
    // high E string): "(String 1)E", with the string's note (1..12).
    struct StringEntry {
        QString Text;
        int Note;
    };
    static QList<StringEntry> SoundingStrings(RunContext& context);

    // OK: with a name, names the working chord and closes; without, says so and stays.
    void Ok();
    // Cancel: the task is told not to store, and the window closes.
    void Cancel();
    bool Cancelled() const { return m_cancelled; }

private:
    RunContext& m_context;
    QListWidget* m_strings;
    QComboBox* m_notes;
    QLineEdit* m_name;
    bool m_cancelled = false;
};

} // namespace fingrove
