// The council participants' unavailabilities' stored layouts (stored name
// "INDISPONIBILITEPARTICIPANTCONSEIL", table TXiIndisponibiliteParticipantConseil, always in the
// single base file), their instantiator, written by the build from
// school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.schema (its generated
// NetTableDor_IndisponibiliteParticipantConseil.schema.h lists the layouts with their sizes and
// offsets), and the conversion of the participant. The table appears at 20.0.0.0 in PQV_DORVAN and
// PQV_VELTRAC bases, in every version otherwise.
//
// TypeNetIndisponibiliteParticipantConseil: IdentSession (required). The participant is in the
// table of the genre (teachers, students, guardians, staff), required; a genre beyond the staff
// reads as a teacher, participant 0, with the error "Participant conseil inexistant".
// TypeNetIndisponibiliteParticipantConseilKRTAvantDorvan: the same bytes, the genre the
//   timetabling product's: 0 a teacher, 2 a student, 3 a guardian (by ident), 1 a council president
//   and 4 another participant (staff, whose numbers the converters
//   "C_Cvt_PresidentConseilKRTAvantDorvan" and "C_Cvt_AutreParticipantConseilKRTAvantDorvan" give;
//   0 when the base has none), any other value a teacher with no participant. Participant 0: the
//   error "Participant conseil inexistant".
#pragma once

#include "school/stored/core/NetBaseDor.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.enregistrement.h"
#include "school/stored/assessment/NetTableDor_IndisponibiliteParticipantConseil.schema.h"

namespace qv {

// The genre of a participant of the timetabling product's older genre.
TypeParticipantConseil ConvertirParticipantConseilKRT(Byte AGenre);

}  // namespace qv
