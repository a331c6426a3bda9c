/*
 * Converts date-times, stored as days since 1899-12-30 with the time of day as a fraction, to and
 * from calendar fields, local time and system instants, and gives the current time. Reading a
 * value starts in Decomposer, which checks its range and rounds it to whole milliseconds; Composer
 * does the reverse for a day and its milliseconds. Now asks the clock set by DefinirHorloge, or
 * the system's when there is none.
 */
#include "core/base/DateHeure.h"

#include <cstdio>

#include <time.h>

#include <atomic>
#include <cmath>
#include <mutex>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SErreurEncodageDate, u"Argument incorrect pour l'encodage de la date")
QV_RESOURCESTRING(SErreurEncodageHeure, u"Argument incorrect pour l'encodage de l'heure")
QV_RESOURCESTRING(SDateHeureInvalide, u"'%s' n'est pas une date et heure correcte")

namespace {

using namespace std::chrono;

// 1899-12-30 as a count of days of the civil calendar.
constexpr days KOrigine = sys_days(year(1899) / December / 30).time_since_epoch();

// The day and the milliseconds of the time of day, as the stored value means them.
struct TJourEtHeure {
  Int64 FJour;
  Int64 FMillisecondes;
};

TJourEtHeure Decomposer(TDateTime ADateTime) {
  // The finite test is needed for NaN, which would pass both range comparisons.
  if (!std::isfinite(ADateTime) || ADateTime < static_cast<double>(PremierJourDateTime) - 1 ||
      ADateTime > static_cast<double>(DernierJourDateTime) + 1)
    throw EConvertError(Texte(SDateHeureInvalide, {FormaterFlottantGeneral(ADateTime)}));
  const double Jour = std::trunc(ADateTime);
  // The fraction counts forward from midnight even before the origin: -1.25 is day -1 at 06:00,
  // not day -2 at 18:00.
  Int64 Ms = std::llround(std::fabs(ADateTime - Jour) * MSecsPerDay);
  Int64 J = static_cast<Int64>(Jour);
  if (Ms >= MSecsPerDay) {  // rounded up to the next midnight
    Ms -= MSecsPerDay;
    J += ADateTime >= 0 ? 1 : -1;
  }
  return {J, Ms};
}

TDateTime Composer(Int64 AJour, Int64 AMillisecondes) {
  const double Fraction = static_cast<double>(AMillisecondes) / MSecsPerDay;
  // Mirror of Decomposer: before the origin the fraction is subtracted, so day -1 at 06:00 gives
  // -1.25.
  return AJour >= 0 ? static_cast<double>(AJour) + Fraction : static_cast<double>(AJour) - Fraction;
}

std::mutex GVerrouHorloge;
THorloge GHorloge;
// Whether GHorloge holds a clock; set under the lock, read without it so that the system's
// clock costs no lock and no copy.
std::atomic<bool> GHorlogeInstallee{false};

TDateTime HorlogeSysteme() { return InstantVersDateTime(system_clock::now()); }

}  // namespace

bool TryEncodeDate(Word AAnnee, Word AMois, Word AJour, TDateTime& ADate) {
  const year_month_day D{year(AAnnee), month(AMois), day(AJour)};
  if (AAnnee < 1 || AAnnee > 9999 || !D.ok()) return false;
  // 1899-12-30 gives 0 and 1900-01-01 gives 2; earlier dates are negative. ADate is left untouched
  // when the date is refused.
  ADate = static_cast<double>((sys_days(D).time_since_epoch() - KOrigine).count());
  return true;
}

bool TryEncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilliseconde, TDateTime& AHeureDuJour) {
  if (AHeure > 23 || AMinute > 59 || ASeconde > 59 || AMilliseconde > 999) return false;
  // 06:00 is 21600000 ms, hence 0.25.
  AHeureDuJour = static_cast<double>(((AHeure * 60 + AMinute) * 60 + ASeconde) * 1000 + AMilliseconde) / MSecsPerDay;
  return true;
}

TDateTime EncodeDate(Word AAnnee, Word AMois, Word AJour) {
  TDateTime R;
  if (!TryEncodeDate(AAnnee, AMois, AJour, R)) throw EConvertError(Texte(SErreurEncodageDate));
  return R;
}

TDateTime EncodeTime(Word AHeure, Word AMinute, Word ASeconde, Word AMilliseconde) {
  TDateTime R;
  if (!TryEncodeTime(AHeure, AMinute, ASeconde, AMilliseconde, R)) throw EConvertError(Texte(SErreurEncodageHeure));
  return R;
}

TDateTime EncodeDateTime(Word AAnnee, Word AMois, Word AJour, Word AHeure, Word AMinute, Word ASeconde,
                         Word AMilliseconde) {
  const TDateTime J = EncodeDate(AAnnee, AMois, AJour);
  const TDateTime H = EncodeTime(AHeure, AMinute, ASeconde, AMilliseconde);
  // Adding J and H would be wrong before the origin: day -1 at 06:00 would give -0.75, which reads
  // back as day 0 at 18:00.
  return Composer(static_cast<Int64>(J), std::llround(H * MSecsPerDay));
}

