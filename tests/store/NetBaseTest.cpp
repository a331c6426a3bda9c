// The database object, its file objects, its stored data and the pieces between them: states,
// versions, names, the network-request bracket, datum steps, formatter lists, contexts and
// read providers.
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Enregistrement.h"
#include "core/base/I_BaseDeDonnees.h"
#include "core/config/I_JournalEvenements.h"
#include "core/ordres/RequeteReseau.h"
#include "store/ContexteSerialisation.h"
#include "store/NetFormatter.h"
#include "store/NetXi.h"
#include "tables/BaseXi.h"
#include "tables/Xi.h"

#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace test {

// A request about a base, whose processing is counted.
#define QV_PROPRIETES_TRequeteSurBaseEssai(P)
class TRequeteSurBaseEssai : public TRequeteReseau {
  QV_SERIALIZABLE(TRequeteSurBaseEssai, TRequeteReseau)
 public:
  TRef<IBaseDeDonnees> FBase;
  Integer FTraitements = 0;
  TRef<IBaseDeDonnees> GetBaseDeDonnees() override { return FBase; }

 protected:
  void Traiter(TRef<IResultat>& AResultat) override {
    ++FTraitements;
    AResultat.Vider();
  }
};
QV_DEFINIR_CLASSE(TRequeteSurBaseEssai, TRequeteReseau)

