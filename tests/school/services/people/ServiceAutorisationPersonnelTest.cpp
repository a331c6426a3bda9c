// The staff rights profiles' service, called through its proxy list over a base of the profile
// table: the setters' side effects, the built-in profile's refusal, and array deletions.
#include "school/services/people/ServiceAutorisationPersonnel.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "services/ResultatsServices.h"
#include "tables/ResultatOperationTableau.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"

namespace qv {
namespace {

// A base reduced to the profile table, which is all the service under test is given. Each test
// gets its own instance through the fixture, so profiles made by one test never reach another.
class TBaseAutorisations : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  // The base takes ownership of the table through the unique_ptr; FProfils keeps only a plain
  // pointer to it, null until this runs and valid no longer than the base.
  void CreerTables() override { FProfils = AjouterTable(std::make_unique<TXiAutorisationPersonnel>()); }
  TXiAutorisationPersonnel* FProfils = nullptr;
};

// Tests call the service through FService and check its effects by reading the table directly, so
// a wrong write cannot be hidden by the service's own reading. Member order matters:
// FEnvironnement is built from FBase, so FBase must be declared before it and is destroyed after
// it.
class ServiceAutorisationPersonnel : public ::testing::Test {
 protected:
  // The service is registered in the list before it is looked up there, and the profile is created
  // only after that, because CreerProfil goes through FService.
  void SetUp() override {
    Creer<TServiceAutorisationPersonnel>(&FEnvironnement.FListe, FBase.get(), FBase->FProfils);
    FService = GetServiceAutorisationPersonnel(&FEnvironnement.FListe);
    ASSERT_TRUE(FService);
    // The built-in profile, protected, as the stored table records it.
    FProfil1 = CreerProfil(u"Profil 1");
    // Protection and the default number are set on the table after the creation. Tests that expect
    // a refusal for FProfil1 depend on this step; profiles made later by CreerProfil do not get
    // it.
    FBase->FProfils->ProtegerArticle(FProfil1);
    FBase->FProfils->SetNumeroProfilParDefaut(FProfil1);
  }
  // The number comes back through the out parameter; 0 would mean that the service set none.
  Cardinal CreerProfil(const char16_t* ALibelle) {
    Cardinal N = 0;
    FService->Creer(ALibelle, N);
    return N;
  }
  TypeAutorisationPersonnel Lire(Cardinal ANumero) {
    TypeAutorisationPersonnel P;
    FBase->FProfils->LireArticleExistant(ANumero, P);
    return P;
  }

