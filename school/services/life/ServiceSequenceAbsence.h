// The absence sequences' service over the school base's sequences table, as its declaration
// (ServiceSequenceAbsence.service) writes it; the creation from typed times and the deletion of
// every sequence are written in ServiceSequenceAbsence.cpp.
#pragma once

#include "core/base/Types.h"
#include "school/services/life/ServiceSequenceAbsence.service.h"

namespace qv {

// A sequence time as typed, read as hours and minutes: a text of four characters gets a leading
// "0", the third character of five becomes the separator, then ":00" is appended and the text
// read as hours, minutes and seconds separated by ":", whatever the locale. False, AHeure 0,
// when the text is no time of the day.
bool EssayerHeureSequence(const String& ATexte, TDateTime& AHeure);

}  // namespace qv
