#include "core/objets/Calendrier.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

using C = TMethodesCalendrier;
namespace chr = std::chrono;

// Dates are built and checked through std::chrono, independently of the routines under test.
TDateTime J(int AAnnee, unsigned AMois, unsigned AJour) {
  const chr::sys_days LJour{chr::year{AAnnee} / chr::month{AMois} / chr::day{AJour}};
  const chr::sys_days LOrigine{chr::year{1899} / chr::December / chr::day{30}};
  return static_cast<TDateTime>((LJour - LOrigine).count());
}

// 1 = Sunday .. 7 = Saturday.
int JourSemaine(TDateTime ADate) {
  const chr::sys_days LOrigine{chr::year{1899} / chr::December / chr::day{30}};
  return static_cast<int>(chr::weekday(LOrigine + chr::days(static_cast<int>(std::trunc(ADate)))).c_encoding()) + 1;
}

TEST(Calendrier, NombreJours) {
  EXPECT_EQ(C::NombreJours(2020, 2), 29);
  EXPECT_EQ(C::NombreJours(2021, 2), 28);
  EXPECT_EQ(C::NombreJours(2000, 2), 29);
  EXPECT_EQ(C::NombreJours(1900, 2), 28);
  EXPECT_EQ(C::NombreJours(2011, 4), 30);
  EXPECT_EQ(C::NombreJours(2011, 12), 31);
  EXPECT_THROW(C::NombreJours(2011, 13), ERangeError);
  EXPECT_THROW(C::NombreJours(2011, 0), ERangeError);
}

TEST(Calendrier, SemaineScolaireEtJour) {
  const TDateTime LPremiere = J(2011, 9, 5);
  struct Cas {
    int FDecalage, FSemaine, FSemaineDeDate, FJour;
  };
  const Cas LCas[] = {{0, 1, 1, 0},    {6, 1, 1, 6},  {7, 2, 2, 0},     {8, 2, 2, 1},
                      {-1, 0, 0, 6},   {-7, 0, 0, 0}, {-8, -1, -1, 6},  {-14, -1, -1, 0}};
  for (const auto& L : LCas) {
    // A time of day on either date does not change the count.
    const TDateTime LDate = LPremiere + L.FDecalage + 0.9;
    EXPECT_EQ(C::NumeroSemaine(LDate, LPremiere + 0.3, false), L.FSemaine) << L.FDecalage;
    Integer LSemaine = 99, LJour = 99;
    C::DateEnSemaineEtJour(LDate, LPremiere, LSemaine, LJour);
    EXPECT_EQ(LSemaine, L.FSemaineDeDate) << L.FDecalage;
    EXPECT_EQ(LJour, L.FJour) << L.FDecalage;
  }
}

TEST(Calendrier, SemaineIsoAuxFinsDAnnee) {
  struct Cas {
    int A;
    unsigned M, D;
    int FSemaine;
  };
  const Cas LCas[] = {
      // 1 January 2015 is a Thursday: it is in week 1, which starts in December 2014.
      {2014, 12, 28, 52}, {2014, 12, 29, 1}, {2015, 1, 1, 1}, {2015, 12, 31, 53},
      // 1 January 2016 is a Friday (and 2016 a leap year): it is still in week 53 of 2015.
      {2016, 1, 1, 53}, {2016, 1, 3, 53}, {2016, 1, 4, 1}, {2016, 2, 29, 9}, {2016, 12, 31, 52},
      // 1 January 2017 is a Sunday: week 52 of 2016.
      {2017, 1, 1, 52}, {2017, 1, 2, 1},
      // 2012, a leap year starting on a Sunday; 2020, a leap year ending on a Thursday.
      {2012, 1, 1, 52}, {2012, 1, 2, 1}, {2012, 12, 31, 1},
      {2020, 2, 29, 9}, {2020, 12, 31, 53}, {2021, 1, 1, 53}, {2021, 1, 3, 53}, {2021, 1, 4, 1},
  };
  for (const auto& L : LCas)
    EXPECT_EQ(C::NumeroSemaine(J(L.A, L.M, L.D) + 0.5, 0, true), L.FSemaine) << L.A << "-" << L.M << "-" << L.D;
  // The school week 18 of a year starting on 5 September 2011 is ISO week 1 of 2012.
  EXPECT_EQ(C::NumeroSemaineEnChaine(18, J(2011, 9, 5), true), u"1");
  EXPECT_EQ(C::NumeroSemaineEnChaine(1, J(2011, 9, 5), true), u"36");
  EXPECT_EQ(C::NumeroSemaineEnChaine(18, J(2011, 9, 5), false), u"18");
}

