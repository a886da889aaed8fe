/*
 * Runs the strum editor window: a toolbar of four tools, two nudge arrows, a volume slider and a
 * readout, set above a StrumPicture that draws m_model, plus a hidden NewStrumPanel. Practice and
 * Edit both go through Open, which clears the selection, the lit picks and the tools, and switches
 * the picture between a passive display and an editable one. OKCustom and Cancel both end in End,
 * which empties the model and hides everything. In edit mode, each change coming from the picture,
 * a tool, an arrow, the slider or the panel goes to the model and then to Changed. Changed
 * redraws, reselects and writes the working copy for the host to reload. ShowPlayMark turns the
 * player's tags into the list of lit picks.
 */
#include "strums/ui/StrumEditor.h"

#include "program/Dialogs.h"
#include "run/RunContext.h"
#include "sequence/PickSequenceClass.h"
#include "sound/MCIClass.h"
#include "sound/MessageTag.h"
#include "strums/ui/NewStrumPanel.h"
#include "strums/ui/StrumEditorHost.h"
#include "strums/ui/StrumPicture.h"
#include "strums/ui/StrumToolIcons.h"
#include "text/UiTextId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fingrove {

namespace {

// The tools' tips and captions; the Delete tool shows its picture alone.
constexpr int NoCaption = 0;
// Indexed by tool number 0..3, in the order of the Tool enum; BuildToolBar reads both arrays with
// the same index.
constexpr int ToolTips[] = {TextId::NewStrumTip, TextId::AddIntervalTip, TextId::AddPickTip,
                            TextId::DeleteSelectedTip};
// NoCaption marks the Delete tool at index 3, which gets no text and keeps the default icon-only
// style.
constexpr int ToolCaptions[] = {TextId::NewStrum, TextId::AddInterval, TextId::AddPick, NoCaption};

const QString VolumePrefix = QStringLiteral("Vol-");
// A strum's name is kept to the 30 characters the strum list shows.
constexpr qsizetype NameLength = 30;
// Each tool picture is drawn at twice this size (44) and shown at 22 pixels.
constexpr int ToolIconSize = 22;
constexpr int PointerSize = 28;

const QColor ArrowEnabled(0, 170, 0);
const QColor ArrowDisabled(192, 192, 192);

} // namespace

StrumEditor::StrumEditor(RunContext& context, StrumEditorHost& host, QWidget* parent)
    : QWidget(parent), m_context(context), m_host(host)
{
    setObjectName(QStringLiteral("StrumEditor"));
    setWindowTitle(QStringLiteral("Strum Editor"));

    m_picture = new StrumPicture(m_model, this);
    m_picture->SetBarTip(m_context.UiText(TextId::IntervalDragTip));
    // The picture calls this each time it lays out its bands, asking the host for string 1..6's
    // mark.
    m_picture->SetMarkRects([this](int string) { return m_host.StringMarkRect(string); });
    BuildToolBar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_picture, 1);

    // The panel is a child of the editor but is not in the layout. PlacePanel sets its geometry
    // over the picture when the New Strum tool goes down.
    m_panel = new NewStrumPanel(m_context, this);
    m_panel->hide();

    connect(m_picture, &StrumPicture::Pressed, this, [this](int index) { SelectItem(index); });
    connect(m_picture, &StrumPicture::Dropped, this, &StrumEditor::Move);
    // Shows the live position while a bar is dragged. Nothing reaches the model until the drop
    // arrives at Move.
    connect(m_picture, &StrumPicture::BarDragged, this, [this](int, int position) {
        m_toolLabel->setText(m_context.UiText(TextId::PickDelay) + QString::number(position));
    });
    connect(m_picture, &StrumPicture::Hovered, this, &StrumEditor::Hovered);
    connect(m_picture, &StrumPicture::Clicked, this, &StrumEditor::AddAt);
    connect(m_picture, &StrumPicture::NudgeKey, this, &StrumEditor::Nudge);
    connect(m_panel, &NewStrumPanel::Build, this, &StrumEditor::BuildNewStrum);
    // Guide changes go straight to the picture without passing through the editor.
    connect(m_panel, &NewStrumPanel::GuideChanged, m_picture, &StrumPicture::SetGuideDivision);
    // The editor stays hidden until Practice or Edit shows it.
    hide();
}

