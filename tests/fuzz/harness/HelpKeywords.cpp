// The help book's keyword index (keywords.txt): parsed and searched with
// prefixes taken from its first keywords.
#include "text/HelpKeywords.h"
#include "FuzzSupport.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const HelpKeywords index = HelpKeywords::Parse(fuzz::Text(data, size));
    (void)index.Pages(QString());
    qsizetype searched = 0;
    for (const HelpKeywords::Entry& entry : index.Entries()) {
        // No page may lead out of the help folder.
        if (entry.Page.contains(u'/') || entry.Page.contains(u'\\'))
            __builtin_trap();
        if (searched++ < 8)
            (void)index.Pages(entry.Keyword.left(2));
    }
    return 0;
}
