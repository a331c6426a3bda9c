// The internship sessions' stored layouts (stored name "SESSIONDESTAGE", table TXiSessionDeStage,
// in a file ".SDS" of its own in the older bases that had one), written by the build from
// school/tables/life/TableDor_SessionDeStage.schema (its generated
// NetTableDor_SessionDeStage.schema.h lists the layouts with their sizes and offsets), and their
// instantiator. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in
// PQV_VELTRAC bases, in every version otherwise.
//
// TNetSessionDeStage: IdentTypeDeStage required.
//
// The older sessions held one date range, handed to the base's converter "DatesSessionDeStage"
// (ConvertisseursStages.h), which makes it a stretch of the session once the base is read.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_SessionDeStage.enregistrement.h"
#include "school/stored/life/NetTableDor_SessionDeStage.schema.h"

namespace qv {

class TInstanciateurSessionDeStage : public TInstanciateurSessionDeStage_Base {
 public:
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
