/*
 * Queries the index on genre then reason with a partly filled key, whose last argument tells how
 * many leading fields count: two for one reason's lines, one for a whole genre.
 */
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"

#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

void TXiAbsenceFormatGEP::DeclarerReferences() {
  TXiAbsenceFormatGEP_Base::DeclarerReferences();
  DeclarerReferencementParGenre(InfoType<TypeGenreAbsence>(), false, u"NumeroMotif", u"Genre", true);
}

TCardinalDynArray TXiAbsenceFormatGEP::GetListeAbsencesGEPDeMotif(Cardinal AMotif, TypeGenreAbsence AGenre) const {
  TypeAbsenceFormatGEP LCle{};
  LCle.Genre = AGenre;
  LCle.NumeroMotif = AMotif;
  return ListeNumerosDeCle(FIndexGenreMotif, LCle, 2);
}

Cardinal TXiAbsenceFormatGEP::NombreDeGenre(TypeGenreAbsence AGenre) const {
  TypeAbsenceFormatGEP LCle{};
  LCle.Genre = AGenre;
  // The count is the size of a full list of numbers, so its cost grows with the genre's lines.
  return static_cast<Cardinal>(ListeNumerosDeCle(FIndexGenreMotif, LCle, 1).size());
}

}  // namespace qv
