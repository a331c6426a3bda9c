// Times of day, minutes and hundredths of an hour (centihours) and their texts, as the
// timetable writes them: 8h30 with the hour letter, 8,50 with the hundredths separator.
//
// Units: a centihour value is an integer number of hundredths of an hour (150 is one hour and
// a half); minutes and seconds are integers; date-times are TDateTime (core/base/DateHeure.h); the
// infinite value stands for a time not given. Negative values keep their sign; the
// computations use the absolute value.
#pragma once

#include "core/base/DateHeure.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

class TCustomTime : public TClasseNonInstanciable {
 public:
  enum TypeFormatHeure { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

  // Program-wide settings, filled on first use: the hour letter "h", the hundredths separator
  // (the locale's decimal separator, FormatSettings()), "mn" and "s".
  struct TReglages {
    WideChar FLettreHeure;
    WideChar FSeparateurCentiemes;
    String FAbreviationMinute;
    String FLettreSeconde;
  };
  static TReglages& Reglages();
  // "." while the hour letter is "h", else "h": the other way people type a time (1.30).
  static WideChar SeparateurHeureEtranger();

  // Conversions.
  static Integer MinuteToCentihour(Integer AMinutes);
  static Integer CentihourToMinute(Integer ACentihours);
  static Double MinuteToHour(Integer AMinutes);
  // The time of day; hours above 23 give 1.0 (midnight at the end of the day); minutes above
  // 59 raise EConvertError.
  static TDateTime EncoderHeures(Word AHeures, Word AMinutes);
  static Integer DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(Integer AMinutes);
  // Whole minutes between two date-times (days taken modulo 65,536; seconds dropped).
  static Integer DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Hundredths of a second between two date-times (the largest Integer when longer).
  static Integer DifferenceDateTimeMS(TDateTime D1, TDateTime D2);

  // Texts from numbers.
  static String MinuteToString(Integer AMinutes);
  static String CentihourToString(Integer ACentihours, bool AMinimiser = false);
  static String HeureEnChaine(Integer AHeureCentieme, bool AEnCentiemes, bool AFormat, StringView ACarSepar = {});
  static String DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme, bool AFormatCentieme);
  static void TempsEnChaine(Int64 ASecondes, StringView ARemplissage, bool AEnCentiemes, bool AAvecMn,
                            String& AChaine, StringView ACaracHeure = {}, bool AAvecSepMilliers = false);
  static String DureePlaceEnChaine(bool AEnHeure, Integer APlacesHeure, Integer ANbPlaces);
  static String FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur,
                              StringView AStrFormatH = {}, StringView AStrFormatM = {},
                              StringView AStrFormatS = {});
  // Mask characters, read from the last: "0" a digit, "#" a digit or a blank once the value is
  // exhausted, "*" every remaining digit, "[...]" a section written only while digits remain;
  // any other character is written as it is.
  static String FormaterNombreSelonMasque(StringView AMasque, uint64_t AValeur);

  // Numbers from texts; a part that is not a decimal integer raises EConvertError.
  static Integer StringToMinute(StringView AChaine);
  static Integer StringToCentihour(StringView AChaine);

  // Typed time fields: five characters, two for hours, the hour letter, two for minutes, blanks
  // where nothing was typed. ValideTime completes the blanks it accepts; a field of another
  // length is not valid.
  static bool ValideTime(String& AChaine, WideChar AAbreviationHeure);
  static bool ValideTime(String& AChaine);
  // True, and the field emptied, when nothing was typed (characters 1, 2, 4 and 5 blanks).
  static bool EmptyTime(String& AChaine);
};

class TUtilitaireDate : public TClasseNonInstanciable {
 public:
  // AHeure, or the current date-time when AHeure is infinite (a time not given).
  static TDateTime DateTimeExecution(TDateTime AHeure);
};

}  // namespace qv
