#include "platform/SecureRandom.h"

#include <system_error>

#include "platform/Handle.h"

namespace {

constexpr int kLetters = 26;
// Bytes from here on would favour the first letters.
constexpr int kUnbiasedBytes = 256 / kLetters * kLetters;

void ReleaseProvider(HCRYPTPROV provider) { CryptReleaseContext(provider, 0); }

void Check(BOOL succeeded) {
  if (!succeeded) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
}

}  // namespace

std::string SecureRandomLetters(size_t count) {
  HCRYPTPROV acquired = 0;
  Check(CryptAcquireContextA(&acquired, nullptr, nullptr, PROV_RSA_FULL, CRYPT_VERIFYCONTEXT | CRYPT_SILENT));
  const Owned<HCRYPTPROV, ReleaseProvider> provider(acquired);
  std::string letters;
  while (letters.size() < count) {
    BYTE byte = 0;
    Check(CryptGenRandom(provider.Get(), 1, &byte));
    if (byte < kUnbiasedBytes) letters += static_cast<char>('a' + byte % kLetters);
  }
  return letters;
}
