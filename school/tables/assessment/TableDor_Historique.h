// The history lines: one past result of a student each (year, subject, teacher, class, level,
// averages); the student, the teacher and the class are each in the current table or the history
// one, as the genre beside each says (through the base's genre map). The record, the table and
// its indexes and references come from TableDor_Historique.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_Historique.schema.h"

namespace qv {

class TXiHistorique : public TXiHistorique_Base {
  QV_CLASSE(TXiHistorique)
 public:
  using TXiHistorique_Base::TXiHistorique_Base;

  // The lines whose class is (AGenre, ANumero): a class of the year or of a past year, in index
  // order.
  TCardinalDynArray ListeHistoriquesDeClasse(Cardinal ANumero, TypeGenreClasseHistorique AGenre) const;
  // The lines whose teacher is (AGenre, ANumero), in index order.
  TCardinalDynArray NumerosHistoriquesDeProfesseur(TypeGenreProfesseurHistorique AGenre, Cardinal ANumero) const;
  // The line of teacher (AGenre, ANumero) with the year, level, student, subjects and class of
  // ALigne, 0 when none.
  Cardinal NumeroHistoriqueEquivalent(const TypeHistorique& ALigne, TypeGenreProfesseurHistorique AGenre,
                                      Cardinal ANumero) const;
};

}  // namespace qv
