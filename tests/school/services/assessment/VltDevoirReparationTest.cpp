// The repair of tests and services: a test whose service is gone moved to its linked service (a
// group part's father) or deleted with its marks, tests linked to their service's class parts,
// whether a service can be graded in a period, a general coefficient applied, the school-life
// services of old bases, and the corrections after a load in their order, each deletion
// journalled after the copy of the file as read.
#include "tests/school/services/assessment/AideNotationCourante.h"

#include <filesystem>
#include <tuple>

#include "school/services/assessment/VltDevoir.h"
#include "school/services/assessment/VltRelationPilierDeCompetence.h"
#include "school/services/assessment/VltRelationPeriodeNotationClasse.h"
#include "school/services/teaching/VltService.h"
#include "school/services/assessment/ServicesResultatsCompetences.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "store/NetBase.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"

namespace qv {
namespace test {
namespace {

// Class A with student E in group G all year; class B without any of G's students; teacher P,
// Maths; S the Maths service of A, SG G's service with its part GP in A and GPX in B.
class VltDevoirReparation : public BaseNotation {
 protected:
  void SetUp() override {
    BaseNotation::SetUp();
    A = Classe(u"6A");
    B = Classe(u"6B");
    P = Professeur(u"Prof");
    Maths = Matiere(u"Maths");
    TypeGroupe X{};
    X.NomVELTRAC = u"G";
    G = Article<TXiGroupe>(X);
    E = EleveDe(u"Eve", A);
    Membre(E, TypeGenreRessource::Groupe, G, cDebut, cFin);
    S = Service(GS_Matiere, Maths, A, 0, P);
    SG = Service(GS_Matiere, Maths, 0, G, P);
    GP = Service(GS_Matiere, Maths, A, G, P, SG);
    GPX = Service(GS_Matiere, Maths, B, G, P, SG);
    for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
    // The report card the class periods' links take.
    TXiBulletin& Bulletins = Table<TXiBulletin>();
    TypeBulletin Bulletin;
    Bulletins.InitialiserContenu(Bulletin);
    Bulletins.SetNumeroBulletinStandard(Article<TXiBulletin>(Bulletin));
  }
  void TearDown() override {
    for (Integer E = 0; E <= ECC_CriteresDerniers; ++E) DefinirEtapeCorrection(static_cast<TypeEtapeCorrection>(E), {});
    BaseNotation::TearDown();
  }
  // A test naming a service that does not exist, linked to AService when given.
  Cardinal Orphelin(Cardinal AService) {
    TypeDevoir X;
    Table<TXiDevoir>().InitialiserContenu(X);
    X.NumeroService = 9999;
    X.DateDevoir = cDebut + 10;
    const Cardinal D = Article<TXiDevoir>(X);
    if (AService) Lier(D, AService, FP[pnTrimestre1]);
    return D;
  }
  bool Lie(Cardinal ADevoir, Cardinal AService) {
    for (const Cardinal L : Table<TXiRelationDevoirService>().GetListeRelationsDeDevoir(ADevoir))
      if (Table<TXiRelationDevoirService>().Lire(L).NumeroService == AService) return true;
    return false;
  }

