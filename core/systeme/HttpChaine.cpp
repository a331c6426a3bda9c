/*
 * Converts values to and from the short texts used in HTTP exchanges, and cuts such texts into
 * items. The item readers all go through DecodageInformation, which consumes its input, so calling
 * them in turn on one string walks through its items; the date reader is built on them too. The
 * methods keep no state of their own, but date and number separators come from FormatSettings at
 * the time of the call. Integer parsing is shared with the base library, and the callers differ in
 * the range they accept and in what they do with a refusal.
 */
#include "core/systeme/HttpChaine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SHttpEntierIncorrect, u"'%s' n'est pas une valeur entière correcte")

namespace {

// The value goes through 64 bits so that the limits are tested before narrowing; AValeur is
// written only on success.
bool LireEntier32(StringView ATexte, Integer& AValeur) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(ATexte, V, INT32_MIN, INT32_MAX)) return false;
  AValeur = static_cast<Integer>(V);
  return true;
}

// Pads but does not shorten: "42" at size 5 gives "00042", and at size 1 stays "42". The signed
// comparison makes a zero or negative size add nothing.
String AvecZeros(String ATexte, Integer ATaille) {
  if (ATaille > static_cast<Integer>(ATexte.size())) ATexte.insert(0, static_cast<size_t>(ATaille) - ATexte.size(), u'0');
  return ATexte;
}

// Two digits are a minimum: 5 gives "05" and 2012 stays "2012", which is why the year can use it
// too.
String Deux(Integer AValeur) { return Format(u"%.2d", {AValeur}); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Splitting

String THttpChaine::DecodageInformation(String& ATexteADecoder, StringView ASeparateur) {
  // An empty separator would be found at position 0 and consume nothing, so a loop over the items
  // would not advance; it is treated as absent. "a;b;c" cut at ";" gives "a" and leaves "b;c".
  const size_t Position = ASeparateur.empty() ? String::npos : ATexteADecoder.find(ASeparateur);
  if (Position == String::npos) return std::exchange(ATexteADecoder, String());
  String Element = ATexteADecoder.substr(0, Position);
  ATexteADecoder.erase(0, Position + ASeparateur.size());
  return Element;
}

Boolean THttpChaine::DecoderString(String& ATexteADecoder, StringView ASeparateur, String& AString) {
  AString = DecodageInformation(ATexteADecoder, ASeparateur);
  return true;
}

Boolean THttpChaine::DecoderInteger(String& ATexteADecoder, StringView ASeparateur, Integer& AInteger) {
  return LireEntier32(DecodageInformation(ATexteADecoder, ASeparateur), AInteger);
}

Boolean THttpChaine::DecoderCardinal(String& ATexteADecoder, StringView ASeparateur, Cardinal& ACardinal) {
  Integer Valeur = 0;
  // Reading as a signed integer limits the accepted range to 0 to 2147483647: "3000000000" is
  // refused although a Cardinal could hold it.
  if (!LireEntier32(DecodageInformation(ATexteADecoder, ASeparateur), Valeur) || Valeur < 0) return false;
  ACardinal = static_cast<Cardinal>(Valeur);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Conversions

Boolean THttpChaine::StringToBoolean(StringView AValeur) {
  return AValeur == u"1" || MajusculesAscii(AValeur) == u"TRUE";
}

String THttpChaine::BooleanToString(Boolean AValeur) { return AValeur ? u"true" : u"false"; }

TypeEnsembleHttp THttpChaine::StringToTypeEnsemble(StringView AValeur, Integer ACount) {
  TypeEnsembleHttp Resultat;
  // Characters past ACount or past the end of the text are ignored. Character I - 1 stands for
  // element I, so "101" with ACount 3 gives elements 1 and 3, and element 0 is never set.
  const Integer N = std::min<Int64>(ACount, static_cast<Int64>(AValeur.size()));
  for (Integer I = 1; I <= N; ++I)
    if (AValeur[static_cast<size_t>(I - 1)] == u'1' && I <= TypeEnsembleHttp::Maximum)
      Resultat.Inclure(static_cast<TypeElementEnsembleHttp>(I));
  return Resultat;
}

// The result has exactly ACount characters; positions beyond TypeEnsembleHttp::Maximum are written
// "0" without querying the set.
String THttpChaine::TypeEnsembleToString(const TypeEnsembleHttp& AValeur, Integer ACount) {
  String Resultat;
  for (Integer I = 1; I <= ACount; ++I)
    Resultat += I <= TypeEnsembleHttp::Maximum && AValeur.Contient(static_cast<TypeElementEnsembleHttp>(I)) ? u'1' : u'0';
  return Resultat;
}

TypeDomaine THttpChaine::StringCourteToTypeDomaine(StringView AValeur) {
  TypeDomaine Resultat;
  // The assignment discards whatever a failed parse may have left in Resultat.
  if (!Resultat.DepuisChaine(AValeur)) Resultat = DomaineVide;
  return Resultat;
}

String THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& AValeur) { return AValeur.VersChaine(); }

TypeDomaine THttpChaine::StringToTypeDomaine(StringView AValeur) {
  TypeDomaine Resultat;
  const Integer N = static_cast<Integer>(std::min<size_t>(AValeur.size(), 52));
  for (Integer I = 1; I <= N; ++I)
    if (AValeur[static_cast<size_t>(I - 1)] == u'1') Resultat.Inclure(I);
  return Resultat;
}

String THttpChaine::TypeDomaineToString(const TypeDomaine& AValeur) {
  return TMethodesDomaine::ToStringWithoutBracket(AValeur);
}

TColor THttpChaine::StringToTColor(StringView AValeur) {
  String LTexte(AValeur);
  const size_t Diese = LTexte.find(u'#');
  if (Diese != String::npos) LTexte.erase(Diese, 1);
  // A pair starting past the end is empty, since substr would throw there; a short text thus loses
  // its last components: "#FF" is read as pure red, 255. Characters after the sixth are ignored.
  auto Paire = [&](size_t ADebut) { return ADebut < LTexte.size() ? LTexte.substr(ADebut, 2) : String(); };
  // The pairs are reversed because red belongs in the lowest byte: "#FF8000" becomes "0080FF",
  // that is 33023.
  const String Inverse = Paire(4) + Paire(2) + Paire(0);
  uint64_t Valeur = 0;
  // A text with no digits at all is refused like a wrong digit, so an empty colour raises
  // EConvertError.
  bool Valide = !Inverse.empty();
  for (char16_t C : Inverse) {
    Integer Chiffre = -1;
    if (C >= u'0' && C <= u'9') Chiffre = C - u'0';
    else if (C >= u'A' && C <= u'F') Chiffre = C - u'A' + 10;
    else if (C >= u'a' && C <= u'f') Chiffre = C - u'a' + 10;
    if (Chiffre < 0) Valide = false;
    Valeur = Valeur * 16 + static_cast<uint64_t>(std::max(Chiffre, 0));
  }
  // The message quotes the reversed pairs, not the text received: "#12345G" is reported as
  // "$5G3412".
  if (!Valide) throw EConvertError(Texte(SHttpEntierIncorrect, {u"$" + Inverse}));
  return static_cast<TColor>(Valeur);
}

String THttpChaine::TColorToString(TColor AValeur) {
  // The mask drops the top byte, which would otherwise give more than six digits and shift the
  // three pairs taken below.
  const String Hexa = Format(u"%.6X", {static_cast<unsigned>(static_cast<Cardinal>(AValeur) & 0xFFFFFFu)});
  return u"#" + Hexa.substr(4, 2) + Hexa.substr(2, 2) + Hexa.substr(0, 2);
}

Cardinal THttpChaine::StringToCardinal(StringView AValeur) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(AValeur, V) || V < 0) return 0;
  // Values above 32 bits wrap: "4294967297" gives 1.
  return static_cast<Cardinal>(static_cast<uint64_t>(V));
}

