/*
 * Integer routines here saturate at symmetric infinities or raise, and conversions from reals go
 * through PartieEntiere so that they saturate in the same way. The saturating additions share one
 * template, the CRC loops use tables built at compile time, and the two narrowings share Retrecir,
 * which reads the floating-point flags. Nothing is kept between calls; failures raise exceptions,
 * several with the messages declared below.
 */
#include "core/objets/Mathematique.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"

namespace qv {

// Integer and floating-point division by zero have separate messages: DivModExact uses the first,
// PourcentageValeur the other.
QV_RESOURCESTRING(SDivisionParZero, u"Division par zéro")
QV_RESOURCESTRING(SDebordementEntier, u"Débordement d'entier")
QV_RESOURCESTRING(SOperationFlottanteIncorrecte, u"Opération en virgule flottante incorrecte")
QV_RESOURCESTRING(SDivisionFlottanteParZero, u"Division en virgule flottante par zéro")
QV_RESOURCESTRING(SDebordementFlottant, u"Débordement en virgule flottante")
QV_RESOURCESTRING(SSousDepassementFlottant, u"Dépassement inférieur en virgule flottante")
QV_RESOURCESTRING(SResultatFlottantInexact, u"Résultat inexact en virgule flottante")

namespace {

// Saturating addition of one width. AIncrementInfiniDAbord: an infinite increment replaces the
// result before the result is tested for infinity.
template <typename TEntier, TEntier APlusInfini>
Boolean Incrementer(TEntier& AResultat, TEntier AIncrement, bool AIncrementInfiniDAbord) {
  constexpr TEntier LMoinsInfini = -APlusInfini;
  const auto EstInfini = [](TEntier AValeur) { return AValeur == APlusInfini || AValeur == LMoinsInfini; };
  if (AIncrementInfiniDAbord) {
    // This order decides opposite infinities: 32767 plus -32767 becomes -32767 and answers true
    // here, but stays 32767 and answers false in the other branch.
    if (EstInfini(AIncrement)) AResultat = AIncrement;
    if (EstInfini(AResultat)) return AResultat == LMoinsInfini;
  } else {
    if (EstInfini(AResultat)) return AResultat == LMoinsInfini;
    if (EstInfini(AIncrement)) {
      AResultat = AIncrement;
      return AResultat == LMoinsInfini;
    }
  }
  // Computed in 64 bits: the unused lowest value of the width may still be passed.
  const Int64 R = AResultat;
  const Int64 I = AIncrement;
  // Just two operands of the same sign can leave the range. In 16 bits, 32000 + 1000 saturates
  // because 32767 - 1000 = 31767 is below 32000.
  if (R >= 0) {
    if (I >= 0 && APlusInfini - I < R)
      AResultat = APlusInfini;
    else
      AResultat = static_cast<TEntier>(R + I);
    return false;
  }
  // Also catches a sum equal to minus infinity, so that a finite addition is not taken for one:
  // -20000 + -12767 gives 12767 <= 12767, hence -32766 and true.
  if (I < 0 && R + APlusInfini <= -I) {
    AResultat = LMoinsInfini + 1;  // the lowest finite value
    return true;
  }
  AResultat = static_cast<TEntier>(R + I);
  return false;
}

constexpr std::array<Word, 256> TableCrc16() {
  std::array<Word, 256> T{};
  for (unsigned I = 0; I < 256; ++I) {
    unsigned C = I;
    for (int B = 0; B < 8; ++B) C = (C & 1) ? (C >> 1) ^ 0xA001u : C >> 1;
    T[I] = static_cast<Word>(C);
  }
  return T;
}

// Same construction in 32 bits: entry 128 is 0xEDB88320.
constexpr std::array<Cardinal, 256> TableCrc32() {
  std::array<Cardinal, 256> T{};
  for (Cardinal I = 0; I < 256; ++I) {
    Cardinal C = I;
    for (int B = 0; B < 8; ++B) C = (C & 1) ? (C >> 1) ^ 0xEDB88320u : C >> 1;
    T[I] = C;
  }
  return T;
}

constexpr std::array<Word, 256> GTableCrc16 = TableCrc16();
constexpr std::array<Cardinal, 256> GTableCrc32 = TableCrc32();

Cardinal AjouterCrc32(Cardinal AHash, Byte AOctet) {
  // The low byte of the hash and the new byte choose the entry, and the rest of the hash moves
  // down. From a hash of 0, zero bytes leave it 0, so leading zeros do not change a checksum.
  return GTableCrc32[(AOctet ^ AHash) & 0xFF] ^ (AHash >> 8);
}

// a <= b with the tolerance of the comparisons of reals: max(min(|a|, |b|) x 1E-12, 1E-12).
bool InferieurOuEgalTolerant(double A, double B) {
  if (A < B) return true;
  // The tolerance grows with the smaller magnitude but never falls below 1E-12: about 1E-6 near a
  // million.
  const double LEpsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
  return std::fabs(A - B) <= LEpsilon;
}

// Narrows AValeur with every floating-point exception observed: the flags are cleared for the
// conversion, read, and the caller's floating-point state (flags and modes) is put back before
// anything is raised. A result that lands below the narrower format's normal range counts as an
// underflow even when exact, as a trapping underflow would.
template <typename TCible>
TCible Retrecir(Extended AValeur) {
  std::fenv_t LEtat;
  std::feholdexcept(&LEtat);
  // Volatile makes the conversion happen at run time between the clearing and the reading of the
  // flags; otherwise it could be folded or moved.
  volatile Extended LSource = AValeur;
  volatile TCible LResultat = static_cast<TCible>(LSource);
  const int LExceptions = std::fetestexcept(FE_ALL_EXCEPT);
  std::fesetenv(&LEtat);
  const TCible LValeur = LResultat;
  // The order matters: overflow and inexact underflow set the inexact flag too, so that flag is
  // tested last. 1E40 to Single thus raises EOverflow, not EInexactResult.
  if (LExceptions & FE_INVALID) throw EInvalidOp(Texte(SOperationFlottanteIncorrecte));
  if (LExceptions & FE_OVERFLOW) throw EOverflow(Texte(SDebordementFlottant));
  if ((LExceptions & FE_UNDERFLOW) ||
      (LValeur != 0 && std::isfinite(LValeur) && std::fabs(LValeur) < std::numeric_limits<TCible>::min()))
    throw EUnderflow(Texte(SSousDepassementFlottant));
  // 0.5 passes, whereas the extended value nearest 0.1 raises here because Single and Double hold
  // fewer bits.
  if (LExceptions & FE_INEXACT) throw EInexactResult(Texte(SResultatFlottantInexact));
  return LValeur;
}

}  // namespace

Boolean TMethodesMathematique::IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement) {
  return Incrementer<SmallInt, CPlusInfini16>(AResultat, AIncrement, false);
}

