// The merge of the teaching services, of the orientation wishes and of what the teacher deleted
// (services, tests, bonuses, yearly appraisals, orientation wishes), the grading-rhythm warnings,
// a new test link's sub-service and the move of a server test to the link's service.
#include "tests/imports/bases/dastrel/FixtureImportDastrelNotation.h"

#include <tuple>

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
  const Cardinal LOrphelinD = ServiceDastrel(GS_SousMatiere, FStatistiques, FClasseAutre, FProprietaireDastrel, LMathsD);
  const Cardinal LPereD = ServiceDastrel(GS_Matiere, 0, FClasseAutre, FAutreDastrel, 0);
  {
    TypeService S = FDastrel->Table<TXiService>()->Lire(LOrphelinD);
    S.IdentServicePere = FDastrel->Table<TXiService>()->Lire(LPereD).Ident;
    FDastrel->Table<TXiService>()->ModifierArticleSansControle(LOrphelinD, S);
  }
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

// Without the owner found in the served base the services' and the wishes' importers refuse the
// whole merge (the refusal reaches the driver); nothing is created.
TEST_F(ImportDastrelServices, SansProprietaireLaFusionEstRefusee) {
  Declarer(TContexteImportDastrel{});
  const Cardinal LService = ServiceDastrel(GS_SousMatiere, FStatistiques, FClasse, FProprietaireDastrel, 0);
  const Cardinal LVoeu = Article<TXiOrientationEleve>(*FDastrel, [&](TypeOrientationEleve& O) { O.NumeroEleve = FEleve + 100; });
  const Cardinal LAvant = Services().NombreArticles();
  for (const auto& [C, N] : {std::pair{&TXiService::Classe(), LService}, std::pair{&TXiOrientationEleve::Classe(), LVoeu}}) {
    TImportDastrelTable* LImport = FRegistre.Trouver(C->NomClasse());
    ASSERT_NE(LImport, nullptr);
    TXiClientServeur_* LSource = C == &TXiService::Classe() ? static_cast<TXiClientServeur_*>(FDastrel->Table<TXiService>())
                                                            : FDastrel->Table<TXiOrientationEleve>();
    EXPECT_THROW(LImport->ImportDepuisDastrel(LSource, N, nullptr, FTranslateur), EResultat);
  }
  EXPECT_EQ(Services().NombreArticles(), LAvant);
  EXPECT_EQ(FServie->Table<TXiOrientationEleve>()->NombreArticles(), 0u);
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

// Merges every article of the teacher-edition table; every message of the results.
template <class TTable>
std::vector<std::string> FusionnerTout(TBaseXiVlt& ADastrel, TRegistreImportDastrel& ARegistre,
                                       TTranslateurCle& ATranslateur) {
  std::vector<std::string> R;
  TTable& LSource = *ADastrel.Table<TTable>();
  TImportDastrelTable* LImport = ARegistre.Trouver(TTable::Classe().NomClasse());
  EXPECT_NE(LImport, nullptr);
  if (!LImport) return R;
  for (Cardinal N : LSource.ListeNumeros()) MessagesDe(LImport->ImportDepuisDastrel(&LSource, N, nullptr, ATranslateur).get(), R);
  return R;
}

// A built-in half-year period for a class graded by terms: the appraisal is merged with the
// warning; a found test link keeps its period, with the warning, and is paired all the same.
TEST_F(ImportDastrelServices, PeriodeHorsDuRythmeDeLaClasse) {
  TContexteImportDastrel LContexte = Proprietaire();
  Declarer(LContexte);
  TypeClasse C = FServie->Table<TXiClasse>()->Lire(FClasse);
  C.GenreNotation = TypeGenreNotation::Trimestrielle;
  FServie->Table<TXiClasse>()->ModifierArticleSansControle(FClasse, C);
  const Cardinal LSemestre = Article<TXiPeriodeNotation>(*FServie, [](TypePeriodeNotation& P) { P.Libelle = u"Semestre 1"; });
  FServie->Table<TXiPeriodeNotation>()->SetNumeroPeriodePredefinie(LSemestre, pnSemestre1);
  FTranslateur.AjouterCorrespondance(TXiPeriodeNotation::Classe(), LSemestre + 100, LSemestre);
  const std::string LNumero = std::to_string(LSemestre);

  AppreciationDastrel(FEleve, FService, LSemestre, 1, u"Bien");
  EXPECT_EQ(FusionnerTout<TXiAppreciation>(*FDastrel, FRegistre, FTranslateur),
            std::vector<std::string>{"Alerte : Incohérence des genres notations de la classe pour l'appréciation : GenreNotation "
                                     "Trimestrielle, NumeroPeriode = " + LNumero});
  EXPECT_NE(AppreciationServie(FEleve, FService, LSemestre, 1), 0u);

  const Cardinal LDevoir = Article<TXiDevoir>(*FServie, [&](TypeDevoir& D) {
    D.NumeroService = FService;
    D.ModificationClient = true;
  });
  const Cardinal LLien = Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = LDevoir;
    L.NumeroService = FService;
    L.NumeroPeriodeNotationPrincipale = FOuverte;
  });
  FTranslateur.AjouterCorrespondance(TXiDevoir::Classe(), 900, LDevoir);
  const Cardinal LLienD = Article<TXiRelationDevoirService>(*FDastrel, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = 900;
    L.NumeroService = FService + 100;
    L.NumeroPeriodeNotationPrincipale = LSemestre + 100;
  });
  EXPECT_EQ(FusionnerTout<TXiRelationDevoirService>(*FDastrel, FRegistre, FTranslateur),
            std::vector<std::string>{"Alerte : Incohérence des genres notations de la classe : GenreNotation Trimestrielle, NumeroPeriode = " +
                                     LNumero});
  EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->Lire(LLien).NumeroPeriodeNotationPrincipale, FOuverte);
  EXPECT_EQ(T(TXiRelationDevoirService::Classe(), LLienD), LLien);
}

