#pragma once

#include <QString>

namespace fingrove {

// The program folder: the user's data folder laid over the shipped data folder.
// A file is read from the user's folder when it is there, else from the shipped
// one; everything the program writes goes to the user's folder, so an installed,
// read-only copy works. Names are given as the program has always written them,
// relative and with backslashes ("\Picks\CUSTOM.STM"); letter case is forgiven
// when the exact name is not found.
class ProgramFolder {
public:
    ProgramFolder(QString shippedDir, QString userDir);

    // FINGROVE_DATA, else the shipped folder found from the program's own
    // place (ShippedDirBeside); the user's folder is $XDG_DATA_HOME/fingrove.
    static ProgramFolder FromEnvironment();
    // The shipped data folder of a program in `programDir`: the build's
    // `data` folder beside it, else the installed share/fingrove reached from
    // bin/ (so an installed tree works wherever it is moved). When neither has
    // the chord catalogue, the installed place, for the error messages.
    static QString ShippedDirBeside(const QString& programDir);

    const QString& ShippedDir() const { return m_shippedDir; }
    const QString& UserDir() const { return m_userDir; }

    // Where to read `relative` from. When it exists nowhere, the shipped path.
    QString ReadPath(const QString& relative) const;
    // Where to write `relative`; its folder is created when missing.
    QString WritePath(const QString& relative) const;
    // A folder to list: the user's copy when it exists, else the shipped one.
    QString ReadDir(const QString& relative) const;

private:
    QString m_shippedDir;
    QString m_userDir;
};

// `relative` below `dir`, each part matched without regard to case when the
// exact name is missing. Returns the exact-case path when nothing matches.
QString ResolvePath(const QString& dir, const QString& relative);

} // namespace fingrove
