// A short secret held ciphered in a fixed buffer of N bytes (the logins and the passwords):
//
//   bytes 0-3     the seed, drawn anew at every ciphering
//   bytes 4..N-1  the text as UTF-16LE units, then zeros up to the end, ciphered by the
//                 program's string cipher keyed by the seed (core/systeme/ChiffrementChaine.h)
//
// So the same text gives other bytes at each ciphering, and two buffers compare by their
// texts. N bytes hold (N - 4) / 2 characters; a longer text is cut. The record is plain: it is
// copied, stored and sent as its N bytes, or as 2N upper-case hexadecimal digits.
//
// The whole record is inline: the connection records of the transport embed it.
#pragma once

#include <array>
#include <cstddef>

#include "core/objets/AttributsRTTI.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/objets/InfoType.h"
#include "core/base/Types.h"

namespace qv {

template <size_t N>
struct TypeChaineCryptee {
  static_assert(N > 4 && (N - 4) % 2 == 0, "a seed, then whole UTF-16 units");
  // The byte array is the whole record, at offset 0 (its descriptor says so).
  static constexpr size_t TailleOctets = N;
  static constexpr size_t NombreCaracteres = (N - 4) / 2;

  std::array<Byte, N> FValeurCryptee{};

  // The text deciphered, cut at its first null character.
  String GetValeur() const { return DechiffrerChaine(FValeurCryptee.data(), static_cast<Integer>(N)); }
  Integer Longueur() const { return static_cast<Integer>(GetValeur().size()); }
  // 2N upper-case hexadecimal digits, high nibble first.
  String EnHexa() const { return BinVersHexa(FValeurCryptee.data(), static_cast<Integer>(N)); }
  // Exactly 2N digits of 0-9 and A-F, else EConvertError "Valeur héxadécimale incorrecte" with
  // the value unchanged.
  void DepuisHexa(StringView AHexa) {
    std::array<Byte, N> Octets{};
    HexaVersBinVerifie(AHexa, Octets.data(), static_cast<Integer>(N));
    FValeurCryptee = Octets;
  }
  // 0 for the same bytes; otherwise the two texts compared ignoring case: -1, 0 or 1.
  Integer Comparer(const TypeChaineCryptee& AAutre) const {
    return ComparerChainesChiffrees(FValeurCryptee.data(), AAutre.FValeurCryptee.data(), static_cast<Integer>(N));
  }
  bool Egal(const TypeChaineCryptee& AAutre) const { return Comparer(AAutre) == 0; }
  // The empty text under a seed drawn once for the process: the default of a record about to
  // be filled from a stored one, which would overwrite a freshly ciphered value at once.
  void SetVidePrepare() {
    static const std::array<Byte, N> LVide = [] {
      std::array<Byte, N> R{};
      ChiffrerChaine(u"", R.data(), static_cast<Integer>(N));
      return R;
    }();
    FValeurCryptee = LVide;
  }
  // The same bytes (records compared as records; Egal compares the texts).
  friend bool operator==(const TypeChaineCryptee&, const TypeChaineCryptee&) = default;

 protected:
  void Chiffrer(StringView ATexte) { ChiffrerChaine(ATexte, FValeurCryptee.data(), static_cast<Integer>(N)); }
};

// The comparer of the table engine for a ciphered buffer type T: T::Comparer.
template <class T>
class TComparerChaineCryptee : public TComparerDecl {
 public:
  static const TComparerChaineCryptee& Instance() {
    static const TComparerChaineCryptee LInstance;
    return LInstance;
  }
  static Integer Comparer(const void* A, const void* B) {
    return static_cast<const T*>(A)->Comparer(*static_cast<const T*>(B));
  }
  TComparateur_ GetComparateur() const override { return &Comparer; }

 private:
  TComparerChaineCryptee() = default;
};

namespace detail {
// The descriptor of a ciphered buffer type: a record of its one byte array, with its comparer.
TInfoType InfoTypeChaineCryptee(const char16_t* ANom, size_t ATaille, const TInfoType* ATableau,
                                const TComparerDecl& AComparer);
}  // namespace detail

}  // namespace qv
