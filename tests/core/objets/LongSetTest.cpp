/*
 * Checks set operations on bits held in arrays of 32-bit words, and the conversions between a
 * one-word BitSet and a Cardinal. Bit N sits in word N / 32 at position N mod 32. A size in bits
 * tells the multi-word operations how many words to treat; it is rounded up to whole words, so
 * bits past the size but in its last word still take part, while later words are left alone.
 */
#include "core/objets/LongSet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/base/Exception.h"

namespace qv {
namespace {

using M = TMethodesBitSet;

TEST(LongSet, TraceDebugEcritLesSuitesCroissantes) {
  struct Cas {
    BitSet Ensemble;
    const char16_t* Attendu;
  };
  const Cas Table[] = {
      {BitSet{0, 1, 2, 5, 31}, u"[0..2,5,31]"},
      {BitSet{}, u"[]"},
      {BitSet{3, 4}, u"[3..4]"},
      {BitSet{31}, u"[31]"},
      {BitSet{0, 2, 4}, u"[0,2,4]"},
      {M::CardinalEnBitSet(0xFFFFFFFFu), u"[0..31]"},
      {BitSet{30, 31, 1}, u"[1,30..31]"},
  };
  // Two neighbours already form a run, so 3 and 4 give [3..4], and the order of the initializer
  // has no effect on the text.
  for (const Cas& C : Table) EXPECT_EQ(M::TraceDebug(C.Ensemble), C.Attendu);
}

TEST(LongSet, BitSetEtCardinalPortentLesMemesBits) {
  EXPECT_EQ(M::BitSetEnCardinal(BitSet{0, 31}), 2147483649u);
  EXPECT_EQ(M::BitSetEnCardinal(BitSet{}), 0u);
  // 0x12 is 16 + 2, hence bits 4 and 1.
  const BitSet E = M::CardinalEnBitSet(0x00000012u);
  EXPECT_EQ(E, (BitSet{1, 4}));
  EXPECT_TRUE(E.Contient(4));
  EXPECT_FALSE(E.Contient(0));
  // Asking about a bit beyond 31 answers false, whereas building a set with one raises an error.
  EXPECT_FALSE(E.Contient(200));
  EXPECT_THROW(BitSet{32}, ERangeError);
}

TEST(LongSet, BitsSimplesDansUnEnsembleLarge) {
  std::vector<Cardinal> A(4, 0);
  M::IncludeBit(0, A);
  M::IncludeBit(33, A);
  M::IncludeOrExcludeBit(true, 127, A);
  // Bit 33 is bit 1 of the second word, value 2; bit 127 is the top bit of the fourth.
  EXPECT_EQ(A, (std::vector<Cardinal>{1u, 2u, 0u, 0x80000000u}));
  EXPECT_TRUE(M::BitIsIncluded(33, A));
  EXPECT_FALSE(M::BitIsIncluded(32, A));
  M::ExcludeBit(33, A);
  M::IncludeOrExcludeBit(false, 127, A);
  EXPECT_EQ(A, (std::vector<Cardinal>{1u, 0u, 0u, 0u}));

  // A packed 32-bit field of flags.
  Cardinal Drapeaux = 0;
  M::IncludeBit(5, std::span<Cardinal>(&Drapeaux, 1));
  EXPECT_EQ(Drapeaux, 32u);
}

TEST(LongSet, UnBitHorsDeLEnsembleEstRefuse) {
  std::array<Cardinal, 2> A{};
  EXPECT_THROW(M::IncludeBit(64, A), ERangeError);
  EXPECT_THROW(M::BitIsIncluded(64, A), ERangeError);
  // Two words hold bits 0 to 63; a size of 65 would need a third.
  EXPECT_THROW(M::Clear(A, 65), ERangeError);
  EXPECT_THROW(M::Fill(0, 64, A, 64), ERangeError);
  std::array<Cardinal, 1> Court{};
  // An operand can be too short as well: 64 bits need two words and Court has one.
  EXPECT_THROW(M::DoUnionWith(A, Court, A, 64), ERangeError);
  EXPECT_EQ(A, (std::array<Cardinal, 2>{}));
}

TEST(LongSet, FillPoseUneSuiteAPresLEffacement) {
  std::array<Cardinal, 3> A{0xFFFFFFFFu, 0xFFFFFFFFu, 7u};
  // The bounds are reversed, so no bit is set, but the two treated words are cleared all the same.
  M::Fill(40, 33, A, 64);
  EXPECT_EQ(A, (std::array<Cardinal, 3>{0u, 0u, 7u}));  // only the treated words are cleared
  EXPECT_TRUE(M::IsEmpty(A, 64));

  M::Fill(30, 33, A, 64);
  // The run 30..33 straddles two words: bits 30 and 31 of the first, bits 0 and 1 of the second.
  EXPECT_EQ(A[0], 0xC0000000u);
  EXPECT_EQ(A[1], 0x00000003u);
  EXPECT_EQ(M::BitCount(A, 64), 4);

  M::Fill(0, 31, A, 64);
  EXPECT_EQ(A[0], 0xFFFFFFFFu);
  // The bits left here by the previous Fill are gone: each call replaces the content instead of
  // adding to it.
  EXPECT_EQ(A[1], 0u);
  M::Fill(64, 95, A, 96);
  EXPECT_EQ(A, (std::array<Cardinal, 3>{0u, 0u, 0xFFFFFFFFu}));
  M::Fill(7, 7, A, 96);
  EXPECT_EQ(A, (std::array<Cardinal, 3>{0x80u, 0u, 0u}));
}

TEST(LongSet, PremierEtDernierBit) {
  const std::array<Cardinal, 3> Vide{};
  const std::array<Cardinal, 3> Zero{1u, 0u, 0u};
  const std::array<Cardinal, 3> Milieu{0u, 0x00010010u, 0u};
  const std::array<Cardinal, 3> Bornes{0u, 0u, 0x80000000u};
  // An empty set gives 0, just like a set holding bit 0 alone; only IsEmpty tells them apart.
  EXPECT_EQ(M::FirstBit(Vide), 0);
  EXPECT_EQ(M::LastBit(Vide), 0);
  EXPECT_EQ(M::FirstBit(Zero), 0);
  EXPECT_EQ(M::LastBit(Zero), 0);
  // The second word has bits 4 and 16 set, so the answers are 32 + 4 and 32 + 16.
  EXPECT_EQ(M::FirstBit(Milieu), 36);
  EXPECT_EQ(M::LastBit(Milieu), 48);
  EXPECT_EQ(M::FirstBit(Bornes), 95);
  EXPECT_EQ(M::LastBit(Bornes), 95);
}

TEST(LongSet, BitCountTraiteLesMotsCommences) {
  const std::array<Cardinal, 3> A{0xFu, 0x80000001u, 0xFFu};
  EXPECT_EQ(M::BitCount(A, 32), 4);
  EXPECT_EQ(M::BitCount(A, 33), 6);  // the whole second word counts, beyond bit 32 too
  EXPECT_EQ(M::BitCount(A, 96), 14);
}

TEST(LongSet, OperationsMotAMot) {
  const std::array<Cardinal, 3> A{0b1100u, 0xF0F0F0F0u, 0xFFu};
  const std::array<Cardinal, 3> B{0b1010u, 0x0FF00FF0u, 0x1u};
  std::array<Cardinal, 3> R{0u, 0u, 0x12345678u};

  M::DoUnionWith(A, B, R, 64);
  EXPECT_EQ(R, (std::array<Cardinal, 3>{0b1110u, 0xFFF0FFF0u, 0x12345678u}));  // third word untouched
  M::SubstractWith(A, B, R, 64);
  // Only bits of A missing from B remain: 1100 without 1010 is 0100.
  EXPECT_EQ(R[0], 0b0100u);
  EXPECT_EQ(R[1], 0xF000F000u);
  M::DoIntersectionWith(A, B, R, 64);
  EXPECT_EQ(R[0], 0b1000u);
  EXPECT_EQ(R[1], 0x00F000F0u);
  M::DoXORWith(A, B, R, 64);
  EXPECT_EQ(R[0], 0b0110u);
  EXPECT_EQ(R[1], 0xFF00FF00u);

  // The result may be one of the operands.
  std::array<Cardinal, 3> C = A;
  M::SubstractWith(C, B, C, 96);
  EXPECT_EQ(C, (std::array<Cardinal, 3>{0b0100u, 0xF000F000u, 0xFEu}));
  M::DoUnionWith(B, C, C, 96);
  EXPECT_EQ(C, (std::array<Cardinal, 3>{0b1110u, 0xFFF0FFF0u, 0xFFu}));
}

TEST(LongSet, ComparaisonsSurLesMotsTraites) {
  const std::array<Cardinal, 2> A{0b0110u, 0x1u};
  const std::array<Cardinal, 2> B{0b1110u, 0x0u};
  const std::array<Cardinal, 2> C{0b0001u, 0x1u};
  EXPECT_TRUE(M::IntersectWith(A, B, 64));
  EXPECT_FALSE(M::IntersectWith(B, C, 64));
  // The first words, 0110 and 0001, have nothing in common, so the answer depends on whether the
  // size takes in the second.
  EXPECT_TRUE(M::IntersectWith(A, C, 64));  // shared in the second word only
  EXPECT_FALSE(M::IntersectWith(A, C, 32));

  EXPECT_TRUE(M::IsSubsetOf(A, B, 32));
  // Bit 32 is in A and not in B, which the 32-bit comparison above doesn't reach.
  EXPECT_FALSE(M::IsSubsetOf(A, B, 64));
  EXPECT_FALSE(M::IsSubsetOf(B, A, 32));

  const std::array<Cardinal, 2> D{0b0110u, 0x2u};
  EXPECT_TRUE(M::IsEqualTo(A, D, 32));
  EXPECT_FALSE(M::IsEqualTo(A, D, 33));

  // Bit 0 of A is clear, yet a size of 1 treats the whole first word, where bits 1 and 2 are set.
  EXPECT_FALSE(M::IsEmpty(A, 1));
  const std::array<Cardinal, 2> E{0u, 0x1u};
  EXPECT_TRUE(M::IsEmpty(E, 32));
  EXPECT_FALSE(M::IsEmpty(E, 33));
}

}  // namespace
}  // namespace qv
