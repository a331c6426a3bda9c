/*
 * Looks up class constraints by subject, by full key, or by the same key with its two subjects
 * swapped.
 */
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"

#include <algorithm>

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

TCardinalDynArray TXiContrainteMatiereClasse::ContraintesDeMatiere(Cardinal ANumeroMatiere) const {
  TCardinalDynArray R = ContraintesAvecMatiere1(ANumeroMatiere);
  const TCardinalDynArray L2 = ContraintesAvecMatiere2(ANumeroMatiere);
  R.insert(R.end(), L2.begin(), L2.end());
  // unique removes adjacent equals alone, so the sort must come first. A row naming the subject on
  // both sides is in both lists: {4, 9} and {2, 9} become {2, 4, 9}.
  std::sort(R.begin(), R.end());
  R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

bool TXiContrainteMatiereClasse::Chercher(Cardinal ANumeroClasse, Cardinal ANumeroMatiere1, Cardinal ANumeroMatiere2,
                                          TypeIncompatibiliteMatiereClasse AIncompatibilite, Cardinal& ANumero) const {
  TypeContrainteMatiereClasse LCle{};
  LCle.NumeroClasse = ANumeroClasse;
  LCle.NumeroMatiere1 = ANumeroMatiere1;
  LCle.NumeroMatiere2 = ANumeroMatiere2;
  LCle.Incompatibilite = AIncompatibilite;
  ANumero = NumeroDeCle(FIndexCle, LCle);
  return ANumero != 0;
}

bool TXiContrainteMatiereClasse::ChercherSymetrique(const TypeContrainteMatiereClasse& AContrainte,
                                                    Cardinal& ANumero) const {
  // Set before the early return, so that the caller reads 0 in that case too.
  ANumero = 0;
  // With equal subjects the swapped key is the same key, and the search would find the constraint
  // itself.
  if (AContrainte.NumeroMatiere1 == AContrainte.NumeroMatiere2 ||
      IncompatibilitesOrientees.Contient(AContrainte.Incompatibilite))
    return false;
  return Chercher(AContrainte.NumeroClasse, AContrainte.NumeroMatiere2, AContrainte.NumeroMatiere1,
                  AContrainte.Incompatibilite, ANumero);
}

}  // namespace qv
