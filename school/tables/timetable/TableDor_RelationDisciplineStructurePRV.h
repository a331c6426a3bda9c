// The discipline of each class or group slot of a forecast structure. The record, the table and
// its indexes come from TableDor_RelationDisciplineStructurePRV.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.schema.h"

namespace qv {

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
  QV_CLASSE(TXiRelationDisciplineStructurePRV)
 public:
  using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

  // The structure's rows of discipline 0 or ADiscipline.
  TCardinalDynArray DisciplinesDeStructurePourDiscipline(Cardinal AStructure, Cardinal ADiscipline) const;
  // The same over every forecast structure of the subject, in the structures' order.
  TCardinalDynArray DisciplinesDeMatierePourDiscipline(Cardinal AMatiere, Cardinal ADiscipline) const;
  TCardinalDynArray DisciplinesDeStructureDeGenre(Cardinal AStructure, TypeGenreStructure AGenre) const;
};

}  // namespace qv
