/*
 * Builds the help book as its own window: a button row, a keyword panel (search field over a list
 * of matches) and a browser showing HTML pages from the help folder. The keywords are read from
 * keywords.txt once; each edit of the search field rebuilds the match list, and clicking or
 * activating a match opens the page stored in that item. Every page request goes through ShowPage,
 * which falls back to index.html when the file is not there; Choose and ShowContext also bring the
 * window to the front.
 */
#include "app/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fingrove {

// Qt::Window makes this a top-level window even when it has a parent.
HelpWindow::HelpWindow(const QString& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), m_folder(helpFolder)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Fingrove Help"));
    resize(860, 640);

    auto* contents = new QPushButton(QStringLiteral("Contents"));
    auto* back = new QPushButton(QStringLiteral("Back"));
    auto* howTo = new QPushButton(QStringLiteral("Using help"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setPlaceholderText(QStringLiteral("Type a word to search, e.g. capo"));
    m_search->setClearButtonEnabled(true);
    m_matches = new QListWidget;
    m_matches->setObjectName(QStringLiteral("HelpMatches"));
    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Relative links and images in the pages resolve against the help folder.
    m_browser->setSearchPaths({m_folder});
    m_browser->setOpenExternalLinks(true);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->addWidget(new QLabel(QStringLiteral("Search the help:")));
    sideLayout->addWidget(m_search);
    sideLayout->addWidget(m_matches, 1);

    auto* split = new QSplitter;
    split->addWidget(side);
    split->addWidget(m_browser);
    // On resize the browser takes the extra width; it starts at 640 beside a 220-wide side panel.
    split->setStretchFactor(1, 1);
    split->setSizes({220, 640});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(howTo);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);

    connect(contents, &QPushButton::clicked, this, [this] { Choose(1); });
    connect(howTo, &QPushButton::clicked, this, [this] { Choose(3); });
    // Back follows the browser's own history of pages.
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::UpdateMatches);
    // Enter or a double click (activation) and a single click each open the page kept under
    // Qt::UserRole.
    connect(m_matches, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    connect(m_matches, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowPage(item->data(Qt::UserRole).toString()); });
    m_keywords = HelpKeywords::Read(m_folder + QStringLiteral("/keywords.txt"));
    // The list is filled before any typing, with the matches for empty text.
    UpdateMatches(QString());
    ShowPage(QStringLiteral("index.html"));
}

QStringList HelpWindow::Search(const QString& text) const
{
    return m_keywords.Pages(text);
}

void HelpWindow::UpdateMatches(const QString& text)
{
    // The list is rebuilt from scratch on each change of the search text.
    m_matches->clear();
    for (const HelpKeywords::Entry& entry : m_keywords.Matching(text)) {
        auto* item = new QListWidgetItem(entry.Keyword, m_matches);
        item->setData(Qt::UserRole, entry.Page);
    }
}

void HelpWindow::ShowPage(const QString& page)
{
    // A page that does not exist in the folder gives the contents page instead.
    const QString path = m_folder + u'/' + page;
    m_browser->setSource(QUrl::fromLocalFile(
        QFileInfo::exists(path) ? path : m_folder + QStringLiteral("/index.html")));
}

QString HelpWindow::CurrentPage() const
{
    // Only the file name is returned, e.g. "context-10.html" after ShowContext(10).
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

void HelpWindow::Choose(int choice)
{
    // 2 also puts the cursor in the search field with its text selected, so typing replaces it; 1
    // and any value not handled show the contents.
    switch (choice) {
    case 2:
        ShowPage(QStringLiteral("index.html"));
        m_search->setFocus();
        m_search->selectAll();
        break;
    case 3: ShowPage(QStringLiteral("using-help.html")); break;
    default: ShowPage(QStringLiteral("index.html")); break;
    }
    // show, raise and activateWindow bring the window up even when it is open behind others.
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContext(int context)
{
    // Context 20 asks for "context-20.html"; without that file ShowPage shows index.html.
    ShowPage(QStringLiteral("context-%1.html").arg(context));
    show();
    raise();
    activateWindow();
}

} // namespace fingrove