// A server test the teacher did not change, of the owner's subject service and linked in an open
// period, moves with its link to the owner's sub-service the teacher linked it to, when that
// sub-service is active in the test's periods (no pair: the test is the server's). Not active:
// nothing changes.
TEST_F(ImportDastrelServices, DevoirDuServeurDeplaceVersLeServiceDuLien) {
  Declarer(Proprietaire());
  const Cardinal LInactive = Article<TXiPeriodeNotation>(*FServie, [](TypePeriodeNotation& P) { P.Libelle = u"Période libre"; });
  FTranslateur.AjouterCorrespondance(TXiPeriodeNotation::Classe(), LInactive + 100, LInactive);
  FTranslateur.AjouterCorrespondance(TXiService::Classe(), 951, FSousServiceSien);
  Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = FSousServiceSien;
    R.NumeroPeriodeNotation = FOuverte;
  });
  auto Devoir = [&](Cardinal ASource, Cardinal APeriode) {
    const Cardinal D = Article<TXiDevoir>(*FServie, [&](TypeDevoir& T) { T.NumeroService = FMaths; });
    const Cardinal L = Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = D;
      R.NumeroService = FMaths;
      R.NumeroPeriodeNotationPrincipale = APeriode;
    });
    FTranslateur.AjouterCorrespondance(TXiDevoir::Classe(), ASource, D);
    const Cardinal LD = Article<TXiRelationDevoirService>(*FDastrel, [&](TypeRelationDevoirService& R) {
      R.NumeroDevoir = ASource;
      R.NumeroService = 951;
      R.NumeroPeriodeNotationPrincipale = APeriode + 100;
    });
    return std::tuple{D, L, LD};
  };
  const auto [LDeplace, LLienDeplace, LLienDeplaceD] = Devoir(901, FOuverte);
  const auto [LReste, LLienReste, LLienResteD] = Devoir(902, LInactive);
  EXPECT_EQ(Fusionner<TXiRelationDevoirService>(), std::vector<std::string>{});
  const auto* LLiens = FServie->Table<TXiRelationDevoirService>();
  EXPECT_EQ(FServie->Table<TXiDevoir>()->Lire(LDeplace).NumeroService, FSousServiceSien);
  EXPECT_EQ(LLiens->Lire(LLienDeplace).NumeroService, FSousServiceSien);
  Cardinal LPaire = 0;
  EXPECT_FALSE(FTranslateur.Traduire(TXiRelationDevoirService::Classe(), LLienDeplaceD, LPaire));
  EXPECT_EQ(FServie->Table<TXiDevoir>()->Lire(LReste).NumeroService, FMaths);
  EXPECT_EQ(LLiens->Lire(LLienReste).NumeroService, FMaths);
  EXPECT_EQ(T(TXiRelationDevoirService::Classe(), LLienResteD), 0u);
  EXPECT_EQ(LLiens->NombreArticles(), 2u);
}

