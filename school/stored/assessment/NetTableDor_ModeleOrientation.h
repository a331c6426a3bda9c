// The orientation grid models' stored layouts (stored name "MODELEORIENTATION", table
// TXiModeleOrientation, in a file ".MOO" of its own in this product's bases below 11 that are not
// teacher editions), their instantiator, written by the build from
// school/tables/contacts/TableDor_ModeleOrientation.schema, and the manager of the built-in
// models. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
//   PQV_VELTRAC V < 11         TNetModeleOrientationVLTAvant11_0_0  692 bytes  read only, raw
//   PQV_VELTRAC 11 <= V < 20   TNetModeleOrientationVLTAvantDorvan  701 bytes  read only
//   otherwise                  TNetModeleOrientation                684 bytes
//
// TypeNetModeleOrientation (684 bytes, packed; a string counts 4): 0 Ident  4 OrigineCreation
//   5 Libelle  9 TabRangCol (15 Cardinal)  69 TabVisibleCol (15 Boolean)  84 TabLargeurCol (15
//   columns of 10 Integer widths).
// TypeNetModeleOrientationVLTAvantDorvan: 0 Ident  4 Libelle (10 wide characters, 22 bytes)
//   26 TabRangCol  86 TabVisibleCol  101 TabLargeurCol.
// TypeNetModeleOrientationVLTAvant11_0_0: 0 Ident  4 Libelle (a length byte and 11 ANSI
//   characters)  16 TabRangCol  76 TabVisibleCol  91 one unused byte  92 TabLargeurCol.
// The older layouts hold no origin: the label gives it (TXiModeleOrientation::OrigineDeLibelle).
// No layout converts a deletion's record.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_ModeleOrientation.enregistrement.h"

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
