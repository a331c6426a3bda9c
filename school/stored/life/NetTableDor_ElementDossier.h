// The dossiers' elements' stored layouts (stored name "ELEMENTDOSSIER", table TXiElementDossier, in
// a file ".EDO" of its own in this product's older bases) and their instantiator, written by the
// build from school/tables/life/TableDor_ElementDossier.schema (its generated
// NetTableDor_ElementDossier.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetElementDossier: IdentDossier (required), IdentElement (required). The element is the ident
// of a record of the table its genre gives (an absence, a lateness, an exemption, a punishment, a
// sanction, a communication), through the base's genre map both ways; a stored genre outside the
// six is an error of the record, the element then none. Below 11 at their natural alignment (the
// genre then 3 bytes of padding, the element at 12, the flag at 16 then 3 bytes). An older element
// whose dossier, or whose sanction or communication, was dropped with a student gone to the history
// students is dropped silently; otherwise it is kept, 0 where its references did not resolve, with
// their errors.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ElementDossier.enregistrement.h"
#include "school/stored/life/NetTableDor_ElementDossier.schema.h"
