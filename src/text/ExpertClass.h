#pragma once

#include <QList>
#include <QString>

namespace fingrove {

class TutorialListener;
class UiTextTable;

// The tutorial box's ring of help sentences. Each user action rolls the ring on
// by one sentence, so the box always starts with something new.
class ExpertClass {
public:
    ExpertClass(const UiTextTable& texts, TutorialListener* listener);

    // A ring of the texts `ids`, rolled from the first; `context` is the help page.
    void Init(const QList<int>& ids, int context);
    // `ids` lists three-digit text ids separated by single blanks ("022 216 023").
    void Init(const QString& ids, int context);
    void RollHelp();
    // With `withRoll` -1 the text stands before the rolled ring; otherwise alone.
    void MainMessage(const QString& text, int withRoll);

    int Ptr() const { return m_ptr; }
    void SetPtr(int ptr) { m_ptr = ptr; }

    // The ring's text ids in ring order from entry 0 (for tests and windows).
    QList<int> RingIds() const;

private:
    struct Entry {
        int id;
        int next;
    };
    QString RolledText() const;
    void Show(const QString& text);

    const UiTextTable& m_texts;
    TutorialListener* m_listener;
    QList<Entry> m_ring;
    int m_ptr = 0;
};

} // namespace fingrove
