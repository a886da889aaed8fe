/*
 * Builds the strum list from up to three strum files in a fixed order: standard, then song, then
 * custom. It also maps a list position back to the file and section that hold it. Init reads the
 * standard file and calls AddSong; AddSong drops everything after the standard strums and calls
 * AddCustom, which drops everything after the song strums, so each rebuild step refreshes its own
 * part and the parts after it. The three counts are the shared state DecideFile uses to split
 * positions. At start-up StartUpCustomFile settles which custom file is used, copying the template
 * when no matching strum file is found.
 */
#include "strums/StrumListClass.h"

#include "strums/StrumFormat.h"
#include "util/ProfileFile.h"
#include "util/ProfileText.h"
#include "util/SettingsStore.h"
#include "util/TextNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace fingrove {

const QString StrumListClass::StandardFile = QStringLiteral("\\Picks\\STRUM.INI");
const QString StrumListClass::SongFile = QStringLiteral("\\Picks\\SONG.INI");
const QString StrumListClass::EditorFile = QStringLiteral("\\Picks\\TEMP.INI");
const QString StrumListClass::TemplateFile = QStringLiteral("\\Picks\\custom.ini");
const QString StrumListClass::PicksFolder = QStringLiteral("\\Picks");
const QString StrumListClass::DefaultCustomStrumFile = QStringLiteral("\\CUSTOM.STM");

namespace {

const QString SettingsSection = QStringLiteral("Strums");
const QString SettingsKey = QStringLiteral("Custom");
const QString NewCustomFile = QStringLiteral("\\Custom.stm");

// A file name without the leading backslash, for comparing.
QString BareName(const QString& name)
{
    // Strips every leading slash or backslash after trimming, so "\CUSTOM.STM", "/CUSTOM.STM" and
    // "CUSTOM.STM" compare alike.
    QString bare = name.trimmed();
    while (bare.startsWith(u'\\') || bare.startsWith(u'/'))
        bare.remove(0, 1);
    return bare;
}

} // namespace

StrumListClass::StrumListClass(ProgramFolder folder, std::function<bool()> songStrumsListed)
    : m_folder(std::move(folder)), m_songStrumsListed(std::move(songStrumsListed))
{
}

void StrumListClass::Truncate(int count)
{
    // Only shrinks the list: a count at or above Count() leaves it alone, and a negative count
    // empties it.
    if (count < Count())
        m_items.resize(static_cast<size_t>(std::max(count, 0)));
}

void StrumListClass::Init()
{
    // The list is emptied before the standard file is read, so that file's room check against
    // EditorPosition starts from 0.
    m_items.clear();
    SongStrumCount = 0;
    CustomStrumCount = 0;
    AddStrumFile(m_folder.ReadPath(StandardFile), StandardStrumCount);
    AddSong();
}

void StrumListClass::AddSong()
{
    // Truncating to the standard count discards the old song and custom items, and the song count
    // is zeroed before AddCustom truncates to standard plus song.
    Truncate(StandardStrumCount);
    SongStrumCount = 0;
    // SONG.INI is read only when the callback exists and answers true; otherwise custom strums
    // follow the standard ones directly.
    if (m_songStrumsListed && m_songStrumsListed())
        AddStrumFile(m_folder.ReadPath(SongFile), SongStrumCount);
    AddCustom();
}

void StrumListClass::AddCustom()
{
    Truncate(StandardStrumCount + SongStrumCount);
    CustomStrumCount = 0;
    AddStrumFile(CustomStrumPath(), CustomStrumCount);
}

void StrumListClass::AddStrumFile(const QString& path, int& count)
{
    const ProfileText file(ReadTextFile(path));
    const long number =
        ValInt(file.Value(StrumFormat::InitSection, StrumFormat::NumberKey, QString()));
    // Positions from the editor's on mean something else; a broken count must
    // not reach them.
    const long room = std::max<long>(EditorPosition - 1 - Count(), 0);
    count = static_cast<int>(std::clamp<long>(number, 0, room));
    for (int k = 0; k < count; ++k) {
        // Strums sit in sections "0", "1", ... so section k lands at the list size before the loop
        // plus k.
        const QString section = QString::number(k);
        StrumListItem item;
        item.Title = file.Value(section, QStringLiteral("Title"), QString());
        // Any Indent other than exactly 2, including a missing one, gives level 1.
        item.Indent = ValInt(file.Value(section, QStringLiteral("Indent"), QString())) == 2 ? 2 : 1;
        const auto attack = file.Value(section, QStringLiteral("Attack"));
        // A missing key gives 128, while a present one is taken as parsed, without the slider's
        // range applied.
        item.Attack = attack ? static_cast<int>(ValInt(*attack)) : StrumFormat::NeutralAttack;
        m_items.push_back(item);
    }
}

