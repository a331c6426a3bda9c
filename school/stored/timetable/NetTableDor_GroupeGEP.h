// The stored layouts of the groups read by the national import (stored name "GROUPEGEP", table
// TXiGroupeGEP, always in the single file) and their instantiator, written by the build from
// school/tables/timetable/TableDor_GroupeGEP.schema (its generated NetTableDor_GroupeGEP.schema.h lists
// the layouts with their sizes and offsets).
//
// TypeNetGroupeGEP: IdentEtablissementBase (required), IdentContrat (required). The older ones (raw
// blocks): Nom (TypeChaineCourte16), ANFF (TypeChaineCourte4), at 53 the base establishment's ident
// (an older establishment's in the timetabling product's, translated by
// "SuppressionEtablissementKRTAvantDorvan", 0 without it). The table appears at 20.0.0.0 in
// PQV_DORVAN bases, 12.0.0.0 in PQV_VELTRAC bases.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_GroupeGEP.enregistrement.h"
#include "school/stored/timetable/NetTableDor_GroupeGEP.schema.h"

namespace qv {

class TInstanciateurGroupeGEP : public TInstanciateurGroupeGEP_Base {
 public:
  // The layout of the table above for a base of that product and version.
  static TFabriqueNetXi ChoisirLayoutGroupe(TypeProduitQuorvale AProduit, const TypeVersion& AVersion);
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