namespace {

class NetBase : public StoreTest {};

TEST_F(NetBase, LesEtatsPreviennentLesTablesUneFoisEtLEnvoiPartielSuitLeBit8) {
  auto Base = NouvelleBase();
  TDonneeEssai* Eleves = Base->Donnee(u"ELEVES");
  Base->AjouterEtat(EB_Lecture);
  Base->AjouterEtat(EB_Lecture);
  Base->AjouterEtat(32);
  EXPECT_EQ(Eleves->FJournal, (std::vector<std::string>{"+0"}));
  EXPECT_EQ(Base->GetEtats(), 1u);

  Eleves->FJournal.clear();
  Base->AjouterEtat(EB_EnvoiPartiel);
  Base->AjouterEtat(EB_EnvoiPartiel);
  EXPECT_TRUE(Base->Principal()->GetEnvoiPartiel());
  EXPECT_TRUE(Eleves->GetEnvoiPartiel());
  Base->RetirerEtat(EB_EnvoiPartiel);
  Base->RetirerEtat(EB_EnvoiPartiel);
  EXPECT_FALSE(Base->Principal()->GetEnvoiPartiel());
  EXPECT_EQ(Eleves->FJournal, (std::vector<std::string>{"+8", "envoi+", "envoi-", "-8"}));

  // A datum switched to its current value calls neither switch.
  Eleves->FJournal.clear();
  Eleves->SetEnvoiPartiel(false);
  EXPECT_TRUE(Eleves->FJournal.empty());
}

TEST_F(NetBase, VersionsNomsEtIdentifiant) {
  std::vector<TypeEvenementNetBase> Evenements;  // outlives the base, whose destruction is an event
  auto Base = NouvelleBase(CreerVersion({21, 0, 0, 15}), true);
  ASSERT_EQ(Base->NombreFichiers(), 2);
  EXPECT_EQ(Base->NombreNetDonnees(), 3);
  EXPECT_EQ(Base->NombreNetXi(), 3);
  TNetFichier* Notes = Base->FichierParExtension(u".NOT");
  ASSERT_NE(Notes, nullptr);
  EXPECT_EQ(Notes->NombreNetDonnees(), 1);

  // The file name: the main file takes the extension given, the others keep theirs.
  Base->GetGestionnaireEvenements().Event<TEvenementNetBase>().Add(
      TEvenementNetBase(CleIdentite, 1, [&](TNetBase*, TypeEvenementNetBase E) { Evenements.push_back(E); }));
  Base->SetNomFichier(u"/srv/bases/ecole.vlt", false);
  EXPECT_EQ(Base->GetNomFichier(), u"/srv/bases/ecole.vlt");
  EXPECT_EQ(Notes->GetNomComplet(), u"/srv/bases/ecole.not");
  EXPECT_EQ(Base->GetNomAffiche(), u"ecole.vlt");
  Base->SetNomFichier(u"/srv/bases/ecole.vlt", false);
  EXPECT_EQ(Evenements, (std::vector<TypeEvenementNetBase>{evt_NomBaseChange}));

  // The user-parameter files, in the base's folder.
  String NomUtilisateur;
  Base->NomFichierParametresUtilisateur(1, 42, NomUtilisateur);
  EXPECT_EQ(NomUtilisateur, u"/srv/bases/ecole/UTILISATEURS/01_0000002a.util");
  Base->NomFichierParametresImpression(10, 255, NomUtilisateur);
  EXPECT_EQ(NomUtilisateur, u"/srv/bases/ecole/UTILISATEURS/0a_000000ff.imp");

  // A change of the fourth number keeps the stored data; of the third, rebuilds them.
  TCustomNetDonnee* Avant = Base->TrouverNetDonnee(u"ELEVES");
  Base->SetVersion(CreerVersion({21, 0, 0, 16}), false);
  EXPECT_EQ(Base->TrouverNetDonnee(u"ELEVES"), Avant);
  EXPECT_EQ(VersionEnChaine(Base->GetVersionOrigine(), u"."), u"21.0.0.15");
  Base->SetIdentifiant(u"{ancien}");
  Base->SetVersion(CreerVersion({21, 0, 1, 0}), true);
  EXPECT_NE(Base->TrouverNetDonnee(u"ELEVES"), Avant);
  EXPECT_EQ(Base->GetIdentifiant(), u"{ancien}");
  EXPECT_FALSE(Base->AEtat(EB_Conversion));
  // Moving to a later version of the first two numbers gives a new identifier.
  Base->SetVersion(CreerVersion({21, 1, 0, 0}), true);
  EXPECT_NE(Base->GetIdentifiant(), u"{ancien}");
  EXPECT_EQ(Base->GetIdentifiant().size(), 38u);
  // Below the program's version: converting.
  Base->SetVersion(CreerVersion({20, 0, 0, 0}), true);
  EXPECT_TRUE(Base->AEtat(EB_Conversion));

  // An empty version removes every file but the main one and empties the origin version.
  Base->SetVersion(TypeVersion{}, false);
  EXPECT_EQ(Base->NombreFichiers(), 1);
  EXPECT_EQ(Base->NombreNetDonnees(), 0);
  EXPECT_EQ(Base->Principal()->NombreNetDonnees(), 0);
  EXPECT_TRUE(Base->GetVersionOrigine().Numeros.empty());

  // While the base is written into a stream, its identifier is empty.
  Base->SetIdentifiant(u"{X}");
  Base->AjouterEtat(EB_EcritureFlux);
  EXPECT_EQ(Base->GetIdentifiant(), u"");
  Base->RetirerEtat(EB_EcritureFlux);
  EXPECT_EQ(Base->GetIdentifiant(), u"{X}");
  Base.reset();
  EXPECT_EQ(Evenements.back(), evt_DestructionBase);
}

TEST_F(NetBase, UnFichierDUneVersionUlterieureNEstPasLu) {
  auto Base = NouvelleBase(CreerVersion({21, 0, 0, 15}), true);
  Base->SetNomFichier(FDossier.Fichier("ecole.vlt"), false);
  TNetFichier* Notes = Base->FichierParExtension(u".not");
  EXPECT_TRUE(Base->Principal()->EstALire());
  EXPECT_FALSE(Notes->EstALire());
  TRef<IErreur> Erreur;
  Notes->Lire(nullptr, nullptr, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(),
            u"Le fichier " + Notes->GetNomComplet() + u" n'est pas à lire dans la version 21.0.0.15");
  Base->SetVersion(CreerVersion({22, 0, 0, 0}), false);
  EXPECT_TRUE(Base->FichierParExtension(u".not")->EstALire());
}

TEST_F(NetBase, UnAutreFichierQueLePrincipalNeChangePasLaVersionDeLaBase) {
  auto Base = NouvelleBase(CreerVersion({22, 0, 0, 0}), true);
  Base->SetNomFichier(FDossier.Fichier("ecole.vlt"), false);
  TNetFichier* Notes = Base->FichierParExtension(u".not");
  TRef<IErreur> Erreur;
  Notes->CreerFichier(GOF_LectureEcriture, Erreur);
  Notes->Ecrire(nullptr, nullptr, Erreur);
  ASSERT_FALSE(Erreur);
  Notes->Fermer();
  // The version in the header of the second file is not the base's: refused, the file objects
  // of the base stay as they are.
  TBytes Octets = LireOctetsFichier(Notes->GetNomComplet());
  Octets[260] = 20;
  EcrireOctetsFichier(Notes->GetNomComplet(), Octets);
  Notes->Ouvrir(GOF_LectureSeule, false, Erreur);
  ASSERT_FALSE(Erreur);
  TRef<IFournisseurFluxLecture> Fournisseur(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  Fournisseur->Preparer({Notes});
  try {
    Notes->Lire(nullptr, nullptr, Erreur);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& E) {
    EXPECT_NE(MessagesErreur(const_cast<EExceptionLectureFichier&>(E).GetResultat().get()).find(u"LireEnteteFichier"),
              String::npos);
  }
  Fournisseur->Restaurer({Notes});
  EXPECT_EQ(Base->FichierParExtension(u".not"), Notes);
  EXPECT_EQ(VersionEnChaine(Base->GetVersion(), u"."), u"22.0.0.0");
}

// The kernel's requests and the store speak of one interface: the database object answers it
// under its one identifier, and a request about a base other than the served one runs in place.
TEST_F(NetBase, LaRequeteEtLaBaseStockeeParlentDeLaMemeInterface) {
  EXPECT_EQ(IBaseDeDonnees::IID, GUID("{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}"));
  for (const Integer Numero : {0, 3}) {
    SCOPED_TRACE(Numero);
    TBaseEssai Base(CreerVersion({21}), Numero);
    const TRef<IBaseDeDonnees> Interface = Supports<IBaseDeDonnees>(static_cast<IInterface*>(&Base));
    ASSERT_TRUE(Interface);
    EXPECT_EQ(Interface.get(), static_cast<IBaseDeDonnees*>(&Base));
    EXPECT_EQ(Interface->EstBaseLocale(), Numero != 0);

    // Without a behaviour or an interlocutor, only a local base has the request processed.
    const auto Requete = CreerPossede<TRequeteSurBaseEssai>(false);
    Requete->FBase = Interface;
    TRef<IResultat> Resultat;
    Requete->Executer(nullptr, 0, Resultat);
    EXPECT_EQ(Requete->FTraitements, Numero != 0 ? 1 : 0);
  }
}

TEST_F(NetBase, LeTraitementReseauNeSEmboitePasEtUnFlushRefuseArreteLeServeur) {
  auto Base = NouvelleBase();
  std::vector<std::string> Journal;
  Base->SetNotifiant(std::make_unique<TNotifiantEssai>(Journal));
  EXPECT_TRUE(Base->CommencerTraitementReseau());
  EXPECT_FALSE(Base->CommencerTraitementReseau());
  EXPECT_EQ(Journal, (std::vector<std::string>{"Commencer"}));
  Base->TerminerTraitementReseau();
  EXPECT_FALSE(Base->TraitementReseauEnCours());
  EXPECT_EQ(Journal, (std::vector<std::string>{"Commencer", "Terminer"}));
  EXPECT_FALSE(Base->ModificationsIgnorees());
  EXPECT_TRUE(TBaseEssai(CreerVersion({21}), 3).ModificationsIgnorees());

  // A flush that the disk refuses: the base is unloaded before the exception leaves.
  const String Nom = FDossier.Fichier("ecole.vlt");
  Base->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
  Base->AjouterEtat(EB_Chargee);
  Base->CommencerTraitementReseau();
  Base->Principal()->EcrireCommandes({}, Erreur);
  Base->Parametres()->FFlushRefuse = true;
  TJournauxEssaiPublies Journaux;
  try {
    Base->TerminerTraitementReseau();
    FAIL();
  } catch (EExceptionArretServeurNecessaire& E) {
    EXPECT_EQ(Journaux->FEntrees,
              (std::vector<String>{u"Base|Anomalie|Erreur écriture fichier : fermeture base|Flush en erreur|1"}));
    EXPECT_EQ(E.Message(), u"Erreur écriture fichier : Flush");
    EXPECT_TRUE(Supports<IArretServeurNecessaire>(static_cast<IInterface*>(static_cast<IArretServeurNecessaire*>(&E))));
    EXPECT_FALSE(Base->EstChargee());
    EXPECT_EQ(Base->GetNomFichier(), u"");
    EXPECT_EQ(Base->FInstanciateur->FJournal, (std::vector<std::string>{"AvantFermeture", "SurFermeture"}));
  }
}

TEST_F(NetBase, EcritureDirecteEtVidage) {
  auto Base = NouvelleBase();
  Integer Appels = 0;
  Base->SetHookEcritureDirecte([&] { ++Appels; });
  Base->SetEcritureDirecteEtDiffusionActives(true);
  Base->SetEcritureDirecteEtDiffusionActives(true);
  Base->SetEcritureDirecteEtDiffusionActives(false);
  EXPECT_EQ(Appels, 1);

  // Emptying tells the instantiator, except for a base received from a client.
  Base->ViderTables();
  Base->AjouterEtat(EB_LectureFlux);
  Base->ViderTables();
  Base->AjouterEtat(EB_SourceImport);
  Base->ViderTables();
  EXPECT_EQ(Base->FInstanciateur->FJournal, (std::vector<std::string>{"SurVidage", "SurVidage"}));

  EXPECT_EQ(TNetBase::TexteCauseAbandon(VersionUlterieure),
            u"Cette base est illisible car enregistrée avec une version ultérieure !");
  EXPECT_EQ(TNetBase::TexteCauseAbandon(BaseNonConsultable), u"Votre installation ne vous permet pas de lire cette base !");
  EXPECT_EQ(TNetBase::TexteCauseAbandon(CommandeSurConversion, u"VELTRAC"),
            u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière version "
            u"de VELTRAC pour pouvoir l'ouvrir dans VELTRAC.");
}

#define QV_CHAMPS_TypeEleveS(C) C(Cardinal, Ident) C(String, Nom)
QV_ENREGISTREMENT(TypeEleveS)

class TXiElevesS : public TXiClientServeur<TypeEleveS> {
  QV_CLASSE(TXiElevesS)
};
QV_DEFINIR_CLASSE(TXiElevesS, TXiClientServeur<TypeEleveS>)

// A base of tables with one table, that notes each emptying.
class TBaseXiEssai : public TBaseXi {
 public:
  TBaseXiEssai() : TBaseXi(0) {}
  void CreerTables() override { FEleves = AjouterTable(std::make_unique<TXiElevesS>()); }
  void ApresVidage() override { ++FApresVidage; }
  TXiElevesS* FEleves = nullptr;
  Integer FApresVidage = 0;
};

// A proxy list that tells when it is freed.
class TListeTracee : public TListeProxiesServicesInvocables {
 public:
  explicit TListeTracee(bool& ALiberee) : FLiberee(ALiberee) {}
  ~TListeTracee() override { FLiberee = true; }
  bool& FLiberee;
};

// A proxy that is never called.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  void Invoquer(Integer, IContexteSerialisation*, const TBytes&, TBytes&) override {}
};

// The hooks a transactional base uses on the proxy lists.
class TBaseListes : public TBaseEssai {
 public:
  using TBaseEssai::TBaseEssai;
  using TNetBase::AugmenterUsagePremiereListe;
  using TNetBase::DiminuerUsagePremiereListe;
  using TNetBase::SetSecondeListeProxies;
  using TNetBase::UsagePremiereListe;
};

TEST_F(NetBase, LaBaseDeTablesEstVideeEtRecoitLaListeDeProxiesActive) {
  const TGUID Service = GUID("{5C3B2A19-0D8E-4F7A-9B6C-1E2D3F4A5B6C}");
  auto BaseXi = TBaseXi::Creer<TBaseXiEssai>();
  bool PremiereLiberee = false, AutreLiberee = false, SecondeLiberee = false;
  {
    auto Base = CreerPossede<TBaseListes>();
    Base->SetBaseXi(BaseXi.get());
    EXPECT_EQ(Base->GetBaseXi(), BaseXi.get());
    EXPECT_EQ(BaseXi->Services(), nullptr);
    // The formatters of the base reach the base of tables through their context.
    TContexteSerialisationNetBase Contexte(Base.get());
    EXPECT_EQ(Contexte.GetObjet(u"BaseXi").get(), static_cast<IInterface*>(BaseXi.get()));

    // Emptying the tables empties the in-memory base, then runs its after-emptying step.
    BaseXi->FEleves->Creer(TypeEleveS{0, u"Alice"});
    Base->ViderTables();
    EXPECT_EQ(BaseXi->FEleves->NombreArticles(), 0u);
    EXPECT_EQ(BaseXi->FApresVidage, 1);

    // The first list is attached; replacing it frees the previous one once the new is attached.
    auto* Premiere = new TListeTracee(PremiereLiberee);
    Base->SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables>(Premiere));
    EXPECT_EQ(BaseXi->Services(), Premiere);
    Base->SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables>(Premiere));  // the same: nothing
    EXPECT_FALSE(PremiereLiberee);
    auto* Autre = new TListeTracee(AutreLiberee);
    Base->SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables>(Autre));
    EXPECT_TRUE(PremiereLiberee);
    EXPECT_EQ(BaseXi->Services(), Autre);

    // The second list, when set, is the active one, except around work that must use the first.
    auto* Seconde = new TListeTracee(SecondeLiberee);
    Base->SetSecondeListeProxies(std::unique_ptr<TListeProxiesServicesInvocables>(Seconde));
    EXPECT_EQ(BaseXi->Services(), Seconde);
    Base->AugmenterUsagePremiereListe();
    Base->AugmenterUsagePremiereListe();
    EXPECT_EQ(BaseXi->Services(), Autre);
    Base->DiminuerUsagePremiereListe();
    EXPECT_EQ(BaseXi->Services(), Autre);
    Base->DiminuerUsagePremiereListe();
    Base->DiminuerUsagePremiereListe();  // never below zero
    EXPECT_EQ(Base->UsagePremiereListe(), 0);
    EXPECT_EQ(BaseXi->Services(), Seconde);

    // A base of tables the base lets go of keeps none of its lists.
    auto AutreBaseXi = TBaseXi::Creer<TBaseXiEssai>();
    Base->SetBaseXi(AutreBaseXi.get());
    EXPECT_EQ(AutreBaseXi->Services(), Seconde);
    EXPECT_EQ(BaseXi->Services(), nullptr);
    Base->SetBaseXi(BaseXi.get());
    EXPECT_EQ(AutreBaseXi->Services(), nullptr);
    EXPECT_EQ(BaseXi->Services(), Seconde);

    // Unloading empties the tables and both lists, which stay attached.
    Autre->DefinirProxy(Service, TRef<IProxyServiceInvocable>(Creer<TProxyEssai>()));
    Seconde->DefinirProxy(Service, TRef<IProxyServiceInvocable>(Creer<TProxyEssai>()));
    BaseXi->FEleves->Creer(TypeEleveS{0, u"Bob"});
    Base->Decharger();
    EXPECT_EQ(BaseXi->FEleves->NombreArticles(), 0u);
    EXPECT_FALSE(Autre->ProxyRecense(Service));
    EXPECT_FALSE(Seconde->ProxyRecense(Service));
    EXPECT_EQ(BaseXi->Services(), Seconde);
  }
  // The base of tables outlives the database object and keeps no freed list.
  EXPECT_TRUE(AutreLiberee);
  EXPECT_TRUE(SecondeLiberee);
  EXPECT_EQ(BaseXi->Services(), nullptr);

  // A base without services (a clone) attaches none. The flag outlives the clone, whose
  // destruction frees the list that writes it.
  bool CloneLiberee = false;
  auto Clone = CreerPossede<TBaseListes>();
  Clone->AjouterEtat(EB_SansServices);
  Clone->SetBaseXi(BaseXi.get());
  Clone->SetListeProxies(std::make_unique<TListeTracee>(CloneLiberee));
  EXPECT_EQ(BaseXi->Services(), nullptr);
}

