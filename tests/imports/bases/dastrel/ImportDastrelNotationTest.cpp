// The merge of what a teacher grades: the appraisals per period and the students' bonuses, from
// a teacher-edition base into a served base whose services are registered in its proxy list. The
// teacher-edition references are paired by hand as the earlier tables of the merge pair them.
#include "tests/imports/bases/dastrel/FixtureImportDastrelNotation.h"

namespace qv {
namespace test {
namespace {

// Which appraisals the owner's merge creates, by his rights: his own service's in an open period;
// never in a period closed for the class; another teacher's service and the general appraisal
// (service 0) only with the class-teacher rights of the teacher edition.
struct TCasDroits {
  const char* Nom;
  bool FAutresProfs, FGenerale;
  bool FAutre, FGeneraleCreee;
};
class ImportDastrelNotationDroits : public ImportDastrelNotation, public testing::WithParamInterface<TCasDroits> {};

INSTANTIATE_TEST_SUITE_P(Droits, ImportDastrelNotationDroits,
                         testing::Values(TCasDroits{"SansDroit", false, false, false, false},
                                         TCasDroits{"AppreciationsDesAutres", true, false, true, false},
                                         TCasDroits{"AppreciationGenerale", false, true, false, true}),
                         [](const testing::TestParamInfo<TCasDroits>& I) { return std::string(I.param.Nom); });

TEST_P(ImportDastrelNotationDroits, AppreciationsSelonDroitsEtCloture) {
  const TCasDroits& C = GetParam();
  TContexteImportDastrel LContexte = Proprietaire();
  LContexte.FProprietaireModifAppAutresProfsDastrel = C.FAutresProfs;
  LContexte.FProprietaireSaisieAppGeneraleDastrel = C.FGenerale;
  Declarer(LContexte);
  const Cardinal LSienne = AppreciationDastrel(FEleve, FService, FOuverte, 1, u"Bon travail");
  const Cardinal LFermee = AppreciationDastrel(FEleve, FService, FCloturee, 1, u"Trop tard");
  const Cardinal LAutre = AppreciationDastrel(FEleve, FServiceAutre, FOuverte, 1, u"Pas la sienne");
  const Cardinal LGenerale = AppreciationDastrel(FEleve, 0, FOuverte, 1, u"Élève sérieux");
  EXPECT_EQ(Fusionner<TXiAppreciation>(), std::vector<std::string>{});
  const Cardinal LCree = AppreciationServie(FEleve, FService, FOuverte, 1);
  ASSERT_NE(LCree, 0u);
  EXPECT_EQ(FServie->Table<TXiAppreciation>()->Lire(LCree).Intitule, u"Bon travail");
  EXPECT_EQ(T(TXiAppreciation::Classe(), LSienne), LCree);
  EXPECT_EQ(AppreciationServie(FEleve, FService, FCloturee, 1), 0u);
  EXPECT_EQ(T(TXiAppreciation::Classe(), LFermee), 0u);
  EXPECT_EQ(AppreciationServie(FEleve, FServiceAutre, FOuverte, 1) != 0, C.FAutre);
  EXPECT_EQ(T(TXiAppreciation::Classe(), LAutre) != 0, C.FAutre);
  EXPECT_EQ(AppreciationServie(FEleve, 0, FOuverte, 1) != 0, C.FGeneraleCreee);
  EXPECT_EQ(T(TXiAppreciation::Classe(), LGenerale) != 0, C.FGeneraleCreee);
}

// Rank 8 carries the trend: an existing one gets only its trend, its text kept; a new one takes
// the trend's label as its text and so the trend. Another rank changes only the text.
TEST_F(ImportDastrelNotation, AppreciationRangHuitEtTexte) {
  Declarer(Proprietaire());
  const Cardinal LTendance = Article<TXiAppreciation>(*FServie, [&](TypeAppreciation& A) {
    A.NumeroEleve = FEleve;
    A.NumeroClasse = FClasse;
    A.NumeroService = FService;
    A.NumeroPeriodeNotation = FOuverte;
    A.Rang = 8;
    A.Intitule = u"texte du serveur";
    A.Evolution = TypeEvolution::Baisse;
  });
  const Cardinal LTexte = Article<TXiAppreciation>(*FServie, [&](TypeAppreciation& A) {
    A.NumeroEleve = FEleve;
    A.NumeroClasse = FClasse;
    A.NumeroService = FService;
    A.NumeroPeriodeNotation = FOuverte;
    A.Rang = 1;
    A.Intitule = u"Ancien";
    A.Evolution = TypeEvolution::Hausse;
  });
  AppreciationDastrel(FEleve, FService, FOuverte, 8, u"autre texte", TypeEvolution::Hausse);
  AppreciationDastrel(FEleve, FService, FOuverte, 1, u"Nouveau", TypeEvolution::Baisse);
  AppreciationDastrel(FEleve2, FService, FOuverte, 8, u"", TypeEvolution::Hausse);
  EXPECT_EQ(Fusionner<TXiAppreciation>(), std::vector<std::string>{});
  const TypeAppreciation A = FServie->Table<TXiAppreciation>()->Lire(LTendance);
  EXPECT_EQ(A.Evolution, TypeEvolution::Hausse);
  EXPECT_EQ(A.Intitule, u"texte du serveur");
  const TypeAppreciation B = FServie->Table<TXiAppreciation>()->Lire(LTexte);
  EXPECT_EQ(B.Intitule, u"Nouveau");
  EXPECT_EQ(B.Evolution, TypeEvolution::Hausse);
  const Cardinal LNouvelle = AppreciationServie(FEleve2, FService, FOuverte, 8);
  ASSERT_NE(LNouvelle, 0u);
  EXPECT_EQ(FServie->Table<TXiAppreciation>()->Lire(LNouvelle).Evolution, TypeEvolution::Hausse);
  EXPECT_EQ(FServie->Table<TXiAppreciation>()->NombreArticles(), 3u);
}

// Without the owner found in the served base no appraisal is merged: an error per article, the
// base unchanged.
TEST_F(ImportDastrelNotation, SansProprietaireRienNEstFusionne) {
  Declarer(TContexteImportDastrel{});
  AppreciationDastrel(FEleve, FService, FOuverte, 1, u"Bon travail");
  EXPECT_EQ(Fusionner<TXiAppreciation>().size(), 1u);
  EXPECT_EQ(FServie->Table<TXiAppreciation>()->NombreArticles(), 0u);
}

// On a scale of 15, a bonus of 25 is stored as 15, a special code as it is; one in a period whose
// marks are closed for the class, or in another teacher's service, is left out without a pair.
TEST_F(ImportDastrelNotation, BonusPlafonneEtPeriodesFermees) {
  FServie->Parametres<TParametresNotation>()->SetBaremeServiceNotation(ComposerNote(15, 0));
  Declarer(Proprietaire());
  auto Lien = [&](Cardinal AService, Cardinal APeriode) {
    const Cardinal N = Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = AService;
      R.NumeroPeriodeNotation = APeriode;
    });
    FTranslateur.AjouterCorrespondance(TXiRelationPeriodeNotationService::Classe(), N + 100, N);
    return N;
  };
  const Cardinal LOuvert = Lien(FService, FOuverte);
  const Cardinal LFerme = Lien(FService, FCloturee);
  const Cardinal LAutre = Lien(FServiceAutre, FOuverte);
  auto Bonus = [&](Cardinal AEleve, Cardinal ALien, TypeNote ABonus) {
    return Article<TXiRelationEleveService>(*FDastrel, [&](TypeRelationEleveService& R) {
      R.NumeroEleve = AEleve + 100;
      R.NumeroRelationPeriodeNotationService = ALien + 100;
      R.Bonus = ABonus;
    });
  };
  const Cardinal LTrop = Bonus(FEleve, LOuvert, ComposerNote(25, 0));
  const Cardinal LCode = Bonus(FEleve2, LOuvert, cNoteAbsent);
  const Cardinal LDansFerme = Bonus(FEleve, LFerme, ComposerNote(2, 0));
  const Cardinal LDAutrui = Bonus(FEleve, LAutre, ComposerNote(2, 0));
  // An existing bonus is changed in place.
  const Cardinal LExistant = Article<TXiRelationEleveService>(*FServie, [&](TypeRelationEleveService& R) {
    R.NumeroEleve = FEleve2;
    R.NumeroRelationPeriodeNotationService = LOuvert;
    R.Bonus = ComposerNote(1, 0);
  });
  EXPECT_EQ(Fusionner<TXiRelationEleveService>(), std::vector<std::string>{});
  const auto* LTable = FServie->Table<TXiRelationEleveService>();
  const Cardinal LPlafonne = T(TXiRelationEleveService::Classe(), LTrop);
  ASSERT_NE(LPlafonne, 0u);
  EXPECT_EQ(LTable->Lire(LPlafonne).Bonus, ComposerNote(15, 0));
  EXPECT_EQ(T(TXiRelationEleveService::Classe(), LCode), LExistant);
  EXPECT_EQ(LTable->Lire(LExistant).Bonus, cNoteAbsent);
  EXPECT_EQ(T(TXiRelationEleveService::Classe(), LDansFerme), 0u);
  EXPECT_EQ(T(TXiRelationEleveService::Classe(), LDAutrui), 0u);
  EXPECT_EQ(LTable->NombreArticles(), 2u);
}

// A deleted appraisal is found through its student (name, first name, birth), class (name) and
// period (label) in the served base and deleted; one whose student the served base lacks is
// left where it is with the warning, its references given as found (0: none).
TEST_F(ImportDastrelNotation, AppreciationSupprimee) {
  TContexteImportDastrel LContexte = Proprietaire();
  LContexte.FProprietaireSaisieAppGeneraleDastrel = true;
  Declarer(LContexte);
  const Cardinal LGenerale = Article<TXiAppreciation>(*FServie, [&](TypeAppreciation& A) {
    A.NumeroEleve = FEleve;
    A.NumeroClasse = FClasse;
    A.NumeroPeriodeNotation = FOuverte;
    A.Rang = 2;
    A.Intitule = u"Bien";
  });
  const Cardinal LEleve = Article<TXiEleve>(*FDastrel, [](TypeEleve& E) { E.Nom = u"Martin"; });
  const Cardinal LInconnu = Article<TXiEleve>(*FDastrel, [](TypeEleve& E) { E.Nom = u"INCONNU"; });
  const Cardinal LClasse = Article<TXiClasse>(*FDastrel, [](TypeClasse& C) { C.Nom = u"6A"; });
  const Cardinal LPeriode = Article<TXiPeriodeNotation>(*FDastrel, [](TypePeriodeNotation& P) { P.Libelle = u"trimestre 1"; });
  auto Supprimee = [&](Cardinal AEleve) {
    TypeAppreciation A{};
    FDastrel->Table<TXiAppreciation>()->InitialiserContenu(A);
    A.NumeroEleve = AEleve;
    A.NumeroClasse = LClasse;
    A.NumeroPeriodeNotation = LPeriode;
    A.Rang = 2;
    return A;
  };
  TImportDastrelTable* LImport = FRegistre.Trouver(TXiAppreciation::Classe().NomClasse());
  ASSERT_NE(LImport, nullptr);
  const TypeAppreciation LAbsente = Supprimee(LInconnu);
  TRef<IResultat> LResultat = LImport->SupprimerArticleImportDastrel(FDastrel->Table<TXiAppreciation>(), &LAbsente);
  ASSERT_TRUE(LResultat);
  EXPECT_FALSE(LResultat->EstErreur());
  EXPECT_EQ(StringVersUtf8(LResultat->GetMessage()),
            "Article à supprimer non trouvé. Table " + StringVersUtf8(TXiAppreciation::Classe().NomClasse()) +
                ", article [NumeroEleve = 0, NumeroClasse = " + std::to_string(FClasse) +
                ", NumeroService = 0, NumeroPeriode = " + std::to_string(FOuverte) + ", Rang = 2]");
  EXPECT_TRUE(FServie->Table<TXiAppreciation>()->ArticleExiste(LGenerale));
  const TypeAppreciation LPresente = Supprimee(LEleve);
  EXPECT_FALSE(LImport->SupprimerArticleImportDastrel(FDastrel->Table<TXiAppreciation>(), &LPresente));
  EXPECT_FALSE(FServie->Table<TXiAppreciation>()->ArticleExiste(LGenerale));
}

// Yearly appraisals: the owner's service's is created, an existing one takes the teacher-edition
// text and priority; another teacher's service's only with the teacher-mode right; a student the
// served base lacks never.
class ImportDastrelNotationAnnuelles : public ImportDastrelNotation, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(DroitModeEnseignant, ImportDastrelNotationAnnuelles, testing::Bool());

TEST_P(ImportDastrelNotationAnnuelles, AppreciationsAnnuelles) {
  const bool LDroit = GetParam();
  TContexteImportDastrel LContexte = Proprietaire();
  LContexte.FProprietaireModifAppAutresProfs = LDroit;
  Declarer(LContexte);
  const Cardinal LNiveau = Article<TXiNiveau>(*FServie, [](TypeNiveau& N) { N.Libelle = u"6EME"; });
  const Cardinal LMeta = Article<TXiMetaMatiere>(*FServie, [](TypeMetaMatiere& M) { M.Libelle = u"Sciences"; });
  FTranslateur.AjouterCorrespondance(TXiNiveau::Classe(), 1, LNiveau);
  FTranslateur.AjouterCorrespondance(TXiMetaMatiere::Classe(), 1, LMeta);
  const Cardinal LExistante = Article<TXiAppreciationAnnuelle>(*FServie, [&](TypeAppreciationAnnuelle& A) {
    A.NumeroEleve = FEleve2;
    A.NumeroNiveau = LNiveau;
    A.NumeroMetaMatiere = LMeta;
    A.NumeroService = FService;
    A.Libelle = u"Ancienne";
  });
  auto Annuelle = [&](Cardinal AEleve, Cardinal AService, const char16_t* ALibelle) {
    return Article<TXiAppreciationAnnuelle>(*FDastrel, [&](TypeAppreciationAnnuelle& A) {
      A.NumeroEleve = AEleve == 0 ? 999 : AEleve + 100;
      A.NumeroNiveau = 1;
      A.NumeroMetaMatiere = 1;
      A.NumeroService = AService + 100;
      A.Prioritaire = true;
      A.Libelle = ALibelle;
    });
  };
  const Cardinal LSienne = Annuelle(FEleve, FService, u"Bonne année");
  const Cardinal LModifiee = Annuelle(FEleve2, FService, u"Nouvelle");
  const Cardinal LAutre = Annuelle(FEleve, FServiceAutre, u"Pas la sienne");
  const Cardinal LInconnu = Annuelle(0, FService, u"Personne");
  EXPECT_EQ(Fusionner<TXiAppreciationAnnuelle>(), std::vector<std::string>{});
  const auto* LTable = FServie->Table<TXiAppreciationAnnuelle>();
  const Cardinal LCree = T(TXiAppreciationAnnuelle::Classe(), LSienne);
  ASSERT_NE(LCree, 0u);
  EXPECT_EQ(LTable->Lire(LCree).Libelle, u"Bonne année");
  EXPECT_EQ(LTable->Lire(LCree).NumeroNiveau, LNiveau);
  EXPECT_EQ(T(TXiAppreciationAnnuelle::Classe(), LModifiee), LExistante);
  EXPECT_EQ(LTable->Lire(LExistante).Libelle, u"Nouvelle");
  EXPECT_TRUE(LTable->Lire(LExistante).Prioritaire);
  EXPECT_EQ(T(TXiAppreciationAnnuelle::Classe(), LAutre) != 0, LDroit);
  EXPECT_EQ(T(TXiAppreciationAnnuelle::Classe(), LInconnu), 0u);
  EXPECT_EQ(LTable->NombreArticles(), LDroit ? 3u : 2u);
}

// General coefficients only in the owner's own simulations: one found takes the teacher-edition
// value, a missing one is created; another teacher's simulation gets nothing.
TEST_F(ImportDastrelNotation, CoefficientsDesSimulationsDuProprietaire) {
  Declarer(Proprietaire());
  const Cardinal LMatiere = Article<TXiMatiere>(*FServie, [](TypeMatiere& M) { M.Libelle = u"Maths"; });
  const Cardinal LSienne = Article<TXiSimulation>(*FServie, [&](TypeSimulation& S) { S.NumeroProfesseur = FProprietaire; });
  const Cardinal LAutre = Article<TXiSimulation>(*FServie, [&](TypeSimulation& S) { S.NumeroProfesseur = FAutre; });
  FTranslateur.AjouterCorrespondance(TXiMatiere::Classe(), 1, LMatiere);
  FTranslateur.AjouterCorrespondance(TXiSimulation::Classe(), 1, LSienne);
  FTranslateur.AjouterCorrespondance(TXiSimulation::Classe(), 2, LAutre);
  const Cardinal LExistant = Article<TXiCoefficientGeneral>(*FServie, [&](TypeCoefficientGeneral& C) {
    C.NumeroMatiere = LMatiere;
    C.NumeroSimulation = LSienne;
    C.NumeroClasse = FClasse;
  });
  auto Coefficient = [&](Cardinal ASimulation, Cardinal APeriode, Word AValeur) {
    return Article<TXiCoefficientGeneral>(*FDastrel, [&](TypeCoefficientGeneral& C) {
      C.NumeroMatiere = 1;
      C.NumeroSimulation = ASimulation;
      C.NumeroClasse = FClasse + 100;
      C.NumeroPeriodeNotation = APeriode == 0 ? 0 : APeriode + 100;
      C.Coefficient = AValeur;
    });
  };
  const Cardinal LModifie = Coefficient(1, 0, 768);
  const Cardinal LNouveau = Coefficient(1, FOuverte, 512);
  const Cardinal LDAutrui = Coefficient(2, 0, 1024);
  EXPECT_EQ(Fusionner<TXiCoefficientGeneral>(), std::vector<std::string>{});
  const auto* LTable = FServie->Table<TXiCoefficientGeneral>();
  EXPECT_EQ(T(TXiCoefficientGeneral::Classe(), LModifie), LExistant);
  EXPECT_EQ(LTable->Lire(LExistant).Coefficient, 768);
  const Cardinal LCree = T(TXiCoefficientGeneral::Classe(), LNouveau);
  ASSERT_NE(LCree, 0u);
  EXPECT_EQ(LTable->Lire(LCree).Coefficient, 512);
  EXPECT_EQ(LTable->Lire(LCree).NumeroPeriodeNotation, FOuverte);
  EXPECT_EQ(T(TXiCoefficientGeneral::Classe(), LDAutrui), 0u);
  EXPECT_EQ(LTable->NombreArticles(), 2u);
}

// Tests by their GUID: a changed one whose links lie in open periods is replaced by the teacher
// edition's, with a new number and the owner's flag; an unchanged one, and a changed one with a
// link in a closed period, keep the server's and get no pair; another teacher's is never made;
// a new one of the owner's service is created.
TEST_F(ImportDastrelNotation, DevoirsRemplacesSeulementModifiesEtOuverts) {
  Declarer(Proprietaire());
  for (const Cardinal P : {FOuverte, FCloturee})
    Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = FService;
      R.NumeroPeriodeNotation = P;
    });
  auto Guid = [](Byte N) {
    TGUID G{};
    G.D1 = N;
    return G;
  };
  auto DevoirServi = [&](Byte AGuid, Cardinal APeriode) {
    const Cardinal D = Article<TXiDevoir>(*FServie, [&](TypeDevoir& T) {
      T.IdentifiantGUID = Guid(AGuid);
      T.DateCreation = AGuid;
      T.NumeroService = FService;
      T.Commentaire = u"serveur";
    });
    Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = D;
      L.NumeroService = FService;
      L.NumeroPeriodeNotationPrincipale = APeriode;
    });
    return D;
  };
  auto DevoirDastrel = [&](Byte AGuid, Cardinal AService, bool AModifie) {
    return Article<TXiDevoir>(*FDastrel, [&](TypeDevoir& T) {
      T.IdentifiantGUID = Guid(AGuid);
      T.DateCreation = AGuid;
      T.NumeroService = AService + 100;
      T.ModificationClient = AModifie;
      T.Commentaire = u"édition";
    });
  };
  const Cardinal LIdentRemplace = FServie->Table<TXiDevoir>()->Lire(DevoirServi(1, FOuverte)).Ident;
  const Cardinal LServiInchange = DevoirServi(2, FOuverte);
  const Cardinal LServiFerme = DevoirServi(3, FCloturee);
  const Cardinal LRemplace = DevoirDastrel(1, FService, true);
  const Cardinal LInchange = DevoirDastrel(2, FService, false);
  const Cardinal LFerme = DevoirDastrel(3, FService, true);
  const Cardinal LNouveau = DevoirDastrel(4, FService, false);
  const Cardinal LDAutrui = DevoirDastrel(5, FServiceAutre, true);
  EXPECT_EQ(Fusionner<TXiDevoir>(), std::vector<std::string>{});
  const auto* LDevoirs = FServie->Table<TXiDevoir>();
  const Cardinal LRecree = T(TXiDevoir::Classe(), LRemplace);
  ASSERT_NE(LRecree, 0u);
  // A new article: the old one's ident is gone.
  EXPECT_NE(LDevoirs->Lire(LRecree).Ident, LIdentRemplace);
  EXPECT_EQ(LDevoirs->NumeroDeIdent(LIdentRemplace), 0u);
  EXPECT_EQ(LDevoirs->Lire(LRecree).Commentaire, u"édition");
  EXPECT_EQ(LDevoirs->Lire(LRecree).NumeroService, FService);
  EXPECT_TRUE(LDevoirs->Lire(LRecree).ModificationClient);
  EXPECT_TRUE(FServie->Table<TXiRelationDevoirService>()->GetListeRelationsDeDevoir(LRecree).empty());
  for (const Cardinal N : {LServiInchange, LServiFerme}) {
    EXPECT_EQ(LDevoirs->Lire(N).Commentaire, u"serveur");
    EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->GetListeRelationsDeDevoir(N).size(), 1u);
  }
  EXPECT_EQ(T(TXiDevoir::Classe(), LInchange), 0u);
  EXPECT_EQ(T(TXiDevoir::Classe(), LFerme), 0u);
  EXPECT_EQ(T(TXiDevoir::Classe(), LDAutrui), 0u);
  const Cardinal LCree = T(TXiDevoir::Classe(), LNouveau);
  ASSERT_NE(LCree, 0u);
  EXPECT_TRUE(LDevoirs->Lire(LCree).ModificationClient);
  EXPECT_EQ(LDevoirs->NombreArticles(), 4u);
}

