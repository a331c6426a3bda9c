/*
 * Handles a String through untyped addresses: the casts hold only where a String has been
 * constructed. Writing and reading take the address from the container, which also receives this
 * serialiser.
 */
#include "core/SerialisateurParametreWideString.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreWideString, TSerialisateurParametre)

TConteneurParametre* TSerialisateurParametreWideString::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreWideString(ANom, this);
}

void TSerialisateurParametreWideString::Copier(const void* ASource, void* ADestination, bool) {
  // This assigns to an existing String; raw memory must go through ConstruireValeur first.
  if (ASource != ADestination) *static_cast<String*>(ADestination) = *static_cast<const String*>(ASource);
}

void TSerialisateurParametreWideString::Vider(void* AAdresse, bool) { static_cast<String*>(AAdresse)->clear(); }

void TSerialisateurParametreWideString::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  AFormatter->EcrireChaine(*static_cast<const String*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreWideString::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  String Lue;
  // Read into a local, so a negative result leaves the old value untouched.
  if (AFormatter->LireChaine(Lue) >= 0) *static_cast<String*>(AConteneur->FAdresseValeur) = std::move(Lue);
}

}  // namespace qv
