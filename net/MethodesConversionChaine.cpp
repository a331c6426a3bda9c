/*
 * Converts setting values to and from text, handing most forms to THttpChaine and treating here
 * only what differs. Nothing is kept between calls: for the Decode methods the caller's text is
 * itself the cursor, shortened from the front by each token read. Fields must therefore be decoded
 * in the order they were written, with the separator that follows each.
 */
#include "net/MethodesConversionChaine.h"

#include "core/base/Unicode.h"

namespace qv {

using H = THttpChaine;

String TMethodesConversionChaine::StrBoolean(Boolean AValeur) { return AValeur ? u"vrai" : u"faux"; }

// Any other text, the empty one included, gives false, so a caller cannot tell "faux" from an
// unreadable value; DecodeBoolean makes that difference.
Boolean TMethodesConversionChaine::StringToBoolean(StringView AValeur) {
  if (AValeur == u"1") return true;
  const String Majuscules = MajusculesAscii(AValeur);
  return Majuscules == u"TRUE" || Majuscules == u"VRAI";
}

String TMethodesConversionChaine::StrCardinal(Cardinal AValeur, Integer ALongueur) {
  return H::CardinalToString(AValeur, ALongueur);
}

Cardinal TMethodesConversionChaine::StringToCardinal(StringView AValeur) { return H::StringToCardinal(AValeur); }

String TMethodesConversionChaine::TDateTimeToString(TDateTime AValeur, Boolean AAvecHeure) {
  return H::TDateTimeToString(AValeur, AAvecHeure);
}

TDateTime TMethodesConversionChaine::StringToTDateTime(StringView AValeur, Boolean AAvecHeure) {
  return H::StringToTDateTime(AValeur, AAvecHeure);
}

String TMethodesConversionChaine::TypeDomaineToString(const TypeDomaine& AValeur) {
  return H::TypeDomaineToString(AValeur);
}

TypeDomaine TMethodesConversionChaine::StringToTypeDomaine(StringView AValeur) {
  // Index 52 is week 53. A 53-character text ending in "1" gives the empty set even if earlier
  // weeks are marked; ending in "0", it goes on to be read.
  for (size_t I = 52; I < AValeur.size(); ++I)
    if (AValeur[I] == u'1') return TypeDomaine();
  return H::StringToTypeDomaine(AValeur);
}

String TMethodesConversionChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  return H::TypeChampsDeBitsToString(AValeur);
}

TAlignment TMethodesConversionChaine::StringToTAlignment(StringView AValeur) { return H::StringToTAlignment(AValeur); }
String TMethodesConversionChaine::TAlignmentToString(TAlignment AValeur) { return H::TAlignmentToString(AValeur); }
TFontStyles TMethodesConversionChaine::StringToTFontStyles(StringView AValeur) { return H::StringToTFontStyles(AValeur); }
String TMethodesConversionChaine::TFontStylesToString(const TFontStyles& AValeur) { return H::TFontStylesToString(AValeur); }
TColor TMethodesConversionChaine::StringToTColor(StringView AValeur) { return H::StringToTColor(AValeur); }
String TMethodesConversionChaine::TColorToString(TColor AValeur) { return H::TColorToString(AValeur); }

String TMethodesConversionChaine::DecodeTexte(String& ATexteADecoder, StringView ASeparateur) {
  // Returned before the tokenizer, which would empty the text. Since nothing is consumed, a loop
  // that decodes until the text is empty would not end with an empty separator.
  if (ASeparateur.empty()) return ATexteADecoder;
  return H::DecodageInformation(ATexteADecoder, ASeparateur);
}

// Each token is cut here, then read whole by THttpChaine (an empty separator makes its
// tokenizer take the whole text).
Boolean TMethodesConversionChaine::DecodeInteger(String& ATexteADecoder, StringView ASeparateur, Integer& AValeur) {
  // With ";" as separator, "12;abc" gives the token "12" and leaves "abc". THttpChaine then
  // consumes only the local copy, so a token that does not read costs the caller that token and no
  // more.
  String Jeton = DecodeTexte(ATexteADecoder, ASeparateur);
  return H::DecoderInteger(Jeton, u"", AValeur);
}

Boolean TMethodesConversionChaine::DecodeCardinal(String& ATexteADecoder, StringView ASeparateur, Cardinal& AValeur) {
  String Jeton = DecodeTexte(ATexteADecoder, ASeparateur);
  return H::DecoderCardinal(Jeton, u"", AValeur);
}

Boolean TMethodesConversionChaine::DecodeString(String& ATexteADecoder, StringView ASeparateur, String& AValeur) {
  // Any token is a valid text, an empty one too: the result is true even once the text is
  // exhausted, so it cannot serve as an end test.
  AValeur = DecodeTexte(ATexteADecoder, ASeparateur);
  return true;
}

Boolean TMethodesConversionChaine::DecodeBoolean(String& ATexteADecoder, StringView ASeparateur, Boolean& AValeur) {
  const String Jeton = MajusculesAscii(DecodeTexte(ATexteADecoder, ASeparateur));
  // Narrower than StringToBoolean: "vrai" and "faux", as StrBoolean writes them, match neither
  // test and give False with AValeur untouched.
  if (Jeton == u"1" || Jeton == u"TRUE") {
    AValeur = true;
    return true;
  }
  if (Jeton == u"0" || Jeton == u"FALSE") {
    AValeur = false;
    return true;
  }
  return false;
}

}  // namespace qv
