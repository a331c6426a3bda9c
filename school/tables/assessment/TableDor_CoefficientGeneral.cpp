/*
 * Looks up general-average coefficients by filling a zeroed key record and searching an index with
 * it. The two lookups differ in the index they use and in how many leading key fields they
 * compare.
 */
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"

#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

Cardinal TXiCoefficientGeneral::GetNumeroCoefficientDeSimulation(Cardinal AMatiere, Cardinal ASimulation) const {
  TypeCoefficientGeneral LCle{};
  LCle.NumeroMatiere = AMatiere;
  LCle.NumeroSimulation = ASimulation;
  // Only subject and simulation are compared, so the class, set and period left at zero in the key
  // do not restrict the search.
  return NumeroDeCle(FIndexMatiereSimulation, LCle, 2);
}

Cardinal TXiCoefficientGeneral::GetNumeroCoefficient(Cardinal AMatiere, Cardinal AClasse, Cardinal AJeu,
                                                     Cardinal ASimulation, Cardinal APeriode) const {
  TypeCoefficientGeneral LCle{};
  LCle.NumeroMatiere = AMatiere;
  LCle.NumeroClasse = AClasse;
  LCle.NumeroJeuCoefficient = AJeu;
  LCle.NumeroSimulation = ASimulation;
  LCle.NumeroPeriodeNotation = APeriode;
  // All five fields are compared, so an argument of 0 matches rows that hold 0 there, not rows
  // with any value.
  return NumeroDeCle(FIndexMatiereClasse, LCle, 5);
}

}  // namespace qv
