// Modification commands in base files and on the network, the notifier that sends them to the
// client programs, the work session and the results of refused table operations.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "tests/support/store/AideStore.h"
#include "core/serial/BinaryFormatter.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/DestinatairesOrdres.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/systeme/TraceSimple.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "store/CommandeModificationParametreBase.h"
#include "store/ContexteSerialisation.h"
#include "store/NetDonneeParametresBase.h"
#include "store/NetNotifiantReseau.h"
#include "store/NetSessionDeTravail.h"
#include "store/NotificationsReseau.h"
#include "store/ResultatsNetXi.h"

namespace qv {
namespace test {

// The test command under an alias, with its value on the network too.
class TCommandeAliasEssai : public TCommandeEssai {
  QV_CLASSE(TCommandeAliasEssai)
 public:
  using TCommandeEssai::TCommandeEssai;
  TRef<IMetaInfo> GetMetaInfoAlias() const override {
    return TSingletonMetaInfo::GetMetaInfo(GUID("{7C1D9E42-5B3A-4F60-A8E1-2D4C6B8F0A13}"), u"ESX");
  }
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    TCommandeEssai::SerialiserRequete(AFormatter, AFormat);
    AFormatter->EcrireInteger(FValeur);
  }
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override {
    TCommandeEssai::DeserialiserRequete(AFormatter, AFormat);
    AFormatter->LireInteger(FValeur);
  }
  // The commands alive: each path that drops commands must free every one, once.
  struct TCompte {
    TCompte() { ++Vivantes; }
    TCompte(const TCompte&) { ++Vivantes; }
    ~TCompte() { --Vivantes; }
    static inline Integer Vivantes = 0;
  } FCompte;
};
QV_DEFINIR_CLASSE(TCommandeAliasEssai, TCommandeEssai)

namespace {

// The client programs (kind 1): every order handed over is recorded with its request bytes; it
// tells whether one is connected.
class TInterlocuteurClients : public TInterlocuteur,
                              public virtual IComportementAsynchrone,
                              public virtual IDestinatairesOrdres {
  QV_INTERFACES(TInterlocuteur, IComportementAsynchrone, IDestinatairesOrdres)
 public:
  struct TEnvoi {
    String FClasse;
    Integer FNombre;  // orders carried (1 for an order sent alone)
    Integer FAutorisations;
    TBytes FRequete;
  };
  TInterlocuteurClients() : TInterlocuteur(1, nullptr) {}
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisations, TRef<IResultat>& AResultat) override {
    AResultat.Vider();
    if (FRefus > 0) {
      // The transport refuses the order (a connection closed under it, a send that fails).
      --FRefus;
      throw Exception(u"connexion fermée");
    }
    auto* Lot = dynamic_cast<TCommandeReseauComposee*>(AOrdre);
    FEnvois.push_back({AOrdre->ClasseObjet().NomClasse(), Lot ? Lot->NombreOrdres() : 1, AAutorisations,
                       TTransportOrdresReseau::EcrireRequete(AOrdre)});
  }
  bool AUnDestinataire(Integer AAutorisations) override {
    FQuestions.push_back(AAutorisations);
    return FConnectes;
  }
  std::vector<TEnvoi> FEnvois;
  Integer FRefus = 0;
  bool FConnectes = true;          // whether a client program would receive an order
  std::vector<Integer> FQuestions;  // the special rights of each order asked about
};

class Notification : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    DeclarerMetaInfoClasse<TCommandeAliasEssai>();
    FGestionnaire = Creer<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(FGestionnaire));
    FClients = Creer<TInterlocuteurClients>();
    FGestionnaire->EnregistrerInterlocuteur({1}, TRef<IInterlocuteur>(FClients));
    FBase = NouvelleBase();
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID); }

  // ANombre commands on ELEVES with the values APremiere, APremiere + 1..., owned by the list.
  TListeCommandes Commandes(Integer ANombre, Integer APremiere = 1) {
    TListeCommandes R;
    for (Integer I = 0; I < ANombre; ++I)
      R.emplace_back(Construire<TCommandeAliasEssai>(false, FBase->TrouverNetDonnee(u"ELEVES"), APremiere + I));
    return R;
  }
  std::vector<Integer> Nombres() const {
    std::vector<Integer> R;
    for (const auto& Envoi : FClients->FEnvois) R.push_back(Envoi.FNombre);
    return R;
  }

  TRef<TGestionnaireInterlocuteurs> FGestionnaire;
  TRef<TInterlocuteurClients> FClients;
  std::unique_ptr<TBaseEssai> FBase;
};