TEST_F(NetBase, LesEtapesDUneDonneeSontToutesFaitesEtLeursErreursRegroupees) {
  auto Base = NouvelleBase();
  TDonneeEssai* Eleves = Base->Donnee(u"ELEVES");
  Eleves->FValeurs = {7};
  Eleves->FEchecs = {"entete", "apres"};
  TBinaryFormatter Formatter(nullptr, true);
  try {
    TFSComplet::Instance().Serialiser(static_cast<INetEnvoiPartiel*>(Eleves), &Formatter);
    FAIL();
  } catch (EExceptionSerializationNetDonnee& E) {
    TRef<IErreur> Groupe = E.GetErreur();
    EXPECT_EQ(Groupe->GetMessage(), u"Erreur de sérialisation NetDonnee ELEVES");
    ASSERT_EQ(Groupe->NbResultats(), 1);
    EXPECT_EQ(Groupe->GetResultats()[0]->GetMessage(), u"entete");
  }
  // The content step ran after the failed header step.
  EXPECT_EQ(Formatter.GetFlux()->GetSize(), 8);

  Formatter.GetFlux()->SetPosition(0);
  try {
    TFSComplet::Instance().Deserialiser(static_cast<INetEnvoiPartiel*>(Eleves), &Formatter);
    FAIL();
  } catch (EExceptionDeserializationNetDonnee& E) {
    TRef<IErreur> Groupe = E.GetErreur();
    EXPECT_EQ(Groupe->GetMessage(), u"Erreur de désérialisation NetDonnee ELEVES");
    ASSERT_EQ(Groupe->NbResultats(), 2);
    EXPECT_EQ(Groupe->GetResultats()[1]->GetMessage(), u"apres");
  }
  EXPECT_EQ(Eleves->FValeurs, (std::vector<Integer>{7}));
}

