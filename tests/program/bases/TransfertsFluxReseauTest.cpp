// Chunked transfers over the network on the served school base: the base downloaded in 64 KiB
// zlib chunks is the served one's base stream; a user's settings uploaded then downloaded; the
// connections that go drop their transfers unexploited; a previous-year base made from the served
// one uploaded by an administrator, listed and deleted through its service.
#include <gtest/gtest.h>

#include <filesystem>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "admin/CommandesTransfertFlux.h"
#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/FluxBase.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "net/Trame.h"
#include "admin/InfosFluxParametresUtilisateur.h"
#include "admin/InfosProductionFluxNetBase.h"
#include "core/base/OctetsLE.h"
#include "core/systeme/QVPath.h"
#include "program/ApplicationServeur.h"
#include "admin/transfers/GestionFluxBasesAnnexes.h"
#include "admin/transfers/GestionFluxParametresUtilisateur.h"
#include "admin/transfers/GestionProductionFluxNetBase.h"
#include "admin/served/InfosAnneeScolaireDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "server/Service_BasesAnneesPrecedentes.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/admin/RepertoiresEssai.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using essai::TClientEssaiServeur;
using essai::TEnvironnementServeurEssai;

// Used for downloads and uploads alike. The number of chunks is the size rounded up: 65537
// compressed bytes make (65537 + 65535) / 65536 = 2 chunks.
constexpr Cardinal CMorceau = 65536;


// The tests reach the transfer manager and the base's production directly through the two fields.
// GoogleTest builds a new fixture for each test, so the manager is new too, which is why the tests
// can write transfer identifiers into their requests from 1 on.
class TransfertsFluxReseau : public essai::EcoleServieTest {
 protected:
  // The parent's SetUp goes first because the registrations below read FEnv. Both stream managers
  // must be added before a client asks for a transfer.
  void SetUp() override {
    essai::EcoleServieTest::SetUp();
    DeclarerCommandesTransfertFlux();
    FTransferts->AjouterGestionFlux(TRef<IGestionFlux>(FProduction.get()));
    FTransferts->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxParametresUtilisateur>().get()));
    // The cast picks the very interface the IID stands for before the reference is reduced to
    // IInterface, the only type the dictionary is handed.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionnaireTransfertFluxServeur::IID,
        TRef<IInterface>(static_cast<IGestionnaireTransfertFluxServeur*>(FTransferts.get())));
    InstallerFinConnexionServeur(*FEnv->FModule);
    // The server as the program publishes it: the transfers check their connections there.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IServeur::IID, TRef<IInterface>(static_cast<IServeur*>(FEnv->FModule->Serveur())));
  }
  // The extensions are registered through static calls, not held by the fixture, so they are
  // removed here, in the reverse order of SetUp and before the parent takes down the server one of
  // them points to.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxServeur::IID);
    essai::EcoleServieTest::TearDown();
  }
  template <class T, class... A>
  static TBytes Requete(A&&... AArguments) {
    return TEnvironnementServeurEssai::RequeteOrdre<T>(std::forward<A>(AArguments)...);
  }
  // The extra arguments are those T is built with, not expected values: callers pass nullptr and
  // zeros, then check the fields of the command returned. The result object that comes with the
  // answer is dropped on return.
  template <class T, class... A>
  static std::unique_ptr<T> Reponse(const TBytes& AReponse, A&&... AArguments) {
    TRef<IResultat> Resultat;
    return TEnvironnementServeurEssai::ReponseOrdre<T>(AReponse, Resultat, std::forward<A>(AArguments)...);
  }
  // Makes a new descriptor at each call because a request takes over the one it is given. The
  // upload, the download and the file's path must all describe the same user, so they all come
  // from here.
  std::unique_ptr<TInfosFluxParametresUtilisateur> Reglages() {
    auto I = std::make_unique<TInfosFluxParametresUtilisateur>();
    I->GenreUtilisateur = 0;
    I->IdentPourGenreNul = FEnv->Ident(FEnv->FProf);
    I->GenreBaseDemandee = GBD_BasePubliee;
    return I;
  }

  TRef<TGestionnaireTransfertFluxServeur> FTransferts = Creer<TGestionnaireTransfertFluxServeur>();
  TRef<TGestionProductionFluxNetBase> FProduction = Creer<TGestionProductionFluxNetBase>();
};