String THttpChaine::CardinalToString(Cardinal AValeur, Integer ATaille) {
  return AvecZeros(Format(u"%u", {AValeur}), ATaille);
}

Integer THttpChaine::StringToInteger(StringView AValeur) {
  Int64 V = 0;
  if (!EssayerEntierDecimal(AValeur, V)) return 0;
  // Keeps the low 32 bits and reads them as signed: "4294967295" gives -1. DecoderInteger refuses
  // the same text.
  return static_cast<Integer>(static_cast<Cardinal>(static_cast<uint64_t>(V)));
}

String THttpChaine::IntegerToString(Integer AValeur, Integer ATaille) {
  return AvecZeros(Format(u"%d", {AValeur}), ATaille);
}

TDateTime THttpChaine::StringToTDateTime(StringView ADate, Boolean AAvecHeure) {
  if (ADate.empty()) return 0;
  String Texte(ADate);
  String PartieDate = DecodageInformation(Texte, u" ");
  String PartieHeure = DecodageInformation(Texte, u" ");
  const String Separateur(1, FormatSettings().DateSeparator);
  // DecoderCardinal splits at one exact separator, so both accepted signs are first turned into
  // the current DateSeparator. Any other sign splits the date only if it is that separator.
  for (char16_t& C : PartieDate)
    if (C == u'.' || C == u'/') C = FormatSettings().DateSeparator;
  Cardinal Jour = 0, Mois = 0, Annee = 0, Heures = 0, Minutes = 0, Secondes = 0;
  // The results are ignored on purpose of the zeros set above: an item that cannot be read leaves
  // its 0, and the tests further down decide whether the whole is a date.
  DecoderCardinal(PartieDate, Separateur, Jour);
  DecoderCardinal(PartieDate, Separateur, Mois);
  DecoderCardinal(PartieDate, Separateur, Annee);
  if (AAvecHeure) {
    // Missing parts of the time stay 0, so "14:05" reads as 14:05:00.
    if (!PartieHeure.empty()) DecoderCardinal(PartieHeure, u":", Heures);
    if (!PartieHeure.empty()) DecoderCardinal(PartieHeure, u":", Minutes);
    if (!PartieHeure.empty()) DecoderCardinal(PartieHeure, u":", Secondes);
  }
  TDateTime Date, Heure;
  // The bounds are tested before the casts to Word, which would wrap: a month of 65537 would
  // otherwise pass as 1. The encoding functions then settle what simple bounds cannot, such as 31
  // April.
  if (Annee > 9999 || Mois > 12 || Jour > 31 || Heures > 23 || Minutes > 59 || Secondes > 59 ||
      !TryEncodeDate(static_cast<Word>(Annee), static_cast<Word>(Mois), static_cast<Word>(Jour), Date) ||
      !TryEncodeTime(static_cast<Word>(Heures), static_cast<Word>(Minutes), static_cast<Word>(Secondes), 0, Heure))
    return 0;
  return Date + Heure;
}

