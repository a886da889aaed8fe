#pragma once

#include <QString>
#include <optional>

namespace fingrove {

class Guitar;
class GuitarHost;
class RunContext;

// The guitar picture in use and how it is seen: reads the guitar description and
// bitmap from the guitar folder, lays the guitar window out for the screen, the
// user's size, handedness and lap or mirror view, and places it in its host window.
class GuitarGraphics {
public:
    GuitarGraphics(RunContext& context, GuitarHost& host, Guitar& guitar);

    // Draws the guitar afresh (after start-up and after a new choice). False,
    // drawing nothing, when no guitar picture can be read at all.
    bool DisplayGuitar();
    // Prints which way the guitar is seen on the guitar window.
    void DisplayView();
    // Places the guitar window in the middle of its host, the neck centred.
    void PositionGuitar();

    const QString& GuitarImage() const { return m_guitarImage; }
    int ScaleSize() const { return m_scaleSize; }
    // Size 1..4; 0 is ignored. The setting is kept.
    void SetScaleSize(int size);
    int Orientation() const { return m_orientation; }
    // 1 right-handed, -1 left-handed; other values are ignored. The setting is kept.
    void SetOrientation(int orientation);
    int Mirror() const { return m_mirror; }
    // 1 lap view, -1 mirror view: the string marks and buttons turn upside down.
    void SetMirror(int mirror);

    // Makes the chosen guitar the one in use and keeps it in the settings.
    void Consolidate(const QString& guitarFile);
    // Makes the chosen guitar the one in use and draws it afresh as it is now
    // to be seen, the tutorial box asking the user to wait meanwhile.
    void Redraw(const QString& guitarFile);

    // The guitar folder's files of a guitar.
    QString DescriptionPath(const QString& name) const;
    QString BitmapPath(const QString& name) const;
    // The guitar file dialog: the name (lower case) of the guitar chosen, which
    // is copied into the user's guitar folder when it comes from elsewhere;
    // nothing on cancel.
    std::optional<QString> AskForGuitar() const;

private:
    // The guitar file dialog, for a picture that cannot be read; false on cancel.
    bool ChooseAnotherGuitar();
    // The user would not choose another guitar: the first shipped guitar whose picture
    // reads takes its place, and the user is told. False when none reads.
    bool FallBackToShippedGuitar();

    RunContext& m_context;
    GuitarHost& m_host;
    Guitar& m_guitar;
    QString m_guitarImage;
    int m_scaleSize = 2;
    int m_orientation = 1;
    int m_mirror = 1;
};

} // namespace fingrove
