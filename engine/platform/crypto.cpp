/*
 * Wraps libcrypto calls so that each failure surfaces as a CryptoError. Encryption and decryption
 * share runCipher, which differs between them only by a flag and the error texts; sizes pass
 * through checkedLength before they reach the library, and fail() turns a library error into the
 * exception. No state is kept between calls.
 */
#include "engine/platform/crypto.h"

#include <limits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {
namespace {

// Takes the oldest queued library error text so that a failure says what went wrong; the queue
// is then cleared so that a later failure does not report a stale cause.
[[noreturn]] void fail(const std::string& what) {
    unsigned long code = ERR_get_error();
    std::string detail;
    if (code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        detail = std::string(": ") + buf;
    }
    ERR_clear_error();
    throw CryptoError(what + detail);
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The library takes lengths as int. The two blocks of headroom let the padded output length still
// fit one: input plus at most 16 bytes of padding.
int checkedLength(std::size_t n) {
    if (n > static_cast<std::size_t>(std::numeric_limits<int>::max() - 2 * kAesBlockSize))
        throw CryptoError("cipher input too large");
    return static_cast<int>(n);
}

Bytes runCipher(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                std::span<const std::uint8_t> input) {
    // The library receives bare pointers and reads 16 bytes from each, so a shorter span would be
    // read past its end.
    if (key.size() != kAes128KeySize) throw CryptoError("AES-128 key must be 16 bytes");
    if (iv.size() != kAesBlockSize) throw CryptoError("AES-CBC initialisation vector must be 16 bytes");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) fail("cannot create cipher context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        fail("cannot initialise AES-128-CBC");
    // PKCS#7 padding is the library default; set it anyway so the format does not hang on a default.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of plaintext get a
    // 36-byte buffer and become 32.
    Bytes out(input.size() + kAesBlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), checkedLength(input.size())) != 1)
        fail(encrypt ? "AES encryption failed" : "AES decryption failed");
    int tail = 0;
    // Writes the last block behind what the update produced; when decrypting, the padding is
    // checked and stripped here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1)
        fail(encrypt ? "AES encryption failed" : "AES decryption failed (wrong key or damaged data)");
    // Decrypting 32 bytes that hold 20: the update holds back the last block and writes 16, the
    // final call adds 4.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace

Bytes randomBytes(std::size_t count) {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), checkedLength(count)) != 1) fail("no random bytes available");
    return out;
}

Bytes pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
    if (iterations < 1) throw CryptoError("PBKDF2 needs at least one iteration");
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), checkedLength(password.size()), salt.data(),
                          checkedLength(salt.size()), iterations, EVP_sha1(), checkedLength(length),
                          out.data()) != 1)
        fail("PBKDF2 key derivation failed");
    return out;
}

Bytes aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> plaintext) {
    return runCipher(true, key, iv, plaintext);
}

Bytes aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> ciphertext) {
    // Padding is added even to empty plaintext, so valid ciphertext has at least one block.
    if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0)
        throw CryptoError("AES-CBC ciphertext is not a whole number of blocks");
    return runCipher(false, key, iv, ciphertext);
}

}  // namespace engine
