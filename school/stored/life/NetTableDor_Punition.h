// The punishments' stored layouts (stored name "PUNITION", table TXiPunition, in a file ".PUN" of
// its own in this product's older bases) and their instantiator, written by the build from
// school/tables/life/TableDor_Punition.schema (its generated NetTableDor_Punition.schema.h
// lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_KRT bases, in every version otherwise.
//
// TypeNetPunition: IdentNaturePunition (required). Below 12 the requester at 20 is an older agent,
// its staff member given by the translator "AgentVltEnPersonnel"; below 11 the record is at its
// natural alignment (the nature then 4 bytes of padding, the two texts ANSI short texts of 256
// bytes at 36 and 292, the letter flags at 556, the place at 560, the length at 568, the multiple
// flag at 572 then 3 bytes of padding).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_Punition.enregistrement.h"
#include "school/stored/life/NetTableDor_Punition.schema.h"