void StrumEditor::BuildToolBar()
{
    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolBar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(m_toolBar);
    row->setContentsMargins(4, 2, 4, 2);

    // t runs over the tools in enum order, so m_tools[t] is the button for Tool(t), which is what
    // ToolButton relies on.
    for (int t = 0; t < 4; ++t) {
        auto* tool = new QToolButton(m_toolBar);
        tool->setObjectName(QStringLiteral("Tool_") + QString::number(t));
        tool->setIcon(QIcon(StrumToolIcons::Picture(t, 2 * ToolIconSize)));
        tool->setIconSize(QSize(ToolIconSize, ToolIconSize));
        tool->setToolTip(m_context.UiText(ToolTips[t]));
        tool->setFocusPolicy(Qt::NoFocus);
        if (ToolCaptions[t] != NoCaption) {
            tool->setText(m_context.UiText(ToolCaptions[t]));
            tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
        const auto which = static_cast<Tool>(t);
        if (which == Tool::Delete) {
            // It acts at once and never stays down.
            connect(tool, &QToolButton::clicked, this, [this] { DeleteSelected(); });
        } else {
            // Only the three checkable tools reach ToolToggled, which makes the two add tools
            // exclude each other.
            tool->setCheckable(true);
            connect(tool, &QToolButton::toggled, this,
                    [this, which](bool down) { ToolToggled(which, down); });
        }
        m_tools[size_t(t)] = tool;
        row->addWidget(tool);
    }
    row->addSpacing(12);

    AddNudgeArrows(row);
    m_volumeLabel = new QLabel(VolumePrefix, m_toolBar);
    m_volumeLabel->setObjectName(QStringLiteral("VolumeLabel"));
    // Sized for the prefix with a three-digit reading plus 4 pixels, so the label keeps its width
    // as the volume changes.
    m_volumeLabel->setMinimumWidth(
        m_volumeLabel->fontMetrics().horizontalAdvance(VolumePrefix + QStringLiteral("127")) + 4);
    row->addWidget(m_volumeLabel);
    m_volume = new QSlider(Qt::Horizontal, m_toolBar);
    m_volume->setObjectName(QStringLiteral("VolumeSlider"));
    // Same top as the model's loudest pick, which DotRadius also uses for the largest dot.
    m_volume->setRange(0, StrumEditorModel::LoudestPick);
    m_volume->setToolTip(m_context.UiText(TextId::PickVolumeTip));
    m_volume->setFocusPolicy(Qt::NoFocus);
    m_volume->setFixedWidth(140);
    // SelectItem enables it only when a pick is selected in edit mode.
    m_volume->setEnabled(false);
    connect(m_volume, &QSlider::valueChanged, this, &StrumEditor::VolumeMoved);
    // During a drag VolumeMoved skips the write; letting go writes the working copy once.
    connect(m_volume, &QSlider::sliderReleased, this, [this] { WriteWorkingCopy(); });
    row->addWidget(m_volume);
    row->addSpacing(12);

    m_toolLabel = new QLabel(m_toolBar);
    m_toolLabel->setObjectName(QStringLiteral("ToolLabel"));
    m_toolLabel->setMinimumWidth(
        m_toolLabel->fontMetrics().horizontalAdvance(QStringLiteral("Interval 99= 1536")));
    row->addWidget(m_toolLabel, 1);
    // Open shows the toolbar in edit mode only.
    m_toolBar->hide();
}

void StrumEditor::AddNudgeArrows(QHBoxLayout* row)
{
    auto* nudgeCaption = new QLabel(m_context.UiText(TextId::DelayCaption), m_toolBar);
    row->addWidget(nudgeCaption);
    QPalette arrows = palette();
    // Active and Inactive both get the green, so the arrows look the same when the window loses
    // focus. Disabled gets grey.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        arrows.setColor(group, QPalette::ButtonText, ArrowEnabled);
        arrows.setColor(group, QPalette::WindowText, ArrowEnabled);
    }
    arrows.setColor(QPalette::Disabled, QPalette::ButtonText, ArrowDisabled);
    arrows.setColor(QPalette::Disabled, QPalette::WindowText, ArrowDisabled);
    for (int k = 0; k < 2; ++k) {
        auto* arrow = new QToolButton(m_toolBar);
        arrow->setObjectName(QStringLiteral("Spinner_") + QString::number(k));
        arrow->setArrowType(k == 0 ? Qt::LeftArrow : Qt::RightArrow);
        arrow->setIconSize(QSize(14, 14));
        arrow->setPalette(arrows);
        // Holding an arrow repeats its click, nudging step after step.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        // SelectItem enables them once an entry is selected in edit mode while nothing plays.
        arrow->setEnabled(false);
        // k 0 is the left arrow and moves by -1; k 1 is the right arrow and moves by +1, matching
        // the picture's NudgeKey.
        connect(arrow, &QToolButton::clicked, this, [this, k] { Nudge(k == 0 ? -1 : 1); });
        m_nudge[size_t(k)] = arrow;
        row->addWidget(arrow);
    }
    row->addSpacing(12);
}

