#include "core/systeme/Type_LoginCrypte.h"

#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/base/PagesDeCode.h"

namespace qv {

void TypeLoginCrypte::SetValeur(StringView ATexte) {
  while (!ATexte.empty() && ATexte.front() < 33) ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() < 33) ATexte.remove_suffix(1);
  Chiffrer(MajusculesFr(ATexte));
}

void TypeLoginCrypte::DepuisAncienneChaine(const std::string& AAncienne) {
  SetValeur(AnsiVersString(DechiffrerChaineAnsi(AAncienne.data(), static_cast<Integer>(AAncienne.size()))));
}

void TypeLoginCrypte::DepuisAncienFormat(const void* AAncien, Integer AL) {
  SetValeur(AnsiVersString(DechiffrerChaineAnsi(AAncien, AL + 1)));
}

const TInfoType* InfoTypeDe(TypeLoginCrypte*) {
  static const TInfoType LInfo = detail::InfoTypeChaineCryptee(
      u"TypeLoginCrypte", sizeof(TypeLoginCrypte), InfoTypeDe(static_cast<std::array<Byte, 68>*>(nullptr)), TComparerLoginCrypte::Instance());
  return &LInfo;
}

}  // namespace qv
