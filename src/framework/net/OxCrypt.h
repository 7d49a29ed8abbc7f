#pragma once

#include <cstddef>
#include <cstdint>

/// The frame cipher, with the constants of the `Deployment`. Its key restarts with every call, so a frame is one call.
/// `in` and `out` may be the same buffer. The result is false when there is nothing to process.
class OxCrypt {
public:
    static bool Encrypt(const uint8_t* in, uint8_t* out, size_t length);
    static bool Decrypt(const uint8_t* in, uint8_t* out, size_t length);
};
