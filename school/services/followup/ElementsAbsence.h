// What the services of the followed elements (students' absences, lateness, boarding and meal
// absences) share: the one follow-up a new element receives and the deletion of an element's
// follow-ups, both through the follow-ups' service of the list, the templates an element takes
// from its reason or, without one, from the absence settings, and the dates the re-alignment on
// the calendar moves an element off.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

// The element's follow-up from the follow-up table's initial record (no template, no exchange),
// of kind AGenre, made by the follow-ups' service of AListe; its number.
Cardinal CreerSuiviInitial(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TypeGenreAbsenceRetard AGenre,
                           Cardinal ANumeroElement);
// Every follow-up of kind AGenre of the element, deleted by the follow-ups' service of AListe
// with OOT_AnnulerSiErreur: the first failure raises (its partial result dropped).
void SupprimerSuivisDElement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TypeGenreAbsenceRetard AGenre,
                             Cardinal ANumeroElement);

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
