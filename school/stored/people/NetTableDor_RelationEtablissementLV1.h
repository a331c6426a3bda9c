// The establishments' first-language links' stored layouts (stored name "RELATIONETABLISSEMENTLV1",
// table TXiRelationEtablissementLV1, in a file ".REL" of its own in this product's bases below 11
// that are not teacher editions) and their instantiator, written by the build from
// school/tables/people/TableDor_RelationEtablissementLV1.schema (its generated
// NetTableDor_RelationEtablissementLV1.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// TypeNetRelationEtablissementLV1: IdentEtablissement (required), IdentLV1 (required). The older
// links hold at 4 a host establishment of the older bases: its ident goes through the translator
// "SuppressionEtablissementAccueilAvantDorvan" of the base's converters (0 when it is not
// registered or does not know it), then is an establishment's, required.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationEtablissementLV1.schema.h"
