// The bytes of the save file: a 16-byte random initialisation vector, then the AES-128-CBC
// (PKCS#7) ciphertext of the whole text, under a key derived by PBKDF2-HMAC-SHA1 from the password
// with the vector as salt and 100 iterations. No header, version or checksum.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/crypto.h"

namespace game {

/// Encrypts `text` with a fresh initialisation vector; two calls never give the same bytes.
engine::Bytes sealSaveText(std::string_view text, std::string_view password);

/// Decrypts file bytes back to the text; throws SaveUnreadableError when the bytes are too short,
/// the password is another or the file is damaged.
std::string openSaveBytes(std::span<const std::uint8_t> bytes, std::string_view password);

}  // namespace game