// A copy that cannot be written whole says so naming the copy, not the base's own file (which
// was written whole before and stays as it was).
TEST_F(NetBase, UneCopieQuiNePeutSEcrireNommeLaCopie) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  auto Base = BaseEcrite(Nom);
  const TBytes Avant = LireOctetsFichier(Nom);
  Base->Donnee(u"ELEVES")->FEchecs = {"contenu"};
  const String Copie = FDossier.Fichier("copie.vlt");
  TRef<IErreur> Erreur;
  Base->EnregistrerUneCopieSous(Copie, false, Erreur);
  ASSERT_TRUE(Erreur);
  const String Message = MessagesErreur(Erreur.get());
  EXPECT_NE(Message.find(Copie), String::npos) << StringVersUtf8(Message);
  EXPECT_EQ(Message.find(Nom), String::npos) << StringVersUtf8(Message);
  EXPECT_EQ(LireOctetsFichier(Nom), Avant);
  // The base's own writes still name its file.
  Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(Nom), String::npos);
}

TEST_F(NetBase, UneDonneeDetruiteQuitteSonFichier) {
  auto Base = NouvelleBase();
  EXPECT_EQ(Base->Principal()->NombreNetDonnees(), 2);
  // Registering a datum of the same name frees the first one.
  Base->AjouterNetDonnee(u".vlt", std::make_unique<TDonneeEssai>(Base.get(), u"ELEVES"));
  EXPECT_EQ(Base->Principal()->NombreNetDonnees(), 2);
  EXPECT_EQ(Base->Principal()->GetNetDonnee(0)->GetNom(), u"CLASSES");
  EXPECT_EQ(Base->Principal()->GetNetDonnee(1)->GetNom(), u"ELEVES");
  EXPECT_EQ(Base->Principal()->GetNetDonnee(2), nullptr);
  EXPECT_EQ(Base->NombreNetXi(), 2);
  // Its name finds the datum that replaced it.
  EXPECT_EQ(Base->TrouverNetDonnee(u"ELEVES"), Base->Principal()->GetNetDonnee(1));
}

