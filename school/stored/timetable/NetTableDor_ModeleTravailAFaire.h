// The homework models' stored layouts (stored name "MODELETRAVAILAFAIRE", ".MTF" in this product's
// bases of one file per table), their instantiator and the manager of the five built-in shared
// models, written by the build from school/tables/timetable/TableDor_ModeleTravailAFaire.schema (its
// generated NetTableDor_ModeleTravailAFaire.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version
// otherwise.
//
// TypeNetModeleTravailAFaire: IdentProfesseur (0: a model of the whole school). The older layouts
// (natural alignment): Libelle (200 characters, 201 bytes of 8-bit text below 11, 402 bytes of wide
// text from 11) then GenreTAF; the origin is told from the label
// (TXiModeleTravailAFaire::OrigineDeLibelle).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.enregistrement.h"
#include "school/stored/timetable/NetTableDor_ModeleTravailAFaire.schema.h"
