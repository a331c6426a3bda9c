// The users-base store over a real file: creation, locks, saving, replacement, streams, and the
// modification orders applied to a copy.
#include "users/ImplGestionBaseUtilisateurs.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/ComportementLocal.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/ordres/Initialisation.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "core/serial/BinaryFormatter.h"
#include "core/serial/FSModeRequete.h"
#include "services/NotificationsUtilisateurs.h"
#include "store/InitialisationStore.h"
#include "store/NotificationsReseau.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "users/ImplInstanciateurBaseUTIVLTServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"
#include "tests/users/AideCreationAvecIdent.h"
#include "common/TableCP_DozeZod.h"
#include "users/TableUTI_GroupeUtilisateurs.h"
#include "users/TableUTI_Utilisateur.h"

namespace qv {
namespace {

using essai::CreerAvecIdent;

std::string Contenu(const String& ANom) {
  std::ifstream F(StringVersUtf8(ANom), std::ios::binary);
  return {std::istreambuf_iterator<char>(F), std::istreambuf_iterator<char>()};
}

class MagasinUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserCore();
    InitialiserStore();
    DeclarerOrdresModificationBaseUtilisateurs();
    FAfficheur = DefinirAfficheurMessages(
        [this](const String&, const String& AMessage, TypeGenreMessage) { FMessages.push_back(AMessage); });
    FNom = FDossier.Fichier("Vlt2011.profils");
  }
  void TearDown() override {
    for (const TGUID& G : {IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    DefinirAfficheurMessages(FAfficheur);
  }

  // A store over ANom, its pair created: the server's own base, or a copy.
  static TRef<TGestionBaseUtilisateurs> Magasin(const String& ANom, bool ACoteServeur = true) {
    const TRef<IInstanciateurBase> Instanciateur =
        ACoteServeur ? TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTIVLTServeur>().get())
                     : TRef<IInstanciateurBase>(Creer<TInstanciateurBaseUTI>(false).get());
    TRef<TGestionBaseUtilisateurs> M = Creer<TGestionBaseUtilisateurs>(Instanciateur, ANom);
    M->CreerBases();
    return M;
  }
  static void Publier(const TRef<TGestionBaseUtilisateurs>& AMagasin) {
    TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                       TRef<IInterface>(static_cast<IGestionNetBaseUtilisateurs*>(AMagasin.get())));
  }
  // A user created through the stored table (the file is written at once when it is open).
  static Cardinal CreerUtilisateur(TGestionBaseUtilisateurs& AMagasin, StringView ANom) {
    TXiUtilisateur& Table = *AMagasin.GetBaseXi()->TableUtilisateurs();
    TypeUtilisateur U;
    Table.InitialiserContenu(U);
    U.NomUtilisateur = String(ANom);
    U.LoginUtilisateur.SetValeur(ANom);
    return Table.Creer(U);
  }
  static Cardinal Utilisateur(TGestionBaseUtilisateurs& AMagasin, StringView ANom) {
    return AMagasin.GetBaseXi()->TableUtilisateurs()->ChercherParNom(ANom);
  }

  test::DossierTemporaire FDossier;
  String FNom;
  std::vector<String> FMessages;
  TAfficheurMessages FAfficheur;
};

// A first load creates the file, private and held exclusively; what a change writes is read
// back by the next store, which cannot load it while the first one holds it.
TEST_F(MagasinUtilisateurs, ChargerCreeLeFichierPuisLeVerrouille) {
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(M->GetNetBase()->GetModeOuverture(), GOF_LectureEcritureExclusive);
  ASSERT_NE(M->GetFluxFichier(), nullptr);
  EXPECT_GT(M->GetFluxFichier()->GetSize(), 0);
  CreerUtilisateur(*M, u"Ana");
  struct stat Infos {};
  ASSERT_EQ(::stat(StringVersUtf8(FNom).c_str(), &Infos), 0);
  EXPECT_EQ(Infos.st_mode & 0777, 0600u);

  const auto Autre = Magasin(FNom);
  EXPECT_FALSE(Autre->Charger(false));
  EXPECT_EQ(FMessages, (std::vector<String>{u"Le fichier Vlt2011.profils est en cours d'utilisation."}));

  M->LibererBases();
  ASSERT_TRUE(Autre->Charger(false));
  EXPECT_NE(Utilisateur(*Autre, u"Ana"), 0u);
  // A store without a file name loads nothing.
  EXPECT_FALSE(Magasin(String())->Charger(false));
}

