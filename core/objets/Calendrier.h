// Calendar routines of the school year.
//
// A school year is counted from its first date (the first day of week 1): weeks are numbered
// from it in steps of 7 days (days before it fall in week 0, -1, ...), and its months are
// numbered from the first date's month as relative months 1 to 13, month 13 being the first
// date's calendar month one year later, up to the day before the first date's day of the month.
//
// Dates are TDateTime values; the routines work on whole days (the integer part, truncated)
// unless said otherwise. Days of the week are numbered 1 = Sunday to 7 = Saturday.
// Integer divisions and remainders truncate towards 0. Month and day names are the French ones.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

using TypeNombreMois = Byte;   // 1..13: a relative month or a calendar month
using TypeNombreJours = Byte;  // 1..31

class TMethodesCalendrier : public TClasseNonInstanciable {
 public:
  // Days of the calendar month (1..12; ERangeError otherwise), February having 29 in leap years.
  static TypeNombreJours NombreJours(Word AAnnee, Integer AMois);

  // ACalendaire: the ISO 8601 week of ADate; otherwise the school week counted from
  // APremiereDate.
  static Integer NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, Boolean ACalendaire);
  // The school week and the day in it: AJour 0 is the first date's day of the week.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, Integer& ASemaine, Integer& AJour);
  // The day AJourSemaine (1 = Sunday) of school week ANumeroSemaine; the first date's time of
  // day is kept.
  static TDateTime Date(Integer ANumeroSemaine, Integer AJourSemaine, TDateTime APremiereDate);
  // The text read as a short date (day, month, year); -1 when it is not one.
  static TDateTime ChaineEnDate(StringView AChaine);

  // Tuesday to Thursday go back to the Monday before, Friday to Sunday forward to the Monday after.
  static TDateTime LundiLePlusProche(TDateTime ADate);
  // The nearest day that is APremierJourSemaine, at most 3 days back or forward.
  static TDateTime PremierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  // The nearest day that ends a week starting on APremierJourSemaine.
  static TDateTime DernierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  // The Monday of the week of 1 September when that day is a Monday to a Wednesday, else the
  // Monday after it; 1 September of the date's year from August on, of the year before until July.
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  // "2011-2012" for any date in 2011.
  static String StrAnneeScolaire(TDateTime ADate);
  static String NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime APremiereDate, Boolean ACalendaire);

  // The calendar month of a relative month.
  static TypeNombreMois NumeroDuMoisDeRang(TDateTime APremiereDate, Integer ARangMois);
  // The 1st of the calendar month of the relative month; with AChercherLundi, the Monday on or
  // before it.
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, Integer ARangMois, Boolean AChercherLundi);
  // The short date text of ADate + 7 x ANombreSemaines.
  static String PlusXSemainesEnChaine(TDateTime ADate, Integer ANombreSemaines);

  // Replaces the two characters after the first space (a month number) by the month's name:
  // "15 03 2012" becomes "15 mars 2012". A month that is not an integer raises EConvertError.
  static void ConvertirLeMoisEnFrancais(String& AChaineDate, Boolean AvecMoisLong, Boolean APremiereLettreMajuscule);
  // The short or long name of the calendar month 1..12 (ERangeError otherwise).
  static String StrNumeroMoisEnFrancais(Integer ANumeroDuMois, Boolean AvecMoisLong, Boolean APremiereLettreMajuscule);

  // The first and last school weeks of relative month AMois (the first raised to 1; with
  // ACorrigerHorsAnnee the last lowered to 52).
  static void CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut, Integer& AFin,
                                           Boolean ACorrigerHorsAnnee);
  // The month week ANumeroSemaine belongs to (the one holding at least four of its days), as a
  // calendar month and a relative month, with that month's first and last weeks (a week keeping
  // only one to three days of a month belongs to the neighbouring month).
  static void CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate,
                                                        Integer& ADebut, Integer& AFin, TypeNombreMois& AMois,
                                                        Integer& ANumeroMois);
  // The year, calendar month and first and last days of a relative month: month 1 starts on the
  // first date, month 13 ends the day before its anniversary (day 0 when it falls on the 1st).
  static void AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Word& AAnnee, TypeNombreMois& AMois,
                           Integer& APremierJour, Integer& ADernierJour);
  static void AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Word& AAnnee, TypeNombreMois& AMois);
  static TypeNombreMois GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate);

  // The short or long name of the day 1 = Sunday .. 7 = Saturday (ERangeError otherwise).
  static String JourSemaineToStr(Integer AJourSemaine, Boolean NomLong);
};

}  // namespace qv