// A teacher-edition test of the owner's service that carries the GUID of another teacher's test
// leaves that test, its link and its mark alone; one of another GUID and the same creation date
// is the owner's new test.
TEST_F(ImportDastrelServices, DevoirDAutruiParSonGuidIntouche) {
  Declarer(Proprietaire());
  TGUID LGuid{};
  LGuid.D1 = 77;
  const Cardinal LDAutrui = Article<TXiDevoir>(*FServie, [&](TypeDevoir& D) {
    D.IdentifiantGUID = LGuid;
    D.NumeroService = FServiceAutre;
  });
  Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = LDAutrui;
    L.NumeroService = FServiceAutre;
    L.NumeroPeriodeNotationPrincipale = FOuverte;
  });
  Article<TXiNoteDEleve>(*FServie, [&](TypeNoteDEleve& N) {
    N.NumeroEleve = FEleve;
    N.NumeroDevoir = LDAutrui;
  });
  const Cardinal LDastrel = Article<TXiDevoir>(*FDastrel, [&](TypeDevoir& D) {
    D.IdentifiantGUID = LGuid;
    D.NumeroService = FService + 100;
    D.ModificationClient = true;
  });
  // Another GUID, the creation date of the other teacher's test: the owner's test is new.
  TGUID LAutreGuid{};
  LAutreGuid.D1 = 78;
  const Cardinal LMemeDate = Article<TXiDevoir>(*FDastrel, [&](TypeDevoir& D) {
    D.IdentifiantGUID = LAutreGuid;
    D.DateCreation = FServie->Table<TXiDevoir>()->Lire(LDAutrui).DateCreation;
    D.NumeroService = FService + 100;
    D.ModificationClient = true;
  });
  EXPECT_EQ(Fusionner<TXiDevoir>(), std::vector<std::string>{});
  EXPECT_TRUE(FServie->Table<TXiDevoir>()->ArticleExiste(LDAutrui));
  EXPECT_EQ(FServie->Table<TXiDevoir>()->Lire(LDAutrui).NumeroService, FServiceAutre);
  EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->NombreArticles(), 1u);
  EXPECT_EQ(FServie->Table<TXiNoteDEleve>()->NombreArticles(), 1u);
  EXPECT_EQ(T(TXiDevoir::Classe(), LDastrel), 0u);
  const Cardinal LCree = T(TXiDevoir::Classe(), LMemeDate);
  ASSERT_NE(LCree, 0u);
  EXPECT_NE(LCree, LDAutrui);
  EXPECT_EQ(FServie->Table<TXiDevoir>()->Lire(LCree).NumeroService, FService);
}

// Orientation wishes: only with the teacher-edition right, for a student of a class the owner is
// a principal teacher of; a wish of the same kind and rank takes the teacher-edition content, a
// new one is created as entered on the server. Deleted: found by the student's record, kind and
// rank; a student the served base lacks gives the warning.
class ImportDastrelOrientation : public ImportDastrelNotation, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(DroitSaisieOrientation, ImportDastrelOrientation, testing::Bool());

