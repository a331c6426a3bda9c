/*
 * Checks how TCustomTime converts durations between minutes, hundredths of an hour, seconds,
 * TDateTime values and text, in both directions. The expected values fix the rounding of each
 * path, which differs between functions: some go to the nearest, others truncate or send an exact
 * half down. The functions are called without an object, and some of them rewrite the String they
 * are given. The clock is the one shared state, replaced and put back by the test that reads it.
 */
#include "core/objets/Times.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

using T = TCustomTime;

// A minute is 100/60 of a hundredth, so conversions are rounded and do not always come back: 1
// hundredth gives 1 minute, which gives 2 hundredths.
TEST(Times, ConversionsMinutesCentiemes) {
  EXPECT_EQ(T::MinuteToCentihour(1), 2);  // 1.67 to the nearest
  EXPECT_EQ(T::MinuteToCentihour(90), 150);
  EXPECT_EQ(T::MinuteToCentihour(-90), -150);
  EXPECT_EQ(T::CentihourToMinute(1), 1);  // 0.6 to the nearest
  EXPECT_EQ(T::CentihourToMinute(150), 90);
  EXPECT_EQ(T::CentihourToMinute(-175), -105);
  EXPECT_DOUBLE_EQ(T::MinuteToHour(90), 1.5);
}

TEST(Times, HeuresDuJour) {
  // A TDateTime counts days, so 24h00 is accepted and is 1.0. Sixty minutes are refused rather
  // than carried.
  EXPECT_EQ(T::EncoderHeures(24, 0), 1.0);
  EXPECT_EQ(T::EncoderHeures(0, 0), 0.0);
  EXPECT_EQ(T::EncoderHeures(12, 0), 0.5);
  EXPECT_THROW(T::EncoderHeures(8, 60), EConvertError);
  EXPECT_EQ(T::MinutesEnDateTime(1440), 1.0);
  EXPECT_EQ(T::MinutesEnDateTime(510), EncodeTime(8, 30, 0, 0));
  EXPECT_EQ(T::DateTimeEnMinutes(EncodeDateTime(2024, 9, 2, 8, 30, 59, 0)), 510);  // seconds dropped

  const TDateTime Debut = EncodeDateTime(2024, 9, 2, 8, 0, 0, 0);
  // The gap has no sign, whichever date comes first: one day and 1h30 is 1440 + 90, the 40 seconds
  // being dropped.
  EXPECT_EQ(T::DifferenceDateTime(Debut, EncodeDateTime(2024, 9, 3, 9, 30, 40, 0)), 1440 + 90);
  EXPECT_EQ(T::DifferenceDateTime(EncodeDateTime(2024, 9, 3, 9, 30, 40, 0), Debut), 1440 + 90);
  // The result is in hundredths of a second, not milliseconds: 62.34 seconds give 6234. The next
  // line spans a million days, too many for an Integer, and saturates.
  EXPECT_EQ(T::DifferenceDateTimeMS(Debut, EncodeDateTime(2024, 9, 2, 8, 1, 2, 340)), 6234);
  EXPECT_EQ(T::DifferenceDateTimeMS(0, 1e6), std::numeric_limits<Integer>::max());
}

TEST(Times, DateTimeExecutionLitLHorloge) {
  const TDateTime Fixe = EncodeDateTime(2024, 9, 2, 8, 30, 0, 0);
  THorloge Precedente = DefinirHorloge([Fixe] { return Fixe; });
  // An infinite date is replaced by the clock's reading; another value comes back unchanged.
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(INFINITY), Fixe);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(45000.5), 45000.5);
  // Without this, later tests would go on reading the fixed instant.
  DefinirHorloge(std::move(Precedente));
}