TEST(Calendrier, DateDUnJourDeSemaine) {
  const TDateTime LLundi = J(2011, 9, 5) + 0.25;  // the time of day is kept
  EXPECT_EQ(C::Date(1, 2, LLundi), LLundi);
  EXPECT_EQ(C::Date(1, 1, LLundi), LLundi + 6);  // Sunday ends the week
  EXPECT_EQ(C::Date(2, 6, LLundi), LLundi + 11);
  EXPECT_EQ(C::Date(0, 2, LLundi), LLundi - 7);
  const TDateTime LMercredi = J(2015, 12, 30);
  EXPECT_EQ(C::Date(1, 4, LMercredi), LMercredi);
  EXPECT_EQ(C::Date(1, 2, LMercredi), J(2016, 1, 4));  // the Monday of the week, after the Wednesday
  EXPECT_EQ(C::Date(1, 6, LMercredi), J(2016, 1, 1));
}

TEST(Calendrier, LundiLePlusProcheAuPassageDeLAn) {
  const TDateTime LDates[] = {J(2015, 12, 28), J(2015, 12, 29), J(2015, 12, 30), J(2015, 12, 31),
                              J(2016, 1, 1),   J(2016, 1, 2),   J(2016, 1, 3)};
  const TDateTime LAttendus[] = {J(2015, 12, 28), J(2015, 12, 28), J(2015, 12, 28), J(2015, 12, 28),
                                 J(2016, 1, 4),   J(2016, 1, 4),   J(2016, 1, 4)};
  for (int I = 0; I < 7; ++I) EXPECT_EQ(C::LundiLePlusProche(LDates[I] + 0.75), LAttendus[I]) << I;
}

// For every day around the ends of the years that matter and every first day of the week, the
// nearest first and last days of a week are that weekday, at most three days away.
TEST(Calendrier, PremierEtDernierJourDeSemaineLesPlusProches) {
  const TDateTime LFinsDAnnee[] = {J(2014, 12, 31), J(2015, 12, 31), J(2016, 12, 31), J(2011, 12, 31),
                                   J(2020, 12, 31)};
  for (TDateTime LFin : LFinsDAnnee)
    for (int LDecalage = -7; LDecalage <= 7; ++LDecalage)
      for (Integer LPremierJour = 1; LPremierJour <= 7; ++LPremierJour) {
        const TDateTime LDate = LFin + LDecalage;
        const TDateTime LPremier = C::PremierJourSemaineLePlusProche(LPremierJour, LDate + 0.5);
        EXPECT_EQ(JourSemaine(LPremier), LPremierJour);
        EXPECT_LE(std::abs(LPremier - LDate), 3);
        const TDateTime LDernier = C::DernierJourSemaineLePlusProche(LPremierJour, LDate);
        EXPECT_EQ(JourSemaine(LDernier), LPremierJour == 1 ? 7 : LPremierJour - 1);
        EXPECT_LE(std::abs(LDernier - LDate), 3);
      }
  // Thursday 31 December 2015: the nearest Sunday is 3 January, the nearest Saturday 2 January.
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(1, J(2015, 12, 31)), J(2016, 1, 3));
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(1, J(2015, 12, 31)), J(2016, 1, 2));
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(2, J(2015, 12, 30)), J(2015, 12, 27));
}

TEST(Calendrier, PremierJourAnneeScolaireParDefaut) {
  struct Cas {
    TDateTime FDate, FAttendu;
  };
  const Cas LCas[] = {
      {J(2011, 8, 1), J(2011, 9, 5)},    // 1 September 2011 is a Thursday
      {J(2012, 7, 31), J(2011, 9, 5)},   // until July, the year started the September before
      {J(2011, 12, 25), J(2011, 9, 5)},
      {J(2014, 9, 20), J(2014, 9, 1)},   // a Monday
      {J(2015, 8, 20), J(2015, 8, 31)},  // a Tuesday: the Monday before
      {J(2010, 10, 1), J(2010, 8, 30)},  // a Wednesday
      {J(2012, 8, 1), J(2012, 9, 3)},    // a Saturday
      {J(2014, 1, 15), J(2013, 9, 2)},   // a Sunday
  };
  for (const auto& L : LCas) EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(L.FDate + 0.5), L.FAttendu) << L.FDate;
  EXPECT_EQ(C::StrAnneeScolaire(J(2012, 3, 15)), u"2012-2013");
  EXPECT_EQ(C::StrAnneeScolaire(J(2011, 12, 31)), u"2011-2012");
}

