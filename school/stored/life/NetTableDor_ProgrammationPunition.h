// The punishments' executions' stored layouts (stored name "PROGRAMMATIONPUNITION", table
// TXiProgrammationPunition, in a file ".PRP" of its own in this product's older bases) and their
// instantiator, written by the build from
// school/tables/life/TableDor_ProgrammationPunition.schema (its generated
// NetTableDor_ProgrammationPunition.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 10.0.0.0 in PQV_VELTRAC bases.
//
// TypeNetProgrammationPunition: IdentPunition (required), DureeExecution (a Double of days). The
// state is a 4-byte ordinal: its low byte read (beyond the enumeration an error of the record, the
// first value read, the article kept), written zero-extended. Below 12 the supervisor at 32 is an
// older agent (the translator "AgentVltEnPersonnel") and the record ends with the postponement's
// date (8 bytes at 56): a positive date makes a postponement through the conversion services, which
// the execution names (0 when the creation fails, journalled). Below 11 the record is at its
// natural alignment: the duration at 24, the place at 32, the agent at 36, the teacher at 40, the
// completion at 48, the state one byte at 56, the comment an ANSI short text of 256 bytes at 57,
// the postponement's date at 320.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_ProgrammationPunition.enregistrement.h"
#include "school/stored/life/NetTableDor_ProgrammationPunition.schema.h"
