#include "program/DialogueClass.h"

#include "program/Dialogs.h"
#include "program/RunContext.h"

#include <QFileInfo>

namespace fingrove {

DialogueClass::DialogueClass(RunContext& context, const std::function<void()>& dispatch)
    : m_context(context)
{
    if (m_context.StartUpDone && dispatch) {
        m_context.CommandCode = 0;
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
    request.SuggestedName = request.Open ? QString() : fileName;
    const auto chosen = m_context.Dialog->FileDialog(request);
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
    return m_context.Dialog->PrinterSetup(m_context.UiText(278));
}

} // namespace fingrove
