// The teachers' rights profiles' service, called through its proxy list over a school base with
// its built-in profiles and teachers: the operations' main paths, the refusal of a client's
// timetabling rights of a wrong size, the built-in profiles refused with the default-article
// result, and deletions that move the teachers to "Profil 1" or, without it, fail whole.
#include "school/services/people/ServiceAutorisationProfesseur.h"
#include "school/services/people/ServiceProfesseur.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "services/ExceptionsServices.h"
#include "school/stored/people/DroitsKrt.h"
#include "school/stored/people/GestionnairesAutorisations.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/ResultatsNetXi.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {
namespace {

// Changes go through FService and are checked directly in the tables. The base starts without
// built-in profiles: a test that needs them calls ProfilsPredefinis itself, and the case without
// "Profil 1" relies on their absence. FProfils and FEnvironnement are both initialised from FBase,
// so it must stay declared before them.
class ServiceAutorisationProfesseur : public ::testing::Test {
 protected:
  // Registers the two services, then fills the tables that a teacher record depends on, so that
  // Professeur can create one with little more than a name and a profile.
  void SetUp() override {
    Creer<TServiceAutorisationProfesseur>(&FEnvironnement.FListe, FBase.get(), &FProfils);
    // The teachers move to another profile through their own service.
    Creer<TServiceProfesseur>(&FEnvironnement.FListe, FBase.get());
    FService = GetServiceAutorisationProfesseur(&FEnvironnement.FListe);
    ASSERT_TRUE(FService);
    // What a teacher requires besides his profile.
    TypeStatut S;
    // No test reads this status or the subject below; they are there for the teachers' creation.
    FBase->Table<TXiStatut>()->InitialiserContenu(S);
    S.Libelle = u"Définitif";
    S.OrigineCreation = OCST_Pre_Definitif;
    FBase->Table<TXiStatut>()->Creer(S);
    TypeMatiere M;
    FBase->Table<TXiMatiere>()->InitialiserContenu(M);
    // The inner Creer runs first and its number is then recorded as that of the empty subject.
    FBase->Table<TXiMatiere>()->SetNumeroMatiereVide(FBase->Table<TXiMatiere>()->Creer(M));
    TypeAuthentifiant A;
    FBase->Table<TXiAuthentifiant>()->InitialiserAuthentifiant(GAut_Dorvan, GConnex_PersonnelProfs, A);
    // One login record serves every teacher that the tests create.
    FAuthentifiant = FBase->Table<TXiAuthentifiant>()->Creer(A);
  }

  // The built-in profiles, as the stored base finds or creates them after loading.
  void ProfilsPredefinis() { TGestionnaireArticlesInitiauxAutorisationProfesseur(&FProfils).InitialiserArticlesSysteme(false); }

