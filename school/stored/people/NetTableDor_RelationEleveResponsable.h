// The student-guardian links' stored layouts (stored name "RELATIONELEVERESPONSABLE", table
// TXiRelationEleveResponsable, in a file ".REB" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/people/TableDor_RelationEleveResponsable.schema (its generated
// NetTableDor_RelationEleveResponsable.schema.h lists the layouts with their sizes and offsets).
// The table appears at 20.0.0.0 in PQV_DORVAN and PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases.
//
// TypeNetRelationEleveResponsable: IdentEleve (required), IdentResponsable (required).
//
// The older layouts store the link's number in the national exchange (dropped) and no meetings
// flag (false). A legal rank a student's earlier link already holds becomes 0: the first link
// read keeps it. Below 12 the link's mail flag becomes the guardian's general-information flag
// too, the teachers' flag comes from the guardian's older record ("ResponsableAccepteEMailProf"),
// and a link whose student went to the history is dropped silently, the history student keeping
// its guardian; a link whose student is found nowhere is kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.enregistrement.h"
#include "school/stored/people/NetTableDor_RelationEleveResponsable.schema.h"
