// The list of bases by number, the current base number, the value store behind its stack, and
// the publication of the served base by the instantiator.
#include "tests/support/store/AideStore.h"

#include <cstdio>
#include <cstdlib>

#include "core/ordres/Interlocuteur.h"
#include "store/ListeNetBases.h"

namespace qv {
namespace test {
namespace {

class TBaseXiListe : public TBaseXi {
 public:
  explicit TBaseXiListe(Cardinal ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override {}
};

// Creates a test base for each number (or hands over the one prepared), and publishes to the
// interlocutor it is given.
class TInstanciateurListe : public TCustomInstanciateurBase {
 public:
  TInstanciateurListe() : TCustomInstanciateurBase(true) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiListe>(static_cast<Cardinal>(ANumero));
    ANetBase = FProchaine ? std::move(FProchaine)
                          : std::unique_ptr<TNetBase>(CreerPossede<TBaseEssai>(CreerVersion({21}), ANumero));
    FInstancies.push_back(ANumero);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = FInterlocuteur; }

  TRef<IInterlocuteur> FInterlocuteur;
  std::unique_ptr<TNetBase> FProchaine;
  std::vector<Integer> FInstancies;
};

class TMajGlobalesEssai : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  QV_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
 public:
  TMajGlobalesEssai() : TObjetInterfacable(true) {}
  void MettreAJour(Integer ANumero, TBaseXi* ABase) override { FAppels.emplace_back(ANumero, ABase); }
  std::vector<std::pair<Integer, TBaseXi*>> FAppels;
};

class ListeNetBases : public StoreTest {
 protected:
  ListeNetBases() {
    Instanciateur = Creer<TInstanciateurListe>();
    Liste.SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
    Maj = Creer<TMajGlobalesEssai>();
    Liste.SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Maj.get()));
    Liste.Publisher().AbonnerATout(TypeCallbackNotification(
        CleIdentite, 1, [this](TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
          auto* Couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
          // The pair is whole when it is announced, and still whole when its removal is.
          Evenements.push_back(StringVersUtf8(AEvenement.at(0)) + " " +
                               std::to_string(Liste.RangNetBase(Couple->NetBase.get())) + " " +
                               std::to_string(Couple->BaseXi ? static_cast<Integer>(Couple->BaseXi->NumeroBase()) : -1));
        }));
  }

  // The list goes first: freeing its bases still tells the others.
  std::vector<std::string> Evenements;
  TRef<TInstanciateurListe> Instanciateur;
  TRef<TMajGlobalesEssai> Maj;
  TListeNetBases Liste;
};

TEST_F(ListeNetBases, UnCoupleEstCreeALaPremiereDemandeAnnonceEtLibereDansLOrdre) {
  EXPECT_EQ(Liste.GetNetBase(2, nullptr), nullptr);  // without instantiator: nothing created
  EXPECT_FALSE(Liste.NetBaseAssignee(2));

  TNetBase* Base = Liste.GetNetBase(2);
  ASSERT_NE(Base, nullptr);
  EXPECT_EQ(Liste.GetNetBase(2), Base);  // the second request finds it
  EXPECT_EQ(Instanciateur->FInstancies, std::vector<Integer>{2});
  EXPECT_EQ(Base->GetBaseXi(), Liste.GetBaseXi(2));  // the pair is linked
  EXPECT_EQ(Liste.RangNetBase(Base), 2);
  EXPECT_EQ(Evenements, std::vector<std::string>{"ELB_AjoutCreation 2 2"});
  ASSERT_EQ(Maj->FAppels.size(), 1u);
  EXPECT_EQ(Maj->FAppels[0], std::make_pair(2, Liste.GetBaseXi(2)));

  // A base that is not loaded has no names yet; its full name is known.
  EXPECT_FALSE(Liste.NetBaseChargee(2));
  EXPECT_EQ(Liste.NomFichierNetBase(2), u"");

  Liste.FreeNetBase(2);
  EXPECT_EQ(Evenements.back(), "ELB_Suppression 2 2");
  EXPECT_EQ(Maj->FAppels.back(), std::make_pair(2, static_cast<TBaseXi*>(nullptr)));
  EXPECT_FALSE(Liste.NetBaseAssignee(2));
  EXPECT_EQ(Liste.GetBaseXi(2), nullptr);
  EXPECT_EQ(Liste.RangNetBase(Base), -1);
  Liste.FreeNetBase(2);  // nothing left to free
  Liste.FreeNetBase(-1);
  EXPECT_EQ(Evenements.size(), 2u);
  EXPECT_EQ(Liste.GetBaseXi(40), nullptr);
  EXPECT_EQ(Liste.GetNetBase(-1), nullptr);
}

