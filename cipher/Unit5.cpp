#include "cipher/Unit5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <random>

#include "platform/Guard.h"

namespace {

constexpr char kMarker = 'Q';
constexpr std::string_view kFillerAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPRSTUVWXYZ0123456789";
constexpr unsigned kFillerLengths = 8;
constexpr unsigned kSteps = 16;

using KeyBlock = std::array<uint8_t, 2 * kSteps>;

// Unlike the published cipher's, this state starts afresh for every byte.
struct Generator {
  uint16_t Carry = 0;
  uint16_t Product = 0;
  uint16_t Index = 0;
};

KeyBlock Pc1Prepare(std::string_view keyText) {
  KeyBlock key;
  for (size_t j = 0; j < key.size(); ++j)
    key[j] = static_cast<uint8_t>(static_cast<uint8_t>(keyText[j % keyText.size()]) + j / keyText.size());
  return key;
}

uint16_t Pc1Code(uint16_t& stepWord, Generator& state) {
  const auto product = static_cast<uint16_t>(0x015AU * stepWord);
  state.Carry = static_cast<uint16_t>(state.Product + 0x4E35U * (state.Carry + state.Index) + product);
  state.Product = product;
  ++state.Index;
  stepWord = static_cast<uint16_t>(0x4E35U * stepWord + 1);
  return stepWord ^ state.Carry;
}

uint16_t Pc1Assemble(const KeyBlock& key) {
  Generator state;
  uint16_t stepWord = 0;
  uint16_t mixingWord = 0;
  for (size_t j = 0; j < key.size(); j += 2) {
    // The second byte counts as signed: another difference from the published cipher.
    stepWord ^= static_cast<uint16_t>(256 * key[j] + static_cast<int8_t>(key[j + 1]));
    mixingWord ^= Pc1Code(stepWord, state);
  }
  return mixingWord;
}

uint8_t ByteMask(const KeyBlock& key) {
  const uint16_t mixingWord = Pc1Assemble(key);
  return static_cast<uint8_t>(mixingWord >> 8 ^ mixingWord);
}

void MixIn(KeyBlock& key, uint8_t plain) {
  for (uint8_t& byte : key) byte ^= plain;
}

std::string RandomFiller() {
  std::mt19937 random(static_cast<uint32_t>(std::time(nullptr)));
  std::string filler(random() % kFillerLengths, ' ');
  for (char& c : filler) c = kFillerAlphabet[random() % kFillerAlphabet.size()];
  return filler;
}

std::string DecryptUpToZero(std::string_view letters, std::string_view keyText) {
  KeyBlock key = Pc1Prepare(keyText);
  std::string framed;
  for (size_t i = 0; i < letters.size(); i += 2) {
    const char second = i + 1 < letters.size() ? letters[i + 1] : '\0';
    const auto plain = static_cast<uint8_t>((16 * (letters[i] - 'a') + (second - 'a')) ^ ByteMask(key));
    if (plain == 0) break;
    MixIn(key, plain);
    framed += static_cast<char>(plain);
  }
  return framed;
}

}  // namespace

std::string EncryptWithFiller(std::string_view filler, std::string_view text, std::string_view keyText) {
  KeyBlock key = Pc1Prepare(keyText);
  std::string letters;
  for (const char c : std::string(filler) + kMarker + std::string(text) + '\0') {
    const auto plain = static_cast<uint8_t>(c);
    const auto enciphered = static_cast<uint8_t>(plain ^ ByteMask(key));
    MixIn(key, plain);
    letters += static_cast<char>((plain < 0x80 ? 'a' : 'Q') + (enciphered >> 4));
    letters += static_cast<char>('a' + (enciphered & 0x0F));
  }
  return letters;
}

std::string EncryptField(std::string_view text, std::string_view keyText) {
  if (keyText.empty()) return std::string(text);
  std::string letters;
  Guarded([&] { letters = EncryptWithFiller(RandomFiller(), text, keyText); });
  return letters;
}

std::string DecryptField(std::string_view letters, std::string_view keyText) {
  if (keyText.empty()) return std::string(letters);
  std::string text;
  Guarded([&] { text = DecryptUpToZero(letters, keyText); });
  const size_t marker = text.find(kMarker);
  if (marker != std::string::npos) text.erase(0, marker + 1);
  return text;
}
