#include "school/tables/core/ParametresDor_Contact.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "tables/DictionnaireParametres.h"
#include "school/tables/core/ParametresDor_Grille.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresContact, TParametresBase)

// The prefix of the country in use.
void TParametresContact::InitialiserValeurs() {
  TypeParametresSelonPays LPays;
  ParametresSelonPays(LPays);
  FIndicatifTelephonique = LPays.IndicatifTelephoniqueDef;
}

void TParametresContact::SetIndicatifTelephonique(const String& AValeur) {
  ModifierValeur(FIndicatifTelephonique, AValeur, cOperationIndicatif, &CreerParametreString);
}

std::span<const TOperationParametresBase> TParametresContact::GetOperations() const {
  static constexpr TOperationParametresBase cOperationsContact[] = {
      {cOperationIndicatif, [](TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
         static_cast<TParametresContact&>(AObjet).SetIndicatifTelephonique(AParametres.GetChaine(u""));
       }}};
  return cOperationsContact;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresContact)

}  // namespace qv
