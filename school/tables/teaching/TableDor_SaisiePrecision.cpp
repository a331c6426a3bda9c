/*
 * Builds the starting content of a new entry precision: the record is emptied first, so that the
 * three numbers set after it survive, and each of them is 0 when its table is not attached.
 */
#include "school/tables/teaching/TableDor_SaisiePrecision.h"

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

void TXiSaisiePrecision::InitialiserContenu(TypeSaisiePrecision& AEnregistrement) {
  AEnregistrement = TypeSaisiePrecision{};
  AEnregistrement.NumeroMatierePrecisee = FMatieres ? FMatieres->NumeroMatiereVide() : 0;
  AEnregistrement.NumeroAlternancePrecisee = FAlternances ? FAlternances->ChercherParOrigine(OCA_Vide) : 0;
  AEnregistrement.NumeroPonderationPrecisee = FPonderations ? FPonderations->NumeroPonderationPrincipale() : 0;
}

}  // namespace qv
