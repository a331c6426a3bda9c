#include "core/serial/SerialisateurParametreString.h"

#include <utility>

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
  LireChaineDans(*static_cast<String*>(AConteneur->FAdresseValeur), AFormatter);
}

bool TSerialisateurParametreValeurString::LireChaineDans(String& AValeur, IFormatter* AFormatter) {
  String Lue;
  if (AFormatter->LireChaine(Lue) < 0) return false;
  AValeur = std::move(Lue);
  return true;
}

bool TSerialisateurParametreValeurString::LireDans(void* AAdresse, Integer APlace, IFormatter* AFormatter) {
  if (APlace < static_cast<Integer>(sizeof(String))) return false;
  String& Valeur = *static_cast<String*>(AAdresse);
  if (!LireChaineDans(Valeur, AFormatter)) Valeur.clear();  // what an emptied container holds
  return true;
}

QV_DEFINIR_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreString(ANom, this);
}

}  // namespace qv
