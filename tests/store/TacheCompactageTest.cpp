// The compaction task: its bound, its pass over a real base file that grew by its commands, its
// retry of a failed write, and its suspension.
#include <deque>

#include "tests/support/store/AideStore.h"
#include "store/ListeNetBases.h"
#include "store/TacheCompactage.h"

namespace qv {
namespace test {
namespace {

TEST(TacheCompactage, LaBorneEstLaPlusBasseDesDeuxEtStricte) {
  struct TCas {
    Int64 Reference;
    Int64 Courante;
    bool Attendu;
  };
  constexpr Integer P = TTacheCompactage::CPourcentage;
  constexpr Integer M = TTacheCompactage::CMarge;
  for (const TCas& Cas : {TCas{10000000, 12097152, false},  // exactly the reference plus 2 MiB
                          TCas{10000000, 12097153, true},   // past it, well below 130 %
                          TCas{1000000, 1300000, false},    // exactly 130 %
                          TCas{1000000, 1300001, true},
                          TCas{3, 4, true},                 // 3 * 130 / 100 truncates to 3
                          TCas{1000, 1000, false}})
    EXPECT_EQ(TTacheCompactage::ACompacter(Cas.Reference, Cas.Courante, P, M), Cas.Attendu)
        << Cas.Reference << " " << Cas.Courante;
}

// The served base lives in the process-wide list, handed over by this instantiator.
class TInstanciateurCompactage : public TCustomInstanciateurBase {
 public:
  TInstanciateurCompactage() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer, std::unique_ptr<TBaseXi>&, std::unique_ptr<TNetBase>& ANetBase) override {
    ANetBase = std::move(FProchaine);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = nullptr; }
  std::unique_ptr<TNetBase> FProchaine;
};

class Compactage : public StoreTest {
 protected:
  void TearDown() override { TSingletonListeNetBases::Finaliser(); }

  TBaseEssai* BaseServie(std::unique_ptr<TBaseEssai> ABase) {
    TRef<TInstanciateurCompactage> Instanciateur = Creer<TInstanciateurCompactage>();
    Instanciateur->FProchaine = std::move(ABase);
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
    return static_cast<TBaseEssai*>(GetNetBaseParNumero(0));
  }
  // A committed change: in memory, and appended as a command.
  static void Modifier(TBaseEssai& ABase, Integer AValeur) {
    ABase.Donnee(u"ELEVES")->FValeurs.push_back(AValeur);
    AjouterCommandes(ABase, {{u"ELEVES", AValeur}});
  }
  static Int64 TailleSurDisque(const String& ANom) { return static_cast<Int64>(LireOctetsFichier(ANom).size()); }
  static void Passe(TTacheCompactage& ATache) {
    TRef<IErreur> Erreur;
    ATache.Executer(Erreur);
    EXPECT_FALSE(Erreur);
  }
};

TEST_F(Compactage, UneBaseQuiADepasseSaBorneEstReecriteEtGardeSonContenu) {
  const String Nom = FDossier.Fichier("hoche.vlt");
  TBaseEssai* Base = BaseServie(BaseEcrite(Nom));
  ASSERT_NE(Base, nullptr);
  // The skeleton manager of a served base hears of every whole write, compaction included.
  Integer EcrituresEntieres = 0;
  Base->SetHookEcritureDirecte([&] { ++EcrituresEntieres; });
  Base->SetEcritureDirecteEtDiffusionActives(true);
  EcrituresEntieres = 0;
  const Int64 Initiale = TailleSurDisque(Nom);
  auto Tache = CreerPossede<TTacheCompactage>(nullptr, 0, 15, 130, 2097152);
  EXPECT_EQ(Tache->TailleReference(), 0);
  Tache->SetActive(true);
  EXPECT_EQ(Tache->TailleReference(), Initiale);
  ASSERT_TRUE(Tache->Timer()->Enabled());

  // Commands grow the file; up to 130 % of the reference nothing is rewritten.
  Integer Valeur = 100;
  while ((TailleSurDisque(Nom) + 60) * 100 <= Initiale * 130) {
    Modifier(*Base, ++Valeur);
    const Int64 Avant = TailleSurDisque(Nom);
    Passe(*Tache);
    ASSERT_EQ(TailleSurDisque(Nom), Avant);
  }
  while (TailleSurDisque(Nom) * 100 <= Initiale * 130) Modifier(*Base, ++Valeur);
  const Int64 Grossie = TailleSurDisque(Nom);
  EXPECT_EQ(EcrituresEntieres, 0);
  Passe(*Tache);
  EXPECT_EQ(EcrituresEntieres, 1);

  // Rewritten whole: the data with every command applied, no command section.
  const Int64 Compactee = TailleSurDisque(Nom);
  EXPECT_LT(Compactee, Grossie);
  EXPECT_EQ(Compactee, Initiale + 4 * (Valeur - 100));
  EXPECT_EQ(Tache->TailleReference(), Compactee);
  auto Relue = NouvelleBase();
  Relue->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  LireFichierPrincipal(*Relue, nullptr, Erreur);
  ASSERT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Relue->Donnee(u"ELEVES")->FValeurs, Base->Donnee(u"ELEVES")->FValeurs);
  EXPECT_EQ(Relue->Donnee(u"CLASSES")->FValeurs, std::vector<Integer>{10});
  EXPECT_EQ(Relue->Parametres()->FEtablissement, u"Lycée Hoche");