// ---------------------------------------------------------------------------------------------
// The notifier

TEST_F(Notification, DansUnOrdreLesCommandesPartentParLotsAuDelaDuSeuilEtLeResteALaFin) {
  TNetNotifiantReseau Notifiant(20, 10, 129);
  Notifiant.CommencerTraitementReseau();
  for (Integer I = 0; I < 20; ++I) Notifiant.AjouterCommandesModif(Commandes(1, I));
  EXPECT_TRUE(FClients->FEnvois.empty());
  EXPECT_EQ(Notifiant.NombreEnAttente(), 20);

  // The 21st queued command sends a batch of 11 and leaves 10.
  Notifiant.AjouterCommandesModif(Commandes(1, 20));
  EXPECT_EQ(Nombres(), (std::vector<Integer>{11}));
  EXPECT_EQ(Notifiant.NombreEnAttente(), 10);

  // One commit of 25 more: batches leave as the queue passes the threshold while it is queued.
  Notifiant.AjouterCommandesModif(Commandes(25, 21));
  EXPECT_EQ(Nombres(), (std::vector<Integer>{11, 11, 11}));
  EXPECT_EQ(Notifiant.NombreEnAttente(), 13);

  Notifiant.TerminerTraitementReseau();
  EXPECT_EQ(Nombres(), (std::vector<Integer>{11, 11, 11, 13}));
  EXPECT_EQ(Notifiant.NombreEnAttente(), 0);
  EXPECT_FALSE(Notifiant.TraitementReseauEnCours());
  for (const auto& Envoi : FClients->FEnvois) {
    EXPECT_EQ(Envoi.FClasse, u"TNotificationsReseau");
    EXPECT_EQ(Envoi.FAutorisations, 129);
  }
}

// A parameter object whose operation 0 carries a secret.
class TParametresSecretEssai : public TParametresBase {
 public:
  void InitialiserValeurs() override {}
  bool EstOperationConfidentielle(Integer AOperation) const override { return AOperation == 0; }
};

// A command carrying a secret keeps its place but leaves alone, marked for the administrators'
// connections; the ordinary ones around it leave in batches without the mark.
TEST_F(Notification, UneCommandeConfidentiellePartSeuleMarqueePourLesAdministrateurs) {
  TParametresSecretEssai Secret;
  TNetDonneeParametresBase Donnee(nullptr);
  Donnee.AjouterParametres(std::make_unique<TNetParametresBase>(nullptr, &Secret, u"SEC"));
  const TParametresModification Parametres{TParametresBase::CreerParametreString(u"0A1B", String())};
  const auto Confidentielle = [&] {
    return TCommandeModificationPossedee(
        Construire<TCommandeModificationParametreBase>(false, &Donnee, u"SEC", 0, Parametres));
  };
  TCommandeModificationPossedee Ordinaire(
      Construire<TCommandeModificationParametreBase>(false, &Donnee, u"SEC", 1, Parametres));
  EXPECT_FALSE(Ordinaire->EstReserveeAdministrateurs());
  const auto Liste = [](auto... ACommandes) {
    TListeCommandes R;
    (R.push_back(std::move(ACommandes)), ...);
    return R;
  };

  TNetNotifiantReseau Notifiant(20, 10, 129);
  Notifiant.CommencerTraitementReseau();
  Notifiant.AjouterCommandesModif(Commandes(2));
  Notifiant.AjouterCommandesModif(Liste(Confidentielle(), std::move(Ordinaire)));
  Notifiant.AjouterCommandesModif(Commandes(1, 3));
  EXPECT_EQ(Notifiant.NombreEnAttente(), 5);
  Notifiant.TerminerTraitementReseau();
  // Outside an order, a commit of the secret alone.
  Notifiant.AjouterCommandesModif(Liste(Confidentielle()));

  struct TAttendu {
    const char16_t* Classe;
    Integer Nombre;
    Integer Autorisations;
  } const Attendus[] = {{u"TNotificationsReseau", 2, 129},
                        {u"TCommandeModificationParametreBase", 1, 129 | CAutorisationAdministrateursSeulement},
                        {u"TNotificationsReseau", 2, 129},
                        {u"TCommandeModificationParametreBase", 1, 129 | CAutorisationAdministrateursSeulement}};
  ASSERT_EQ(FClients->FEnvois.size(), std::size(Attendus));
  for (size_t I = 0; I < std::size(Attendus); ++I) {
    EXPECT_EQ(FClients->FEnvois[I].FClasse, Attendus[I].Classe) << I;
    EXPECT_EQ(FClients->FEnvois[I].FNombre, Attendus[I].Nombre) << I;
    EXPECT_EQ(FClients->FEnvois[I].FAutorisations, Attendus[I].Autorisations) << I;
  }
}

