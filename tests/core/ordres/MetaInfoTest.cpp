/*
 * Checks the registry that describes types and classes, the extensions that can be attached to an
 * object, and the lock guarding the registry. Entries are found by GUID, by name or by class, and
 * a class entry leads to its parents. Extensions share the reference count of the object that
 * holds them, which the destruction counters make visible. Most registry tests use a list of their
 * own, while the declaration test and the death test work on the process-wide one. The lock is
 * followed through its state word, then under several threads.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "core/ordres/Initialisation.h"
#include "core/objets/Instanciateur.h"
#include "core/objets/ListeMetaInfo.h"

namespace qv {
namespace {

// A three-level class chain.
class TEssaiMetaNiveau1 : public TObjetInterfacable {
  QV_CLASSE(TEssaiMetaNiveau1)
 public:
  using TObjetInterfacable::TObjetInterfacable;
};
class TEssaiMetaNiveau2 : public TEssaiMetaNiveau1 {
  QV_CLASSE(TEssaiMetaNiveau2)
 public:
  using TEssaiMetaNiveau1::TEssaiMetaNiveau1;
};
class TEssaiMetaNiveau3 : public TEssaiMetaNiveau2 {
  QV_CLASSE(TEssaiMetaNiveau3)
 public:
  using TEssaiMetaNiveau2::TEssaiMetaNiveau2;
};
}  // namespace
// The three classes are declared in the unnamed namespace, which is closed here and reopened after
// the definitions.
QV_DEFINIR_CLASSE(TEssaiMetaNiveau1, TObjetInterfacable)
QV_DEFINIR_CLASSE(TEssaiMetaNiveau2, TEssaiMetaNiveau1)
QV_DEFINIR_CLASSE(TEssaiMetaNiveau3, TEssaiMetaNiveau2)
namespace {

constexpr TGUID GuidReel = GUID("{6A0C3B52-0B1D-4B4E-9C11-000000000001}");
constexpr TGUID GuidAutre = GUID("{6A0C3B52-0B1D-4B4E-9C11-000000000002}");

TEST(MetaInfo, AliasTrouveSansEgardALaCasse) {
  TListeMetaInfo Liste;
  // One entry is registered under two names, so looking up "Double" or "real" must give this same
  // pointer.
  TRef<IMetaInfo> Reel = Liste.GetMetaInfo(GuidReel, u"Real", {u"DOUBLE"});
  EXPECT_EQ(Reel->GetNom(), u"Real");  // kept as given
  EXPECT_EQ(Liste.GetMetaInfoParNom(u"Double"), Reel);
  EXPECT_EQ(Liste.GetMetaInfoParNom(u"real"), Reel);
  EXPECT_EQ(Liste.GetMetaInfoParNom(u"REAL"), Reel);
  // Case is ignored but spelling is not: REEL matches neither REAL nor DOUBLE.
  EXPECT_FALSE(Liste.GetMetaInfoParNom(u"REEL"));
  EXPECT_EQ(Liste.GetGuidMetaInfo(Reel.get()), GuidReel);
}

// The GUID decides identity. On the second call the existing entry is returned as it stands, and
// neither the new name nor its alias is registered.
TEST(MetaInfo, MemeGuidRendLePremierEtIgnoreLeSecondNom) {
  TListeMetaInfo Liste;
  TRef<IMetaInfo> Premier = Liste.GetMetaInfo(GuidReel, u"PREMIER");
  TRef<IMetaInfo> Second = Liste.GetMetaInfo(GuidReel, u"SECOND", {u"ALIAS"});
  EXPECT_EQ(Premier, Second);
  EXPECT_EQ(Second->GetNom(), u"PREMIER");
  EXPECT_FALSE(Liste.GetMetaInfoParNom(u"SECOND"));
  EXPECT_FALSE(Liste.GetMetaInfoParNom(u"ALIAS"));
}

TEST(MetaInfo, ChaineDeClassesAvecParents) {
  TListeMetaInfo Liste;
  // Asking for the lowest class is enough to make its whole chain of parents reachable.
  TRef<IMetaInfoClasse> N3 = Liste.GetMetaInfoClasse(&TEssaiMetaNiveau3::Classe());
  ASSERT_TRUE(N3);
  // A class entry carries its name in upper case, unlike a GUID entry, which keeps the case it was
  // given.
  EXPECT_EQ(N3->GetNom(), u"TESSAIMETANIVEAU3");
  EXPECT_EQ(N3->GetClasse(), &TEssaiMetaNiveau3::Classe());
  TRef<IMetaInfoClasse> N2 = N3->GetMetaInfoParent();
  TRef<IMetaInfoClasse> N1 = N2->GetMetaInfoParent();
  EXPECT_EQ(N2->GetClasse(), &TEssaiMetaNiveau2::Classe());
  EXPECT_EQ(N1->GetClasse(), &TEssaiMetaNiveau1::Classe());
  EXPECT_EQ(N1->GetMetaInfoParent()->GetNom(), u"TOBJETINTERFACABLE");
  EXPECT_EQ(N1->GetMetaInfoParent()->GetMetaInfoParent()->GetNom(), u"TOBJECT");
  // The chain ends at TOBJECT, whose parent is null, so a loop over the parents must test for
  // null.
  EXPECT_FALSE(N1->GetMetaInfoParent()->GetMetaInfoParent()->GetMetaInfoParent());
  // Each level is one entry, found again by class and by name.
  EXPECT_EQ(Liste.GetMetaInfoClasse(&TEssaiMetaNiveau2::Classe()), N2);
  EXPECT_EQ(Liste.GetMetaInfoParNom(u"tEssaiMetaNiveau1"), TRef<IMetaInfo>(N1));
  // A null class is answered with a null entry, not an exception.
  EXPECT_FALSE(Liste.GetMetaInfoClasse(nullptr));
  // A class's GUID is unknown until asked for; then it is generated once and registered.
  TRef<ICacheGuid> Cache = Supports<ICacheGuid>(N2);
  EXPECT_FALSE(Cache->GetGuidConnu());
  const TGUID Guid = Liste.GetGuidMetaInfo(N2.get());
  EXPECT_FALSE(Guid.EstNul());
  EXPECT_EQ(Liste.GetGuidMetaInfo(N2.get()), Guid);
  // The generated GUID now leads to the class entry, and the name passed here is ignored because
  // the GUID is already known.
  EXPECT_EQ(Liste.GetMetaInfo(Guid, u"IGNORE"), TRef<IMetaInfo>(N2));
}

// Two entries with one name, here a plain type and a class, make that name ambiguous. The look-up
// then returns nothing instead of choosing one of them.
TEST(MetaInfo, ClasseEtTypeDeMemeNomIntrouvablesParNom) {
  TListeMetaInfo Liste;
  Liste.GetMetaInfo(GuidAutre, u"tessaimetaniveau1");
  Liste.GetMetaInfoClasse(&TEssaiMetaNiveau1::Classe());
  EXPECT_FALSE(Liste.GetMetaInfoParNom(u"TESSAIMETANIVEAU1"));
  // The class is still found by class.
  EXPECT_TRUE(Liste.GetMetaInfoClasse(&TEssaiMetaNiveau1::Classe()));
}

// ---------------------------------------------------------------------------------------------
// Extensions of an extensible object

struct IEssaiExtension : virtual IInterface {
  static constexpr TGUID IID = GUID("{6A0C3B52-0B1D-4B4E-9C11-000000000010}");
  virtual int Valeur() = 0;
};

// Counts destructor calls across the process, so a test that relies on it sets it back to 0 first.
int GExtensionsDetruites = 0;

class TEssaiExtension : public TObjetInterfacable, public virtual IEssaiExtension {
  QV_INTERFACES(TObjetInterfacable, IEssaiExtension)
 public:
  // The base is built with true, which makes the extension free itself; the refused ones below
  // depend on this.
  explicit TEssaiExtension(int AValeur) : TObjetInterfacable(true), FValeur(AValeur) {}
  ~TEssaiExtension() override { ++GExtensionsDetruites; }
  int Valeur() override { return FValeur; }

 private:
  int FValeur;
};

// Four extensions are created, with the values 7, 8, 9 and 10. 8 and 9 are destroyed on refusal,
// which gives 2; 7 and 10 go with the objects that hold them when the block ends, which gives 4.
TEST(MetaInfo, ExtensionsAttacheesRefuseesEtLiberees) {
  GExtensionsDetruites = 0;
  {
    TRef<TObjetInterfacableExtensible> Objet = Creer<TObjetInterfacableExtensible>(true);
    TRef<TEssaiExtension> Extension = Creer<TEssaiExtension>(7);
    ASSERT_TRUE(Objet->AjouterExtension(IEssaiExtension::IID, Extension.get()));
    // The caller's reference now counts on the object.
    EXPECT_EQ(Extension->CompteReferences(), 0);
    EXPECT_EQ(Objet->CompteReferences(), 2);
    // Dropping this reference lowers the object's count from 2 to 1. The extension survives
    // because the object holds it.
    Extension.Vider();
    EXPECT_EQ(Objet->CompteReferences(), 1);
    EXPECT_EQ(GExtensionsDetruites, 0);

    TRef<IEssaiExtension> Trouvee = Supports<IEssaiExtension>(Objet);
    ASSERT_TRUE(Trouvee);
    EXPECT_EQ(Trouvee->Valeur(), 7);
    EXPECT_EQ(Objet->CompteReferences(), 2);
    // From the extension, the object's own interfaces are reached.
    EXPECT_TRUE(Supports<IInterfaceExtensible>(Trouvee));
    Trouvee.Vider();

    // Refused: a GUID already taken, a GUID the extension lacks, an extension already
    // attached elsewhere. Nothing changes and the refused extensions are freed.
    EXPECT_FALSE(Objet->AjouterExtension(IEssaiExtension::IID, Construire<TEssaiExtension>(8)));
    EXPECT_FALSE(Objet->AjouterExtension(IInstanciateur::IID, Construire<TEssaiExtension>(9)));
    EXPECT_EQ(GExtensionsDetruites, 2);
    TRef<TObjetInterfacableExtensible> Autre = Creer<TObjetInterfacableExtensible>(true);
    TRef<TEssaiExtension> Ailleurs = Creer<TEssaiExtension>(10);
    ASSERT_TRUE(Autre->AjouterExtension(IEssaiExtension::IID, Ailleurs.get()));
    EXPECT_FALSE(Objet->AjouterExtension(IInstanciateur::IID, Ailleurs.get()));
    EXPECT_FALSE(Objet->AjouterExtension(IEssaiExtension::IID, nullptr));
    // The temporary reference raises the object's count only until the end of this statement, so
    // the next line sees 1 again.
    EXPECT_EQ(Supports<IEssaiExtension>(Objet)->Valeur(), 7);
    EXPECT_EQ(Objet->CompteReferences(), 1);
  }
  // Each object freed its self-destroying extension.
  EXPECT_EQ(GExtensionsDetruites, 4);
}

// A factory and a class whose declaration attaches it.
class TEssaiInstanciateur : public TCustomInstanciateur {
 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  // The object is created uncounted (false) and handed over in an owning pointer, so its lifetime
  // is the owner's.
  TObjetPossede Instancier() override { return Posseder(FClasse->Instancier(false)); }
};

int GDeclarations = 0;
class TEssaiDeclare : public TObjetInterfacable {
  QV_CLASSE(TEssaiDeclare)
 public:
  using TObjetInterfacable::TObjetInterfacable;
  // Called while the class is being declared. The counter shows whether a repeated declaration
  // runs it again.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
    ++GDeclarations;
    AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TEssaiInstanciateur>(AMetaInfo->GetClasse()));
  }
};
}  // namespace
QV_DEFINIR_CLASSE(TEssaiDeclare, TObjetInterfacable)
namespace {

TEST(MetaInfo, PremiereDeclarationGagne) {
  GDeclarations = 0;
  TRef<IMetaInfoClasse> MetaInfo = DeclarerMetaInfoClasse<TEssaiDeclare>();
  // The second declaration returns the existing entry without calling DeclarerExtensions, hence a
  // count of 1. That count supposes that the class was not declared earlier in the process.
  EXPECT_EQ(DeclarerMetaInfoClasse<TEssaiDeclare>(), MetaInfo);
  EXPECT_EQ(GDeclarations, 1);
  // The factory attached by the declaration already holds this GUID, so a second one is refused.
  EXPECT_FALSE(MetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TEssaiInstanciateur>(&TEssaiDeclare::Classe())));
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TESSAIDECLARE"), TRef<IMetaInfo>(MetaInfo));

  TRef<IInstanciateur> Instanciateur = Supports<IInstanciateur>(MetaInfo);
  ASSERT_TRUE(Instanciateur);
  TRef<IInterface> Objet = Instanciateur->InstancierInterface();
  ASSERT_TRUE(Objet);
  EXPECT_EQ(dynamic_cast<TObjetInterfacable*>(Objet.get())->ClasseObjet().NomClasse(), u"TEssaiDeclare");
  // Handed to references, it lives as long as they do.
  EXPECT_TRUE(dynamic_cast<TObjetInterfacable*>(Objet.get())->LiberationAutomatique());
}

// ---------------------------------------------------------------------------------------------
// The meta-information lock

using TSection = TSectionCritiqueMetaInfo;

// The state word combines two flags, Existe and Finalisation, with the number of entries in
// progress. Two nested entries therefore give Existe | 2, and leaving twice brings back Existe
// alone. Once finalisation has been requested, the leave that brings the number to 0 also clears
// Existe.
TEST(MetaInfoVerrou, CreeAuPremierUsageSupprimeParLeDernierApresFinalisation) {
  TSection Section;
  EXPECT_EQ(Section.Etat(), 0u);
  Section.Entrer();
  Section.Entrer();  // reentrant
  EXPECT_EQ(Section.Etat(), TSection::Existe | 2);
  Section.Sortir();
  Section.Sortir();
  EXPECT_EQ(Section.Etat(), TSection::Existe);  // kept until finalisation
  Section.DemanderFinalisation();
  Section.DemanderFinalisation();  // once only
  EXPECT_EQ(Section.Etat(), TSection::Existe | TSection::Finalisation);
  Section.Entrer();
  Section.Sortir();
  EXPECT_EQ(Section.Etat(), TSection::Finalisation);  // deleted by the last user
  // Used again after that: created again, deleted again.
  Section.Entrer();
  EXPECT_EQ(Section.Etat(), TSection::Existe | TSection::Finalisation | 1);
  Section.Sortir();
  EXPECT_EQ(Section.Etat(), TSection::Finalisation);
}

TEST(MetaInfoVerrou, ExclusionMutuelleEntreCreationsEtSuppressions) {
  TSection Section;
  Section.DemanderFinalisation();  // every last leave deletes the section, every entry may create it
  long Compteur = 0;
  constexpr int NbThreads = 4, NbTours = 20000;
  std::vector<std::thread> Threads;
  for (int T = 0; T < NbThreads; ++T)
    Threads.emplace_back([&] {
      for (int I = 0; I < NbTours; ++I) {
        Section.Entrer();
        const long Lu = Compteur;
        // Yielding between the read and the write, once in 64 turns, gives other threads a chance
        // to run there. Without exclusion an update could be lost and the total would fall short
        // of 4 * 20000 = 80000.
        if (I % 64 == 0) std::this_thread::yield();
        Compteur = Lu + 1;
        Section.Sortir();
      }
    });
  for (auto& T : Threads) T.join();
  EXPECT_EQ(Compteur, long(NbThreads) * NbTours);
  EXPECT_EQ(Section.Etat(), TSection::Finalisation);
}

TEST(MetaInfoVerrouDeathTest, UtilisableApresLaFinalisationDuRegistre) {
  InitialiserCore();
  // The block runs in a child process, so finalising the shared registry does not disturb the
  // other tests. Its findings are gathered in Ok and come back only as the exit code, 0 for
  // success.
  EXPECT_EXIT(
      {
        TSingletonMetaInfo::Finaliser();
        bool Ok = TSingletonMetaInfo::EtatSectionCritique() == TSection::Finalisation;
        // The registry was emptied; a use after finalisation starts a new one.
        Ok = Ok && !TSingletonMetaInfo::GetMetaInfoParNom(u"TESSAIDECLARE");
        Ok = Ok && TSingletonMetaInfo::EtatSectionCritique() == TSection::Finalisation;
        TSingletonMetaInfo::EntrerSectionCritique();
        Ok = Ok && TSingletonMetaInfo::EtatSectionCritique() == (TSection::Existe | TSection::Finalisation | 1);
        TSingletonMetaInfo::SortirSectionCritique();
        Ok = Ok && TSingletonMetaInfo::EtatSectionCritique() == TSection::Finalisation;
        std::exit(Ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qv
