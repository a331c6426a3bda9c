// The punishment natures' stored layouts (stored name "NATUREPUNITION", table TXiNaturePunition, in
// a file ".NAP" of its own in this product's older bases), their instantiator, written by the build
// from school/tables/life/TableDor_NaturePunition.schema (its generated
// NetTableDor_NaturePunition.schema.h lists the layouts with their sizes and offsets), and the
// manager of the built-in natures. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
//
// The older natures hold no origin: it comes from the label (TXiNaturePunition::OrigineDeLibelle);
// their label is a short text (below 11 of 51 ANSI bytes at 4, else of 102 bytes at 4), the kind
// after it, then the two templates.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/life/NaturesPredefinies.h"
#include "school/tables/life/TableDor_NaturePunition.enregistrement.h"
#include "school/stored/life/NetTableDor_NaturePunition.schema.h"

namespace qv {

class TXiNaturePunition;

// The four built-in natures, found or made at every load (TGestionnaireNaturesPredefinies).
class TGestionnaireArticlesInitiauxNaturePunition : public TGestionnaireNaturesPredefinies<TXiNaturePunition> {
 public:
  using TGestionnaireNaturesPredefinies::TGestionnaireNaturesPredefinies;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

}  // namespace qv
