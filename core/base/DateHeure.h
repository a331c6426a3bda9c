// TDateTime, the day-based date-time of the stored formats, and the clock.
//
// A TDateTime counts days since 1899-12-30 00:00 in local time: the integer part is the day,
// the fraction the time of day. Before 1899-12-30 the integer part is negative and the
// fraction still counts forward from midnight: -1.25 is 1899-12-29 06:00. Times are kept to
// the millisecond (decoding rounds to the nearest one).
//
// Every conversion between TDateTime and calendar fields or std::chrono lives here, and
// everything that reads "now" calls Now(), which asks the installed clock (tests install a
// fixed one; nothing reads the system's time elsewhere).
#pragma once

#include <chrono>
#include <functional>

#include "core/base/Types.h"

namespace qv {

constexpr Integer HoursPerDay = 24;
constexpr Integer MinsPerDay = 24 * 60;
constexpr Integer SecsPerDay = MinsPerDay * 60;
constexpr Integer MSecsPerDay = SecsPerDay * 1000;
// 1970-01-01 as a TDateTime.
constexpr TDateTime UnixDateDelta = 25569.0;
// The first and last days a TDateTime may hold: 0001-01-01 and 9999-12-31.
constexpr Int64 PremierJourDateTime = -693593;
constexpr Int64 DernierJourDateTime = 2958465;

// Calendar fields (year 1 to 9999).
bool TryEncodeDate(Word AAnnee, Word AMois, Word AJour, TDateTime& ADate);
bool TryEncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilliseconde, TDateTime& AHeureDuJour);
// Raise EConvertError on a field out of range.
TDateTime EncodeDate(Word AAnnee, Word AMois, Word AJour);
TDateTime EncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilliseconde);
TDateTime EncodeDateTime(Word AAnnee, Word AMois, Word AJour, Word AHeure, Word AMinute, Word ASeconde,
                         Word AMilliseconde);
// Raise EConvertError on a value that is no date (NaN, infinite, beyond year 9999).
void DecodeDate(TDateTime ADateTime, Word& AAnnee, Word& AMois, Word& AJour);
void DecodeTime(TDateTime ADateTime, Word& AHeure, Word& AMinute, Word& ASeconde, Word& AMilliseconde);
void DecodeDateTime(TDateTime ADateTime, Word& AAnnee, Word& AMois, Word& AJour, Word& AHeure, Word& AMinute,
                    Word& ASeconde, Word& AMilliseconde);
// The day as "dd/mm/yyyy" (day and month on two digits, the year on four), whatever the
// regional settings: for files and messages whose form is fixed. Raises as DecodeDate does.
String TexteDateJJMMAAAA(TDateTime ADate);
// The day (time of day dropped) and the time of day (day dropped).
TDateTime DateOf(TDateTime ADateTime);
TDateTime TimeOf(TDateTime ADateTime);

// std::chrono: a TDateTime is a local time.
using TTempsLocal = std::chrono::local_time<std::chrono::milliseconds>;
TTempsLocal DateTimeVersTempsLocal(TDateTime ADateTime);
TDateTime TempsLocalVersDateTime(TTempsLocal ATemps);
// Between an instant and the local date-time of this machine's time zone.
TDateTime InstantVersDateTime(std::chrono::system_clock::time_point AInstant);
std::chrono::system_clock::time_point DateTimeVersInstant(TDateTime ADateTime);

// The clock: a function answering the current local date-time.
using THorloge = std::function<TDateTime()>;
// Installs a clock (an empty one restores the system's) and answers the one it replaces.
THorloge DefinirHorloge(THorloge AHorloge);
TDateTime Now();
TDateTime Date();
TDateTime Time();

}  // namespace qv
