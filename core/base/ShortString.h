// Pascal short strings: a length byte then up to N single-byte (Windows-1252) characters, in
// the N + 1 bytes of a Pascal string[N]. Texts enter and leave as UTF-16 through the ANSI code
// page (core/base/PagesDeCode.h); a text longer than N characters is cut at N.
#pragma once

#include <algorithm>
#include <array>

#include "core/base/PagesDeCode.h"
#include "core/base/Types.h"

namespace qv {

template <size_t N>
struct TShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");
  static constexpr size_t Capacite = N;

  Byte FLongueur = 0;
  std::array<AnsiChar, N> FCaracteres{};

  TShortString() = default;
  explicit TShortString(StringView ATexte) { Affecter(ATexte); }

  // The text, cut at N characters.
  void Affecter(StringView ATexte) {
    const std::string Octets = StringVersAnsi(ATexte);
    FLongueur = static_cast<Byte>(std::min(Octets.size(), N));
    std::copy_n(Octets.data(), FLongueur, FCaracteres.data());
  }
  std::string_view Octets() const { return {FCaracteres.data(), FLongueur}; }
  String VersString() const { return AnsiVersString(Octets()); }

  friend bool operator==(const TShortString& A, const TShortString& B) { return A.Octets() == B.Octets(); }
};

using ShortString = TShortString<255>;

}  // namespace qv
