#include <gtest/gtest.h>

#include "cipher/Unit5.h"

// The answers come from an independent implementation.
TEST(Cipher, MatchesKnownAnswersLetterForLetter) {
  const struct {
    const char *Key, *Filler, *Text, *Letters;
  } cases[] = {
      {"pemrathocqzun", "", "", "cdjg"},
      {"pemrathocqzun", "", "Login_0", "cdnkhaofdmopmohapc"},
      {"pemrathocqzun", "aZ09xyP", "10.0.0.1\r\n10.0.0.2\r\n",
       "bdeoimmkdkjgaehihdalhkcppcalhkcolafkllfaloicpdfaloiamjlgmj"},
      {"pemrathocqzun", "k", "QQ and Q", "bjoplhopmgabcadbeamhhc"},
      {"pemrathocqzun", "3f", "\317\360\350\342\345\362 caf\351 \377\200", "ebdcilXn]kVeXgSm]oekpfione`fpj]j^odm"},
      {"k", "", "one-letter key", "aeiiimbieooaffeaimfbecnpdhomkmoh"},
      {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "B", "long key", "mlkibiikjkgdkhnkhieano"},
  };
  for (const auto& known : cases) {
    EXPECT_EQ(EncryptWithFiller(known.Filler, known.Text, known.Key), known.Letters);
    EXPECT_EQ(DecryptField(known.Letters, known.Key), known.Text);
  }
}

TEST(Cipher, EveryByteComesBackAndTheLettersStayInRange) {
  std::string text = "QQ";
  for (int byte = 1; byte < 256; ++byte) text += static_cast<char>(byte);
  const std::string letters = EncryptField(text, "key");
  EXPECT_EQ(DecryptField(letters, "key"), text);
  EXPECT_GE(letters.size(), 2 * text.size() + 4);
  EXPECT_LE(letters.size(), 2 * text.size() + kCipherOverhead);
  for (const char letter : letters) EXPECT_TRUE(letter >= 'Q' && letter <= 'p') << letter;
}

TEST(Cipher, TakesCutLettersAndAnEmptyKey) {
  const std::string letters = EncryptWithFiller("ab", "hello", "key");
  EXPECT_EQ(DecryptField(letters.substr(0, 4), "key"), "ab");  // no marker: kept whole
  EXPECT_EQ(DecryptField(letters.substr(0, 10), "key"), "he");
  EXPECT_EQ(DecryptField(letters.substr(0, 11), "key").size(), 3U);
  EXPECT_EQ(DecryptField("", "key"), "");
  EXPECT_EQ(EncryptField("plain", ""), "plain");
  EXPECT_EQ(DecryptField("aQb", ""), "aQb");
}
