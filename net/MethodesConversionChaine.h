// Text forms of the values kept in the server's text settings (the security settings text is
// cut with DecodeTexte) and shown by display code: Booleans in French ("vrai", "faux"),
// zero-padded numbers, dates, week sets, bit fields, alignments, font styles, colours.
//
// The forms they share with the HTTP pages are THttpChaine's (core/systeme/HttpChaine.h); what differs
// here: Booleans read and written in French, a tokenizer that leaves the text alone when the
// separator is empty, a week set refused as a whole when it names a week beyond 52.
//
// Reading is lenient: a text that does not read gives a neutral value (false, 0, the empty
// set, left-justified); only a colour that is not hexadecimal raises EConvertError.
#pragma once

#include "core/systeme/HttpChaine.h"

namespace qv {

class TMethodesConversionChaine : public TClasseNonInstanciable {
 public:
  // "vrai" / "faux".
  static String StrBoolean(Boolean AValeur);
  static String BooleanToString(Boolean AValeur) { return StrBoolean(AValeur); }
  // True for "1", and for "TRUE" or "VRAI" in any case.
  static Boolean StringToBoolean(StringView AValeur);

  // Decimal, with zeros in front up to ALongueur characters (never cut).
  static String StrCardinal(Cardinal AValeur, Integer ALongueur);
  static String CardinalToString(Cardinal AValeur, Integer ALongueur) { return StrCardinal(AValeur, ALongueur); }
  // The decimal value; 0 when the text is not a number.
  static Cardinal StringToCardinal(StringView AValeur);

  // "dd/mm/yyyy", and " hh:nn:ss" with AAvecHeure when the time is not midnight.
  static String TDateTimeToString(TDateTime AValeur, Boolean AAvecHeure);
  // Day, month and year separated by the date separator, "." or "/"; with AAvecHeure, a second
  // part "hh:nn:ss" after a blank. 0 when the text is no date.
  static TDateTime StringToTDateTime(StringView AValeur, Boolean AAvecHeure);

  // 52 characters, the i-th "1" when week i is in the set.
  static String TypeDomaineToString(const TypeDomaine& AValeur);
  // The weeks whose character is "1"; the empty set when a "1" stands beyond week 52.
  static TypeDomaine StringToTypeDomaine(StringView AValeur);

  // One character per element, "1" or "0".
  static String TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);

  // "taLeftJustify", "taRightJustify", "taCenter"; an unknown text reads as left-justified.
  static TAlignment StringToTAlignment(StringView AValeur);
  static String TAlignmentToString(TAlignment AValeur);
  // "fsBold", "fsItalic", "fsUnderline", "fsStrikeOut" one after the other; reading takes every
  // name found anywhere in the text.
  static TFontStyles StringToTFontStyles(StringView AValeur);
  static String TFontStylesToString(const TFontStyles& AValeur);
  // "#RRGGBB" for the colour 0x00BBGGRR.
  static TColor StringToTColor(StringView AValeur);
  static String TColorToString(TColor AValeur);

  // The text before the first ASeparateur; ATexteADecoder keeps what follows it. Without the
  // separator in the text: the whole text, and ATexteADecoder emptied. An empty separator
  // gives the whole text and leaves ATexteADecoder as it was.
  static String DecodeTexte(String& ATexteADecoder, StringView ASeparateur);
  // The next token read as a signed 32-bit integer, a non-negative one, a text, or a Boolean
  // ("1"/"true" or "0"/"false", case ignored). False (the value unchanged) when the token does
  // not read; the token is consumed all the same.
  static Boolean DecodeInteger(String& ATexteADecoder, StringView ASeparateur, Integer& AValeur);
  static Boolean DecodeCardinal(String& ATexteADecoder, StringView ASeparateur, Cardinal& AValeur);
  static Boolean DecodeString(String& ATexteADecoder, StringView ASeparateur, String& AValeur);
  static Boolean DecodeBoolean(String& ATexteADecoder, StringView ASeparateur, Boolean& AValeur);
};

}  // namespace qv