// Orders that nobody would receive (no client program connected, or no interlocutor) are not
// made: no batch and no order sent alone is handed over; their commands are freed and counted
// as notified. A command for the administrators is asked about with their mark.
TEST_F(Notification, SansDestinataireAucunOrdreNEstConstruit) {
  const Integer& Vivantes = TCommandeAliasEssai::TCompte::Vivantes;
  const Integer Avant = Vivantes;
  TTraceSimple Trace(TNetNotifiantReseau::NomTrace, FDossier.Fichier("lenteurs.log"), false, 1, false);
  Trace.Activer(1);
  TNetNotifiantReseau Notifiant(2, 1, 0);
  Notifiant.SetCompteurTicks([] { return Cardinal(0); });
  FClients->FConnectes = false;
  Notifiant.AjouterCommandesModif(Commandes(3));
  // In an order: the third command queued sends the first alone, the end the rest in a batch.
  Notifiant.CommencerTraitementReseau();
  Notifiant.AjouterCommandesModif(Commandes(5));
  TParametresSecretEssai Secret;
  TNetDonneeParametresBase Donnee(nullptr);
  Donnee.AjouterParametres(std::make_unique<TNetParametresBase>(nullptr, &Secret, u"SEC"));
  TListeCommandes Secrete;
  Secrete.emplace_back(Construire<TCommandeModificationParametreBase>(
      false, &Donnee, u"SEC", 0, TParametresModification{TParametresBase::CreerParametreString(u"0A1B", String())}));
  Notifiant.AjouterCommandesModif(std::move(Secrete));
  Notifiant.TerminerTraitementReseau();
  EXPECT_TRUE(FClients->FEnvois.empty());
  EXPECT_EQ(Notifiant.NombreEnAttente(), 0);
  EXPECT_EQ(Vivantes, Avant);
  EXPECT_NE(std::find(FClients->FQuestions.begin(), FClients->FQuestions.end(), CAutorisationAdministrateursSeulement),
            FClients->FQuestions.end());

  FGestionnaire->ViderInterlocuteurs();
  Notifiant.AjouterCommandesModif(Commandes(2));
  EXPECT_TRUE(FClients->FEnvois.empty());
  EXPECT_EQ(Vivantes, Avant);

  FGestionnaire->EnregistrerInterlocuteur({1}, TRef<IInterlocuteur>(FClients));
  FClients->FConnectes = true;
  Notifiant.AjouterCommandesModif(Commandes(2));
  EXPECT_EQ(Nombres(), (std::vector<Integer>{2}));

  std::ifstream Fichier(StringVersUtf8(FDossier.Fichier("lenteurs.log")), std::ios::binary);
  std::stringstream Contenu;
  Contenu << Fichier.rdbuf();
  EXPECT_EQ(Contenu.str(),
            "Temps passé à notifier les clients de 3 modifications : 0 ms\r\n"
            "Temps passé à notifier les clients de 6 modifications : 0 ms\r\n"
            "Temps passé à notifier les clients de 2 modifications : 0 ms\r\n"
            "Temps passé à notifier les clients de 2 modifications : 0 ms\r\n");
}

