#pragma once

#include "strums/ui/StrumEditorHost.h"

#include <QList>
#include <QObject>
#include <cstdint>
#include <memory>

namespace fingrove {

class CustomFilingPanel;
class ExpertClass;
class MainWindow;
class RunContext;
class StrumEditor;
class StrumListEvents;

// The strum set-up: opened by the strum set-up button, it sets the strum panel
// aside for choosing and trying strums at rest, and for gathering strums into
// new custom strum files. The other controls rest while it is open; OK keeps
// the strum chosen, Cancel goes back to the strum and tempo it opened with.
class StrumSetupPanel : public QObject, private StrumEditorHost {
    Q_OBJECT
public:
    // The set-up choices, in the order of the choice list.
    enum class Choice { SelectStrum, Practise, PractiseHalfTempo, Customise, CustomFiles };

    StrumSetupPanel(RunContext& context, MainWindow& window, StrumListEvents& strums,
                    ExpertClass& expert);
    ~StrumSetupPanel() override;

    bool IsOpen() const { return m_open; }
    void Open();
    // Closes, keeping the strum chosen (the layout pass closes it this way).
    void Finish();
    // A tag of a message the player has sent: the strum editor lights its pick.
    void ShowPlayMark(int32_t tag);
    // The strum editor, while practice or editing shows it.
    StrumEditor* Editor() const { return m_editor; }

private:
    void Ok();
    void Cancel();
    void ChoiceMade(int index);
    void ShowTutorial(const QList<int>& ids);
    void SetButtonTips();
    void PlaceBesideStrumPanel();
    // The custom filing controls rest until custom filing starts.
    void RestCustomControls();
    void RestControls(bool rest);
    void StopPlaying();

    // Practice and editing in the strum editor.
    void StartPractice(double tempoFactor);
    void StartEditing();
    void EndEditor(bool cancelled);
    void PlaceEditor();
    void StrumLoaded();
    void AttackMovedOffList(int attack);
    QRect StringMarkRect(int string) const override;
    int StrumAttack() const override;
    void ReloadStrum(const StrumLocation& where) override;
    void ShowTutorialText(const QString& text) override;

    // Custom filing.
    void StartCustomFiling();
    void EndCustomFiling();
    void RebuildStrumList();

    RunContext& m_context;
    MainWindow& m_window;
    StrumListEvents& m_strums;
    ExpertClass& m_expert;
    bool m_open = false;
    // What Cancel goes back to.
    int m_openedStrum = 0;
    int m_openedAttack = 128;
    int m_openedTempo = 0;
    std::unique_ptr<CustomFilingPanel> m_filing;
    StrumEditor* m_editor = nullptr;
    // The attack the edited strum had; editing starts from its stored delays.
    int m_editAttack = 128;
};

} // namespace fingrove