QString StrumEditor::StrumName(int listPosition) const
{
    const StrumListClass& strums = m_context.Strums();
    // Out-of-range positions, including -1, give an empty name.
    if (listPosition < 0 || listPosition >= strums.Count())
        return QString();
    // Trimmed first, then cut; a 40-character title keeps its first 30 characters.
    return strums.Items()[size_t(listPosition)].Title.trimmed().left(NameLength);
}

bool StrumEditor::Playing() const
{
    // Without an MCI player, nothing counts as playing. SelectItem and Nudge use this to lock
    // edits of the selection while MIDI plays.
    return m_context.HasMCI() && m_context.MCI().MIDIToggle;
}

void StrumEditor::Open(Mode mode)
{
    m_mode = mode;
    // Stays true through Open so GetPickData loads once. Edit clears it after that first load.
    m_newStrum = true;
    m_selected = -1;
    m_lit.clear();
    m_picture->SetLit({});
    m_picture->SetSelected(-1);
    // Unchecking emits toggled, so ToolToggled hides the panel and disarms the picture when the
    // last add tool is released.
    for (const Tool tool : {Tool::NewStrum, Tool::AddInterval, Tool::AddPick})
        ReleaseTool(tool);
    m_panel->hide();
    const bool editing = mode == Mode::Edit;
    m_toolBar->setVisible(editing);
    m_picture->SetEditing(editing);
    m_picture->SetGuideDivision(m_panel->GuideDivision());
    // In practice mode, mouse events pass through the picture and it takes no focus.
    m_picture->setAttribute(Qt::WA_TransparentForMouseEvents, !editing);
    m_picture->setFocusPolicy(editing ? Qt::StrongFocus : Qt::NoFocus);
    // The player tags each pick with its index for the picture to light.
    if (m_context.HasMCI())
        m_context.MCI().StrumPracticeActive = true;
    // Also refreshes the controls for the new mode: with nothing selected, Delete, the arrows and
    // the slider are disabled.
    SelectItem(-1);
}

void StrumEditor::Practice()
{
    // Open sets m_mode first, so GetPickData passes its guard.
    Open(Mode::Practice);
    GetPickData();
    show();
}

void StrumEditor::Edit(int listPosition)
{
    Open(Mode::Edit);
    m_editPosition = listPosition;
    m_strumName = StrumName(listPosition);

    // A custom strum may be changed where it is; the strums that come with the
    // program and those of a sequence are only ever copied.
    StrumListClass& strums = m_context.Strums();
    // Positions from here up to Count are custom strums; the ones below are the standard and song
    // strums.
    const int firstCustom = strums.StandardStrumCount + strums.SongStrumCount;
    // Copying is the default. Only a custom strum whose question is answered Yes is edited in
    // place.
    m_addStrum = true;
    if (listPosition >= firstCustom && listPosition < strums.Count()) {
        const DialogAnswer answer = m_context.Dialog().MessageBox(
            m_context.UiText(TextId::EditStrumQuestion), m_context.UiText(TextId::EditStrumsTitle),
            DialogButtons::YesNo, DialogIcon::Question);
        m_addStrum = answer != DialogAnswer::Yes;
    }
    m_picture->SetTitle(
        m_context.UiText(m_addStrum ? TextId::EditingNewStrum : TextId::EditingStrum) +
        m_strumName);

    // The working copy goes to the editor's own list position. The writer is aimed there once and
    // reused by every WriteWorkingCopy.
    m_workingCopy = strums.DecideFile(StrumListClass::EditorPosition);
    m_writer.Filename = m_workingCopy.Path;
    m_writer.Heading = m_workingCopy.Section;
    // Runs while m_newStrum is still true, so the model loads from the pick table and the first
    // working copy is written. Clearing the flag afterwards stops later host calls from replacing
    // the edits.
    GetPickData();
    m_newStrum = false;
    show();
    m_picture->setFocus(Qt::OtherFocusReason);
}

