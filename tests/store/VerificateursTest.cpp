// The verification framework on a small base of classes and students: the option texts, the
// reports of reference and domain checks and their corrections, the stop at the first fault, the
// switch-off after a report, and the pause of an automatic run when the event loop has work.
#include "store/Verificateurs.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/store/BaseVerificationEssai.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/config/OptionsLibrairies.h"
#include "core/ordres/Initialisation.h"
#include "core/systeme/Storage.h"

namespace qv {
namespace test {
namespace {

const String CEleves = u"TXiClientServeur<TypeEleveV>";
const String CReference = CEleves + u" : (null_ok) NumeroClasse -> TXiClientServeur<TypeClasseV>";

class Verificateurs : public testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    Remplir();
  }
  void Remplir() {
    Base->Classe(u"6A");               // class 1
    Base->Eleve(u"Durand", 1);         // 1
    Base->Eleve(u"Martin", 99);        // 2: no class 99
    Base->Eleve(u"", 1);               // 3: no name
    Base->Eleve(u"Petit", 98);         // 4: no class 98
  }
  // A base verifier over the students, with one check that faults nameless students.
  TRef<TVerificateurBaseEssai> Verificateur(TypeOptionsVerification ADefaut = {OV_AvecMessage},
                                            TRef<ICorrecteurArticle> ACorrecteur = {}) {
    return TVerificateurBase::CreerVerificateur<TVerificateurBaseEssai>(
        Base.get(), ADefaut, [this, ACorrecteur](TVerificateurBaseEssai& V) {
          auto T = TVerificateurTable::Creer<TVerificateurEssai>(Base.get(), true, Base->FEleves);
          auto Check = std::make_unique<TVerificationEssai>([](const TypeEleveV& E) { return E.Nom.empty(); });
          FVus = Check->Vus;
          T->AjouterVerificationArticle(std::move(Check));
          if (ACorrecteur) T->DeclarerCorrecteurReference(ACorrecteur);
          V.AjouterVerificateurTable(std::move(T));
        });
  }
  static TRef<IOptionsVerification> Options(TypeOptionsVerification AOptions) {
    TRef<IOptionsVerification> O;
    CreerOptionsVerification(AOptions, O);
    return O;
  }

  std::unique_ptr<TBaseVerificationEssai> Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
  std::shared_ptr<std::vector<Cardinal>> FVus;
};

TEST(ChaineVerification, NotationDEnsemble) {
  struct TCas {
    TypeOptionsVerification Options;
    const char16_t* Texte;
  };
  const TCas Cas[] = {
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage, OV_InvocationManuelle},
       u"[OV_AvecCorrection..OV_InvocationManuelle]"},
      {{OV_AvecCorrection, OV_AvecMessage}, u"[OV_AvecCorrection,OV_AvecMessage]"},
      {{}, u"[]"},
      {{OV_ArretSurErreur}, u"[OV_ArretSurErreur]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_InvocationManuelle},
       u"[OV_AvecCorrection..OV_ArretSurErreur,OV_InvocationManuelle]"},
  };
  for (const TCas& C : Cas) EXPECT_EQ(TChaineVerification::StrOptionsVerification(C.Options), C.Texte);
  EXPECT_EQ(TChaineVerification::StrOptionVerification(static_cast<TypeOptionVerification>(4)), u"Inconnu");
}

