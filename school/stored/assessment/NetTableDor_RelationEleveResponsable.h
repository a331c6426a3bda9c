// The student-guardian links' stored layouts (stored name "RELATIONELEVERESPONSABLE", table
// TXiRelationEleveResponsable, in a file ".REB" of its own in this product's bases below 11 that
// are not teacher editions) and their instantiator, written by the build from
// school/tables/contacts/TableDor_RelationEleveResponsable.schema. The table appears at 20.0.0.0
// in PQV_DORVAN and PQV_KRT bases, 11.0.0.0 in PQV_VELTRAC bases.
//
//   PQV_VELTRAC V < 12         TNetRelationEleveResponsableVltAvant1200   27 bytes  read only
//   PQV_VELTRAC 12 <= V < 20   TNetRelationEleveResponsableAvantDorvan    28 bytes  read only
//   otherwise                  TNetRelationEleveResponsable               25 bytes
//
// TypeNetRelationEleveResponsable (25 bytes, packed): 0 Ident  4 IdentEleve (required)
//   8 IdentResponsable (required)  12 IdentLienParente  16 DestinataireBulletin
//   17 DestinataireInfosEleve  18 DestinataireInfosProfesseur  19 DestinataireInfosRencontre
//   20 ResponsableLegal  24 AccesEspaceParents
//
// The older layouts store the link's number in the national exchange (dropped) and no meetings
// flag (false). A legal rank a student's earlier link already holds becomes 0: the first link
// read keeps it. Below 12 the link's mail flag becomes the guardian's general-information flag
// too, the teachers' flag comes from the guardian's older record ("ResponsableAccepteEMailProf"),
// and a link whose student went to the history is dropped silently, the history student keeping
// its guardian; a link whose student is found nowhere is kept with student 0 and its error.
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/contacts/TableDor_RelationEleveResponsable.enregistrement.h"
#include "school/stored/assessment/NetTableDor_RelationEleveResponsable.schema.h"
