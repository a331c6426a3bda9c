// The students' marks in the tests. The record and its indexes come from
// TableDor_NoteDEleve.schema; here: a test's marks, a student's, and the dates of a student's
// tests around a date.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_NoteDEleve.schema.h"

namespace qv {

class TXiNoteDEleve : public TXiNoteDEleve_Base {
  QV_CLASSE(TXiNoteDEleve)
 public:
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

  // A test's marks by student; a student's by test.
  TCardinalDynArray GetListeNotesDeDevoir(Cardinal ADevoir) const { return NumerosNotesDeDevoir(ADevoir); }
  TCardinalDynArray GetListeNotesDEleve(Cardinal AEleve) const { return NumerosNotesDEleve(AEleve); }
  TCardinalDynArray GetListeElevesNotesDeDevoir(Cardinal ADevoir) const;
  TCardinalDynArray GetListeDevoirsNotesDEleve(Cardinal AEleve) const;
  // The latest date of the student's marked tests not after ADate; 0 when none.
  TDateTime GetDateDernierDevoirAvant(Cardinal AEleve, TDateTime ADate) const;
  // The latest date after ADate of the student's tests whose mark is not the absent mark.
  TDateTime GetDateDernierDevoirNonAbsentApres(Cardinal AEleve, TDateTime ADate) const;
  TDateTime GetDateDernierDevoirEntre(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;
  // The student's marks whose test lies between the two dates, by test; none when AFin <= 0.
  TCardinalDynArray GetListeNotesDEleveEntre(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;

 private:
  // The latest test date of the student's marks that AGarder(mark, test date) keeps; 0 when none.
  template <class TGarder>
  TDateTime DerniereDate(Cardinal AEleve, TGarder&& AGarder) const;
};

}  // namespace qv
