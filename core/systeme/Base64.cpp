#include "core/systeme/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace qv {

String EncoderBase64(const Byte* AOctets, size_t ANombre, Boolean AFinDeLigneFinale) {
  // OpenSSL's encoder line by line: 57 bytes make the 76 characters of a full line.
  constexpr size_t COctetsParLigne = 57;
  String R;
  R.reserve(ANombre / 3 * 4 + ANombre / COctetsParLigne * 2 + 8);
  unsigned char Ligne[4 * COctetsParLigne / 3 + 1];
  for (size_t I = 0; I < ANombre; I += COctetsParLigne) {
    if (I > 0) R += u"\r\n";
    const int N = EVP_EncodeBlock(Ligne, AOctets + I, static_cast<int>(std::min(COctetsParLigne, ANombre - I)));
    R.append(Ligne, Ligne + N);
  }
  if (AFinDeLigneFinale && ANombre > 0) R += u"\r\n";
  return R;
}

Integer ValeurBase64(char16_t C) {
  if (C >= u'A' && C <= u'Z') return C - u'A';
  if (C >= u'a' && C <= u'z') return C - u'a' + 26;
  if (C >= u'0' && C <= u'9') return C - u'0' + 52;
  if (C == u'+') return 62;
  if (C == u'/') return 63;
  return -1;
}

TBytes DecoderBase64(StringView ATexte) {
  TBytes R;
  R.reserve(ATexte.size() / 4 * 3 + 3);
  Cardinal Accumulateur = 0;
  int Bits = 0;
  for (const char16_t C : ATexte) {
    const Integer V = ValeurBase64(C);
    if (V < 0) continue;
    Accumulateur = (Accumulateur << 6) | static_cast<Cardinal>(V);
    Bits += 6;
    if (Bits >= 8) {
      Bits -= 8;
      R.push_back(static_cast<Byte>(Accumulateur >> Bits));
      Accumulateur &= (1u << Bits) - 1;
    }
  }
  return R;
}

}  // namespace qv
