// The merge of the teaching services, of the orientation wishes and of what the teacher deleted
// (services, tests, bonuses, yearly appraisals, orientation wishes), the grading-rhythm warnings,
// a new test link's sub-service and the move of a server test to the link's service.
#include "tests/imports/bases/dastrel/FixtureImportDastrelNotation.h"

#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"

namespace qv {
namespace test {
namespace {

// Every message of a result and of the results under it, depth first.
void MessagesDe(IResultat* AResultat, std::vector<std::string>& AMessages) {
  if (!AResultat) return;
  if (const String M = AResultat->GetMessage(); !M.empty()) AMessages.push_back(StringVersUtf8(M));
  for (const TRef<IResultat>& R : AResultat->GetResultats()) MessagesDe(R.get(), AMessages);
}

// Adds a subject ("Mathématiques") with three sub-subjects, the owner's whole-class service of it
// in 6A, his sub-service on the first sub-subject and another teacher's on the second, and the
// owner in the teacher-edition base (his ident there is the context's).
class ImportDastrelServices : public ImportDastrelNotation {
 protected:
  void SetUp() override {
    ImportDastrelNotation::SetUp();
    FMatiere = Article<TXiMatiere>(*FServie, [](TypeMatiere& M) { M.Libelle = u"Mathématiques"; });
    auto SousMatiere = [&](const char16_t* ALibelle) {
      return Article<TXiSousMatiere>(*FServie, [&](TypeSousMatiere& S) {
        S.NumeroMatiereMere = FMatiere;
        S.Libelle = ALibelle;
      });
    };
    FGeometrie = SousMatiere(u"Géométrie");
    FAlgebre = SousMatiere(u"Algèbre");
    FStatistiques = SousMatiere(u"Statistiques");
    FGroupe = Article<TXiGroupe>(*FServie, [](TypeGroupe& G) { G.NomVELTRAC = u"G1"; });
    FMaths = ServiceServi(GS_Matiere, FMatiere, FClasse, FProprietaire, 0);
    FSousServiceSien = ServiceServi(GS_SousMatiere, FGeometrie, FClasse, FProprietaire, FMaths);
    FSousServiceAutre = ServiceServi(GS_SousMatiere, FAlgebre, FClasse, FAutre, FMaths);
    FProprietaireDastrel = Article<TXiProfesseur>(*FDastrel, [](TypeProfesseur& P) { P.Nom = u"DURAND"; });
    FAutreDastrel = Article<TXiProfesseur>(*FDastrel, [](TypeProfesseur& P) { P.Nom = u"LEROY"; });
    FTranslateur.AjouterCorrespondance(TXiProfesseur::Classe(), FProprietaireDastrel, FProprietaire);
    FTranslateur.AjouterCorrespondance(TXiProfesseur::Classe(), FAutreDastrel, FAutre);
    FTranslateur.AjouterCorrespondance(TXiMatiere::Classe(), 1, FMatiere);
    for (const Cardinal S : {FGeometrie, FAlgebre, FStatistiques}) FTranslateur.AjouterCorrespondance(TXiSousMatiere::Classe(), S + 100, S);
    FTranslateur.AjouterCorrespondance(TXiGroupe::Classe(), FGroupe + 100, FGroupe);
  }

