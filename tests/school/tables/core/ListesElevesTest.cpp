// The student reference lists and the national-import staging tables in a school base: the
// protected default exit regime, in-memory addresses sharing an ident, a staging student made
// from its defaults alone, staging groups named alike in two establishments.
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/timetable/TableDor_Contrat.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/parameters/Type_RepasEleve.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Each test works on a base of its own, whose tables start without the articles it looks for.
// Records are filled, passed to a table's Creer, and followed by the number it returns, 0 standing
// for no article. Most references need their target to exist first, so the tests create exit
// regimes, establishments and contracts before the students and groups that point to them.
class ListesEleves : public testing::Test {
 protected:
  // Sets the code alone; the other fields stay value-initialised. A code already in the table
  // makes Creer throw, so a test calls this once per code.
  Cardinal RegimeSortie(const char16_t* ACode) {
    TypeRegimeSortie R{};
    R.Code = ACode;
    return FRegimesSortie.Creer(R);
  }
  // An article of the establishments or contracts table, made as the stored tables load one:
  // the first establishment is the main one (rank 0), a secondary one takes rank 1 where
  // establishments have ranks; a contract is the default one where the table keeps one.
  template <class TTable>
  Cardinal ArticleCharge(TTable& ATable, bool ASecondaire = false) {
    // The ident is the article count plus one: 1 for the first article, 2 for the second. It stays
    // distinct only while articles are added through this helper and none is deleted.
    typename TTable::TEnregistrement L{};
    L.Ident = ATable.NombreArticles() + 1;
    // The requires test lets one helper compile for records without a Rang field; for those
    // ASecondaire is ignored.
    if constexpr (requires { L.Rang; })
      if (ASecondaire) L.Rang = static_cast<decltype(L.Rang)>(1);
    const Cardinal N = ATable.CreerArticleSansControle(L);
    // Each contract loaded becomes the default, so the last one loaded wins.
    if constexpr (requires { ATable.SetNumeroContratParDefaut(N); }) ATable.SetNumeroContratParDefaut(N);
    return N;
  }

  // Must stay declared before FRegimesSortie: members are initialised in declaration order and the
  // next initialiser dereferences FBase.
  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiRegimeSortie& FRegimesSortie = *FBase->Table<TXiRegimeSortie>();
};

TEST_F(ListesEleves, RegimeSortieParDefautProtege) {
  const Cardinal LDefaut = RegimeSortie(u""), LExterne = RegimeSortie(u"EXT");
  EXPECT_ANY_THROW(RegimeSortie(u"EXT"));  // one code, one exit regime
  // Creating a regime, even the one with the empty code, does not make it the default; the number
  // stays 0 until it is set.
  EXPECT_EQ(FRegimesSortie.NumeroRegimeSortieParDefaut(), 0u);
  // Protection follows this number and not the article's content: from here LDefaut refuses change
  // and deletion while LExterne accepts both.
  FRegimesSortie.SetNumeroRegimeSortieParDefaut(LDefaut);
  EXPECT_FALSE(FRegimesSortie.EstModifiable(LDefaut));
  EXPECT_FALSE(FRegimesSortie.EstSupprimable(LDefaut));
  EXPECT_TRUE(FRegimesSortie.EstModifiable(LExterne));
  EXPECT_TRUE(FRegimesSortie.EstSupprimable(LExterne));
  // The number follows the transactions: a rolled-back change is undone.
  const TypeTransactionXi LTransaction = FRegimesSortie.DebuterTransaction();
  // The change is made inside the open transaction, so Annuler brings back LDefaut, the value
  // before it, and not 0.
  FRegimesSortie.SetNumeroRegimeSortieParDefaut(LExterne);
  EXPECT_EQ(FRegimesSortie.NumeroRegimeSortieParDefaut(), LExterne);
  LTransaction.Annuler();
  EXPECT_EQ(FRegimesSortie.NumeroRegimeSortieParDefaut(), LDefaut);
  // Emptying the table resets the number too; otherwise it would point to an article that no
  // longer exists.
  FRegimesSortie.Vider();
  EXPECT_EQ(FRegimesSortie.NumeroRegimeSortieParDefaut(), 0u);
}

