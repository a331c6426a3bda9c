// The settings of the teaching services in each grading period. The record and its indexes come
// from TableDor_RelationPeriodeNotationService.schema; here: the lookups, the relation a part of
// a group shares with the group's own service, and the ECTS credits' conversions.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.schema.h"

namespace qv {

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
  QV_CLASSE(TXiRelationPeriodeNotationService)
 public:
  using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

  // The periods of a service's relations, ascending.
  TCardinalDynArray GetListePeriodesDeService(Cardinal ANumeroService) const;
  // The relation of the service in the period; a group's part within a class shares that of the
  // group's own service (same kind, subject, group and teacher, no class): 0 when the group has
  // none.
  Cardinal GetNumeroRelationDeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService) const;
  // Credits are kept in thousandths; the conversion rounds halves to even.
  static Double NombreECTSEnReel(Integer ANombre) { return ANombre / 1000.0; }
  static Int64 ReelEnNombreECTS(Double AValeur);
};

}  // namespace qv
