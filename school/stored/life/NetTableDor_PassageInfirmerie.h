// The visits' stored layouts (stored name "PASSAGEINFIRMERIE", table TXiPassageInfirmerie, in a
// file ".IFI" of its own in the older bases that had one) and their instantiator, written by the
// build from school/tables/life/TableDor_PassageInfirmerie.schema (its generated
// NetTableDor_PassageInfirmerie.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
// TypeNetPassageInfirmerie: IdentEleve (required), TypeIntervention (Cardinal), IssueIntervention
// (Cardinal). The kind and the outcome are ordinals in 4 bytes: the low byte is read (beyond its
// enumeration an error of the record, the first value read, the article kept), written
// zero-extended. Older records: below 12 the comment is an ident of the older texts' table and the
// kind and the outcome one byte each (43 bytes packed; below 11 at their natural alignment, 48
// bytes: HorsCours at 32 then 3 bytes of padding, the symptom at 36, the act at 40, the kind at 44,
// the outcome at 45, 2 bytes of padding). An older visit whose student is not found is dropped
// silently when that student went to the history tables, else kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_PassageInfirmerie.enregistrement.h"
#include "school/stored/life/NetTableDor_PassageInfirmerie.schema.h"
