#pragma once

#include "text/HelpKeywords.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace fingrove {

// The program's help book: its contents, a keyword search and a page on using
// the help. F1 opens the page of what the user is doing (the help context).
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `helpFolder` holds index.html, context-N.html pages and keywords.txt.
    explicit HelpWindow(const QString& helpFolder, QWidget* parent = nullptr);

    // The help menu's choices: 1 contents, 2 contents and the keyword search,
    // 3 how to use help.
    void Choose(int choice);
    // The page for help context `context` (10 Standard chords, 20 Designer ...);
    // the contents when there is none.
    void ShowContext(int context);

    QString CurrentPage() const;
    // Pages whose keyword starts with `text` (without regard to case).
    QStringList Search(const QString& text) const;

private:
    void ShowPage(const QString& page);
    void UpdateMatches(const QString& text);

    QString m_folder;
    QTextBrowser* m_browser;
    QLineEdit* m_search;
    QListWidget* m_matches;
    HelpKeywords m_keywords;
};

} // namespace fingrove
