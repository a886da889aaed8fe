/*
 * Collects a time signature, a bar count, picks per bar and a guide division in four combo boxes
 * inside a titled group box, and hands them out through the Build and GuideChanged signals. The
 * constructor fills the lists, lays them out and wires the signals, then calls Reset so the panel
 * starts at its defaults. Changing the time signature refills the bars list through FillBars.
 * Changing the guide division re-captions the frame and emits GuideChanged. Reset blocks the
 * combos' signals while it sets the defaults, then runs FillBars and CaptionGuides itself.
 */
#include "strums/ui/NewStrumPanel.h"

#include "run/RunContext.h"
#include "strums/NewStrumChoices.h"
#include "text/UiTextId.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace fingrove {

NewStrumPanel::NewStrumPanel(const RunContext& context, QWidget* parent)
    : QFrame(parent), m_context(context)
{
    setObjectName(QStringLiteral("NewStrumPanel"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("GuideFrame"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(m_frame);

    m_signatures = new QComboBox;
    m_signatures->setObjectName(QStringLiteral("TimeSignatureList"));
    for (const TimeSignature& signature : NewStrumChoices::TimeSignatures)
        m_signatures->addItem(QString::fromLatin1(signature.Name), signature.BarLength);
    m_bars = new QComboBox;
    m_bars->setObjectName(QStringLiteral("BarsList"));
    m_picks = new QComboBox;
    m_picks->setObjectName(QStringLiteral("PicksPerBar"));
    // Editable, so a number outside the list can be typed. The raw text is passed through
    // NewStrumChoices::PicksPerBar when OK is pressed.
    m_picks->setEditable(true);
    for (const int picks : {3, 4, 6, 8, 12, 16, 24, 48})
        m_picks->addItem(QString::number(picks));
    m_guides = new QComboBox;
    m_guides->setObjectName(QStringLiteral("GuideList"));
    for (const int division : NewStrumChoices::GuideDivisions)
        m_guides->addItem(QStringLiteral("1 /") + QString::number(division), division);
    m_ok = new QPushButton(m_context.UiText(TextId::Ok));
    m_ok->setObjectName(QStringLiteral("NewStrumOK"));

    auto* form = new QFormLayout(m_frame);
    form->setContentsMargins(6, 6, 6, 6);
    form->addRow(m_context.UiText(TextId::TimeSignatures), m_signatures);
    form->addRow(QStringLiteral("Bars"), m_bars);
    form->addRow(QStringLiteral("Picks per bar"), m_picks);
    form->addRow(QString(), m_guides);
    form->addRow(QString(), m_ok);

    connect(m_signatures, &QComboBox::currentIndexChanged, this, [this] { FillBars(); });
    connect(m_guides, &QComboBox::currentIndexChanged, this, [this] {
        CaptionGuides();
        emit GuideChanged(GuideDivision());
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Bars are read from the current text, which FillBars writes as the plain numbers 1..fit,
        // so toInt recovers the count.
        emit Build(m_signatures->currentData().toInt(), m_bars->currentText().toInt(),
                   NewStrumChoices::PicksPerBar(m_picks->currentText()));
    });
    // Runs after the connections are made. Because Reset blocks the combos' signals, no FillBars
    // chain and no GuideChanged are emitted during construction.
    Reset();
}

void NewStrumPanel::Reset()
{
    {
        // Blocked so the index change does not run FillBars through the connection; FillBars is
        // called once, directly, just below.
        const QSignalBlocker block(m_signatures);
        m_signatures->setCurrentIndex(NewStrumChoices::DefaultTimeSignature);
    }
    FillBars();
    m_picks->setEditText(QString::number(NewStrumChoices::DefaultPicksPerBar));
    {
        // Blocked, so Reset emits no GuideChanged; the editor reads GuideDivision itself when it
        // opens.
        const QSignalBlocker block(m_guides);
        m_guides->setCurrentIndex(m_guides->findData(NewStrumChoices::DefaultGuideDivision));
    }
    CaptionGuides();
}

int NewStrumPanel::GuideDivision() const
{
    return m_guides->currentData().toInt();
}

void NewStrumPanel::FillBars()
{
    const int fit = NewStrumChoices::BarsThatFit(m_signatures->currentData().toInt());
    m_bars->clear();
    for (int bars = 1; bars <= fit; ++bars)
        m_bars->addItem(QString::number(bars));
    // The first item is one bar, so each change of time signature resets the bar count to 1.
    m_bars->setCurrentIndex(0);
}

void NewStrumPanel::CaptionGuides()
{
    // The title is the guide text followed by the UI text, for example "1 /16" plus the
    // note-guides caption.
    m_frame->setTitle(m_guides->currentText() + m_context.UiText(TextId::NoteGuides));
}

} // namespace fingrove
