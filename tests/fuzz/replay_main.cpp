// Replays a fuzzer's corpus and every input that once crashed it.

#include "fuzz_input.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Each argument is a folder, read without its subfolders. Files whose name starts with a dot are
// skipped, as they are not inputs.
int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (!entry.is_regular_file() || entry.path().filename().string()[0] == '.')
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            exerciseFuzzInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    finishFuzzInputs();
    std::printf("replayed %d inputs\n", replayed);
    // Replaying nothing counts as a failure, so an empty corpus or a call without folders cannot
    // pass for a good run.
    return replayed > 0 ? 0 : 1;
}