// Marks go only into a test the merge made again (the teacher-edition flag), for a student its
// link reaches through his class, outside closed periods; nothing else is created or paired.
TEST_F(ImportDastrelNotation, NotesSeulementDansLesDevoirsRefaits) {
  Declarer(Proprietaire());
  for (const Cardinal P : {FOuverte, FCloturee})
    Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = FService;
      R.NumeroPeriodeNotation = P;
    });
  Article<TXiRelationRessourceEleve>(*FServie, [&](TypeRelationRessourceEleve& R) {
    R.GenreRessource = TypeGenreRessource::Classe;
    R.NumeroRessource = FClasse;
    R.NumeroEleve = FEleve;
    R.DateDebut = 1;
    R.DateFin = 1000;
  });
  auto Devoir = [&](Cardinal ASource, bool AModifie, Cardinal APeriode) {
    const Cardinal D = Article<TXiDevoir>(*FServie, [&](TypeDevoir& T) {
      T.NumeroService = FService;
      T.DateDevoir = 10;
      T.ModificationClient = AModifie;
    });
    Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = D;
      L.NumeroService = FService;
      L.NumeroPeriodeNotationPrincipale = APeriode;
    });
    FTranslateur.AjouterCorrespondance(TXiDevoir::Classe(), ASource, D);
    return D;
  };
  const Cardinal LRefait = Devoir(901, true, FOuverte);
  Devoir(902, false, FOuverte);
  Devoir(903, true, FCloturee);
  auto Note = [&](Cardinal AEleve, Cardinal ADevoir) {
    return Article<TXiNoteDEleve>(*FDastrel, [&](TypeNoteDEleve& N) {
      N.NumeroEleve = AEleve + 100;
      N.NumeroDevoir = ADevoir;
      N.Note = ComposerNote(15, 0);
    });
  };
  const Cardinal LCreee = Note(FEleve, 901);
  const Cardinal LHorsClasse = Note(FEleve2, 901);
  const Cardinal LInchange = Note(FEleve, 902);
  const Cardinal LFerme = Note(FEleve, 903);
  EXPECT_EQ(Fusionner<TXiNoteDEleve>(), std::vector<std::string>{});
  const auto* LNotes = FServie->Table<TXiNoteDEleve>();
  ASSERT_EQ(LNotes->NombreArticles(), 1u);
  const Cardinal N = T(TXiNoteDEleve::Classe(), LCreee);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(LNotes->Lire(N).NumeroDevoir, LRefait);
  EXPECT_EQ(LNotes->Lire(N).NumeroEleve, FEleve);
  EXPECT_EQ(LNotes->Lire(N).Note, ComposerNote(15, 0));
  for (const Cardinal A : {LHorsClasse, LInchange, LFerme}) EXPECT_EQ(T(TXiNoteDEleve::Classe(), A), 0u);
}