TEST_F(NetBase, UnFichierNeTientQuUneFoisUneDonnee) {
  auto Base = NouvelleBase();
  TNetFichier* Principal = Base->Principal();
  TCustomNetDonnee* Eleves = Principal->GetNetDonnee(1);
  Principal->AjouterNetDonnee(Eleves);
  EXPECT_EQ(Principal->NombreNetDonnees(), 2);
  EXPECT_EQ(Principal->GetNetDonnee(1), Eleves);
  // Held once, it leaves the file once when freed (by a datum of its name).
  Base->AjouterNetDonnee(u".vlt", std::make_unique<TDonneeEssai>(Base.get(), u"ELEVES"));
  EXPECT_EQ(Principal->NombreNetDonnees(), 2);
}

TEST_F(NetBase, LaListeDesFormattersReconnaitUnFichierParSaSignature) {
  class TListeDouble : public TListeNetFormatterClass {
   protected:
    void DeclarerFormatters() override {
      FClasseEcriture = &TClasseFormatterEssai::Instance();
      FClassesDetection = {&TClasseNetDatabaseFormatter::Instance(), &TClasseFormatterEssai::Instance()};
    }
  };
  TRef<IListeNetFormatterClass> Liste(Construire<TListeDouble>());
  TBinaryFormatter Formatter(nullptr, true);
  // Zero or one byte: signature 0, the plain database formatter's.
  EXPECT_EQ(Liste->ClassePourFormatter(&Formatter, u".vlt"), &TClasseNetDatabaseFormatter::Instance());
  Formatter.EcrireByte(0x50);
  EXPECT_EQ(Liste->ClassePourFormatter(&Formatter, u".vlt"), &TClasseNetDatabaseFormatter::Instance());
  Formatter.EcrireByte(0x0B);
  Formatter.GetFlux()->SetPosition(1);
  EXPECT_EQ(Liste->ClassePourFormatter(&Formatter, u".vlt"), &TClasseFormatterEssai::Instance());
  EXPECT_EQ(Formatter.GetFlux()->GetPosition(), 1);
  Formatter.GetFlux()->SetPosition(0);
  Formatter.EcrireWord(0x1234);
  EXPECT_EQ(Liste->ClassePourFormatter(&Formatter, u".vlt"), nullptr);

  // Of two classes that take the same signature, the earlier one in the list.
  class TAutreClasse : public TClasseNetDatabaseFormatter {
   public:
    Word GetSignature() const override { return 2896; }
  };
  static const TAutreClasse Autre;
  class TListeOrdonnee : public TListeNetFormatterClass {
   protected:
    void DeclarerFormatters() override {
      FClassesDetection = {&Autre, &TClasseFormatterEssai::Instance()};
    }
  };
  TRef<IListeNetFormatterClass> Ordonnee(Construire<TListeOrdonnee>());
  Formatter.GetFlux()->SetPosition(0);
  Formatter.EcrireWord(2896);
  EXPECT_EQ(Ordonnee->ClassePourFormatter(&Formatter, u".vlt"), &Autre);
  EXPECT_EQ(Ordonnee->GetClasseEcriture(), nullptr);
}