// A command is addressed to the interlocutor of the client programs registered when it is made,
// however often commands are made: one registered anew, none after an emptying, another
// manager's once it is published, none when no manager is.
TEST_F(Notification, UneCommandeVaAuxProgrammesEnregistresASaCreation) {
  const auto Interlocuteur = [&] { return Commandes(1).front()->GetInterlocuteur().get(); };
  EXPECT_EQ(Interlocuteur(), static_cast<IInterlocuteur*>(FClients.get()));
  EXPECT_EQ(Interlocuteur(), static_cast<IInterlocuteur*>(FClients.get()));
  FGestionnaire->ViderInterlocuteurs();
  EXPECT_EQ(Interlocuteur(), nullptr);
  TRef<TInterlocuteurClients> Autres = Creer<TInterlocuteurClients>();
  FGestionnaire->EnregistrerInterlocuteur({1}, TRef<IInterlocuteur>(Autres));
  EXPECT_EQ(Interlocuteur(), static_cast<IInterlocuteur*>(Autres.get()));
  EXPECT_EQ(InterlocuteurProgrammes().get(), static_cast<IInterlocuteur*>(Autres.get()));

  TRef<TGestionnaireInterlocuteurs> Second = Creer<TGestionnaireInterlocuteurs>();
  Second->EnregistrerInterlocuteur({1}, TRef<IInterlocuteur>(FClients));
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  EXPECT_EQ(Interlocuteur(), nullptr);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(Second));
  EXPECT_EQ(Interlocuteur(), static_cast<IInterlocuteur*>(FClients.get()));
}

TEST_F(Notification, AvecDesLotsDeUnChaqueCommandePartSeule) {
  TNetNotifiantReseau Notifiant(2, 1, 0);
  Notifiant.CommencerTraitementReseau();
  Notifiant.AjouterCommandesModif(Commandes(4));
  ASSERT_EQ(FClients->FEnvois.size(), 2u);
  for (const auto& Envoi : FClients->FEnvois) EXPECT_EQ(Envoi.FClasse, u"TCommandeAliasEssai");
  Notifiant.TerminerTraitementReseau();
  ASSERT_EQ(FClients->FEnvois.size(), 3u);
  EXPECT_EQ(FClients->FEnvois[2].FClasse, u"TNotificationsReseau");
  EXPECT_EQ(FClients->FEnvois[2].FNombre, 2);
}

TEST_F(Notification, HorsDUnOrdreChaqueValidationPartAussitotEtSeTrace) {
  TTraceSimple Trace(TNetNotifiantReseau::NomTrace, FDossier.Fichier("lenteurs.log"), false, 1, false);
  Trace.Activer(1);
  TNetNotifiantReseau Notifiant(20, 10, 129);
  Cardinal Ticks = 1000;
  Notifiant.SetCompteurTicks([&Ticks] { return Ticks += 3; });

  Notifiant.AjouterCommandesModif(Commandes(3));
  Notifiant.AjouterCommandesModif(Commandes(2));
  EXPECT_EQ(Nombres(), (std::vector<Integer>{3, 2}));
  EXPECT_EQ(Notifiant.NombreEnAttente(), 0);
  // An empty commit sends nothing but still writes its line.
  Notifiant.AjouterCommandesModif({});
  EXPECT_EQ(FClients->FEnvois.size(), 2u);

  std::ifstream Fichier(StringVersUtf8(FDossier.Fichier("lenteurs.log")), std::ios::binary);
  std::stringstream Contenu;
  Contenu << Fichier.rdbuf();
  EXPECT_EQ(Contenu.str(),
            "Temps passé à notifier les clients de 3 modifications : 3 ms\r\n"
            "Temps passé à notifier les clients de 2 modifications : 3 ms\r\n"
            "Temps passé à notifier les clients de 0 modifications : 3 ms\r\n");
}