TEST_F(ListesEleves, ListesAvecCodeNational) {
  TXiRegimeEleve& LRegimes = *FBase->Table<TXiRegimeEleve>();
  EXPECT_EQ(LRegimes.GetRegimeSansLibelle(), 0u);
  TypeRegimeEleve R{};
  R.LibelleLong = u"Interne";
  R.GenreRegime = {RepasMidi, RepasSoir};
  const Cardinal LInterne = LRegimes.Creer(R);
  // R is reused, so this regime keeps the meals of the first one and differs only by its empty
  // label.
  R.LibelleLong = u"";
  const Cardinal LSansLibelle = LRegimes.Creer(R);
  EXPECT_EQ(LRegimes.GetRegimeSansLibelle(), LSansLibelle);
  // The order is that of the labels: the empty one comes before "Interne" although it was created
  // second.
  EXPECT_EQ(LRegimes.NumerosRegimesParLibelle(), (TCardinalDynArray{LSansLibelle, LInterne}));
  EXPECT_ANY_THROW(LRegimes.Creer(R));  // the long label is unique

  TXiMotifDeSortie& LMotifs = *FBase->Table<TXiMotifDeSortie>();
  TypeMotifDeSortie M{};
  M.LibelleLong = u"Déménagement";
  const Cardinal LDemenagement = LMotifs.Creer(M);
  EXPECT_EQ(LMotifs.ChercherParLibelleLong(u"Déménagement"), LDemenagement);
  // The label was created among the exit reasons only; the origins are a separate table and do not
  // find it.
  EXPECT_EQ(FBase->Table<TXiProvenance>()->ChercherParLibelleLong(u"Déménagement"), 0u);

  // Starts at 1 so that the 0 read afterwards proves the failed search writes its output
  // parameter.
  Cardinal LNumero = 1;
  EXPECT_FALSE(FBase->Table<TXiMEFStat4GEP>()->ChercherParCode(u"1001", LNumero));
  EXPECT_EQ(LNumero, 0u);
}

TEST_F(ListesEleves, MEFParCodesEtMEFImporte) {
  TXiMEFGEP& LImportes = *FBase->Table<TXiMEFGEP>();
  TXiMEF& LMefs = *FBase->Table<TXiMEF>();
  TypeMEFGEP I{};
  I.Code = u"1001";
  I.Code2 = u"A";
  const Cardinal LImporte = LImportes.Creer(I);
  EXPECT_EQ(LImportes.ChercherParCodes(u"1001", u"A"), LImporte);
  EXPECT_ANY_THROW(LImportes.Creer(I));  // the pair of codes is unique
  TypeMEF M{};
  LMefs.InitialiserContenu(M);
  M.Code = u"1001";
  M.NumeroMEFGEP = LImporte;
  const Cardinal LMef = LMefs.Creer(M);
  // The first code and the imported MEF stay the same. The second code alone makes the pair new,
  // and two MEFs may refer to one imported MEF.
  M.Code2 = u"B";
  const Cardinal LMef2 = LMefs.Creer(M);
  EXPECT_EQ(LMefs.ChercherParCodes(u"1001", u"B"), LMef2);
  EXPECT_EQ(LMefs.ChercherParCodes(u"1001", u"C"), 0u);
  EXPECT_EQ(LMefs.NumerosMEFDeMEFGEP(LImporte), (TCardinalDynArray{LMef, LMef2}));
  // No imported MEF has the number 99. The second code changes as well, so that the refusal comes
  // from the reference and not from a duplicate pair.
  M.NumeroMEFGEP = 99;
  M.Code2 = u"C";
  EXPECT_THROW(LMefs.Creer(M), EExceptionReferencementInvalide);
}

TEST_F(ListesEleves, AdressesEnMemoirePartagentUnIdent) {
  TXiCoordonneesMemoire& LMemoire = *FBase->Table<TXiCoordonneesMemoire>();
  TypeCoordonnees A{};
  A.Ident = 7;
  // Both calls pass ident 7 and each gets its own non-zero number, so an ident does not identify
  // one article in this table.
  const Cardinal N1 = LMemoire.CreerArticleSansControle(A);
  const Cardinal N2 = LMemoire.CreerArticleSansControle(A);
  EXPECT_NE(N1, 0u);
  EXPECT_NE(N2, 0u);
  EXPECT_NE(N1, N2);
  // The base's own addresses keep one article per ident.
  TXiCoordonnees& LAdresses = *FBase->Table<TXiCoordonnees>();
  // The two in-memory addresses with ident 7 do not count here: the first creation succeeds and
  // only the second one collides.
  EXPECT_NE(LAdresses.CreerArticleSansControle(A), 0u);
  EXPECT_THROW(LAdresses.CreerArticleSansControle(A), EExceptionCreationImpossible);
}

