/*
 * Keeps help-sentence ids in a circular list of entries linked by next indexes, with m_ptr marking
 * the current entry. Init rebuilds the ring, and each rolling MainMessage shows each sentence
 * once, starting after m_ptr, then moves m_ptr on by one place.
 */
#include "text/ExpertClass.h"

#include "text/TutorialListener.h"
#include "text/UiTextTable.h"

namespace fingrove {

ExpertClass::ExpertClass(const UiTextTable& texts, TutorialListener* listener)
    : m_texts(texts), m_listener(listener)
{
}

void ExpertClass::Init(const QList<int>& ids, int context)
{
    if (m_listener) {
        m_listener->SetMainHelpContext(context);
        m_listener->ShowTutorialText(QString());
        if (!m_listener->SequencerRunning())
            m_listener->SetGuitarHelpContext(context);
    }
    m_ring.clear();
    for (int k = 0; k < ids.size(); ++k)
        m_ring.append({ids[k], k + 1});
    // Entry k links to k + 1 and the last links back to 0, which closes the ring; an empty id list
    // leaves an empty ring.
    if (!m_ring.isEmpty())
        m_ring.last().next = 0;
    m_ptr = 0;
}

void ExpertClass::Init(const QString& ids, int context)
{
    const QString list = ids.trimmed();
    QList<int> ring;
    // Every fourth character starts an id: "022 216 023" (11 characters) yields 22, 216 and 23,
    // and the loop stops at k = 3 because 12 > 11.
    for (int k = 0; !list.isEmpty() && 4 * k <= list.size(); ++k)
        ring.append(list.mid(4 * k, 3).toInt());
    Init(ring, context);
}

QString ExpertClass::RolledText() const
{
    if (m_ring.isEmpty() || m_ptr < 0 || m_ptr >= m_ring.size())
        return QString();
    QString text;
    int entry = m_ring[m_ptr].next;
    // With three entries and m_ptr 0 the order is 1, 2, 0, so the current sentence comes last.
    while (entry != m_ptr) {
        text += m_texts.UiText(m_ring[entry].id);
        entry = m_ring[entry].next;
    }
    return text + m_texts.UiText(m_ring[m_ptr].id);
}

void ExpertClass::Show(const QString& text)
{
    if (m_listener)
        m_listener->ShowTutorialText(text);
}

void ExpertClass::RollHelp()
{
    MainMessage(QString(), -1);
}

void ExpertClass::MainMessage(const QString& text, int withRoll)
{
    if (withRoll != -1) {
        Show(text);
        return;
    }
    Show(text + RolledText());
    if (m_ptr >= 0 && m_ptr < m_ring.size())
        m_ptr = m_ring[m_ptr].next;
}

QList<int> ExpertClass::RingIds() const
{
    QList<int> ids;
    for (const Entry& entry : m_ring)
        ids.append(entry.id);
    return ids;
}

} // namespace fingrove