void StrumEditor::GetPickData()
{
    // Closed does nothing; in edit mode, only the first load after Open passes.
    if (m_mode == Mode::Closed || (m_mode == Mode::Edit && !m_newStrum))
        return;
    if (m_mode == Mode::Practice) {
        m_picture->SetTitle(m_context.UiText(TextId::Practising) +
                            StrumName(m_context.Run.StrumListIndex));
    }
    m_model.GetPickData(m_context.Picks().CurrentStrum());
    m_lit.clear();
    m_picture->SetLit({});
    m_picture->EntriesChanged();
    SelectItem(-1);
    // Only editing writes; practice only displays.
    if (m_mode == Mode::Edit)
        WriteWorkingCopy();
}

int StrumEditor::OKCustom()
{
    if (m_mode != Mode::Edit)
        return -1;
    const std::optional<QString> typed = m_context.Dialog().InputBox(
        m_context.UiText(TextId::StrumNamePrompt), windowTitle(), m_strumName);
    // A cancelled dialog gives no value. The typed name is trimmed and cut to the same 30
    // characters as StrumName.
    const QString name = typed ? typed->trimmed().left(NameLength) : QString();
    // Returns without End, so the editor stays in edit mode and keeps its entries.
    if (name.isEmpty())
        return -1;

    StrumListClass& strums = m_context.Strums();
    // A new strum targets the position after all standard, custom and song strums; with 10, 3 and
    // 2 that is 15.
    const int target =
        m_addStrum ? strums.StandardStrumCount + strums.CustomStrumCount + strums.SongStrumCount
                   : m_editPosition;
    const StrumLocation where = strums.DecideFile(target);
    StrumWriteClass writer;
    writer.Filename = where.Path;
    writer.Heading = where.Section;
    // The model's entries are written with the host's attack first, then the headers under the
    // typed name. Only a new strum passes the custom strum count to Headers.
    m_model.WriteWorkingCopy(writer, m_host.StrumAttack());
    writer.Headers(name, where.Section == 0 ? 1 : 2,
                   m_addStrum ? &strums.CustomStrumCount : nullptr);
    // End empties the model; the caller receives the target to select and load.
    End();
    return target;
}

void StrumEditor::Cancel()
{
    End();
}

void StrumEditor::End()
{
    // Matches Open, which turned the flag on, so the player stops tagging picks for the editor.
    if (m_context.HasMCI())
        m_context.MCI().StrumPracticeActive = false;
    for (const Tool tool : {Tool::NewStrum, Tool::AddInterval, Tool::AddPick})
        ReleaseTool(tool);
    m_mode = Mode::Closed;
    m_newStrum = false;
    m_model.DeleteAll();
    m_lit.clear();
    m_picture->SetLit({});
    SelectItem(-1);
    m_panel->hide();
    m_toolBar->hide();
    hide();
}

void StrumEditor::ShowPlayMark(int32_t tag)
{
    // Only pick tags that are not play-position tags change what is lit.
    if (!MessageTag::ShowsPick(tag) || MessageTag::IsPlayPosition(tag))
        return;
    // A tag without the joined flag starts a new group of lit picks.
    if (!MessageTag::Joined(tag))
        m_lit.clear();
    const int pick = MessageTag::IndexOf(tag);
    const EditorEntry& entry = m_model.Entry(pick);
    // The group is capped at MostLitPicks. An eighth joined pick clears the list and is not added
    // itself. A tag naming a deleted entry or a bar also clears it.
    if (static_cast<int>(m_lit.size()) >= MostLitPicks || entry.IsDeleted() || !entry.IsPick())
        m_lit.clear();
    else
        m_lit.push_back(pick);
    m_picture->SetLit(m_lit);
}