TEST_F(Notification, SeuilEtTailleDesLots) {
  struct TCas {
    const char* FNom;
    Integer FSeuil, FNb;
    std::function<void(TNetNotifiantReseau&)> FAction;
    Integer FSeuilAttendu, FNbAttendu;
  };
  const TCas Cas[] = {
      {"taille au-dessus du seuil ignorée", 20, 10, [](auto& N) { N.SetNbNotifications(30); }, 20, 10},
      {"seuil sous la taille: les deux", 20, 10, [](auto& N) { N.SetSeuil(5); }, 5, 5},
      {"seuil nul ignoré", 20, 10, [](auto& N) { N.SetSeuil(0); }, 20, 10},
      {"taille nulle ignorée", 20, 10, [](auto& N) { N.SetNbNotifications(0); }, 20, 10},
      {"taille égale au seuil", 20, 10, [](auto& N) { N.SetNbNotifications(20); }, 20, 20},
      {"création: taille au-dessus du seuil", 5, 10, [](auto&) {}, 5, 0},
  };
  for (const TCas& C : Cas) {
    TNetNotifiantReseau Notifiant(C.FSeuil, C.FNb, 0);
    C.FAction(Notifiant);
    EXPECT_EQ(Notifiant.GetSeuil(), C.FSeuilAttendu) << C.FNom;
    EXPECT_EQ(Notifiant.GetNbNotifications(), C.FNbAttendu) << C.FNom;
  }
}

TEST_F(Notification, LaBaseConfieSesCommandesASonNotifiantOuLesLibere) {
  // Without a notifier nobody hears the commands: they are freed (the sanitizer build checks).
  FBase->AjouterCommandesModif(Commandes(3));
  EXPECT_TRUE(FClients->FEnvois.empty());

  FBase->CreerNotifiant(20, 10, 129);
  ASSERT_TRUE(FBase->CommencerTraitementReseau());
  FBase->AjouterCommandesModif(Commandes(3));
  EXPECT_TRUE(FClients->FEnvois.empty());
  FBase->TerminerTraitementReseau();
  EXPECT_EQ(Nombres(), (std::vector<Integer>{3}));
}

// Each road a committed command takes ends with it freed once: dropped by a base without a
// notifier, caught in a batch the transport refuses, left queued when the notifier goes after a
// refused send, or sent.
TEST_F(Notification, ChaqueCommandeConfieEstLibereeUneFoisQuelQueSoitLeChemin) {
  const Integer& Vivantes = TCommandeAliasEssai::TCompte::Vivantes;
  const Integer Avant = Vivantes;
  FBase->AjouterCommandesModif(Commandes(3));
  EXPECT_EQ(Vivantes, Avant);
  {
    TNetNotifiantReseau Notifiant(20, 10, 0);
    Notifiant.CommencerTraitementReseau();
    Notifiant.AjouterCommandesModif(Commandes(4));
    EXPECT_EQ(Vivantes, Avant + 4);
    FClients->FRefus = 1;
    EXPECT_THROW(Notifiant.TerminerTraitementReseau(), Exception);
    EXPECT_FALSE(Notifiant.TraitementReseauEnCours());
    EXPECT_EQ(Notifiant.NombreEnAttente(), 0);
    EXPECT_EQ(Vivantes, Avant);
  }
  {
    // The third passes the threshold: the first, sent alone, is refused; two stay queued.
    TNetNotifiantReseau Notifiant(2, 1, 0);
    Notifiant.CommencerTraitementReseau();
    FClients->FRefus = 1;
    EXPECT_THROW(Notifiant.AjouterCommandesModif(Commandes(3)), Exception);
    EXPECT_EQ(Notifiant.NombreEnAttente(), 2);
    EXPECT_EQ(Vivantes, Avant + 2);
  }
  EXPECT_EQ(Vivantes, Avant);
  EXPECT_TRUE(FClients->FEnvois.empty());
  TNetNotifiantReseau Notifiant(20, 10, 0);
  Notifiant.AjouterCommandesModif(Commandes(2));
  EXPECT_EQ(Nombres(), (std::vector<Integer>{2}));
  EXPECT_EQ(Vivantes, Avant);
}

// ---------------------------------------------------------------------------------------------
// Commands on the network

