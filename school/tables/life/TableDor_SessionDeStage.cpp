/*
 * Gives new sessions a default kind, 0 while the kinds' table is not attached, and finds a session
 * by kind and label, either exactly or ignoring case and accents.
 */
#include "school/tables/life/TableDor_SessionDeStage.h"

#include "school/tables/life/TableDor_TypeDeStage.h"
#include "tables/TableDor.h"

namespace qv {

void TXiSessionDeStage::InitialiserContenu(TypeSessionDeStage& ASession) {
  TXiSessionDeStage_Base::InitialiserContenu(ASession);
  ASession.NumeroTypeDeStage = FTypes ? FTypes->NumeroTypeParDefaut() : 0;
}

Cardinal TXiSessionDeStage::GetNumeroParTypeEtLibelle(Cardinal ANumeroType, const String& ALibelle,
                                                      bool ASansCasseNiAccents) const {
  TypeSessionDeStage LCle{};
  LCle.NumeroTypeDeStage = ANumeroType;
  if (!ASansCasseNiAccents) {
    LCle.Libelle = ALibelle;
    return NumeroDeCle(FIndexTypeLibelle, LCle);
  }
  // The reduced label only positions the search in the index; the test then compares the label as
  // given, so an article that merely follows that position is not accepted.
  LCle.Libelle = NomReduit(ALibelle);
  return ChercherSansCasseNiAccents(FIndexTypeLibelle, LCle, 2, [&](const TypeSessionDeStage& S) {
    return S.NumeroTypeDeStage == ANumeroType && !ChainesDifferentesSansCasseNiAccents(S.Libelle, ALibelle);
  });
}

}  // namespace qv
