#include "common/secret_service_vault.hpp"

#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/secret_memory.hpp"

namespace tavrisk {

namespace {

const SecretSchema* Schema() {
  static const SecretSchema schema = {"com.halvenor.tavrisk.Password",
                                      SECRET_SCHEMA_NONE,
                                      {{"home", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                       {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                      0,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr,
                                      nullptr};
  return &schema;
}

struct ErrorFree {
  void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorFree>;

// The keyring's copy of the password; nullopt when the keyring could not be asked.
bool Store(const std::string& home, const std::string& key, const std::string& password) {
  GError* raw = nullptr;
  const std::string label = "Tavrisk " + key + " (" + home + ")";
  const gboolean stored = secret_password_store_sync(
      Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), password.c_str(), nullptr, &raw, "home",
      home.c_str(), "key", key.c_str(), nullptr);
  const Error error(raw);
  return stored && !error;
}

}  // namespace

bool SecretServiceVault::Available() {
  // Only a session bus that is there: none is launched for the question (a command line in a
  // terminal without a desktop session).
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  if ((!address || !*address) &&
      (!runtime || !*runtime ||
       !std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored)))
    return false;
  // Asked of the bus, not of the service: a service that is not running is not started (its
  // start could keep the window waiting half a minute).
  GError* raw = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw);
  Error error(raw);
  if (!bus) return false;
  raw = nullptr;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
      G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &raw);
  error.reset(raw);
  g_object_unref(bus);
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

SecretServiceVault::SecretServiceVault(std::filesystem::path home, PasswordVault& fallback)
    : home_(home.lexically_normal().string()), fallback_(fallback) {}

std::string SecretServiceVault::ProtectFor(const std::string& key, const std::string& password) {
  if (password.empty()) {
    GError* raw = nullptr;
    (void)secret_password_clear_sync(Schema(), nullptr, &raw, "home", home_.c_str(), "key",
                                     key.c_str(), nullptr);
    const Error error(raw);
    return "";
  }
  // A keyring that refuses (locked and not opened, gone meanwhile) leaves the sealed file.
  if (Store(home_, key, password)) return std::string(kKeyringMark);
  return fallback_.Protect(password);
}

std::string SecretServiceVault::RevealFor(const std::string& key, const std::string& stored) {
  if (stored != kKeyringMark) {
    std::string password = fallback_.Reveal(stored);
    // Moved over on first use: the keyring keeps it from now on.
    if (!password.empty()) (void)Store(home_, key, password);
    return password;
  }
  GError* raw = nullptr;
  gchar* found = secret_password_lookup_sync(Schema(), nullptr, &raw, "home", home_.c_str(), "key",
                                             key.c_str(), nullptr);
  const Error error(raw);
  if (!found) return "";
  std::string password(found);
  secret_password_free(found);  // wipes the keyring's copy in this process
  return password;
}

std::string SecretServiceVault::Protect(const std::string& password) {
  return fallback_.Protect(password);
}

std::string SecretServiceVault::Reveal(const std::string& stored) {
  return fallback_.Reveal(stored);
}

}  // namespace tavrisk
