// The query object of the imported structures: it keeps the imported divisions, their group
// links, the imported students' group links and the imported students for those that read them.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TXiDivisionGEP;
class TXiEleveGEP;
class TXiRelationGroupeDivisionGEP;
class TXiRelationGroupeEleveGEP;

class TRequetesStructuresGEP : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesStructuresGEP(TXiDivisionGEP* ADivisionsGEP, TXiRelationGroupeDivisionGEP* ARelationsGroupesDivisions,
                         TXiRelationGroupeEleveGEP* ARelationsGroupesEleves, TXiEleveGEP* AElevesGEP)
      : FDivisionsGEP(ADivisionsGEP),
        FRelationsGroupesDivisions(ARelationsGroupesDivisions),
        FRelationsGroupesEleves(ARelationsGroupesEleves),
        FElevesGEP(AElevesGEP) {}

  TXiDivisionGEP* DivisionsGEP() const noexcept { return FDivisionsGEP; }
  TXiRelationGroupeDivisionGEP* RelationsGroupesDivisions() const noexcept { return FRelationsGroupesDivisions; }
  TXiRelationGroupeEleveGEP* RelationsGroupesEleves() const noexcept { return FRelationsGroupesEleves; }
  TXiEleveGEP* ElevesGEP() const noexcept { return FElevesGEP; }

 private:
  TXiDivisionGEP* FDivisionsGEP;
  TXiRelationGroupeDivisionGEP* FRelationsGroupesDivisions;
  TXiRelationGroupeEleveGEP* FRelationsGroupesEleves;
  TXiEleveGEP* FElevesGEP;
};

}  // namespace qv
