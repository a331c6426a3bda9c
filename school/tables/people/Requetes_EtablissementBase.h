// The queries of the establishments a base holds (its main one and the secondary ones): each one's
// establishment, address and national number (RNE), and the main establishment's name and RNE.
// They answer false, 0, empty or an all-empty address, never raise.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "school/tables/parameters/Type_EtablissementBase.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCoordonnees;
class TXiEtablissement;
class TXiEtablissementBase;
class TRequetesCoordonnees;
class TRequetesEtablissement;
struct TypeEtablissement;

class TRequetesEtablissementBase : public TRequetesXi {
 public:
  // None is owned.
  TRequetesEtablissementBase(TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                             TXiCoordonnees* ACoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement)
      : FEtablissements(AEtablissements), FEtablissementsBase(AEtablissementsBase), FCoordonnees(ACoordonnees),
        FRequetesCoordonnees(ARequetesCoordonnees), FRequetesEtablissement(ARequetesEtablissement) {}

  // True when the establishment base and its establishment both exist; AEtablissement is then the
  // establishment's record.
  bool LireEtablissementDeBase(Cardinal ANumeroEtablissementBase, TypeEtablissement& AEtablissement) const;
  bool ChercherEtablissementDeBase(Cardinal ANumeroEtablissementBase, Cardinal& ANumeroEtablissement,
                                   TypeEtablissement& AEtablissement) const;
  // Its establishment's number when both exist, else 0.
  Cardinal GetNumeroEtablissementDeBase(Cardinal ANumeroEtablissementBase) const;
  // Its establishment's address (the address defaults when that establishment has none); every
  // string empty and every number 0 when the establishment base does not exist.
  TypeCoordonneesEtablissement GetCoordonneesEtablissementDeBase(Cardinal ANumeroEtablissementBase) const;
  String GetRNEDeBase(Cardinal ANumeroEtablissementBase) const;
  // Only the main rank designates one establishment base: any other gives the empty text.
  String GetRNEDeRang(TypeRangEtablissement ARang) const;
  String GetRNEPrincipal() const { return GetRNEDeRang(Et_Principal); }
  String GetNomEtablissementPrincipal() const;
  bool RNEPrincipalVide() const;

 private:
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiCoordonnees* FCoordonnees;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;
};

}  // namespace qv
