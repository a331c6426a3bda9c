// The product's SCONET staging base over a recording stand-in of the school side: the product's
// classes in place of the SCONET ones, the students who left deleted after the last table, and a
// cancelled correspondence screen stopping the transfer before the later tables and that
// deletion.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "imports/national/kernel/Transitoires.h"
#include "imports/national/sconet/ArticlesDbSconetVLT.h"
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

namespace qv {
namespace {

// Records what it is asked; no school record is ever found, every creation succeeds.
class TServicesEssai : public IServicesSconetVLT {
 public:
  // The run's start and end are recorded, yet neither appears in the lists expected below:
  // TransfererTables alone does not call them.
  void DebuterRun() override { FAppels.push_back(u"DebuterRun"); }
  void TerminerRun() override { FAppels.push_back(u"TerminerRun"); }
  // Leaves no trace in FAppels, like the other methods here that only return, so a call to one of
  // them cannot make the comparisons below fail.
  void MettreAJourEtablissement(const TEtablissementSconet&) override {}
  void DonnerRNEPrincipal(const String& AUAJ) override { FAppels.push_back(u"RNE " + AUAJ); }
  void ModifierCodePays(const String&, const String&) override {}
  void ModifierCodeCommune(const String&, const String&, const String&) override {}
  // Any non-zero identifier stands for a record created; 0, as in ClasseDeNom, stands for none
  // found.
  Cardinal TransfererMEF(const TMEFSconet&) override { return 1; }
  Cardinal TransfererNomenclature(TypeNomenclatureSconet, const String&, const String&, const String&) override { return 1; }
  Cardinal TransfererMatiere(const String&, const String&, const String&, const String&) override { return 1; }
  Cardinal LienMatiereMEF(Cardinal, Cardinal, TypeModaliteSconet) override { return 1; }
  Cardinal LienProfessionSituation(Cardinal, Cardinal) override { return 1; }
  Cardinal ClasseDeNom(const String&) override { return 0; }
  Boolean LierClasseMEF(Cardinal, Cardinal) override { return true; }
  void ReinitialiserNomsGroupeGEP() override { FAppels.push_back(u"ReinitialiserNomsGroupeGEP"); }
  Cardinal GroupeDeCode(const String&) override { return 0; }
  void ModifierNomGroupeGEP(Cardinal, const String&) override {}
  // Identifier and code are both written to the log, so the expected lists check the numbering as
  // well as the order of the divisions.
  Boolean AjouterClasseKrT(Cardinal AIdent, const String& ACode, const String&) override {
    FAppels.push_back(Format(u"ClasseKrT %d %s", {Integer(AIdent), ACode}));
    ++FClasses;
    return true;
  }
  Boolean AjouterGroupeKrT(Cardinal AIdent, const String& ANom, const String&) override {
    FAppels.push_back(Format(u"GroupeKrT %d %s", {Integer(AIdent), ANom}));
    ++FGroupes;
    return true;
  }
  // Follows the additions recorded above, so the count agrees with what the base has sent so far.
  Cardinal NombreClassesKrT() override { return FClasses; }
  Cardinal NombreGroupesKrT() override { return FGroupes; }
  // Answers at once with FReponse, whichever list is shown, and never calls the function it is
  // given.
  Integer AfficherCorrespondance(Integer AListe, const std::function<void(const String&)>&) override {
    FAppels.push_back(Format(u"Ecran %d", {AListe}));
    return FReponse;
  }
  void SupprimerEleves(const TCardinalDynArray& ANumeros) override {
    String T = u"SupprimerEleves";
    // The numbers are logged in the order received, without sorting, so that the test can see the
    // order chosen by the base.
    for (Cardinal N : ANumeros) T += Format(u" %d", {Integer(N)});
    FAppels.push_back(T);
  }

