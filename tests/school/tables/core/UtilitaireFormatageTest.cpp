/*
 * Checks the text helpers that clean, group and pad phone numbers, join pieces of text and
 * normalise departement codes. Most tests run a small table of inputs and expected outputs through
 * one static function or free function. The phone helpers return new strings, while the joining
 * helpers append to the string they are given, so the order of their calls shapes the result.
 */
#include "school/tables/parameters/UtilitaireFormatage.h"

#include "core/base/Unicode.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct TCasTexteFormatage {
  const char16_t* FEntree;
  const char16_t* FAttendu;
};

TEST(UtilitaireTelephone, NumeroNettoye) {
  // Blanks, tabs, dots, slashes and hyphens are dropped, but a leading plus sign is kept.
  const TCasTexteFormatage LCas[] = {
      {u"  01.23/45-67 89\t", u"0123456789"},
      {u"", u""},
      {u" + 33 6 ", u"+336"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(C.FEntree), C.FAttendu) << StringVersUtf8(C.FEntree);
}

TEST(UtilitaireTelephone, NumeroEnPaires) {
  // Four separators are written whatever the length: "0123" fills two pairs, then gets three
  // trailing blanks.
  const TCasTexteFormatage LCas[] = {
      {u"0123456789", u"01 23 45 67 89"},
      {u"01234567891", u"01234567891"},  // 11 characters: unchanged
      {u"0123", u"01 23   "},            // short: the blanks are still written
      {u"   ", u""},
      {u" 012345678", u"01 23 45 67 8"},  // trimmed before grouping
  };
  for (const auto& C : LCas)
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(C.FEntree), C.FAttendu)
        << StringVersUtf8(C.FEntree);
}

TEST(UtilitaireTelephone, Portable) {
  TypeTelephonePortable T;
  T.Indicatif = u" +33 ";
  T.Numero = u"0612345678";
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(T, true), u"(+33) 06 12 34 56 78");
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(T, false), u"06 12 34 56 78");
  // A blank country code drops the brackets too; a blank number gives an empty text even with a
  // code.
  T.Indicatif = u"  ";
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(T, true), u"06 12 34 56 78");
  T.Indicatif = u"+33";
  T.Numero = u" ";
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(T, true), u"");
}

TEST(UtilitaireTelephone, PourSaisieMasquee) {
  // A short number is trimmed, then padded on the right; a longer one is never cut.
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(u" 0123 "), u"0123        ");
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(u"  "), u"");
  EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(u"0123456789012"), u"0123456789012");
}

TEST(UtilitaireFormatage, AjoutsDeTextes) {
  String L;
  // The first piece is capitalised and gets no separator; later ones keep their case.
  AjouterTexte(L, u"élève", u", ");
  AjouterTexte(L, u"classe", u", ");
  EXPECT_EQ(L, u"Élève, classe");

  String N;
  // Zero is still written, in the singular; the plural starts at two.
  AjouterNombreEtLibelle(N, 0, u"place", u"places", u" et ");
  AjouterNombreEtLibelle(N, 1, u"jour", u"jours", u" et ");
  AjouterNombreEtLibelle(N, 2, u"mot", u"mots", u" et ");
  EXPECT_EQ(N, u"0 place et 1 jour et 2 mots");
}

TEST(CoordonneesDepartement, CodeNormalise) {
  // Only numeric codes are padded to three digits: "1" becomes "001", but "2a" becomes "2A", not
  // "02A".
  const TCasTexteFormatage LCas[] = {
      {u" 75 ", u"075"}, {u"2a", u"2A"}, {u"1", u"001"}, {u"974", u"974"}, {u"", u""}, {u"\t2b ", u"2B"},
  };
  for (const auto& C : LCas) EXPECT_EQ(NormaliserCodeDepartement(C.FEntree), C.FAttendu) << StringVersUtf8(C.FEntree);
}

}  // namespace
}  // namespace qv
