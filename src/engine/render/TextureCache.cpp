/*
 * Keeps one texture for each name, loaded either at once or in the background. `loadAsync` queues
 * a job that reads and decodes on the worker thread, then posts the bitmap through `MainThread`,
 * where `deliver` adds it to the atlas and calls back. The maps have no lock, so the worker's jobs
 * leave them alone.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/MainThread.h"

#include <array>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace {

std::optional<Bitmap> loadBitmap(const std::string& name)
{
    const std::optional<std::string> file = Files::read(name);
    return file ? Bitmap::decode(name, *file) : std::nullopt;
}

/// As its header states it; 0 for a file that is too short.
uint32_t heightOfPng(const std::string& name)
{
    // A PNG has 8 bytes of signature, 8 of chunk length and type, and 4 of width before the
    // height.
    constexpr int kHeightAt = 20;
    std::array<char, 4> bigEndian = {};
    std::ifstream(Files::fullPath(name), std::ios::binary).seekg(kHeightAt).read(bigEndian.data(), bigEndian.size());
    uint32_t height = 0;
    // Bytes 0, 0, 2, 88 give 2 * 256 + 88 = 600. The cast stops a signed `char` from spreading its
    // sign over the higher bits.
    for (const char byte : bigEndian)
        height = height << 8 | static_cast<uint8_t>(byte);
    return height;
}

/// Runs jobs one after the other on a thread of its own.
class Worker {
public:
    void add(std::function<void()> job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_changed.notify_all();
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        // A running job is still in the queue, so an empty queue means that the last one has
        // finished.
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

private:
    void run(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        // A stop ends the loop even with jobs left, and those are dropped; a job already running
        // is finished first.
        while (m_changed.wait(lock, stop, [this] { return !m_jobs.empty(); }) && !stop.stop_requested()) {
            const std::function<void()> job = m_jobs.front();
            // Unlocked while the job runs, so that `add` does not have to wait for a picture to
            // decode.
            lock.unlock();
            job();
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// The first one stays here while it runs.
    std::deque<std::function<void()>> m_jobs;
    // Declared last: the thread uses the members above, so it must start after them and be joined
    // before they go.
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

/// A picture that did not load is kept as nothing, so that it is not tried again.
std::map<std::string, std::optional<Texture>, std::less<>> g_textures;
std::map<int, TextureCache::Callback> g_callbacks;
int g_lastTicket = 0;
std::unique_ptr<Worker> g_worker;

template <class Load>
const Texture* findOrAdd(std::string_view key, Load load)
{
    auto entry = g_textures.find(key);
    if (entry == g_textures.end()) {
        std::optional<Bitmap> bitmap = load();
        entry = g_textures.emplace(key, std::nullopt).first;
        if (bitmap)
            entry->second = Atlas::shared().add(std::move(*bitmap));
    }
    // Map entries do not move, so the pointer holds until `clear`.
    return entry->second ? &*entry->second : nullptr;
}

void deliver(int ticket, const std::string& name, std::optional<Bitmap>& bitmap)
{
    // If the name was added in the meantime, that entry is used and this bitmap is dropped.
    const Texture* texture = findOrAdd(name, [&] { return std::move(bitmap); });
    // Taken out of the map before the call, so the callback may itself load or cancel. A cancelled
    // one is simply not found, but its picture stays cached.
    if (const auto callback = g_callbacks.extract(ticket))
        callback.mapped()(texture);
}

} // namespace

const Texture* TextureCache::get(std::string_view name)
{
    return findOrAdd(name, [name] { return loadBitmap(std::string(name)); });
}

const Texture* TextureCache::addEncoded(const std::string& key, std::string_view file)
{
    return findOrAdd(key, [&] { return Bitmap::decode(key, file); });
}

void TextureCache::loadAsync(const std::string& name, Callback callback)
{
    if (!g_worker)
        g_worker = std::make_unique<Worker>();

    const int ticket = ++g_lastTicket;
    g_callbacks[ticket] = std::move(callback);
    // `known` is worked out here, before the job reaches the worker, and spares a second decoding.
    g_worker->add([ticket, name, known = g_textures.contains(name)] {
        MainThread::post([ticket, name, bitmap = known ? std::nullopt : loadBitmap(name)]() mutable {
            deliver(ticket, name, bitmap);
        });
    });
}

void TextureCache::preloadFolders(std::span<const std::string_view> folders)
{
    std::multimap<uint32_t, std::string, std::greater<>> tallestFirst; // They pack tightest so.
    for (const std::string_view folder : folders)
        for (const std::string& name : Files::list(folder))
            if (name.ends_with(".png"))
                tallestFirst.emplace(heightOfPng(name), name);
    for (const auto& [height, name] : tallestFirst)
        loadAsync(name, [](const Texture*) {});
}

void TextureCache::cancelCallbacks()
{
    g_callbacks.clear();
}

void TextureCache::waitForLoads()
{
    // Bitmaps have been posted by then, but not necessarily delivered.
    if (g_worker)
        g_worker->waitUntilIdle();
}

void TextureCache::stopLoading()
{
    // Destroying the worker joins its thread, so this waits for the job in progress.
    g_worker.reset();
    cancelCallbacks();
}

void TextureCache::clear()
{
    // Loading stops first, then the textures go before the atlas pages they point to.
    stopLoading();
    g_textures.clear();
    Atlas::shared().clear();
}