int StrumListClass::Attack(int position) const
{
    if (position < 0 || position >= Count())
        return StrumFormat::NeutralAttack;
    return m_items[static_cast<size_t>(position)].Attack;
}

void StrumListClass::SetAttack(int position, int value)
{
    if (position >= 0 && position < Count())
        m_items[static_cast<size_t>(position)].Attack = value;
}

StrumLocation StrumListClass::DecideFile(int position) const
{
    // A negative position is clamped to section 0 of STRUM.INI.
    if (position < StandardStrumCount)
        return {m_folder.ReadPath(StandardFile), std::max(position, 0)};
    // The editor position is tested after the standard range but before the song and custom
    // ranges. Example: with 40 standard and 5 song strums, 43 gives SONG.INI section 3, and 47
    // gives custom section 2.
    if (position == EditorPosition) {
        const QString path = m_folder.WritePath(EditorFile);
        // Although the method is const, TEMP.INI is removed before its path is returned, so the
        // working copy is written into a fresh file.
        QFile::remove(path);
        return {path, EditorPosition};
    }
    if (position < StandardStrumCount + SongStrumCount)
        return {m_folder.ReadPath(SongFile), position - StandardStrumCount};
    return {CustomStrumPath(), position - StandardStrumCount - SongStrumCount};
}

QString StrumListClass::CustomStrumPath() const
{
    // BareName strips any leading separator from the setting, so exactly one backslash joins it to
    // the Picks folder.
    return m_folder.ReadPath(PicksFolder + u'\\' + BareName(CustomStrumFile));
}

QStringList StrumListClass::StrumFiles() const
{
    QStringList names;
    const QString dirs[] = {ResolvePath(m_folder.UserDir(), PicksFolder),
                            ResolvePath(m_folder.ShippedDir(), PicksFolder)};
    for (const QString& dir : dirs) {
        const QStringList found =
            QDir(dir).entryList({QStringLiteral("*.stm")}, QDir::Files, QDir::Name);
        for (const QString& name : found) {
            const bool known = std::any_of(names.cbegin(), names.cend(), [&](const QString& n) {
                return n.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (!known)
                names << name;
        }
    }
    // QDir sorts each folder separately, so the merged list is sorted again without regard to
    // case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

int StrumListClass::CheckStrumAbsence(const QStringList& fileNames) const
{
    const QString wanted = BareName(CustomStrumFile);
    for (int i = 0; i < fileNames.size(); ++i) {
        if (BareName(fileNames[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool StrumListClass::StartUpCustomFile(SettingsStore& settings)
{
    CustomStrumFile = settings.GetSetting(SettingsSection, SettingsKey, DefaultCustomStrumFile);
    // The stored custom name is kept when any listed .stm file matches it; only otherwise is
    // Custom.stm set up.
    if (CheckStrumAbsence(StrumFiles()) >= 0)
        return true;

    bool ok = true;
    const QString target = m_folder.WritePath(PicksFolder + NewCustomFile);
    // An existing Custom.stm is left as it is, and ok stays true even without the template.
    if (!QFileInfo::exists(target)) {
        // Copied as text so that a read-only installed template gives a file the
        // user can write.
        const QString source = m_folder.ReadPath(TemplateFile);
        // Gives false when the template is not a regular file or the write fails; the setting
        // still switches to Custom.stm either way.
        ok = QFileInfo(source).isFile() && WriteTextFileAtomically(target, ReadTextFile(source));
    }
    CustomStrumFile = NewCustomFile;
    settings.SaveSetting(SettingsSection, SettingsKey, CustomStrumFile);
    return ok;
}

void StrumListClass::StoreCustomFile(SettingsStore& settings) const
{
    settings.SaveSetting(SettingsSection, SettingsKey, CustomStrumFile);
}

} // namespace fingrove
