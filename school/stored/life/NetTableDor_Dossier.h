// The students' dossiers' stored layouts (stored name "DOSSIER", table TXiDossier, in a file ".DOS"
// of its own in this product's older bases) and their instantiator, written by the build from
// school/tables/life/TableDor_Dossier.schema (its generated NetTableDor_Dossier.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise.
//
// TypeNetDossier: IdentEleve (required), IdentObjetDossier (required). The extraction flag is not
// stored: a dossier read or created is extracted, a change leaves it. The older dossiers hold no
// teacher (0); from 12 to 19 the staff member follows the subject at 13 and the comment is a short
// text of 512 bytes at 37; at 11 the staff member is an older agent (the translator
// "AgentVltEnPersonnel"); below 11 at their natural alignment, the comment an ANSI short text of
// 256 bytes at 40. An older dossier whose student is not found is dropped silently when that
// student went to the history students (its ident kept in their converter, for its elements), else
// kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Dossier.enregistrement.h"
#include "school/stored/life/NetTableDor_Dossier.schema.h"
