// Runs a fuzz target over the files of its seed corpus without libFuzzer, so that the ordinary
// test run catches a regression on them. Arguments: files or folders of files. A failed check
// aborts, as under the fuzzer; an empty corpus fails too, and so does a seed the target rejects
// (returns -1, libFuzzer's "keep out of the corpus"): such a seed no longer tests what it was
// made for.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (!std::filesystem::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::filesystem::path> files = CorpusFiles(argc, argv);
    if (files.empty()) {
        std::fprintf(stderr, "no corpus files\n");
        return 1;
    }
    std::size_t rejected = 0;
    for (const auto& file : files) {
        std::printf("%s\n", file.string().c_str());
        std::fflush(stdout);
        const std::string bytes = FileBytes(file);
        if (LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) !=
            0) {
            std::fprintf(stderr, "rejected by the target: %s\n", file.string().c_str());
            ++rejected;
        }
    }
    std::printf("%zu inputs replayed, %zu rejected\n", files.size(), rejected);
    return rejected == 0 ? 0 : 1;
}
