// The single-byte code pages' own tables against ICU's converters, byte by byte both ways.
//
// ICU's "ibm-850" follows IBM's rotation of three control characters (byte 0x1A is U+001C, 0x1C
// is U+007F, 0x7F is U+001A); the code page 850 of the files we exchange keeps every byte below
// 0x80 as its ASCII character, 0x1A included (the end byte of a dBASE table). Those three bytes
// are checked as ASCII; every other byte must be ICU's.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <memory>

#include "core/base/PagesDeCode.h"

namespace qv {
namespace {

struct FermerConvertisseur {
  void operator()(UConverter* AConvertisseur) const { ucnv_close(AConvertisseur); }
};

void ComparerAIcu(const TEncoding& AEncodage, const char* ANomIcu, bool ARotationIbm = false) {
  UErrorCode Erreur = U_ZERO_ERROR;
  std::unique_ptr<UConverter, FermerConvertisseur> Icu(ucnv_open(ANomIcu, &Erreur));
  ASSERT_TRUE(U_SUCCESS(Erreur)) << ANomIcu << ": " << u_errorName(Erreur);
  for (int I = 0; I < 256; ++I) {
    SCOPED_TRACE(I);
    const char Octet = static_cast<char>(I);
    UChar Attendu[4];
    Erreur = U_ZERO_ERROR;
    const int32_t N = ucnv_toUChars(Icu.get(), Attendu, 4, &Octet, 1, &Erreur);
    ASSERT_TRUE(U_SUCCESS(Erreur));
    ASSERT_EQ(N, 1);
    const Byte B = static_cast<Byte>(I);
    const String Lu = AEncodage.GetString(&B, 1);
    if (ARotationIbm && (I == 0x1A || I == 0x1C || I == 0x7F)) {
      EXPECT_EQ(Lu, String(1, static_cast<char16_t>(I)));
      EXPECT_EQ(AEncodage.GetBytes(Lu), TBytes{B});
      continue;
    }
    EXPECT_EQ(Lu, String(1, static_cast<char16_t>(Attendu[0])));
    // The way back: ICU's byte for ICU's character, unless ICU itself has none for it (its
    // substitute byte 0x1A).
    char Retour[4];
    Erreur = U_ZERO_ERROR;
    const int32_t M = ucnv_fromUChars(Icu.get(), Retour, 4, Attendu, 1, &Erreur);
    ASSERT_TRUE(U_SUCCESS(Erreur));
    if (M == 1 && (Retour[0] != '\x1A' || I == 0x1A)) {
      EXPECT_EQ(AEncodage.GetBytes(String(1, static_cast<char16_t>(Attendu[0]))), TBytes{static_cast<Byte>(Retour[0])});
    }
  }
}

TEST(PagesDeCodeIcu, Page850) { ComparerAIcu(TEncoding::OEM850(), "ibm-850", true); }
TEST(PagesDeCodeIcu, Windows1252) { ComparerAIcu(TEncoding::ANSI(), "windows-1252"); }

}  // namespace
}  // namespace qv
