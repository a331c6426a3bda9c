// Base64 texts of bytes, standard alphabet with "=" padding, over OpenSSL's encoder.
#pragma once

#include <cstddef>

#include "core/base/Types.h"

namespace qv {

// Base64 over the bytes given, CR LF after every 76 characters (AFinDeLigneFinale: and after
// the last line too).
String EncoderBase64(const Byte* AOctets, size_t ANombre, Boolean AFinDeLigneFinale);
inline String EncoderBase64(const TBytes& AOctets, Boolean AFinDeLigneFinale = false) {
  return EncoderBase64(AOctets.data(), AOctets.size(), AFinDeLigneFinale);
}

// The value (0-63) of a character of the Base64 alphabet; -1 for any other character.
Integer ValeurBase64(char16_t C);

// The bytes of a Base64 text: every character outside the alphabet ("=" included, line breaks
// and blanks) is skipped, and a last group of a single character is dropped (it holds no whole
// byte). Never raises.
TBytes DecoderBase64(StringView ATexte);

}  // namespace qv
