// The text table (uitext.tsv): parsed, every text the program asks for looked
// up, and a tutorial ring rolled through its texts.
#include "FuzzSupport.h"
#include "text/ExpertClass.h"
#include "text/UiTextTable.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    UiTextTable table;
    QString error;
    if (!table.Parse(fuzz::Text(data, size), &error))
        return 0;
    for (int id : UiTextTable::IdsInUse())
        (void)table.UiText(id);
    // A ring of tutorial sentences as the tasks make them, rolled round once.
    ExpertClass expert(table, nullptr);
    expert.Init(QStringLiteral("022 216 023 024 025"), 0);
    for (int roll = 0; roll < 6; ++roll)
        expert.RollHelp();
    expert.MainMessage(table.UiText(21), -1);
    return 0;
}
