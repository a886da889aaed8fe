#include "app/RunContext.h"

namespace fingrove {

namespace {

UiTextTable LoadTexts(const ProgramFolder& folder, QString* error)
{
    UiTextTable texts;
    texts.Load(folder.ReadPath(QStringLiteral("uitext.tsv")), error);
    return texts;
}

} // namespace

RunContext::RunContext(ProgramFolder folder, SettingsStore settings)
    : Folder(std::move(folder)), Settings(std::move(settings)),
      Texts(LoadTexts(Folder, &m_textsError))
{
}

} // namespace fingrove
