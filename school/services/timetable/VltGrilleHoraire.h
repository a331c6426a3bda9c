// The hour labels of the week grid of the current base: the label before or at a place, the
// time of a boundary of the day, the place of the day of a time, and the completion of the labels
// so that every start and end is set and the starts increase.
#pragma once

#include "core/base/Types.h"

namespace qv {

// The time of day of a date and time in whole minutes (0 to 1439); 0 for a value that is not a
// finite number.
Integer MinutesDuJour(TDateTime ADateHeure);
// The text of the start label of the place's place in its day.
String LibelleDebutPlaceDuJour(Integer APlace);
// The text of the boundary before the place: its start label, or, for the first place of a day,
// the end label of the day's last place.
String LibelleBorneAvantPlace(Integer APlace);
// The start time of the day's place AQ, or for AQ the places per day, the end time of the last.
TDateTime HeureBornePlace(Integer AQ);
// The place of the day of ADateHeure's time on a grid starting at ADebut and ending at AFin:
// 0 before the start; after the end, the places per day when the start is before the end, else 0;
// otherwise the minutes of the time since the start divided by a place's length plus its hours
// times the places per sequence. 0 on a grid of places of no length.
Integer PlaceDuJourDeHeure(TDateTime AFin, TDateTime ADebut, TDateTime ADateHeure);
// Every unset start or end time of the places 0 to the places per day set from its neighbours
// and the length of a place, equal starts spread evenly up to the next larger start unless one of
// their labels is shown, ends brought back to the next start; each change through the hour
// labels' service, whose exceptions pass. True when a shown label kept an inconsistency, which is
// then journalled once (category "Base").
bool CompleterHorairesGrille();

}  // namespace qv