TEST_F(ListeNetBases, RangLibreEtVidage) {
  EXPECT_EQ(Liste.RangLibre(), 0);
  Liste.GetNetBase(0);
  Liste.GetNetBase(1);
  Liste.GetNetBase(2);
  EXPECT_EQ(Liste.RangLibre(), 3);
  Liste.FreeNetBase(1);
  EXPECT_EQ(Liste.RangLibre(), 1);  // number 2 is still used
  Liste.Vider();
  EXPECT_EQ(Liste.Nombre(), 0);
  EXPECT_EQ(Evenements, (std::vector<std::string>{"ELB_AjoutCreation 0 0", "ELB_AjoutCreation 1 1",
                                                  "ELB_AjoutCreation 2 2", "ELB_Suppression 1 1",
                                                  "ELB_Suppression 0 0", "ELB_Suppression 2 2"}));
  TypeEvenementListeBase Evt{};
  EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_AjoutManuel", Evt));
  EXPECT_EQ(Evt, ELB_AjoutManuel);
  EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(u"ELB_Autre", Evt));
}

TEST_F(ListeNetBases, LesNomsDUneBaseChargee) {
  Instanciateur->FProchaine = BaseEcrite(FDossier.Fichier("hoche.vlt"));
  TNetBase* Base = Liste.GetNetBase(0);
  Base->AjouterEtat(EB_Chargee);
  EXPECT_EQ(Liste.NomFichierNetBase(0), u"hoche.vlt");
  EXPECT_EQ(Liste.NomAffichageNetBase(0), u"hoche.vlt");
  EXPECT_EQ(Liste.RepertoireNetBase(0) + u"hoche.vlt", FDossier.Fichier("hoche.vlt"));
}

// The current base number and its stack, over the process-wide list.
TEST_F(ListeNetBases, LaBaseCouranteSEmpileEtSeDepile) {
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  DepilerBaseCourante();  // empty stack: unchanged
  EXPECT_EQ(GetNumeroBaseCourante(), 0);

  EmpilerBaseCourante();
  SetNumeroBaseCourante(3);
  EmpilerBaseCourante();
  SetNumeroBaseCourante(5);
  EXPECT_EQ(GetNumeroBaseCourante(), 5);
  DepilerBaseCourante();
  EXPECT_EQ(GetNumeroBaseCourante(), 3);
  DepilerBaseCourante();
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  SetNumeroBaseCourante(7);
  DepilerBaseCourante();
  EXPECT_EQ(GetNumeroBaseCourante(), 7);
  SetNumeroBaseCourante(0);

  // The free routines reach the process-wide list and its instantiator.
  GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
  TNetBase* Base = GetNetBaseCourante();
  ASSERT_NE(Base, nullptr);
  EXPECT_EQ(Base, GetNetBaseParNumero(0));
  EXPECT_TRUE(EstNetBaseAssignee(0));
  EXPECT_EQ(GetRangLibreNetBase(), 1);
  LibererNetBase(0);
  EXPECT_FALSE(EstNetBaseAssignee(0));
  TSingletonListeNetBases::Finaliser();
}

TEST(Stockage, OrdreDesValeursEtPages) {
  struct TCas {
    bool FILO;
    std::vector<Integer> Attendu;
  };
  for (const TCas& Cas : {TCas{false, {1, 2, 3}}, TCas{true, {3, 2, 1}}}) {
    TStockage S(Cas.FILO);
    for (Integer V : {1, 2, 3}) S.Add(V);
    std::vector<Integer> Lu;
    while (S.Encore()) Lu.push_back(S.Extraire());
    EXPECT_EQ(Lu, Cas.Attendu);
    EXPECT_EQ(S.Extraire(), 0);
    EXPECT_EQ(S.NbPages(), 0);
  }

  TStockage S(false);
  for (Integer V = 1; V <= 11; ++V) S.Add(V);
  EXPECT_EQ(S.NbPages(), 2);
  EXPECT_EQ(S.Extraire(), 1);
  EXPECT_EQ(S.NbPages(), 1);  // ten values fit one page
  TStockage Autre(true);
  Autre.Add(&S);
  Autre.Add(static_cast<const TStockage*>(nullptr));
  EXPECT_EQ(Autre.Len(), 10);
  EXPECT_EQ(Autre.Extraire(), 11);
  S.Vider();
  EXPECT_EQ(S.Len(), 0);
  S.Add(4);
  EXPECT_EQ(S.Extraire(), 4);
}

// ---------------------------------------------------------------------------------------------
// Publication

class Publication : public StoreTest {
 protected:
  Publication() {
    Instanciateur = Creer<TInstanciateurListe>();
    Interlocuteur = Creer<TInterlocuteur>(1, nullptr);
    Instanciateur->FInterlocuteur = TRef<IInterlocuteur>(Interlocuteur.get());
    A = NouvelleNetBase(0, IdentifiantA);
    B = NouvelleNetBase(0, IdentifiantB);
  }
  std::unique_ptr<TNetBase> NouvelleNetBase(Integer ANumero, const TGUID& AIdentifiant) {
    auto Base = CreerPossede<TNetBase>(ANumero, &TFichierParametresEssai::Fabriquer, nullptr, Instanciateur.get(),
                                       TClasseFormatterBinaire::DeBinaryFormatter(), 0, nullptr);
    Base->SetListeProxies(std::make_unique<TListeProxiesServicesInvocables>(AIdentifiant));
    return Base;
  }
  TListeProxiesServicesInvocables* ListePubliee(const TGUID& AIdentifiant) {
    try {
      return Interlocuteur->GetListeProxies(AIdentifiant);
    } catch (const Exception&) {
      return nullptr;
    }
  }
  static String MessageDe(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const Exception& E) {
      return E.Message();
    }
    return u"(rien)";
  }

  static constexpr TGUID IdentifiantA = GUID("{11111111-2222-3333-4444-555555555555}");
  static constexpr TGUID IdentifiantB = GUID("{66666666-7777-8888-9999-AAAAAAAAAAAA}");
  TRef<TInstanciateurListe> Instanciateur;
  TRef<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TNetBase> A;
  std::unique_ptr<TNetBase> B;
};

