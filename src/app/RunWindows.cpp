/*
 * Builds every window and helper of a run in member order, then wires them to each other and into
 * the context. The constructor installs the task factory the dispatcher uses to make the object
 * for each task mode, connects the guitar-picture, MIDI set-up and MIDI export commands, and fills
 * the callbacks by which helpers reach each other. The destructor takes back every pointer it gave
 * the context, so the context, held only by reference, is left pointing at none of the destroyed
 * windows.
 */
#include "app/RunWindows.h"

#include "app/FormResizeClass.h"
#include "app/GUIClass.h"
#include "app/MidiForm.h"
#include "app/MidiSetupWindow.h"
#include "app/TaskBase.h"
#include "guitar/Fretboard.h"
#include "guitar/ui/Backdrop.h"
#include "guitar/ui/Guitar.h"
#include "run/RunContext.h"
#include "sound/MCIClass.h"
#include "tasks/DesignChordClass.h"
#include "tasks/Sequencer.h"
#include "tasks/StandardChordClass.h"
#include "tasks/StoredChordClass.h"
#include "tasks/UnknownChordClass.h"

#include <QAction>
#include <QPushButton>

namespace fingrove {

namespace {

// The help book's page of the guitar picture window.
constexpr int GuitarPictureHelpContext = 90;

} // namespace

// Members are built in declaration order, and each one is handed only those declared before it,
// e.g. Printing takes Dispatch.
RunWindows::RunWindows(RunContext& context)
    : Context(context), Window(context), Expert(context.Texts, &Window),
      Dispatch(context, Window, Expert), Events(context, Window, Dispatch),
      Strings(context, Window), Graphics(context, Window, *Window.GuitarWindow()),
      Tuning(context, Window, Expert), Strums(context, Window),
      StrumSetup(context, Window, Strums, Expert), Bank(context, Window, Expert, Strums, Tuning),
      Files(context, Window, Expert, Tuning, Strums, Bank), Printing(context, Window, Dispatch),
      Player(context, context.Run, context.MCI(), context.ScalePlayer()),
      Demos(context, Window, Expert, Dispatch, Events, Bank)
{
    // A player that is already set, as a test may do, is left in place.
    if (!context.MCI().HasPlayer())
        context.MCI().SetPlayer(&Player);
    context.ChordViews.Window = &Window;
    context.PickHost = &Strums;
    Guitar* guitar = Window.GuitarWindow();
    Dispatch.SetTaskFactory([this](Task mode) -> std::shared_ptr<TaskObject> {
        switch (mode) {
        case Task::StandardChords:
            return std::make_shared<StandardChordClass>(Context, Window, Expert, Bank);
        case Task::DesignerChords:
            return std::make_shared<DesignChordClass>(Context, Window, Expert, Bank);
        case Task::UnknownChords:
            return std::make_shared<UnknownChordClass>(Context, Window, Expert, Bank);
        case Task::StoredChords:
            return std::make_shared<StoredChordClass>(Context, Window, Expert, Bank, Files);
        case Task::Sequencer: return std::make_shared<Sequencer>(Context, Window, Expert, Strums);
        // Any other mode gets a plain TaskBase made for that mode.
        default: return std::make_shared<TaskBase>(mode, Context, Window, Expert);
        }
    });
    // The guitar picture window: playing stops, the main window's choices rest
    // while it is open.
    const auto showBackdrop = [this] {
        // When MIDIToggle is set, StartStopStrum is called to stop the playing.
        if (Context.MCI().MIDIToggle)
            Context.MCI().StartStopStrum();
        GUIClass gui(Window, Context);
        gui.EnableAll(false);
        // DialogOpen stays -1 while the window is open and returns to 0 after it closes.
        Context.Run.DialogOpen = -1;
        // The task's help page is saved so it can be put back once the window closes.
        const int taskHelp = Window.HelpContext();
        Window.SetMainHelpContext(GuitarPictureHelpContext);
        Backdrop backdrop(Context, Graphics, &Window);
        // The window is modal, so the main window's F1 does not reach it.
        auto* f1 = new QAction(&backdrop);
        f1->setShortcut(Qt::Key_F1);
        backdrop.addAction(f1);
        QObject::connect(f1, &QAction::triggered, &backdrop,
                         [this] { Events.ShowHelp(Window.HelpContext()); });
        backdrop.exec();
        Window.SetMainHelpContext(taskHelp);
        Context.Run.DialogOpen = 0;
        gui.EnableAll(true);
    };
    QObject::connect(Window.SetupButtons().GuitarPicture, &QPushButton::clicked, &Window,
                     showBackdrop);
    QObject::connect(Window.Menus().SetupEntries().GuitarPicture, &QAction::triggered, &Window,
                     showBackdrop);
    // File - Export to Midi File: the sequence, strummed, as a MIDI file.
    QObject::connect(Window.Menus().FileEntry(3), &QAction::triggered, &Window,
                     [this] { MidiForm::Export(Context, Window, Player); });
    // The MIDI setup window: device, instruments and the accompaniment.
    const auto showMidiSetup = [this] {
        MidiSetupWindow setup(Context, Window);
        setup.exec();
        // Captions are refreshed after the set-up closes, since it may change the device or the
        // instruments.
        Events.UpdateSoundCaptions();
    };
    QObject::connect(Window.SetupButtons().MidiSetup, &QPushButton::clicked, &Window,
                     showMidiSetup);
    QObject::connect(Window.Menus().SetupEntries().MidiSetup, &QAction::triggered, &Window,
                     showMidiSetup);
    // The layout pass after a resize: the chord selector hides and the strum
    // set-up closes first, as their places beside the old layout no longer fit.
    QObject::connect(&Window, &MainWindow::LayoutPassDue, &Window, [this] {
        Events.HideChordSelector();
        StrumSetup.Finish();
        // A FormResizeClass is made fresh for each pass to lay the window out.
        FormResizeClass(Context, Window).Activate();
    });
    // These callbacks let helpers call each other without holding references; Strings, built
    // before Tuning, reaches it this way.
    Player.ShowPickMark = [this](int32_t tag) { StrumSetup.ShowPlayMark(tag); };
    Dispatch.HideAllNotes = [&context] { context.Board().SeeAllNotes(0); };
    Tuning.PositionGuitar = [this] { Graphics.PositionGuitar(); };
    Tuning.ShowSelectedRoot = [this] { Events.ShowSelectedRoot(); };
    Strings.TuneString = [this](int index) { Tuning.TuneString(index); };
    // The guitar's message is cleared only when one is showing.
    Dispatch.ClearGuitarMessage = [guitar] {
        if (guitar->GuitarMessageActive())
            guitar->ClearMessage();
    };
}

RunWindows::~RunWindows()
{
    Context.ChordViews = {};
    Context.PickHost = nullptr;
    // The player installed above is a member of this object, so it is taken off the sound object
    // here.
    Context.MCI().SetView(nullptr);
    Context.MCI().SetPlayer(nullptr);
    Context.Run.CurrentTask = nullptr;
}

} // namespace fingrove
