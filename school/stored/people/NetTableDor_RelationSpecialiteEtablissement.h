// The establishments' speciality offers' stored layouts (stored name
// "RELATIONSPECIALITEETABLISSEMENT", table TXiRelationSpecialiteEtablissement, in a file ".RSE" of
// its own in this product's bases below 11 that are not teacher editions) and their instantiator,
// written by the build from the table's schema in school/tables/contacts (the generated header of
// the same name lists the layouts with their sizes and offsets). The table appears at 20.0.0.0 in
// PQV_DORVAN and PQV_KRT bases, in every version otherwise.
//
// The current layout: both references required (the offered track, the establishment). The older
// links hold at 8 a host establishment of the older bases (ConversionsOrientation.h), required.
// Every layout converts in every mode: a deletion's record too, its missing references reported.
#pragma once

#include "school/stored/assessment/ConversionsOrientation.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationSpecialiteEtablissement.schema.h"
