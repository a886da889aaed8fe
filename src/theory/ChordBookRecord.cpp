/*
 * Packs and unpacks one chord-book record in the layout its header describes. FromBytes and
 * ToBytes convert between 174 little-endian bytes and the word and root-entry arrays. Shape and
 * SetShape map six strings onto three words, two strings per word, through DecodeString and
 * EncodeString. The picture methods read and write 4-bit fields of a root entry.
 */
#include "theory/ChordBookRecord.h"

namespace fingrove {

namespace {

constexpr int FretBits = 4;
constexpr int FingerShift = 4;
constexpr int SecondShift = 7;
constexpr uint16_t FretMask = 0xF;
constexpr uint16_t FingerMask = 0x7;
constexpr uint16_t FirstMuted = 1u << 14;
constexpr uint16_t SecondMuted = 1u << 15;

// A string that does not sound contributes no bits, so only the mute flag set by SetShape marks
// it. Masking means an out-of-range fret such as 16 would wrap to 0.
uint16_t EncodeString(const ChordShape& shape, size_t i, int shift)
{
    if (shape.Mute[i] != StringState::Sounds)
        return 0;
    const auto fret = static_cast<uint16_t>(shape.Fret[i] & FretMask);
    const auto finger = static_cast<uint16_t>(shape.Finger[i] & FingerMask);
    return static_cast<uint16_t>((fret | finger << FingerShift) << shift);
}

// The shift selects the first string (0) or the second (7). After shifting, either string's finger
// lies at bits 4..6. Finger values 6 and 7 read as NoFinger.
void DecodeString(uint16_t word, int shift, bool muted, ChordShape& shape, size_t i)
{
    const auto part = static_cast<uint16_t>(word >> shift);
    shape.Fret[i] = static_cast<int16_t>(part & FretMask);
    shape.Mute[i] = muted ? StringState::Muted : StringState::Sounds;
    const int finger = (part >> FingerShift) & FingerMask;
    shape.Finger[i] =
        static_cast<int16_t>(finger <= ChordBookRecord::MaxFinger ? finger : ChordShape::NoFinger);
}

} // namespace

ChordBookRecord ChordBookRecord::FromBytes(QByteArrayView bytes)
{
    // Reads past the end return 0, so a short input leaves the remaining fields zero.
    const auto byte = [&bytes](qsizetype at) -> uint32_t {
        return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0u;
    };
    ChordBookRecord record;
    for (int w = 0; w < Words; ++w)
        record.m_words[static_cast<size_t>(w)] =
            static_cast<uint16_t>(byte(2 * w) | byte(2 * w + 1) << 8);
    // Includes unused entry 0 at offsets 122..125; entry 12 then ends exactly at byte 174.
    for (int r = 0; r <= Roots; ++r) {
        const qsizetype at = RootEntriesOffset + 4 * r;
        record.m_rootEntries[static_cast<size_t>(r)] =
            byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
    }
    return record;
}

QByteArray ChordBookRecord::ToBytes() const
{
    QByteArray bytes(Size, '\0');
    for (int w = 0; w < Words; ++w) {
        const uint16_t word = m_words[static_cast<size_t>(w)];
        bytes[2 * w] = static_cast<char>(word & 0xFF);
        bytes[2 * w + 1] = static_cast<char>(word >> 8);
    }
    for (int r = 0; r <= Roots; ++r) {
        const uint32_t entry = m_rootEntries[static_cast<size_t>(r)];
        for (int b = 0; b < 4; ++b)
            bytes[RootEntriesOffset + 4 * r + b] = static_cast<char>((entry >> (8 * b)) & 0xFF);
    }
    return bytes;
}

ChordShape ChordBookRecord::Shape(int shape) const
{
    ChordShape fingering;
    for (size_t pair = 0; pair < 3; ++pair) {
        // Shape k begins at word 3k-2: shape 1 uses words 1..3 and shape 20 uses words 58..60.
        // Strings pair as 0/1, 2/3 and 4/5.
        const uint16_t word = m_words[static_cast<size_t>(3 * shape - 2) + pair];
        DecodeString(word, 0, (word & FirstMuted) != 0, fingering, 2 * pair);
        DecodeString(word, SecondShift, (word & SecondMuted) != 0, fingering, 2 * pair + 1);
    }
    return fingering;
}

void ChordBookRecord::SetShape(int shape, const ChordShape& fingering)
{
    for (size_t pair = 0; pair < 3; ++pair) {
        const size_t first = 2 * pair;
        const size_t second = first + 1;
        uint16_t word = static_cast<uint16_t>(EncodeString(fingering, first, 0) |
                                              EncodeString(fingering, second, SecondShift));
        if (fingering.Mute[first] != StringState::Sounds)
            word |= FirstMuted;
        if (fingering.Mute[second] != StringState::Sounds)
            word |= SecondMuted;
        m_words[static_cast<size_t>(3 * shape - 2) + pair] = word;
    }
}

// Picture j lives at bits 4j..4j+3. For example, entry 0x54321 gives picture 0 shape 1 and picture
// 4 shape 5.
int ChordBookRecord::PictureField(int root, int picture) const
{
    return static_cast<int>((RootEntry(root) >> (FretBits * picture)) & FretMask);
}

int ChordBookRecord::PictureShape(int root, int picture) const
{
    const int field = PictureField(root, picture);
    // A zero field falls back to shape picture + 1.
    return field > 0 ? field : picture + 1;
}

void ChordBookRecord::SetPictureShapes(int root, const std::array<int, Pictures>& shapes)
{
    uint32_t entry = 0;
    // Each shape number is masked to 4 bits; the compiler only passes 1..15.
    for (int j = 0; j < Pictures; ++j)
        entry |= static_cast<uint32_t>(shapes[static_cast<size_t>(j)] & FretMask) << (FretBits * j);
    SetRootEntry(root, entry);
}

} // namespace fingrove
