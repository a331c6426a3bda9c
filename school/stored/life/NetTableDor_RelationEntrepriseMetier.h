// The companies' trades' stored layout (stored name "RELATIONENTREPRISEMETIER", table
// TXiRelationEntrepriseMetier, always in the base's single file, from 20.0.0.0 whatever the
// product) and its instantiator, written by the build from
// school/tables/life/TableDor_RelationEntrepriseMetier.schema (its generated
// NetTableDor_RelationEntrepriseMetier.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetRelationEntrepriseMetier: IdentEntreprise (required), IdentMetier (required).
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.enregistrement.h"
#include "school/stored/life/NetTableDor_RelationEntrepriseMetier.schema.h"
