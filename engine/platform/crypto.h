// The ciphers behind the save file: AES-128-CBC with PKCS#7 padding, PBKDF2 over HMAC-SHA1 and
// random bytes. Every operation goes through OpenSSL's libcrypto; nothing here is hand-rolled, and
// no OpenSSL type leaves this file pair.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A run of raw bytes (keys, vectors, ciphertext, file contents).
using Bytes = std::vector<std::uint8_t>;

/// A cipher operation failed: wrong key or damaged data on decryption, or a library failure.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Key and block length of AES-128 in bytes.
inline constexpr std::size_t kAes128KeySize = 16;
/// Length of an AES-CBC initialisation vector in bytes.
inline constexpr std::size_t kAesBlockSize = 16;

/// `count` bytes from the system's cryptographically secure generator; throws CryptoError.
Bytes randomBytes(std::size_t count);

/// PBKDF2 (RFC 2898) over HMAC-SHA1 of `password` with `salt`, `iterations` rounds, `length` bytes.
Bytes pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

/// AES-128-CBC encryption with PKCS#7 padding; key and iv are 16 bytes each (else CryptoError).
Bytes aes128CbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> plaintext);

/// AES-128-CBC decryption with PKCS#7 padding; throws CryptoError on a wrong key, bad padding or a
/// ciphertext whose length is not a whole number of blocks.
Bytes aes128CbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                       std::span<const std::uint8_t> ciphertext);

}  // namespace engine
