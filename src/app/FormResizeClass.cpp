/*
 * After the main window is resized, its state and its size in twips are saved under "Window". The
 * controls are then laid out again, scaled by the form width against the full form width. The
 * layout is mirrored when the "Mirror" setting is -1, and the current task initializes its
 * controls again.
 */
#include "app/FormResizeClass.h"

#include "app/MainWindow.h"
#include "program/ScreenScale.h"
#include "program/TaskObject.h"
#include "run/RunContext.h"
#include "util/SettingsStore.h"
#include "util/Twips.h"

namespace fingrove {

void FormResizeClass::Activate()
{
    RunContext& c = m_context;
    SettingsStore& settings = c.Settings;
    // Window state: 1 minimized, 2 maximized, 0 otherwise.
    const long state = m_window.isMinimized() ? 1 : m_window.isMaximized() ? 2 : 0;
    c.Run.FormWidth = long(PixelsToTwips(m_window.width()));
    {
        // The batch groups the three saves, ending when it leaves scope.
        SettingsBatch batch(settings);
        settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("WindowState"), state);
        settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormWidth"), c.Run.FormWidth);
        settings.SaveNumber(QStringLiteral("Window"), QStringLiteral("FormHeight"),
                            long(PixelsToTwips(m_window.height())));
    }

    // The window takes no input while its controls are moved.
    m_window.setEnabled(false);
    const ScreenScale scale(0, 0, c.Run.FormWidth, c.Run.FullFormWidth);
    m_window.Layout().ResizeMDIForm(settings, scale.K());
    // The default of 1 means the layout is only mirrored when -1 was stored.
    if (settings.GetNumber(QStringLiteral("Guitar file"), QStringLiteral("Mirror"), 1) == -1)
        m_window.Layout().Mirror();
    m_window.setEnabled(true);
    // The strum setup closes, the chord-book pictures and the stored chords at
    // the foot are drawn again here as those parts come.

    if (c.Run.CurrentTask)
        c.Run.CurrentTask->Initialize();
}

} // namespace fingrove