Boolean TMethodesMathematique::IncrementerSansDebordement(Integer& AResultat, Integer AIncrement) {
  return Incrementer<Integer, CPlusInfini32>(AResultat, AIncrement, false);
}

Boolean TMethodesMathematique::DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement) {
  // True lets an infinite increment win over a result that is already infinite.
  return Incrementer<SmallInt, CPlusInfini16>(AResultat, AIncrement, true);
}

Integer TMethodesMathematique::ProduitSansDebordement(Integer AVal1, Integer AVal2) {
  // LAbs1 is a divisor below, so zero leaves first.
  if (AVal1 == 0) return 0;
  // Absolute values in 64 bits, so that the unused lowest value saturates like the others.
  const Int64 LAbs1 = std::llabs(AVal1);
  const Int64 LAbs2 = std::llabs(AVal2);
  // The division tests the size without forming the product, so the 32-bit multiplication cannot
  // overflow. For 65536 x 65536, 32767 > 65536 is false and the result is plus infinity.
  if (CPlusInfini32 / LAbs1 > LAbs2) return AVal1 * AVal2;
  return ((AVal1 >= 0) == (AVal2 >= 0)) ? CPlusInfini32 : CMoinsInfini32;
}

Integer TMethodesMathematique::PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100) {
  const Extended LProduit = static_cast<Extended>(AValeur) * AMultiplicateur;
  // Tested by hand because a floating-point division by zero would normally give an infinity or a
  // NaN; 0 / 0 is told apart as an invalid operation.
  if (AValeur100 == 0) {
    if (LProduit == 0) throw EInvalidOp(Texte(SOperationFlottanteIncorrecte));
    throw EZeroDivide(Texte(SDivisionFlottanteParZero));
  }
  // -7 x 50 / 100 = -3.5 gives -3. The range test comes before the cast, which is undefined for a
  // value that does not fit.
  const Extended LResultat = std::trunc(LProduit / AValeur100);
  if (LResultat > std::numeric_limits<Integer>::max() || LResultat < std::numeric_limits<Integer>::min())
    LeverErreurEtendue();
  return static_cast<Integer>(LResultat);
}

Boolean TMethodesMathematique::EstNombrePremier(Cardinal ANombre) {
  // Settles every even number, 0 included, so the loop needs odd divisors only.
  if (ANombre % 2 == 0) return ANombre == 2;
  // The root is lowered until its square, taken in 64 bits, no longer exceeds ANombre. For 25 the
  // limit is 5: 3 is tried, then 5, which divides it.
  Cardinal LLimite = static_cast<Cardinal>(std::sqrt(static_cast<double>(ANombre)));
  while (static_cast<uint64_t>(LLimite) * LLimite > ANombre) --LLimite;
  // Each divisor is tried while the previous one is still below the limit.
  for (Cardinal LPrecedent = 1; LPrecedent < LLimite; LPrecedent += 2)
    if (ANombre % (LPrecedent + 2) == 0) return false;
  return true;
}

