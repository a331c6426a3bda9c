// The stored layouts of the generic families (stored name "FAMILLEGENERIQUE", table
// TXiFamilleGenerique, in a file ".FGN" of its own in this product's bases below 11 that had one),
// written by the build from school/tables/assessment/TableDor_FamilleGenerique.schema (its
// generated NetTableDor_FamilleGenerique.schema.h lists the layouts with their sizes and offsets),
// and the instantiator that picks one.
//
// TypeNetFamilleGenerique: IdentProfesseur (may be 0). The older layouts' conversions (nothing done
// in mode 2, the teacher's ident resolved) are with the other older layouts' in
// NetXiDorTypesAnciens.cpp. Every layout converts nothing for a deletion (mode 2); a genre byte
// outside the eleven kinds is an error of the record, which is loaded with the first kind. The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/stored/assessment/NetTableDor_FamilleGenerique.schema.h"

namespace qv {

class TInstanciateurFamilleGenerique : public TClasseNonInstanciable {
 public:
  static TFabriqueNetXi ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion);
  static TNetXi* Instancier(TNetBaseDor* ANetBase);
};

}  // namespace qv