  TContexteImportDastrel ProprietaireDastrel() const {
    TContexteImportDastrel C = Proprietaire();
    C.FIdentProprietaireDastrel = FDastrel->Table<TXiProfesseur>()->Lire(FProprietaireDastrel).Ident;
    return C;
  }
  Cardinal ServiceServi(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur, Cardinal APere,
                        Cardinal AGroupe = 0) {
    return UnService(*FServie, AGenre, AMatiere, AClasse, AGroupe, AProfesseur,
                     APere == 0 ? 0 : FServie->Table<TXiService>()->Lire(APere).Ident);
  }
  // A teacher-edition service: subject 1 or a sub-subject, class and group in served numbers
  // shifted by 100, a teacher of the teacher-edition base, the parent by its teacher-edition number.
  Cardinal ServiceDastrel(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur, Cardinal APere,
                          Cardinal AGroupe = 0, Cardinal AVolume = 0) {
    const Cardinal N = UnService(*FDastrel, AGenre, AGenre == GS_Matiere ? 1 : AMatiere + 100, AClasse == 0 ? 0 : AClasse + 100,
                                 AGroupe == 0 ? 0 : AGroupe + 100, AProfesseur,
                                 APere == 0 ? 0 : FDastrel->Table<TXiService>()->Lire(APere).Ident);
    TypeService S = FDastrel->Table<TXiService>()->Lire(N);
    S.VolumeHoraire = AVolume;
    FDastrel->Table<TXiService>()->ModifierArticleSansControle(N, S);
    return N;
  }
  // A subject service is its own parent.
  Cardinal UnService(TBaseXiVlt& B, TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur,
                     Cardinal AIdentPere) {
    return Article<TXiService>(B, [&](TypeService& S) {
      S.GenreService = AGenre;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = AClasse;
      S.NumeroGroupe = AGroupe;
      S.NumeroProfesseur = AProfesseur;
      S.IdentServicePere = AIdentPere == 0 ? FIdent + 1 : AIdentPere;
    });
  }
  const TXiService& Services() const { return *FServie->Table<TXiService>(); }