// Chunks of 4 KiB or more have their frames made off the loop, the next ones made ahead: read in
// order (made ahead), from the last (made when asked) and one again, each chunk's answer is the
// same bytes; a chunk of a transfer that does not exist is still refused.
TEST_F(TransfertsFluxReseau, LesMorceauxFaitsDAvanceSontCeuxDemandes) {
  // Exactly the size from which frames are made off the loop; the 1024-byte request further down
  // stays under it and so gives the loop's own answer to compare with.
  static constexpr Cardinal CPetit = 4096;
  TMemoryStream Attendu;
  EcrireFluxBase(FEnv->FBase, {}, &Attendu);
  const TBytes Compresse = CompresserZlib(Attendu.Octets());
  const Cardinal Morceaux = static_cast<Cardinal>((Compresse.size() + CPetit - 1) / CPetit);
  // Fewer chunks would leave little to make ahead, and chunk 1 is read again below, so it has to
  // exist.
  ASSERT_GE(Morceaux, 4u);
  const TBytes Demande = Requete<TCommandeDemanderInfosFlux>(std::make_unique<TInfosProductionFluxNetBase>());
  // The full 4096 bytes are asked for even at the last position, so each answer has the same
  // length and the last one is padded.
  const auto Morceau = [](Cardinal AIdent, Cardinal K) { return Requete<TCommandeDemanderFlux>(AIdent, K * CPetit, CPetit); };
  std::vector<TBytes> EnOrdre, DepuisLaFin(Morceaux);
  TBytes Encore, Inconnu, Petit;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(Client);
    const auto Envoyer = [&](const TBytes& ARequete, const char16_t* AClasse) {
      return Client.Requete(AClasse, ARequete, CGenreInterlocuteurProgrammes);
    };
    // The information answers are not read here: this request is counted on to open transfer 1 and
    // the same one sent again below to open transfer 2. Neither is signalled as finished, so chunk
    // 1 of the first can be asked for again after the whole stream was read.
    Envoyer(Demande, u"TCommandeDemanderInfosFlux");
    for (Cardinal K = 0; K < Morceaux; ++K) EnOrdre.push_back(Envoyer(Morceau(1, K), u"TCommandeDemanderFlux"));
    Encore = Envoyer(Morceau(1, 1), u"TCommandeDemanderFlux");
    Envoyer(Demande, u"TCommandeDemanderInfosFlux");
    // K is unsigned, so the test comes before the decrement: K runs from Morceaux - 1 down to 0. A
    // condition such as K >= 0 would hold for ever.
    for (Cardinal K = Morceaux; K-- > 0;) DepuisLaFin[K] = Envoyer(Morceau(2, K), u"TCommandeDemanderFlux");
    // Only identifiers 1 and 2 were given on this server, so 9 names no transfer.
    Inconnu = Envoyer(Morceau(9, 0), u"TCommandeDemanderFlux");
    Petit = Envoyer(Requete<TCommandeDemanderFlux>(2, 0, 1024), u"TCommandeDemanderFlux");
  });
  // What precedes the count and the bytes is what the loop writes for a small chunk itself:
  // the reply's header (but its size) and what every reply holds.
  const size_t TailleEntete = TypeEnteteReponseOrdreReseau::TailleOctets, Avant = Petit.size() - 1024 - 4;
  // An answer is a prefix, a 4-byte count, then the data. With a prefix of 100 bytes the small
  // answer would hold 100 + 4 + 1024 = 1128 bytes and the large one 100 + 4 + 4096 = 4200; taking
  // each count and data away must leave the same prefix.
  ASSERT_EQ(EnOrdre[0].size() - CPetit - 4, Avant);
  // The header's last 4 bytes are its size field, which differs with the length of the data, so
  // they are left out of the comparison.
  EXPECT_EQ(TBytes(EnOrdre[0].begin(), EnOrdre[0].begin() + TailleEntete - 4),
            TBytes(Petit.begin(), Petit.begin() + TailleEntete - 4));
  EXPECT_EQ(TBytes(EnOrdre[0].begin() + TailleEntete, EnOrdre[0].begin() + Avant),
            TBytes(Petit.begin() + TailleEntete, Petit.begin() + Avant));
  EXPECT_EQ(LireCardinalLE(EnOrdre[0].data() + Avant), CPetit);
  EXPECT_EQ(TBytes(Petit.end() - 1024, Petit.end()), TBytes(Compresse.begin(), Compresse.begin() + 1024));
  TBytes Recu;
  for (Cardinal K = 0; K < Morceaux; ++K) {
    // Whole answers are compared, headers included, though they come from two transfers: neither
    // the order of reading nor the identifier may show in the bytes.
    EXPECT_EQ(EnOrdre[K], DepuisLaFin[K]) << K;
    // Stepping back CPetit bytes from the end of a shorter answer would leave the buffer, so the
    // test stops here first.
    ASSERT_GE(EnOrdre[K].size(), CPetit);
    Recu.insert(Recu.end(), EnOrdre[K].end() - CPetit, EnOrdre[K].end());
  }
  EXPECT_EQ(Encore, EnOrdre[1]);
  // The stream's bytes, zero past its end.
  EXPECT_EQ(TBytes(Recu.begin() + static_cast<std::ptrdiff_t>(Compresse.size()), Recu.end()),
            TBytes(Recu.size() - Compresse.size(), 0));
  // The padding has been checked to be zero; cutting it off lets the rest be compared byte for
  // byte with the stream compressed locally.
  Recu.resize(Compresse.size());
  EXPECT_EQ(Recu, Compresse);
  TypeEnteteReponseOrdreReseau Entete;
  ASSERT_GE(Inconnu.size(), TypeEnteteReponseOrdreReseau::TailleOctets);
  // LireOctets is given a pointer without a length, hence the size check before it. The refusal is
  // an ordinary reply frame whose header names the exception order in place of the command.
  Entete.LireOctets(Inconnu.data());
  EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREDECLENCHEREXCEPTION");
}

