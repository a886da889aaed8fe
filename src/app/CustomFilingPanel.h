#pragma once

#include "strums/CustomFiling.h"

#include <QList>
#include <QObject>
#include <functional>

class QListWidgetItem;

namespace fingrove {

class MainWindow;
class RunContext;
class StrumListEvents;

// The strum set-up's custom filing: the custom strum files on the left, the
// strums gathered for a new file on the right. Strums are added from the strum
// list one by one or a whole file at a time, tried by clicking them, and saved
// together as a new custom file in the Picks folder. Lives while the filing
// choice is made; the strum set-up ends it.
class CustomFilingPanel : public QObject {
    Q_OBJECT
public:
    // `showTutorial` shows a list of text ids in the message box; `changed`
    // is called when the gathered strums become empty or not.
    CustomFilingPanel(RunContext& context, MainWindow& window, StrumListEvents& strums,
                      std::function<void(const QList<int>& ids)> showTutorial,
                      std::function<void()> changed);

    bool IsEmpty() const { return m_filing.IsEmpty(); }
    // OK: with nothing gathered, the custom file chosen is kept and filing
    // ends (true); otherwise the gathered strums are saved as a new file and
    // filing goes on (false).
    bool Ok();
    // Cancel: the custom file filing started with comes back.
    void Cancel();
    // The attack slider moved: the gathered strum chosen plays with `attack`.
    void AttackMoved(int attack);

private:
    void FillFileList();
    void EmptyCustomList();
    void StrumChosenInList();
    void AddCurrentStrum();
    void AddAllCustomStrums();
    void DeleteCustomStrum();
    void CustomStrumChosen(QListWidgetItem* item);
    void FileChosen(QListWidgetItem* item);
    void SaveCustomFile();
    void RebuildStrumList();

    RunContext& m_context;
    MainWindow& m_window;
    StrumListEvents& m_strums;
    std::function<void(const QList<int>& ids)> m_showTutorial;
    std::function<void()> m_changed;
    CustomFiling m_filing;
};

} // namespace fingrove
