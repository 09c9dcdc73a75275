#include "os/sim/dpapi_key.hpp"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "os/win32/random.hpp"
#include "util/crash.hpp"
#include "util/path_text.hpp"

namespace quorbin::os::sim {
namespace {

std::string errno_text() { return std::error_code(errno, std::generic_category()).message(); }

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

UserKey key_from(const std::array<BYTE, 32>& secret) {
  UserKey key;
  key.secret = secret;
  static constexpr std::string_view kLabel = "quorbin simulated DPAPI key id";
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::array<BYTE, 32> digest{};
  unsigned int length = 0;
  const bool ok = ctx != nullptr && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(ctx, kLabel.data(), kLabel.size()) == 1 &&
                  EVP_DigestUpdate(ctx, secret.data(), secret.size()) == 1 &&
                  EVP_DigestFinal_ex(ctx, digest.data(), &length) == 1;
  EVP_MD_CTX_free(ctx);
  if (!ok) crash("simulated DPAPI: SHA-256 is unavailable");
  std::copy_n(digest.begin(), key.id.size(), key.id.begin());
  return key;
}

// The key in `file`; nullopt when the file does not exist.
Result<std::optional<UserKey>> load(const std::filesystem::path& file) {
  Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) {
    if (errno == ENOENT) return std::optional<UserKey>();
    return fail("open key file {}: {}", util::path_to_utf8(file), errno_text());
  }
  std::array<BYTE, 32> secret{};
  BYTE extra = 0;
  const ssize_t n = ::read(fd.get(), secret.data(), secret.size());
  const bool exact = n == static_cast<ssize_t>(secret.size()) && ::read(fd.get(), &extra, 1) == 0;
  UserKey key = key_from(secret);
  OPENSSL_cleanse(secret.data(), secret.size());
  if (!exact) return fail("key file {} does not hold a key", util::path_to_utf8(file));
  return std::optional<UserKey>(key);
}

bool write_all(int fd, const BYTE* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Writes a fresh key to a temporary file beside `file` and links it into place.
Result<void> create(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return fail("create folder {}: {}", util::path_to_utf8(file.parent_path()), ec.message());
  // The folder holds nothing but keys; nobody else needs to list it.
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  std::array<BYTE, 32> secret{};
  std::array<BYTE, 8> tag{};
  ProcessPrng(secret.data(), secret.size());
  ProcessPrng(tag.data(), tag.size());
  std::string suffix = ".tmp-";
  for (BYTE b : tag) suffix += fmt::format("{:02x}", b);
  const std::filesystem::path temp = util::path_from_utf8(util::path_to_utf8(file) + suffix);

  Result<void> result;
  {
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0) {
      result = fail("create {}: {}", util::path_to_utf8(temp), errno_text());
    } else if (::fchmod(fd.get(), 0600) != 0 || !write_all(fd.get(), secret.data(), secret.size()) ||
               ::fsync(fd.get()) != 0) {
      result = fail("write {}: {}", util::path_to_utf8(temp), errno_text());
    } else if (::link(temp.c_str(), file.c_str()) != 0 && errno != EEXIST) {
      // EEXIST: another thread or process made the key first, and its key is the one to use.
      result = fail("link {}: {}", util::path_to_utf8(file), errno_text());
    }
  }
  OPENSSL_cleanse(secret.data(), secret.size());
  ::unlink(temp.c_str());
  return result;
}

}  // namespace

UserKey::~UserKey() { OPENSSL_cleanse(secret.data(), secret.size()); }

std::filesystem::path user_key_file(const std::filesystem::path& local_app_data, std::string_view user) {
  return local_app_data / "QuorbinSim" / "dpapi" / util::path_from_utf8(std::string(user) + ".key");
}

Result<UserKey> obtain_user_key(const std::filesystem::path& file) {
  auto existing = load(file);
  if (!existing) return std::unexpected(existing.error());
  if (*existing) return **existing;
  if (auto made = create(file); !made) return std::unexpected(made.error());
  return read_user_key(file);
}

Result<UserKey> read_user_key(const std::filesystem::path& file) {
  auto existing = load(file);
  if (!existing) return std::unexpected(existing.error());
  if (!*existing) return fail("no key file {}", util::path_to_utf8(file));
  return **existing;
}

}  // namespace quorbin::os::sim
