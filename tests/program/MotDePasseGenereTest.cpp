// The supervisor's generated password: typed later in a login dialog that upper-cases what it
// sends, so it holds only upper-case letters and digits.
#include <gtest/gtest.h>

#include "program/CommandeAdministration.h"
#include "core/base/Unicode.h"

namespace qv {
namespace {

TEST(MotDePasseGenere, DouzeMajusculesOuChiffres) {
  bool Lettre = false, Chiffre = false;
  for (int I = 0; I < 200; ++I) {
    const String M = GenererMotDePasse(12);
    ASSERT_EQ(M.size(), 12u);
    for (const char16_t C : M) {
      ASSERT_TRUE((C >= u'A' && C <= u'Z') || (C >= u'0' && C <= u'9')) << StringVersUtf8(M);
      (C <= u'9' ? Chiffre : Lettre) = true;
    }
  }
  // Both kinds are drawn (2,400 characters: missing either has no practical chance).
  EXPECT_TRUE(Lettre);
  EXPECT_TRUE(Chiffre);
}

}  // namespace
}  // namespace qv
