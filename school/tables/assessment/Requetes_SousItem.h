// The query object of the sub-items: the code a new sub-item of a pillar is given. It never
// writes.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiPilierDeCompetence;
class TXiSousItem;

class TRequetesSousItem : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesSousItem(TXiPilierDeCompetence* APiliers, TXiSousItem* ASousItems)
      : FPiliers(APiliers), FSousItems(ASousItems) {}

  // "<pillar's code>.<the ident the next sub-item receives>"; a missing pillar raises
  // EExceptionArticleInexistant.
  String GetCodeNouveauSousItem(Cardinal APilier) const;

 private:
  TXiPilierDeCompetence* FPiliers;
  TXiSousItem* FSousItems;
};

}  // namespace qv
