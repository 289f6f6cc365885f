/*
 * Connects the fuzzer's two hooks to the model file exerciser.
 */
#include "fuzz_input.h"
#include "model_input.h"

void exerciseFuzzInput(const std::uint8_t* data, std::size_t size)
{
    exerciseModelInput(data, size);
}

void finishFuzzInputs()
{
    removeModelInputFiles();
}