// Without correction: the references first, then the domain checks, which skip the articles
// with a reference fault; the first report switches the automatic verification off.
TEST_F(Verificateurs, RapportDesDeuxVerificationsPuisDesactivation) {
  auto V = Verificateur();
  TRef<IErreur> E;
  V->Verifier(nullptr, E);
  const String Trait = u"---------------------------";
  EXPECT_EQ(TexteErreur(E),
            u"DETECTION PROBLEMES !!\n"
            u"  DETECTION DE PROBLEMES DE REFERENCEMENTS\n"
            u"    " + Trait + u"\r\nTABLE " + CEleves + u"\r\n" + Trait + u"\r\n"
            u"Article numéro 2 :  " + CReference + u"\r\n"
            u"Article numéro 4 :  " + CReference + u"\r\n\n"
            u"  DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurEssai)\n"
            u"    TVerificateurEssai - Article n°2 non vérifié à cause d'erreurs de référencements\r\n"
            u"\r\nFaute (Table " + CEleves + u" ArticleNumero 3)\r\n"
            u"TVerificateurEssai - Article n°4 non vérifié à cause d'erreurs de référencements\r\n\n");
  EXPECT_EQ(*FVus, (std::vector<Cardinal>{1, 3}));
  EXPECT_FALSE(V->GetVerificationActive());
  TTraceurTexte Traceur;
  EXPECT_EQ(V->Tracer(false, &Traceur), u"TVerificateurBase\r\n    VerificationActive = False\r\n"
                                        u"    Options  = [OV_AvecMessage]\r\n");

  // Switched off: an automatic run does nothing, a manual one still reports.
  V->Verifier(nullptr, E);
  EXPECT_FALSE(E);
  V->Verifier(Options({OV_InvocationManuelle}).get(), E);
  EXPECT_TRUE(E);
  // No default options: nothing.
  auto SansOptions = Verificateur({});
  SansOptions->Verifier(nullptr, E);
  EXPECT_FALSE(E);
  EXPECT_TRUE(SansOptions->GetVerificationActive());
}

// With OV_ArretSurErreur the first faulty article is the whole report.
TEST_F(Verificateurs, ArretSurErreurUnSeulArticle) {
  auto V = Verificateur();
  TRef<IErreur> E;
  V->Verifier(Options({OV_ArretSurErreur}).get(), E);
  const String Trait = u"---------------------------";
  EXPECT_EQ(TexteErreur(E), u"DETECTION DE PROBLEMES DE REFERENCEMENTS\n"
                            u"  " + Trait + u"\r\nTABLE " + CEleves + u"\r\n" + Trait + u"\r\n"
                            u"Article numéro 2 :  " + CReference + u"\r\n\n");
  EXPECT_TRUE(FVus->empty());
}

// The reference correctors: one that deletes, one that writes a value; a corrector whose field
// is not a reference, or not a field, is dropped.
TEST_F(Verificateurs, CorrecteursDeReference) {
  struct TCas {
    TRef<ICorrecteurArticle> Correcteur;
    const char16_t* Rapport;
    Cardinal ElevesRestants;
  };
  const TCas Cas[] = {
      {Creer<TCorrecteurSuppression>(true, u"NumeroClasse"), u"Suppression article effectuée", 2},
      {Creer<TCorrecteurModification>(true, u"NumeroClasse", 0), u"Modification article effectuée", 4},
      {Creer<TCorrecteurSuppression>(true, u"Nom"), nullptr, 4},
      {Creer<TCorrecteurSuppression>(true, u"Inconnu"), nullptr, 4},
  };
  for (const TCas& C : Cas) {
    Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
    Remplir();
    auto V = Verificateur({OV_AvecMessage}, C.Correcteur);
    TRef<IErreur> E;
    V->Verifier(Options({OV_AvecCorrection}).get(), E);
    SCOPED_TRACE(StringVersUtf8(TexteErreur(E)));
    const String Texte = TexteErreur(E);
    const String Ligne = String(u"   ") + CReference + u" - " + (C.Rapport ? C.Rapport : u"");
    EXPECT_EQ(Texte.find(Ligne) != String::npos, C.Rapport != nullptr);
    EXPECT_EQ(Base->FEleves->NombreArticles(), C.ElevesRestants);
    // With correction every remaining article goes to the domain checks.
    EXPECT_EQ(FVus->size(), C.ElevesRestants);
    if (C.ElevesRestants == 4 && C.Rapport) {
      EXPECT_EQ(Base->LireEleve(2).NumeroClasse, 0u);
    }
  }
}