TEST_F(NetBase, ContexteDeSerialisation) {
  TRef<IContexteSerialisation> Contexte(Construire<TContexteSerialisation>());
  TRef<IInterface> Objet(Construire<TErreur>(true, u"x"));
  Contexte->SetObjet(u"Un", Objet.get());
  Contexte->SetInterface(u"Deux", Objet);
  EXPECT_EQ(Contexte->GetObjet(u"Un"), Objet);
  EXPECT_EQ(Contexte->GetObjet(u"un"), nullptr);
  TRef<IInterface> Lue;
  EXPECT_TRUE(Contexte->GetInterface(u"Deux", Lue));
  EXPECT_EQ(Lue, Objet);
  Contexte->SetObjet(u"Un", nullptr);
  Contexte->SetInterface(u"Deux", nullptr);
  EXPECT_EQ(Contexte->GetObjet(u"Un"), nullptr);
  EXPECT_FALSE(Contexte->GetInterface(u"Deux", Lue));
  EXPECT_EQ(Lue, nullptr);

  // A base's context gives its stored data by name, then the base.
  auto Base = NouvelleBase();
  const TRef<IContexteSerialisation>& DeLaBase = Base->Principal()->GetContexte();
  EXPECT_EQ(dynamic_cast<TCustomNetDonnee*>(DeLaBase->GetObjet(u"CLASSES").get()), Base->TrouverNetDonnee(u"CLASSES"));
  EXPECT_EQ(dynamic_cast<TNetBase*>(DeLaBase->GetObjet(u"NetBase").get()), Base.get());
  EXPECT_EQ(DeLaBase->GetObjet(u"BaseXi"), nullptr);
}

TEST_F(NetBase, OperationsDeFichierSurDisque) {
  auto Base = NouvelleBase();
  const String Nom = FDossier.Fichier("ecole.vlt");
  Base->SetNomFichier(Nom, false);
  TNetFichier* Fichier = Base->Principal();
  TRef<IErreur> Erreur;

  EXPECT_TRUE(Fichier->Supprimer());  // missing: nothing to delete
  Fichier->Ouvrir(GOF_LectureSeule, false, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"Le fichier " + Nom + u" n'existe pas");

  // Created over an existing file: fresh and empty, nothing left beside it.
  EcrireOctetsFichier(Nom, TBytes{1, 2, 3});
  Fichier->CreerFichier(GOF_LectureEcriture, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Fichier->Taille(), 0);
  EXPECT_TRUE(LireOctetsFichier(Nom).empty());
  size_t Entrees = 0;
  for ([[maybe_unused]] const auto& E : std::filesystem::directory_iterator(FDossier.Chemin())) ++Entrees;
  EXPECT_EQ(Entrees, 1u);

  // An empty append copies nothing and still needs a flush.
  Fichier->EcrireCommandes({}, Erreur);
  EXPECT_TRUE(Fichier->BesoinFlush());
  EXPECT_EQ(Fichier->Taille(), 0);
  Fichier->Flush();
  EXPECT_FALSE(Fichier->BesoinFlush());
  EXPECT_TRUE(Fichier->EstOuvertValide());
  EXPECT_TRUE(Base->TesterFichiersAccessibles(false));

  // TesterCopie empties an existing target.
  const String Cible = FDossier.Fichier("copie.vlt");
  EcrireOctetsFichier(Cible, TBytes{9, 9});
  Fichier->TesterCopie(Cible, false, Erreur);
  EXPECT_FALSE(Erreur);
  EXPECT_TRUE(LireOctetsFichier(Cible).empty());

  // Copies of the open file.
  Fichier->Ecrire(nullptr, nullptr, Erreur);
  ASSERT_FALSE(Erreur);
  Fichier->CopierVers(FDossier.Fichier("copie"), false, Erreur, true);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(LireOctetsFichier(Cible), LireOctetsFichier(Nom));

  // EcrireDansFormatter on a closed file leaves it closed.
  Fichier->Fermer();
  EXPECT_FALSE(Base->TesterFichiersAccessibles(false));
  TBinaryFormatter Formatter(nullptr, true);
  Fichier->EcrireDansFormatter(&Formatter);
  EXPECT_EQ(Fichier->GetHandle(), nullptr);
  EXPECT_EQ(Formatter.GetFlux()->GetSize(), 4 + static_cast<Int64>(LireOctetsFichier(Nom).size()));

  // Reopening: refused when not allowed, done otherwise.
  EXPECT_THROW(Fichier->Reouvrir(false), EExceptionEcritureFichier);
  Fichier->Reouvrir(true);
  EXPECT_TRUE(Fichier->EstOuvertValide());
  Fichier->Fermer();
  EXPECT_TRUE(Base->SupprimerFichiersBase());
  EXPECT_FALSE(Fichier->Existe());
}

