/*
 * Lists a teacher's bases by putting only the teacher's number into a key and reading the matching
 * records from an index.
 */
#include "school/tables/assessment/TableDor_BasesProfesseurs.h"

#include "school/tables/people/TableDor_Professeur.h"

#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

TCardinalDynArray TXiBasesProfesseurs::ListeBasesDuProfesseur(Cardinal ANumeroProfesseur) const {
  TypeBasesProfesseurs Cle;
  Cle.NumeroProfesseur = ANumeroProfesseur;
  return ListeNumerosDeCle(FIndex3, Cle);
}

}  // namespace qv