  Cardinal A = 0, B = 0, P = 0, Maths = 0, G = 0, E = 0, S = 0, SG = 0, GP = 0, GPX = 0;
};

TEST_F(VltDevoirReparation, VerifierDevoirs) {
  const Cardinal VersS = Orphelin(S), VersPere = Orphelin(GP), SansLien = Orphelin(0);
  const Cardinal Note = BaseNotation::Note(SansLien, E, 12);
  const Cardinal DuGroupe = Devoir(SG, cDebut + 20, FP[pnTrimestre1]);
  TypeDevoir X = Table<TXiDevoir>().Lire(DuGroupe);
  X.ModificationClient = true;
  Table<TXiDevoir>().Modifier(DuGroupe, X);
  VerifierDevoirs(true);
  EXPECT_EQ(Table<TXiDevoir>().Lire(VersS).NumeroService, S);
  EXPECT_EQ(Table<TXiDevoir>().Lire(VersPere).NumeroService, SG);
  EXPECT_FALSE(Table<TXiDevoir>().ArticleExiste(SansLien));
  EXPECT_FALSE(Table<TXiNoteDEleve>().ArticleExiste(Note));
  // The group's test is linked to each class part, in the first trimester of the part's class.
  EXPECT_TRUE(Lie(DuGroupe, GP));
  EXPECT_TRUE(Lie(DuGroupe, GPX));
  EXPECT_FALSE(Table<TXiDevoir>().Lire(DuGroupe).ModificationClient);
  for (const Cardinal L : Table<TXiRelationDevoirService>().GetListeRelationsDeDevoir(DuGroupe))
    EXPECT_EQ(Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationPrincipale, FP[pnTrimestre1]);
}

// The latest test not after the limit among a class's services (its groups' parts included) and
// a group's services; 0 without one.
TEST_F(VltDevoirReparation, DateDuDernierDevoir) {
  Devoir(S, cDebut + 10, FP[pnTrimestre1]);
  Devoir(S, cDebut + 40, FP[pnTrimestre1]);
  Devoir(GP, cDebut + 30, FP[pnTrimestre1]);
  Devoir(GPX, cDebut + 50, FP[pnTrimestre1]);
  EXPECT_EQ(DateDernierDevoirDeLaClasse(A, cDebut + 35), cDebut + 30);
  EXPECT_EQ(DateDernierDevoirDeLaClasse(A, cFin), cDebut + 40);
  EXPECT_EQ(DateDernierDevoirDeLaClasse(A, cDebut), 0);
  EXPECT_EQ(DateDernierDevoirDuGroupe(G, cFin), cDebut + 50);
  EXPECT_EQ(DateDernierDevoirDuGroupe(9999, cFin), 0);
}

// In the first trimester: a service with no test there can be graded; one with a test there, one
// whose attached service has one, one whose class's marks are closed and a sub-service whose
// subject service is inactive there cannot.
TEST_F(VltDevoirReparation, ServiceNotableDansLaPeriode) {
  const Cardinal Libre = S;
  const Cardinal AvecDevoir = Service(GS_Matiere, Matiere(u"Histoire"), A, 0, P);
  Devoir(AvecDevoir, cDebut + 5, FP[pnTrimestre1]);
  Devoir(Libre, cFinT1 + 5, FP[pnTrimestre2]);
  const Cardinal AvecRattache = Service(GS_Matiere, Matiere(u"Anglais"), A, 0, P);
  const Cardinal Rattache = Service(GS_Matiere, Matiere(u"Allemand"), B, 0, P);
  TypeService R = Table<TXiService>().Lire(Rattache);
  R.IdentServiceRattachement = Table<TXiService>().IdentDeNumero(AvecRattache);
  Table<TXiService>().Modifier(Rattache, R);
  Devoir(Rattache, cDebut + 5, FP[pnTrimestre1]);
  const Cardinal C = Classe(u"6C");
  const Cardinal Cloture = Service(GS_Matiere, Maths, C, 0, P);
  Reglages(FP[pnTrimestre1], Cloture, [](TypeRelationPeriodeNotationService&) {});
  TypeRelationPeriodeNotationClasse K;
  Table<TXiRelationPeriodeNotationClasse>().InitialiserContenu(K);
  K.NumeroClasse = C;
  K.NumeroPeriodeNotation = FP[pnTrimestre1];
  K.NoteCloturee = true;
  Article<TXiRelationPeriodeNotationClasse>(K);
  const Cardinal Inactif = Service(GS_Matiere, Matiere(u"Physique"), A, 0, P);
  Reglages(FP[pnTrimestre1], Inactif, [](TypeRelationPeriodeNotationService& X) { X.PeriodeActive = false; });
  TypeSousMatiere SM{};
  SM.Libelle = u"TP";
  const Cardinal SousService = Service(GS_SousMatiere, Article<TXiSousMatiere>(SM), A, 0, P, Inactif);
  Courant<TXiPeriodeNotation>(FP[pnTrimestre1]);
  const std::tuple<Cardinal, bool> Cas[] = {{Libre, true},    {AvecDevoir, false}, {AvecRattache, false},
                                            {Cloture, false}, {SousService, false}};
  for (const auto& [Service, Notable] : Cas) {
    Courant<TXiService>(Service);
    EXPECT_EQ(ServiceCourantNotableDansPeriodeCourante(), Notable) << Service;
  }
}

// 256 on a service without coefficient changes nothing; another value makes the coefficient,
// 256 then deletes it; a service without class acts on its class parts.
TEST_F(VltDevoirReparation, AppliquerCoefficientGeneral) {
  TXiCoefficientGeneral& T = Table<TXiCoefficientGeneral>();
  TypeCoefficientGeneralAAppliquer V{256, FP[pnTrimestre1]};
  Courant<TXiService>(S);
  AppliquerCoefficientGeneralAuServiceCourant(&V);
  EXPECT_EQ(T.NombreArticles(), 0);
  V.Coefficient = 512;
  Courant<TXiService>(SG);
  AppliquerCoefficientGeneralAuServiceCourant(&V);
  ASSERT_EQ(T.NombreArticles(), 2);
  for (const Cardinal N : T.ListeNumeros()) EXPECT_EQ(T.Lire(N).Coefficient, 512);
  V.Coefficient = 256;
  AppliquerCoefficientGeneralAuServiceCourant(&V);
  EXPECT_EQ(T.NombreArticles(), 0);
}

TEST_F(VltDevoirReparation, ServicesDeVieScolaireDesBasesAnciennes) {
  const Cardinal Vie = Service(GS_Matiere, Matiere(u"Vie scolaire"), A, 0, P);
  TypeService X = Table<TXiService>().Lire(Vie);
  X.AfficherProfResponsable = false;
  Table<TXiService>().Modifier(Vie, X);
  CorrigerServicesVieScolaire(CreerVersion({8, 0, 0, 12}));
  EXPECT_FALSE(Table<TXiService>().Lire(Vie).AfficherProfResponsable);
  CorrigerServicesVieScolaire(CreerVersion({8, 0, 0, 11}));
  EXPECT_TRUE(Table<TXiService>().Lire(Vie).AfficherProfResponsable);
}

// A sub-subject service whose sub-subject hangs under another subject takes the one of the same
// label under its father's subject, made when missing, on a converted base only.
TEST_F(VltDevoirReparation, SousMatieresRealignees) {
  TypeSousMatiere X{};
  X.NumeroMatiereMere = Matiere(u"Français");
  X.Libelle = u"Oral";
  const Cardinal SS = Service(GS_SousMatiere, Article<TXiSousMatiere>(X), A, 0, P, S);
  EXPECT_EQ(RealignerSousMatieresDesServices(CreerVersion({12, 0, 0, 0}), *FNetBase), 0);
  FNetBase->AjouterEtat(EB_Conversion);
  EXPECT_EQ(RealignerSousMatieresDesServices(CreerVersion({12, 0, 0, 0}), *FNetBase), 1);
  const TypeSousMatiere Nouvelle = Table<TXiSousMatiere>().Lire(Table<TXiService>().Lire(SS).NumeroMatiere);
  EXPECT_EQ(Nouvelle.NumeroMatiereMere, Maths);
  EXPECT_EQ(Nouvelle.Libelle, u"Oral");
}

// The class's subject services active with S in one of its trimesters: S itself and Histoire
// (active in the third); Anglais (inactive) and the group's part are left out.
TEST_F(VltDevoirReparation, ServicesDeLaClasseActifsAvecLeService) {
  const Cardinal Histoire = Service(GS_Matiere, Matiere(u"Histoire"), A, 0, P);
  const Cardinal Anglais = Service(GS_Matiere, Matiere(u"Anglais"), A, 0, P);
  const auto Active = [](bool AActive) {
    return [AActive](TypeRelationPeriodeNotationService& X) { X.PeriodeActive = AActive; };
  };
  Reglages(FP[pnTrimestre3], S, Active(true));
  Reglages(FP[pnTrimestre3], Histoire, Active(true));
  Reglages(FP[pnTrimestre3], Anglais, Active(false));
  Reglages(FP[pnTrimestre3], GP, Active(true));
  TCardinalDynArray Vus;
  Courant<TXiService>(S);
  EXPECT_FALSE(ParcourirServicesDeLaClasseActifsAvecLeServiceCourant(
      [&](void*) {
        Vus.push_back(Table<TXiService>().Courant().NumeroArticleCourant());
        return false;
      },
      nullptr));
  EXPECT_EQ(Vus, (TCardinalDynArray{S, Histoire}));
}

TEST_F(VltDevoirReparation, ProfesseurADesDevoirsDansLeService) {
  const Cardinal Q = Professeur(u"Autre");
  Courant<TXiService>(S);
  EXPECT_FALSE(ProfesseurADesDevoirsDansServiceCourant(P));
  Devoir(S, cDebut + 5, FP[pnTrimestre1]);
  EXPECT_TRUE(ProfesseurADesDevoirsDansServiceCourant(P));
  EXPECT_FALSE(ProfesseurADesDevoirsDansServiceCourant(Q));
}

// The load step of the groups' class parts: G's service gets one in class C of its new student,
// loses the one in B that none of its students justifies, keeps the one in A; a second load
// finds nothing to do.
TEST_F(VltDevoirReparation, ServicesPartiesDesGroupesSelonSesEleves) {
  const Cardinal C = Classe(u"6C");
  Membre(EleveDe(u"Lou", C), TypeGenreRessource::Groupe, G, cDebut, cFin);
  EXPECT_EQ(RecreerServicesPartiesDeGroupes(), 2);
  auto& Services = Table<TXiService>();
  EXPECT_TRUE(Services.ArticleExiste(GP));
  EXPECT_FALSE(Services.ArticleExiste(GPX));
  const Cardinal GPC = Services.GetNumeroService(GS_Matiere, Maths, C, G, P);
  ASSERT_NE(GPC, 0u);
  EXPECT_EQ(Services.GetNumeroServicePere(GPC), SG);
  EXPECT_EQ(RecreerServicesPartiesDeGroupes(), 0);
}

// The load step of the tests' assignments: a test of a class's service not assigned to it is, in
// the first trimester; a group's test is assigned to each class part in the first official
// period of the part's class (the first semester for a class by semesters); the assigned ones
// stay as they are.
TEST_F(VltDevoirReparation, DevoirsAffectesAuxServicesDeLeurService) {
  const Cardinal Semestres = Classe(u"5A", Semestrielle);
  const Cardinal GPS = Service(GS_Matiere, Maths, Semestres, G, P, SG);
  TypeDevoir X;
  Table<TXiDevoir>().InitialiserContenu(X);
  X.NumeroService = S;
  X.DateDevoir = cDebut + 10;
  const Cardinal SansLien = Article<TXiDevoir>(X);
  const Cardinal DuGroupe = Devoir(SG, cDebut + 20, FP[pnTrimestre1]);
  const Cardinal Affecte = Devoir(S, cDebut + 30, FP[pnTrimestre2]);
  EXPECT_EQ(AffecterDevoirsAuxServicesDeLeurService(), 4);
  const auto Periode = [&](Cardinal ADevoir, Cardinal AService) -> Cardinal {
    for (const Cardinal L : Table<TXiRelationDevoirService>().GetListeRelationsDeDevoir(ADevoir))
      if (Table<TXiRelationDevoirService>().Lire(L).NumeroService == AService)
        return Table<TXiRelationDevoirService>().Lire(L).NumeroPeriodeNotationPrincipale;
    return 0;
  };
  EXPECT_EQ(Periode(SansLien, S), FP[pnTrimestre1]);
  EXPECT_EQ(Periode(DuGroupe, GP), FP[pnTrimestre1]);
  EXPECT_EQ(Periode(DuGroupe, GPX), FP[pnTrimestre1]);
  EXPECT_EQ(Periode(DuGroupe, GPS), FP[pnSemestre1]);
  EXPECT_EQ(Periode(Affecte, S), FP[pnTrimestre2]);
  EXPECT_EQ(Table<TXiRelationDevoirService>().GetListeRelationsDeDevoir(Affecte).size(), 1u);
  EXPECT_EQ(AffecterDevoirsAuxServicesDeLeurService(), 0);
}

// The load step of the students' competence relations: those naming a service that is not the
// student's over the year go (his class's part of another class, another class's service); those
// of his class's service, of his group's part in his class and without service stay.
TEST_F(VltDevoirReparation, RelationsElevePilierHorsDeSesServices) {
  Creer<TServiceRelationElevePilierDeCompetence>(Liste(), FBase);
  const Cardinal F = EleveDe(u"Fred", B);
  const auto Relation = [&](Cardinal AEleve, Cardinal AService) {
    TypeRelationElevePilierDeCompetence R{};
    R.NumeroEleve = AEleve;
    R.NumeroPilierDeCompetence = 1;
    R.NumeroPalier = 1;
    R.NumeroService = AService;
    return Article<TXiRelationElevePilierDeCompetence>(R);
  };
  const Cardinal DeSaClasse = Relation(E, S), DeSonGroupe = Relation(E, GP), SansService = Relation(E, 0);
  const Cardinal DUneAutrePartie = Relation(E, GPX), DUneAutreClasse = Relation(F, S);
  EXPECT_EQ(SupprimerRelationsElevePilierHorsServicesDeLEleve(), 2);
  auto& Relations = Table<TXiRelationElevePilierDeCompetence>();
  for (const Cardinal R : {DeSaClasse, DeSonGroupe, SansService}) EXPECT_TRUE(Relations.ArticleExiste(R)) << R;
  EXPECT_FALSE(Relations.ArticleExiste(DUneAutrePartie));
  EXPECT_FALSE(Relations.ArticleExiste(DUneAutreClasse));
  EXPECT_EQ(SupprimerRelationsElevePilierHorsServicesDeLEleve(), 0);
}

// A converted base: the class part in B that no student of G justifies goes (services), the test
// without service nor link goes (tests), the link whose test is gone goes (links), each journalled
// after the copy in that order, and every period gets its link with each class. Unconverted, only
// the link goes.
class CorrectionsServicesEtDevoirs : public VltDevoirReparation, public testing::WithParamInterface<bool> {};

TEST_P(CorrectionsServicesEtDevoirs, DansLOrdreEtJournalisees) {
  const bool Convertie = GetParam();
  InstallerCorrectionsPeriodesNotationEtDevoirs();
  InstallerCorrectionsServicesEtDevoirs();
  DossierTemporaire Dossier;
  FichierLu(Dossier);
  TJournauxEssaiPublies Journaux;
  const Cardinal SansLien = Orphelin(0);
  const Cardinal Lien = Lier(9999, S, FP[pnTrimestre1]);
  if (Convertie) FNetBase->AjouterEtat(EB_Conversion);
  CorrigerApresChargement(CreerVersion({7, 0, 0, 0}), *FNetBase);
  EXPECT_FALSE(Table<TXiRelationDevoirService>().ArticleExiste(Lien));
  EXPECT_EQ(Table<TXiService>().ArticleExiste(GPX), !Convertie);
  EXPECT_TRUE(Table<TXiService>().ArticleExiste(GP));
  EXPECT_EQ(Table<TXiDevoir>().ArticleExiste(SansLien), !Convertie);
  EXPECT_EQ(Table<TXiRelationPeriodeNotationClasse>().GetNumeroRelation(B, FP[pnSemestre2]) != 0, Convertie);
  std::vector<String> Tables;
  for (const String& L : Journaux->FEntrees)
    for (const char16_t* T : {u"SERVICE ", u"DEVOIR ", u"RELATIONDEVOIRSERVICE "})
      if (L.find(String(u"chargement : ") + T) != String::npos) Tables.push_back(T);
  const std::vector<String> Attendu = Convertie
                                          ? std::vector<String>{u"SERVICE ", u"DEVOIR ", u"RELATIONDEVOIRSERVICE "}
                                          : std::vector<String>{u"RELATIONDEVOIRSERVICE "};
  EXPECT_EQ(Tables, Attendu);
  bool Copie = false;
  for (const auto& F : std::filesystem::directory_iterator(Dossier.Chemin()))
    Copie = Copie || F.path().filename().string().rfind("Base.lu-", 0) == 0;
  EXPECT_TRUE(Copie);
}

INSTANTIATE_TEST_SUITE_P(Base, CorrectionsServicesEtDevoirs, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& I) { return I.param ? "Convertie" : "NonConvertie"; });

}  // namespace
}  // namespace test
}  // namespace qv