// A changed test end to end: the served one is emptied (its open link and mark) and made again,
// its link in the open period created and its mark from the teacher edition put in; a new test
// whose only link lies in a closed period is deleted again with its pair, so its mark is left out.
TEST_F(ImportDastrelNotation, DevoirModifieRefaitAvecSesLiensEtSesNotes) {
  Declarer(Proprietaire());
  for (const Cardinal P : {FOuverte, FCloturee})
    Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = FService;
      R.NumeroPeriodeNotation = P;
    });
  Article<TXiRelationRessourceEleve>(*FServie, [&](TypeRelationRessourceEleve& R) {
    R.GenreRessource = TypeGenreRessource::Classe;
    R.NumeroRessource = FClasse;
    R.NumeroEleve = FEleve;
    R.DateDebut = 1;
    R.DateFin = 1000;
  });
  TGUID LGuid{};
  LGuid.D1 = 1;
  const Cardinal LServi = Article<TXiDevoir>(*FServie, [&](TypeDevoir& T) {
    T.IdentifiantGUID = LGuid;
    T.NumeroService = FService;
    T.DateDevoir = 10;
  });
  Article<TXiRelationDevoirService>(*FServie, [&](TypeRelationDevoirService& L) {
    L.NumeroDevoir = LServi;
    L.NumeroService = FService;
    L.NumeroPeriodeNotationPrincipale = FOuverte;
  });
  Article<TXiNoteDEleve>(*FServie, [&](TypeNoteDEleve& N) {
    N.NumeroEleve = FEleve;
    N.NumeroDevoir = LServi;
    N.Note = ComposerNote(8, 0);
  });
  auto Devoir = [&](Cardinal AGuid, Cardinal APeriode) {
    const Cardinal D = Article<TXiDevoir>(*FDastrel, [&](TypeDevoir& T) {
      T.IdentifiantGUID = TGUID{};
      T.IdentifiantGUID.D1 = AGuid;
      T.DateCreation = AGuid;
      T.NumeroService = FService + 100;
      T.DateDevoir = 10;
      T.ModificationClient = true;
    });
    Article<TXiRelationDevoirService>(*FDastrel, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = D;
      L.NumeroService = FService + 100;
      L.NumeroPeriodeNotationPrincipale = APeriode + 100;
    });
    Article<TXiNoteDEleve>(*FDastrel, [&](TypeNoteDEleve& N) {
      N.NumeroEleve = FEleve + 100;
      N.NumeroDevoir = D;
      N.Note = ComposerNote(15, 0);
    });
    return D;
  };
  const Cardinal LModifie = Devoir(1, FOuverte);
  const Cardinal LFerme = Devoir(2, FCloturee);
  EXPECT_EQ(Fusionner<TXiDevoir>(), std::vector<std::string>{});
  EXPECT_NE(T(TXiDevoir::Classe(), LFerme), 0u);
  EXPECT_EQ(Fusionner<TXiRelationDevoirService>(), std::vector<std::string>{});
  EXPECT_EQ(T(TXiDevoir::Classe(), LFerme), 0u);
  EXPECT_EQ(Fusionner<TXiNoteDEleve>(), std::vector<std::string>{});

  const auto* LDevoirs = FServie->Table<TXiDevoir>();
  ASSERT_EQ(LDevoirs->NombreArticles(), 1u);
  const Cardinal LRefait = T(TXiDevoir::Classe(), LModifie);
  ASSERT_NE(LRefait, 0u);
  const TCardinalDynArray LLiens = FServie->Table<TXiRelationDevoirService>()->GetListeRelationsDeDevoir(LRefait);
  ASSERT_EQ(LLiens.size(), 1u);
  EXPECT_EQ(FServie->Table<TXiRelationDevoirService>()->Lire(LLiens[0]).NumeroPeriodeNotationPrincipale, FOuverte);
  EXPECT_EQ(LDevoirs->Lire(LRefait).NumeroService, FService);
  const auto* LNotes = FServie->Table<TXiNoteDEleve>();
  ASSERT_EQ(LNotes->NombreArticles(), 1u);
  const TypeNoteDEleve N = LNotes->Lire(LNotes->ListeNumeros()[0]);
  EXPECT_EQ(N.NumeroDevoir, LRefait);
  EXPECT_EQ(N.Note, ComposerNote(15, 0));
}

