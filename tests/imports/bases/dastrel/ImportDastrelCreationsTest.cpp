// The merge of the tables whose missing articles are created through their services: levels,
// formation codes (MEF), subject families and the class/MEF links, between a teacher-edition
// base and a served base whose services are registered in its proxy list.
#include <gtest/gtest.h>

#include <array>

#include "core/base/Format.h"
#include "imports/bases/dastrel/ComparateurBases.h"
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_RelationClasseSimulation.h"
#include "school/tables/assessment/TableDor_Simulation.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

namespace qv {
namespace test {
namespace {

// Merges small teacher-edition tables into a served base and checks which articles are paired,
// created, refused or deleted. A test fills FDastrel and FServie with Article, runs Fusionner for
// one table, then reads the pair left in FTranslateur through T and the article in the served
// base. The translator is shared by the merges of one test, so a table that refers to another
// needs that one merged first, or its pairs added by hand. Deletions do not go through Fusionner:
// the test hands the importer a copy of the deleted record.
class ImportDastrelCreations : public testing::Test {
 protected:
  void SetUp() override {
    // The services are put in the list before the served base receives it, and the importers are
    // declared last, on a base that already has its services.
    CreerServicesPersonnes(Liste(), nullptr, FServie.get());
    TSetupBaseXi::SetServices(FServie.get(), Liste());
    // No comparators are given here. A test that needs them declares the importers again in a
    // registry of its own.
    DeclarerImportateursDastrel(FRegistre, FServie.get(), nullptr);
  }
  // Takes the list away from the served base while both still exist: FEnvironnement, which holds
  // the list, is declared after FServie and so is destroyed before it.
  void TearDown() override { TSetupBaseXi::SetServices(FServie.get(), nullptr); }
  TListeProxiesServicesInvocables* Liste() { return &FEnvironnement.FListe; }

  // Merges each article of the source table in turn and collects the messages. Any result returned
  // here must be an error, so a mere warning fails the test; a merge that reports nothing gives an
  // empty list.
  template <class TTable>
  std::vector<std::string> Fusionner() {
    std::vector<std::string> R;
    TTable& LSource = *FDastrel->Table<TTable>();
    TImportDastrelTable* LImport = FRegistre.Trouver(TTable::Classe().NomClasse());
    EXPECT_NE(LImport, nullptr);
    // The expectation above does not stop the function, so the null importer has to be left here.
    if (!LImport) return R;
    for (Cardinal N : LSource.ListeNumeros())
      if (TRef<IResultat> LResultat = LImport->ImportDepuisDastrel(&LSource, N, nullptr, FTranslateur)) {
        EXPECT_TRUE(LResultat->EstErreur());
        R.push_back(StringVersUtf8(LResultat->GetMessage()));
      }
    return R;
  }
  // A result of 0 means that the article has no pair, which is how the tests check that something
  // was neither found nor created.
  Cardinal T(const TClasse& AClasse, Cardinal ASource) {
    Cardinal D = 0;
    return FTranslateur.Traduire(AClasse, ASource, D) ? D : 0;
  }
  // Serves both bases; the caller picks one and AChanger fills in the fields that matter to the
  // test.
  template <class TTable, class F>
  Cardinal Article(TBaseXiVlt& B, F&& AChanger) {
    return ArticleEssai<TTable>(B, FIdent, AChanger);
  }

