/*
 * Stands in for a sound device: loading checks the package file, and playing music only sets
 * flags. `isMusicPlaying` combines the flag for having music with the one for being paused. Files
 * that passed the check are remembered by name and not read again.
 */
#include "engine/audio/null/NullAudio.h"

#include "engine/core/Files.h"
#include "engine/core/Problems.h"

#include <set>

namespace {

/// The first Ogg page holds just the packet that names the codec.
bool isOggVorbis(std::string_view content)
{
    constexpr size_t kFirstPacket = 28;
    // The size test comes first because `substr` throws when its start lies beyond the end.
    return content.size() > kFirstPacket && content.starts_with("OggS") &&
           content.substr(kFirstPacket).starts_with("\x01vorbis");
}

class NullAudio final : public AudioBackend {
public:
    bool loadMusic(const std::string& file) override { return load(file); }
    bool loadEffect(const std::string& file) override { return load(file); }

    void loopMusic(const std::string&) override
    {
        m_hasMusic = true;
        // New music starts unpaused, even when the previous music was paused.
        m_paused = false;
    }

    void stopMusic() override { m_hasMusic = false; }
    void setMusicPaused(bool paused) override { m_paused = paused; }
    bool isMusicPlaying() const override { return m_hasMusic && !m_paused; }

    // Success lets `Audio` hand out an id and note the file as it would with a device.
    bool playEffect(const std::string&, int) override { return true; }
    void stopEffect(int) override {}
    void setVolumes(float, float) override {}

private:
    bool load(const std::string& file)
    {
        if (m_loaded.contains(file))
            return true;
        // `Files::read` has already reported a file that it cannot read.
        const std::optional<std::string> content = Files::read(file);
        if (!content)
            return false;
        if (!isOggVorbis(*content)) {
            Problems::report("%s: not an Ogg Vorbis file", file.c_str());
            return false;
        }
        m_loaded.insert(file);
        return true;
    }

    std::set<std::string> m_loaded;
    bool m_hasMusic = false;
    bool m_paused = false;
};

} // namespace

std::unique_ptr<AudioBackend> openNullAudio()
{
    return std::make_unique<NullAudio>();
}
