/*
 * Reads the links between resource absences and teachers, either one pair or all the teachers of
 * an absence.
 */
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"

namespace qv {

Cardinal TXiRelationAbsenceRessourceProf::GetNumeroRelation(Cardinal AAbsence, Cardinal AProf) const {
  TypeRelationAbsenceRessourceProf LCle{};
  LCle.NumeroAbsenceRessource = AAbsence;
  LCle.NumeroProf = AProf;
  return NumeroDeCle(FIndexAbsence, LCle);
}

TypeListeCardinal TXiRelationAbsenceRessourceProf::GetProfesseursDAbsence(Cardinal AAbsence) const {
  TypeListeCardinal R;
  // Only absences of a class-like resource have their teachers listed; for another genre the list
  // is empty, whatever relations exist.
  if (!EstGenreRessourceClasse(FAbsences->Existante(AAbsence).GenreRessource)) return R;
  for (const Cardinal N : GetListeRelationsDAbsence(AAbsence)) R.Ajouter(Lire(N).NumeroProf);
  return R;
}

}  // namespace qv
