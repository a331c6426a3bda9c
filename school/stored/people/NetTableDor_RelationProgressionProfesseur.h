// The stored layout of the teachers a progression is shared with (stored name
// "RELATIONPROGRESSIONPROFESSEUR", table TXiRelationProgressionProfesseur, always in the single
// file), written by the build from
// school/tables/people/TableDor_RelationProgressionProfesseur.schema (its generated
// NetTableDor_RelationProgressionProfesseur.schema.h lists the layouts with their sizes and
// offsets). TNetRelationProgressionProfesseur: IdentProgression and IdentProfesseur both required.
// The table appears at 20.0.0.0 whatever the product (a three-number 20.0.0 comes before it).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationProgressionProfesseur.schema.h"
