#include "core/serial/SerialisateurParametreString.h"

namespace qv {

void TSerialisateurParametreValeurString::Copier(const void* ASource, void* ADestination, bool) {
  if (ASource != ADestination) *static_cast<String*>(ADestination) = *static_cast<const String*>(ASource);
}

void TSerialisateurParametreValeurString::Vider(void* AAdresse, bool) { static_cast<String*>(AAdresse)->clear(); }

void TSerialisateurParametreValeurString::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                       bool) {
  AFormatter->EcrireChaine(*static_cast<const String*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreValeurString::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  String Lue;
  if (AFormatter->LireChaine(Lue) >= 0) *static_cast<String*>(AConteneur->FAdresseValeur) = std::move(Lue);
}

QV_DEFINIR_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreString(ANom, this);
}

}  // namespace qv
