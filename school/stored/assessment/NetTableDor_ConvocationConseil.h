// The council summonses' stored layouts (stored name "CONVOCATIONCONSEIL", table
// TXiConvocationConseil, always in the single base file), their instantiator, written by the build
// from school/tables/assessment/TableDor_ConvocationConseil.schema (its generated
// NetTableDor_ConvocationConseil.schema.h lists the layouts with their sizes and offsets), and the
// conversion of the person summoned. The table appears at 20.0.0.0 in PQV_DORVAN and PQV_VELTRAC
// bases, in every version otherwise.
//
// TypeNetConvocationConseil: IdentConseil (required). The person is in the table of the genre
// (staff for the president and the other staff, students, guardians), required; a genre beyond the
// other staff summons nobody (number 0), without error, and is kept as read so that it is written
// back unchanged.
// TypeNetConvocationConseilKRTAvantDorvan: the same bytes, the genre the timetabling product's:
//   2 a student, 3 a guardian (by ident, required), any other value another staff member, whose
//   number the other participants' converter "C_Cvt_AutreParticipantConseilKRTAvantDorvan" of
//   the base being read gives for the old ident (0 when the base has none).
#pragma once

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.enregistrement.h"
#include "school/stored/assessment/NetTableDor_ConvocationConseil.schema.h"

namespace qv {

// The converters of the timetabling product's older council participants (old ident into staff
// number, registered by that product's older staff layouts) are CNomAutresParticipantsConseilsKRTAvantDorvan
// and CNomPresidentsConseilsKRTAvantDorvan (school/stored/core/ConvertisseursAvantDorvan.h).

// The genre of a summons of the timetabling product's older genre.
TypeGenreConvocationConseil ConvertirGenreConvoqueKRT(Byte AGenre);

}  // namespace qv