TEST_F(NetBase, LectureDesDonneesInconnuesEtDeNomsDeClassesDifferents) {
  const String Nom = FDossier.Fichier("ecole.vlt");
  {
    auto Base = NouvelleBase();
    Base->SetNomFichier(Nom, false);
    // A datum the reading base will not know, under a class name it never registers.
    Base->AjouterNetDonnee(u".vlt", std::make_unique<TDonneeEssai>(Base.get(), u"ABSENCES"));
    Base->Donnee(u"ABSENCES")->FValeurs = {5, 6};
    Base->Donnee(u"CLASSES")->FValeurs = {8};
    Base->Donnee(u"ELEVES")->FValeurs = {3};
    TRef<IErreur> Erreur;
    Base->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    Base->Principal()->Ecrire(nullptr, nullptr, Erreur);
    ASSERT_FALSE(Erreur);
  }
  auto Base = NouvelleBase();
  Base->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  LireFichierPrincipal(*Base, nullptr, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get())
                .find(u"La netdonnee ABSENCES est écrite dans le fichier mais n'est plus connue (peut-être normal)"),
            String::npos);
  EXPECT_EQ(Base->Donnee(u"CLASSES")->FValeurs, (std::vector<Integer>{8}));

  // A datum section whose class name is not the registered datum's is still read by its name.
  TBytes Octets = LireOctetsFichier(Nom);
  const std::string Classe = "TDonneeEssai";
  auto Position = std::search(Octets.begin(), Octets.end(), Classe.begin(), Classe.end());
  ASSERT_NE(Position, Octets.end());
  std::copy_n("TAutreClasse", Classe.size(), Position);
  EcrireOctetsFichier(Nom, Octets);
  auto Renommee = NouvelleBase();
  Renommee->SetNomFichier(Nom, false);
  LireFichierPrincipal(*Renommee, nullptr, Erreur);
  EXPECT_EQ(Renommee->Donnee(u"ELEVES")->FValeurs, (std::vector<Integer>{3}));
  EXPECT_EQ(Renommee->Donnee(u"CLASSES")->FValeurs, (std::vector<Integer>{8}));

  // A datum whose reading fails gives its error; the others are read.
  auto Autre = NouvelleBase();
  Autre->SetNomFichier(Nom, false);
  Autre->Donnee(u"ELEVES")->FEchecs = {"apres"};
  LireFichierPrincipal(*Autre, nullptr, Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(MessagesErreur(Erreur.get()).find(u"Erreur de désérialisation NetDonnee ELEVES"), String::npos);
  EXPECT_EQ(Autre->Donnee(u"CLASSES")->FValeurs, (std::vector<Integer>{8}));
}

// Gives CLASSES for an older, longer name and keeps any other.
class TTraducteurEssai : public TObjetInterfacable, public virtual INetTranslateurNomNetDonnee {
  QV_INTERFACES(TObjetInterfacable, INetTranslateurNomNetDonnee)
 public:
  TTraducteurEssai() : TObjetInterfacable(false) {}
  void TraduireNomNetDonnee(const String& ANom, const TypeVersion&, String& ANomTraduit) override {
    if (ANom == u"CLASSESDUNEANCIENNEVERSION") ANomTraduit = u"CLASSES";
    else ANomTraduit = ANom;
  }
};

TEST_F(NetBase, UnNomTraduitNeDependPasDeLaRecherchePrecedente) {
  auto Base = NouvelleBase();
  TCustomNetDonnee* Classes = Base->TrouverNetDonnee(u"CLASSES");
  TCustomNetDonnee* Eleves = Base->TrouverNetDonnee(u"ELEVES");
  ASSERT_TRUE(Classes && Eleves);
  TTraducteurEssai Traducteur;
  Base->SetTraducteur(&Traducteur);
  // Long and short names in turn: each lookup sees its own name only.
  const std::pair<const char16_t*, TCustomNetDonnee*> Cas[] = {
      {u"CLASSESDUNEANCIENNEVERSION", Classes}, {u"ELEVES", Eleves}, {u"UNEDONNEEINCONNUEAUNOMLONG", nullptr},
      {u"CLASSE", nullptr}, {u"CLASSES", Classes}, {u"", nullptr}, {u"ELEVES", Eleves}};
  for (const auto& [Nom, Attendue] : Cas) EXPECT_EQ(Base->TrouverNetDonnee(Nom), Attendue) << StringVersUtf8(Nom);
  Base->SetTraducteur(nullptr);
  EXPECT_EQ(Base->TrouverNetDonnee(u"CLASSESDUNEANCIENNEVERSION"), nullptr);
}

