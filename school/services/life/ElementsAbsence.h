// What the services of the followed elements (students' absences, lateness, boarding and meal
// absences) share besides their follow-ups (SuivisDElements.h): whether a student can be sent a
// text message, the templates an element takes without a reason from the absence settings, and
// the dates the re-alignment on the calendar moves an element off.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TBaseXi;

// Whether at least one guardian of the student receives his information, exists, may be sent
// text messages and has a mobile number.
bool EleveJoignableParSMS(TBaseXi* ABase, Cardinal ANumeroEleve);

// The templates of an element of unknown reason: the letter template whose ident the absence
// settings hold for absences (ARetard false) or lateness, and the text-message template of the
// same kind when the student can be sent one, else ANumeroSMSType kept; a setting whose ident
// designates no template gives 0.
void AppliquerModelesDeMotifInconnu(TBaseXi* ABase, bool ARetard, Cardinal ANumeroEleve, Cardinal& ANumeroLettreType,
                                    Cardinal& ANumeroSMSType);

// The due date a letter template assigned gives: 1.0 (the day after the date origin) with one,
// 0 without.
inline TDateTime DateEcheanceDeLettre(Cardinal ANumeroLettreType) { return ANumeroLettreType != 0 ? 1.0 : 0.0; }

// The date is closed in the grid week or a holiday; a base without a grid closes no weekday.
bool EstJourFermeOuFerie(TBaseXi* ABase, TDateTime ADate);

}  // namespace qv
