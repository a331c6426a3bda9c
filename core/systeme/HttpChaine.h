// The short texts of values exchanged in HTTP requests and pages, both ways, and the splitting
// of a text into items at a separator.
//
// Reading is lenient: a text that cannot be read gives a neutral value (false, 0, the empty
// set or domain) rather than an error; only a colour that is not hexadecimal raises
// EConvertError.
#pragma once

#include "core/objets/Domaine.h"
#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/objets/StylesTexte.h"
#include "core/base/Type_HttpVariable.h"

namespace qv {

// The element range of the flag sets: 11 bytes, elements 1 to 87 in use (element n is bit n).
enum class TypeElementEnsembleHttp : Byte {};
QV_BORNES_ENUMERATION(TypeElementEnsembleHttp, 0, 87)
using TypeEnsembleHttp = TEnsemble<TypeElementEnsembleHttp>;

// A colour: red in the lowest byte, then green, then blue.
using TColor = Integer;

class THttpChaine : public TClasseNonInstanciable {
 public:
  // The characters before the first ASeparateur (case-sensitive); ATexteADecoder keeps what
  // follows it. Without ASeparateur in the text (or an empty one): the whole text, and
  // ATexteADecoder emptied.
  static String DecodageInformation(String& ATexteADecoder, StringView ASeparateur);
  static Boolean DecoderString(String& ATexteADecoder, StringView ASeparateur, String& AString);
  // The next item as a signed 32-bit decimal integer; false (the value unchanged) when it is
  // not one. The item is consumed either way.
  static Boolean DecoderInteger(String& ATexteADecoder, StringView ASeparateur, Integer& AInteger);
  // The same, false too for a negative value.
  static Boolean DecoderCardinal(String& ATexteADecoder, StringView ASeparateur, Cardinal& ACardinal);

  // "1" or "true" (case ignored) / "true" or "false".
  static Boolean StringToBoolean(StringView AValeur);
  static String BooleanToString(Boolean AValeur);
  // One character per element 1 .. ACount: "1" present.
  static TypeEnsembleHttp StringToTypeEnsemble(StringView AValeur, Integer ACount);
  static String TypeEnsembleToString(const TypeEnsembleHttp& AValeur, Integer ACount);
  // The bracket text of week domains ("[1..3,5]"); an invalid text gives the empty domain.
  static TypeDomaine StringCourteToTypeDomaine(StringView AValeur);
  static String TypeDomaineToStringCourte(const TypeDomaine& AValeur);
  // 52 characters, one per week: "1" present; missing characters are absent weeks.
  static TypeDomaine StringToTypeDomaine(StringView AValeur);
  static String TypeDomaineToString(const TypeDomaine& AValeur);
  // "#RRGGBB".
  static TColor StringToTColor(StringView AValeur);
  static String TColorToString(TColor AValeur);
  // Decimal; 0 for a text that is not a 64-bit integer or is negative; the low 32 bits kept.
  // Written with zeros in front up to ATaille characters (never cut).
  static Cardinal StringToCardinal(StringView AValeur);
  static String CardinalToString(Cardinal AValeur, Integer ATaille);
  static Integer StringToInteger(StringView AValeur);
  static String IntegerToString(Integer AValeur, Integer ATaille);
  // "03/09/2012 14:05:00" ("." or "/" between the date's parts); 0 when it is no date.
  // Written as dd/mm/yy[yy], with AAvecHeure and a time of day other than midnight followed
  // by " hh:mm:ss".
  static TDateTime StringToTDateTime(StringView ADate, Boolean AAvecHeure);
  static String TDateTimeToString(TDateTime ADate, Boolean AAvecHeure);
  static TAlignment StringToTAlignment(StringView AValeur);
  static String TAlignmentToString(TAlignment AValeur);
  static TFontStyles StringToTFontStyles(StringView AValeur);
  static String TFontStylesToString(const TFontStyles& AValeur);
  static String TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);
  // A decimal comma (a point is refused); 0 when invalid. Written in the shortest general
  // form, up to 15 significant digits, with a comma.
  static Double StringToDouble(StringView AValeur);
  static String DoubleToString(Double AValeur);
  // The bytes of a set (described by AInfo) read as an unsigned little-endian integer, in
  // decimal; empty when AInfo is not a set. Meant for sets of up to 32 elements; only the first
  // eight bytes of a larger one count.
  static String SetOfToString(const void* AValeur, const TInfoType* AInfo);
  // Every "." and "," becomes the decimal separator.
  static String FormaterNombre(StringView AChaine);
};

}  // namespace qv
