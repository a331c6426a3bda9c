#include "school/tables/people/Requetes_EtablissementBase.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {

bool TRequetesEtablissementBase::ChercherEtablissementDeBase(Cardinal ANumeroEtablissementBase,
                                                             Cardinal& ANumeroEtablissement,
                                                             TypeEtablissement& AEtablissement) const {
  ANumeroEtablissement = 0;
  TypeEtablissementBase B{};
  if (!ANumeroEtablissementBase || !FEtablissementsBase->LireSiExiste(ANumeroEtablissementBase, B) ||
      !B.NumeroEtablissement || !FEtablissements->LireSiExiste(B.NumeroEtablissement, AEtablissement))
    return false;
  ANumeroEtablissement = B.NumeroEtablissement;
  return true;
}

bool TRequetesEtablissementBase::LireEtablissementDeBase(Cardinal ANumeroEtablissementBase,
                                                         TypeEtablissement& AEtablissement) const {
  Cardinal Numero = 0;
  return ChercherEtablissementDeBase(ANumeroEtablissementBase, Numero, AEtablissement);
}

Cardinal TRequetesEtablissementBase::GetNumeroEtablissementDeBase(Cardinal ANumeroEtablissementBase) const {
  Cardinal Numero = 0;
  TypeEtablissement E{};
  ChercherEtablissementDeBase(ANumeroEtablissementBase, Numero, E);
  return Numero;
}

TypeCoordonneesEtablissement TRequetesEtablissementBase::GetCoordonneesEtablissementDeBase(
    Cardinal ANumeroEtablissementBase) const {
  TypeEtablissementBase B{};
  if (!ANumeroEtablissementBase || !FEtablissementsBase->LireSiExiste(ANumeroEtablissementBase, B)) return {};
  return FRequetesEtablissement->GetCoordonneesEtablissement(B.NumeroEtablissement);
}

String TRequetesEtablissementBase::GetRNEDeBase(Cardinal ANumeroEtablissementBase) const {
  TypeEtablissement E{};
  return LireEtablissementDeBase(ANumeroEtablissementBase, E) ? E.NumeroRNE : String();
}

String TRequetesEtablissementBase::GetRNEDeRang(TypeRangEtablissement ARang) const {
  const Cardinal N = FEtablissementsBase->ChercherParRang(ARang);
  return N ? GetRNEDeBase(N) : String();
}

String TRequetesEtablissementBase::GetNomEtablissementPrincipal() const {
  TypeEtablissement E{};
  return LireEtablissementDeBase(FEtablissementsBase->GetNumeroEtablissementPrincipal(), E) ? E.Nom : String();
}

bool TRequetesEtablissementBase::RNEPrincipalVide() const {
  return GetRNEDeBase(FEtablissementsBase->GetNumeroEtablissementPrincipal()).empty();
}

template <>
TRequetesEtablissementBase* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEtablissementBase>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEtablissementBase>(
      Table<TXiEtablissement>(), Table<TXiEtablissementBase>(), Table<TXiCoordonnees>(), Requetes<TRequetesCoordonnees>(),
      Requetes<TRequetesEtablissement>()));
}

}  // namespace qv
