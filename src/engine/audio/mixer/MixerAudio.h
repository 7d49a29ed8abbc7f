#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

/// Plays through SDL_mixer. Null, with a log line, when no sound device opens.
std::unique_ptr<AudioBackend> openMixerAudio();