TEST(Times, TextesDesHeures) {
  EXPECT_EQ(T::MinuteToString(90), u"1h30");
  EXPECT_EQ(T::MinuteToString(5), u"0h05");
  EXPECT_EQ(T::MinuteToString(-75), u"-1h15");
  EXPECT_EQ(T::MinuteToString(510), u"8h30");

  struct Cas {
    Integer Centiemes;
    const char16_t* Normal;
    const char16_t* Minimise;
  };
  // The minimised form drops final zeros, and the comma when nothing follows it; the zero of 1,05
  // is not final and stays.
  for (const Cas& C : {Cas{150, u"1,50", u"1,5"}, Cas{100, u"1,00", u"1"}, Cas{105, u"1,05", u"1,05"},
                       Cas{7, u"0,07", u"0,07"}, Cas{-850, u"-8,50", u"-8,5"}}) {
    EXPECT_EQ(T::CentihourToString(C.Centiemes), C.Normal);
    EXPECT_EQ(T::CentihourToString(C.Centiemes, true), C.Minimise);
  }

  // The value is in hundredths of an hour: 850 is 8.5 hours. The second argument asks for the
  // decimal form, the third for the separator.
  EXPECT_EQ(T::HeureEnChaine(850, false, true), u"8h30");
  EXPECT_EQ(T::HeureEnChaine(850, true, true), u"8,50");
  EXPECT_EQ(T::HeureEnChaine(850, false, true, u":"), u"8:30");
  EXPECT_EQ(T::HeureEnChaine(850, false, false), u"830");
  EXPECT_EQ(T::HeureEnChaine(-101, false, true), u"-1h01");  // 0.6 minute to the nearest
  EXPECT_EQ(T::DureeEnChaineSelonFormat(90, false, false), u"1h30");
  EXPECT_EQ(T::DureeEnChaineSelonFormat(90, false, true), u"1,50");
  // The first flag says that the duration is in hundredths: 175 is 1.75 hours, so 1h45. The two
  // calls above pass minutes.
  EXPECT_EQ(T::DureeEnChaineSelonFormat(175, true, false), u"1h45");
}

TEST(Times, TempsEnChaine) {
  String R;
  // 90 minutes and exactly 30 seconds stay 90 minutes; one more second makes 91.
  T::TempsEnChaine(5430, u"0", false, false, R);
  EXPECT_EQ(R, u"01h30");
  T::TempsEnChaine(5431, u"0", false, false, R);
  EXPECT_EQ(R, u"01h31");
  T::TempsEnChaine(5400, u"", true, false, R);
  EXPECT_EQ(R, u"1,50");
  T::TempsEnChaine(5400, u"", false, true, R);
  EXPECT_EQ(R, u"1h30mn00s");
  T::TempsEnChaine(-5400, u"0", false, false, R, u":");
  EXPECT_EQ(R, u"-01:30");
  T::TempsEnChaine(Int64(1234) * 3600 + 60, u"0", false, false, R, u"", true);
  EXPECT_EQ(R, u"01 234h01");  // the leading group is below 10
  // Groups after the first keep their three digits, so the zeros of 1000005 are not lost.
  T::TempsEnChaine(Int64(1000005) * 3600, u"0", false, false, R, u"", true);
  EXPECT_EQ(R, u"01 000 005h00");
  // Hours are a duration and do not wrap at 24.
  T::TempsEnChaine(Int64(36) * 3600, u"0", false, false, R);
  EXPECT_EQ(R, u"36h00");
}

TEST(Times, DureePlaceEnChaine) {
  // 10000 thousandths are 10 places; at 4 places an hour that makes 2.5 hours.
  EXPECT_EQ(T::DureePlaceEnChaine(true, 4, 10000), u"02h30");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 4, 10000), u"2,50");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 4, -10000), u"-2,50");
  // Thousandths of a place at 1 place an hour: 333 are 0.333 hour.
  EXPECT_EQ(T::DureePlaceEnChaine(false, 1, 333), u"0,33");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 1, 335), u"0,33");  // exactly half does not go up
  EXPECT_EQ(T::DureePlaceEnChaine(false, 1, 336), u"0,34");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 1, 1996), u"2,00");  // 100 hundredths carry
  // A product beyond 32 bits is computed without overflow.
  EXPECT_EQ(T::DureePlaceEnChaine(true, 1, 2000000000), u"2000000h00");
  // The rate is the divisor, and a zero rate raises a range error rather than a division error.
  EXPECT_THROW(T::DureePlaceEnChaine(true, 0, 10), ERangeError);
}

