/*
 * Finds towns by building a partly filled key record and searching an index with it; the fields
 * left zeroed matter only if the index compares them.
 */
#include "school/tables/lists/TableDor_Ville.h"

#include "school/tables/lists/TableDor_Departement.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiVille::ChercherParLibelleEtDepartement(const String& ALibelle, Cardinal ADepartement) const {
  TypeVille LCle{};
  LCle.Libelle = ALibelle;
  LCle.NumeroDepartement = ADepartement;
  return NumeroDeCle(FIndexLibelleDepartement, LCle, 2);
}

void TXiVille::NumerosVillesDeDepartement(Cardinal ADepartement, TCardinalDynArray& ANumeros) const {
  TypeVille LCle{};
  LCle.NumeroDepartement = ADepartement;
  ANumeros = ListeNumerosDeCle(FIndexDepartement, LCle);
}

Cardinal TXiVille::ChercherParLibelleSansAccents(StringView ALibelle, bool ASansDepartement) const {
  TypeVille LCle{};
  LCle.Libelle = NomReduit(ALibelle);
  TypeParcoursXi LParcours;
  // The key covers the label alone (1 field, against 2 in the exact lookup), so the same name may
  // turn up under several departements.
  InitialiserParcoursSurCle(FIndexLibelleDepartement, LCle, 1, LParcours);
  TypeVille LPremiere{};
  if (!SuivantEtLire(LParcours, LPremiere)) return 0;
  // Kept now because the second read moves the cursor on.
  const Cardinal LNumero = LParcours.FNumero;
  if (ChainesDifferentesSansCasseNiAccents(LPremiere.Libelle, ALibelle)) return 0;
  if (ASansDepartement && LPremiere.NumeroDepartement != 0) return 0;
  TypeVille LSuivante{};
  // A second match makes the name ambiguous, even when only the first town has no departement.
  if (SuivantEtLire(LParcours, LSuivante) && !ChainesDifferentesSansCasseNiAccents(LSuivante.Libelle, ALibelle))
    return 0;
  return LNumero;
}

}  // namespace qv
