// The conversions between the exports' texts and the field values, as tables of cases, and the
// search of an article by its key.
#include "imports/national/ConversionBaseDbXML.h"

#include <clocale>

#include "core/base/DateHeure.h"
#include "tests/imports/national/ModeleEssaiDbXML.h"

namespace qv {
namespace essai_dbxml {
namespace {

using TC = TConversionBaseDbXML;

// A text that is not wholly decimal digits, or that exceeds 32 bits, gives 4294967295. The largest
// valid number gives the same value, so a caller cannot tell the two apart.
TEST(ConversionBaseDbXML, Entiers) {
  const std::pair<const char16_t*, Cardinal> Cas[] = {
      {u"007", 7},          {u"0", 0},           {u"4294967295", 4294967295u}, {u"-5", 4294967295u},
      {u"abc", 4294967295u}, {u"", 4294967295u},  {u"4294967296", 4294967295u}, {u"12a", 4294967295u},
      {u"1.5", 4294967295u}, {u"99999999999999999999", 4294967295u}};
  for (const auto& [Texte, Attendu] : Cas) EXPECT_EQ(TC::ConvertirEnEntier(Texte), Attendu) << StringVersUtf8(Texte);

  struct TBornes {
    Cardinal FValeur;
    Integer FMin, FMax;
    const char16_t* FAttendu;
  };
  // A bound of -1 means no bound on that side: 5 with a minimum of 10 gives 10, and with a maximum
  // of 3 gives 3. The unreadable value 4294967295 is clamped like any other, to 100 here.
  const TBornes Bornes[] = {{5, 10, -1, u"10"}, {5, -1, 3, u"3"}, {5, -1, -1, u"5"},
                            {4294967295u, -1, -1, u"4294967295"}, {4294967295u, 0, 100, u"100"}, {0, 1, 9, u"1"}};
  for (const TBornes& B : Bornes)
    EXPECT_EQ(TC::ConvertirDeEntier(B.FValeur, B.FMin, B.FMax), B.FAttendu) << B.FValeur << " " << B.FMin << " " << B.FMax;

  // Hours then minutes, each on at least two digits: 90 minutes is 1 h 30, hence 0130. Hours are
  // not cut at two digits, so 6000 minutes, 100 hours, takes five characters.
  const std::pair<Cardinal, const char16_t*> Durees[] = {{5, u"0005"}, {90, u"0130"}, {600, u"1000"}, {0, u"0000"},
                                                         {6000, u"10000"}};
  for (const auto& [Minutes, Attendu] : Durees) EXPECT_EQ(TC::DureeDeMinutesEnChaineSTS(Minutes), Attendu) << Minutes;
}

TEST(ConversionBaseDbXML, BooleensEtReelsSansLaLocaleDuProcessus) {
  // A locale whose decimal separator is the comma changes nothing (when the machine has one).
  const char* Avant = std::setlocale(LC_NUMERIC, nullptr);
  // Copied before the next call, because setlocale may overwrite the string it returned earlier.
  const std::string Sauve = Avant ? Avant : "C";
  std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  // "true" counts in any case; other texts are read as a number and are true when it is not zero.
  // A text that is no number, such as "oui" or "1,5", is false.
  const std::pair<const char16_t*, Boolean> Booleens[] = {{u"TRUE", true},   {u"true", true},  {u"1", true},
                                                          {u"0", false},     {u"oui", false},  {u"", false},
                                                          {u"FaLsE", false}, {u"0.0", false}, {u"2.5", true},
                                                          {u"-1", true},     {u"1,5", false}};
  for (const auto& [Texte, Attendu] : Booleens) EXPECT_EQ(TC::ConvertirEnBooleen(Texte), Attendu) << StringVersUtf8(Texte);
  // The whole text must be a number: "1.5x" gives 0 and not 1.5. A failure therefore looks the
  // same as a real zero.
  const std::pair<const char16_t*, Double> Reels[] = {{u"1.5", 1.5}, {u"-0.25", -0.25}, {u"1,5", 0},  {u"", 0},
                                                      {u"abc", 0},   {u"1e3", 1000},    {u"+2", 2},   {u"1.5x", 0}};
  for (const auto& [Texte, Attendu] : Reels) EXPECT_EQ(TC::ConvertirEnReel(Texte), Attendu) << StringVersUtf8(Texte);
  // Zero is written as an empty text, which ConvertirEnReel reads back as 0.
  EXPECT_EQ(TC::ConvertirDeReel(0), u"");
  EXPECT_EQ(TC::ConvertirDeReel(1.5), u"1.5");
  EXPECT_EQ(TC::ConvertirDeReel(-12.25), u"-12.25");
  EXPECT_EQ(TC::ConvertirDeBooleen(true), u"true");
  EXPECT_EQ(TC::ConvertirDeBooleen(false), u"false");
  // The locale belongs to the whole process, so it is put back for the tests that run afterwards.
  std::setlocale(LC_NUMERIC, Sauve.c_str());
}

TEST(ConversionBaseDbXML, Dates) {
  // Day and month take one or two digits and the year exactly four, with nothing after it. 0
  // stands for every refused text, including a day that does not exist, such as 31 February.
  const std::pair<const char16_t*, TDateTime> Cas[] = {
      {u"05/03/2024", EncodeDate(2024, 3, 5)}, {u"5/3/2024", EncodeDate(2024, 3, 5)}, {u"31/12/1999", EncodeDate(1999, 12, 31)},
      {u"05/03/24", 0},                         {u"05/03/2024 10:00", 0},              {u"31/02/2024", 0},
      {u"2024-03-05", 0},                       {u"", 0},                              {u"005/03/2024", 0}};
  for (const auto& [Texte, Attendu] : Cas) EXPECT_EQ(TC::ConvertirEnDate(Texte), Attendu) << StringVersUtf8(Texte);
  const std::pair<const char16_t*, TDateTime> CasXML[] = {{u"2024-03-05", EncodeDate(2024, 3, 5)},
                                                          {u"2024-3-5", EncodeDate(2024, 3, 5)},
                                                          {u"24-03-05", 0},
                                                          {u"2024-03-05T10:00:00", 0},
                                                          {u"05/03/2024", 0},
                                                          {u"2024-13-01", 0}};
  for (const auto& [Texte, Attendu] : CasXML) EXPECT_EQ(TC::ConvertirEnDateXML(Texte), Attendu) << StringVersUtf8(Texte);
  // Both writers give year-month-day, the form that ConvertirEnDateXML reads back and
  // ConvertirEnDate refuses.
  EXPECT_EQ(TC::ConvertirDeDate(EncodeDate(2024, 3, 5)), u"2024-03-05");
  EXPECT_EQ(TC::ConvertirDeDateXML(EncodeDate(987, 11, 20)), u"0987-11-20");
}

class GetArticle : public EssaiDbXML {};

TEST_F(GetArticle, TrouveCreeOuErreur) {
  TBaseEssai Base;
  // Keys B and D leave room between them for C, which is searched for below, first without
  // creation and then with it.
  ASSERT_EQ(Lire(Base, R"(<BEE_ELEVES><ELEVES><ELEVE CODE="B"><NOM>Bé</NOM></ELEVE><ELEVE CODE="D"><NOM>Dé</NOM></ELEVE></ELEVES></BEE_ELEVES>)"),
            nullptr);
  const TypeClasseArticle Eleve = ClasseArticleDe<TArticleEssaiEleve>();
  TTableDbXML* Eleves = Table(Base, Eleve);
  // Starts out set, so that finding it null after the call shows that GetArticle clears the status
  // left by an earlier one.
  TRef<IErreurStatut> Erreur = TErreurStatut::Creer(u"avant", SE_Erreur);

  // An empty key is no error and creates nothing, although creation is asked for.
  EXPECT_EQ(TC::GetArticle(u"", Eleve, true, &Base, Erreur, true), nullptr);
  EXPECT_EQ(Erreur, nullptr);
  EXPECT_EQ(TC::GetArticle(u"B", ClasseArticleDe<TArticleEssaiAbsent>(), true, &Base, Erreur, false), nullptr);
  EXPECT_EQ(Erreur, nullptr);

  TRef<TArticleDbXML> Trouve = TC::GetArticle(u"B", Eleve, true, &Base, Erreur, false);
  ASSERT_NE(Trouve, nullptr);
  EXPECT_EQ(Erreur, nullptr);
  EXPECT_EQ(Trouve->GetNumero(), 1);
  EXPECT_EQ(Trouve->GetChaine(TArticleEssaiEleve::KNom), u"Bé");
  Trouve->LibererTransitoire();

  // "C" stands between two keys: the article found stands for no row, and a reference set
  // from it stays empty.
  struct TCas {
    Boolean FPartieCle;
    TypeStatutErreur FStatut;
  };
  // The key-part flag changes the status but not the message: 132 for a key part, 136 otherwise.
  for (const TCas& C : {TCas{true, 132}, TCas{false, 136}}) {
    SCOPED_TRACE(C.FStatut);
    TRef<TArticleDbXML> Absent = TC::GetArticle(u"C", Eleve, C.FPartieCle, &Base, Erreur, false);
    ASSERT_NE(Absent, nullptr);
    ASSERT_NE(Erreur, nullptr);
    EXPECT_EQ(Erreur->Statut(), C.FStatut);
    EXPECT_EQ(Erreur->GetMessage(), u"L'article de type TArticleEssaiEleve et de clé primaire C n'existe pas !");
    EXPECT_EQ(Absent->GetNumero(), KIndiceArticleNul);
    EXPECT_EQ(Absent->GetChaine(TArticleEssaiEleve::KNom), u"");
    // This search finds nothing either and replaces Erreur, so the checks on the status of "C"
    // must come before it. It serves to get an option article whose reference can be set.
    TRef<TArticleDbXML> Option = TC::GetArticle(u"x", ClasseArticleDe<TArticleEssaiOption>(), true, &Base, Erreur, false);
    ASSERT_NE(Option, nullptr);
    Option->SetArticleReference(1, Absent.get());
    EXPECT_EQ(Option->GetArticleReference(1), nullptr);
    Option->LibererTransitoire();
    Absent->LibererTransitoire();
  }
  // The failed searches with creation off have added no row.
  EXPECT_EQ(Eleves->NombreArticles(), 2);

  TRef<TArticleDbXML> Cree = TC::GetArticle(u"C", Eleve, false, &Base, Erreur, true);
  EXPECT_EQ(Erreur, nullptr);
  ASSERT_NE(Cree, nullptr);
  EXPECT_EQ(Eleves->NombreArticles(), 3);
  // Numbers follow the order of insertion, not of the keys: C sorts between B and D but becomes
  // article 3.
  EXPECT_EQ(Cree->GetNumero(), 3);
  EXPECT_EQ(Chaine(Eleves, 3, TArticleEssaiEleve::KCode), u"C");
  // Nothing of the neighbour a search stopped on was copied.
  EXPECT_EQ(Chaine(Eleves, 3, TArticleEssaiEleve::KNom), u"");
  Cree->LibererTransitoire();
  // The created row is found by its key at once, with creation off, although it was added after D.
  EXPECT_EQ(TC::GetArticle(u"C", Eleve, true, &Base, Erreur, false)->GetNumero(), 3);
}

}  // namespace
}  // namespace essai_dbxml
}  // namespace qv
