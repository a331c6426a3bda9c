// The sanction natures' stored layouts (stored name "NATURESANCTION", table TXiNatureSanction, in a
// file ".NAS" of its own in this product's older bases), their instantiator, written by the build
// from school/tables/life/TableDor_NatureSanction.schema (its generated
// NetTableDor_NatureSanction.schema.h lists the layouts with their sizes and offsets), and the
// manager of the built-in natures. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
// The older natures hold no origin: it comes from the label (TXiNatureSanction::OrigineDeLibelle);
// their label is a short text (below 11 of 51 ANSI bytes at 4, else of 102 bytes at 4), the kind
// after it, then the two templates.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/life/NaturesPredefinies.h"
#include "school/tables/life/TableDor_NatureSanction.enregistrement.h"
#include "school/stored/life/NetTableDor_NatureSanction.schema.h"

namespace qv {

class TXiNatureSanction;

// The six built-in natures, found or made at every load (TGestionnaireNaturesPredefinies).
class TGestionnaireArticlesInitiauxNatureSanction : public TGestionnaireNaturesPredefinies<TXiNatureSanction> {
 public:
  using TGestionnaireNaturesPredefinies::TGestionnaireNaturesPredefinies;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

}  // namespace qv
