// The communications' stored layouts (stored name "COMMUNICATION", table TXiCommunication, in a
// file ".CMO" of its own in the older bases) and their instantiator, written by the build from
// school/tables/communication/TableDor_Communication.schema (its generated
// NetTableDor_Communication.schema.h lists the layouts with their sizes and offsets). The table
// appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetCommunication: IdentEleve (required). From 12 to 19 the first 32 bytes are the same, the
// person spoken to a short text of 80 at 32, the comment one of 50 at 194; at 11 the staff member
// is an older agent (the translator "AgentVltEnPersonnel"); below 11 at their natural alignment,
// the medium the follow-up action at 16, the letter the sent mail at 24, the texts ANSI short texts
// of 80 at 32 and 50 at 113.
// An older communication whose student is not found is dropped silently when that student went
// to the history students (its ident kept in their converter, for the dossier elements), else
// kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/communication/TableDor_Communication.enregistrement.h"
#include "school/stored/communication/NetTableDor_Communication.schema.h"
