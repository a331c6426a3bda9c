/*
 * Sized operations turn a bit count into a word count, check their spans against it, then loop
 * over whole words; single-bit operations find their word through MotDuBit. The four combining
 * operations share ParMot and differ just in the lambda they pass. No state is kept between calls:
 * the words belong to the caller, and a BitSet carries its own 32 bits.
 */
#include "core/objets/LongSet.h"

#include <bit>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {

// The number of words an operation on ATaille bits treats; raises ERangeError when the set
// holds fewer.
size_t MotsTraites(size_t ALongueur, Integer ATaille) {
  // Rounds up: 33 bits give (33 + 31) / 32 = 2 words. Widening before the addition keeps a size
  // near the Integer maximum from overflowing; a zero or negative size gives 0 words, so the loops
  // do nothing.
  const size_t Mots = ATaille > 0 ? (static_cast<size_t>(ATaille) + 31) / 32 : 0;
  if (Mots > ALongueur) LeverErreurEtendue();
  return Mots;
}

size_t MotDuBit(size_t ALongueur, Word ABit) {
  const size_t Mot = ABit / 32u;
  if (Mot >= ALongueur) LeverErreurEtendue();
  return Mot;
}

template <class TOperation>
void ParMot(TMethodesBitSet::TEnsembleLu A, TMethodesBitSet::TEnsembleLu B, TMethodesBitSet::TEnsemble R,
            Integer ATaille, TOperation Operation) {
  // All three sizes are checked before the first write, so a failure leaves R untouched; the calls
  // for B and R serve just for that check.
  const size_t Mots = MotsTraites(A.size(), ATaille);
  MotsTraites(B.size(), ATaille);
  MotsTraites(R.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I) R[I] = Operation(A[I], B[I]);
}

}  // namespace

BitSet::BitSet(std::initializer_list<TypeBitSetInterval> AElements) {
  for (TypeBitSetInterval E : AElements) Inclure(E);
}

void BitSet::Inclure(TypeBitSetInterval AElement) {
  // Tested before the shift, since shifting a 32-bit value by 32 or more is undefined.
  if (AElement >= 32) LeverErreurEtendue();
  FBits |= Cardinal{1} << AElement;
}

void BitSet::Exclure(TypeBitSetInterval AElement) {
  if (AElement >= 32) LeverErreurEtendue();
  FBits &= ~(Cardinal{1} << AElement);
}

void TMethodesBitSet::Clear(TEnsemble A, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I) A[I] = 0;
}

Boolean TMethodesBitSet::IsEmpty(TEnsembleLu A, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I)
    if (A[I] != 0) return false;
  return true;
}

void TMethodesBitSet::Fill(Word ADebut, Word AFin, TEnsemble A, Integer ATaille) {
  Clear(A, ATaille);
  if (AFin < ADebut) return;
  // Both ends are checked against the whole span, not ATaille, and after the clearing: a bit
  // outside A raises with the treated words already 0.
  const size_t Premier = MotDuBit(A.size(), ADebut);
  const size_t Dernier = MotDuBit(A.size(), AFin);
  for (size_t I = Premier; I <= Dernier; ++I) {
    Cardinal Masque = ~Cardinal{0};
    // For bits 5..37, word 0 gets 0xFFFFFFE0 and word 1 gets 0xFFFFFFFF >> 26 = 0x3F. When both
    // ends share a word the masks intersect: 3..5 gives 0x38.
    if (I == Premier) Masque &= ~Cardinal{0} << (ADebut % 32u);
    if (I == Dernier) Masque &= ~Cardinal{0} >> (31u - AFin % 32u);
    // Or-ing keeps the other bits of a word that lies past those ATaille made Clear treat.
    A[I] |= Masque;
  }
}

void TMethodesBitSet::IncludeBit(Word ABit, TEnsemble A) {
  A[MotDuBit(A.size(), ABit)] |= Cardinal{1} << (ABit % 32u);
}

