// The travel times' stored layout (stored name "TRAJETSITE", table TXiTrajetSite, always in the
// single base file) and its instantiator, written by the build from
// school/tables/teaching/TableDor_TrajetSite.schema (its generated NetTableDor_TrajetSite.schema.h
// lists the layout with its size and offsets). The table appears at 20.0.0.0 in PQV_DORVAN bases,
// 12.0.0.0 in PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetTrajetSite: IdentSiteA and IdentSiteB (both required), DureeTrajet (a Double, a fraction
// of a day).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_TrajetSite.enregistrement.h"
#include "school/stored/teaching/NetTableDor_TrajetSite.schema.h"
