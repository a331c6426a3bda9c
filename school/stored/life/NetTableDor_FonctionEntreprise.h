// The company functions' stored layouts (stored name "FONCTIONENTREPRISE", table
// TXiFonctionEntreprise, always in the base's single file) and their instantiator, written by the
// build from school/tables/life/TableDor_FonctionEntreprise.schema (its generated
// NetTableDor_FonctionEntreprise.schema.h lists the layouts with their sizes and offsets). The
// table appears at 20.0.0.0 in PQV_DORVAN bases, 16.0.0.0 in PQV_KRT bases, 12.0.0.0 in PQV_VELTRAC
// bases, in every version otherwise.
//
// TypeNetFonctionEntrepriseDorAvant20_0_0: Nom (short text of 30), then two bytes of padding.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_FonctionEntreprise.enregistrement.h"
#include "school/stored/life/NetTableDor_FonctionEntreprise.schema.h"
