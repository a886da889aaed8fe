// The list-file reader under the chord-sequence files: every kind of value,
// in an order the input's first byte chooses, to the end of the data or the
// first failure, which must stay.
#include "FuzzSupport.h"
#include "util/ListFileReader.h"

using namespace fingrove;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const unsigned order = data[0];
    ListFileReader reader(fuzz::Bytes(data + 1, size - 1));
    for (unsigned step = 0; !reader.Failed() && !reader.AtEnd(); ++step) {
        switch ((order + step) % 6) {
        case 0: {
            QString text;
            reader.ReadText(text);
            break;
        }
        case 1: {
            int16_t value = 0;
            reader.ReadInt16(value);
            break;
        }
        case 2: {
            int32_t value = 0;
            reader.ReadInt32(value);
            break;
        }
        case 3: {
            uint8_t value = 0;
            reader.ReadByte(value);
            break;
        }
        case 4: {
            float value = 0;
            reader.ReadSingle(value);
            break;
        }
        default: {
            int16_t value = 0;
            reader.ReadFlag(value);
            if (!reader.Failed() && value != 0 && value != -1)
                __builtin_trap();
            break;
        }
        }
    }
    // A failure is kept: the next read fails too and leaves its target alone.
    if (reader.Failed()) {
        int32_t value = 7;
        if (reader.ReadInt32(value) || value != 7)
            __builtin_trap();
    }
    return 0;
}
