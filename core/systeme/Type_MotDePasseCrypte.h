// A password held ciphered in 28 bytes: at most 12 characters (core/systeme/Type_ChaineCryptee.h).
#pragma once

#include "core/systeme/Type_ChaineCryptee.h"

namespace qv {

struct TypeMotDePasseCrypte : TypeChaineCryptee<28> {
  // The text as it is (cut at 12 characters).
  void SetValeur(StringView ATexte) { Chiffrer(ATexte); }
  // The text upper-cased (French rules), then SetValeur.
  void SetValeurMajuscules(StringView ATexte);
  // From the older ANSI buffer of AL + 1 bytes (a seed, then AL - 3 ciphered ANSI characters).
  // The older writer's mark of an empty password reads as the empty password. Stored with
  // SetValeur when AGarderCasse, else with SetValeurMajuscules.
  void DepuisAncienFormat(const void* AAncien, Integer AL, bool AGarderCasse);
  friend bool operator==(const TypeMotDePasseCrypte&, const TypeMotDePasseCrypte&) = default;
};

// The 12 characters by which the older writer marked an empty password: a setting, read
// only when older files are converted.
String MarqueMotDePasseVideAncienFormat();
void DefinirMarqueMotDePasseVideAncienFormat(const String& AMarque);
inline constexpr char16_t CMarqueMotDePasseVideParDefaut[] = u"<<MDP_VIDE>>";

// Comparer of the table engine: TypeMotDePasseCrypte::Comparer on 28 bytes.
using TComparerMotDePasseCrypte = TComparerChaineCryptee<TypeMotDePasseCrypte>;
inline Integer ComparerMotDePasseCryptes(const void* A, const void* B) { return TComparerMotDePasseCrypte::Comparer(A, B); }

const TInfoType* InfoTypeDe(TypeMotDePasseCrypte*);

}  // namespace qv