void StrumEditor::SelectItem(int index)
{
    // An index that is not live, including -1, becomes no selection.
    m_selected = m_model.IsLive(index) ? index : -1;
    m_picture->SetSelected(m_selected);
    // Edits of the selection are locked while MIDI plays and outside edit mode.
    const bool editable = m_mode == Mode::Edit && m_selected >= 0 && !Playing();
    ToolButton(Tool::Delete)->setEnabled(editable && m_model.CanDelete(m_selected));
    for (QToolButton* arrow : m_nudge)
        arrow->setEnabled(editable);

    const EditorEntry& entry = m_model.Entry(m_selected);
    const bool pick = m_selected >= 0 && entry.IsPick();
    {
        // Blocked so showing the selection's volume does not run VolumeMoved and write the working
        // copy.
        const QSignalBlocker block(m_volume);
        m_volume->setValue(pick ? entry.Volume : 0);
    }
    m_volume->setEnabled(pick && m_mode == Mode::Edit);
    m_volumeLabel->setText(pick ? VolumePrefix + QString::number(entry.Volume) : VolumePrefix);
    if (m_selected >= 0)
        ShowEntry(m_selected);
    else
        m_toolLabel->clear();
}

void StrumEditor::ShowEntry(int index)
{
    const EditorEntry& entry = m_model.Entry(index);
    if (entry.IsDeleted())
        return;
    // One-based number, then position: the third entry, a pick at 96, reads as the pick-delay
    // caption followed by "3= 96".
    m_toolLabel->setText(
        m_context.UiText(entry.IsPick() ? TextId::PickDelay : TextId::IntervalLabel) +
        QString::number(index + 1) + QStringLiteral("= ") + QString::number(entry.Position));
}

void StrumEditor::Changed(int index)
{
    // Redraw first, then select, which refreshes the tools and readout, then write, so the host
    // reloads the model as it now stands.
    m_picture->EntriesChanged();
    SelectItem(index);
    WriteWorkingCopy();
}

void StrumEditor::WriteWorkingCopy()
{
    if (m_mode != Mode::Edit)
        return;
    m_model.WriteWorkingCopy(m_writer, m_host.StrumAttack());
    m_host.ReloadStrum(m_workingCopy);
}

void StrumEditor::Move(int index, int position, int string)
{
    if (m_mode != Mode::Edit)
        return;
    // The model returns the index to select after the move.
    Changed(m_model.TakePosition(index, position, string));
}

void StrumEditor::Nudge(int units)
{
    // Same guard as the arrows' enabling, because key nudges reach here from the picture whether
    // or not the arrows are enabled.
    if (m_mode != Mode::Edit || m_selected < 0 || Playing())
        return;
    Changed(m_model.Nudge(m_selected, units));
}

void StrumEditor::ReleaseTool(Tool tool)
{
    QToolButton* button = ToolButton(tool);
    // Only a checked button is unchecked, so toggled, and with it ToolToggled, fires only for a
    // real change.
    if (button->isChecked())
        button->setChecked(false);
}

void StrumEditor::ToolToggled(Tool tool, bool down)
{
    if (tool == Tool::NewStrum) {
        // The New Strum tool only shows or hides the panel; it does not arm the picture.
        m_panel->setVisible(down);
        if (down) {
            PlacePanel();
            m_panel->raise();
        }
        return;
    }
    // AddPick and AddInterval exclude each other: pressing one releases the other.
    const Tool other = tool == Tool::AddPick ? Tool::AddInterval : Tool::AddPick;
    if (down) {
        // Releasing the other first means its ToolToggled sees this tool already down and does not
        // disarm. Arm then sets this tool's pointer.
        ReleaseTool(other);
        m_picture->Arm(QCursor(StrumToolIcons::Picture(static_cast<int>(tool), PointerSize)));
        m_host.ShowTutorialText(m_context.UiText(tool == Tool::AddPick ? TextId::AddPickHint
                                                                       : TextId::AddIntervalHint));
    } else if (!ToolButton(other)->isChecked()) {
        m_picture->Disarm();
    }
}

