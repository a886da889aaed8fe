/*
 * Exercises the help window on its own over the built help pages. It covers the start page, the
 * page for each context number, the index as fallback for an unknown context, the contents choices
 * and keyword search.
 */
#include "app/HelpWindow.h"
#include "support/QtPrinters.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fingrove;

TEST(HelpWindow, OpensTheContentsTopicsAndKeywords)
{
    HelpWindow help(QStringLiteral(FINGROVE_BUILD_DATA "/Help"));
    EXPECT_EQ(help.CurrentPage(), QStringLiteral("index.html"));
    // Every help context the windows set has its page.
    for (int context : {10, 20, 30, 40, 50, 80, 90, 110, 150, 160}) {
        help.ShowContext(context);
        EXPECT_EQ(help.CurrentPage(), QStringLiteral("context-%1.html").arg(context));
    }
    help.ShowContext(999);
    EXPECT_EQ(help.CurrentPage(), QStringLiteral("index.html"));
    help.Choose(3);
    EXPECT_EQ(help.CurrentPage(), QStringLiteral("using-help.html"));
    help.Choose(1);
    EXPECT_EQ(help.CurrentPage(), QStringLiteral("index.html"));

    // Asked in capitals, the search must return only pages that exist in the folder; a word found
    // nowhere gives an empty list.
    const QStringList capo = help.Search(QStringLiteral("CAPO"));
    ASSERT_FALSE(capo.isEmpty());
    for (const QString& page : capo)
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(FINGROVE_BUILD_DATA "/Help/") + page))
            << page.toStdString();
    EXPECT_TRUE(help.Search(QStringLiteral("zzzz")).isEmpty());
}
