// The lines of students' absences and lateness in the national exchange format. The record, the
// table's base class, its references (the reason in the table of the line's genre) and indexes
// come from TableDor_AbsenceFormatGEP.schema; the lookups by reason and the counts by genre are
// here.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.schema.h"

namespace qv {

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
  QV_CLASSE(TXiAbsenceFormatGEP)
 public:
  using TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base;

  // The reason, 0 allowed, in the table the base's genre map gives the line's genre.
  void DeclarerReferences() override;

  // The lines of that genre whose reason is AMotif, in number order.
  TCardinalDynArray GetListeAbsencesGEPDeMotif(Cardinal AMotif, TypeGenreAbsence AGenre) const;
  // How many lines are absences (T_Absence), how many lateness (T_Retard).
  Cardinal NombreAbsencesGEP() const { return NombreDeGenre(T_Absence); }
  Cardinal NombreRetardsGEP() const { return NombreDeGenre(T_Retard); }

 private:
  Cardinal NombreDeGenre(TypeGenreAbsence AGenre) const;
};

}  // namespace qv
