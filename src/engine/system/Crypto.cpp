/*
 * Wraps OpenSSL's AES, Base64 and MD5 so that callers deal in strings and exceptions. Both
 * directions of AES share one routine, which takes its key and initialisation vector as blocks,
 * and these can be read from hexadecimal text. Lengths handed to the cipher and to Base64 are
 * first checked against what an `int` can hold.
 */
#include "engine/system/Crypto.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>
#include <stdexcept>

namespace starwake::crypto {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// OpenSSL counts in `int`; the margin leaves room for the growth of an encoded text.
int lengthOf(std::string_view text) {
    // Base64 grows a text by a third: the limit of about 1.07 billion bytes becomes 1.43 billion,
    // still below INT_MAX.
    if (text.size() > INT_MAX / 2) throw std::length_error("The data is too long to encode");
    return static_cast<int>(text.size());
}

std::string runAes(std::string_view input, const Block& key, const Block& iv, bool encrypting) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + sizeof(Block), '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. The final step writes behind what the update
    // wrote: encrypting 20 bytes gives a body of 16 and a tail of 16.
    const bool succeeded =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypting) &&
        EVP_CipherUpdate(context.get(), writableBytesOf(output), &body, bytesOf(input), lengthOf(input)) &&
        EVP_CipherFinal_ex(context.get(), writableBytesOf(output) + body, &tail);
    if (!succeeded) throw std::runtime_error("The cipher failed: wrong key, or damaged data");
    output.resize(body + tail);
    return output;
}

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

Block blockFromHex(std::string_view hex) {
    Block block{};
    bool valid = hex.size() == 2 * block.size();
    for (std::size_t i = 0; valid && i < block.size(); ++i) {
        const char* pair = hex.data() + 2 * i;
        // Parsing stops at the first character that is not a digit, so reaching the end proves
        // both good: "7f" gives 127, while "3g" stops after one.
        valid = std::from_chars(pair, pair + 2, block[i], 16).ptr == pair + 2;
    }
    if (!valid) throw std::invalid_argument("expected 32 hexadecimal digits");
    return block;
}

std::string aesEncrypt(std::string_view plain, const Block& key, const Block& iv) {
    return runAes(plain, key, iv, true);
}

// An empty input throws, since even an empty text encrypts to a full block of padding.
std::string aesDecrypt(std::string_view cipher, const Block& key, const Block& iv) {
    return runAes(cipher, key, iv, false);
}

std::string toBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters: 5 bytes need 8, and the terminator makes
    // 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // one more for the terminator
    text.resize(EVP_EncodeBlock(writableBytesOf(text), bytesOf(bytes), lengthOf(bytes)));
    return text;
}

std::string fromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere, so the form is checked here.
    const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=') ? 1 : 0;
    // Only the last one or two "=" count as padding. One further forward is not a Base64 digit and
    // is refused.
    if (packed.size() % 4 != 0 || !std::all_of(packed.begin(), packed.end() - padding, isBase64Digit)) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    std::string bytes(packed.size() / 4 * 3, '\0');
    EVP_DecodeBlock(writableBytesOf(bytes), bytesOf(packed), lengthOf(packed));
    // OpenSSL decodes padding as zero bytes, which are cut here: "TWE=" gives 3 bytes, of which
    // the 2 of "Ma" remain.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string md5Hex(std::string_view bytes) {
    // An MD5 digest has 16 bytes, the size of a `Block`.
    Block digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

}  // namespace starwake::crypto
