#include "app/GuitarEvents.h"

#include "app/MainWindow.h"
#include "app/RunContext.h"
#include "guitar/CapoSpinner.h"
#include "guitar/Guitar.h"
#include "guitar/GuitarTuning.h"
#include "guitar/TuningPanel.h"

#include <QComboBox>
#include <QSpinBox>

namespace fingrove {

GuitarEvents::GuitarEvents(RunContext& context, MainWindow& window, ExpertClass& expert)
    : QObject(&window), m_context(context), m_window(window), m_expert(expert),
      m_panel(std::make_unique<TuningPanel>(context, window, *window.GuitarWindow()))
{
    auto* tunings = window.Control<QComboBox>(QStringLiteral("Combo1"));
    TuningPanel::FillTuningTypes(tunings);
    connect(tunings, &QComboBox::activated, this, [this] {
        m_context.CommandCode = 110;
        if (m_context.Tuning.TunerActive)
            Executive();
        else
            ChangeTuning();
    });
    m_capo = new CapoSpinner(context, context.Board(), this);
    m_capo->Attach(window.Control<QSpinBox>(QStringLiteral("Spin1")));
    connect(m_capo, &CapoSpinner::CapoChanged, this, [this] {
        m_context.CommandCode = 111;
        Executive();
    });
    connect(window.GuitarWindow(), &Guitar::PegClicked, this, &GuitarEvents::Executive);
}

GuitarEvents::~GuitarEvents() = default;

void GuitarEvents::ChangeTuning()
{
    GuitarTuning(m_context, m_context.Board(), m_context.Tuning, *m_panel, m_expert).Change();
}

void GuitarEvents::Executive()
{
    GuitarTuning(m_context, m_context.Board(), m_context.Tuning, *m_panel, m_expert).Executive();
}

} // namespace fingrove
