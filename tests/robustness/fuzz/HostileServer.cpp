// libFuzzer's entry points. TAMBERLY_FUZZ_LOG=1 lets the game's log through.

#include "Mutator.h"
#include "Quarantine.h"
#include "Siege.h"
#include "engine/core/Log.h"

#include <cstdlib>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr const char* kDefaultFlags[] = {
    "-max_len=9000", // Beyond the longest frame.
    "-len_control=100", "-timeout=60",
    "-detect_leaks=0", // A game that outlives its inputs looks like a leak after each. The check at exit remains.
    "-entropic=0",     // Its book-keeping costs more than the game's frames.
    "-reload=0",
};

Siege* g_siege = nullptr;
Script g_samples;

void writeSeeds(const TemporaryFolder& folder, const Recording& recording)
{
    for (int number = 0; const Script& seed : recording.seeds()) {
        const Bytes bytes = encode(seed);
        folder.write(std::to_string(number++), std::string(bytes.begin(), bytes.end()));
    }
}

/// Puts the default flags first, so that the command line's win. Unless that names inputs, the seeds are the corpus.
void completeCommandLine(int& argc, char**& argv, const TemporaryFolder& seeds)
{
    static std::vector<const char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, std::begin(kDefaultFlags), std::end(kDefaultFlags));
    if (std::all_of(argv + 1, argv + argc, [](const char* argument) { return *argument == '-'; }))
        arguments.push_back(seeds.path().c_str());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = const_cast<char**>(arguments.data());
}

} // namespace

extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64:malloc_context_size=12:allocator_release_to_os_interval_ms=-1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (!std::getenv("TAMBERLY_FUZZ_LOG"))
        redirectLog([](std::string_view) {});
    Recording recording = Recording::make();
    g_samples = recording.samples();
    Quarantine::silenceServers();

    static const TemporaryFolder seeds;
    writeSeeds(seeds, recording);
    completeCommandLine(*argc, *argv, seeds);

    static Siege siege(std::move(recording));
    g_siege = &siege;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_siege->feed(decode({data, size}));
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    if (const bool bytewise = seed % 2 == 0; bytewise)
        return LLVMFuzzerMutate(data, size, maxSize);
    Script script = decode({data, size});
    mutate(script, g_samples, seed);
    Bytes bytes = encode(script);
    bytes.resize(std::min(bytes.size(), maxSize));
    std::ranges::copy(bytes, data);
    return bytes.size();
}