TEST(Calendrier, MoisRelatifs) {
  const TDateTime LPremiere = J(2011, 9, 5);
  EXPECT_EQ(C::NumeroDuMoisDeRang(LPremiere, 1), 9);
  EXPECT_EQ(C::NumeroDuMoisDeRang(LPremiere, 4), 12);
  EXPECT_EQ(C::NumeroDuMoisDeRang(LPremiere, 5), 1);
  EXPECT_EQ(C::GetNumeroMoisAbsolu(5, LPremiere), 1);

  struct Cas {
    Integer FRang;
    Word FAnnee;
    TypeNombreMois FMois;
    Integer FPremier, FDernier;
  };
  const Cas LCas[] = {{1, 2011, 9, 5, 30}, {4, 2011, 12, 1, 31}, {5, 2012, 1, 1, 31},
                      {6, 2012, 2, 1, 29} /* leap year */, {13, 2012, 9, 1, 4}};
  for (const auto& L : LCas) {
    Word LAnnee = 0;
    TypeNombreMois LMois = 0;
    Integer LPremier = 0, LDernier = 0;
    C::AnalyserMois(L.FRang, LPremiere, LAnnee, LMois, LPremier, LDernier);
    EXPECT_EQ(LAnnee, L.FAnnee) << L.FRang;
    EXPECT_EQ(LMois, L.FMois) << L.FRang;
    EXPECT_EQ(LPremier, L.FPremier) << L.FRang;
    EXPECT_EQ(LDernier, L.FDernier) << L.FRang;
  }
  // A year starting on the 1st has an empty month 13.
  Word LAnnee;
  TypeNombreMois LMois;
  Integer LPremier, LDernier;
  C::AnalyserMois(13, J(2011, 9, 1), LAnnee, LMois, LPremier, LDernier);
  EXPECT_EQ(LDernier, 0);

  const TDateTime LDebut2015 = J(2015, 9, 7);
  EXPECT_EQ(C::PremierJourDuMois(LDebut2015, 5, false), J(2016, 1, 1));
  EXPECT_EQ(C::PremierJourDuMois(LDebut2015, 5, true), J(2015, 12, 28));  // 1 January 2016 is a Friday
  EXPECT_EQ(C::PremierJourDuMois(LDebut2015, 1, true), J(2015, 8, 31));
  EXPECT_EQ(C::PremierJourDuMois(LDebut2015, 2, true), J(2015, 9, 28));
}

TEST(Calendrier, SemainesDUnMois) {
  const TDateTime LPremiere = J(2011, 9, 5);
  Integer LDebut, LFin;
  C::CalculerSemainesDuMoisNumero(1, LPremiere, LDebut, LFin, true);
  EXPECT_EQ(LDebut, 1);  // 1 September is before the first date
  EXPECT_EQ(LFin, 4);
  C::CalculerSemainesDuMoisNumero(5, LPremiere, LDebut, LFin, true);
  EXPECT_EQ(LDebut, 17);
  EXPECT_EQ(LFin, 22);
  C::CalculerSemainesDuMoisNumero(13, LPremiere, LDebut, LFin, false);
  EXPECT_EQ(LFin, 56);
  C::CalculerSemainesDuMoisNumero(13, LPremiere, LDebut, LFin, true);
  EXPECT_EQ(LFin, 52);
}

TEST(Calendrier, MoisDUneSemaine) {
  struct Cas {
    Integer FSemaine, FDebut, FFin;
    TypeNombreMois FMois;
    Integer FRang;
  };
  // The year starting on 5 September 2011: October 2011 starts on a Saturday and ends on a
  // Monday; December 2011 takes the week of 28 November; January 2012 starts on a Sunday and
  // ends on a Tuesday.
  const Cas LCas[] = {{1, 1, 4, 9, 1},    {5, 5, 8, 10, 2},   {13, 13, 17, 12, 4},
                      {17, 13, 17, 12, 4}, {18, 18, 21, 1, 5}, {52, 48, 52, 8, 12}};
  for (const auto& L : LCas) {
    Integer LDebut = 0, LFin = 0, LRang = 0;
    TypeNombreMois LMois = 0;
    C::CalculerSemainesEtMoisPourLaSemaineNumero(L.FSemaine, J(2011, 9, 5), LDebut, LFin, LMois, LRang);
    EXPECT_EQ(LDebut, L.FDebut) << L.FSemaine;
    EXPECT_EQ(LFin, L.FFin) << L.FSemaine;
    EXPECT_EQ(LMois, L.FMois) << L.FSemaine;
    EXPECT_EQ(LRang, L.FRang) << L.FSemaine;
  }
}