TEST(Times, MasquesEtFormaterHeure) {
  struct Cas {
    const char16_t* Masque;
    uint64_t Valeur;
    const char16_t* Attendu;
  };
  // Digits fill the mask from the right. A 0 pads with a zero, a # with a space, a * takes all the
  // digits left, and the leftmost position takes any excess. A bracketed part appears only if
  // digits remain for it: with [0h]00, 512 puts 12 in the zeros and 5 in the brackets, while 0
  // drops the brackets whole.
  const Cas LCas[] = {
      {u"00", 7, u"07"},       {u"0", 1234, u"1234"}, {u"##", 7, u" 7"},  {u"##0", 0, u"  0"},
      {u"*", 0, u""},          {u"*", 1234, u"1234"}, {u"0*", 0, u"0"},   {u"x*y", 42, u"x42y"},
      {u"[0h]00", 0, u"00"},   {u"[0h]00", 512, u"5h12"}, {u"[[0]:0]0", 5, u"5"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(T::FormaterNombreSelonMasque(C.Masque, C.Valeur), C.Attendu) << C.Valeur;

  EXPECT_EQ(T::FormaterHeure(8 * 3600 + 30 * 60 + 5, T::FH_HeuresMinutesSecondes, u":"), u"8:30:05");
  EXPECT_EQ(T::FormaterHeure(8 * 3600 + 30 * 60 + 5, T::FH_HeuresMinutes, u"h"), u"8h30");
  EXPECT_EQ(T::FormaterHeure(-(8 * 3600 + 30 * 60), T::FH_HeuresMinutes, u"h", u"00"), u"-08h30");
  EXPECT_EQ(T::FormaterHeure(8 * 3600 + 45 * 60, T::FH_CentiemesHeures, u""), u"8,75");
  // 59 seconds are 1.64 hundredths of an hour, cut to 1 and not rounded to 2.
  EXPECT_EQ(T::FormaterHeure(8 * 3600 + 59, T::FH_CentiemesHeures, u"."), u"8.01");
}

TEST(Times, LectureDesTextes) {
  EXPECT_EQ(T::StringToMinute(u"1h30"), 90);
  EXPECT_EQ(T::StringToMinute(u"-1h30"), -90);
  // Without a separator the number is read as minutes, not hours.
  EXPECT_EQ(T::StringToMinute(u"45"), 45);
  EXPECT_EQ(T::StringToMinute(u"1.30"), 90);  // foreign separator
  EXPECT_EQ(T::StringToMinute(u"h45"), 45);
  EXPECT_EQ(T::StringToMinute(u"1h75"), 135);  // minutes of 60 or more add up
  // Refused: a missing part, a letter among the digits, a second separator, and hours too large,
  // either as a number or once multiplied by 60 (99999999 * 60 exceeds 32 bits). Only the base
  // exception class is checked.
  for (const char16_t* Faux : {u"8h", u"", u"ah30", u"8h3O", u"8h30.5", u"99999999999h00", u"99999999h00"})
    EXPECT_THROW(T::StringToMinute(Faux), Exception) << StringVersUtf8(Faux);

  EXPECT_EQ(T::StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(T::StringToCentihour(u"-2,25"), -225);
  EXPECT_EQ(T::StringToCentihour(u",75"), 75);
  // Without a comma the digits are hundredths: 3 is 0.03 hour, not 3 hours.
  EXPECT_EQ(T::StringToCentihour(u"3"), 3);
  EXPECT_THROW(T::StringToCentihour(u"1.50"), EConvertError);
}

TEST(Times, ChampsSaisis) {
  struct Cas {
    const char16_t* Champ;
    bool Valide;
    const char16_t* Apres;
  };
  // The field is five characters wide, and a valid one is rewritten in place: hours are aligned
  // right, missing hours become 0 and missing minutes 00. A lone minute digit is the tens, so "
  // h3 " becomes 0h30. A four-character text is refused even if it reads well.
  const Cas LCas[] = {
      {u"8 h30", true, u" 8h30"}, {u"08h30", true, u"08h30"}, {u"23H59", true, u"23H59"},
      {u" 8h  ", true, u" 8h00"}, {u"  h3 ", true, u" 0h30"}, {u"24h00", false, nullptr},
      {u"12x30", false, nullptr}, {u"  h  ", false, nullptr}, {u"12h60", false, nullptr},
      {u"12h3a", false, nullptr}, {u"8h30", false, nullptr},
  };
  for (const auto& C : LCas) {
    String Champ = C.Champ;
    EXPECT_EQ(T::ValideTime(Champ), C.Valide) << StringVersUtf8(C.Champ);
    // Only accepted fields are compared; the content left in a refused one is not checked.
    if (C.Apres) {
      EXPECT_EQ(Champ, C.Apres);
    }
  }
  // A field with nothing but its separator is cleared, while a partly filled one is left as typed.
  String Vide = u"  h  ";
  EXPECT_TRUE(T::EmptyTime(Vide));
  EXPECT_EQ(Vide, u"");
  String Plein = u" 8h  ";
  EXPECT_FALSE(T::EmptyTime(Plein));
  EXPECT_EQ(Plein, u" 8h  ");
}

}  // namespace
}  // namespace qv
