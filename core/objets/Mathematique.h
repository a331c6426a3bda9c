// Arithmetic routines shared by the whole server: saturating additions and products (the two
// extreme values of a width stand for plus and minus infinity), percentages, primality, integer
// parts and rounding of reals, CRC-16 and CRC-32 checksums, bit counting, swapping, division
// rounded towards minus infinity, and narrowings of an extended real that raise instead of
// giving an infinity or a rounded value.
//
// Saturation convention:
//   16 bits:  32767 = plus infinity, -32767 = minus infinity, finite values -32766..32766;
//   32 bits:  2147483647 and -2147483647 likewise, finite values -2147483646..2147483646.
// The lowest value of each width (-32768, -2147483648) is not used.
#pragma once

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

using Real = Double;  // the same type as Double (Types.h)
using Extended = long double;  // the x87 80-bit format on the server's platform

enum TypeArrondi : Byte { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

class TMethodesMathematique : public TClasseNonInstanciable {
 public:
  static constexpr SmallInt CPlusInfini16 = 32767;
  static constexpr SmallInt CMoinsInfini16 = -32767;
  static constexpr Integer CPlusInfini32 = 2147483647;
  static constexpr Integer CMoinsInfini32 = -2147483647;

  // Adds AIncrement to AResultat in place. An infinite AResultat stays as it is; an infinite
  // AIncrement becomes the result. A positive overflow (or a sum reaching exactly plus infinity)
  // gives plus infinity; a negative overflow stops at the lowest finite value and answers true.
  // Otherwise the answer is whether the result is minus infinity.
  static Boolean IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement);
  static Boolean IncrementerSansDebordement(Integer& AResultat, Integer AIncrement);
  // The same addition, except that an infinite AIncrement replaces AResultat even when
  // AResultat is already infinite.
  static Boolean DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement);

  // The product, or the infinity of its sign when it is too large.
  static Integer ProduitSansDebordement(Integer AVal1, Integer AVal2);
  // AValeur x AMultiplicateur / AValeur100 in extended precision, truncated towards 0.
  static Integer PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100);
  // Odd numbers are tried against odd divisors up to their square root; 1 is answered prime.
  static Boolean EstNombrePremier(Cardinal ANombre);

  // The floor of AReel, saturated to the infinities; a value within the tolerance of the next
  // integer counts as that integer (2.9999999999999996 gives 3).
  static Integer PartieEntiere(Real AReel);
  static Integer ReelEnEntier(Real AReel, TypeArrondi AArrondi);
  // The infinities become real infinities.
  static Real EntierEnReel(Integer AEntier);

  // CRC-16/ARC: reflected polynomial 0xA001, initial value 0, no final inversion.
  static Word Crc16(const void* ABuffer, Cardinal ATaille);
  // Reflected polynomial 0xEDB88320, initial value 0, no final inversion: not the common CRC-32.
  static Cardinal Crc32(const void* ABuffer, Cardinal ATaille);
  // The same over the UTF-16 units of the text, low byte first.
  static Cardinal Crc32(StringView AChaine);

  // The number of set bits in the first ATaille bytes.
  static Cardinal CompterElements(const void* AEnsemble, Cardinal ATaille);

  static void Permuter(Cardinal& AVal1, Cardinal& AVal2);
  static void Permuter(Integer& AVal1, Integer& AVal2);

  // The quotient rounded towards minus infinity; the remainder has the sign of the denominator
  // (for a positive denominator, it lies in 0..ADenom-1).
  static Integer DivExact(Integer ANum, Integer ADenom);
  static void DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod);

  // Narrowings that raise EOverflow, EUnderflow, EInexactResult or EInvalidOp on any
  // floating-point exception of the narrowing; the floating-point state is left as it was.
  static Single ReelEnSingle(Extended AValeur);
  static Double ReelEnDouble(Extended AValeur);
};

}  // namespace qv
