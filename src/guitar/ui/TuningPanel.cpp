#include "guitar/ui/TuningPanel.h"

#include "app/GUIClass.h"
#include "app/MainWindow.h"
#include "run/RunContext.h"
#include "guitar/ui/Guitar.h"
#include "guitar/TuningPresets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

namespace fingrove {

TuningPanel::TuningPanel(RunContext& context, MainWindow& window, Guitar& guitar)
    : m_context(context), m_window(window), m_guitar(guitar) {}

void TuningPanel::FillTuningTypes(QComboBox* list) {
    if (!list)
        return;
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(TuningPresets::FillTuningTypes());
}

QComboBox* TuningPanel::List() const {
    return m_window.Control<QComboBox>(QStringLiteral("Combo1"));
}

int TuningPanel::TuningListIndex() const {
    const QComboBox* list = List();
    return list ? list->currentIndex() : TuningPresets::Standard;
}

QString TuningPanel::TuningListText() const {
    const QComboBox* list = List();
    return list ? list->currentText() : TuningPresets::Name(TuningPresets::Standard);
}

void TuningPanel::SetTuningListIndex(int index) {
    if (QComboBox* list = List()) {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
}

void TuningPanel::EnableGuitarAndPegs(bool enabled) {
    m_guitar.EnablePegs(enabled);
    m_guitar.setEnabled(enabled);
}

void TuningPanel::SetPegTip(int string, const QString& tip) {
    m_guitar.SetPegTip(string, tip);
}

void TuningPanel::DisableRootAndChordChoice() {
    GUIClass gui(m_window, m_context);
    gui.EnableRootChoice(0);
    gui.EnableChordChoice(0);
}

void TuningPanel::PressStringButton(int string) {
    if (SoundString) {
        SoundString(string);
        return;
    }
    if (auto* button = m_window.Control<QAbstractButton>(QStringLiteral("SSRibbon1"), string - 1))
        button->click();
}

void TuningPanel::ShowCapoLabel(const QString& text) {
    if (auto* label = m_window.Control<QLabel>(QStringLiteral("Panel3d2")))
        label->setText(text);
}

void TuningPanel::ShowTunerCaption(const QString& text) {
    QWidget* panel = m_window.Control(QStringLiteral("Panel3d4"));
    if (auto* box = qobject_cast<QGroupBox*>(panel))
        box->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(panel))
        label->setText(text);
    else if (panel)
        panel->setToolTip(text);
}

void TuningPanel::ShowMainCaption(const QString& text) {
    m_window.setWindowTitle(text);
}

QString TuningPanel::SequenceName() const {
    return SequenceNameSource ? SequenceNameSource() : QString();
}

} // namespace fingrove
