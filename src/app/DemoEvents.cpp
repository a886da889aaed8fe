#include "app/DemoEvents.h"

#include "app/Dispatcher.h"
#include "app/MainWindow.h"
#include "app/StandardDemoClass.h"
#include "guitar/ui/Guitar.h"
#include "program/TaskCodes.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "theory/ChordObject.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTimer>

namespace fingrove {

namespace {

// The menu closes before the drawn pointer sets off.
constexpr int DrawnPointerStart = 250;

} // namespace

DemoEvents::DemoEvents(RunContext& context, MainWindow& window, ExpertClass& expert,
                       Dispatcher& dispatcher, MainWindowEvents& events, StoredChordBank& bank)
    : QObject(&window), m_context(context), m_window(window), m_expert(expert), m_events(events),
      m_bank(bank)
{
    connect(window.Menus().HelpEntries().StandardChordsDemo, &QAction::triggered, this,
            [this] { StartStandardDemo(); });
    if (Guitar* guitar = window.GuitarWindow())
        guitar->DemoProceed = [this](int y) { GuitarMoved(y); };
    dispatcher.EndDemonstration = [this] { Release(); };
    // Closing the program ends a demonstration where it stands.
    connect(&window, &MainWindow::ExitRequested, this, [this] {
        if (m_demo)
            m_demo->Stop();
    });
    context.ReleaseDemonstration = [this] { Release(); };
}

DemoEvents::~DemoEvents()
{
    m_context.ReleaseDemonstration = nullptr;
    if (Guitar* guitar = m_window.GuitarWindow())
        guitar->DemoProceed = nullptr;
    m_demo.reset();
}

void DemoEvents::StartStandardDemo()
{
    if (m_demo)
        return;
    RunContext& c = m_context;
    QTabBar* tabs = m_window.TaskTabs();
    const int standard = TabOf(Task::StandardChords);
    if (tabs->currentIndex() != standard)
        tabs->setCurrentIndex(standard);
    if (c.Run.TaskMode != Task::StandardChords || !c.Run.CurrentTask)
        return;
    c.Chord().Subscript = 0;
    c.Run.CurrentTask->Initialize();
    m_demo = std::make_shared<StandardDemoClass>(c, m_window, m_events, m_expert, m_bank);
    // Escape while the pointer waits at the centre: the object goes once the
    // key has been handled.
    const std::weak_ptr<StandardDemoClass> started = m_demo;
    m_demo->Escaped = [this, started] {
        QMetaObject::invokeMethod(
            this,
            [this, started] {
                if (!m_running && m_demo == started.lock())
                    Release();
            },
            Qt::QueuedConnection);
    };
    m_demo->Starter();
    if (m_demo->Pointer().Drawn())
        QTimer::singleShot(DrawnPointerStart, this, [this] { MoveDrawnPointerOverGuitar(); });
}

void DemoEvents::Release()
{
    m_demo.reset();
}

void DemoEvents::GuitarMoved(int y)
{
    if (!m_demo || m_running || m_demo->Stopped())
        return;
    // The script keeps its own reference while it runs; released meanwhile,
    // the object goes when the script ends.
    const std::shared_ptr<StandardDemoClass> demo = m_demo;
    m_running = true;
    demo->Proceed(y);
    m_running = false;
    m_demo.reset();
}

void DemoEvents::MoveDrawnPointerOverGuitar()
{
    Guitar* guitar = m_window.GuitarWindow();
    if (!m_demo || m_running || !guitar || !guitar->isVisible())
        return;
    // Where the drawn pointer stands over the guitar, else the guitar's centre.
    QPoint at = guitar->mapFromGlobal(m_demo->Pointer().Position());
    if (!guitar->rect().contains(at))
        at = guitar->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(guitar->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(guitar, &move);
}

} // namespace fingrove
