// The sanctions' stored layouts (stored name "SANCTION", table TXiSanction, in a file ".SAN" of its
// own in this product's older bases) and their instantiator, written by the build from
// school/tables/life/TableDor_Sanction.schema (its generated NetTableDor_Sanction.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise.
//
// TypeNetSanction: IdentObjetDossier (required), IdentNatureSanction (required), Duree (Single).
// From 12 to 19 the comment is a short text of 512 bytes (the rest moves 508 bytes on); below 12 an
// ignored 4-byte head comes first and the staff member is an older agent (the translator
// "AgentVltEnPersonnel"); below 11 at their natural alignment, the comment an ANSI short text of
// 256 bytes. An older sanction whose student is not found is dropped silently when that student
// went to the history students (its ident kept in their converter, for the dossier elements that
// name it), else kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Sanction.enregistrement.h"
#include "school/stored/life/NetTableDor_Sanction.schema.h"