TEST_F(Notification, UnLotDeCommandesTraverseLeReseauEtEstRejoueChezLeDestinataire) {
  TNetNotifiantReseau Notifiant(20, 10, 129);
  Notifiant.AjouterCommandesModif(Commandes(2, 7));
  ASSERT_EQ(FClients->FEnvois.size(), 1u);
  const TBytes Requete = FClients->FEnvois[0].FRequete;

  // The other side: a base with the same data, whose context resolves the names.
  auto Destinataire = NouvelleBase();
  FClients->SetContexteSerialisation(TRef<IContexteSerialisation>(Construire<TContexteSerialisationNetBase>(Destinataire.get())));
  TTransportOrdresReseau Transport;
  TBytes Reponse;
  EXPECT_FALSE(Transport.ReceptionOrdre(1, Requete, 0, Reponse));  // a notification expects no reply
  EXPECT_EQ(Destinataire->Donnee(u"ELEVES")->FValeurs, (std::vector<Integer>{7, 8}));

  // Read again and processed in place: each command that fails adds its error under one.
  auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Lecteur->GetFlux()->Write(Requete.data(), static_cast<Int64>(Requete.size()));
  Lecteur->GetFlux()->SetPosition(0);
  Lecteur->SetContexte(TRef<IInterface>(FClients->GetContexteSerialisation()));
  TObjetPossede Objet = Lecteur->LireObjet(&TFSModeRequete::Instance());
  auto* Lot = dynamic_cast<TNotificationsReseau*>(Objet.get());
  ASSERT_NE(Lot, nullptr);
  EXPECT_FALSE(Lot->GetSynchrone());
  ASSERT_EQ(Lot->NombreOrdres(), 2);
  EXPECT_EQ(static_cast<TCommandeEssai*>(Lot->GetOrdre(1))->FValeur, 8);
  Destinataire->Donnee(u"ELEVES")->FEchecs = {"commande"};
  TRef<IResultat> Resultat;
  Lot->TraiterLocalement(Resultat);
  ASSERT_TRUE(Resultat);
  EXPECT_TRUE(Resultat->EstErreur());
  EXPECT_EQ(Resultat->NbResultats(), 2);
  Destinataire->Donnee(u"ELEVES")->FEchecs.clear();
  Lot->TraiterLocalement(Resultat);
  EXPECT_FALSE(Resultat);
}

TEST_F(Notification, UnLotAuNombreDOrdresHostileEstRefuse) {
  TNetNotifiantReseau Notifiant(20, 10, 0);
  Notifiant.AjouterCommandesModif(Commandes(1));
  ASSERT_EQ(FClients->FEnvois.size(), 1u);
  const TBytes Requete = FClients->FEnvois[0].FRequete;
  // The count follows the class name (4 + 20 bytes) and the synchronous flag (1 byte).
  const size_t PositionNombre = 4 + 20 + 1;
  for (Cardinal Nombre : {0x7FFFFFFFu, 0xFFFFFFFFu, 2u}) {
    TBytes Hostile = Requete;
    for (int I = 0; I < 4; ++I) Hostile[PositionNombre + I] = static_cast<Byte>(Nombre >> (8 * I));
    auto Lecteur = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    Lecteur->GetFlux()->Write(Hostile.data(), static_cast<Int64>(Hostile.size()));
    Lecteur->GetFlux()->SetPosition(0);
    EXPECT_THROW(Lecteur->LireObjet(&TFSModeRequete::Instance()), Exception) << Nombre;
  }
}

// ---------------------------------------------------------------------------------------------
// Commands in base files