String THttpChaine::TDateTimeToString(TDateTime ADate, Boolean AAvecHeure) {
  Word Annee, Mois, Jour, Heures, Minutes, Secondes, Millisecondes;
  DecodeDateTime(ADate, Annee, Mois, Jour, Heures, Minutes, Secondes, Millisecondes);
  String Resultat = Deux(Jour) + u"/" + Deux(Mois) + u"/" + Deux(Annee);
  // Milliseconds do not count: half a second after midnight is written as a date alone.
  if (AAvecHeure && (Heures != 0 || Minutes != 0 || Secondes != 0))
    Resultat += u" " + Deux(Heures) + u":" + Deux(Minutes) + u":" + Deux(Secondes);
  return Resultat;
}

// The match is exact, case included; any other text, even an empty one, means left alignment.
TAlignment THttpChaine::StringToTAlignment(StringView AValeur) {
  if (AValeur == u"taCenter") return taCenter;
  if (AValeur == u"taRightJustify") return taRightJustify;
  return taLeftJustify;
}

String THttpChaine::TAlignmentToString(TAlignment AValeur) {
  switch (AValeur) {
    case taRightJustify: return u"taRightJustify";
    case taCenter: return u"taCenter";
    default: return u"taLeftJustify";
  }
}

namespace {
// The index is cast to TFontStyle in both directions, so the order here must follow that
// enumeration's values.
constexpr const char16_t* KNomsStyles[] = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};
}  // namespace

// Each name is searched for anywhere in the text, so separators and brackets do not matter. This
// is what lets it read "fsBoldfsItalic", the unseparated form TFontStylesToString writes; no name
// may therefore contain another.
TFontStyles THttpChaine::StringToTFontStyles(StringView AValeur) {
  TFontStyles Resultat;
  for (Integer I = 0; I < 4; ++I)
    if (AValeur.find(KNomsStyles[I]) != StringView::npos) Resultat.Inclure(static_cast<TFontStyle>(I));
  return Resultat;
}

String THttpChaine::TFontStylesToString(const TFontStyles& AValeur) {
  String Resultat;
  for (Integer I = 0; I < 4; ++I)
    if (AValeur.Contient(static_cast<TFontStyle>(I))) Resultat += KNomsStyles[I];
  return Resultat;
}

String THttpChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  String Resultat;
  for (Boolean B : AValeur) Resultat += B ? u'1' : u'0';
  return Resultat;
}

Double THttpChaine::StringToDouble(StringView AValeur) {
  Double Valeur = 0;
  return EssayerReelDecimal(AValeur, u',', Valeur) ? Valeur : 0;  // a point or a letter: 0
}

String THttpChaine::DoubleToString(Double AValeur) {
  String Texte = FormaterFlottantGeneral(AValeur, 15);
  for (char16_t& C : Texte)
    if (C == u'.') C = u',';
  return Texte;
}

String THttpChaine::SetOfToString(const void* AValeur, const TInfoType* AInfo) {
  if (!AInfo || AInfo->FGenre != TGenreType::tkSet) return {};
  // Counts the bytes from the one holding FMinimum to the one holding FMaximum: elements 9 to 17
  // lie in bytes 1 and 2, so 2. Bit 0 of the result is thus FMinimum rounded down to a multiple of
  // 8.
  const Integer Taille = (AInfo->FMaximum / 8 * 8 - AInfo->FMinimum / 8 * 8) / 8 + 1;
  const auto* Octets = static_cast<const Byte*>(AValeur);
  uint64_t Valeur = 0;
  // Starts from the last byte so that the first ends up lowest: bytes 05 01 give 1 * 256 + 5 =
  // 261. AValeur must point to at least as many bytes as are read here.
  for (Integer I = std::min(Taille, 8) - 1; I >= 0; --I) Valeur = (Valeur << 8) | Octets[I];
  return Format(u"%u", {static_cast<unsigned long long>(Valeur)});
}

// Each sign is replaced one for one, with no notion of thousands: with a comma as separator,
// "1.234.5" becomes "1,234,5".
String THttpChaine::FormaterNombre(StringView AChaine) {
  String Resultat(AChaine);
  for (char16_t& C : Resultat)
    if (C == u'.' || C == u',') C = FormatSettings().DecimalSeparator;
  return Resultat;
}

}  // namespace qv
