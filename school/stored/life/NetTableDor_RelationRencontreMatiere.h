// The meetings' subjects' stored layout (stored name "RELATIONRENCONTREMATIERE", table
// TXiRelationRencontreMatiere, always in the single base file, from 20.0.0.0 whatever the product),
// written by the build from school/tables/life/TableDor_RelationRencontreMatiere.schema (its
// generated NetTableDor_RelationRencontreMatiere.schema.h lists the layout with its size and
// offsets). TNetRelationRencontreMatiere: IdentRencontre required. The timetabling product's older
// links come from its meetings (NetTableDor_Rencontre.h).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationRencontreMatiere.schema.h"