  // The base goes on taking commands in its new file.
  Modifier(*Base, 7);
  EXPECT_GT(TailleSurDisque(Nom), Compactee);

  Tache->SetActive(false);
  EXPECT_EQ(Tache->TailleReference(), 0);
  EXPECT_FALSE(Tache->Timer()->Enabled());
}

// Sizes and writes under the test's hand.
class TTacheEssai : public TTacheCompactage {
 public:
  TTacheEssai() : TTacheCompactage(nullptr, 0, 15, 130, 2097152) {}
  std::deque<Int64> FTailles;
  Integer FEchecsAVenir = 0;
  Integer FEcritures = 0;

 protected:
  Int64 TailleCourante() override {
    if (FTailles.empty()) return 0;
    const Int64 T = FTailles.front();
    FTailles.pop_front();
    return T;
  }
  void Compacter(TNetBase*) override {
    ++FEcritures;
    if (FEchecsAVenir > 0) {
      --FEchecsAVenir;
      throw EExceptionEcritureFichierPhysique(String(u"disque plein"));
    }
  }
};

TEST_F(Compactage, UneEcritureRateeEstRetenteeUneFoisPuisIgnoree) {
  auto Tache = CreerPossede<TTacheEssai>();
  Tache->FTailles = {1000};
  Tache->SetActive(true);
  ASSERT_EQ(Tache->TailleReference(), 1000);

  struct TPasse {
    std::vector<Int64> Tailles;  // measured in the pass
    Integer Echecs;
    Integer Ecritures;
    Int64 Reference;  // after the pass
  };
  for (const TPasse& P : {TPasse{{1300}, 0, 0, 1000},        // exactly 130 %
                          TPasse{{0}, 0, 0, 1000},           // not measurable: skipped
                          TPasse{{1301, 900}, 1, 2, 900},    // fails once, the retry writes
                          TPasse{{1200, 1200}, 2, 2, 1200},  // fails twice: ignored, measured again
                          TPasse{{1561, 400}, 0, 1, 400}}) {
    Tache->FTailles.assign(P.Tailles.begin(), P.Tailles.end());
    Tache->FEchecsAVenir = P.Echecs;
    Tache->FEcritures = 0;
    Passe(*Tache);
    EXPECT_EQ(Tache->FEcritures, P.Ecritures) << P.Tailles[0];
    EXPECT_EQ(Tache->TailleReference(), P.Reference) << P.Tailles[0];
  }
}

TEST_F(Compactage, UneTacheSuspendueNeCompacteQueForcee) {
  auto Tache = CreerPossede<TTacheEssai>();
  Tache->FTailles = {1000};
  Tache->SetActive(true);
  Tache->ForcerSauvegarde();  // not suspended: nothing
  Tache->Suspendre();

  Tache->FTailles = {5000, 1000};
  Passe(*Tache);
  EXPECT_EQ(Tache->FEcritures, 0);
  EXPECT_TRUE(Tache->TimerReessai()->Enabled());  // the pass waits for its retry

  Tache->ForcerSauvegarde();
  EXPECT_EQ(Tache->FEcritures, 1);
  EXPECT_EQ(Tache->Suspension(), 1);
  Tache->Reprendre();
  Tache->Reprendre();
  EXPECT_EQ(Tache->Suspension(), 0);

  Tache->SetActive(false);  // inactive: a pass does nothing
  Tache->FTailles = {5000};
  Passe(*Tache);
  EXPECT_EQ(Tache->FEcritures, 1);
}

}  // namespace
}  // namespace test
}  // namespace qv
