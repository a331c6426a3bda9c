#include "core/base/Unicode.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace qv {

String Utf8VersString(std::string_view AUtf8) {
  String R;
  Utf8VersString(AUtf8, R);
  return R;
}

void Utf8VersString(std::string_view AUtf8, String& R) {
  // A UTF-16 unit per byte at most: written in place (the text's buffer kept when it is large
  // enough), then cut to what was decoded.
  const auto* P = reinterpret_cast<const unsigned char*>(AUtf8.data());
  const size_t N = AUtf8.size();
  R.resize(N);
  char16_t* const Debut = R.data();
  char16_t* D = Debut;
  size_t I = 0;
  while (I < N) {
    // ASCII runs eight bytes at a time, wherever they start (a text's accents do not end them);
    // a word with a byte that is not ASCII gives the bytes before it.
    if (I + 8 <= N) {
      uint64_t Mot;
      std::memcpy(&Mot, P + I, 8);
      const uint64_t Hauts = Mot & 0x8080808080808080ull;
      if (Hauts == 0) {
        for (size_t K = 0; K < 8; ++K) D[K] = P[I + K];
        D += 8;
        I += 8;
        continue;
      }
      const size_t A = static_cast<size_t>(std::endian::native == std::endian::little ? __builtin_ctzll(Hauts)
                                                                                       : __builtin_clzll(Hauts)) / 8;
      for (size_t K = 0; K < A; ++K) D[K] = P[I + K];
      D += A;
      I += A;
    }
    unsigned char C = P[I];
    char32_t Code;
    size_t Longueur;
    if (C < 0x80) {
      *D++ = C;
      ++I;
      continue;
    } else if ((C & 0xE0) == 0xC0) {
      Code = C & 0x1F;
      Longueur = 2;
    } else if ((C & 0xF0) == 0xE0) {
      Code = C & 0x0F;
      Longueur = 3;
    } else if ((C & 0xF8) == 0xF0) {
      Code = C & 0x07;
      Longueur = 4;
    } else {
      *D++ = 0xFFFD;
      ++I;
      continue;
    }
    bool Valide = I + Longueur <= N;
    for (size_t K = 1; Valide && K < Longueur; ++K) {
      if ((P[I + K] & 0xC0) != 0x80)
        Valide = false;
      else
        Code = (Code << 6) | (P[I + K] & 0x3F);
    }
    static constexpr char32_t Minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!Valide || Code < Minimum[Longueur] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) {
      *D++ = 0xFFFD;
      ++I;
      continue;
    }
    if (Code >= 0x10000) {  // four bytes give two units
      Code -= 0x10000;
      *D++ = static_cast<char16_t>(0xD800 + (Code >> 10));
      *D++ = static_cast<char16_t>(0xDC00 + (Code & 0x3FF));
    } else {
      *D++ = static_cast<char16_t>(Code);
    }
    I += Longueur;
  }
  R.resize(static_cast<size_t>(D - Debut));
}

std::string StringVersUtf8(StringView ATexte) {
  std::string R;
  StringVersUtf8(ATexte, R);
  return R;
}