// An automatic run gives way after 150 articles when the loop has work waiting; a correcting or
// manual run goes to the end.
TEST_F(Verificateurs, CedeALaBoucleApres150Articles) {
  Base = TBaseXi::Creer<TBaseVerificationEssai>(0);
  Base->Classe(u"6A");
  for (int I = 0; I < 320; ++I) Base->Eleve(u"E", 1);
  Application().Poster([] {});
  ASSERT_TRUE(Application().TravailEnAttente());
  struct TCas {
    TypeOptionsVerification Options;
    size_t Vus;
  };
  const TCas Cas[] = {{{OV_AvecMessage}, 150}, {{OV_AvecCorrection}, 320}, {{OV_InvocationManuelle}, 320}};
  for (const TCas& C : Cas) {
    auto V = Verificateur();
    TRef<IErreur> E;
    V->Verifier(Options(C.Options).get(), E);
    EXPECT_EQ(FVus->size(), C.Vus) << StringVersUtf8(TChaineVerification::StrOptionsVerification(C.Options));
  }
  Application().ProcessMessages();
  EXPECT_FALSE(Application().TravailEnAttente());
  auto V = Verificateur();
  TRef<IErreur> E;
  V->Verifier(nullptr, E);
  EXPECT_EQ(FVus->size(), 320u);
  // A due timer is waiting work too.
  TTimer Timer;
  Timer.SetInterval(0);
  Timer.SetEnabled(true);
  EXPECT_TRUE(Application().TravailEnAttente());
  Timer.SetEnabled(false);
  EXPECT_FALSE(Application().TravailEnAttente());
}

// With coutVerificateurs the slowest checks are listed on the debugger output.
TEST_F(Verificateurs, DureesDesVerificateurs) {
  std::vector<String> Sortie;
  const TSortieDebogage Avant = DefinirSortieDebogage([&](StringView T) { Sortie.emplace_back(T); });
  OptionsLibrairiesCourantes.database.coutVerificateurs = true;
  auto V = Verificateur();
  TRef<IErreur> E;
  V->Verifier(nullptr, E);
  OptionsLibrairiesCourantes.database.coutVerificateurs = false;
  DefinirSortieDebogage(Avant);
  ASSERT_FALSE(Sortie.empty());
  EXPECT_EQ(Sortie[0].rfind(u"TOP 10 des durées de vérificateurs (total = ", 0), 0u);
}

// A check whose every call lasts well under a millisecond is still counted: its time is summed
// before it is rounded to milliseconds.
TEST_F(Verificateurs, DureesDesVerificationsBreves) {
  for (int I = 0; I < 16; ++I) Base->Eleve(u"E" + IntToStr(I), 1);
  auto V = TVerificateurBase::CreerVerificateur<TVerificateurBaseEssai>(
      Base.get(), TypeOptionsVerification{OV_AvecMessage}, [this](TVerificateurBaseEssai& B) {
    auto T = TVerificateurTable::Creer<TVerificateurEssai>(Base.get(), true, Base->FEleves);
    T->AjouterVerificationArticle(std::make_unique<TVerificationEssai>([](const TypeEleveV&) {
      const auto Fin = std::chrono::steady_clock::now() + std::chrono::microseconds(400);
      while (std::chrono::steady_clock::now() < Fin) {
      }
      return false;
    }));
    B.AjouterVerificateurTable(std::move(T));
  });
  std::vector<String> Sortie;
  const TSortieDebogage Avant = DefinirSortieDebogage([&](StringView T) { Sortie.emplace_back(T); });
  OptionsLibrairiesCourantes.database.coutVerificateurs = true;
  TRef<IErreur> E;
  V->Verifier(nullptr, E);
  OptionsLibrairiesCourantes.database.coutVerificateurs = false;
  DefinirSortieDebogage(Avant);
  ASSERT_GE(Sortie.size(), 2u);
  EXPECT_EQ(Sortie[1].rfind(u"   1 : ", 0), 0u) << StringVersUtf8(Sortie[1]);
  EXPECT_NE(Sortie[1].find(u" ms pour le vérificateur n°1 de la table "), String::npos) << StringVersUtf8(Sortie[1]);
}

}  // namespace
}  // namespace test
}  // namespace qv
