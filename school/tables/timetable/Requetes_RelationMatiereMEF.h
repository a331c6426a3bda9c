// Whether a subject-MEF relation is to be given a forecast structure: the consistency checks of
// the base ask it of the links between relations and structures. Keeps only the tables it reads.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiMEF;
class TXiRelationMatiereMEF;
class TXiRelationRelationsMatiereMEF;
class TXiStructurePRV;

class TRequetesRelationMatiereMEF : public TRequetesXi {
 public:
  TRequetesRelationMatiereMEF(TXiRelationMatiereMEF* ARelations, TXiRelationRelationsMatiereMEF* ALiens, TXiMEF* AMEFs,
                              TXiStructurePRV* AStructures)
      : FRelations(ARelations), FLiens(ALiens), FMEFs(AMEFs), FStructures(AStructures) {}

  // The relation exists, is active, lasts more than nothing, its MEF exists with a level, and it
  // has no daughter.
  bool EstRelationAStructurer(Cardinal ARelation) const;

 private:
  TXiRelationMatiereMEF* FRelations;
  TXiRelationRelationsMatiereMEF* FLiens;
  TXiMEF* FMEFs;
  TXiStructurePRV* FStructures;
};

}  // namespace qv
