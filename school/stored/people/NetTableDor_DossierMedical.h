// The medical files' stored layouts (stored name "DOSSIERMEDICAL", table TXiDossierMedical, in a
// file ".DME" of its own in the older bases that had one) and their instantiator, written by the
// build from school/tables/people/TableDor_DossierMedical.schema (its generated
// NetTableDor_DossierMedical.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC
// bases.
//
// The older records hold the doctor's name and telephone as short texts and both comments as idents
// of the older texts' table (LireChaineTexteVltAvant1200: empty when not found).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_DossierMedical.enregistrement.h"
#include "school/stored/people/NetTableDor_DossierMedical.schema.h"
