/*
 * Gives a login one canonical form, trimmed and in capitals, before ciphering it, whether it comes
 * as plain text or as one of two older ciphered forms. Both older forms are deciphered to ANSI
 * text and then go through SetValeur, so the same login ends up under the same rules. The type
 * descriptor carries the comparer.
 */
#include "users/Type_LoginCrypte.h"

#include "core/Collation.h"
#include "core/Enregistrement.h"
#include "core/PagesDeCode.h"

namespace qv {

// Characters below 33, thus spaces and control characters, go from both ends only; inner ones
// stay. A text made only of them is ciphered as the empty text.
void TypeLoginCrypte::SetValeur(StringView ATexte) {
  while (!ATexte.empty() && ATexte.front() < 33) ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() < 33) ATexte.remove_suffix(1);
  Chiffrer(MajusculesFr(ATexte));
}

void TypeLoginCrypte::DepuisAncienneChaine(const std::string& AAncienne) {
  SetValeur(AnsiVersString(DechiffrerChaineAnsi(AAncienne.data(), static_cast<Integer>(AAncienne.size()))));
}

// AL is one less than the number of bytes deciphered: 9 means 10 bytes.
void TypeLoginCrypte::DepuisAncienFormat(const void* AAncien, Integer AL) {
  SetValeur(AnsiVersString(DechiffrerChaineAnsi(AAncien, AL + 1)));
}

Integer ComparerLoginsCryptes(const void* A, const void* B) {
  return static_cast<const TypeLoginCrypte*>(A)->Comparer(*static_cast<const TypeLoginCrypte*>(B));
}

const TComparerLoginCrypte& TComparerLoginCrypte::Instance() {
  static const TComparerLoginCrypte LInstance;
  return LInstance;
}

const TInfoType* InfoTypeDe(TypeLoginCrypte*) {
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
  static const TInfoType LInfo = AvecAttributs(
      detail::InfoTypeEnregistrement(
          u"TypeLoginCrypte", static_cast<Integer>(sizeof(TypeLoginCrypte)),
          {detail::TChampDeclare{u"FValeurCryptee", InfoTypeDe(static_cast<std::array<Byte, 68>*>(nullptr)),
                                 offsetof(TypeLoginCrypte, FValeurCryptee)}},
          false),
      DefaultComparer(TComparerLoginCrypte::Instance()));
  _Pragma("GCC diagnostic pop")
  return &LInfo;
}

}  // namespace qv
