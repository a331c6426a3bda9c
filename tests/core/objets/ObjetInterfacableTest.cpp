#include "core/objets/ObjetInterfacable.h"
#include "core/objets/PartageEntreThreads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace qv {
namespace {

struct ITest : virtual IInterface {
  static constexpr TGUID IID = GUID("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};

struct IAutre : virtual IInterface {
  static constexpr TGUID IID = GUID("{99999999-2222-3333-4444-555555555555}");
};

int GDetruits = 0;

class TTest : public TObjetInterfacable, public ITest {
  QV_INTERFACES(TObjetInterfacable, ITest)
 public:
  explicit TTest(bool ALiberation, bool AToucherDansConstructeur = false) : TObjetInterfacable(ALiberation) {
    if (AToucherDansConstructeur) {
      TRef<ITest> Temporaire(this);  // count 1 -> 0 inside the constructor
    }
  }
  ~TTest() override { ++GDetruits; }
  int Valeur() override { return 42; }
};

class ObjetInterfacable : public ::testing::Test {
 protected:
  void SetUp() override { GDetruits = 0; }
};

TEST_F(ObjetInterfacable, DerniereReferenceDetruitObjetAutoLibere) {
  {
    TRef<TTest> R = Creer<TTest>(true);
    TRef<ITest> I = Supports<ITest>(R);
    ASSERT_TRUE(I);
    EXPECT_EQ(I->Valeur(), 42);
    EXPECT_EQ(R->CompteReferences(), 2);
  }
  EXPECT_EQ(GDetruits, 1);
}

TEST_F(ObjetInterfacable, ReleaseSansAutoLiberationLaisseVivant) {
  auto Objet = CreerPossede<TTest>(false);
  { TRef<ITest> I(Objet.get()); }
  EXPECT_EQ(GDetruits, 0);
  EXPECT_EQ(Objet->CompteReferences(), 0);
  Objet.reset();
  EXPECT_EQ(GDetruits, 1);
}

TEST_F(ObjetInterfacable, ReferenceDansConstructeurNeDetruitPas) {
  TRef<TTest> R = Creer<TTest>(true, true);
  EXPECT_EQ(GDetruits, 0);
  EXPECT_EQ(R->Valeur(), 42);
}

TEST_F(ObjetInterfacable, InterfaceInconnueRefusee) {
  TRef<TTest> R = Creer<TTest>(true);
  EXPECT_FALSE(Supports<IAutre>(R));
  void* P = reinterpret_cast<void*>(1);
  EXPECT_EQ(R->QueryInterface(IAutre::IID, &P), E_NOINTERFACE);
  EXPECT_EQ(P, nullptr);
}

TEST_F(ObjetInterfacable, DefinirConteneurTransfereLesReferences) {
  TRef<TTest> Conteneur = Creer<TTest>(true);
  auto Agrege = CreerPossede<TTest>(true);
  TRef<ITest> A(Agrege.get()), B(Agrege.get()), C(Agrege.get());
  ASSERT_EQ(Agrege->CompteReferences(), 3);
  EXPECT_TRUE(Agrege->DefinirConteneur(Conteneur.get()));
  EXPECT_EQ(Agrege->CompteReferences(), 0);
  EXPECT_EQ(Conteneur->CompteReferences(), 4);
  // A second container is refused and nothing changes.
  TRef<TTest> Autre = Creer<TTest>(true);
  EXPECT_FALSE(Agrege->DefinirConteneur(Autre.get()));
  EXPECT_EQ(Autre->CompteReferences(), 1);
  // Counting and queries now go to the container.
  A.Vider();
  B.Vider();
  C.Vider();
  EXPECT_EQ(Conteneur->CompteReferences(), 1);
  Agrege->AnnulerLiberationAutomatique();
}

TEST_F(ObjetInterfacable, LibererAvecReferencesAttendLaDerniere) {
  TTest* Objet = Construire<TTest>(false);
  TRef<ITest> A(Objet), B(Objet);
  Objet->Liberer();
  EXPECT_EQ(GDetruits, 0);
  A.Vider();
  EXPECT_EQ(GDetruits, 0);
  B.Vider();
  EXPECT_EQ(GDetruits, 1);
}

TEST_F(ObjetInterfacable, LibererSansReferenceDetruitAussitot) {
  TTest* Objet = Construire<TTest>(false);
  Objet->Liberer();
  EXPECT_EQ(GDetruits, 1);
}

std::vector<char> GOrdre;
void FinA() { GOrdre.push_back('A'); }
void FinB() {
  GOrdre.push_back('B');
  throw 1;
}
void FinC() { GOrdre.push_back('C'); }

TEST(ClasseFinalisable, FinalisesDansLOrdreInverseMemeSiUnLeve) {
  GOrdre.clear();
  TClasseFinalisable::DemanderFinalisation(&FinA);
  TClasseFinalisable::DemanderFinalisation(&FinB);
  TClasseFinalisable::DemanderFinalisation(&FinC);
  TClasseFinalisable::FinaliserTout();
  EXPECT_EQ(GOrdre, (std::vector<char>{'C', 'B', 'A'}));
}

int GReinscriptions = 0;
void FinQuiSeReinscrit() {
  ++GReinscriptions;
  TClasseFinalisable::DemanderFinalisation(&FinQuiSeReinscrit);
}

TEST(ClasseFinalisable, ArretApresCentCroissances) {
  GReinscriptions = 0;
  TClasseFinalisable::DemanderFinalisation(&FinQuiSeReinscrit);
  TClasseFinalisable::FinaliserTout();
  EXPECT_EQ(GReinscriptions, 101);
}

}  // namespace
}  // namespace qv

#include "core/objets/ObjetInterfacableExtensible.h"

namespace qv {
namespace {

struct IExtensionEssai : virtual IInterface {
  static constexpr TGUID IID = GUID("{3C0B6A1E-5D2F-4E8A-9B7C-1A2B3C4D5E6F}");
  virtual int Valeur() = 0;
};

int GExtensionsObjetDetruites = 0;

class TExtensionEssai : public TObjetInterfacable, public virtual IExtensionEssai {
  QV_INTERFACES(TObjetInterfacable, IExtensionEssai)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  ~TExtensionEssai() override { ++GExtensionsObjetDetruites; }
  int Valeur() override { return 7; }
};

// The last reference to a self-destroying container, held through one of its self-destroying
// extensions: releasing it destroys the container, which destroys the extension once, and the
// release that started it touches neither again (ASan checks it).
TEST(ObjetInterfacableExtensible, DerniereReferenceParUneExtension) {
  GExtensionsObjetDetruites = 0;
  TRef<IExtensionEssai> ParExtension;
  {
    TRef<TObjetInterfacableExtensible> Conteneur = Creer<TObjetInterfacableExtensible>(true);
    TExtensionEssai* Extension = Construire<TExtensionEssai>(true);
    ASSERT_TRUE(Conteneur->AjouterExtension(IExtensionEssai::IID, Extension));
    ParExtension = Supports<IExtensionEssai>(Conteneur);
    ASSERT_TRUE(ParExtension);
  }
  EXPECT_EQ(ParExtension->Valeur(), 7);
  EXPECT_EQ(GExtensionsObjetDetruites, 0);
  ParExtension.Vider();
  EXPECT_EQ(GExtensionsObjetDetruites, 1);
}

// A container that is not self-destroying dropping to 0 through an extension keeps the
// extension, which its owner's destruction frees.
TEST(ObjetInterfacableExtensible, ConteneurPossedeGardeSesExtensions) {
  GExtensionsObjetDetruites = 0;
  auto Conteneur = CreerPossede<TObjetInterfacableExtensible>(false);
  TExtensionEssai* Extension = Construire<TExtensionEssai>(true);
  ASSERT_TRUE(Conteneur->AjouterExtension(IExtensionEssai::IID, Extension));
  { TRef<IExtensionEssai> I = Supports<IExtensionEssai>(Conteneur.get()); }
  EXPECT_EQ(GExtensionsObjetDetruites, 0);
  EXPECT_EQ(Extension->Valeur(), 7);
  Conteneur.reset();
  EXPECT_EQ(GExtensionsObjetDetruites, 1);
}

// An after-construction step that raises frees the object: nothing holds it yet.
class TTestEtapeEchouee : public TTest {
 public:
  using TTest::TTest;
  void ApresConstruction() override {
    TTest::ApresConstruction();
    throw std::runtime_error("étape");
  }
};

TEST_F(ObjetInterfacable, EtapeApresConstructionQuiLeveLibereLObjet) {
  EXPECT_THROW(Creer<TTestEtapeEchouee>(true), std::runtime_error);
  EXPECT_EQ(GDetruits, 1);
}

// An object built on a thread and handed over whole is the receiver's own.
TEST_F(ObjetInterfacable, ObjetRemisAuThreadQuiLeRecoit) {
  TTest* Remis = nullptr;
  std::thread([&] { Remis = Construire<TTest>(true); }).join();
  Remis->TransfererAuThreadCourant();
  { TRef<ITest> R(Remis); }
  EXPECT_EQ(GDetruits, 1);
}

// An object declared shared (a registry's entry that every thread takes) is counted atomically
// from any thread: many threads taking and dropping it leave its count as it was.
TEST_F(ObjetInterfacable, UnObjetPartageSeCompteDepuisChaqueThread) {
  TRef<ITest> R = Creer<TTest>(true);
  PartagerEntreThreads(R->ObjetInterfacable());
  const Integer Avant = R->ObjetInterfacable()->CompteReferences();
  std::vector<std::thread> Threads;
  for (int T = 0; T < 8; ++T)
    Threads.emplace_back([&] {
      for (int I = 0; I < 20000; ++I) TRef<ITest> Copie = R;
    });
  for (std::thread& T : Threads) T.join();
  EXPECT_EQ(R->ObjetInterfacable()->CompteReferences(), Avant);
  R.Vider();
  EXPECT_EQ(GDetruits, 1);
}

// An object made in a reusable block (as a change's command is) gives the block back at its
// destruction, by its last release or by its owner, after a failed after-construction step too:
// the thread's next block of that class is that one; a block of another class, or above the
// largest class, is another. A thread that frees a block keeps it for itself.
TEST_F(ObjetInterfacable, UnBlocReutilisableServeLeSuivantDeSaClasse) {
  const auto DansBloc = [](size_t ATaille, bool ALiberation, void*& ABloc) {
    Byte Classe = 0;
    ABloc = AllouerBlocReutilisable(ATaille, Classe);
    EXPECT_NE(Classe, 0);
    auto* Objet = ::new (ABloc) TTest(ALiberation);
    Objet->MarquerBlocReutilisable(Classe);
    Objet->ApresConstruction();
    return Objet;
  };
  void* Premier = nullptr;
  { TRef<ITest> R(DansBloc(sizeof(TTest), true, Premier)); }
  EXPECT_EQ(GDetruits, 1);
  void* Suivant = nullptr;
  std::unique_ptr<TTest> Possede(DansBloc(sizeof(TTest), false, Suivant));
  EXPECT_EQ(Suivant, Premier);
  Possede.reset();
  EXPECT_EQ(GDetruits, 2);

  // Another class: another block; the first comes back when asked for again.
  void* Autre = nullptr;
  { TRef<ITest> R(DansBloc(sizeof(TTest) + 1024, true, Autre)); }
  EXPECT_NE(Autre, Premier);
  Byte Classe = 0;
  void* Encore = AllouerBlocReutilisable(sizeof(TTest), Classe);
  EXPECT_EQ(Encore, Premier);
  LibererBlocReutilisable(Encore, Classe);

  // A failed after-construction step gives its block back as well.
  void* Echoue = AllouerBlocReutilisable(sizeof(TTestEtapeEchouee), Classe);
  auto* Objet = ::new (Echoue) TTestEtapeEchouee(true);
  Objet->MarquerBlocReutilisable(Classe);
  EXPECT_THROW(
      {
        try {
          Objet->ApresConstruction();
        } catch (...) {
          Objet->DetruireNonConstruit();
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(GDetruits, 4);
  EXPECT_EQ(AllouerBlocReutilisable(sizeof(TTest), Classe), Echoue);
  LibererBlocReutilisable(Echoue, Classe);

  // Above the largest class: operator new's, class 0.
  void* Grand = AllouerBlocReutilisable(64 * 1024, Classe);
  EXPECT_EQ(Classe, 0);
  LibererBlocReutilisable(Grand, Classe);

  // Freed on another thread: that thread keeps it, and gives it back to operator delete when it
  // ends (the leak checker sees none left).
  void* Ailleurs = AllouerBlocReutilisable(sizeof(TTest), Classe);
  std::thread([&] {
    LibererBlocReutilisable(Ailleurs, Classe);
    Byte ClasseIci = 0;
    void* Ici = AllouerBlocReutilisable(sizeof(TTest), ClasseIci);
    EXPECT_EQ(Ici, Ailleurs);
    LibererBlocReutilisable(Ici, ClasseIci);
  }).join();
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// A broken invariant of the kernel stops a debug build at once and says which: here a release
// that no reference was taken for.
TEST_F(ObjetInterfacable, UnReleaseSansReferenceArreteUnProgrammeDeMiseAuPoint) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto Objet = CreerPossede<TTest>(false);
  EXPECT_DEATH(Objet->_Release(), "invariant rompu : FCompteReferences > 0");
  EXPECT_EQ(Objet->CompteReferences(), 0);
}

// The count takes no lock: an object is counted on the thread that owns it only.
TEST_F(ObjetInterfacable, UnReleaseSurUnAutreThreadArreteUnProgrammeDeMiseAuPoint) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TRef<ITest> R = Creer<TTest>(true);
  EXPECT_DEATH(std::thread([&] { R.Vider(); }).join(), "invariant rompu : .*FThreadProprietaire == std::this_thread::get_id");
  EXPECT_DEATH(std::thread([&] { TRef<ITest> Copie = R; }).join(), "invariant rompu : FThreadProprietaire");
  EXPECT_EQ(R->Valeur(), 42);
}

// An owner that frees its object while a counted reference outlives it.
TEST_F(ObjetInterfacable, UnObjetLibereSousUneReferenceArreteUnProgrammeDeMiseAuPoint) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto Objet = CreerPossede<TTest>(false);
  TRef<ITest> Survivante(Objet.get());
  EXPECT_DEATH(Objet.reset(), "invariant rompu : GCompteFinDestruction == 0");
  Survivante.Vider();
  Objet.reset();
  EXPECT_EQ(GDetruits, 1);
}
#endif

}  // namespace
}  // namespace qv
