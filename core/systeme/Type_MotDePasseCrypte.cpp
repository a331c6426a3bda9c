#include "core/systeme/Type_MotDePasseCrypte.h"

#include "core/base/Collation.h"
#include "core/base/ReglageTexte.h"
#include "core/objets/Enregistrement.h"
#include "core/base/PagesDeCode.h"

namespace qv {

namespace {

TReglageTexte& Marque() {
  static TReglageTexte LMarque(CMarqueMotDePasseVideParDefaut);
  return LMarque;
}

}  // namespace

String MarqueMotDePasseVideAncienFormat() { return Marque().Valeur(); }

void DefinirMarqueMotDePasseVideAncienFormat(const String& AMarque) { Marque().Definir(AMarque); }

void TypeMotDePasseCrypte::SetValeurMajuscules(StringView ATexte) { SetValeur(MajusculesFr(ATexte)); }

void TypeMotDePasseCrypte::DepuisAncienFormat(const void* AAncien, Integer AL, bool AGarderCasse) {
  String Texte = AnsiVersString(DechiffrerChaineAnsi(AAncien, AL + 1));
  if (Texte == MarqueMotDePasseVideAncienFormat()) Texte.clear();
  if (AGarderCasse)
    SetValeur(Texte);
  else
    SetValeurMajuscules(Texte);
}

const TInfoType* InfoTypeDe(TypeMotDePasseCrypte*) {
  static const TInfoType LInfo = detail::InfoTypeChaineCryptee(
      u"TypeMotDePasseCrypte", sizeof(TypeMotDePasseCrypte), InfoTypeDe(static_cast<std::array<Byte, 28>*>(nullptr)), TComparerMotDePasseCrypte::Instance());
  return &LInfo;
}

}  // namespace qv