// The requests are built before any client connects, with the identifiers they will need written
// in. This holds only while the transfers are opened in the order base, settings sent, settings
// read, B's upload; opening another one in between would shift the later numbers.
TEST_F(TransfertsFluxReseau, LaBaseEtLesReglagesParMorceaux) {
  // What the served base's transfer holds, made as the server makes it.
  TMemoryStream Attendu;
  EcrireFluxBase(FEnv->FBase, {}, &Attendu);
  const TBytes Compresse = CompresserZlib(Attendu.Octets());
  const Cardinal Morceaux = static_cast<Cardinal>((Compresse.size() + CMorceau - 1) / CMorceau);
  const std::string Contenu = "réglages de MARTIN";
  const TBytes ReglagesEnvoyes = CompresserZlib(TBytes(Contenu.begin(), Contenu.end()));
  TBytes Telecharge;
  {
    // The settings come down in another form than they go up: the upload is the compressed text
    // alone, the download compresses a 4-byte little-endian length followed by the text. In UTF-8
    // the text takes 19 bytes, so 23 bytes are compressed here.
    TBytes Taille(4);
    EcrireCardinalLE(Taille.data(), static_cast<Cardinal>(Contenu.size()));
    Taille.insert(Taille.end(), Contenu.begin(), Contenu.end());
    Telecharge = CompresserZlib(Taille);
  }
  // Identifiers 1 (the base), 2 (the settings sent), 3 (the settings read), 4 (B's upload).
  const TBytes Demande = Requete<TCommandeDemanderInfosFlux>(std::make_unique<TInfosProductionFluxNetBase>());
  const TBytes Morceau = Requete<TCommandeDemanderFlux>(1, 0, CMorceau);
  const TBytes Fin1 = Requete<TCommandeSignalerTransfertFluxTermine>(1, true);
  // The size announced is that of the compressed bytes, which the single chunk sent at position 0
  // covers whole.
  const TBytes Envoi = Requete<TCommandeEnvoyerInfosFlux>(Reglages(), static_cast<Int64>(ReglagesEnvoyes.size()));
  const TBytes Chunk = Requete<TCommandeEnvoyerFlux>(2, 0, ReglagesEnvoyes);
  const TBytes Fin2 = Requete<TCommandeSignalerTransfertFluxTermine>(2, true);
  const TBytes DemandeReglages = Requete<TCommandeDemanderInfosFlux>(Reglages());
  // Asks for exactly the compressed length, so this answer has no padding and can be compared
  // without trimming.
  const TBytes MorceauReglages = Requete<TCommandeDemanderFlux>(3, 0, static_cast<Cardinal>(Telecharge.size()));
  // Announces 10 bytes of which none is ever sent, so this upload is still incomplete when B
  // leaves.
  const TBytes EnvoiB = Requete<TCommandeEnvoyerInfosFlux>(Reglages(), 10);

  TBytes ReponseDemande, ReponseReglages, Recu;
  std::vector<TBytes> Autres;
  FEnv->AvecClient([&] {
    essai::TDeuxClients C;
    for (TClientEssaiServeur* Client : {&C.A, &C.B}) {
      Client->Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(*Client);
    }
    const auto Envoyer = [&](TClientEssaiServeur& AClient, const TBytes& ARequete, const char16_t* AClasse) {
      return AClient.Requete(AClasse, ARequete, CGenreInterlocuteurProgrammes);
    };
    ReponseDemande = Envoyer(C.A, Demande, u"TCommandeDemanderInfosFlux");
    // The chunks from the last to the first; the position is the request's 8 bytes before its end.
    std::vector<TBytes> Pieces(Morceaux);
    for (Cardinal K = Morceaux; K-- > 0;) {
      TBytes R = Morceau;
      // Only the position's four bytes are rewritten; the four after them stay as built. For K = 2
      // the position is 131072, written 00 00 02 00.
      EcrireCardinalLE(R.data() + R.size() - 8, K * CMorceau);
      const TBytes Reponse = Envoyer(C.A, R, u"TCommandeDemanderFlux");
      Pieces[K].assign(Reponse.end() - CMorceau, Reponse.end());
    }
    for (const TBytes& P : Pieces) Recu.insert(Recu.end(), P.begin(), P.end());
    // The answers are checked later by their index: 0 and 3 are the end signals, 1 the upload's
    // opening, 2 its chunk, 4 the download's opening, and B's opening is added as 5. The settings
    // are asked for only after their upload was signalled finished, since they must be stored
    // before they can be read back.
    for (const auto& [R, Classe] : std::vector<std::pair<const TBytes*, const char16_t*>>{
             {&Fin1, u"TCommandeSignalerTransfertFluxTermine"}, {&Envoi, u"TCommandeEnvoyerInfosFlux"},
             {&Chunk, u"TCommandeEnvoyerFlux"}, {&Fin2, u"TCommandeSignalerTransfertFluxTermine"},
             {&DemandeReglages, u"TCommandeDemanderInfosFlux"}})
      Autres.push_back(Envoyer(C.A, *R, Classe));
    // No end signal follows for transfer 3, so it is still open when A's connection goes.
    ReponseReglages = Envoyer(C.A, MorceauReglages, u"TCommandeDemanderFlux");
    // B starts an upload, then goes.
    Autres.push_back(Envoyer(C.B, EnvoiB, u"TCommandeEnvoyerInfosFlux"));
    C.B.Fermer();
  });

  const auto Infos = Reponse<TCommandeDemanderInfosFlux>(ReponseDemande, nullptr);
  EXPECT_EQ(Infos->IdentTransfert, 1u);
  ASSERT_EQ(Infos->TailleFlux, static_cast<Int64>(Compresse.size()));
  const auto* Produit = dynamic_cast<TInfosFluxNetBaseProduit*>(Infos->GetInfosFluxProduit());
  ASSERT_NE(Produit, nullptr);
  EXPECT_EQ(Produit->NomFichier, FNom);
  EXPECT_EQ(Produit->Partiel, 0);
  // The last chunk is zero past the end; the stream inflates to the served base's.
  ASSERT_GE(Recu.size(), Compresse.size());
  EXPECT_EQ(TBytes(Recu.begin() + static_cast<std::ptrdiff_t>(Compresse.size()), Recu.end()),
            TBytes(Recu.size() - Compresse.size(), 0));
  Recu.resize(Compresse.size());
  EXPECT_EQ(Decompresser(Recu.data(), Recu.size(), Attendu.Octets().size() + 16), Attendu.Octets());

  EXPECT_EQ(Reponse<TCommandeEnvoyerInfosFlux>(Autres[1], nullptr, 0)->IdentTransfert, 2u);
  const String Fichier = TGestionFluxParametresUtilisateur::CheminFichierUtilisateur(*Reglages());
  EXPECT_NE(Fichier.find(u"/Ecole/UTILISATEURS/00_"), String::npos) << StringVersUtf8(Fichier);
  std::ifstream F(detail::CheminSysteme(Fichier), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(F), {}), Contenu);
  EXPECT_EQ(Reponse<TCommandeDemanderInfosFlux>(Autres[4], nullptr)->IdentTransfert, 3u);
  EXPECT_EQ(Reponse<TCommandeDemanderFlux>(ReponseReglages, 0, 0, 0)->Donnees, Telecharge);
  // B's upload and A's last download went with their connections, unexploited.
  EXPECT_EQ(Reponse<TCommandeEnvoyerInfosFlux>(Autres[5], nullptr, 0)->IdentTransfert, 4u);
  // Transfers 1 and 2 were ended by their signals, 3 and 4 by the loss of their connections, so
  // none may be left.
  EXPECT_EQ(FTransferts->NombreTransferts(), 0);
  // B's upload was for the same user and so for the same file; it is opened anew to show that the
  // unfinished upload did not overwrite it.
  std::ifstream G(detail::CheminSysteme(Fichier), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(G), {}), Contenu);
}

