/*
 * Seals passwords with libsodium's secretbox under a key kept in its own file, and opens them
 * again. Both directions load the key from disk on each call and hold it only for that call.
 * Sealing may create a missing key and throws when it cannot use one; opening never creates a key
 * and turns a failure into an empty result, with the reason recorded for a notice to the user.
 */
#include "common/sodium_password_vault.hpp"

#include "common/per_user_folder.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "common/cp1252.hpp"
#include "common/secret_memory.hpp"
#include "common/unique_fd.hpp"
#include "common/user_text.hpp"

namespace tavrisk {

namespace fs = std::filesystem;

namespace {

// Key bytes are wiped when they go out of scope.
struct Key {
  std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes{};
  Key() = default;
  // Copying is off so that the key stays in one place and the destructor's wipe reaches all of it;
  // LoadKey fills it by reference.
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
};

// Missing is the one state that lets Protect create a key. Damaged also stands for a key that
// exists but cannot be opened or read, so such a file is never replaced.
enum class KeyState { Ok, Missing, Unsafe, Damaged };

std::string Shown(const fs::path& path) {
  return Utf8ToCp1252(path.string());
}

std::string UnsafeMessage(const fs::path& keyFile) {
  return FillText(UserText("The key file %1 can be read by other users, so it was not used. Make "
                           "it private (chmod 600) or delete it and enter the proxy and mail "
                           "passwords again."),
                  {Shown(keyFile)});
}

std::string DamagedMessage(const fs::path& keyFile) {
  return FillText(UserText("The key file %1 is damaged, so it was not used. Delete it and enter "
                           "the proxy and mail passwords again."),
                  {Shown(keyFile)});
}

// A read may return fewer bytes than asked, so it goes on from where it stopped. A signal only
// repeats the call; an end of file before size bytes is a failure.
bool ReadAll(int fd, unsigned char* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing counts as a failure, otherwise the loop could spin for ever.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Only a regular file is a key. It is looked at before opening, since opening some devices
// already does something, and opened without waiting, so a pipe that took its place is
// refused at once. The permissions are checked on the opened file: what is checked is read.
KeyState LoadKey(const fs::path& keyFile, Key& key) {
  struct stat before {};
  // A failed stat is passed over here, because the open below reports the reason through errno.
  if (::stat(keyFile.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return KeyState::Damaged;
  UniqueFd fd(::open(keyFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT ? KeyState::Missing : KeyState::Damaged;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return KeyState::Damaged;
  // Tests the six permission bits of group and others: 0600 passes, 0640 is refused. This comes
  // before the read, so an exposed key is never loaded.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) return KeyState::Unsafe;
  if (info.st_size != static_cast<off_t>(key.bytes.size())) return KeyState::Damaged;
  return ReadAll(fd.get(), key.bytes.data(), key.bytes.size()) ? KeyState::Ok : KeyState::Damaged;
}

// The folder is made private when we make it; the key is written to a private temporary
// file and linked into place, so a half-written key is never seen and a key made meanwhile
// by another copy of the program is kept.
void CreateKey(const fs::path& keyFile) {
  const fs::path folder = keyFile.parent_path();
  std::error_code error;
  if (!folder.empty() && !fs::exists(folder, error)) {
    // Errors are left to the mkdir below, which fails if the parent is still missing. Only the
    // last folder gets mode 0700.
    fs::create_directories(folder.parent_path(), error);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
      throw PasswordVaultError(
          FillText(UserText("Unable to create the folder %1 for the key of the stored passwords."),
                   {Shown(folder)}));
  }
  // The temporary file lies beside the key because a hard link cannot cross file systems.
  std::string pattern = (keyFile.string() + ".XXXXXX");
  UniqueFd fd(::mkostemp(pattern.data(), O_CLOEXEC));  // made 0600
  // Removes the temporary file and returns the exception for the caller to throw. It is not used
  // when mkostemp fails, as there is no file to remove then.
  const auto fail = [&] {
    ::unlink(pattern.c_str());
    return PasswordVaultError(
        FillText(UserText("Unable to write the key file %1."), {Shown(keyFile)}));
  };
  if (fd.get() < 0)
    throw PasswordVaultError(
        FillText(UserText("Unable to write the key file %1."), {Shown(keyFile)}));
  Key key;
  randombytes_buf(key.bytes.data(), key.bytes.size());
  // Flushed before it is linked, so that the key's name does not appear ahead of its bytes after a
  // power cut.
  if (!WriteAll(fd.get(), key.bytes.data(), key.bytes.size()) || ::fsync(fd.get()) != 0 ||
      !fd.Close())
    throw fail();
  // Unlike rename, link refuses to replace an existing name. With EEXIST the bytes made here are
  // dropped, so the caller must load the key from the file.
  if (::link(pattern.c_str(), keyFile.c_str()) != 0 && errno != EEXIST) throw fail();
  ::unlink(pattern.c_str());
}

}  // namespace

fs::path DefaultKeyFile() {
  return PerUserFolder() / "Tavrisk.key";
}

SodiumPasswordVault::SodiumPasswordVault(fs::path keyFile) : keyFile_(std::move(keyFile)) {
  // A positive result means that libsodium was already started, which is fine.
  if (sodium_init() < 0)
    throw PasswordVaultError(UserText("Unable to start the password protection."));
}

// A value shorter than the prefix is simply unequal, as substr stops at the end of the text.
bool SodiumPasswordVault::IsProtected(std::string_view stored) {
  return stored.substr(0, kProtectedPrefix.size()) == kProtectedPrefix;
}

std::string SodiumPasswordVault::Protect(const std::string& password) {
  if (password.empty()) return {};
  KeepSecretsOutOfCoreDumps();
  Key key;
  KeyState state = LoadKey(keyFile_, key);
  if (state == KeyState::Missing) {
    CreateKey(keyFile_);
    // Read back from disk, since another copy of the program may have placed its own key first. If
    // it is still missing, the Damaged message below is thrown.
    state = LoadKey(keyFile_, key);
  }
  if (state == KeyState::Unsafe) throw PasswordVaultError(UnsafeMessage(keyFile_));
  if (state != KeyState::Ok) throw PasswordVaultError(DamagedMessage(keyFile_));

  // Holds the nonce, the authentication tag and the ciphertext in that order: 24 + 16 + 8 = 48
  // bytes for a password of 8.
  std::vector<unsigned char> sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                    password.size());
  unsigned char* nonce = sealed.data();
  // A fresh nonce for each call, because one must not be used twice under the same key. It needs
  // no secrecy and is stored in front for Reveal.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                        nonce, key.bytes.data());

  constexpr int kVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  // The encoded length counts a closing zero byte, which the resize below cuts off: 48 bytes give
  // 65, then 64 characters.
  std::string text(sodium_base64_ENCODED_LEN(sealed.size(), kVariant), '\0');
  sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kVariant);
  text.resize(text.find('\0'));
  return std::string(kProtectedPrefix) + text;
}

std::string SodiumPasswordVault::Reveal(const std::string& stored) {
  // Kept by the desktop's keyring, which does not answer here: never taken for a clear value.
  if (stored == "{keyring}")
    return Unreadable(
        UserText("A stored password (proxy or mail) is kept in the desktop's keyring, which does "
                 "not answer here. Enter it again, or give it to this run in its environment "
                 "variable."));
  if (!IsProtected(stored)) {
    if (!stored.empty()) KeepSecretsOutOfCoreDumps();  // an older file's clear password
    return stored;
  }
  const std::string_view text = std::string_view(stored).substr(kProtectedPrefix.size());

  constexpr std::size_t kMinSealed = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  std::vector<unsigned char> sealed(text.size());
  std::size_t sealedSize = 0;
  const char* end = nullptr;
  // Given an end pointer, the decoder stops quietly at a foreign character, so end must be
  // compared with the end of the text. The last test guarantees at least 40 decoded bytes, without
  // which the subtractions below would wrap round.
  if (text.size() < kMinSealed ||
      sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr,
                        &sealedSize, &end, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
      end != text.data() + text.size() || sealedSize < kMinSealed)
    return Unreadable(
        UserText("A stored password (proxy or mail) is damaged. Please enter it again."));

  Key key;
  // No key is made here for a missing one: a new key could not open a value sealed with the old.
  switch (LoadKey(keyFile_, key)) {
    case KeyState::Ok:
      break;
    case KeyState::Missing:
      return Unreadable(FillText(UserText("The key of the stored passwords (%1) is not on this "
                                          "account. Please enter the proxy and mail passwords "
                                          "again."),
                                 {Shown(keyFile_)}));
    case KeyState::Unsafe:
      return Unreadable(UnsafeMessage(keyFile_));
    case KeyState::Damaged:
      return Unreadable(DamagedMessage(keyFile_));
  }

  const unsigned char* nonce = sealed.data();
  const std::size_t cipherSize = sealedSize - crypto_secretbox_NONCEBYTES;
  KeepSecretsOutOfCoreDumps();
  // For 48 sealed bytes, cipherSize is 24 and the password has 8.
  std::string password(cipherSize - crypto_secretbox_MACBYTES, '\0');
  // The tag is checked first, so altered data fails here just as a wrong key does.
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()),
                                 nonce + crypto_secretbox_NONCEBYTES, cipherSize, nonce,
                                 key.bytes.data()) != 0)
    return Unreadable(
        UserText("A stored password (proxy or mail) was protected with another key "
                 "and cannot be read. Please enter it again."));
  return password;
}

bool SodiumPasswordVault::TakeUnreadableNotice() {
  const bool pending = noticePending_;
  noticePending_ = false;
  return pending;
}

// Returns an empty string so that Reveal can return the call itself. The reason is replaced at
// each failure, but noticeRaised_ is never reset, so one vault object raises a single notice;
// taken late, it carries the latest reason.
std::string SodiumPasswordVault::Unreadable(std::string reason) {
  unreadableReason_ = std::move(reason);
  if (!noticeRaised_) {
    noticeRaised_ = true;
    noticePending_ = true;
  }
  return {};
}

std::string SodiumPasswordVault::TakeNotice() {
  return TakeUnreadableNotice() ? unreadableReason_ : std::string();
}

}  // namespace tavrisk