void TMethodesBitSet::ExcludeBit(Word ABit, TEnsemble A) {
  A[MotDuBit(A.size(), ABit)] &= ~(Cardinal{1} << (ABit % 32u));
}

void TMethodesBitSet::IncludeOrExcludeBit(Boolean AInclure, Word ABit, TEnsemble A) {
  if (AInclure)
    IncludeBit(ABit, A);
  else
    ExcludeBit(ABit, A);
}

Boolean TMethodesBitSet::BitIsIncluded(Word ABit, TEnsembleLu A) {
  return (A[MotDuBit(A.size(), ABit)] >> (ABit % 32u) & 1u) != 0;
}

void TMethodesBitSet::DoUnionWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille) {
  ParMot(A, B, R, ATaille, [](Cardinal X, Cardinal Y) { return X | Y; });
}

void TMethodesBitSet::SubstractWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille) {
  ParMot(A, B, R, ATaille, [](Cardinal X, Cardinal Y) { return X & ~Y; });
}

void TMethodesBitSet::DoIntersectionWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille) {
  ParMot(A, B, R, ATaille, [](Cardinal X, Cardinal Y) { return X & Y; });
}

void TMethodesBitSet::DoXORWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille) {
  ParMot(A, B, R, ATaille, [](Cardinal X, Cardinal Y) { return X ^ Y; });
}

Boolean TMethodesBitSet::IntersectWith(TEnsembleLu A, TEnsembleLu B, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  MotsTraites(B.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I)
    if ((A[I] & B[I]) != 0) return true;
  return false;
}

Boolean TMethodesBitSet::IsEqualTo(TEnsembleLu A, TEnsembleLu B, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  MotsTraites(B.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I)
    if (A[I] != B[I]) return false;
  return true;
}

Boolean TMethodesBitSet::IsSubsetOf(TEnsembleLu A, TEnsembleLu B, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  MotsTraites(B.size(), ATaille);
  for (size_t I = 0; I < Mots; ++I)
    if ((A[I] & ~B[I]) != 0) return false;
  return true;
}

Integer TMethodesBitSet::FirstBit(TEnsembleLu A) {
  for (size_t I = 0; I < A.size(); ++I)
    if (A[I] != 0) return static_cast<Integer>(I * 32 + static_cast<size_t>(std::countr_zero(A[I])));
  // Also the answer when bit 0 is set; IsEmpty tells the two cases apart.
  return 0;
}

Integer TMethodesBitSet::LastBit(TEnsembleLu A) {
  // The index is compared before it is decremented, so word 0 is still visited. If the highest
  // nonzero word is 0x10 at index 1, the answer is 32 + 31 - 27 = 36.
  for (size_t I = A.size(); I-- > 0;)
    if (A[I] != 0) return static_cast<Integer>(I * 32 + 31 - static_cast<size_t>(std::countl_zero(A[I])));
  return 0;
}

Integer TMethodesBitSet::BitCount(TEnsembleLu A, Integer ATaille) {
  const size_t Mots = MotsTraites(A.size(), ATaille);
  Integer Nombre = 0;
  for (size_t I = 0; I < Mots; ++I) Nombre += std::popcount(A[I]);
  return Nombre;
}

String TMethodesBitSet::TraceDebug(BitSet ABitSet) {
  std::string Texte = "[";
  Integer Element = 0;
  while (Element < 32) {
    if (!ABitSet.Contient(static_cast<TypeBitSetInterval>(Element))) {
      ++Element;
      continue;
    }
    // Element then advances to the last member of the run, so Debut and Element frame it.
    const Integer Debut = Element;
    while (Element + 1 < 32 && ABitSet.Contient(static_cast<TypeBitSetInterval>(Element + 1))) ++Element;
    if (Texte.size() > 1) Texte += ',';
    Texte += std::to_string(Debut);
    if (Element > Debut) Texte += ".." + std::to_string(Element);
    ++Element;
  }
  Texte += ']';
  return Utf8VersString(Texte);
}

}  // namespace qv