TEST_F(Publication, UneSeuleBaseEstPubliee) {
  EXPECT_EQ(MessageDe([&] { Instanciateur->GetNetBasePubliee(); }), u"Aucune base n'est publiée");
  Instanciateur->Publier(nullptr);  // nothing published: nothing happens
  EXPECT_FALSE(Interlocuteur->GetContexteSerialisation());

  Instanciateur->SurFinLecture(A.get());  // number 0 is published at the end of its read
  EXPECT_EQ(Instanciateur->GetNetBasePubliee(), A.get());
  EXPECT_EQ(ListePubliee(IdentifiantA), A->GetListeProxies());
  const TRef<IContexteSerialisation> Contexte = Interlocuteur->GetContexteSerialisation();
  ASSERT_TRUE(Contexte);
  EXPECT_EQ(Contexte->GetObjet(u"NetBase").get(), static_cast<IInterface*>(static_cast<IInfosNetBase*>(A.get())));

  Instanciateur->Publier(A.get());  // again: nothing changes, nothing raised
  EXPECT_EQ(Interlocuteur->GetContexteSerialisation(), Contexte);

  EXPECT_EQ(MessageDe([&] { Instanciateur->Publier(B.get()); }), u"Impossible de publier deux bases");
  EXPECT_EQ(Instanciateur->GetNetBasePubliee(), A.get());
  EXPECT_EQ(ListePubliee(IdentifiantA), A->GetListeProxies());
  EXPECT_EQ(ListePubliee(IdentifiantB), nullptr);

  // Closing the published base unpublishes it; then another base may be published.
  A->Decharger();
  EXPECT_EQ(ListePubliee(IdentifiantA), nullptr);
  EXPECT_FALSE(Interlocuteur->GetContexteSerialisation());
  EXPECT_EQ(MessageDe([&] { Instanciateur->GetNetBasePubliee(); }), u"Aucune base n'est publiée");
  Instanciateur->Publier(B.get());
  EXPECT_EQ(ListePubliee(IdentifiantB), B->GetListeProxies());
  B->Decharger();
}

TEST_F(Publication, UneAutreBaseQueLaServieNEstPasPublieeEnFinDeLecture) {
  auto Auxiliaire = NouvelleNetBase(1, IdentifiantB);
  Instanciateur->SurFinLecture(Auxiliaire.get());
  EXPECT_EQ(Instanciateur->NetBasePubliee(), nullptr);
  Instanciateur->SurFermeture(Auxiliaire.get());  // not the published one: nothing
  EXPECT_EQ(Instanciateur->NetBasePubliee(), nullptr);

  // Without an interlocutor the publication only records the base.
  Instanciateur->FInterlocuteur = nullptr;
  Instanciateur->Publier(A.get());
  EXPECT_EQ(Instanciateur->GetNetBasePubliee(), A.get());
  EXPECT_FALSE(Interlocuteur->GetContexteSerialisation());
  Instanciateur->Publier(nullptr);
  EXPECT_EQ(Instanciateur->NetBasePubliee(), nullptr);
}

}  // namespace
}  // namespace test
}  // namespace qv

namespace qv {
namespace test {
namespace {

// A process that ends while the process-wide list still holds a base frees that base before
// the program's statics are destroyed: its removal is still announced with the event's name.
// The process ends in a child started afresh, so that nothing this executable ran before
// decides which statics exist.
TEST(ListeNetBasesProcessus, UneBaseEncoreDansLaListeEstLibereeAvantLesStatiquesEnFinDeProgramme) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        InitialiserCore();
        InitialiserStore();
        auto Instanciateur = Creer<TInstanciateurListe>();
        GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Instanciateur.get()));
        GetListeBases().Publisher().AbonnerATout(TypeCallbackNotification(
            CleIdentite, 1, [](TPublisher*, const TStringDynArray& AEvenement, void* AArg) {
              auto* Couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
              std::fprintf(stderr, "%s %d\n", StringVersUtf8(AEvenement.at(0)).c_str(),
                           static_cast<int>(Couple->BaseXi->NumeroBase()));
            }));
        if (!GetNetBaseParNumero(1)) std::_Exit(2);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "ELB_AjoutCreation 1\nELB_Suppression 1");
}

}  // namespace
}  // namespace test
}  // namespace qv
