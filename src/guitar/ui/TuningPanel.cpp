/*
 * Carries the tuning logic's requests to the host's widgets and to the Guitar window, fetching
 * each widget from the host on every call. Changes made here to the tuning list block its signals,
 * so the tuning logic never hears back about its own changes. Two optional callbacks stand in for
 * sounding a string and for naming the sequence.
 */
#include "guitar/ui/TuningPanel.h"

#include "guitar/TuningPresets.h"
#include "guitar/ui/Guitar.h"
#include "guitar/ui/GuitarHost.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace fingrove {

TuningPanel::TuningPanel(GuitarHost& host, Guitar& guitar) : m_host(host), m_guitar(guitar) {}

void TuningPanel::FillTuningTypes(QComboBox* list)
{
    if (!list)
        return;
    // The blocker keeps the list from signalling for the clear and for each added item.
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(TuningPresets::FillTuningTypes());
}

int TuningPanel::TuningListIndex() const
{
    return m_host.TuningList()->currentIndex();
}

QString TuningPanel::TuningListText() const
{
    return m_host.TuningList()->currentText();
}

void TuningPanel::SetTuningListIndex(int index)
{
    QComboBox* list = m_host.TuningList();
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

void TuningPanel::EnableGuitarAndPegs(bool enabled)
{
    m_guitar.EnablePegs(enabled);
    // Both the pegs and the whole guitar window follow the flag.
    m_guitar.setEnabled(enabled);
}

void TuningPanel::SetPegTip(int string, const QString& tip)
{
    m_guitar.SetPegTip(string, tip);
}

void TuningPanel::DisableRootAndChordChoice()
{
    m_host.DisableRootAndChordChoice();
}

void TuningPanel::PressStringButton(int string)
{
    if (SoundString) {
        SoundString(string);
        return;
    }
    // Strings are numbered from 1 and buttons from 0, so string 1 clicks button 0, the low E
    // string's.
    m_host.StringButton(string - 1)->click();
}

void TuningPanel::ShowCapoLabel(const QString& text)
{
    m_host.CapoLabel()->setText(text);
}

void TuningPanel::ShowTunerCaption(const QString& text)
{
    m_host.ChordPicturesPanel()->setTitle(text);
}

void TuningPanel::ShowMainCaption(const QString& text)
{
    m_host.ShowCaption(text);
}

QString TuningPanel::SequenceName() const
{
    // Without a source, the name is an empty string.
    return SequenceNameSource ? SequenceNameSource() : QString();
}

} // namespace fingrove
