// Stands in for the fuzzing engine: runs a fuzzer's entry once on every file of a folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    if (argc != 2 || std::filesystem::is_empty(argv[1])) return 1;
    for (const auto& input : std::filesystem::directory_iterator(argv[1])) {
        std::cout << input.path().filename() << std::endl;
        std::ifstream file(input.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
}
