/*
 * Enciphers and deciphers a buffer in one pass, byte by byte, with a running 16-bit key.
 */
#include "framework/net/OxCrypt.h"

#include "framework/Deployment.h"

namespace {

enum class Enciphered { Input, Output };

/// The key advances on the enciphered byte in both directions, which is why each undoes the other.
bool applyCipher(const uint8_t* in, uint8_t* out, size_t length, Enciphered side)
{
    if (!in || !out || length == 0)
        return false;

    const Deployment::Cipher& cipher = Deployment::shared().cipher;
    uint16_t key = cipher.seed;
    for (size_t i = 0; i < length; ++i) {
        // Copied first, since writing out[i] would overwrite it when both buffers are the same.
        const uint8_t input = in[i];
        // The shift binds tighter than the XOR: key 0x1234 turns 0x41 into 0x53.
        out[i] = static_cast<uint8_t>(input ^ key >> 8);
        const uint32_t enciphered = side == Enciphered::Input ? input : out[i];
        // The 32-bit unsigned operand keeps the product from overflowing a signed int; only the
        // low 16 bits matter.
        key = static_cast<uint16_t>((key + enciphered) * cipher.multiplier + cipher.addend);
    }
    return true;
}

} // namespace

bool OxCrypt::Encrypt(const uint8_t* in, uint8_t* out, size_t length)
{
    return applyCipher(in, out, length, Enciphered::Output);
}

bool OxCrypt::Decrypt(const uint8_t* in, uint8_t* out, size_t length)
{
    return applyCipher(in, out, length, Enciphered::Input);
}
