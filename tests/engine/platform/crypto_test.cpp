// The ciphers against published test vectors (RFC 6070 for PBKDF2-HMAC-SHA1, NIST SP 800-38A for
// AES-128-CBC), the PKCS#7 padding lengths, and decryption failures.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/crypto.h"

using engine::Bytes;

namespace {

// Checks key derivation, AES-128-CBC and random bytes through the functions in
// engine/platform/crypto.h. Fixed vectors pin the exact output, round trips cover the padding at
// lengths around the block size, and malformed input must end in CryptoError. The tests share no
// state, just the two helpers that build Bytes from hex digits or from text. hex reads two digits
// at a time and ignores a lone last digit, so the literals need an even length.
Bytes hex(const std::string& h) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(h.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(Pbkdf2HmacSha1, PublishedVectors) {
    struct Case {
        const char* password;
        const char* salt;
        int iterations;
        const char* derived;
    };
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    };
    for (const auto& c : cases) {
        Bytes expected = hex(c.derived);
        // The expected value sets the length asked for. The last case wants 25 bytes, more than
        // the 20 of one SHA-1 output, so it also covers joining a second block.
        EXPECT_EQ(engine::pbkdf2HmacSha1(c.password, bytes(c.salt), c.iterations, expected.size()), expected);
    }
    // A shorter output is the prefix of the longer one: the save key takes the first 16 bytes.
    EXPECT_EQ(engine::pbkdf2HmacSha1("password", bytes("salt"), 2, 16), hex("eaf6063066eac373e8e9208159e7c5bf"));
}

TEST(Aes128Cbc, PublishedVectorPlusPaddingBlock) {
    Bytes key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    Bytes cipher = engine::aes128CbcEncrypt(key, iv, plain);
    ASSERT_EQ(cipher.size(), 80u);  // a whole block of padding follows 64 bytes
    // The published vector has no padding block, so just the first 64 bytes are compared; the
    // decryption below covers the last 16.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64),
              hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                  "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"));
    EXPECT_EQ(engine::aes128CbcDecrypt(key, iv, cipher), plain);
}

TEST(Aes128Cbc, PaddingLengthsRoundTrip) {
    Bytes key = engine::randomBytes(16), iv = engine::randomBytes(16);
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
        Bytes plain(n, 0x42);
        Bytes cipher = engine::aes128CbcEncrypt(key, iv, plain);
        // Padding adds 1 to 16 bytes: 15 bytes become 16, 16 become 32, and 1000 become 1008.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(engine::aes128CbcDecrypt(key, iv, cipher), plain) << n;
    }
}

TEST(Aes128Cbc, DecryptionFailuresThrow) {
    Bytes key = hex("2b7e151628aed2a6abf7158809cf4f3c");
    Bytes iv = hex("000102030405060708090a0b0c0d0e0f");
    Bytes cipher = engine::aes128CbcEncrypt(key, iv, bytes("{\"wallet\":{\"value\":1}}"));
    // Differs from the right key in its last bit. The inputs are fixed, not random, because
    // garbage can by chance end like valid padding, and the test would then fail now and then.
    Bytes wrongKey = hex("2b7e151628aed2a6abf7158809cf4f3d");
    EXPECT_THROW(engine::aes128CbcDecrypt(wrongKey, iv, cipher), engine::CryptoError);
    // 31 of the 32 bytes: not a whole number of blocks.
    EXPECT_THROW(engine::aes128CbcDecrypt(key, iv, Bytes(cipher.begin(), cipher.end() - 1)), engine::CryptoError);
    // Even an empty text encrypts to one block, so empty input is never a valid message.
    EXPECT_THROW(engine::aes128CbcDecrypt(key, iv, Bytes{}), engine::CryptoError);
    EXPECT_THROW(engine::aes128CbcDecrypt(Bytes(15), iv, cipher), engine::CryptoError);
    EXPECT_THROW(engine::aes128CbcEncrypt(key, Bytes(8), cipher), engine::CryptoError);
}

TEST(RandomBytes, FreshEveryDraw) {
    Bytes a = engine::randomBytes(16), b = engine::randomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    // Two equal draws of 128 random bits are too unlikely to make this test unstable.
    EXPECT_NE(a, b);
    EXPECT_TRUE(engine::randomBytes(0).empty());
}

}  // namespace
