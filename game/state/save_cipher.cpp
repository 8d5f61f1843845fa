/*
 * Seals the save text into one block of bytes and opens it again. Both directions derive the key
 * from the password and the vector at the front of the block, so a reader needs nothing but the
 * password.
 */
#include "game/state/save_cipher.h"

#include "game/state/save_value.h"

namespace game {
namespace {

// Files already written open only under the same count, since it shapes the derived key.
constexpr int kIterations = 100;

engine::Bytes deriveKey(std::string_view password, std::span<const std::uint8_t> iv) {
    return engine::pbkdf2HmacSha1(password, iv, kIterations, engine::kAes128KeySize);
}

}  // namespace

engine::Bytes sealSaveText(std::string_view text, std::string_view password) {
    engine::Bytes iv = engine::randomBytes(engine::kAesBlockSize);
    std::span<const std::uint8_t> plain(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    engine::Bytes cipher = engine::aes128CbcEncrypt(deriveKey(password, iv), iv, plain);
    iv.insert(iv.end(), cipher.begin(), cipher.end());
    return iv;
}

std::string openSaveBytes(std::span<const std::uint8_t> bytes, std::string_view password) {
    // The smallest sealed file is 32 bytes: the 16-byte vector plus one cipher block, as PKCS#7
    // padding fills a block even for empty text.
    if (bytes.size() < 2 * engine::kAesBlockSize)
        throw SaveUnreadableError("save file too short (" + std::to_string(bytes.size()) + " bytes)");
    auto iv = bytes.first(engine::kAesBlockSize);
    try {
        engine::Bytes plain = engine::aes128CbcDecrypt(deriveKey(password, iv), iv, bytes.subspan(engine::kAesBlockSize));
        return std::string(plain.begin(), plain.end());
    } catch (const engine::CryptoError& e) {
        throw SaveUnreadableError(std::string("save file cannot be decrypted: ") + e.what());
    }
}

}  // namespace game