// The server's base, once loaded, is published to the users-base clients (kind 8) with its
// service list; a temporary pair is not, and the base leaves them when it is freed.
TEST_F(MagasinUtilisateurs, PublicationAuxClientsDeLaBaseUtilisateurs) {
  const auto Gestionnaire = Creer<TGestionnaireInterlocuteurs>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID, TRef<IInterface>(Gestionnaire.get()));
  const auto Clients = Creer<TInterlocuteur>(cGenreClientBaseUtilisateurs, nullptr);
  Gestionnaire->EnregistrerInterlocuteur({cGenreClientBaseUtilisateurs}, TRef<IInterlocuteur>(Clients.get()));
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  TListeProxiesServicesInvocables* Liste = M->GetNetBase()->GetListeProxies();
  ASSERT_NE(Liste, nullptr);
  const TGUID Identifiant = Liste->IdentifiantReseau();
  EXPECT_EQ(Clients->GetListeProxies(Identifiant), Liste);
  EXPECT_TRUE(Clients->GetContexteSerialisation());

  std::unique_ptr<TBaseXiUtilisateurs> Base;
  std::unique_ptr<TNetBaseUtilisateurs> NetBase;
  M->CreerBasesTemporaires(Base, NetBase);
  EXPECT_EQ(NetBase->GetNumeroBase(), 1);
  TMemoryStream Flux;
  M->EcrireDansFlux(&Flux, false);
  M->LireDepuisFlux(&Flux, false);  // a temporary pair read and freed
  EXPECT_EQ(Clients->GetListeProxies(Identifiant), Liste);

  M->LibererBases();
  EXPECT_THROW(Clients->GetListeProxies(Identifiant), Exception);  // "Liste proxies non recensée"
  EXPECT_FALSE(Clients->GetContexteSerialisation());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

// A copy that could only open the file read-only saves nothing and says so is fine.
TEST_F(MagasinUtilisateurs, EnregistrerEnLectureSeuleNEcritRien) {
  ASSERT_TRUE(Magasin(FNom)->Charger(true));
  const std::string Avant = Contenu(FNom);
  TFileStream Lecteur(FNom, fmOpenRead | fmShareDenyWrite);  // another reader that denies writers
  const auto Copie = Magasin(FNom, false);
  ASSERT_TRUE(Copie->Charger(false));
  EXPECT_EQ(Copie->GetNetBase()->GetModeOuverture(), GOF_LectureSeule);
  TypeDozeZod D{};
  D.Ident = 1;
  CreerAvecIdent(*Copie->GetBaseXi()->TableDozeZod(), &D);
  EXPECT_TRUE(Copie->Enregistrer());
  EXPECT_EQ(Contenu(FNom), Avant);
}

// A write the disk refuses (the file-size limit here, which binds every user) leaves the old
// file whole and nothing beside it, and Enregistrer answers False.
TEST_F(MagasinUtilisateurs, EnregistrementRefuseGardeLAncienFichier) {
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  const std::string Avant = Contenu(FNom);
  TypeDozeZod D{};
  D.Ident = 1;
  D.Email = u"un compte dont l'adresse allonge le fichier";
  CreerAvecIdent(*M->GetBaseXi()->TableDozeZod(), &D);

  test::TJournauxEssaiPublies Journaux;
  rlimit Limite{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Limite), 0);
  const auto Signal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit Etroite = Limite;
  Etroite.rlim_cur = static_cast<rlim_t>(Avant.size());
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Etroite), 0);
  const bool Enregistre = M->Enregistrer();
  ::setrlimit(RLIMIT_FSIZE, &Limite);
  ::signal(SIGXFSZ, Signal);

  EXPECT_FALSE(Enregistre);
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_EQ(Journaux->FEntrees[0].rfind(u"Base|Anomalie|Enregistrement de la base utilisateurs " + FNom + u" impossible|", 0),
            0u)
      << StringVersUtf8(Journaux->FEntrees[0]);
  EXPECT_EQ(Contenu(FNom), Avant);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FDossier.Chemin()), std::filesystem::directory_iterator()),
            1);
  EXPECT_TRUE(M->Enregistrer());
  EXPECT_NE(Contenu(FNom), Avant);
}

