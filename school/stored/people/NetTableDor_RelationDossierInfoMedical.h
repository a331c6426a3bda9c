// The stored layouts of the links between medical files and medical-information items (stored name
// "RELATIONDOSSIERINFOMEDICAL", table TXiRelationDossierInfoMedical, in a file ".RDM" of its own in
// the older bases that had one) and their instantiator, written by the build from
// school/tables/people/TableDor_RelationDossierInfoMedical.schema (its generated
// NetTableDor_RelationDossierInfoMedical.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in
// PQV_VELTRAC bases.
//
// TypeNetRelationDossierInfoMedical: IdentDossierMedical (required), IdentInfoMedicale (required).
// The older record holds 4 bytes of padding before the date, at 16.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationDossierInfoMedical.schema.h"
