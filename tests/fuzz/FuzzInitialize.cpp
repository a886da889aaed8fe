// The start of every harness: libFuzzer calls this once, before any input.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fingrove::fuzz::StartQt(argc, argv);
    return 0;
}
