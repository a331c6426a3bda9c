// The disciplines each pedagogical inspector inspects, one article per pair. The record, the
// tables the table takes, its references and indexes come from
// TableDor_RelationInspecteurDiscipline.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationInspecteurDiscipline.schema.h"

namespace qv {

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
  QV_CLASSE(TXiRelationInspecteurDiscipline)
 public:
  using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;

  // The links of one inspector (by discipline) or of one discipline (by inspector).
  TCardinalDynArray GetListeRelationsDInspecteur(Cardinal ANumeroInspecteur) const;
  TCardinalDynArray GetListeRelationsDeDiscipline(Cardinal ANumeroDiscipline) const;
  // The inspector's disciplines, ascending.
  TCardinalDynArray GetDisciplinesDInspecteur(Cardinal ANumeroInspecteur) const;
};

}  // namespace qv