  std::unique_ptr<TBaseXiVlt> FDastrel = TBaseXi::Creer<TBaseXiVlt>(1);
  std::unique_ptr<TBaseXiVlt> FServie = TBaseXi::Creer<TBaseXiVlt>(0);
  // Needs FServie already built, hence its place after it.
  TEnvironnementServices FEnvironnement{FServie.get()};
  TRegistreImportDastrel FRegistre;
  // Keeps its pairs from one Fusionner to the next within a test.
  TTranslateurCle FTranslateur;
  Cardinal FIdent = 500;
};

// A level found by its label is paired; one the served base lacks is created from its label and
// paired with the new number. The same for subject families.
TEST_F(ImportDastrelCreations, NiveauxEtSurMatieresTrouvesSinonCrees) {
  const Cardinal LSixiemeServie = Article<TXiNiveau>(*FServie, [](TypeNiveau& N) { N.Libelle = u"6EME"; });
  // Differs from the served label by case and accent only, and still has to be matched.
  const Cardinal LSixieme = Article<TXiNiveau>(*FDastrel, [](TypeNiveau& N) { N.Libelle = u"6ème"; });
  const Cardinal LSeconde = Article<TXiNiveau>(*FDastrel, [](TypeNiveau& N) { N.Libelle = u"Seconde"; });
  EXPECT_TRUE(Fusionner<TXiNiveau>().empty());
  EXPECT_EQ(T(TXiNiveau::Classe(), LSixieme), LSixiemeServie);
  const Cardinal LCree = T(TXiNiveau::Classe(), LSeconde);
  ASSERT_NE(LCree, 0u);
  // The new level must not have been paired with the one already there.
  EXPECT_NE(LCree, LSixiemeServie);
  EXPECT_EQ(FServie->Table<TXiNiveau>()->Lire(LCree).Libelle, u"Seconde");
  // One level was there and one was created: a third would mean that "6ème" had been created
  // beside "6EME".
  EXPECT_EQ(FServie->Table<TXiNiveau>()->NombreArticles(), 2u);

  // A dossier's actor likewise, by name.
  const Cardinal LCpeServi = Article<TXiActeurDossier>(*FServie, [](TypeActeurDossier& A) { A.Nom = u"CPE"; });
  // Only the case differs from the served name, so this actor is to be found and the next one
  // created.
  const Cardinal LCpe = Article<TXiActeurDossier>(*FDastrel, [](TypeActeurDossier& A) { A.Nom = u"cpe"; });
  const Cardinal LInfirmiere = Article<TXiActeurDossier>(*FDastrel, [](TypeActeurDossier& A) { A.Nom = u"Infirmière"; });
  EXPECT_TRUE(Fusionner<TXiActeurDossier>().empty());
  EXPECT_EQ(T(TXiActeurDossier::Classe(), LCpe), LCpeServi);
  const Cardinal LInfirmiereServie = T(TXiActeurDossier::Classe(), LInfirmiere);
  ASSERT_NE(LInfirmiereServie, 0u);
  EXPECT_EQ(FServie->Table<TXiActeurDossier>()->Lire(LInfirmiereServie).Nom, u"Infirmière");

  // The served base has no family at all, so only the creation is tried here.
  Article<TXiSurMatiere>(*FDastrel, [](TypeSurMatiere& S) { S.Libelle = u"Sciences"; });
  EXPECT_TRUE(Fusionner<TXiSurMatiere>().empty());
  ASSERT_EQ(FServie->Table<TXiSurMatiere>()->NombreArticles(), 1u);
  // The source table holds this single family, so its first number is the one merged.
  EXPECT_NE(T(TXiSurMatiere::Classe(), FDastrel->Table<TXiSurMatiere>()->ListeNumeros()[0]), 0u);
}

// A formation code is found by its two codes, else created with its labels, never by hand.
TEST_F(ImportDastrelCreations, MEFParSesDeuxCodes) {
  const Cardinal LServie = Article<TXiMEF>(*FServie, [](TypeMEF& M) {
    M.Code = u"100";
    M.Code2 = u"A";
    M.Libelle = u"6E";
  });
  // The same two codes, apart from the case of the second, under another label: the pair expected
  // below shows that the label plays no part in the search.
  const Cardinal LMeme = Article<TXiMEF>(*FDastrel, [](TypeMEF& M) {
    M.Code = u"100";
    M.Code2 = u"a";
    M.Libelle = u"Autre libellé";
  });
  // Shares the first code with the served article and differs by the second, so a search on Code
  // alone would wrongly pair it.
  const Cardinal LNouveau = Article<TXiMEF>(*FDastrel, [](TypeMEF& M) {
    M.Code = u"100";
    M.Code2 = u"B";
    M.Libelle = u"6E bis";
    M.LibelleLong = u"Sixième bis";
    // Set in the source so that the false read back at the end proves the flag is not copied.
    M.CreationManuelle = true;
  });
  EXPECT_TRUE(Fusionner<TXiMEF>().empty());
  EXPECT_EQ(T(TXiMEF::Classe(), LMeme), LServie);
  const Cardinal LCree = T(TXiMEF::Classe(), LNouveau);
  ASSERT_NE(LCree, 0u);
  const TypeMEF M = FServie->Table<TXiMEF>()->Lire(LCree);
  EXPECT_EQ(M.Code2, u"B");
  EXPECT_EQ(M.LibelleLong, u"Sixième bis");
  EXPECT_FALSE(M.CreationManuelle);
}

// A class/MEF link whose class has no counterpart is refused by the service: an error for that
// article, nothing created, and the next article still merged.
TEST_F(ImportDastrelCreations, LienRefuseDevientUneErreur) {
  const Cardinal LClasseServie = Article<TXiClasse>(*FServie, [](TypeClasse& C) { C.Nom = u"6A"; });
  const Cardinal LMEFServie = Article<TXiMEF>(*FServie, [](TypeMEF& M) { M.Code = u"100"; });
  const Cardinal LClasse = Article<TXiClasse>(*FDastrel, [](TypeClasse& C) { C.Nom = u"6A"; });
  // This class is never given a pair, which is what makes its link fail.
  const Cardinal LInconnue = Article<TXiClasse>(*FDastrel, [](TypeClasse& C) { C.Nom = u"6Z"; });
  const Cardinal LMEF = Article<TXiMEF>(*FDastrel, [](TypeMEF& M) { M.Code = u"100"; });
  // Run for its pairs: without it LMEF would have no served number and the valid link could not be
  // made either.
  Fusionner<TXiMEF>();
  FTranslateur.AjouterCorrespondance(TXiClasse::Classe(), LClasse, LClasseServie);
  // Created before the valid link, so that the merge has to go on after a refusal.
  const Cardinal LRefuse = Article<TXiRelationClasseMEF>(*FDastrel, [&](TypeRelationClasseMEF& L) {
    L.NumeroClasse = LInconnue;
    L.NumeroMEF = LMEF;
  });
  const Cardinal LCreee = Article<TXiRelationClasseMEF>(*FDastrel, [&](TypeRelationClasseMEF& L) {
    L.NumeroClasse = LClasse;
    L.NumeroMEF = LMEF;
  });
  // The single message is that of the link to 6Z; the other link reports nothing.
  EXPECT_EQ(Fusionner<TXiRelationClasseMEF>().size(), 1u);
  EXPECT_EQ(T(TXiRelationClasseMEF::Classe(), LRefuse), 0u);
  ASSERT_EQ(FServie->Table<TXiRelationClasseMEF>()->NombreArticles(), 1u);
  // The link must carry the served numbers of the class and the formation code, not those of the
  // teacher-edition base.
  const TypeRelationClasseMEF L = FServie->Table<TXiRelationClasseMEF>()->Lire(T(TXiRelationClasseMEF::Classe(), LCreee));
  EXPECT_EQ(L.NumeroClasse, LClasseServie);
  EXPECT_EQ(L.NumeroMEF, LMEFServie);
}

// A subject is found by label and code, else by ident; with neither it is created with the
// colour 65535. A sub-subject is found under its translated parent by label, else created there.
TEST_F(ImportDastrelCreations, MatieresEtSousMatieres) {
  const Cardinal LMathsServie = Article<TXiMatiere>(*FServie, [](TypeMatiere& M) {
    M.Libelle = u"Mathématiques";
    M.Code = u"MATH";
  });
  const Cardinal LFrancaisServie = Article<TXiMatiere>(*FServie, [](TypeMatiere& M) {
    M.Libelle = u"Français";
    M.Code = u"FRAN";
  });
  // Same code, and a label without its capital and accent: it must still be found by label and
  // code.
  const Cardinal LMaths = Article<TXiMatiere>(*FDastrel, [](TypeMatiere& M) {
    M.Libelle = u"mathematiques";
    M.Code = u"MATH";
  });
  // Another label and code, but the served French's ident.
  TypeMatiere LRenomme = FDastrel->Table<TXiMatiere>()->Lire(LMaths);
  // An ident is not a number: the served French's is read from its number and given to this
  // record, the only thing the two will have in common.
  LRenomme.Ident = FServie->Table<TXiMatiere>()->IdentDeNumero(LFrancaisServie);
  LRenomme.Libelle = u"Lettres";
  LRenomme.Code = u"LET";
  // Stored directly in the table, and not through Article, because the record already carries the
  // ident it must keep.
  const Cardinal LLettres = FDastrel->Table<TXiMatiere>()->CreerArticleSansControle(LRenomme);
  const Cardinal LNouvelle = Article<TXiMatiere>(*FDastrel, [](TypeMatiere& M) {
    M.Libelle = u"Astronomie";
    M.Code = u"ASTR";
    // A colour other than the expected 65535, to show that the source's is not carried over.
    M.CouleurMatiere = 12;
  });
  // Comparing with an empty list, rather than calling empty(), makes a failure print the messages.
  EXPECT_EQ(Fusionner<TXiMatiere>(), std::vector<std::string>{});
  EXPECT_EQ(T(TXiMatiere::Classe(), LMaths), LMathsServie);
  EXPECT_EQ(T(TXiMatiere::Classe(), LLettres), LFrancaisServie);
  const Cardinal LCreee = T(TXiMatiere::Classe(), LNouvelle);
  ASSERT_NE(LCreee, 0u);
  EXPECT_EQ(FServie->Table<TXiMatiere>()->Lire(LCreee).CouleurMatiere, 65535);

  const Cardinal LAlgebreServie = Article<TXiSousMatiere>(*FServie, [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = LMathsServie;
    S.Libelle = u"Algèbre";
  });
  const Cardinal LAlgebre = Article<TXiSousMatiere>(*FDastrel, [&](TypeSousMatiere& S) {
    // The parent is the teacher edition's mathematics, which the merge above paired with
    // LMathsServie. Merging sub-subjects before subjects would leave this parent without a
    // translation.
    S.NumeroMatiereMere = LMaths;
    S.Libelle = u"algebre";
  });
  const Cardinal LGeometrie = Article<TXiSousMatiere>(*FDastrel, [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = LMaths;
    S.Libelle = u"Géométrie";
  });
  EXPECT_EQ(Fusionner<TXiSousMatiere>(), std::vector<std::string>{});
  EXPECT_EQ(T(TXiSousMatiere::Classe(), LAlgebre), LAlgebreServie);
  const Cardinal LGeometrieServie = T(TXiSousMatiere::Classe(), LGeometrie);
  ASSERT_NE(LGeometrieServie, 0u);
  // The new sub-subject must hang under the served parent, not under the source's number.
  EXPECT_EQ(FServie->Table<TXiSousMatiere>()->Lire(LGeometrieServie).NumeroMatiereMere, LMathsServie);

  // Deleted by the teacher: the served one under the parent of the same label and code goes,
  // unless a teaching service names it; one the served base lacks is a warning.
  TImportDastrelTable& LImport = *FRegistre.Trouver(TXiSousMatiere::Classe().NomClasse());
  TXiSousMatiere& LSource = *FDastrel->Table<TXiSousMatiere>();
  // With GenreService set to GS_SousMatiere, NumeroMatiere holds the number of a sub-subject. This
  // service is what keeps Géométrie from being deleted below.
  Article<TXiService>(*FServie, [&](TypeService& S) {
    S.GenreService = GS_SousMatiere;
    S.NumeroMatiere = LGeometrieServie;
  });
  // The importer receives a copy of the record; the article itself stays in the source table.
  TypeSousMatiere LSupprimee = LSource.Lire(LGeometrie);
  TRef<IResultat> LResultat = LImport.SupprimerArticleImportDastrel(&LSource, &LSupprimee);
  ASSERT_TRUE(LResultat);
  // The refusal comes back as a result that is not an error, and the served article is still
  // there.
  EXPECT_FALSE(LResultat->EstErreur());
  EXPECT_EQ(LResultat->GetMessage(), u"TSousMatiere.SuppressionArticleImpossible () = TRUE");
  EXPECT_TRUE(FServie->Table<TXiSousMatiere>()->ArticleExiste(LGeometrieServie));

  // No service names Algèbre, so this deletion goes through and returns nothing.
  LSupprimee = LSource.Lire(LAlgebre);
  EXPECT_FALSE(LImport.SupprimerArticleImportDastrel(&LSource, &LSupprimee));
  EXPECT_FALSE(FServie->Table<TXiSousMatiere>()->ArticleExiste(LAlgebreServie));
  // The same record a second time: its served counterpart is now gone, which gives the warning.
  LResultat = LImport.SupprimerArticleImportDastrel(&LSource, &LSupprimee);
  ASSERT_TRUE(LResultat);
  EXPECT_FALSE(LResultat->EstErreur());
  // The message mixes both sides: the label as the teacher wrote it, and the parent already
  // translated to its served number.
  EXPECT_EQ(LResultat->GetMessage(),
            Format(u"Article à supprimer non trouvé. Table TXiSousMatiere, article [Libelle = algebre, NumeroMatiereMere = %d]",
                   {LMathsServie}));
}

// A student is found by name, first name and birth date, else by national number, else by SCONET
// ident, never created; his roll-call flag is carried over when the rights allow it, and his
// attestations only when the owner may enter general appraisals.
TEST_F(ImportDastrelCreations, ElevesRetrouvesJamaisCrees) {
  // The first name is the same for each student, so name and birth date alone decide the first
  // search.
  auto Eleve = [&](TBaseXiVlt& B, const char16_t* ANom, const char16_t* ANational, Cardinal ASconet, double ANaissance) {
    return Article<TXiEleve>(B, [&](TypeEleve& E) {
      E.Nom = ANom;
      E.Prenom = u"Léa";
      E.NumeroNational = ANational;
      E.IdentSconet = ASconet;
      E.InfoNaissance.Date = ANaissance;
    });
  };
  // Each served student can be reached by one fallback only: Martin has a national number and no
  // SCONET ident, Durand the reverse.
  const Cardinal LMartinServi = Eleve(*FServie, u"Martin", u"111", 0, 40000);
  const Cardinal LDurandServi = Eleve(*FServie, u"Durand", u"", 77, 40001);
  // Found by name, first name and birth date, the case of the name being ignored; he has no
  // national number to fall back on.
  const Cardinal LMartin = Eleve(*FDastrel, u"MARTIN", u"", 0, 40000);
  // Renamed in the teacher edition, found by his national number.
  const Cardinal LRenomme = Eleve(*FDastrel, u"Martin-Dupont", u"111", 0, 40000);
  // The name differs by one letter and there is no national number, so only ident 77 leads to
  // Durand.
  const Cardinal LSconet = Eleve(*FDastrel, u"Durant", u"", 77, 40001);
  // Matches nothing: another name and date, national number 999 and ident 5 are all unknown to the
  // served base.
  const Cardinal LInconnu = Eleve(*FDastrel, u"Petit", u"999", 5, 40002);
  // The flag and the attestation are set on the renamed student only, so what reaches the served
  // Martin comes from this article and not from LMartin.
  TypeEleve LAppel = FDastrel->Table<TXiEleve>()->Lire(LRenomme);
  LAppel.Appel = true;
  LAppel.ASSR1 = static_cast<TypeEtatAttestation>(1);
  FDastrel->Table<TXiEleve>()->ModifierArticleSansControle(LRenomme, LAppel);

  // Read before the merge, so that the change can be told from a flag that was already set.
  const bool LAppelAvant = FServie->Table<TXiEleve>()->Lire(LMartinServi).Appel;
  TContexteImportDastrel LContexte;
  // Only the roll-call right is given; the owner's number keeps its default.
  LContexte.FModificationAppelAutorisee = true;
  FRegistre.Trouver(TXiEleve::Classe().NomClasse())->SetContexte(LContexte);
  EXPECT_EQ(Fusionner<TXiEleve>(), std::vector<std::string>{});
  EXPECT_EQ(T(TXiEleve::Classe(), LMartin), LMartinServi);
  // Two source students may lead to the same served one: LMartin and LRenomme are both paired with
  // Martin.
  EXPECT_EQ(T(TXiEleve::Classe(), LRenomme), LMartinServi);
  EXPECT_EQ(T(TXiEleve::Classe(), LSconet), LDurandServi);
  EXPECT_EQ(T(TXiEleve::Classe(), LInconnu), 0u);
  // Still the two students of the start: Petit was left without a pair and without an error.
  EXPECT_EQ(FServie->Table<TXiEleve>()->NombreArticles(), 2u);
  const TypeEleve LServi = FServie->Table<TXiEleve>()->Lire(LMartinServi);
  EXPECT_FALSE(LAppelAvant);
  EXPECT_TRUE(LServi.Appel);
  // No owner known: the attestations stay.
  EXPECT_EQ(static_cast<Byte>(LServi.ASSR1), 0);
}

// A teacher's simulation is created for the owner only, never for another teacher; a family of
// stock comments under its translated teacher. Deleted by the teacher, the owner's simulation
// goes; another teacher's is left alone; a family the served base lacks is a warning.
TEST_F(ImportDastrelCreations, SimulationsDuProprietaireSeulementEtFamilles) {
  auto Prof = [&](TBaseXiVlt& B, const char16_t* ANom) {
    return Article<TXiProfesseur>(B, [&](TypeProfesseur& P) {
      P.Nom = ANom;
      P.Prenom = u"Jean";
    });
  };
  const Cardinal LProprietaireServi = Prof(*FServie, u"Blanc");
  const Cardinal LAutreServi = Prof(*FServie, u"Noir");
  const Cardinal LProprietaire = Prof(*FDastrel, u"Blanc");
  const Cardinal LAutre = Prof(*FDastrel, u"Noir");
  // Both teachers are paired, so the other teacher's simulation cannot be left out for want of a
  // translation.
  FTranslateur.AjouterCorrespondance(TXiProfesseur::Classe(), LProprietaire, LProprietaireServi);
  FTranslateur.AjouterCorrespondance(TXiProfesseur::Classe(), LAutre, LAutreServi);
  TContexteImportDastrel LContexte;
  // The owner is named by his served number, not by his number in the teacher-edition base.
  LContexte.FNumeroProprietaire = LProprietaireServi;
  for (const auto& I : FRegistre.Importateurs()) I->SetContexte(LContexte);

  auto Simulation = [&](Cardinal AProf, const char16_t* ALibelle) {
    return Article<TXiSimulation>(*FDastrel, [&](TypeSimulation& S) {
      S.NumeroProfesseur = AProf;
      S.Libelle = ALibelle;
    });
  };
  const Cardinal LSienne = Simulation(LProprietaire, u"Conseil T1");
  // Same label as the owner's, so only the teacher separates the two.
  const Cardinal LAutrui = Simulation(LAutre, u"Conseil T1");
  // The other teacher's simulation is passed over in silence: no message, and no pair either, as
  // checked below.
  EXPECT_EQ(Fusionner<TXiSimulation>(), std::vector<std::string>{});
  ASSERT_EQ(FServie->Table<TXiSimulation>()->NombreArticles(), 1u);
  const Cardinal LCreee = T(TXiSimulation::Classe(), LSienne);
  EXPECT_EQ(FServie->Table<TXiSimulation>()->Lire(LCreee).NumeroProfesseur, LProprietaireServi);
  EXPECT_EQ(T(TXiSimulation::Classe(), LAutrui), 0u);

  // This family belongs to the teacher who is not the owner and is created all the same: the
  // restriction on simulations does not apply to families.
  const Cardinal LFamille = Article<TXiFamilleGenerique>(*FDastrel, [&](TypeFamilleGenerique& F) {
    F.NumeroProfesseur = LAutre;
    F.Libelle = u"Encouragements";
  });
  EXPECT_EQ(Fusionner<TXiFamilleGenerique>(), std::vector<std::string>{});
  const Cardinal LFamilleServie = T(TXiFamilleGenerique::Classe(), LFamille);
  ASSERT_NE(LFamilleServie, 0u);
  EXPECT_EQ(FServie->Table<TXiFamilleGenerique>()->Lire(LFamilleServie).NumeroProfesseur, LAutreServi);

  TImportDastrelTable& LSimulations = *FRegistre.Trouver(TXiSimulation::Classe().NomClasse());
  TypeSimulation LSupprimee = FDastrel->Table<TXiSimulation>()->Lire(LAutrui);
  // No result at all, not even the warning for an article not found, although the served base has
  // no such simulation: the owner is what counts first.
  EXPECT_FALSE(LSimulations.SupprimerArticleImportDastrel(FDastrel->Table<TXiSimulation>(), &LSupprimee));
  LSupprimee = FDastrel->Table<TXiSimulation>()->Lire(LSienne);
  // The owner's own simulation is deleted, which also returns nothing; the count of 0 below tells
  // the two cases apart.
  EXPECT_FALSE(LSimulations.SupprimerArticleImportDastrel(FDastrel->Table<TXiSimulation>(), &LSupprimee));
  EXPECT_EQ(FServie->Table<TXiSimulation>()->NombreArticles(), 0u);

  TImportDastrelTable& LFamilles = *FRegistre.Trouver(TXiFamilleGenerique::Classe().NomClasse());
  // Only the copy is renamed, giving a family that exists in neither base.
  TypeFamilleGenerique LAbsente = FDastrel->Table<TXiFamilleGenerique>()->Lire(LFamille);
  LAbsente.Libelle = u"Absente";
  TRef<IResultat> LResultat = LFamilles.SupprimerArticleImportDastrel(FDastrel->Table<TXiFamilleGenerique>(), &LAbsente);
  ASSERT_TRUE(LResultat);
  EXPECT_FALSE(LResultat->EstErreur());
  // The search key is spelt out in the message with the teacher's served number, LAutreServi, in
  // place of the source's LAutre.
  EXPECT_EQ(LResultat->GetMessage(),
            Format(u"Article à supprimer non trouvé. Table TXiFamilleGenerique, article [Genre = 0, Libelle = Absente, NumeroProfesseur = %d]",
                   {LAutreServi}));
}

// Only the owner the served base lacks is created, from his name and first name alone: this bare
// base lacks the built-in articles a new teacher refers to, so the creation is refused, and the
// refusal is ignored (his number stays 0, no error). Without the owner in the teacher-edition
// base, each teacher is an error.
TEST_F(ImportDastrelCreations, ProfesseursLeProprietaireSeulCree) {
  // The generation is a parameter so that the two Rouge can differ by it: 3 in the served base, 7
  // in the other.
  auto Prof = [&](TBaseXiVlt& B, const char16_t* ANom, Cardinal AGeneration) {
    return Article<TXiProfesseur>(B, [&](TypeProfesseur& P) {
      P.Nom = ANom;
      P.Prenom = u"Anne";
      P.NumeroGeneration = AGeneration;
    });
  };
  const Cardinal LRougeServi = Prof(*FServie, u"Rouge", 3);
  const Cardinal LRouge = Prof(*FDastrel, u"ROUGE", 7);
  const Cardinal LVert = Prof(*FDastrel, u"Vert", 1);
  const Cardinal LBleu = Prof(*FDastrel, u"Bleu", 1);
  TImportDastrelTable& LImport = *FRegistre.Trouver(TXiProfesseur::Classe().NomClasse());

  // An empty context names no owner, so the merge cannot find him in the source table.
  LImport.SetContexte(TContexteImportDastrel{});
  // One error for each of the three source teachers, Rouge included, although the served base has
  // him.
  EXPECT_EQ(Fusionner<TXiProfesseur>(), (std::vector<std::string>(3, "Professeur propriétaire non trouvé dans la base Dastrel")));
  EXPECT_EQ(FServie->Table<TXiProfesseur>()->NombreArticles(), 1u);

  TContexteImportDastrel LContexte;
  // This field expects an ident, so the number Article returned is converted first.
  LContexte.FIdentProprietaireDastrel = FDastrel->Table<TXiProfesseur>()->IdentDeNumero(LVert);
  LImport.SetContexte(LContexte);
  EXPECT_EQ(Fusionner<TXiProfesseur>(), std::vector<std::string>{});
  // Matched in spite of the case of the name and of the different generation.
  EXPECT_EQ(T(TXiProfesseur::Classe(), LRouge), LRougeServi);
  // Vert is the owner, whose creation was tried and refused; Bleu below also gives 0, but because
  // he is not the owner.
  EXPECT_EQ(T(TXiProfesseur::Classe(), LVert), 0u);
  EXPECT_EQ(T(TXiProfesseur::Classe(), LBleu), 0u);
  EXPECT_EQ(FServie->Table<TXiProfesseur>()->NombreArticles(), 1u);
}

// A stock comment the teacher deleted: its family found by the comparators, its teacher by name;
// the served comment goes, and one the served base lacks is a warning.
TEST_F(ImportDastrelCreations, AppreciationSupprimeeParLaFamilleDesComparateurs) {
  // Builds the same teacher, family and comment in either base and returns their numbers in that
  // order: 0 for the teacher, 1 for the family, 2 for the comment.
  auto Base = [&](TBaseXiVlt& B) {
    const Cardinal P = Article<TXiProfesseur>(B, [](TypeProfesseur& A) {
      A.Nom = u"Ocre";
      A.Prenom = u"Paul";
    });
    const Cardinal F = Article<TXiFamilleGenerique>(B, [&](TypeFamilleGenerique& A) {
      A.NumeroProfesseur = P;
      A.Libelle = u"Conseils";
    });
    const Cardinal G = Article<TXiAppreciationGenerique>(B, [&](TypeAppreciationGenerique& A) {
      A.NumeroFamilleGenerique = F;
      A.NumeroProfesseur = P;
      A.Libelle = u"Peut mieux faire";
    });
    return std::array<Cardinal, 3>{P, F, G};
  };
  // Created before Ocre in the served base alone, so that he comes second there and first in the
  // source. A teacher's number used without translation would then not be his.
  Article<TXiProfesseur>(*FServie, [](TypeProfesseur& A) { A.Nom = u"Autre"; });
  const auto LServie = Base(*FServie);
  const auto LDastrel = Base(*FDastrel);
  // The source comes first and the served base second. Declared before the registry, the
  // comparators outlive the importers that were given them.
  auto LComparateurs = TComparateurBases::Creer<TComparateurBasesImportDastrel>(FDastrel.get(), FServie.get());
  // FRegistre was filled in SetUp without comparators, so this test needs a registry of its own.
  // FTranslateur stays empty and is not used here.
  TRegistreImportDastrel LRegistre;
  DeclarerImportateursDastrel(LRegistre, FServie.get(), LComparateurs.get());
  TImportDastrelTable& LImport = *LRegistre.Trouver(TXiAppreciationGenerique::Classe().NomClasse());
  TXiAppreciationGenerique& LSource = *FDastrel->Table<TXiAppreciationGenerique>();

  TypeAppreciationGenerique LSupprimee = LSource.Lire(LDastrel[2]);
  // The family and the teacher still exist, so only the label makes the search fail.
  LSupprimee.Libelle = u"Absente";
  TRef<IResultat> LResultat = LImport.SupprimerArticleImportDastrel(&LSource, &LSupprimee);
  ASSERT_TRUE(LResultat);
  EXPECT_FALSE(LResultat->EstErreur());
  // The family and the teacher appear under their served numbers, which shows that both were found
  // before the comment was searched for.
  EXPECT_EQ(LResultat->GetMessage(),
            Format(u"Article à supprimer non trouvé. Table TXiAppreciationGenerique, article [NumeroFamilleGenerique = %d, "
                   u"NumeroProfesseur = %d, Libelle = Absente]",
                   {LServie[1], LServie[0]}));
  // Read again from the source to get back the real label.
  LSupprimee = LSource.Lire(LDastrel[2]);
  EXPECT_FALSE(LImport.SupprimerArticleImportDastrel(&LSource, &LSupprimee));
  EXPECT_FALSE(FServie->Table<TXiAppreciationGenerique>()->ArticleExiste(LServie[2]));
}

// A class's link to a simulation is made only under a served simulation that has a teacher.
TEST_F(ImportDastrelCreations, LienClasseSimulationSousUneSimulationDUnProfesseur) {
  const Cardinal LProfServi = Article<TXiProfesseur>(*FServie, [](TypeProfesseur& P) { P.Nom = u"Gris"; });
  const Cardinal LClasseServie = Article<TXiClasse>(*FServie, [](TypeClasse& C) { C.Nom = u"5B"; });
  // A teacher of 0 makes a simulation that belongs to nobody.
  auto SimulationServie = [&](Cardinal AProf, const char16_t* ALibelle) {
    return Article<TXiSimulation>(*FServie, [&](TypeSimulation& S) {
      S.NumeroProfesseur = AProf;
      S.Libelle = ALibelle;
    });
  };
  const Cardinal LAvecProf = SimulationServie(LProfServi, u"S1");
  const Cardinal LSansProf = SimulationServie(0, u"S2");
  const Cardinal LClasse = Article<TXiClasse>(*FDastrel, [](TypeClasse& C) { C.Nom = u"5B"; });
  FTranslateur.AjouterCorrespondance(TXiClasse::Classe(), LClasse, LClasseServie);
  // The teacher-edition base holds no simulation: 1 and 2 are bare numbers that exist through
  // these pairs alone, which is enough for the links.
  FTranslateur.AjouterCorrespondance(TXiSimulation::Classe(), 1, LAvecProf);
  FTranslateur.AjouterCorrespondance(TXiSimulation::Classe(), 2, LSansProf);
  const Cardinal LLien = Article<TXiRelationClasseSimulation>(*FDastrel, [&](TypeRelationClasseSimulation& L) {
    L.NumeroClasse = LClasse;
    L.NumeroSimulation = 1;
  });
  // Its class and its simulation both have a pair, so the missing teacher is the only difference
  // from the link above.
  const Cardinal LSansLien = Article<TXiRelationClasseSimulation>(*FDastrel, [&](TypeRelationClasseSimulation& L) {
    L.NumeroClasse = LClasse;
    L.NumeroSimulation = 2;
  });
  // The link that is not made is left out without an error.
  EXPECT_EQ(Fusionner<TXiRelationClasseSimulation>(), std::vector<std::string>{});
  // Stops the test if the count is wrong, since the line below reads the link created.
  ASSERT_EQ(FServie->Table<TXiRelationClasseSimulation>()->NombreArticles(), 1u);
  const TypeRelationClasseSimulation L =
      FServie->Table<TXiRelationClasseSimulation>()->Lire(T(TXiRelationClasseSimulation::Classe(), LLien));
  EXPECT_EQ(L.NumeroSimulation, LAvecProf);
  EXPECT_EQ(L.NumeroClasse, LClasseServie);
  EXPECT_EQ(T(TXiRelationClasseSimulation::Classe(), LSansLien), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
