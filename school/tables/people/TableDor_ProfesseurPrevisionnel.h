// Next year's forecast teacher needs. The record (with the distribution's state and cause of
// failure), the tables the table takes, its references and indexes come from
// TableDor_ProfesseurPrevisionnel.schema; here, the queries the teachers' services read.
#pragma once

#include "core/base/Types.h"
#include "school/tables/people/TableDor_ProfesseurPrevisionnel.schema.h"

namespace qv {

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  QV_CLASSE(TXiProfesseurPrevisionnel)
 public:
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

  // The need's subject line; 0 for a missing need.
  Cardinal AlignementMatiereDe(Cardinal ANumero) const {
    TypeProfesseurPrevisionnel P;
    return LireArticle(ANumero, P) ? P.NumeroAlignementMatiere : 0;
  }
  // The alignment of the need's subject line; 0 when the need has no line or the line is missing.
  Cardinal AlignementDe(Cardinal ANumero) const;
  static bool EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& ABesoin) {
    return ABesoin.NumeroAlignementMatiere == 0;
  }
  // Not assigned, no known cause of failure, not attached; the teachers and duration kept.
  static void ReinitialiserEtatRepartition(TypeProfesseurPrevisionnel& ABesoin) {
    ABesoin.EtatService = NonAttribue;
    ABesoin.CauseEchec = ceInconnu;
    ABesoin.EstRattache = false;
  }
  // The subject of the need's subject line; 0 when the need, its line or the line's record is
  // missing.
  Cardinal GetMatiere(Cardinal ANumeroAffectation) const;
  // The needs proposing ANumeroProfesseur that a teacher of their discipline must meet.
  TCardinalDynArray NumerosProposesPourLaDiscipline(Cardinal ANumeroProfesseur) const;
};

}  // namespace qv