void StringVersUtf8(StringView ATexte, std::string& R) {
  // One pass, written in place: a byte per unit while the text is ASCII (the buffer kept when
  // it is large enough), three per unit at most for the rest, then cut to what was encoded.
  const char16_t* T = ATexte.data();
  const size_t N = ATexte.size();
  R.resize(N);
  char* D = R.data();
  size_t I = 0;
  for (uint64_t Mot; I + 4 <= N; I += 4) {
    std::memcpy(&Mot, T + I, 8);
    if (Mot & 0xFF80FF80FF80FF80ull) break;
    for (size_t K = 0; K < 4; ++K) D[I + K] = static_cast<char>(T[I + K]);
  }
  while (I < N && T[I] < 0x80) {
    D[I] = static_cast<char>(T[I]);
    ++I;
  }
  if (I == N) return;
  // A unit gives three bytes at most (a surrogate pair four for its two units).
  R.resize(I + 3 * (N - I));
  D = R.data();
  size_t J = I;
  while (I < N) {
    char32_t Code = T[I++];
    if (Code < 0x80) {
      D[J++] = static_cast<char>(Code);
      continue;
    }
    if (Code >= 0xD800 && Code <= 0xDBFF && I < N && T[I] >= 0xDC00 && T[I] <= 0xDFFF) {
      Code = 0x10000 + ((Code - 0xD800) << 10) + (T[I] - 0xDC00);
      ++I;
    } else if (Code >= 0xD800 && Code <= 0xDFFF) {
      Code = 0xFFFD;  // lone surrogate
    }
    if (Code < 0x800) {
      D[J++] = static_cast<char>(0xC0 | (Code >> 6));
      D[J++] = static_cast<char>(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
      D[J++] = static_cast<char>(0xE0 | (Code >> 12));
      D[J++] = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
      D[J++] = static_cast<char>(0x80 | (Code & 0x3F));
    } else {
      D[J++] = static_cast<char>(0xF0 | (Code >> 18));
      D[J++] = static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
      D[J++] = static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
      D[J++] = static_cast<char>(0x80 | (Code & 0x3F));
    }
  }
  R.resize(J);
}

String MajusculesAscii(StringView ATexte) {
  String R(ATexte);
  for (auto& C : R)
    if (C >= u'a' && C <= u'z') C = static_cast<char16_t>(C - u'a' + u'A');
  return R;
}

String MinusculesAscii(StringView ATexte) {
  String R(ATexte);
  for (auto& C : R)
    if (C >= u'A' && C <= u'Z') C = static_cast<char16_t>(C - u'A' + u'a');
  return R;
}

String TGUID::VersChaine() const {
  static constexpr char16_t Hexa[] = u"0123456789ABCDEF";
  String R = u"{";
  auto Ajouter = [&](uint64_t V, int Chiffres) {
    for (int I = Chiffres - 1; I >= 0; --I) R.push_back(Hexa[(V >> (4 * I)) & 0xF]);
  };
  Ajouter(D1, 8);
  R.push_back(u'-');
  Ajouter(D2, 4);
  R.push_back(u'-');
  Ajouter(D3, 4);
  R.push_back(u'-');
  Ajouter(D4[0], 2);
  Ajouter(D4[1], 2);
  R.push_back(u'-');
  for (int I = 2; I < 8; ++I) Ajouter(D4[I], 2);
  R.push_back(u'}');
  return R;
}

// x87 extended: 64-bit mantissa with explicit integer bit, then sign bit and 15-bit exponent
// (bias 16383).
TExtended TExtended::DepuisDouble(double AValeur) {
  TExtended E;
  uint64_t Bits;
  std::memcpy(&Bits, &AValeur, 8);
  const bool Negatif = Bits >> 63;
  const int ExposantD = static_cast<int>((Bits >> 52) & 0x7FF);
  uint64_t FractionD = Bits & ((uint64_t(1) << 52) - 1);
  uint64_t Mantisse = 0;
  int Exposant = 0;
  if (ExposantD == 0 && FractionD == 0) {
    // zero
  } else if (ExposantD == 0x7FF) {
    Exposant = 0x7FFF;
    Mantisse = (uint64_t(1) << 63) | (FractionD << 11);
  } else if (ExposantD == 0) {
    // subnormal double: normalise
    int Decalage = 0;
    while (!(FractionD & (uint64_t(1) << 52))) {
      FractionD <<= 1;
      ++Decalage;
    }
    Exposant = 1 - 1023 - Decalage + 16383;
    Mantisse = FractionD << 11;
  } else {
    Exposant = ExposantD - 1023 + 16383;
    Mantisse = (uint64_t(1) << 63) | (FractionD << 11);
  }
  std::memcpy(E.FOctets.data(), &Mantisse, 8);
  const uint16_t SigneExposant = static_cast<uint16_t>((Negatif ? 0x8000 : 0) | Exposant);
  E.FOctets[8] = static_cast<Byte>(SigneExposant & 0xFF);
  E.FOctets[9] = static_cast<Byte>(SigneExposant >> 8);
  return E;
}

double TExtended::VersDouble() const {
  uint64_t Mantisse;
  std::memcpy(&Mantisse, FOctets.data(), 8);
  const uint16_t SigneExposant = static_cast<uint16_t>(FOctets[8] | (FOctets[9] << 8));
  const bool Negatif = SigneExposant & 0x8000;
  const int Exposant = SigneExposant & 0x7FFF;
  double R;
  if (Exposant == 0x7FFF) {
    R = (Mantisse << 1) ? std::nan("") : HUGE_VAL;
  } else if (Mantisse == 0) {
    R = 0.0;
  } else {
    R = std::ldexp(static_cast<double>(Mantisse), Exposant - 16383 - 63);
  }
  return Negatif ? -R : R;
}

}  // namespace qv
