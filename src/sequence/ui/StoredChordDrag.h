#pragma once

#include <QMimeData>
#include <QString>
#include <optional>

namespace fingrove {

// What a stored chord carries when it is dragged from the foot of the main
// window onto the sequencer grid: the name of the pictures it comes from and
// its picture's index in the bank. A drop from anything else is not a chord.
struct StoredChordDrag {
    static QString MimeType() { return QStringLiteral("application/x-fingrove-stored-chord"); }
    // The bank pictures' name; only their drags are taken.
    static QString SourceName() { return QStringLiteral("Picture1"); }

    static QMimeData* Make(int bankIndex)
    {
        auto* data = new QMimeData;
        data->setData(MimeType(), (SourceName() + u' ' + QString::number(bankIndex)).toUtf8());
        return data;
    }

    // The bank index a drag carries, when it comes from a bank picture.
    static std::optional<int> BankIndex(const QMimeData* data)
    {
        if (!data || !data->hasFormat(MimeType()))
            return std::nullopt;
        const QStringList parts = QString::fromUtf8(data->data(MimeType())).split(u' ');
        bool ok = false;
        const int index = parts.size() == 2 && parts[0] == SourceName() ? parts[1].toInt(&ok) : -1;
        if (!ok || index < 0)
            return std::nullopt;
        return index;
    }
};

} // namespace fingrove