// A class's periods: the owner, second principal teacher of 6A, changes the rounding and
// coefficient of its open period; its closed period and the period of a class he is not the
// principal teacher of keep theirs; a link the served base lacks is never created.
TEST_F(ImportDastrelNotation, PeriodesDeClasseFermeesGardentLeursReglages) {
  Declarer(Proprietaire());
  auto Lien = [&](Cardinal AClasse, Cardinal APeriode) {
    return Article<TXiRelationPeriodeNotationClasse>(*FDastrel, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = AClasse + 100;
      R.NumeroPeriodeNotation = APeriode + 100;
      R.Arrondi = TypeArrondi::PointSuperieur;
      R.Coefficient = 512;
    });
  };
  const Cardinal LOuvert = Lien(FClasse, FOuverte);
  const Cardinal LFerme = Lien(FClasse, FCloturee);
  const Cardinal LAutre = Lien(FClasseAutre, FOuverte);
  Lien(FClasseAutre, FCloturee);
  EXPECT_EQ(Fusionner<TXiRelationPeriodeNotationClasse>(), std::vector<std::string>{});
  const auto* LTable = FServie->Table<TXiRelationPeriodeNotationClasse>();
  const TypeRelationPeriodeNotationClasse A = LTable->Lire(FLienOuvert);
  EXPECT_EQ(A.Arrondi, TypeArrondi::PointSuperieur);
  EXPECT_EQ(A.Coefficient, 512);
  EXPECT_EQ(T(TXiRelationPeriodeNotationClasse::Classe(), LOuvert), FLienOuvert);
  for (const Cardinal N : {FLienFerme, FLienAutreClasse}) {
    EXPECT_EQ(LTable->Lire(N).Arrondi, TypeArrondi::PasDArrondi);
    EXPECT_EQ(LTable->Lire(N).Coefficient, 256);
  }
  EXPECT_EQ(T(TXiRelationPeriodeNotationClasse::Classe(), LFerme), 0u);
  EXPECT_EQ(T(TXiRelationPeriodeNotationClasse::Classe(), LAutre), 0u);
  EXPECT_EQ(LTable->NombreArticles(), 3u);
}