// The base is read and deflated off the loop: while its production is held, another client's
// request is answered; the held one is answered once it goes on.
TEST_F(TransfertsFluxReseau, UneProductionRetenueLaisseLaBoucleServirLesAutres) {
  // The flags are shared between the thread running the production and the one driving the
  // clients, hence atomics: Retenue tells that the production has been reached, Liberee lets it go
  // on.
  std::atomic<bool> Liberee{false}, Retenue{false};
  // The hook captures locals by reference, so it must have returned before the test does; waiting
  // for A's answer below ensures this. Its wait lasts at most 3000 x 10 ms, about 30 seconds.
  FProduction->FAvantLectureHorsBoucle = [&] {
    Retenue = true;
    // Bounded: a production held on the loop itself would end the wait, and the test fails.
    for (int I = 0; I < 3000 && !Liberee; ++I) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };
  const TBytes Demande = Requete<TCommandeDemanderInfosFlux>(std::make_unique<TInfosProductionFluxNetBase>());
  const TBytes DemandeReglages = Requete<TCommandeDemanderInfosFlux>(Reglages());
  const TBytes DonneesA = TClientEssaiServeur::DonneesRequete(u"TCommandeDemanderInfosFlux", Demande,
                                                              CGenreInterlocuteurProgrammes, 0);
  TBytes ReponseA, ReponseB;
  bool LibereeAvantB = true;
  FEnv->AvecClient([&] {
    essai::TDeuxClients C;
    for (TClientEssaiServeur* Client : {&C.A, &C.B}) {
      Client->Connecter(FEnv->FPort);
      TEnvironnementServeurEssai::Loguer(*Client);
    }
    // Sends A's request without waiting for its answer, which Requete would do and so block this
    // thread. B then asks only once Retenue shows that A's production is really being held.
    C.A.EnvoyerOctets(C.A.Trame(CM_ENVOYER_OrdreReseau, DonneesA));
    while (!Retenue) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ReponseB = C.B.Requete(u"TCommandeDemanderInfosFlux", DemandeReglages, CGenreInterlocuteurProgrammes);
    LibereeAvantB = Liberee;
    Liberee = true;
    ReponseA = C.A.Attendre(CM_REPONDRE_OrdreReseau).Donnees;
  });
  EXPECT_FALSE(LibereeAvantB);
  // An identifier is given when a stream is kept: B's first.
  EXPECT_EQ(Reponse<TCommandeDemanderInfosFlux>(ReponseB, nullptr)->IdentTransfert, 1u);
  const auto A = Reponse<TCommandeDemanderInfosFlux>(ReponseA, nullptr);
  // A asked first yet comes second, as its stream was kept after B's. A production run on the loop
  // would have kept A's stream first and exchanged the two numbers.
  EXPECT_EQ(A->IdentTransfert, 2u);
  EXPECT_GT(A->TailleFlux, 0);
  ASSERT_NE(dynamic_cast<TInfosFluxNetBaseProduit*>(A->GetInfosFluxProduit()), nullptr);
}