void StrumEditor::AddAt(int position, int string)
{
    if (m_mode != Mode::Edit)
        return;
    int added = -1;
    if (ToolButton(Tool::AddInterval)->isChecked()) {
        // Each add tool serves one click. It is released straight away, which disarms the picture.
        added = m_model.AddInterval(position);
        ReleaseTool(Tool::AddInterval);
    } else if (ToolButton(Tool::AddPick)->isChecked()) {
        added = m_model.AddPick(position, string);
        ReleaseTool(Tool::AddPick);
    }
    // A negative result means nothing was added, so nothing is redrawn or written.
    if (added >= 0)
        Changed(added);
}

void StrumEditor::DeleteSelected()
{
    // A failed or empty delete changes nothing.
    if (m_mode != Mode::Edit || !m_model.Delete(m_selected))
        return;
    // -1 leaves nothing selected after the delete.
    Changed(-1);
}

void StrumEditor::BuildNewStrum(int barLength, int bars, int picksPerBar)
{
    if (m_mode != Mode::Edit)
        return;
    // A built strum is named with the lower-cased "Selection" text, and m_addStrum makes it save
    // as a new strum.
    m_strumName = m_context.UiText(TextId::Selection).toLower();
    m_picture->SetTitle(m_context.UiText(TextId::EditingNewStrum) + m_strumName);
    m_addStrum = true;
    m_model.BuildNewStrum(barLength, bars, picksPerBar);
    // Re-read here because GuideChanged only fires when the division changes.
    m_picture->SetGuideDivision(m_panel->GuideDivision());
    // Unchecking the tool hides the panel through ToolToggled.
    ReleaseTool(Tool::NewStrum);
    Changed(-1);
}

void StrumEditor::VolumeMoved(int volume)
{
    // Ignores slider values when no pick is selected or the editor is not editing.
    if (m_mode != Mode::Edit || m_selected < 0 || !m_model.Entry(m_selected).IsPick())
        return;
    m_model.SetVolume(m_selected, volume);
    m_volumeLabel->setText(VolumePrefix + QString::number(volume));
    // Only the dot's size changes, so a repaint is enough without EntriesChanged.
    m_picture->update();
    // A drag of the slider writes once, when it is let go.
    if (!m_volume->isSliderDown())
        WriteWorkingCopy();
}

void StrumEditor::Hovered(int index)
{
    const EditorEntry& entry = m_model.Entry(index);
    if (index < 0 || entry.IsDeleted() || !entry.IsPick())
        return;
    ShowEntry(index);
    m_host.ShowTutorialText(m_context.UiText(TextId::PickDragHint));
}

void StrumEditor::DockNewStrumPanel(bool left)
{
    m_panelLeft = left;
    PlacePanel();
}

void StrumEditor::PlacePanel()
{
    const QRect area = m_picture->geometry();
    const QSize wanted = m_panel->sizeHint();
    // Width is at most the picture's. Height is at least the preferred height, raised to the
    // picture's height, and capped at the editor's. Example: hint 180x150, picture 600x300, editor
    // 330 high gives 180x300.
    const int width = std::min(wanted.width(), area.width());
    const int height = std::min(std::max(wanted.height(), area.height()), this->height());
    // Docked left, it aligns with the picture's left edge; otherwise its right edge meets the
    // picture's right edge, since right() is one pixel short of left + width.
    const int x = m_panelLeft ? area.left() : area.right() + 1 - width;
    m_panel->setGeometry(x, area.top(), width, height);
}

void StrumEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // On a narrow editor the tools show their icons alone (their tips name
    // them), so that the delay and volume readings keep their room.
    const bool roomy = width() >= RoomForToolCaptions;
    for (QToolButton* tool : m_tools) {
        // Switches to icon-only only when not already so. A roomy editor restores text beside the
        // icon on all four tools, including Delete, which has no text.
        if (tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !roomy)
            tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        else if (tool && roomy)
            tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    // Keeps the panel over the picture after each resize.
    PlacePanel();
}

} // namespace fingrove