TEST_F(NetBase, LesFournisseursDeFluxRemettentLesHandlesReels) {
  auto Base = NouvelleBase();
  const String Nom = FDossier.Fichier("ecole.vlt");
  Base->SetNomFichier(Nom, false);
  TNetFichier* Fichier = Base->Principal();
  const std::vector<INetFichier*> Fichiers{Fichier};

  TRef<IFournisseurFluxLecture> Verrouilles(Construire<TFournisseurFluxLectureFichiersVerrouilles>());
  try {
    Verrouilles->Preparer(Fichiers);
    FAIL();
  } catch (EExceptionLectureFichier& E) {
    EXPECT_EQ(E.Message(), u"Fichier " + Nom + u" non verrouillé");
  }

  TRef<IErreur> Erreur;
  Fichier->CreerFichier(GOF_LectureEcriture, Erreur);
  Fichier->Ecrire(nullptr, nullptr, Erreur);
  TFichierReseau* Reel = Fichier->GetHandle();
  Verrouilles->Preparer(Fichiers);
  EXPECT_NE(Fichier->GetHandle(), Reel);
  EXPECT_EQ(Fichier->GetHandle()->FluxFichier(), nullptr);
  EXPECT_EQ(Fichier->GetHandle()->Flux()->GetSize(), static_cast<Int64>(LireOctetsFichier(Nom).size()));
  Verrouilles->Restaurer(Fichiers);
  EXPECT_EQ(Fichier->GetHandle(), Reel);

  // From one agglomerated stream: each file's content is the next stream value.
  TBinaryFormatter Agglomere(nullptr, true);
  Fichier->EcrireDansFormatter(&Agglomere);
  Agglomere.GetFlux()->SetPosition(0);
  TRef<IFournisseurFluxLecture> DuFlux(Construire<TFournisseurFluxLectureFluxAgglomere>(&Agglomere));
  DuFlux->Preparer(Fichiers);
  auto* Memoire = static_cast<TMemoryStream*>(Fichier->GetHandle()->Flux());
  EXPECT_EQ(Memoire->Octets(), LireOctetsFichier(Nom));
  DuFlux->Restaurer(Fichiers);
  EXPECT_EQ(Fichier->GetHandle(), Reel);
  // A stream without another value: nothing is swapped.
  EXPECT_THROW(DuFlux->Preparer(Fichiers), EReadError);
  EXPECT_EQ(Fichier->GetHandle(), Reel);
}

TEST_F(NetBase, UnCloneNAttacheJamaisDeServicesALaBaseDeTables) {
  auto BaseXi = TBaseXi::Creer<TBaseXiEssai>();
  bool Liberee = false;
  auto Base = CreerPossede<TBaseListes>();
  Base->SetVersion(CreerVersion({21, 0, 0, 15}), true);
  Base->SetBaseXi(BaseXi.get());
  auto* Liste = new TListeTracee(Liberee);
  Base->SetListeProxies(std::unique_ptr<TListeProxiesServicesInvocables>(Liste));
  {
    std::unique_ptr<TNetBase> Clone = Base->Cloner();
    EXPECT_EQ(Clone->GetEtats(), 1u << EB_SansServices);
    EXPECT_EQ(Clone->GetBaseXi(), BaseXi.get());
    EXPECT_EQ(Clone->GetBaseSource(), Base.get());
    EXPECT_EQ(BaseXi->Services(), Liste);
  }
  EXPECT_EQ(BaseXi->Services(), Liste);
  EXPECT_FALSE(Liberee);
}

// A post-read converter that fails, or counts its call.
class TConvertisseurPostLectureEssai : public TObjetInterfacable, public virtual IConvertisseurPostLecture {
  QV_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurPostLectureEssai(bool AEchoue) : TObjetInterfacable(true), FEchoue(AEchoue) {}
  void TraiterPostLecture() override {
    ++FAppels;
    if (FEchoue) throw std::runtime_error("table manquante");
  }
  bool FEchoue;
  Integer FAppels = 0;
};

TEST_F(NetBase, UnConvertisseurPostLectureEnEchecEstJournaliseEtLesAutresPassent) {
  TJournauxEssaiPublies Journaux;
  TDictionnaireConvertisseurs Dictionnaire;
  const TRef<TConvertisseurPostLectureEssai> Echec{Construire<TConvertisseurPostLectureEssai>(true)};
  const TRef<TConvertisseurPostLectureEssai> Suivant{Construire<TConvertisseurPostLectureEssai>(false)};
  Dictionnaire.AjouterTranslateur(u"Echec", TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(Echec.get())));
  Dictionnaire.AjouterTranslateur(u"Suivant",
                                  TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(Suivant.get())));
  Dictionnaire.TraiterPostLecture();
  EXPECT_EQ(Echec->FAppels, 1);
  EXPECT_EQ(Suivant->FAppels, 1);
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Echec : exception ignorée"), String::npos);
  EXPECT_NE(Journaux->FEntrees[0].find(u"table manquante"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
