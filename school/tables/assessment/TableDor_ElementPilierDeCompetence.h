// The elements of the pillars of competence at each level. The record,
// TXiElementPilierDeCompetence_Base with its references and indexes come from
// TableDor_ElementPilierDeCompetence.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.schema.h"

namespace qv {

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  QV_CLASSE(TXiElementPilierDeCompetence)
 public:
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

  // The elements of the pillar at the level, by place, from place 0.
  TCardinalDynArray GetListeElementsDePilier(Cardinal APilier, Cardinal APalier) const;
  // The highest place of the pillar's elements at the level; 0 when it has none.
  Integer GetDernierOrdreElement(Cardinal APilier, Cardinal APalier) const;
  // The reference code proposed for a new element: the pillar's code, "." and the ident the next
  // element will take. The pillar must exist.
  String GetCodeReferenceParDefaut(Cardinal APilier) const;

  // Those of the element's pillar (asked of an existing element).
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
};

}  // namespace qv
