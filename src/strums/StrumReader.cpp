/*
 * Parses one strum section into the pick-table form and rejects the whole strum at the first bad
 * value. Riffs are read in order with a running entry index p. A riff's picks come from the S, V
 * and D texts keyed at p, and its interval from D at p plus its pick count; p then moves past the
 * picks and the interval entry. Pick delays are scaled by attack / 128 and intervals are not. The
 * summed intervals become BarInterval, and each riff is closed by a negative-delay entry. Every
 * failure returns a fresh result holding only status and message.
 */
#include "strums/StrumReader.h"

#include "strums/StrumFormat.h"
#include "theory/Neck.h"
#include "util/ProfileFile.h"
#include "util/ProfileText.h"
#include "util/Rounding.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace fingrove {

namespace {

// A whole number made of digits only, spaces around it allowed.
std::optional<int> Number(const QString& text)
{
    // At most 9 characters, all digits, so toInt stays within int range and signs or inner spaces
    // are refused.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (!c.isDigit())
            return std::nullopt;
    }
    return trimmed.toInt();
}

// Field k of a riff text whose fields are `fieldSize` characters apart.
std::optional<int> FieldNumber(const QString& text, int k, int fieldSize, int width)
{
    // Field k starts k × fieldSize characters in and is `width` long. For volumes (4 apart, width
    // 3), pick 2 reads characters 8..10. A text too short for the field gives no value.
    const qsizetype start = static_cast<qsizetype>(k) * fieldSize;
    if (start + width > text.size())
        return std::nullopt;
    return Number(text.mid(start, width));
}

StrumReadResult Failure(StrumReadStatus status, const QString& problem)
{
    StrumReadResult result;
    result.Status = status;
    result.Problem = problem;
    return result;
}

} // namespace

StrumReadResult ReadStrum(const QString& path, int section, int attack)
{
    if (!QFileInfo(path).isFile())
        return Failure(StrumReadStatus::FileMissing, QStringLiteral("no file ") + path);
    return ReadStrum(ProfileText(ReadTextFile(path)), section, attack);
}

StrumReadResult ReadStrum(const ProfileText& file, int section, int attack)
{
    const QString name = QString::number(section);
    const auto value = [&](const QString& key) { return file.Value(name, key); };
    const auto malformed = [&](const QString& problem) {
        return Failure(StrumReadStatus::Malformed,
                       QStringLiteral("strum ") + name + QStringLiteral(": ") + problem);
    };

    const auto stringsText = value(QStringLiteral("Strings"));
    const auto riffsText = value(QStringLiteral("Riffs"));
    // The section counts as missing only when both keys are absent; one alone is a malformed
    // strum.
    if (!stringsText && !riffsText)
        return Failure(StrumReadStatus::SectionMissing, QStringLiteral("no strum ") + name);
    if (attack < 0)
        return malformed(QStringLiteral("negative attack ") + QString::number(attack));
    const auto strings = Number(stringsText.value_or(QString()));
    const auto riffs = Number(riffsText.value_or(QString()));
    // Strings of 0 passes here but always fails the per-riff count check.
    if (!strings || !riffs || *riffs < 1)
        return malformed(QStringLiteral("no riffs"));

    StrumReadResult result;
    StrumPicks& picks = result.Picks;
    int p = 0;
    long barEnd = 0;
    for (int riff = 1; riff <= *riffs; ++riff) {
        const QString riffName = QStringLiteral("riff ") + QString::number(riff) + u' ';
        const auto n = Number(value(StrumFormat::RiffStringsKey(riff)).value_or(QString()));
        if (!n || *n > StrumFormat::MaxRiffPicks)
            return malformed(riffName + QStringLiteral("has no valid RiffStrings"));
        // A riff cannot hold more entries than the strum claims in all.
        if (p + *n + 1 > *strings)
            return Failure(StrumReadStatus::CountMismatch,
                           QStringLiteral("strum ") + name +
                               QStringLiteral(": riffs need more entries than Strings = ") +
                               QString::number(*strings));
        const QString s = value(StrumFormat::StringsKey(p)).value_or(QString());
        const QString v = value(StrumFormat::VolumesKey(p)).value_or(QString());
        const QString d = value(StrumFormat::DelaysKey(p)).value_or(QString());
        long sum = 0;
        for (int k = 0; k < *n; ++k) {
            const QString pick = riffName + QStringLiteral("pick ") + QString::number(k + 1) + u' ';
            const auto string = FieldNumber(s, k, StrumFormat::StringField, 1);
            if (!string || *string < 1 || *string > Neck::Strings)
                return malformed(pick + QStringLiteral("has no string 1..6"));
            const auto volume =
                FieldNumber(v, k, StrumFormat::VolumeField, StrumFormat::VolumeWidth);
            if (!volume || *volume > 127)
                return malformed(pick + QStringLiteral("has no volume 0..127"));
            const auto stored = FieldNumber(d, k, StrumFormat::DelayField, StrumFormat::DelayWidth);
            if (!stored)
                return malformed(pick + QStringLiteral("has no delay"));
            // Example: stored 100 gives 50 at attack 64 and 150 at attack 192.
            const int delay =
                Round(static_cast<double>(*stored) * attack / StrumFormat::NeutralAttack);
            sum += delay;
            picks.Entries.push_back(
                PickEntry{static_cast<int16_t>(*string), delay, static_cast<int16_t>(*volume)});
        }
        p += *n;
        const auto interval = Number(value(StrumFormat::DelaysKey(p)).value_or(QString()));
        if (!interval)
            return malformed(riffName + QStringLiteral("has no interval ") +
                             StrumFormat::DelaysKey(p));
        barEnd += *interval;
        picks.BarInterval.push_back(static_cast<int>(barEnd));
        // The gap is taken as absolute. Example: with interval 384, picks summing 300 give -84,
        // and picks summing 400 give -16.
        const long rest = std::labs(*interval - sum);
        picks.Entries.push_back(PickEntry{1, static_cast<int32_t>(-std::max(rest, 1L)), 0});
        p += 1;
    }
    // The per-riff check only catches a Strings that is too small; this catches one larger than
    // the riffs account for.
    if (p != *strings)
        return Failure(StrumReadStatus::CountMismatch,
                       QStringLiteral("strum ") + name + QStringLiteral(": riffs make ") +
                           QString::number(p) + QStringLiteral(" entries, Strings = ") +
                           QString::number(*strings));
    picks.Strings = p;
    return result;
}

} // namespace fingrove