TEST_F(Notification, UneCommandeEstEcriteSousSonAliasEtRelue) {
  // The two meta-informations name each other.
  TRef<IMetaInfoClasse> Classe = DeclarerMetaInfoClasse<TCommandeAliasEssai>();
  TRef<IAvecAliasCommande> AvecAlias = Supports<IAvecAliasCommande>(Classe);
  ASSERT_TRUE(AvecAlias);
  EXPECT_EQ(AvecAlias->GetMetaInfoAlias()->GetNom(), u"ESX");
  TRef<IAliasCommande> Alias = Supports<IAliasCommande>(TSingletonMetaInfo::GetMetaInfoParNom(u"ESX"));
  ASSERT_TRUE(Alias);
  EXPECT_EQ(Alias->GetMetaInfoCommande().get(), Classe.get());
  EXPECT_FALSE(Supports<IAvecAliasCommande>(DeclarerMetaInfoClasse<TCommandeEssai>()));

  const String Nom = FDossier.Fichier("alias.vlt");
  {
    FBase->SetNomFichier(Nom, false);
    FBase->Donnee(u"ELEVES")->FValeurs = {1, 2};
    TRef<IErreur> Erreur;
    FBase->Principal()->CreerFichier(GOF_LectureEcriture, Erreur);
    FBase->Principal()->Ecrire(nullptr, nullptr, Erreur);
    ASSERT_FALSE(Erreur);
    const TListeCommandes Possedees = Commandes(2, 5);
    std::vector<TCommandeModification*> Liste;
    for (const auto& Commande : Possedees) Liste.push_back(Commande.get());
    ASSERT_TRUE(FBase->CommencerTraitementReseau());
    FBase->Principal()->EcrireCommandes(Liste, Erreur);
    FBase->TerminerTraitementReseau();
    ASSERT_FALSE(Erreur);
    FBase.reset();
  }
  const TBytes Octets = LireOctetsFichier(Nom);
  TOctets Fin;
  Fin.Chaine("CMD").Section(TOctets().Chaine("ESX").Chaine("ELEVES").Entier(5));
  Fin.Chaine("CMD").Section(TOctets().Chaine("ESX").Chaine("ELEVES").Entier(6));
  ASSERT_GE(Octets.size(), Fin.Taille());
  EXPECT_EQ(TBytes(Octets.end() - static_cast<std::ptrdiff_t>(Fin.Taille()), Octets.end()), Fin.FOctets);

  auto Relue = NouvelleBase();
  Relue->SetNomFichier(Nom, false);
  TRef<IErreur> Erreur;
  LireFichierPrincipal(*Relue, nullptr, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(MessagesErreur(Erreur.get()));
  EXPECT_EQ(Relue->Donnee(u"ELEVES")->FValeurs, (std::vector<Integer>{1, 2, 5, 6}));
}

TEST_F(Notification, LesAnciensFormatsDeCommandesSeLisentMaisNeSEcriventPas) {
  struct TCas {
    const char* FNom;
    const TCustomFormatSerialisation* FFormat;
    TOctets FContenu;  // after the alias
  };
  const TCas Cas[] = {
      {"courant", &TFSFichierCommandes::Instance(), TOctets().Chaine("ELEVES").Entier(9)},
      {"plus format", &TFSFichierCommandesPlusFormat::Instance(),
       TOctets().Chaine("ancien").Octet(3).Chaine("ELEVES").Entier(9)},
      {"avant article", &TFSFichierCommandesAvantArticleNetXiSerialise::Instance(),
       TOctets().Octet(3).Chaine("ELEVES").Entier(9)},
  };
  TRef<IInterface> Contexte(Construire<TContexteSerialisationNetBase>(FBase.get()));
  for (const TCas& C : Cas) {
    TMemoryStream Flux;
    TOctets Octets;
    Octets.Chaine("ESX");
    Octets.FOctets.insert(Octets.FOctets.end(), C.FContenu.FOctets.begin(), C.FContenu.FOctets.end());
    Flux.Write(Octets.FOctets.data(), static_cast<Int64>(Octets.Taille()));
    Flux.SetPosition(0);
    std::unique_ptr<TNetFormatter> Lecteur = TClasseFormatterEssai::Instance().Creer(FBase->Principal(), &Flux);
    Lecteur->SetContexte(Contexte);
    TObjetPossede Objet = Lecteur->LireObjet(C.FFormat);
    auto* Commande = dynamic_cast<TCommandeAliasEssai*>(Objet.get());
    ASSERT_NE(Commande, nullptr) << C.FNom;
    EXPECT_EQ(Commande->GetNetDonnee(), FBase->TrouverNetDonnee(u"ELEVES")) << C.FNom;
    EXPECT_EQ(Commande->FValeur, 9) << C.FNom;
    EXPECT_EQ(Flux.GetPosition(), Flux.GetSize()) << C.FNom;
  }

  TCommandeModificationPossedee Commande(Construire<TCommandeAliasEssai>(false, FBase->TrouverNetDonnee(u"ELEVES"), 1));
  for (const TCustomFormatSerialisation* Format :
       {static_cast<const TCustomFormatSerialisation*>(&TFSFichierCommandesPlusFormat::Instance()),
        static_cast<const TCustomFormatSerialisation*>(&TFSFichierCommandesAvantArticleNetXiSerialise::Instance())}) {
    TMemoryStream Flux;
    std::unique_ptr<TNetFormatter> Ecrivain = TClasseFormatterEssai::Instance().Creer(FBase->Principal(), &Flux);
    try {
      Ecrivain->EcrireObjet(static_cast<ICommandeModification*>(Commande.get()), Format);
      ADD_FAILURE() << "écriture acceptée";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), u"L'écriture dans un ancien format n'est pas supportée");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Results of refused table operations

TEST_F(Notification, LesResultatsDesOperationsRefusees) {
  TNetXi* Table = FBase->TrouverNetXi(u"ELEVES");
  struct TCas {
    TRef<IResultat> FResultat;
    String FMessage;
    bool FAnnulation;
  };
  auto AvecCle = [](TResultatBaseInfosIndex* R, const String& ACle) {
    R->SetTexteCle(ACle);
    return TRef<IResultat>(R);
  };
  const TCas Cas[] = {
      {Creer<TResultatBaseArticleInexistant>(true, Table), u"Article Inexistant", false},
      {Creer<TResultatBaseSuppressionImpossible>(true, Table), u"Suppression impossible", false},
      {Creer<TResultatBaseArticleParDefaut>(true, Table),
       u"Le traitement n'est pas autorisé sur un article par défaut", false},
      {Creer<TResultatBaseCreationImpossible>(true, Table), u"Cet article existe déjà", false},
      {AvecCle(Construire<TResultatBaseCreationImpossible>(true, Table), u"Dupont"),
       u"Cet article existe déjà: Dupont (ELEVES)", true},
      {AvecCle(Construire<TResultatBaseCreationImpossible>(true, nullptr), u"Dupont"),
       u"Cet article existe déjà: Dupont (?\?\?)", true},
      {Creer<TResultatBaseModificationImpossible>(true, Table), u"Modification impossible", false},
      {AvecCle(Construire<TResultatBaseModificationImpossible>(true, Table), u"6B"),
       u"Modification impossible: 6B (ELEVES)", true},
  };
  for (const TCas& C : Cas) {
    const std::string Nom = StringVersUtf8(C.FMessage);
    EXPECT_EQ(C.FResultat->GetMessage(), C.FMessage);
    EXPECT_TRUE(C.FResultat->EstErreur()) << Nom;
    EXPECT_EQ(C.FResultat->EstAnnulation(), C.FAnnulation) << Nom;
    if (C.FAnnulation)
      EXPECT_THROW(C.FResultat->Lever(), EResultatAnnulation) << Nom;
    else
      EXPECT_THROW(
          try { C.FResultat->Lever(); } catch (const EResultatAnnulation&) { FAIL() << Nom; }, EResultat)
          << Nom;
  }

  // The key text travels; the table does not.
  auto Ecrivain = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
  Ecrivain->EcrireObjet(Cas[4].FResultat.get(), &TFSComplet::Instance());
  Ecrivain->GetFlux()->SetPosition(0);
  TRef<IResultat> Lu = Supports<IResultat>(Ecrivain->LireInterface(&TFSComplet::Instance()));
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Lu->GetMessage(), u"Cet article existe déjà: Dupont (?\?\?)");
  EXPECT_TRUE(Lu->EstAnnulation());
}

// ---------------------------------------------------------------------------------------------
// Work session

class TSessionOuvrable : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return FPeutOuvrir; }
  bool FPeutOuvrir = true;
};

TEST_F(Notification, LaSessionSignaleChaqueChangementDEtat) {
  TMulticastEventsManager Evenements;
  std::vector<bool> Signales;
  Evenements.Event<TSessionDeTravailChangeEvent>().Add(TSessionDeTravailChangeEvent(
      CleIdentite, 1, [&Signales](ISessionDeTravail* S) { Signales.push_back(S->EstOuverte()); }));

  std::unique_ptr<TNetSessionDeTravail> Fermee =
      TNetSessionDeTravail::Fabriquer<TNetSessionDeTravail>(&Evenements, FBase.get(), {});
  Fermee->Ouvrir();
  EXPECT_FALSE(Fermee->EstOuverte());

  std::unique_ptr<TNetSessionDeTravail> Session =
      TNetSessionDeTravail::Fabriquer<TSessionOuvrable>(&Evenements, FBase.get(), {});
  Session->Fermer();
  Session->Ouvrir();
  Session->Ouvrir();
  EXPECT_TRUE(Session->EstOuverte());
  Session->Fermer();
  Session->Fermer();
  EXPECT_EQ(Signales, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace test
}  // namespace qv