  Cardinal FMatiere = 0, FGeometrie = 0, FAlgebre = 0, FStatistiques = 0, FGroupe = 0, FMaths = 0, FSousServiceSien = 0,
           FSousServiceAutre = 0, FProprietaireDastrel = 0, FAutreDastrel = 0;
};

// A service is found by its key and paired; only the owner's sub-subject service takes the
// teacher-edition settings (its family kept). A missing whole-class or whole-group service that
// the owner teaches (or teaches a sub-service of) in the teacher edition is created, a
// sub-subject one under the service its parent is paired with; an unknown parent asks for
// parent 0, which is refused. Another teacher's service, and a class part, are not created.
TEST_F(ImportDastrelServices, ServicesTrouvesModifiesOuCrees) {
  Declarer(ProprietaireDastrel());
  const Cardinal LMathsD = ServiceDastrel(GS_Matiere, 0, FClasse, FProprietaireDastrel, 0, 0, 7);
  const Cardinal LSienD = ServiceDastrel(GS_SousMatiere, FGeometrie, FClasse, FProprietaireDastrel, LMathsD, 0, 9);
  const Cardinal LAutreD = ServiceDastrel(GS_SousMatiere, FAlgebre, FClasse, FAutreDastrel, LMathsD, 0, 9);
  const Cardinal LNouveauD = ServiceDastrel(GS_SousMatiere, FStatistiques, FClasse, FProprietaireDastrel, LMathsD, 0, 4);
  // A sub-service whose parent comes later: asked with parent 0. Its parent, another teacher's
  // service of 6B, is created since the owner teaches that sub-service.
  const TypeService LPereAvant = FDastrel->Table<TXiService>()->Lire(LMathsD);
  const Cardinal LOrphelinD = ServiceDastrel(GS_SousMatiere, FStatistiques, FClasseAutre, FProprietaireDastrel, LMathsD);
  const Cardinal LPereD = ServiceDastrel(GS_Matiere, 0, FClasseAutre, FAutreDastrel, 0);
  {
    TypeService S = FDastrel->Table<TXiService>()->Lire(LOrphelinD);
    S.IdentServicePere = FDastrel->Table<TXiService>()->Lire(LPereD).Ident;
    FDastrel->Table<TXiService>()->ModifierArticleSansControle(LOrphelinD, S);
  }
  (void)LPereAvant;
  const Cardinal LDAutruiD = ServiceDastrel(GS_Matiere, 0, 0, FAutreDastrel, 0, FGroupe);
  const Cardinal LPartieD = ServiceDastrel(GS_Matiere, 0, FClasse, FProprietaireDastrel, 0, FGroupe);
  const Cardinal LAvant = Services().NombreArticles();

  const std::vector<std::string> LMessages = Fusionner<TXiService>();
  ASSERT_EQ(LMessages.size(), 1u);  // the orphan's refusal
  EXPECT_EQ(T(TXiService::Classe(), LOrphelinD), 0u);

  EXPECT_EQ(T(TXiService::Classe(), LMathsD), FMaths);
  EXPECT_EQ(Services().Lire(FMaths).VolumeHoraire, 0u);
  EXPECT_EQ(T(TXiService::Classe(), LSienD), FSousServiceSien);
  const TypeService LSien = Services().Lire(FSousServiceSien);
  EXPECT_EQ(LSien.VolumeHoraire, 9u);
  EXPECT_EQ(LSien.IdentServicePere, Services().Lire(FMaths).Ident);
  EXPECT_EQ(T(TXiService::Classe(), LAutreD), FSousServiceAutre);
  EXPECT_EQ(Services().Lire(FSousServiceAutre).VolumeHoraire, 0u);

  const Cardinal LNouveau = T(TXiService::Classe(), LNouveauD);
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(Services().Lire(LNouveau).GenreService, GS_SousMatiere);
  EXPECT_EQ(Services().Lire(LNouveau).NumeroMatiere, FStatistiques);
  EXPECT_EQ(Services().GetNumeroServicePere(LNouveau), FMaths);
  EXPECT_EQ(Services().Lire(LNouveau).NumeroProfesseur, FProprietaire);

  const Cardinal LPere = T(TXiService::Classe(), LPereD);
  ASSERT_NE(LPere, 0u);
  EXPECT_EQ(Services().Lire(LPere).NumeroClasse, FClasseAutre);
  EXPECT_EQ(Services().Lire(LPere).NumeroProfesseur, FAutre);
  EXPECT_EQ(T(TXiService::Classe(), LDAutruiD), 0u);
  EXPECT_EQ(T(TXiService::Classe(), LPartieD), 0u);
  EXPECT_EQ(Services().NombreArticles(), LAvant + 2);
}

// A new test link to a subject service that has sub-services goes to its sub-service on the
// sub-subject named after the subject, both made when missing; the test follows it.
TEST_F(ImportDastrelServices, NouveauLienVersLeSousServiceHomonyme) {
  Declarer(Proprietaire());
  Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = FMaths;
    R.NumeroPeriodeNotation = FOuverte;
  });
  const Cardinal LDevoir = Article<TXiDevoir>(*FServie, [&](TypeDevoir& D) { D.ModificationClient = true; });
  FTranslateur.AjouterCorrespondance(TXiDevoir::Classe(), 900, LDevoir);
  FTranslateur.AjouterCorrespondance(TXiService::Classe(), 950, FMaths);
  const Cardinal LLienD = Article<TXiRelationDevoirService>(*FDastrel, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = 900;
    L.NumeroService = 950;
    L.NumeroPeriodeNotationPrincipale = FOuverte + 100;
  });
  EXPECT_EQ(Fusionner<TXiRelationDevoirService>(), std::vector<std::string>{});
  const Cardinal LSousMatiere = FServie->Table<TXiSousMatiere>()->GetNumeroSousMatiereDeLibelle(FMatiere, u"Mathématiques", true);
  ASSERT_NE(LSousMatiere, 0u);
  const Cardinal LSousService = Services().GetNumeroService(GS_SousMatiere, LSousMatiere, FClasse, 0, FProprietaire);
  ASSERT_NE(LSousService, 0u);
  EXPECT_EQ(Services().GetNumeroServicePere(LSousService), FMaths);
  const Cardinal LLien = T(TXiRelationDevoirService::Classe(), LLienD);
  ASSERT_NE(LLien, 0u);
  EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->Lire(LLien).NumeroService, LSousService);
  EXPECT_EQ(FServie->Table<TXiDevoir>()->Lire(LDevoir).NumeroService, LSousService);
}

}  // namespace
}  // namespace test
}  // namespace qv