void DecodeDate(TDateTime ADateTime, Word& AAnnee, Word& AMois, Word& AJour) {
  const year_month_day D{sys_days(KOrigine + days(Decomposer(ADateTime).FJour))};
  AAnnee = static_cast<Word>(static_cast<int>(D.year()));
  AMois = static_cast<Word>(static_cast<unsigned>(D.month()));
  AJour = static_cast<Word>(static_cast<unsigned>(D.day()));
}

String TexteDateJJMMAAAA(TDateTime ADate) {
  Word A = 0, M = 0, J = 0;
  DecodeDate(ADate, A, M, J);
  char Texte[16];
  const int N = std::snprintf(Texte, sizeof Texte, "%02u/%02u/%04u", unsigned(J), unsigned(M), unsigned(A));
  return String(Texte, Texte + N);
}

void DecodeTime(TDateTime ADateTime, Word& AHeure, Word& AMinute, Word& ASeconde, Word& AMilliseconde) {
  // 45296789 ms gives 12, 34, 56 and 789.
  const Int64 Ms = Decomposer(ADateTime).FMillisecondes;
  AHeure = static_cast<Word>(Ms / 3600000);
  AMinute = static_cast<Word>(Ms / 60000 % 60);
  ASeconde = static_cast<Word>(Ms / 1000 % 60);
  AMilliseconde = static_cast<Word>(Ms % 1000);
}

void DecodeDateTime(TDateTime ADateTime, Word& AAnnee, Word& AMois, Word& AJour, Word& AHeure, Word& AMinute,
                    Word& ASeconde, Word& AMilliseconde) {
  // Both calls round the same value through Decomposer, so date and time agree: a 2024 value
  // within half a millisecond of midnight reads as 00:00 of the next day in both.
  DecodeDate(ADateTime, AAnnee, AMois, AJour);
  DecodeTime(ADateTime, AHeure, AMinute, ASeconde, AMilliseconde);
}

TDateTime DateOf(TDateTime ADateTime) { return static_cast<double>(Decomposer(ADateTime).FJour); }

// The result is not negative even before the origin: -1.25 gives 0.25.
TDateTime TimeOf(TDateTime ADateTime) {
  return static_cast<double>(Decomposer(ADateTime).FMillisecondes) / MSecsPerDay;
}

TTempsLocal DateTimeVersTempsLocal(TDateTime ADateTime) {
  const TJourEtHeure D = Decomposer(ADateTime);
  return TTempsLocal(duration_cast<milliseconds>(KOrigine + days(D.FJour)) + milliseconds(D.FMillisecondes));
}

TDateTime TempsLocalVersDateTime(TTempsLocal ATemps) {
  // floor, not a truncation towards zero, keeps the remainder within the day before 1970:
  // 1969-12-31 18:00 is day -1 plus 18 hours.
  const auto Jour = floor<days>(ATemps);
  return Composer((Jour.time_since_epoch() - KOrigine).count(), (ATemps - Jour).count());
}

TDateTime InstantVersDateTime(system_clock::time_point AInstant) {
  const auto Ms = floor<milliseconds>(AInstant);
  const time_t Secondes = system_clock::to_time_t(floor<seconds>(Ms));
  struct tm Local {};
  if (!localtime_r(&Secondes, &Local)) throw EConvertError(Texte(SErreurEncodageDate));
  // The offset from UTC in force at that instant, summer time included, not today's.
  const auto Decalage = seconds(Local.tm_gmtoff);
  return TempsLocalVersDateTime(TTempsLocal(Ms.time_since_epoch() + Decalage));
}

system_clock::time_point DateTimeVersInstant(TDateTime ADateTime) {
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(ADateTime, A, M, J, H, Mi, S, Ms);
  struct tm Local {};
  // struct tm counts years from 1900 and months from 0.
  Local.tm_year = A - 1900;
  Local.tm_mon = M - 1;
  Local.tm_mday = J;
  Local.tm_hour = H;
  Local.tm_min = Mi;
  Local.tm_sec = S;
  Local.tm_isdst = -1;  // the machine's rule for that day
  const time_t T = mktime(&Local);
  // struct tm stops at seconds, so the milliseconds are added afterwards.
  return system_clock::from_time_t(T) + milliseconds(Ms);
}

// Returns the clock that was in place, so that a caller can restore it; an empty THorloge brings
// the system's clock back.
THorloge DefinirHorloge(THorloge AHorloge) {
  std::lock_guard Verrou(GVerrouHorloge);
  std::swap(GHorloge, AHorloge);
  GHorlogeInstallee.store(static_cast<bool>(GHorloge), std::memory_order_release);
  return AHorloge;
}

TDateTime Now() {
  if (!GHorlogeInstallee.load(std::memory_order_acquire)) return HorlogeSysteme();
  // The clock is copied under the lock but called outside it, so it may itself call Now or
  // DefinirHorloge without deadlock.
  THorloge H;
  {
    std::lock_guard Verrou(GVerrouHorloge);
    H = GHorloge;
  }
  // Tested again because the clock may have been removed between the reading of the flag and the
  // lock.
  return H ? H() : HorlogeSysteme();
}

// Date and Time each read the clock, so a pair of calls can straddle midnight; split a single Now
// when both must agree.
TDateTime Date() { return DateOf(Now()); }

TDateTime Time() { return TimeOf(Now()); }

}  // namespace qv
