#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>

/// Makes no sound, but still notices a file that is missing or is not Ogg Vorbis.
std::unique_ptr<AudioBackend> openNullAudio();
