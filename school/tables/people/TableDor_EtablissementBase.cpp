/*
 * Keeps one main establishment apart from the secondary ones: the index filter makes its rank
 * unique, the search by rank relies on that, and the deletion test relies on the search.
 */
#include "school/tables/people/TableDor_EtablissementBase.h"

#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

Cardinal TXiEtablissementBase::ChercherParRang(TypeRangEtablissement ARang) const {
  // Secondary ranks can repeat, so they identify no single record.
  if (ARang != Et_Principal) return 0;
  TypeEtablissementBase LCle{};
  LCle.Rang = Et_Principal;
  return NumeroDeCleFiltree(FIndexRang, LCle);
}

TypeModeIndexation TXiEtablissementBase::FiltreIndexRang(const TypeEtablissementBase& AEnregistrement) const {
  return AEnregistrement.Rang == Et_Principal ? modeUnique : modeNonUnique;
}

void TXiEtablissementBase::InitialiserContenu(TypeEtablissementBase& AEnregistrement) {
  TXiEtablissementBase_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.Sensible = false;
  AEnregistrement.OrigineConstruction = OC_NouvelleBase;
  // The headers table must be attached, as it supplies the default header.
  AEnregistrement.NumeroEnteteParDefaut = FEntetes->NumeroEntetePrincipal();
}

// With no main establishment the search gives 0, so every non-zero number counts as deletable.
bool TXiEtablissementBase::EstSupprimable(Cardinal ANumero) { return ANumero != GetNumeroEtablissementPrincipal(); }

void TXiEtablissementBase::NumerosEtablissementsBaseDEntete(Cardinal ANumero, TCardinalDynArray& ANumeros) const {
  ANumeros = ListeNumerosDeChamp(FIndexEntete, &TypeEtablissementBase::NumeroEnteteParDefaut, ANumero);
}

}  // namespace qv
