// The entry precisions' stored layouts (stored name "SAISIEPRECISION", table TXiSaisiePrecision, in
// the base's single file; from 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC bases, in every version of
// the timetabling product's, whose bases before 20 hold the same record) and its instantiator,
// written by the build from school/tables/teaching/TableDor_SaisiePrecision.schema (its generated
// NetTableDor_SaisiePrecision.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetSaisiePrecision: IdentRelationCoursRessource (required), FormePrecision (byte),
// IdentPartitionImposee (0 allowed), IdentMatierePrecisee, IdentAlternancePrecisee and
// IdentPonderationPrecisee (the three required when read), NomGroupePrecise (TypeChaineCourte255).
// Written, the partition, subject, alternation and weighting are their articles' plain idents: 0,
// without error, for an article that is gone.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.enregistrement.h"
#include "school/stored/teaching/NetTableDor_SaisiePrecision.schema.h"