  // AModifier runs after the defaults and the label, so it can override either. It is tested
  // before the call because calling an empty std::function throws. Creation goes through the
  // service, so its check on the timetabling rights applies here too.
  Cardinal CreerProfil(const char16_t* ALibelle, const std::function<void(TypeAutorisationProfesseur&)>& AModifier = {}) {
    TypeAutorisationProfesseur P;
    FProfils.InitialiserContenu(P);
    P.Libelle = ALibelle;
    if (AModifier) AModifier(P);
    Cardinal N = 0;
    FService->CreerSurModele(P, N);
    return N;
  }
  TypeAutorisationProfesseur Lire(Cardinal ANumero) {
    TypeAutorisationProfesseur P;
    FProfils.LireArticleExistant(ANumero, P);
    return P;
  }
  // Writes the teacher straight into the table, without the teachers' service. The constraints
  // record is made first, one per teacher, because the teacher stores its number; the shared login
  // fills all three login fields.
  Cardinal Professeur(const char16_t* ANom, Cardinal AProfil) {
    TXiProfesseur& T = *FBase->Table<TXiProfesseur>();
    TypeProfesseur P;
    T.InitialiserContenu(P);
    P.Nom = ANom;
    P.NumeroAuthentifiant = P.NumeroAuthentifiantENT = P.NumeroAuthentifiantDastrel = FAuthentifiant;
    TypeContraintesProfesseur C;
    FBase->Table<TXiContraintesProfesseur>()->InitialiserContenu(C);
    P.NumeroContraintes = FBase->Table<TXiContraintesProfesseur>()->Creer(C);
    P.NumeroAutorisation = AProfil;
    return T.Creer(P);
  }
  // Reads the profile number from the stored teacher, so it shows a move made during a deletion.
  Cardinal ProfilDe(Cardinal AProfesseur) {
    TypeProfesseur P;
    FBase->Table<TXiProfesseur>()->LireArticleExistant(AProfesseur, P);
    return P.NumeroAutorisation;
  }
  // The call raises the default-article result.
  static void ExpectArticleParDefaut(const std::function<void()>& AAppel) {
    // A call that returns normally reaches ADD_FAILURE, and an exception other than EResultat
    // leaves this function and fails the test. The cast then tells the default-article result from
    // any other result carried by the same exception class.
    try {
      AAppel();
      ADD_FAILURE() << "not refused";
    } catch (EResultat& E) {
      EXPECT_NE(dynamic_cast<TResultatBaseArticleParDefaut*>(E.GetResultat().get()), nullptr);
    }
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  TXiAutorisationProfesseur& FProfils = *FBase->Table<TXiAutorisationProfesseur>();
  test::TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<IServiceAutorisationProfesseur> FService;
  Cardinal FAuthentifiant = 0;
};

// Applies several setters in a row and compares the whole profile once, so a setter that touched a
// field outside its own would show up.
TEST_F(ServiceAutorisationProfesseur, LesOperationsModifientLeProfil) {
  const Cardinal N = CreerProfil(u"Remplaçants", [](TypeAutorisationProfesseur& P) {
    P.AutKrt = AutKrtParDefaut();
    P.AutInternet.AccesSimulation = true;
  });
  // The expected value starts from the stored profile, so it already holds the ident and defaults,
  // and only the changed fields are edited by hand.
  TypeAutorisationProfesseur Attendu = Lire(N);
  EXPECT_TRUE(Attendu.AutInternet.AccesSimulation);
  EXPECT_EQ(Attendu.AutKrt, AutKrtParDefaut());

  FService->ModifierLibelle(N, u"Vacataires");
  FService->ModifierOptionsDeconnexionAutomatique(N, false, 600);
  FService->ModifierOngletPublie(N, Onglet_Affectation_Progression, true);  // the last tab
  FService->ModifierOngletPublie(N, Onglet_Agenda, true);
  FService->ModifierOngletPublie(N, Onglet_Agenda, false);
  FService->ModifierOngletPublie(N, Onglet_Agenda, false);  // already so
  Attendu.Libelle = u"Vacataires";
  Attendu.DeconnexionAuto = false;
  Attendu.DelaiDeconnexion = 600;
  // The agenda tab was added, then removed twice, so only the progression tab remains; the second
  // removal must be harmless.
  Attendu.OngletsPublies = TypeGenresOngletInternet{Onglet_Affectation_Progression};
  EXPECT_EQ(Lire(N), Attendu);

  // Replaced as sent, its ident kept by the caller.
  TypeAutorisationProfesseur P = Attendu;
  P.AutModeEnseignant.AutStage.ModifierConvention = true;
  // Empty timetabling rights are a valid value, and the replacement must store them as empty
  // instead of keeping the earlier ones.
  P.AutKrt.clear();
  FService->ModifierSurModele(N, P);
  EXPECT_EQ(Lire(N), P);

  // A tab out of the enumeration changes nothing; unknown numbers raise.
  EXPECT_THROW(FService->ModifierOngletPublie(N, static_cast<TypeGenreOngletInternet>(79), true), ERangeError);
  // P still equals the stored profile from the replacement above, so any trace of the refused call
  // would break the equality.
  EXPECT_EQ(Lire(N), P);
  EXPECT_THROW(FService->ModifierLibelle(9999, u"Autre"), EExceptionArticleInexistant);
  EXPECT_THROW(FService->Supprimer(9999), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(FService->ModifierOptionsDeconnexionAutomatique(9999, true, 60));
  EXPECT_ANY_THROW(FService->ModifierOngletPublie(9999, Onglet_Agenda, true));
}

// The same rule is checked on creation and on replacement, for each size in turn.
TEST_F(ServiceAutorisationProfesseur, LesDroitsDeLEmploiDuTempsRecusSontVidesOuDe72Octets) {
  const Cardinal N = CreerProfil(u"Existant");
  const TypeAutorisationProfesseur Avant = Lire(N);
  // 71 and 73 sit on either side of the accepted 72, and 144 is its double, so a check on a
  // minimum or on a multiple of 72 would not pass.
  for (const size_t Taille : {size_t(0), size_t(72), size_t(4), size_t(71), size_t(73), size_t(144)}) {
    SCOPED_TRACE(Taille);
    TypeAutorisationProfesseur P;
    FProfils.InitialiserContenu(P);
    P.Libelle = u"Nouveau";
    P.AutKrt.assign(Taille, 0xFF);
    const bool Accepte = Taille == 0 || Taille == 72;
    // Counted before the attempt, so that a refused creation can be shown to have left no profile
    // behind.
    const Cardinal Nombre = FProfils.NombreArticles();
    Cardinal Cree = 0;
    if (Accepte) {
      FService->CreerSurModele(P, Cree);
      EXPECT_EQ(Lire(Cree).AutKrt, P.AutKrt);
      // Removes the accepted profile so that each size starts from the same table.
      FService->Supprimer(Cree);
    } else {
      EXPECT_THROW(FService->CreerSurModele(P, Cree), EArgumentInvalide);
      EXPECT_EQ(FProfils.NombreArticles(), Nombre);
    }
    // Starting from the stored profile keeps its ident and leaves the rights' size as the one
    // reason for a refusal.
    TypeAutorisationProfesseur M = Avant;
    M.AutKrt = P.AutKrt;
    if (Accepte) {
      FService->ModifierSurModele(N, M);
      EXPECT_EQ(Lire(N).AutKrt, P.AutKrt);
      // Puts the first state back, so that the comparison closing the round holds after an
      // accepted size as well as after a refused one.
      FService->ModifierSurModele(N, Avant);
    } else {
      EXPECT_THROW(FService->ModifierSurModele(N, M), EArgumentInvalide);
    }
    EXPECT_EQ(Lire(N), Avant);
  }
}

TEST_F(ServiceAutorisationProfesseur, LesProfilsPredefinisSontRefusesAvecLeResultatArticleParDefaut) {
  ProfilsPredefinis();
  const Cardinal Profil1 = FProfils.GetProfilPredefini1(), Profil2 = FProfils.GetProfilPredefini2();
  // A number of 0 means that there is no such profile; without these checks the loop could run on
  // 0 and test nothing useful.
  ASSERT_NE(Profil1, 0u);
  ASSERT_NE(Profil2, 0u);
  for (const Cardinal N : {Profil1, Profil2}) {
    SCOPED_TRACE(N);
    const TypeAutorisationProfesseur Avant = Lire(N);
    ExpectArticleParDefaut([&] { FService->Supprimer(N); });
    ExpectArticleParDefaut([&] { FService->ModifierLibelle(N, u"Autre"); });
    // Neither refused call may leave a partial change, such as a new label.
    EXPECT_EQ(Lire(N), Avant);
  }
}

TEST_F(ServiceAutorisationProfesseur, SupprimerDonneProfil1AuxProfesseurs) {
  ProfilsPredefinis();
  const Cardinal Profil1 = FProfils.GetProfilPredefini1();
  const Cardinal X = CreerProfil(u"Stagiaires");
  const Cardinal Libre = CreerProfil(u"Libre");
  // Two teachers hold X, so that the deletion has to move more than one. The third holds the other
  // profile and serves as the control.
  const Cardinal A = Professeur(u"MARTIN", X), B = Professeur(u"PETIT", X), C = Professeur(u"ROUX", Libre);
  FService->Supprimer(X);
  EXPECT_FALSE(FProfils.ArticleExiste(X));
  EXPECT_EQ(ProfilDe(A), Profil1);
  EXPECT_EQ(ProfilDe(B), Profil1);
  // Only holders of the deleted profile move; this teacher keeps his.
  EXPECT_EQ(ProfilDe(C), Libre);
}

// A teacher's profile is required: without "Profil 1" a profile some teacher holds cannot go,
// and an array deletion that stops at the first error undoes the profiles deleted before it.
TEST_F(ServiceAutorisationProfesseur, SansProfil1UnProfilTenuNePeutPartirEtToutEstAnnule) {
  // Confirms the starting point: ProfilsPredefinis was not called, so there is no replacement
  // profile to give.
  ASSERT_EQ(FProfils.GetProfilPredefini1(), 0u);
  const Cardinal Tenu = CreerProfil(u"Tenu");
  const Cardinal Libre = CreerProfil(u"Libre");
  const Cardinal A = Professeur(u"MARTIN", Tenu);
  EXPECT_ANY_THROW(FService->Supprimer(Tenu));
  EXPECT_TRUE(FProfils.ArticleExiste(Tenu));
  EXPECT_EQ(ProfilDe(A), Tenu);
  // The order matters: Libre can be deleted and goes first, so there is something to undo when
  // Tenu fails. The other way round, the failure would come before any deletion.
  EXPECT_ANY_THROW(FService->SupprimerTableau({Libre, Tenu}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(FProfils.ArticleExiste(Libre));
  EXPECT_TRUE(FProfils.ArticleExiste(Tenu));
  // The teacher must still point to his profile after both failures, with no empty or half-made
  // move left.
  EXPECT_EQ(ProfilDe(A), Tenu);
  // A profile nobody holds goes.
  FService->Supprimer(Libre);
  EXPECT_FALSE(FProfils.ArticleExiste(Libre));
}

// No teacher holds A, so it can go although this test has no built-in profiles. The failure on
// 9999 comes first and must not stop the deletion that follows, which gives one error and one
// success.
TEST_F(ServiceAutorisationProfesseur, SupprimerTableauContinuerSiErreur) {
  const Cardinal A = CreerProfil(u"A");
  const TRef<IResultat> Resultat = FService->SupprimerTableau({9999, A}, OOT_ContinuerSiErreur);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(Resultat);
  ASSERT_TRUE(Partiel);
  EXPECT_EQ(Partiel->NbSucces(), 1);
  EXPECT_EQ(Partiel->NbErreurs(), 1);
  EXPECT_FALSE(FProfils.ArticleExiste(A));
}

}  // namespace
}  // namespace qv
