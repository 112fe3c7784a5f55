#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Ciphers, digests and encodings. Byte strings travel in `std::string`.
namespace starwake::crypto {

/// An AES-128 key or initialisation vector.
using Block = std::array<std::uint8_t, 16>;

/// Reads exactly 32 hexadecimal digits; throws on anything else.
Block blockFromHex(std::string_view hex);

/// AES-128 in CBC mode with PKCS#7 padding. Decrypting throws when the length or the padding is wrong.
std::string aesEncrypt(std::string_view plain, const Block& key, const Block& iv);
std::string aesDecrypt(std::string_view cipher, const Block& key, const Block& iv);

/// Standard Base64 with padding and no line breaks. Decoding skips white space and throws on any
/// other fault.
std::string toBase64(std::string_view bytes);
std::string fromBase64(std::string_view text);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace starwake::crypto
