// The teaching services a test counts in, with its grading periods. The record and its indexes
// come from TableDor_RelationDevoirService.schema; here: the default period and the lookups.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.schema.h"

namespace qv {

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
  QV_CLASSE(TXiRelationDevoirService)
 public:
  using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

  // A new relation counts in the built-in first trimester.
  void InitialiserContenu(TypeRelationDevoirService& AEnregistrement) override;

  Cardinal GetNumeroRelation(Cardinal ANumeroDevoir, Cardinal ANumeroService) const;
  // The services of a test, ascending; the first of them (0 when none).
  TCardinalDynArray GetListeServicesDeDevoir(Cardinal ANumeroDevoir) const;
  Cardinal GetServiceDeDevoir(Cardinal ANumeroDevoir) const;
};

}  // namespace qv
