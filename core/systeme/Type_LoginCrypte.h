// A login held ciphered in 68 bytes: at most 32 characters, upper case, without surrounding
// blanks (core/systeme/Type_ChaineCryptee.h).
#pragma once

#include <string>

#include "core/systeme/Type_ChaineCryptee.h"

namespace qv {

struct TypeLoginCrypte : TypeChaineCryptee<68> {
  // The text without the characters below 33 at both ends, upper-cased (French rules), cut at
  // 32 characters and ciphered.
  void SetValeur(StringView ATexte);
  // An older ANSI ciphered string, deciphered over its whole length, then SetValeur.
  void DepuisAncienneChaine(const std::string& AAncienne);
  // From the older ANSI buffer of AL + 1 bytes, then SetValeur.
  void DepuisAncienFormat(const void* AAncien, Integer AL);
  friend bool operator==(const TypeLoginCrypte&, const TypeLoginCrypte&) = default;
};

// Comparer of the table engine: TypeLoginCrypte::Comparer on 68 bytes.
using TComparerLoginCrypte = TComparerChaineCryptee<TypeLoginCrypte>;
inline Integer ComparerLoginsCryptes(const void* A, const void* B) { return TComparerLoginCrypte::Comparer(A, B); }

const TInfoType* InfoTypeDe(TypeLoginCrypte*);

}  // namespace qv
