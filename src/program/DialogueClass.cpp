/*
 * Presents the file and printer dialogs through Dialogs. Results come back through reference
 * parameters and a numeric cancel code rather than an optional.
 */
#include "program/DialogueClass.h"

#include "program/Dialogs.h"
#include "program/RunVariables.h"
#include "text/UiTextId.h"
#include "text/UiTextTable.h"

#include <QFileInfo>

namespace fingrove {

DialogueClass::DialogueClass(RunVariables& run, Dialogs& dialogs, const UiTextTable& texts,
                             const std::function<void()>& dispatch)
    : m_dialogs(dialogs), m_texts(texts)
{
    // Before start-up, or when the dispatch is empty, construction runs nothing. Otherwise the
    // command is cleared to None before the dispatch runs.
    if (run.StartUpDone && dispatch) {
        run.CommandCode = Command::None;
        dispatch();
    }
}

void DialogueClass::FileDialogue(const QString& title, int mode, int& cancelCode,
                                 const QString& filter, const QString& startFolder,
                                 QString& fileName, QString& fileTitle)
{
    FileDialogRequest request;
    request.Title = title;
    request.Open = mode == 1;
    request.Filter = filter;
    request.StartFolder = startFolder;
    // A save dialog is seeded with the incoming fileName. On cancel, fileName and fileTitle keep
    // their old values; a choice of /music/a.fgs gives fileTitle a.fgs.
    request.SuggestedName = request.Open ? QString() : fileName;
    const auto chosen = m_dialogs.FileDialog(request);
    if (!chosen) {
        cancelCode = CancelError;
        return;
    }
    cancelCode = 0;
    fileName = *chosen;
    fileTitle = QFileInfo(*chosen).fileName();
}

bool DialogueClass::Selecter()
{
    return m_dialogs.PrinterSetup(m_texts.UiText(TextId::PrintSetupTitle));
}

} // namespace fingrove
