// The establishments' queries: an establishment's address as TypeCoordonneesEtablissement, the
// establishments of a town, and the search of an establishment by national number (RNE), else
// by name and town. They answer 0, empty or the address defaults, never raise.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/Requetes_Coordonnees.h"
#include "school/tables/parameters/Type_CoordonneesEtablissement.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCoordonnees;
class TXiDepartement;
class TXiEtablissement;
class TXiPays;
class TXiVille;
struct TypeCoordonnees;

class TRequetesEtablissement : public TRequetesXi {
 public:
  // None is owned.
  TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                         TXiPays* APays, TXiDepartement* ADepartements, TRequetesCoordonnees* ARequetesCoordonnees)
      : FEtablissements(AEtablissements), FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays),
        FDepartements(ADepartements), FRequetesCoordonnees(ARequetesCoordonnees) {}

  // The address record's fields, the schooling office's phone from the mobile phone's number.
  static TypeCoordonneesEtablissement CoordonneesEtablissementDeContact(const TypeCoordonnees& AContact);
  // From a new address's defaults.
  TypeCoordonneesEtablissement CoordonneesEtablissementParDefaut() const;
  // From the establishment's address; the defaults when the establishment or its address does
  // not exist.
  TypeCoordonneesEtablissement GetCoordonneesEtablissement(Cardinal ANumeroEtablissement) const;
  // The address texts of its address (those of no address when the establishment does not exist).
  TypeInfosAdresse GetInfosAdresseEtablissement(Cardinal ANumeroEtablissement) const;
  // The establishments, in number order, whose address is in that town.
  TCardinalDynArray GetListeEtablissementsDeVille(Cardinal ANumeroVille) const;
  Cardinal GetNombreEtablissementsDeVille(Cardinal ANumeroVille) const;
  // With an RNE, the establishment of that RNE (0 when none: the name and the town are then not
  // looked at); else, with a name and a town name, the first establishment of that name (name
  // index order) whose address's town has that name, case ignored, accents counted; else 0.
  Cardinal ChercherEtablissement(const String& ARNE, const String& ANom, const String& ANomVille) const;
  // The same with the town's label (empty for town 0 or a town that does not exist).
  Cardinal ChercherEtablissementParNumeroVille(const String& ARNE, const String& ANom, Cardinal ANumeroVille) const;

 private:
  TXiEtablissement* FEtablissements;
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
  TRequetesCoordonnees* FRequetesCoordonnees;
};

}  // namespace qv
