// The stored layouts of the links between medical files and medical-information items (stored
// name "RELATIONDOSSIERINFOMEDICAL", table TXiRelationDossierInfoMedical, in a file ".RDM" of its
// own in the older bases that had one) and their instantiator, written by the build from
// school/tables/assessment/TableDor_RelationDossierInfoMedical.schema. The table appears at
// 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
//   PQV_VELTRAC V < 11    TNetRelationDossierInfoMedicalVLTAvant11_0_0   24 bytes  read only
//   otherwise             TNetRelationDossierInfoMedical                 20 bytes
//
// TypeNetRelationDossierInfoMedical (20 bytes, packed): 0 Ident  4 IdentDossierMedical (required)
// 8 IdentInfoMedicale (required)  12 DateRappel. The older record holds 4 bytes of padding before
// the date, at 16.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_RelationDossierInfoMedical.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationDossierInfoMedical.schema.h"