// When every open mode failed, the lock handler names the file without its folder and says
// why; while a mode remains to be tried it says nothing.
TEST_F(MagasinUtilisateurs, MessagesDuGestionnaireDeVerrouillage) {
  FDossier.Ecrire("lecture-seule.profils", "x");
  FDossier.Ecrire("en-usage.profils", "x");
  ASSERT_EQ(::chmod(StringVersUtf8(FDossier.Fichier("lecture-seule.profils")).c_str(), 0444), 0);
  const auto Gestionnaire = Creer<TGestionnaireResultatVerrouillageFichierUTI>();
  const struct {
    const char* FNom;
    const char16_t* FMessage;
  } Cas[] = {{"lecture-seule.profils", u"Le fichier lecture-seule.profils est en lecture seule."},
             {"en-usage.profils", u"Le fichier en-usage.profils est en cours d'utilisation."},
             {"absent.profils", u"Vous ne possédez pas les droits permettant d'écrire le fichier absent.profils"}};
  for (const auto& C : Cas) {
    const std::vector<String> Fichiers{FDossier.Fichier(C.FNom)};
    EXPECT_NO_THROW(Gestionnaire->EchecVerrouillage(nullptr, GOF_LectureEcriture, Fichiers, GOF_LectureSeule));
    try {
      Gestionnaire->EchecVerrouillage(nullptr, GOF_LectureSeule, Fichiers, GOF_Aucun);
      ADD_FAILURE() << C.FNom;
    } catch (const EExceptionVerrouillageFichier& E) {
      EXPECT_EQ(E.Message(), C.FMessage);
    }
  }
}

TEST_F(MagasinUtilisateurs, Remplacer) {
  const String Source = FDossier.Fichier("source.profils");
  {
    const auto S = Magasin(Source);
    ASSERT_TRUE(S->Charger(true));
    CreerUtilisateur(*S, u"Bob");
  }
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  CreerUtilisateur(*M, u"Ana");

  // A file that cannot be read: the store's own file is loaded again, then the opening's
  // message is raised.
  const String Illisible = FDossier.Fichier("illisible.profils");
  FDossier.Ecrire("illisible.profils", "pas une base utilisateurs");
  try {
    M->Remplacer(Illisible);
    ADD_FAILURE() << "Remplacer a accepté un fichier illisible";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), u"Lecture de la base utilisateurs illisible.profils impossible");
  }
  EXPECT_NE(Utilisateur(*M, u"Ana"), 0u);

  // A readable file becomes the store's own file.
  EXPECT_TRUE(M->Remplacer(Source));
  EXPECT_NE(Utilisateur(*M, u"Bob"), 0u);
  EXPECT_EQ(Utilisateur(*M, u"Ana"), 0u);
  M->LibererBases();
  const auto Relu = Magasin(FNom);
  ASSERT_TRUE(Relu->Charger(false));
  EXPECT_NE(Utilisateur(*Relu, u"Bob"), 0u);
  struct stat Infos {};
  ASSERT_EQ(::stat(StringVersUtf8(FNom).c_str(), &Infos), 0);
  EXPECT_EQ(Infos.st_mode & 0777, 0600u);
}

