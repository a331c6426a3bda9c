// The forecast services of each class structure. The record, the table and its indexes come from
// TableDor_RelationStructureServiceClassePrev.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.schema.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"

namespace qv {

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  QV_CLASSE(TXiRelationStructureServiceClassePrev)
 public:
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

  TypeEnsembleCardinal ServicesDeStructure(Cardinal AStructure) const;
  TypeEnsembleCardinal StructuresDeService(Cardinal AService) const;
  // The service's existing class structures of that discipline.
  TCardinalDynArray StructuresDeServiceDeDiscipline(Cardinal AService, Cardinal ADiscipline) const;
  // The highest-numbered existing class structure of the service of that duration kind; 0 when none.
  Cardinal StructureDeServiceDeGenreDuree(Cardinal AService, TypeGenreDureePrev AGenre) const;
};

}  // namespace qv