// Over whole school years (starting on the default first day, in years whose ends fall on
// different weekdays), every week lies in the range of its month, that month holds at least four
// of its days, and the months' ranges follow each other without gap or overlap.
TEST(Calendrier, MoisDesSemainesSurDesAnneesEntieres) {
  for (int LAnnee : {2011, 2014, 2015, 2016, 2019, 2020}) {
    const TDateTime LPremiere = C::PremierJourAnneeScolaireParDefaut(J(LAnnee, 9, 15));
    Integer LFinPrecedente = 0;
    for (Integer N = 1; N <= 52; ++N) {
      Integer LDebut, LFin, LRang;
      TypeNombreMois LMois;
      C::CalculerSemainesEtMoisPourLaSemaineNumero(N, LPremiere, LDebut, LFin, LMois, LRang);
      EXPECT_LE(LDebut, N) << LAnnee << " semaine " << N;
      EXPECT_GE(LFin, N) << LAnnee << " semaine " << N;
      if (N > LFinPrecedente) {
        EXPECT_EQ(LDebut, LFinPrecedente + 1) << LAnnee << " semaine " << N;
        LFinPrecedente = LFin;
      }
      int LJoursDuMois = 0;
      for (int D = 0; D < 7; ++D) {
        Word A;
        TypeNombreMois M;
        C::AnalyserMois(1, LPremiere + 7 * (N - 1) + D, A, M);
        LJoursDuMois += M == LMois;
      }
      EXPECT_GE(LJoursDuMois, 4) << LAnnee << " semaine " << N;
    }
    EXPECT_EQ(LFinPrecedente, 52) << LAnnee;
  }
}

TEST(Calendrier, NomsFrancais) {
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(1, true, true), u"Janvier");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, false, false), u"août");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, true), u"Févr.");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(12, true, false), u"décembre");
  EXPECT_THROW(C::StrNumeroMoisEnFrancais(13, true, false), ERangeError);
  EXPECT_EQ(C::JourSemaineToStr(2, true), u"lundi");
  EXPECT_EQ(C::JourSemaineToStr(1, false), u"dim.");
  EXPECT_EQ(C::JourSemaineToStr(7, true), u"samedi");
  EXPECT_THROW(C::JourSemaineToStr(0, true), ERangeError);

  String S = u"15 03 2012";
  C::ConvertirLeMoisEnFrancais(S, true, false);
  EXPECT_EQ(S, u"15 mars 2012");
  S = u"1 08 2012";
  C::ConvertirLeMoisEnFrancais(S, false, true);
  EXPECT_EQ(S, u"1 Août 2012");
  S = u"03/2012";  // no space: the month is read at the start
  C::ConvertirLeMoisEnFrancais(S, true, false);
  EXPECT_EQ(S, u"mars/2012");
  S = u"15 xx 2012";
  EXPECT_THROW(C::ConvertirLeMoisEnFrancais(S, true, false), EConvertError);
  S = u"15 ";
  EXPECT_THROW(C::ConvertirLeMoisEnFrancais(S, true, false), EConvertError);
}

TEST(Calendrier, TextesDeDates) {
  EXPECT_EQ(C::ChaineEnDate(u"15/03/2012"), J(2012, 3, 15));
  EXPECT_EQ(C::ChaineEnDate(u" 1/9/2011 "), J(2011, 9, 1));
  EXPECT_EQ(C::ChaineEnDate(u"29/02/2012"), J(2012, 2, 29));
  for (const char16_t* LTexte : {u"29/02/2011", u"abc", u"", u"15/03", u"15/13/2012", u"15/03/2012x", u"15-03-2012",
                                 u"123/03/2012", u"15/03/12"})
    EXPECT_EQ(C::ChaineEnDate(LTexte), -1) << StringVersUtf8(LTexte);
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(2011, 12, 26) + 0.5, 1), u"02/01/2012");
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(2012, 1, 2), -1), u"26/12/2011");
}

TEST(Calendrier, DateHorsLimitesRefusee) {
  EXPECT_THROW(C::NumeroSemaine(std::nan(""), 0, true), EConvertError);
  EXPECT_THROW(C::StrAnneeScolaire(1e12), EConvertError);
  EXPECT_THROW(C::LundiLePlusProche(-1e9), EConvertError);
}

// Days are whole days truncated towards 0, also before 1899-12-30 and at both ends of the range
// (a time of day just before midnight stays on its day).
TEST(Calendrier, JoursAuxLimitesEtAvant1899) {
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(1, 1, 1), 0), u"01/01/0001");
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(1, 1, 1) - 0.5, 0), u"01/01/0001");
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(9999, 12, 31) + 0.9999999, 0), u"31/12/9999");
  EXPECT_EQ(C::PlusXSemainesEnChaine(-1.25, 0), u"29/12/1899");
  EXPECT_EQ(C::PlusXSemainesEnChaine(J(2012, 3, 15) + 0.9999999, 0), u"15/03/2012");
  EXPECT_THROW(C::PlusXSemainesEnChaine(J(9999, 12, 31), 1), EConvertError);
  EXPECT_THROW(C::PlusXSemainesEnChaine(J(1, 1, 1), -1), EConvertError);
  EXPECT_EQ(C::PremierJourDuMois(J(9998, 12, 1), 13, false), J(9999, 12, 1));
}

}  // namespace
}  // namespace qv