TEST_F(ListesEleves, EleveGEPCreeDeSesDefauts) {
  TXiEleveGEP& LEleves = *FBase->Table<TXiEleveGEP>();
  // The establishment and the default regime must exist before InitialiserContenu, which copies
  // their numbers into the new student.
  const Cardinal LEtablissement = ArticleCharge(*FBase->Table<TXiEtablissementBase>());
  const Cardinal LDefaut = RegimeSortie(u"");
  FRegimesSortie.SetNumeroRegimeSortieParDefaut(LDefaut);

  TypeEleveGEP E{};
  LEleves.InitialiserContenu(E);
  EXPECT_EQ(E.InfoAnneeEnCours.NumeroRegimeSortie, LDefaut);
  EXPECT_EQ(E.NumeroEtablissementBase, LEtablissement);
  E.Nom = u"Martin";
  E.Prenom = u"Léa";
  E.InfoNaissance.Date = 40000;
  const Cardinal LEleve = LEleves.Creer(E);
  EXPECT_NE(LEleve, 0u);
  EXPECT_EQ(LEleves.ChercherParNomPrenomNaissance(u"Martin", u"Léa", 40000), LEleve);
  // One day later finds nothing: the surname, first name and birth date must all match.
  EXPECT_EQ(LEleves.ChercherParNomPrenomNaissance(u"Martin", u"Léa", 40001), 0u);
  EXPECT_EQ(LEleves.NumerosElevesGEPDeRegimeSortie(LDefaut), (TCardinalDynArray{LEleve}));
  EXPECT_ANY_THROW(LEleves.Creer(E));  // surname, first name and birth date unique

  // Without a default exit regime the required reference is refused.
  FRegimesSortie.SetNumeroRegimeSortieParDefaut(0);
  // A fresh record is needed, initialised after the default was reset to 0: E still carries
  // LDefaut and would not show the missing reference.
  TypeEleveGEP F{};
  LEleves.InitialiserContenu(F);
  F.Nom = u"Petit";
  EXPECT_THROW(LEleves.Creer(F), EExceptionReferencementInvalide);
}

TEST_F(ListesEleves, GroupeGEPDeMemeNomDansDeuxEtablissements) {
  TXiGroupeGEP& LGroupes = *FBase->Table<TXiGroupeGEP>();
  auto& LEtablissements = *FBase->Table<TXiEtablissementBase>();
  // The order matters: the first one loaded gets ident 1 and is the main establishment, the one
  // InitialiserContenu gives to new groups; the second gets ident 2 and rank 1.
  const Cardinal LPrincipal = ArticleCharge(LEtablissements), LSecond = ArticleCharge(LEtablissements, true);
  const Cardinal LContrat = ArticleCharge(*FBase->Table<TXiContrat>());

  TypeGroupeGEP G{};
  LGroupes.InitialiserContenu(G);
  EXPECT_EQ(G.NumeroEtablissementBase, LPrincipal);
  EXPECT_EQ(G.NumeroContrat, LContrat);
  G.Nom = u"3A-LV2";
  const Cardinal G1 = LGroupes.Creer(G);
  // Same name and same contract, but another establishment, which is enough for the group to be
  // accepted.
  G.NumeroEtablissementBase = LSecond;
  const Cardinal G2 = LGroupes.Creer(G);
  EXPECT_NE(G1, G2);
  EXPECT_EQ(LGroupes.ChercherParEtablissementNom(LSecond, u"3A-LV2"), G2);
  EXPECT_EQ(LGroupes.NumerosGroupesGEPDeContrat(LContrat), (TCardinalDynArray{G1, G2}));
  // G still holds LSecond and the name of G2, so this is an exact repeat.
  EXPECT_ANY_THROW(LGroupes.Creer(G));  // once per establishment
  // The new name rules out a duplicate, which leaves the contract number 0 as the cause: a staging
  // group must have a contract.
  G.Nom = u"Autre";
  G.NumeroContrat = 0;
  EXPECT_THROW(LGroupes.Creer(G), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace qv
