#include "core/systeme/Codage.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/base/Unicode.h"

namespace qv {
namespace {

constexpr char16_t KAlphabet51[] = u"ABCDEFHJKMNPQRSTUVWXYZ2345789abcdefhjkmnpqrstuvwxyz";

// A source that hands out the scripted bytes in order, then zeros.
detail::TSourceOctetsAleatoires Script(std::vector<Byte> AOctets) {
  auto Restants = std::make_shared<std::vector<Byte>>(std::move(AOctets));
  auto Position = std::make_shared<size_t>(0);
  return [Restants, Position](void* ATampon, size_t ALongueur) {
    auto* P = static_cast<Byte*>(ATampon);
    for (size_t I = 0; I < ALongueur; ++I, ++*Position) P[I] = *Position < Restants->size() ? (*Restants)[*Position] : 0;
  };
}

std::vector<Byte> Suite(size_t ANombre) {
  std::vector<Byte> Octets(ANombre);
  for (size_t I = 0; I < ANombre; ++I) Octets[I] = static_cast<Byte>(I);
  return Octets;
}

TEST(Codage, AlphabetsDansLeurOrdre) {
  struct Cas {
    bool Chiffres;
    bool MinEtMaj;
    const char16_t* Alphabet;
  };
  const Cas Table[] = {
      {false, false, u"ABCDEFHJKMNPQRSTUVWXYZ"},
      {true, false, u"ABCDEFHJKMNPQRSTUVWXYZ2345789"},
      {false, true, u"ABCDEFHJKMNPQRSTUVWXYZabcdefhjkmnpqrstuvwxyz"},
      {true, true, KAlphabet51},
  };
  for (const Cas& C : Table) {
    const String Alphabet = C.Alphabet;
    const Integer N = static_cast<Integer>(Alphabet.size());
    // Bytes 0 .. N - 1 draw the alphabet in order; N .. 2N - 1 draw it again.
    EXPECT_EQ(detail::ChaineAleatoire(2 * N, false, C.Chiffres, C.MinEtMaj, Script(Suite(2 * N))),
              Alphabet + Alphabet);
  }
}

TEST(Codage, LesOctetsQuiFavoriseraientLeDebutSontRetires) {
  // 22 letters: 242 = 11 * 22 is the limit; 242 .. 255 are redrawn.
  EXPECT_EQ(detail::ChaineAleatoire(4, false, false, false, Script({255, 242, 241, 219, 220, 243, 1})), u"ZZAB");
  // 51 characters: only 255 is redrawn.
  EXPECT_EQ(detail::ChaineAleatoire(3, false, true, true, Script({255, 254, 50, 51})), u"zzA");
  // 29 characters: 232 = 8 * 29 is the limit.
  EXPECT_EQ(detail::ChaineAleatoire(2, false, true, false, Script({232, 255, 231, 0})), u"9A");
}

TEST(Codage, SansRepetitionUnCaractereDejaTireEstRetire) {
  EXPECT_EQ(detail::ChaineAleatoire(3, true, false, false, Script({0, 0, 22, 1, 1, 2})), u"ABC");
  // The alphabet is not longer than the length: repetitions stay.
  EXPECT_EQ(detail::ChaineAleatoire(22, true, false, false, Script({})), String(22, u'A'));
}

TEST(Codage, LongueursEtCaracteresDuGenerateurCryptographique) {
  for (Integer N : {-5, 0}) EXPECT_EQ(TCustomCodage::GetRandomString(N, false, true, true), u"");
  for (Integer N : {1, 8, 10, 60, 500}) {
    const String S = TCustomCodage::GetRandomString(N, false, true, true);
    ASSERT_EQ(S.size(), static_cast<size_t>(N));
    for (WideChar C : S) EXPECT_NE(std::u16string_view(KAlphabet51).find(C), String::npos) << StringVersUtf8(S);
  }
  const String Lettres = TCustomCodage::GetRandomString(8, false, false, false);
  ASSERT_EQ(Lettres.size(), 8u);
  for (WideChar C : Lettres) EXPECT_NE(std::u16string_view(u"ABCDEFHJKMNPQRSTUVWXYZ").find(C), String::npos);

  // Over many draws every character of the alphabet comes up, and none other.
  const String Long = TCustomCodage::GetRandomString(20000, false, true, true);
  EXPECT_EQ(std::set<WideChar>(Long.begin(), Long.end()),
            std::set<WideChar>(std::begin(KAlphabet51), std::end(KAlphabet51) - 1));
}

TEST(Codage, SansRepetitionAvecLeGenerateurCryptographique) {
  for (int Essai = 0; Essai < 20; ++Essai) {
    const String S = TCustomCodage::GetRandomString(21, true, false, false);
    EXPECT_EQ(std::set<WideChar>(S.begin(), S.end()).size(), 21u) << StringVersUtf8(S);
    const String T = TCustomCodage::GetRandomString(50, true, true, true);
    EXPECT_EQ(std::set<WideChar>(T.begin(), T.end()).size(), 50u) << StringVersUtf8(T);
  }
  // 22 letters out of 22 are drawn with repetitions allowed: all distinct has a chance of 22!/22^22.
  const String S = TCustomCodage::GetRandomString(22, true, false, false);
  EXPECT_LT(std::set<WideChar>(S.begin(), S.end()).size(), 22u) << StringVersUtf8(S);
}

}  // namespace
}  // namespace qv
