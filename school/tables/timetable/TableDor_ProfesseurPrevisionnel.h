// Next year's forecast teacher needs. The record (with the distribution's state and cause of
// failure), the tables the table takes, its references and indexes come from
// TableDor_ProfesseurPrevisionnel.schema; here, the queries the teachers' services read.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.schema.h"

namespace qv {

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  QV_CLASSE(TXiProfesseurPrevisionnel)
 public:
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

  // Every need whose wished teacher is ANumeroProfesseur (child needs included), ordered by
  // (wished teacher, proposed teacher, subject line).
  TCardinalDynArray GetAffectationsDuProfesseurSouhaite(Cardinal ANumeroProfesseur) const {
    return NumerosDeProfSouhaite(ANumeroProfesseur);
  }
  // The subject of the need's subject line; 0 when the need, its line or the line's record is
  // missing.
  Cardinal GetMatiere(Cardinal ANumeroAffectation) const;
  // The needs proposing ANumeroProfesseur that a teacher of their discipline must meet.
  TCardinalDynArray NumerosProposesPourLaDiscipline(Cardinal ANumeroProfesseur) const;
};

}  // namespace qv
