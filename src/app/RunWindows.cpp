#include "app/RunWindows.h"

#include "app/RunContext.h"
#include "guitar/Guitar.h"

namespace fingrove {

RunWindows::RunWindows(RunContext& context)
    : Context(context), Window(context), Expert(context.Texts, &Window),
      Dispatch(context, Window, Expert), Events(context, Window, Dispatch),
      Graphics(context, Window, *Window.GuitarWindow()), Tuning(context, Window, Expert)
{
    context.ChordViews.Window = &Window;
    Guitar* guitar = Window.GuitarWindow();
    Dispatch.HideAllNotes = [&context] { context.Board().SeeAllNotes(0); };
    Dispatch.ClearGuitarMessage = [guitar] {
        if (guitar->GuitarMessageActive())
            guitar->ClearMessage();
    };
}

RunWindows::~RunWindows()
{
    Context.ChordViews = {};
    Context.MCI().SetView(nullptr);
    Context.CurrentTask = nullptr;
}

} // namespace fingrove
