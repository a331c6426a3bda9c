// Bit sets of any length, held by the caller as consecutive unsigned 32-bit words: bit n of a
// set is bit (n mod 32) of word (n div 32). TMethodesBitSet sets, clears and tests single bits
// (flag bits of a packed 32-bit field, or the bits of a wide set) and combines whole sets word
// by word. BitSet is the 32-bit set of the trace and conversion routines.
//
// The operations that work word by word take ATaille, the number of bits that matter, and treat
// the first (ATaille + 31) div 32 words; bits beyond ATaille in the last word take part like the
// others. A set is passed as a span over the caller's words: a set shorter than the words an
// operation treats or the bit it names raises ERangeError, nothing outside it is read or written.
#pragma once

#include <initializer_list>
#include <span>

#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

// An element of a BitSet: 0 .. 31.
using TypeBitSetInterval = Byte;

// A set of TypeBitSetInterval in 32 bits: element n is bit n.
class BitSet {
 public:
  constexpr BitSet() noexcept = default;
  // Raises ERangeError for an element above 31.
  BitSet(std::initializer_list<TypeBitSetInterval> AElements);

  // Raise ERangeError for an element above 31.
  void Inclure(TypeBitSetInterval AElement);
  void Exclure(TypeBitSetInterval AElement);
  // False for an element above 31.
  bool Contient(TypeBitSetInterval AElement) const noexcept { return AElement < 32 && (FBits >> AElement & 1u) != 0; }
  bool EstVide() const noexcept { return FBits == 0; }

  friend bool operator==(const BitSet&, const BitSet&) = default;

 private:
  friend class TMethodesBitSet;
  Cardinal FBits = 0;
};

class TMethodesBitSet : public TClasseNonInstanciable {
 public:
  using TEnsemble = std::span<Cardinal>;
  using TEnsembleLu = std::span<const Cardinal>;

  // Every treated word becomes 0.
  static void Clear(TEnsemble A, Integer ATaille);
  // True when every treated word is 0.
  static Boolean IsEmpty(TEnsembleLu A, Integer ATaille);
  // Clear, then bits ADebut .. AFin set (only the clearing when AFin < ADebut).
  static void Fill(Word ADebut, Word AFin, TEnsemble A, Integer ATaille);

  static void IncludeBit(Word ABit, TEnsemble A);
  static void ExcludeBit(Word ABit, TEnsemble A);
  static void IncludeOrExcludeBit(Boolean AInclure, Word ABit, TEnsemble A);
  static Boolean BitIsIncluded(Word ABit, TEnsembleLu A);

  // R receives the result word by word; R may be A or B.
  static void DoUnionWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille);         // A or B
  static void SubstractWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille);       // A and not B
  static void DoIntersectionWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille);  // A and B
  static void DoXORWith(TEnsembleLu A, TEnsembleLu B, TEnsemble R, Integer ATaille);           // A xor B

  // True when A and B share a bit.
  static Boolean IntersectWith(TEnsembleLu A, TEnsembleLu B, Integer ATaille);
  static Boolean IsEqualTo(TEnsembleLu A, TEnsembleLu B, Integer ATaille);
  // True when no bit of A is outside B.
  static Boolean IsSubsetOf(TEnsembleLu A, TEnsembleLu B, Integer ATaille);

  // The lowest (highest) set bit over every word of A; 0 when none is set.
  static Integer FirstBit(TEnsembleLu A);
  static Integer LastBit(TEnsembleLu A);
  // The number of set bits in the treated words.
  static Integer BitCount(TEnsembleLu A, Integer ATaille);

  // The elements as ascending runs between brackets, joined by ",": a run of one element is its
  // number, a longer run its first and last numbers joined by "..": [0..2,5,31].
  static String TraceDebug(BitSet ABitSet);
  // The same 32 bits as an unsigned integer (element n is bit n), and back.
  static Cardinal BitSetEnCardinal(BitSet AValeur) noexcept { return AValeur.FBits; }
  static BitSet CardinalEnBitSet(Cardinal AValeur) noexcept {
    BitSet Resultat;
    Resultat.FBits = AValeur;
    return Resultat;
  }
};

}  // namespace qv
