#pragma once
// What a fuzzer and its replay run each input through; each fuzzer links
// its own (model_fuzz_input.cpp, package_input.cpp).

#include <cstddef>
#include <cstdint>

void exerciseFuzzInput(const std::uint8_t* data, std::size_t size);
// Called once the replay is done: removes whatever the inputs left behind.
void finishFuzzInputs();