// Read back by merge, the records present on both sides keep their numbers, the absent ones go
// and the new ones come; read in place, the stream's base is taken whole.
TEST_F(MagasinUtilisateurs, LireDepuisFlux) {
  // Both bases start with the same built-in users (idents 1 to N).
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  TXiUtilisateur& Table = *M->GetBaseXi()->TableUtilisateurs();
  const Cardinal N = Table.NombreArticles();
  CreerUtilisateur(*M, u"Un");  // ident N + 1
  const Cardinal Deux = CreerUtilisateur(*M, u"Deux");  // ident N + 2
  const auto Autre = Magasin(FDossier.Fichier("autre.profils"));
  ASSERT_TRUE(Autre->Charger(true));
  const Cardinal Zero = CreerUtilisateur(*Autre, u"Zero");  // ident N + 1
  const Cardinal DeuxBis = CreerUtilisateur(*Autre, u"DeuxBis");  // ident N + 2
  CreerUtilisateur(*Autre, u"Trois");  // ident N + 3
  Autre->GetBaseXi()->TableUtilisateurs()->Supprimer(Zero);
  ASSERT_EQ(Autre->GetBaseXi()->TableUtilisateurs()->IdentDeNumero(DeuxBis), N + 2);
  TMemoryStream Flux;
  Autre->EcrireDansFlux(&Flux, false);

  M->LireDepuisFlux(&Flux, false);
  EXPECT_EQ(Table.NombreArticles(), N + 2);
  EXPECT_EQ(Utilisateur(*M, u"Un"), 0u);
  EXPECT_EQ(Utilisateur(*M, u"DeuxBis"), Deux);
  EXPECT_EQ(Table.IdentDeNumero(Utilisateur(*M, u"Trois")), N + 3);

  const auto EnPlace = Magasin(FDossier.Fichier("enplace.profils"));
  ASSERT_TRUE(EnPlace->Charger(true));
  CreerUtilisateur(*EnPlace, u"Ancien");
  EnPlace->LireDepuisFlux(&Flux, true);
  EXPECT_EQ(Utilisateur(*EnPlace, u"Ancien"), 0u);
  EXPECT_NE(Utilisateur(*EnPlace, u"DeuxBis"), 0u);
  EXPECT_NE(Utilisateur(*EnPlace, u"Trois"), 0u);
}

// ---------------------------------------------------------------------------------------------
// Modification orders received

// The order as a receiver gets it: written, read back by its name, processed in place.
template <class TOrdre, class TEnregistrement>
void Traiter(const TEnregistrement& AEnregistrement, Cardinal AIdent, TypeGenreModif AGenre) {
  const std::unique_ptr<TOrdre, TLibererOrdre> Envoye(
      Construire<TOrdre>(TRef<IInterlocuteur>(), AEnregistrement, AIdent, AGenre));
  const TBytes Requete = TTransportOrdresReseau::EcrireRequete(Envoye.get());
  TMemoryStream* Flux = new TMemoryStream;
  Flux->Write(Requete.data(), static_cast<Int64>(Requete.size()));
  Flux->SetPosition(0);
  TObjetPossede Objet = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true, Flux, true)
                            ->LireObjet(&TFSModeRequete::Instance());
  auto* Recu = dynamic_cast<TOrdre*>(Objet.get());
  ASSERT_NE(Recu, nullptr);
  TRef<IResultat> Resultat;
  Recu->Executer(&TComportementLocal::Instance(), 0, Resultat);
  EXPECT_FALSE(Resultat);
}

class OrdresRecus : public MagasinUtilisateurs {
 protected:
  void SetUp() override {
    MagasinUtilisateurs::SetUp();
    NotifierChangementUtilisateurs().Enregistrer(this, [this](Integer AGenre, Cardinal AIdent, void*) {
      FNotifies.push_back({AGenre, AIdent});
    });
  }
  void TearDown() override {
    NotifierChangementUtilisateurs().Desenregistrer(this);
    MagasinUtilisateurs::TearDown();
  }
  std::vector<std::pair<Integer, Cardinal>> FNotifies;
};

