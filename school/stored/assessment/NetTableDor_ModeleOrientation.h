// The orientation grid models' stored layouts (stored name "MODELEORIENTATION", table
// TXiModeleOrientation, in a file ".MOO" of its own in this product's bases below 11 that are not
// teacher editions), their instantiator, written by the build from
// school/tables/assessment/TableDor_ModeleOrientation.schema (its generated
// NetTableDor_ModeleOrientation.schema.h lists the layouts with their sizes and offsets), and the
// manager of the built-in models. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in
// every version otherwise.
//
// TNetModeleOrientationVLTAvant11_0_0 is stored raw, not field by field.
//
// TypeNetModeleOrientation: TabRangCol (15 Cardinal), TabVisibleCol (15 Boolean), TabLargeurCol (15
// columns of 10 Integer widths). TypeNetModeleOrientationVLTAvantDorvan: Libelle (10 wide
// characters, 22 bytes). TypeNetModeleOrientationVLTAvant11_0_0: Libelle (a length byte and 11 ANSI
// characters), one unused byte before TabLargeurCol. The older layouts hold no origin: the label
// gives it (TXiModeleOrientation::OrigineDeLibelle). No layout converts a deletion's record.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.enregistrement.h"

namespace qv {

// The built-in models "Standard", "CSP" and "Secteur", at every load: the model of the origin,
// else the one of the French label, which takes the origin (its own columns kept), else, not read
// only, one created through the conversion services, a refusal journalled: "Standard" with the
// service's default columns, "CSP" and "Secteur" with their own ranks (below), every column shown,
// the default widths. A read-only base changes nothing.
//
//   "CSP"      5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 1, 12, 13, 14, 15
//   "Secteur"  6, 7, 5, 2, 3, 8, 4, 9, 10, 1, 11, 12, 13, 14, 15
class TGestionnaireArticlesInitiauxModeleOrientation : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;
};

}  // namespace qv

#include "school/stored/assessment/NetTableDor_ModeleOrientation.schema.h"