TEST_P(ImportDastrelOrientation, VoeuxDesElevesDesesClasses) {
  const bool LDroit = GetParam();
  TContexteImportDastrel LContexte = Proprietaire();
  LContexte.FProprietaireSaisieOrientationDastrel = LDroit;
  Declarer(LContexte);
  for (const std::pair<Cardinal, Cardinal>& EK : {std::pair{FEleve, FClasse}, std::pair{FEleve2, FClasseAutre}})
    Article<TXiRelationRessourceEleve>(*FServie, [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = EK.second;
      R.NumeroEleve = EK.first;
      R.DateDebut = 1;
      R.DateFin = 1000;
    });
  const Cardinal LExistant = Article<TXiOrientationEleve>(*FServie, [&](TypeOrientationEleve& O) {
    O.NumeroEleve = FEleve;
    O.GenreOrientation = CO_DemandeFamilleT2;
    O.Ordre = 1;
    O.Commentaire = u"serveur";
  });
  auto Voeu = [&](Cardinal AEleve, Cardinal AOrdre) {
    return Article<TXiOrientationEleve>(*FDastrel, [&](TypeOrientationEleve& O) {
      O.NumeroEleve = AEleve + 100;
      O.GenreOrientation = CO_DemandeFamilleT2;
      O.Ordre = AOrdre;
      O.Commentaire = u"édition";
    });
  };
  const Cardinal LModifie = Voeu(FEleve, 1);
  const Cardinal LNouveau = Voeu(FEleve, 2);
  const Cardinal LAutreClasse = Voeu(FEleve2, 1);
  EXPECT_EQ(Fusionner<TXiOrientationEleve>(), std::vector<std::string>{});
  const auto* LTable = FServie->Table<TXiOrientationEleve>();
  EXPECT_EQ(LTable->Lire(LExistant).Commentaire, LDroit ? u"édition" : u"serveur");
  EXPECT_EQ(T(TXiOrientationEleve::Classe(), LModifie), LDroit ? LExistant : 0u);
  const Cardinal LCree = T(TXiOrientationEleve::Classe(), LNouveau);
  EXPECT_EQ(LCree != 0, LDroit);
  if (LCree != 0) {
    EXPECT_EQ(LTable->Lire(LCree).OrigineSaisie, OSO_Veltrac);
  }
  EXPECT_EQ(T(TXiOrientationEleve::Classe(), LAutreClasse), 0u);
  EXPECT_EQ(LTable->NombreArticles(), LDroit ? 2u : 1u);

  // Deletions, by the teacher-edition students' records.
  const Cardinal LEleveD = Article<TXiEleve>(*FDastrel, [](TypeEleve& E) { E.Nom = u"Martin"; });
  const Cardinal LInconnuD = Article<TXiEleve>(*FDastrel, [](TypeEleve& E) { E.Nom = u"INCONNU"; });
  TImportDastrelTable* LImport = FRegistre.Trouver(TXiOrientationEleve::Classe().NomClasse());
  ASSERT_NE(LImport, nullptr);
  auto Supprime = [&](Cardinal AEleve) {
    TypeOrientationEleve O{};
    O.NumeroEleve = AEleve;
    O.GenreOrientation = CO_DemandeFamilleT2;
    O.Ordre = 1;
    return LImport->SupprimerArticleImportDastrel(FDastrel->Table<TXiOrientationEleve>(), &O);
  };
  const TRef<IResultat> LAbsent = Supprime(LInconnuD);
  ASSERT_TRUE(LAbsent);
  EXPECT_FALSE(LAbsent->EstErreur());
  EXPECT_EQ(StringVersUtf8(LAbsent->GetMessage()), "Article à supprimer non trouvé. Table " +
                                                       StringVersUtf8(TXiOrientationEleve::Classe().NomClasse()) +
                                                       ", article [NumeroEleve = 0, GenreOrientation = " +
                                                       std::to_string(static_cast<int>(CO_DemandeFamilleT2)) + ", Ordre = 1]");
  EXPECT_FALSE(Supprime(LEleveD));
  EXPECT_EQ(LTable->ArticleExiste(LExistant), !LDroit);
}

}  // namespace
}  // namespace test
}  // namespace qv