// A copy applies what it receives, keeps the sender's idents, tells the users' notifier and
// writes its file.
TEST_F(OrdresRecus, UneCopieAppliqueEtEnregistre) {
  ASSERT_TRUE(Magasin(FNom)->Charger(true));  // the file exists (with the built-ins): the copy opens it
  const auto Copie = Magasin(FNom, false);
  ASSERT_TRUE(Copie->Charger(false));
  Publier(Copie);
  FNotifies.clear();
  TypeUtilisateur U{};
  U.Ident = 50;
  U.NomUtilisateur = u"Ana";
  U.LoginUtilisateur.SetValeur(u"ana");
  Traiter<TOrdreModificationUtilisateur>(U, 50, GM_Creation);
  const Cardinal Numero = Utilisateur(*Copie, u"Ana");
  ASSERT_NE(Numero, 0u);
  EXPECT_EQ(Copie->GetBaseXi()->TableUtilisateurs()->IdentDeNumero(Numero), 50u);
  U.NomUtilisateur = u"Anna";
  Traiter<TOrdreModificationUtilisateur>(U, 50, GM_Modification);
  EXPECT_EQ(Utilisateur(*Copie, u"Anna"), Numero);
  EXPECT_EQ(FNotifies, (std::vector<std::pair<Integer, Cardinal>>{{GM_Creation, 50}, {GM_Modification, 50}}));

  // A group order leaves the copy's group without DozeZod account.
  TypeDozeZod D{};
  D.Ident = 1;
  const Cardinal Compte = CreerAvecIdent(*Copie->GetBaseXi()->TableDozeZod(), &D);
  TypeGroupeUtilisateurs G{};
  G.Ident = 30;
  G.Nom = u"Profs";
  G.NumeroDozeZod = Compte;
  const Cardinal Groupe = CreerAvecIdent(*Copie->GetBaseXi()->TableGroupesUtilisateurs(), &G);
  G.Nom = u"Enseignants";
  Traiter<TOrdreModificationGroupeUtilisateurs>(G, 30, GM_Modification);
  TypeGroupeUtilisateurs Lu;
  Copie->GetBaseXi()->TableGroupesUtilisateurs()->Lire(Groupe, Lu);
  EXPECT_EQ(Lu.Nom, u"Enseignants");
  EXPECT_EQ(Lu.NumeroDozeZod, 0u);

  Copie->LibererBases();
  const auto Relue = Magasin(FNom);
  ASSERT_TRUE(Relue->Charger(false));
  EXPECT_NE(Utilisateur(*Relue, u"Anna"), 0u);
  EXPECT_NE(Relue->GetBaseXi()->TableGroupesUtilisateurs()->ChercherParNom(u"Enseignants"), 0u);
}

// The deletion of an ident the copy does not know changes nothing, tells nobody, and still runs
// the steps around a change with the number 0 (the after-change step writes the file).
TEST_F(OrdresRecus, SuppressionDUnIdentInconnu) {
  const auto Copie = Magasin(FNom, false);
  ASSERT_TRUE(Copie->Charger(true));
  Publier(Copie);
  CreerUtilisateur(*Copie, u"Ana");
  TypeDozeZod D{};
  D.Ident = 1;
  D.Email = u"pas encore écrit";
  CreerAvecIdent(*Copie->GetBaseXi()->TableDozeZod(), &D);
  std::vector<std::string> Etapes;
  TXiUtilisateur* Table = Copie->GetBaseXi()->TableUtilisateurs();
  ASSERT_TRUE(Copie->GetBaseXi()->Publisher().Abonner(
      Table, cNotifGenerique, 0,
      TypeCallbackNotification(CleIdentite, std::string("etapes"),
                               [&Etapes](TPublisher*, const TStringDynArray& AChemin, void*) {
                                 std::string L;
                                 for (const String& M : AChemin) L += (L.empty() ? "" : " ") + StringVersUtf8(M);
                                 Etapes.push_back(L);
                               })));

  Traiter<TOrdreModificationUtilisateur>(TypeUtilisateur{}, 99, GM_Suppression);
  // An event of number 0 carries no number word.
  EXPECT_EQ(Etapes, (std::vector<std::string>{"AvantSuppression", "ApresSuppression"}));
  EXPECT_EQ(Table->NombreArticles(), 1);
  EXPECT_TRUE(FNotifies.empty());
  Copie->LibererBases();
  const auto Relue = Magasin(FNom);
  ASSERT_TRUE(Relue->Charger(false));
  EXPECT_EQ(Relue->GetBaseXi()->TableDozeZod()->NombreArticles(), 1);
}

// The server's own base is where orders come from: it applies none.
TEST_F(OrdresRecus, LaBaseDuServeurLesIgnore) {
  const auto M = Magasin(FNom);
  ASSERT_TRUE(M->Charger(true));
  Publier(M);
  FNotifies.clear();
  const Cardinal Nombre = M->GetBaseXi()->TableUtilisateurs()->NombreArticles();
  const std::string Avant = Contenu(FNom);
  TypeUtilisateur U{};
  U.Ident = 50;
  U.NomUtilisateur = u"Ana";
  Traiter<TOrdreModificationUtilisateur>(U, 50, GM_Creation);
  EXPECT_EQ(M->GetBaseXi()->TableUtilisateurs()->NombreArticles(), Nombre);
  EXPECT_TRUE(FNotifies.empty());
  EXPECT_EQ(Contenu(FNom), Avant);
}

}  // namespace
}  // namespace qv