// A previous-year base built from the served base's file (its school year read), uploaded in
// chunks by an administrator, then listed and deleted by the service's wire indexes.
TEST_F(TransfertsFluxReseau, UneBaseDAnneePrecedenteAjouteeListeeSupprimee) {
  FTransferts->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionFluxBaseAnneePrecedente>().get()));
  fs::create_directories(FDossier.Chemin() / "bap");
  const auto Repertoires = Creer<test::TRepertoiresEssai>();
  Repertoires->FChemins[CCodeRepertoireAnneePrecedente] = FDossier.Texte("bap");
  const TRef<IInfosAnneeScolaire> InfosAnnee(Construire<TInfosAnneeScolaireDor>());
  const auto Store = Creer<TGestionBasesAnneesPrecedentes>(
      GetInformationApplication(), InfosAnnee, TRef<IGestionBasePreparationAnneeSuivante>(),
      TRef<IInstanciateurBase>(FInstanciateur.get()), TRef<IGestionnaireRepertoire>(Repertoires.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionBasesAnneesPrecedentes::IID, TRef<IInterface>(static_cast<IGestionBasesAnneesPrecedentes*>(Store.get())));
  // Removes the extension on each way out, including the early return of a failed ASSERT. Being
  // declared after Store, it is destroyed before it, so the entry goes while the store is still
  // referenced here.
  struct TRetrait {
    ~TRetrait() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBasesAnneesPrecedentes::IID); }
  } Retrait;

  // The served file's bytes are its single file's stream form: the archive reads them in a slot
  // of its own, with the year of the served base.
  TMemoryStream Fichier;
  const TBytes Octets = test::LireOctetsFichier(FNom);
  Fichier.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  // Writing leaves the position at the end of the stream; without going back to 0 the builder
  // would find nothing to read.
  Fichier.SetPosition(0);
  TMemoryStream Archive;
  TDateTime Debut = 0, Fin = 0;
  TConstructeurArchiveAnneePrecedente::ConstruireDepuisStream(&Archive, &Fichier, InfosAnnee.get(), FInstanciateur.get(),
                                                              nullptr, Debut, Fin);
  const TParametresAnnee* Annee = Xi().Parametres<TParametresAnnee>();
  EXPECT_EQ(Debut, Annee->GetPremiereDate());
  EXPECT_EQ(Fin, Annee->GetDerniereDate());
  // The archive is built in another slot, and the served base must still be the current one
  // afterwards.
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  const TBytes Envoye = CompresserZlib(Archive.Octets());

  auto Infos = std::make_unique<TInfosExploitationFluxBaseAnneePrecedente>();
  Infos->Nom = u"2011/2012";
  Infos->NomBaseChoisie = u"Ecole.vlt";
  Infos->DateDebut = Debut;
  Infos->DateFin = Fin;
  const TBytes Envoi = Requete<TCommandeEnvoyerInfosFlux>(std::move(Infos), static_cast<Int64>(Envoye.size()));
  std::vector<TBytes> Morceaux;
  // Unlike downloads, the last chunk is sent at its true length: 150000 bytes go as positions 0,
  // 65536 and 131072, the last with 18928 bytes.
  for (size_t P = 0; P < Envoye.size(); P += CMorceau)
    Morceaux.push_back(Requete<TCommandeEnvoyerFlux>(
        1, static_cast<Cardinal>(P),
        TBytes(Envoye.begin() + static_cast<std::ptrdiff_t>(P),
               Envoye.begin() + static_cast<std::ptrdiff_t>(std::min(Envoye.size(), P + CMorceau)))));
  const TBytes Fin1 = Requete<TCommandeSignalerTransfertFluxTermine>(1, true);
  TListeProxiesServicesInvocables& Programmes = *GetListeProxiesGenreClient(CGenreInterlocuteurProgrammes);
  // The operation's index is looked up by name in the list served to this kind of client, so the
  // test does not depend on the order in which services are registered.
  const auto [IndiceListe, EntreeListe] = essai::EntreeOperation(Programmes, IServiceBasesAnneesPrecedentes::IID, "RecupererListe");
  const TBytes Liste = TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasesAnneesPrecedentes::IID, IndiceListe, EntreeListe);
  std::vector<TBytes> Reponses;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(Client);
    Reponses.push_back(Client.Requete(u"TCommandeEnvoyerInfosFlux", Envoi, CGenreInterlocuteurProgrammes));
    for (const TBytes& M : Morceaux) Reponses.push_back(Client.Requete(u"TCommandeEnvoyerFlux", M, CGenreInterlocuteurProgrammes));
    Reponses.push_back(Client.Requete(u"TCommandeSignalerTransfertFluxTermine", Fin1, CGenreInterlocuteurProgrammes));
    // The list comes after the end signal because the uploaded base is stored only when its
    // transfer is finished.
    Reponses.push_back(Client.Requete(u"TOrdreInvocationService", Liste, CGenreInterlocuteurProgrammes));
  });
  for (const TBytes& R : Reponses) EXPECT_FALSE(essai::ReponseException(R));
  EXPECT_TRUE(essai::ReponseContient(Reponses.back(), "2011/2012"));
  TArrayInfosBaseAnneePrecedente Bases;
  Store->RecupererListe(Bases);
  ASSERT_EQ(Bases.size(), 1u);
  // The stored file is the archive as it was before compression, not the bytes that travelled.
  EXPECT_EQ(test::LireOctetsFichier(Store->GetNomFichierBase(Bases[0].Identifiant)), Archive.Octets());
  EXPECT_EQ(Bases[0].DateDebut, Debut);

  // The identifier is known only once the base has been stored and listed, so the deletion needs a
  // second client session.
  const auto [IndiceSuppression, EntreeSuppression] = essai::EntreeOperation(
      Programmes, IServiceBasesAnneesPrecedentes::IID, "SupprimerBase", {essai::V("AIdentifiant", Bases[0].Identifiant)});
  const TBytes Suppression =
      TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasesAnneesPrecedentes::IID, IndiceSuppression, EntreeSuppression);
  TBytes ReponseSuppression;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    TEnvironnementServeurEssai::Loguer(Client);
    ReponseSuppression = Client.Requete(u"TOrdreInvocationService", Suppression, CGenreInterlocuteurProgrammes);
  });
  EXPECT_FALSE(essai::ReponseException(ReponseSuppression));
  // Bases still holds the list read before the deletion, which gives the path to look for; it is
  // read again only afterwards.
  EXPECT_FALSE(fs::exists(StringVersUtf8(Store->GetNomFichierBase(Bases[0].Identifiant))));
  Store->RecupererListe(Bases);
  EXPECT_TRUE(Bases.empty());
}

}  // namespace
}  // namespace qv
