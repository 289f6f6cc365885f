/*
 * Hands each input libFuzzer makes to the linked exerciseFuzzInput.
 */
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    exerciseFuzzInput(data, size);
    return 0;
}