  std::unique_ptr<TBaseAutorisations> FBase = TBaseXi::Creer<TBaseAutorisations>(0);
  test::TEnvironnementServices FEnvironnement{FBase.get()};
  TRef<IServiceAutorisationPersonnel> FService;
  Cardinal FProfil1 = 0;
};

// Each case prepares one heading, calls one setter for MCP_Net, and compares the stored heading
// with the prepared one plus the expected changes. A right missing from Attendu is therefore
// expected to stay as it was.
TEST_F(ServiceAutorisationPersonnel, LesSettersEtLeursEffetsDeBord) {
  using TSetter = void (IServiceAutorisationPersonnel::*)(Cardinal, TypeModeConnectionPersonnel, Boolean);
  using TRubrique = TypeRubriqueAutorisation;
  struct TCas {
    const char* Nom;
    std::function<void(TRubrique&)> Avant;  // the heading before the call
    // The setters listed share one signature, so a case can hold any of them as a member pointer
    // and the loop can call them all the same way.
    TSetter Setter;
    Boolean Valeur;
    std::function<void(TRubrique&)> Attendu;  // what the call changes in it
  };
  // For cases that start from the heading exactly as the creation left it.
  const auto Rien = [](TRubrique&) {};
  const TCas Cas[] = {
      {"pilier 3 donne l'accès aux compétences", Rien, &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier3,
       true, [](TRubrique& R) { R.AutCompetence.AccesPilier3 = R.AutCompetence.AccesCompetences = true; }},
      {"sans accès aux compétences, ni piliers ni évaluations",
       [](TRubrique& R) {
         // Rights are switched on first so that their removal can be seen; from a heading already
         // empty, the case would pass even if the setter cleared nothing but its own flag.
         auto& C = R.AutCompetence;
         C.AccesCompetences = C.AccesPilier1 = C.AccesPilier7 = C.AccesPilierPerso = true;
         C.SaisirEvaluations = C.ValiderItems = C.ValiderCompetences = true;
       },
       &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences, false,
       [](TRubrique& R) { R.AutCompetence = {}; }},
      {"l'accès aux compétences donne les huit piliers", Rien,
       &IServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences, true,
       [](TRubrique& R) {
         // Seven numbered pillars and the personal one make the eight. The evaluation and
         // validation rights are left out, so the case also requires that access alone does not
         // change them.
         auto& C = R.AutCompetence;
         C.AccesCompetences = C.AccesPilier1 = C.AccesPilier2 = C.AccesPilier3 = C.AccesPilier4 = C.AccesPilier5 =
             C.AccesPilier6 = C.AccesPilier7 = C.AccesPilierPerso = true;
       }},
      {"sans saisie des absences, ni motifs ni repas ni internat",
       [](TRubrique& R) {
         R.AutAbsence.ModifierMotifs_Absence = R.AutAbsence.AutoriserSaisie_AbsenceInternat = true;
       },
       &IServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence, false,
       [](TRubrique& R) {
         // All four flags are expected off, including the meals one, which the preparation does
         // not set.
         R.AutAbsence.AutoriserSaisie_Absence = R.AutAbsence.ModifierMotifs_Absence =
             R.AutAbsence.AutoriserSaisie_AbsenceRepas = R.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
       }},
      {"sans feuille d'appel, pas de saisie simplifiée",
       [](TRubrique& R) { R.AutAbsence.SaisieSimplifiee_FeuilleAppel = true; },
       &IServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel, false,
       [](TRubrique& R) { R.AutAbsence.AutoriserSaisie_FeuilleAppel = R.AutAbsence.SaisieSimplifiee_FeuilleAppel = false; }},
      {"saisir les actualités les fait consulter", [](TRubrique& R) { R.AutVieEtablissement.ConsulterActualites = false; },
       &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_SaisirActualites, true,
       [](TRubrique& R) { R.AutVieEtablissement.SaisirActualites = R.AutVieEtablissement.ConsulterActualites = true; }},
      {"ne plus consulter les actualités retire leur saisie",
       [](TRubrique& R) { R.AutVieEtablissement.SaisirActualites = true; },
       &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites, false,
       [](TRubrique& R) { R.AutVieEtablissement.SaisirActualites = R.AutVieEtablissement.ConsulterActualites = false; }},
      {"modifier les agendas les fait consulter", Rien,
       &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ModifierAgendas, true,
       [](TRubrique& R) { R.AutVieEtablissement.AutoriserSaisieAgendas = R.AutVieEtablissement.ConsulterAgenda = true; }},
      {"ne plus consulter l'agenda retire uniquement mes évènements",
       [](TRubrique& R) { R.AutVieEtablissement.ConsulterAgenda = R.AutVieEtablissement.UniquementMesEvenements = true; },
       &IServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda, false,
       [](TRubrique& R) { R.AutVieEtablissement.ConsulterAgenda = R.AutVieEtablissement.UniquementMesEvenements = false; }},
      {"un droit sans effet de bord", Rien, &IServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseATelechargerClient,
       true, [](TRubrique& R) { R.AutInfos.EstAutoriseATelechargerClient = true; }},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    // A new profile for each case, deleted at the end of the round, keeps one case's rights from
    // leaking into the next.
    const Cardinal N = CreerProfil(u"Essai");
    TypeAutorisationPersonnel P = Lire(N);
    // P keeps the prepared heading after the call below, which makes it the "before" state for the
    // comparison.
    C.Avant(P.Autorisations[MCP_Net]);
    FService->Modifier(N, P);
    ((*FService).*C.Setter)(N, MCP_Net, C.Valeur);
    // The expected profile is the one read after the call, with its MCP_Net heading put back to
    // the prepared state and then changed by the case. For the news case, ConsulterActualites goes
    // in as false, the setter is called with true, and both news flags must come out true. Fields
    // outside that heading are compared with themselves here.
    TypeAutorisationPersonnel Attendu = Lire(N);
    Attendu.Autorisations[MCP_Net] = P.Autorisations[MCP_Net];
    C.Attendu(Attendu.Autorisations[MCP_Net]);
    EXPECT_EQ(Lire(N), Attendu);
    // The other mode's heading must still be the default one, which shows that the setter wrote to
    // the mode it was given and not to both.
    EXPECT_EQ(Lire(N).Autorisations[MCP_Veltrac], TXiAutorisationPersonnel::RubriqueParDefaut(MCP_Veltrac));
    FService->Supprimer(N);
  }
}

// Switching entry off for a mode empties its whole heading; switching it on again gives the mode's
// default heading, not the rights held before.
TEST_F(ServiceAutorisationPersonnel, SaisieAutoriseeParMode) {
  const Cardinal N = CreerProfil(u"Surveillants");
  // Grants a right first, so that the heading is known to hold something when entry is switched
  // off.
  FService->ModifierAutPunition_ConsulterRetenuesEtTIG(N, MCP_Net, true);
  FService->ModifierSaisieAutorisee(N, MCP_Net, false);
  EXPECT_EQ(Lire(N).Autorisations[MCP_Net], TypeRubriqueAutorisation{});
  EXPECT_EQ(Lire(N).Autorisations[MCP_Veltrac], TXiAutorisationPersonnel::RubriqueParDefaut(MCP_Veltrac));
  FService->ModifierSaisieAutorisee(N, MCP_Net, true);
  EXPECT_EQ(Lire(N).Autorisations[MCP_Net], TXiAutorisationPersonnel::RubriqueParDefaut(MCP_Net));
  // A mode out of the enumeration changes nothing.
  const TypeAutorisationPersonnel Avant = Lire(N);
  // The values 2 and 9 are both refused, by two different setters; the single comparison after
  // them covers both calls.
  EXPECT_THROW(FService->ModifierSaisieAutorisee(N, static_cast<TypeModeConnectionPersonnel>(2), false), ERangeError);
  EXPECT_THROW(FService->ModifierAutInfos_ModifierFichePersonnel(N, static_cast<TypeModeConnectionPersonnel>(9), true),
               ERangeError);
  EXPECT_EQ(Lire(N), Avant);
}

// Two kinds of refusal are told apart: a protected profile gives an EResultat, while a number that
// does not exist gives EExceptionArticleInexistant.
TEST_F(ServiceAutorisationPersonnel, LeProfilIntegreEstRefuseEtUnNumeroInconnuLeve) {
  const TypeAutorisationPersonnel Avant = Lire(FProfil1);
  EXPECT_THROW(FService->Supprimer(FProfil1), EResultat);
  EXPECT_THROW(FService->ModifierLibelle(FProfil1, u"Autre"), EResultat);
  EXPECT_EQ(Lire(FProfil1), Avant);
  EXPECT_THROW(FService->Supprimer(9999), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierLibelle(9999, u"Autre"), EExceptionArticleInexistant);
  // For a rights setter the test requires a failure on an unknown number but leaves the
  // exception's type open.
  EXPECT_ANY_THROW(FService->ModifierAutInfos_ModifierFichePersonnel(9999, MCP_Net, true));
  const Cardinal N = CreerProfil(u"Vie scolaire");
  FService->ModifierLibelle(N, u"CPE");
  EXPECT_EQ(Lire(N).Libelle, u"CPE");
  // Renaming must leave the record with the ident the table knows it by.
  EXPECT_EQ(Lire(N).Ident, FBase->FProfils->IdentDeNumero(N));
}

TEST_F(ServiceAutorisationPersonnel, SupprimerTableauSelonLOption) {
  // A is used up by the first array call; B must survive the second call to be deleted by the
  // third.
  const Cardinal A = CreerProfil(u"A");
  const Cardinal B = CreerProfil(u"B");
  // Continue on error: the known one goes, the unknown one is the one error.
  TRef<IResultat> Resultat = FService->SupprimerTableau({9999, A}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Resultat);
  const TRef<IResultatOperationTableau> Partiel = Supports<IResultatOperationTableau>(Resultat);
  ASSERT_TRUE(Partiel);
  // For {9999, A}, the unknown number fails first and A is still handled after it, hence one error
  // and one success.
  EXPECT_EQ(Partiel->NbSucces(), 1);
  EXPECT_EQ(Partiel->NbErreurs(), 1);
  EXPECT_FALSE(FBase->FProfils->ArticleExiste(A));
  // Stop on error: the built-in profile fails after B was deleted, and B comes back.
  EXPECT_ANY_THROW(FService->SupprimerTableau({B, FProfil1}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(FBase->FProfils->ArticleExiste(B));
  EXPECT_TRUE(FBase->FProfils->ArticleExiste(FProfil1));
  // All succeeded: no result.
  EXPECT_FALSE(FService->SupprimerTableau({B}, OOT_ContinuerSiErreur));
  // B came back from the cancelled call above as a normal record, since it can be deleted here.
  EXPECT_FALSE(FBase->FProfils->ArticleExiste(B));
}

}  // namespace
}  // namespace qv