  std::vector<String> FAppels;
  Cardinal FClasses = 0, FGroupes = 0;
  // Validated by default, so a test has to ask for a cancellation.
  Integer FReponse = cCorrespondanceSconetValidee;
};

// Fills a table by way of a transient article of class T, which is the product's class, as that is
// what the base's tables hold. It returns void because ASSERT_TRUE needs it; a failed assertion
// leaves this function only, not the test that called it.
template <class T>
void Ajouter(TTableDbXML* ATable, const String& ACode) {
  TRef<TArticle> A =
      TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticleDe<T>())->CreerArticle(nullptr, KIndiceArticleNul);
  auto* X = dynamic_cast<TArticleDbXML*>(A.get());
  // No parent and no base: the article is made by hand, not by the reading of a file.
  X->FArticleParent = nullptr;
  X->FBaseDbXML = nullptr;
  dynamic_cast<TArticleAvecChamp*>(A.get())->SetChaine(1, ACode);
  TRef<IErreur> E;
  ASSERT_TRUE(A->Creer(dynamic_cast<TTable*>(ATable), E));
  // The stored article stands on its own once created, so the slot can go back for the next call.
  A->LibererTransitoire();
}

TEST(BaseSconetVLT, LesClassesDuProduitRemplacentCellesDeSconet) {
  // Declared before the base, which calls this very object, so that it is destroyed after it.
  TServicesEssai Services;
  TBaseDbXMLSconetVLT Base(Services);
  Base.CreerFichiers();
  Base.OuvrirTables();
  struct TCas {
    TTableDbXML* Table;
    TypeClasseArticle Article;
    const char16_t* ClasseTable;
  };
  // Each table is asked for by its SCONET class and must hold the product's class in its place. In
  // the first case only the article class changes and the table class stays the SCONET one; in the
  // others both are the product's.
  const std::vector<TCas> Cas{
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEGeoPaysNationalite>()),
       ClasseArticleDe<TArticleDbSconetBEEGeoPaysNationaliteVLT>(), u"TTableDbXMLSconet"},
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructDivision>()),
       ClasseArticleDe<TArticleDbSconetBEEStructDivisionVLT>(), u"TTableDbXMLSconetStructureDivisionVLT"},
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructGroupe>()), ClasseArticleDe<TArticleDbSconetBEEStructGroupeVLT>(),
       u"TTableDbXMLSconetStructureGroupeVLT"},
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEEleveEleve>()), ClasseArticleDe<TArticleDbSconetBEEEleveEleveVLT>(),
       u"TTableDbXMLSconetEleveVLT"},
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEEleveStructures>()),
       ClasseArticleDe<TArticleDbSconetBEEEleveStructureVLT>(), u"TTableDbXMLSconetEleveStructureVLT"},
      {Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEERespResponsableEleve>()),
       ClasseArticleDe<TArticleDbSconetBEERespResponsableEleveVLT>(), u"TTableDbSconetBEERespResponsableEleveVLT"}};
  for (size_t I = 0; I < Cas.size(); ++I) {
    // Stops the test before the null table would be dereferenced on the next lines.
    ASSERT_NE(Cas[I].Table, nullptr) << I;
    EXPECT_EQ(Cas[I].Table->ClasseArticle(), Cas[I].Article) << I;
    // Comparing the name demands the exact class, where a dynamic_cast would also accept a derived
    // one.
    EXPECT_EQ(Cas[I].Table->ClasseObjet().NomClasse(), String(Cas[I].ClasseTable)) << I;
  }
  // Forty-one tables, each of a product class.
  Integer Tables = 0;
  // Asking for the root class TArticle brings in the tables of every article class; the cast then
  // keeps those of the staging kind.
  for (TCustomTable* T : Base.ChercherTables(ClasseArticleDe<TArticle>()))
    if (dynamic_cast<TTableDbXML*>(T)) {
      ++Tables;
      EXPECT_TRUE(T->NomClasseArticle().ends_with(u"VLT")) << StringVersUtf8(T->NomClasseArticle());
    }
  // The total catches a table that was never created, which the check on names alone would let
  // pass.
  EXPECT_EQ(Tables, 41);
}

TEST(BaseSconetVLT, UnEcranAnnuleArreteLeTransfertAvantLaSuppressionDesElevesPartis) {
  // Both runs use the same data with a new base and new services, so the screen's answer is the
  // only difference between them.
  for (Integer Reponse : {cCorrespondanceSconetValidee, cCorrespondanceSconetAnnulee}) {
    TServicesEssai Services;
    Services.FReponse = Reponse;
    TBaseDbXMLSconetVLT Base(Services);
    Base.CreerFichiers();
    Base.OuvrirTables();
    // Looked up by the SCONET class but filled with the product's, as the table holds the latter.
    Ajouter<TArticleDbSconetBEEStructDivisionVLT>(Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructDivision>()), u"5C");
    Ajouter<TArticleDbSconetBEEStructDivisionVLT>(Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructDivision>()), u"6B");
    Ajouter<TArticleDbSconetBEEStructGroupeVLT>(Base.TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEStructGroupe>()), u"G1");
    // Given as 7 then 3 but expected as "3 7" below: the base hands the numbers over in ascending
    // order.
    Base.AjouterEleveASupprimer(7);
    Base.AjouterEleveASupprimer(3);
    TRef<IErreurStatut> Erreur;
    Base.TransfererTables(Erreur);
    // The divisions go first and their screen follows the last of them; the groups and screen 2
    // come next, and the deletion closes the transfer once both screens are validated.
    const std::vector<String> Valide{u"ClasseKrT 1 5C", u"ClasseKrT 2 6B", u"Ecran 1", u"ReinitialiserNomsGroupeGEP",
                                     u"ReinitialiserNomsGroupeGEP", u"GroupeKrT 1 G1", u"Ecran 2", u"SupprimerEleves 3 7"};
    // The start of the other list, cut after screen 1: no group is sent and students 3 and 7 are
    // not deleted.
    const std::vector<String> Annule{u"ClasseKrT 1 5C", u"ClasseKrT 2 6B", u"Ecran 1"};
    if (Reponse == cCorrespondanceSconetValidee) {
      EXPECT_FALSE(Erreur);
      EXPECT_EQ(Services.FAppels, Valide);
      EXPECT_TRUE(Base.Reussi());
    } else {
      ASSERT_TRUE(Erreur);
      // The stop is reported as a cancellation, and Reussi is false all the same.
      EXPECT_TRUE(Erreur->EstAnnulation());
      EXPECT_EQ(Services.FAppels, Annule);
      EXPECT_FALSE(Base.Reussi());
    }
    // The gauge counts the divisions and groups (the other sized tables are empty).
    EXPECT_EQ(Base.GetFichePatience()->GetMaximum(), 3);
  }
}

}  // namespace
}  // namespace qv