// A service's periods: the owner's service gets its open period's settings and a new link;
// another teacher's service gets nothing, nor a period closed for the class, though the service
// has no link in it yet. An existing link of a service he may not change is still paired.
TEST_F(ImportDastrelNotation, PeriodesDeServiceDuProprietaire) {
  Declarer(Proprietaire());
  const Cardinal LExistant = Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = FService;
    R.NumeroPeriodeNotation = FOuverte;
  });
  const Cardinal LAutreExistant = Article<TXiRelationPeriodeNotationService>(*FServie, [&](TypeRelationPeriodeNotationService& R) {
    R.NumeroService = FServiceAutre;
    R.NumeroPeriodeNotation = FOuverte;
  });
  auto Lien = [&](Cardinal AService, Cardinal APeriode) {
    return Article<TXiRelationPeriodeNotationService>(*FDastrel, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = AService + 100;
      R.NumeroPeriodeNotation = APeriode + 100;
      R.AvecBonus = true;
    });
  };
  const Cardinal LSien = Lien(FService, FOuverte);
  const Cardinal LAutre = Lien(FServiceAutre, FOuverte);
  const Cardinal LNouveau = Lien(FService, 0);
  const Cardinal LFerme = Lien(FService, FCloturee);
  EXPECT_EQ(Fusionner<TXiRelationPeriodeNotationService>(), std::vector<std::string>{});
  EXPECT_EQ(T(TXiRelationPeriodeNotationService::Classe(), LFerme), 0u);
  const auto* LTable = FServie->Table<TXiRelationPeriodeNotationService>();
  EXPECT_TRUE(LTable->Lire(LExistant).AvecBonus);
  EXPECT_FALSE(LTable->Lire(LAutreExistant).AvecBonus);
  EXPECT_EQ(T(TXiRelationPeriodeNotationService::Classe(), LSien), LExistant);
  EXPECT_EQ(T(TXiRelationPeriodeNotationService::Classe(), LAutre), LAutreExistant);
  const Cardinal LCree = T(TXiRelationPeriodeNotationService::Classe(), LNouveau);
  ASSERT_NE(LCree, 0u);
  EXPECT_EQ(LTable->Lire(LCree).NumeroService, FService);
  EXPECT_TRUE(LTable->Lire(LCree).AvecBonus);
  EXPECT_EQ(LTable->NombreArticles(), 3u);
}

}  // namespace
}  // namespace test
}  // namespace qv

