/*
 * Uses libsodium to hash a key blob into its printable fingerprint, and to decode base64 text into
 * such a blob.
 */
#include "net/host_key_fingerprint.hpp"

#include <sodium.h>

#include <vector>

namespace tavrisk {

std::string Sha256Fingerprint(std::string_view keyBlob) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(keyBlob.data()),
                     keyBlob.size());
  constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL_NO_PADDING;
  // The length counts the closing NUL: 32 digest bytes take 43 characters plus one.
  std::vector<char> text(sodium_base64_ENCODED_LEN(sizeof digest, kVariant));
  sodium_bin2base64(text.data(), text.size(), digest, sizeof digest, kVariant);
  return "SHA256:" + std::string(text.data());
}

std::string KeyBlobFromBase64(std::string_view base64) {
  // Decoded bytes never outnumber their base64 characters, so this is room enough; length trims
  // the rest.
  std::string blob(base64.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(blob.data()), blob.size(), base64.data(),
                        base64.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return {};
  blob.resize(length);
  return blob;
}

}  // namespace tavrisk
