// The stored layouts of the splits of next year's forecast teacher needs (stored name
// "RELATIONPROFESSEURPREVISIONNEL", table TXiRelationProfesseurPrevisionnel, always in the single
// file), written by the build from
// school/tables/people/TableDor_RelationProfesseurPrevisionnel.schema (its generated
// NetTableDor_RelationProfesseurPrevisionnel.schema.h lists the layouts with their sizes and
// offsets). The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the others.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProfesseurPrevisionnel.schema.h"
