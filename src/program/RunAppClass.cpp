/*
 * Builds the internet help page as one self-contained HTML string, with its picture drawn inline
 * as SVG, and writes it to a file. Every link on the page comes from the constants below.
 */
#include "program/RunAppClass.h"

#include "util/ProfileFile.h"

namespace fingrove {

namespace {

// The program's web addresses live here and nowhere else.
const char* ProductSite = "https://fingrove.example.org/";
const char* ProductNews = "https://fingrove.example.org/news/";
const char* MakerSite = "https://fingrove.example.org/about/";

} // namespace

// Fills four markers in one template. %1 is the site's link target and %2 the SVG shown as that
// link's content. %3 is the news address, used as both target and text, and %4 is the makers'
// link.
QString RunAppClass::MakeHelpHTML()
{
    const QString product = QString::fromLatin1(ProductSite);
    // The guitar neck drawn inline, so the page needs nothing but itself.
    const QString picture = QStringLiteral(
        "<svg xmlns='http://www.w3.org/2000/svg' width='320' height='80' viewBox='0 0 320 80'>"
        "<rect x='0' y='14' width='320' height='52' rx='6' fill='#7a4524'/>"
        "<rect x='8' y='14' width='8' height='52' fill='#f0ebdc'/>"
        "<g stroke='#d7d7cd' stroke-width='3'><line x1='70' y1='14' x2='70' y2='66'/>"
        "<line x1='121' y1='14' x2='121' y2='66'/><line x1='169' y1='14' x2='169' y2='66'/>"
        "<line x1='214' y1='14' x2='214' y2='66'/><line x1='256' y1='14' x2='256' y2='66'/>"
        "<line x1='296' y1='14' x2='296' y2='66'/></g>"
        "<g stroke='#cfc4aa'><line x1='0' y1='20' x2='320' y2='20'/>"
        "<line x1='0' y1='28' x2='320' y2='28'/><line x1='0' y1='36' x2='320' y2='36'/>"
        "<line x1='0' y1='44' x2='320' y2='44'/><line x1='0' y1='52' x2='320' y2='52'/>"
        "<line x1='0' y1='60' x2='320' y2='60'/></g>"
        "<circle cx='95' cy='36' r='7' fill='#ffff00' stroke='#000'/>"
        "<circle cx='145' cy='28' r='7' fill='#00ff00' stroke='#000'/>"
        "<circle cx='145' cy='52' r='7' fill='#ff0000' stroke='#000'/></svg>");
    // The multi-argument arg replaces every marker in one pass, so markers inside an inserted
    // value are not expanded again, and both %3 markers get the same news address. The colours are
    // given both as body attributes and as CSS rules.
    return QStringLiteral(
               "<!DOCTYPE html><html><head><meta charset='utf-8'>"
               "<title>Fingrove Help and News</title></head>"
               "<body style='background:#BF00BF;color:#FFFFFF;font-family:sans-serif' "
               "text='#FFFFFF' bgcolor='#BF00BF' link='#FFFF00' vlink='#C0C0C0' alink='#FF0000'>"
               "<style>a:link{color:#FFFF00}a:visited{color:#C0C0C0}a:active{color:#FF0000}"
               "</style>"
               "<h1 align='center' style='text-align:center'>Fingrove Help and Internet News</h1>"
               "<p align='center' style='text-align:center'><a href='%1'>%2</a></p>"
               "<p align='center' style='text-align:center'>Latest news: "
               "<a href='%3'>%3</a></p>"
               "<p align='center' style='text-align:center'><b><a href='%4'>"
               "The makers of Fingrove</a></b></p>"
               "<p align='center' style='text-align:center'>Questions and ideas are welcome "
               "through the web site's contact page.</p><hr></body></html>")
        .arg(product, picture, QString::fromLatin1(ProductNews), QString::fromLatin1(MakerSite));
}

bool RunAppClass::WriteFile(const QString& path)
{
    // The page is rebuilt on each call, and the result is whatever WriteTextFileAtomically
    // reports.
    return WriteTextFileAtomically(path, MakeHelpHTML());
}

} // namespace fingrove
