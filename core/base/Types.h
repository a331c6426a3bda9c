// Scalar types of the server, with the widths the stored and wire formats use.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Texts are UTF-16: lengths, truncations, orders and digests count UTF-16 units.
using String = std::u16string;
using StringView = std::u16string_view;

using Boolean = bool;     // one byte on the wire
using ShortInt = int8_t;
using SmallInt = int16_t;
using Integer = int32_t;
using LongInt = int32_t;
using Int64 = int64_t;
using Byte = uint8_t;
using Word = uint16_t;
using Cardinal = uint32_t;
using LongWord = uint32_t;
using Single = float;
using Double = double;
using WideChar = char16_t;
using AnsiChar = char;    // a single-byte (Windows-1252) character
using HRESULT = int32_t;

// Days since 1899-12-30, the time of day as the fraction.
using TDateTime = double;

using TBytes = std::vector<Byte>;
using TCardinalDynArray = std::vector<Cardinal>;
using TStringDynArray = std::vector<String>;

constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

// An x87 80-bit extended value, kept as its 10 bytes (8-byte mantissa, then sign and 15-bit
// exponent) so that a value read is written back bit for bit.
struct TExtended {
  std::array<Byte, 10> FOctets{};

  static TExtended DepuisDouble(double AValeur);
  double VersDouble() const;
  friend bool operator==(const TExtended&, const TExtended&) = default;
};

// A GUID: first field 32 bits, second and third 16 bits, then 8 bytes.
struct TGUID {
  uint32_t D1 = 0;
  uint16_t D2 = 0;
  uint16_t D3 = 0;
  std::array<uint8_t, 8> D4{};

  friend constexpr bool operator==(const TGUID&, const TGUID&) = default;
  friend constexpr bool operator<(const TGUID& A, const TGUID& B) {
    if (A.D1 != B.D1) return A.D1 < B.D1;
    if (A.D2 != B.D2) return A.D2 < B.D2;
    if (A.D3 != B.D3) return A.D3 < B.D3;
    return A.D4 < B.D4;
  }
  constexpr bool EstNul() const { return *this == TGUID{}; }

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
  String VersChaine() const;
};

namespace detail {
constexpr uint8_t ChiffreHexa(char C) {
  if (C >= '0' && C <= '9') return static_cast<uint8_t>(C - '0');
  if (C >= 'a' && C <= 'f') return static_cast<uint8_t>(C - 'a' + 10);
  if (C >= 'A' && C <= 'F') return static_cast<uint8_t>(C - 'A' + 10);
  throw "chiffre hexadécimal attendu dans un GUID";
}
constexpr uint64_t Hexa(const char* S, int N) {
  uint64_t V = 0;
  for (int I = 0; I < N; ++I) V = (V << 4) | ChiffreHexa(S[I]);
  return V;
}
}  // namespace detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
consteval TGUID GUID(const char (&S)[39]) {
  if (S[0] != '{' || S[9] != '-' || S[14] != '-' || S[19] != '-' || S[24] != '-' || S[37] != '}')
    throw "GUID mal formé";
  TGUID G;
  G.D1 = static_cast<uint32_t>(detail::Hexa(S + 1, 8));
  G.D2 = static_cast<uint16_t>(detail::Hexa(S + 10, 4));
  G.D3 = static_cast<uint16_t>(detail::Hexa(S + 15, 4));
  G.D4[0] = static_cast<uint8_t>(detail::Hexa(S + 20, 2));
  G.D4[1] = static_cast<uint8_t>(detail::Hexa(S + 22, 2));
  for (int I = 0; I < 6; ++I) G.D4[2 + I] = static_cast<uint8_t>(detail::Hexa(S + 25 + 2 * I, 2));
  return G;
}

struct TGUIDHash {
  size_t operator()(const TGUID& G) const noexcept {
    uint64_t A = (uint64_t(G.D1) << 32) | (uint64_t(G.D2) << 16) | G.D3;
    uint64_t B;
    std::memcpy(&B, G.D4.data(), 8);
    return std::hash<uint64_t>()(A * 0x9E3779B97F4A7C15ull ^ B);
  }
};

}  // namespace qv
