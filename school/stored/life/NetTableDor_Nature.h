// The orientation natures' stored layouts (stored name "NATURE", table TXiNature, in a file
// ".NAT" of its own in this product's bases below 11), their instantiator and the manager of the
// five built-in natures, written by the build from school/tables/contacts/TableDor_Nature.schema.
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
//   PQV_VELTRAC teacher edition V < 11   TNetNatureDastrelVLTAvant11_0_0   32 bytes  read only
//   PQV_VELTRAC V < 11                   TNetNatureVLTAvant11_0_0          28 bytes  read only
//   PQV_VELTRAC V < 20                   TNetNatureVLTAvantDorvan          46 bytes  read only
//   otherwise                            TNetNature                         9 bytes
//
// TypeNetNature (9 bytes, packed): 0 Ident  4 OrigineCreation (one byte)  5 Libelle. The rank is
//   not stored: a nature read ranks 0 (a change keeps its rank); a nature created through a
//   command takes the number of natures, itself included, so that it goes last.
// TypeNetNatureVLTAvantDorvan: 0 Ident  4 Libelle (20 wide characters, 42 bytes).
// TypeNetNatureVLTAvant11_0_0: 0 Ident  4 Libelle (23 ANSI characters, 24 bytes).
// TypeNetNatureDastrelVLTAvant11_0_0: 0 Ident  4 Libelle (24 bytes)  28 Ordre; a deletion
//   converts nothing.
// The older layouts' origin comes from the label, trimmed and ignoring case
// (TXiNature::OrigineDeLibelle).
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_Nature.enregistrement.h"
#include "school/stored/life/NetTableDor_Nature.schema.h"