Integer TMethodesMathematique::PartieEntiere(Real AReel) {
  // A NaN would fail both comparisons below and reach the cast.
  if (std::isnan(AReel)) throw EInvalidOp(Texte(SOperationFlottanteIncorrecte));
  if (AReel > CPlusInfini32) return CPlusInfini32;
  if (AReel < CMoinsInfini32) return CMoinsInfini32;
  double LEntier = std::floor(AReel);
  // Near two billion the tolerance is about 0.002, so 1999999999.999 gives 2000000000.
  if (InferieurOuEgalTolerant(LEntier + 1, AReel)) LEntier += 1;
  return static_cast<Integer>(LEntier);
}

Integer TMethodesMathematique::ReelEnEntier(Real AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case ArrondiParDefaut:
      return PartieEntiere(AReel);
    case ArrondiAuPlusProche:
      // Halves go up: 2.5 gives 3 and -2.5 gives -2.
      return PartieEntiere(AReel + 0.5);
    case ArrondiParExces:
      // The ceiling as a negated floor: 2.1 gives -(-3) = 3. The negation cannot overflow, since
      // PartieEntiere never goes below -2147483647.
      return -PartieEntiere(-AReel);
  }
  // Not one of the three modes: rounding in the current rounding mode, saturated.
  return PartieEntiere(std::nearbyint(AReel));
}

Real TMethodesMathematique::EntierEnReel(Integer AEntier) {
  // Mirrors the saturation of PartieEntiere, so an infinity survives the trip both ways; other
  // values fit a Double exactly.
  if (AEntier == CMoinsInfini32) return -std::numeric_limits<Real>::infinity();
  if (AEntier == CPlusInfini32) return std::numeric_limits<Real>::infinity();
  return AEntier;
}

Word TMethodesMathematique::Crc16(const void* ABuffer, Cardinal ATaille) {
  const auto* P = static_cast<const Byte*>(ABuffer);
  Word LHash = 0;
  for (Cardinal I = 0; I < ATaille; ++I)
    LHash = static_cast<Word>(GTableCrc16[(P[I] ^ LHash) & 0xFF] ^ (LHash >> 8));
  return LHash;
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, Cardinal ATaille) {
  const auto* P = static_cast<const Byte*>(ABuffer);
  Cardinal LHash = 0;
  for (Cardinal I = 0; I < ATaille; ++I) LHash = AjouterCrc32(LHash, P[I]);
  return LHash;
}

Cardinal TMethodesMathematique::Crc32(StringView AChaine) {
  Cardinal LHash = 0;
  for (char16_t C : AChaine) {
    // Splitting the unit by value makes the checksum independent of the machine's byte order: "A"
    // feeds 0x41, then 0x00.
    LHash = AjouterCrc32(LHash, static_cast<Byte>(C & 0xFF));
    LHash = AjouterCrc32(LHash, static_cast<Byte>(C >> 8));
  }
  return LHash;
}

Cardinal TMethodesMathematique::CompterElements(const void* AEnsemble, Cardinal ATaille) {
  const auto* P = static_cast<const Byte*>(AEnsemble);
  Cardinal LCompte = 0;
  // ATaille counts bytes here, not bits as in TMethodesBitSet: bytes 0xFF and 0x01 give 9.
  for (Cardinal I = 0; I < ATaille; ++I) LCompte += static_cast<Cardinal>(std::popcount(P[I]));
  return LCompte;
}

void TMethodesMathematique::Permuter(Cardinal& AVal1, Cardinal& AVal2) { std::swap(AVal1, AVal2); }
void TMethodesMathematique::Permuter(Integer& AVal1, Integer& AVal2) { std::swap(AVal1, AVal2); }

void TMethodesMathematique::DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod) {
  if (ADenom == 0) throw EDivByZero(Texte(SDivisionParZero));
  // The quotient would be 2147483648, one above the Integer maximum.
  if (ADenom == -1 && ANum == std::numeric_limits<Integer>::min())
    throw EIntOverflow(Texte(SDebordementEntier));
  Integer LDiv = ANum / ADenom;
  Integer LMod = ANum % ADenom;
  // A remainder of the other sign than the denominator: the truncated quotient was one too high.
  if (LMod != 0 && ((LMod < 0) != (ADenom < 0))) {
    // Both are corrected together, keeping ANum = quotient x ADenom + remainder: -7 by 2 goes from
    // -3 and -1 to -4 and 1.
    --LDiv;
    LMod += ADenom;
  }
  // Written last, so a call that raises leaves both outputs unchanged.
  ADiv = LDiv;
  AMod = LMod;
}

Integer TMethodesMathematique::DivExact(Integer ANum, Integer ADenom) {
  Integer LDiv, LMod;
  DivModExact(ANum, ADenom, LDiv, LMod);
  return LDiv;
}

Single TMethodesMathematique::ReelEnSingle(Extended AValeur) { return Retrecir<Single>(AValeur); }
Double TMethodesMathematique::ReelEnDouble(Extended AValeur) { return Retrecir<Double>(AValeur); }

}  // namespace qv
