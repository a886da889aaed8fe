#pragma once

#include <QObject>
#include <memory>

class QListWidgetItem;

namespace fingrove {

class CustomFiling;
class ExpertClass;
class MainWindow;
class RunContext;
class StrumListEvents;

// The strum set-up: opened by the strum set-up button, it sets the strum panel
// aside for choosing and trying strums at rest, and for gathering strums into
// new custom strum files. The other controls rest while it is open; OK keeps
// the strum chosen, Cancel goes back to the strum and tempo it opened with.
class StrumSetupPanel : public QObject {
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

private:
    void Ok();
    void Cancel();
    void ChoiceMade(int index);
    void ShowTutorial(const char* ids);
    void SetButtonTips();
    void PlaceBesideStrumPanel();
    void RestControls(bool rest);
    void StopPlaying();
    // The choices whose windows are still to come cannot be chosen.
    void OfferBuiltChoices();

    // Custom filing.
    void StartCustomFiling();
    void EndCustomFiling();
    void CancelCustomFiling();
    void EmptyCustomList();
    void FillFileList();
    void AddCurrentStrum();
    void AddAllCustomStrums();
    void DeleteCustomStrum();
    void CustomStrumChosen(QListWidgetItem* item);
    void FileChosen(QListWidgetItem* item);
    void SaveCustomFile();
    void RebuildStrumList();
    void StrumChosenInList();

    RunContext& m_context;
    MainWindow& m_window;
    StrumListEvents& m_strums;
    ExpertClass& m_expert;
    bool m_open = false;
    // What Cancel goes back to.
    int m_openedStrum = 0;
    int m_openedAttack = 128;
    int m_openedTempo = 0;
    std::unique_ptr<CustomFiling> m_filing;
};

} // namespace fingrove
