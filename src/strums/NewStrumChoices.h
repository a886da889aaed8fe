#pragma once

#include <QString>
#include <array>

namespace fingrove {

// A time signature the new-strum panel offers, with its bar in delay units.
struct TimeSignature {
    const char* Name;
    int BarLength;
};

// The choices of the strum editor's new-strum panel and how its entries are
// read. A new strum is built bar by bar from them (StrumEditorModel::BuildNewStrum).
class NewStrumChoices {
public:
    static constexpr std::array<TimeSignature, 9> TimeSignatures{{{"2/4", 384},
                                                                  {"3/4", 576},
                                                                  {"4/4", 768},
                                                                  {"5/4", 960},
                                                                  {"6/4", 1152},
                                                                  {"7/4", 1344},
                                                                  {"3/8", 288},
                                                                  {"5/8", 480},
                                                                  {"7/8", 672}}};
    static constexpr int DefaultTimeSignature = 2; // 4/4
    static constexpr int DefaultPicksPerBar = 12;
    // Guide lines: 2 x division lines across the picture, so 16 gives a line
    // every sixteenth note of a 4/4 bar.
    static constexpr std::array<int, 4> GuideDivisions{4, 8, 16, 32};
    static constexpr int DefaultGuideDivision = 16;

    // How many whole bars fit in the picture, at least 1: a new strum never
    // runs off the editor's width.
    static int BarsThatFit(int barLength);

    // The picks per bar typed: nothing, no number or 0 and below give 6; more
    // than 48 gives 48, which keeps a riff inside what a strum file can hold.
    static int PicksPerBar(const QString& typed);
};

} // namespace fingrove
