#pragma once

#include "strums/StrumEditorModel.h"
#include "strums/StrumListClass.h"
#include "strums/StrumWriteClass.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

namespace fingrove {

class NewStrumPanel;
class RunContext;
class StrumEditorHost;
class StrumPicture;

// The strum editor window ("Strum Editor"): a strum drawn as picks on six
// string bands with a bar at the end of each riff. In practice mode it shows the
// strum in the pick table and lights each pick as the player sounds it. In edit
// mode the user drags picks and bars, nudges them, adds and deletes them, sets
// pick volumes and can start from a time signature; every change is written at
// once as the working copy, which the host loads so that the Strum button plays
// what is drawn. Saving asks for a name and writes the strum into the custom
// strum file.
//
// The strum setup panel opens it (Practice, Edit) and closes it (OKCustom,
// Cancel); what it needs of the panel is StrumEditorHost.
class StrumEditor : public QWidget {
    Q_OBJECT
public:
    enum class Tool { NewStrum = 0, AddInterval = 1, AddPick = 2, Delete = 3 };
    // The player lights at most this many picks sounding together.
    static constexpr int MostLitPicks = 7;
    // Narrower than this, the tools show their icons without captions.
    static constexpr int RoomForToolCaptions = 900;

    StrumEditor(RunContext& context, StrumEditorHost& host, QWidget* parent = nullptr);

    // Shows the strum of the pick table as it plays. The window takes no mouse
    // and no focus. The player's picks carry the editor's tags from now on.
    void Practice();
    // Starts editing the strum at strum-list position `listPosition`, which the
    // host has just loaded at attack 128 so that the pick table holds its
    // stored delays. A custom strum may be edited in place (the user is asked);
    // any other strum becomes a new custom strum. The working copy is aimed at
    // the editor's list position (a fresh TEMP.INI) and written a first time.
    void Edit(int listPosition);
    // Saves the strum under a name the user types (the strum's name offered):
    // as a new strum at the end of the custom strum file, or in place. Returns
    // the list position saved to, which the host then selects and loads after
    // rebuilding the strum list; -1 when the name was left empty or the dialog
    // cancelled, and editing goes on.
    int OKCustom();
    // Ends practice or editing without saving; the host brings back the strum
    // as it was (EditPosition).
    void Cancel();

    // Refills the picture from the pick table's current strum. The host calls
    // it in practice mode after every strum load. Once editing has begun the
    // editor's own entries are the strum, and the call does nothing.
    void GetPickData();
    // A tag of a message the player has sent: a pick tag (bit 7) lights its
    // pick, joining the picks lit before when it sounds with them (bit 20);
    // other picks go back to red.
    void ShowPlayMark(int32_t tag);
    // The new-strum panel sits on the left for a left-handed guitar.
    void DockNewStrumPanel(bool left);

    bool Active() const { return m_mode != Mode::Closed; }
    bool Editing() const { return m_mode == Mode::Edit; }
    // Whether saving makes a new strum rather than replacing the one edited.
    bool AddsStrum() const { return m_addStrum; }
    // The list position editing began with.
    int EditPosition() const { return m_editPosition; }
    // Where the working copy is written while editing.
    const StrumLocation& WorkingCopy() const { return m_workingCopy; }
    const StrumEditorModel& Model() const { return m_model; }
    int Selected() const { return m_selected; }
    StrumPicture& Picture() const { return *m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Mode { Closed, Practice, Edit };

    void BuildToolBar();
    // The nudge caption and its two arrows, which move the selected entry.
    void AddNudgeArrows(QHBoxLayout* row);
    QToolButton* ToolButton(Tool tool) const { return m_tools[static_cast<size_t>(tool)]; }
    void Open(Mode mode);
    void SelectItem(int index);
    void ShowEntry(int index);
    // After a change: the moved or added entry selected, redrawn, written.
    void Changed(int index);
    void WriteWorkingCopy();
    void Move(int index, int position, int string);
    void Nudge(int units);
    void ToolToggled(Tool tool, bool down);
    void ReleaseTool(Tool tool);
    void AddAt(int position, int string);
    void DeleteSelected();
    void BuildNewStrum(int barLength, int bars, int picksPerBar);
    void VolumeMoved(int volume);
    void Hovered(int index);
    void PlacePanel();
    void End();
    QString StrumName(int listPosition) const;
    bool Playing() const;

    RunContext& m_context;
    StrumEditorHost& m_host;
    StrumEditorModel m_model;
    StrumWriteClass m_writer;
    StrumLocation m_workingCopy;
    Mode m_mode = Mode::Closed;
    bool m_newStrum = false;
    bool m_addStrum = false;
    int m_editPosition = -1;
    QString m_strumName;
    int m_selected = -1;
    std::vector<int> m_lit;
    bool m_panelLeft = false;

    QWidget* m_toolBar = nullptr;
    std::array<QToolButton*, 4> m_tools{};
    std::array<QToolButton*, 2> m_nudge{};
    QSlider* m_volume = nullptr;
    QLabel* m_volumeLabel = nullptr;
    QLabel* m_toolLabel = nullptr;
    StrumPicture* m_picture = nullptr;
    NewStrumPanel* m_panel = nullptr;
};

} // namespace fingrove
