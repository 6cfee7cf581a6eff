#pragma once

#include <string>

namespace Toolkit {

// Keyed reversible masking of text. Each Unicode code point of the text is XORed with the bytes of the
// key in turn (cycling), so with an ASCII key ASCII stays ASCII, the result never lands on a surrogate
// or past U+10FFFF, and masking the masked text with the same key restores it. Decoding with a wrong
// key gives garbage. Invalid UTF-8 in the input is replaced by U+FFFD, one per bad byte. An empty key
// leaves the text unchanged. Nothing here throws on bad input.
class SecureString {
public:
    // Masks UTF-8 text into its masked characters.
    static std::u32string Encrypt(const std::string& utf8Text, const std::string& key);
    // Unmasks characters back into UTF-8 text; characters that cannot be encoded become U+FFFD.
    static std::string Decrypt(const std::u32string& chars, const std::string& key);
    // Masks UTF-8 text and returns the masked characters as UTF-8 (the form the save compresses).
    static std::string EncryptToString(const std::string& utf8Text, const std::string& key);
    // Unmasks the UTF-8 form made by EncryptToString.
    static std::string DecryptFromString(const std::string& maskedUtf8, const std::string& key);
    // The same, unmasking a text no longer needed in place where it can (ASCII text with an ASCII key).
    static std::string DecryptFromString(std::string&& maskedUtf8, const std::string& key);

    // Decodes UTF-8 into code points, replacing each invalid byte by U+FFFD.
    static std::u32string DecodeUtf8(const std::string& utf8);
    // Encodes code points as UTF-8, writing U+FFFD for surrogates and values past U+10FFFF.
    static std::string EncodeUtf8(const std::u32string& chars);
};

} // namespace Toolkit
