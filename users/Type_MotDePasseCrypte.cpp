/*
 * Brings passwords from plain text or from an older ciphered format into the current ciphered
 * value, with or without capitals. The older format denotes an empty password by a marker text,
 * which is held once for the process behind a lock and can be replaced at run time. The type
 * descriptor carries the comparer.
 */
#include "users/Type_MotDePasseCrypte.h"

#include <mutex>

#include "core/Collation.h"
#include "core/Enregistrement.h"
#include "core/PagesDeCode.h"

namespace qv {

namespace {

// Guards each read and write of the text in Marque; take it before calling that function.
std::mutex GVerrouMarque;
String& Marque() {
  static String LMarque = CMarqueMotDePasseVideParDefaut;
  return LMarque;
}

}  // namespace

// Returns a copy made under the lock, so a later change of the marker does not touch it.
String MarqueMotDePasseVideAncienFormat() {
  std::lock_guard Verrou(GVerrouMarque);
  return Marque();
}

void DefinirMarqueMotDePasseVideAncienFormat(const String& AMarque) {
  std::lock_guard Verrou(GVerrouMarque);
  Marque() = AMarque;
}

void TypeMotDePasseCrypte::SetValeurMajuscules(StringView ATexte) { SetValeur(MajusculesFr(ATexte)); }

void TypeMotDePasseCrypte::DepuisAncienFormat(const void* AAncien, Integer AL, bool AGarderCasse) {
  String Texte = AnsiVersString(DechiffrerChaineAnsi(AAncien, AL + 1));
  // The test comes before any change to capitals, so the marker must match in its exact case.
  if (Texte == MarqueMotDePasseVideAncienFormat()) Texte.clear();
  if (AGarderCasse)
    SetValeur(Texte);
  else
    SetValeurMajuscules(Texte);
}

Integer ComparerMotDePasseCryptes(const void* A, const void* B) {
  return static_cast<const TypeMotDePasseCrypte*>(A)->Comparer(*static_cast<const TypeMotDePasseCrypte*>(B));
}

const TComparerMotDePasseCrypte& TComparerMotDePasseCrypte::Instance() {
  static const TComparerMotDePasseCrypte LInstance;
  return LInstance;
}

const TInfoType* InfoTypeDe(TypeMotDePasseCrypte*) {
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")
  static const TInfoType LInfo = AvecAttributs(
      detail::InfoTypeEnregistrement(
          u"TypeMotDePasseCrypte", static_cast<Integer>(sizeof(TypeMotDePasseCrypte)),
          {detail::TChampDeclare{u"FValeurCryptee", InfoTypeDe(static_cast<std::array<Byte, 28>*>(nullptr)),
                                 offsetof(TypeMotDePasseCrypte, FValeurCryptee)}},
          false),
      DefaultComparer(TComparerMotDePasseCrypte::Instance()));
  _Pragma("GCC diagnostic pop")
  return &LInfo;
}

}  // namespace qv
