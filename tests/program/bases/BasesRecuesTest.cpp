// Whole bases received from a client: only a logged-in administrator's replaces the served base,
// which keeps the server's backup and archive settings and is written to its file, the old file
// kept as ".bak"; an unreadable one disconnects its sender and leaves the served base as it was.
// The external-file changes that follow a base stay under the root folder of their kind.
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "AideBaseServie.h"
#include "admin/transfers/GestionFluxNetBase.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "net/Trame.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {
namespace test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<TBinaryFormatter> AvecTailles(TStream* AFlux) {
  return std::unique_ptr<TBinaryFormatter>(Construire<TBinaryFormatterWithSize>(&TEncoding::UTF8(), true, AFlux));
}

// The external-file changes: deletions (kind, path), then creations (kind, path, content).
TBytes Changements(const std::vector<std::pair<Cardinal, String>>& ASuppressions,
                   const std::vector<std::tuple<Cardinal, String, std::string>>& ACreations) {
  TMemoryStream Flux;
  auto F = AvecTailles(&Flux);
  F->EcrireInteger(static_cast<Integer>(ASuppressions.size()));
  for (const auto& [Genre, Chemin] : ASuppressions) {
    F->EcrireCardinal(Genre);
    F->EcrireChaine(Chemin);
  }
  F->EcrireInteger(static_cast<Integer>(ACreations.size()));
  for (const auto& [Genre, Chemin, Contenu] : ACreations) {
    F->EcrireCardinal(Genre);
    F->EcrireChaine(Chemin);
    TMemoryStream C;
    C.Write(Contenu.data(), static_cast<Int64>(Contenu.size()));
    F->EcrireFluxAvecTaille(&C);
  }
  return Flux.Octets();
}

std::string Contenu(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}
void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
  fs::create_directories(AChemin.parent_path());
  std::ofstream(AChemin, std::ios::binary) << AContenu;
}

TypeParametresArchivageVeltrac Archivage(const char16_t* ARepertoire) {
  TypeParametresArchivageVeltrac A;
  A.ArchivageActif = true;
  A.RepertoireArchivage = ARepertoire;
  return A;
}
TypeParametresSauvegarde Sauvegarde(const char16_t* ARepertoire) {
  TypeParametresSauvegarde S;
  S.SauvegardeActive = true;
  S.RepertoireSauvegarde = ARepertoire;
  return S;
}
void Regler(TBaseXiVlt& AXi, const char16_t* AIndicatif, const char16_t* AArchives, const char16_t* ASauvegardes) {
  AXi.Parametres<TParametresContact>()->SetIndicatifTelephonique(AIndicatif);
  AXi.Parametres<TParametresTachesAuto>()->SetParametresArchivage(Archivage(AArchives));
  AXi.Parametres<TParametresTachesAuto>()->SetParametresSauvegarde(Sauvegarde(ASauvegardes));
}

class BasesRecues : public BaseServieTest {
 protected:
  void SetUp() override {
    BaseServieTest::SetUp();
    FRacine = FDossier.Chemin() / "externes";
    // Import reports (8) under "rapports", no other kind.
    FConfiguration = Creer<TConfigurationFichierExterne>();
    FConfiguration->AjouterGenre(8, detail::DepuisCheminSysteme(FRacine / "rapports"));
    FFichiers.SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateur>(TRef<IConfigurationFichierExterne>(FConfiguration.get())).get()));
  }
  // The configuration above, for a table.
  class TInstanciateur : public TInstanciateurConfigurationFichierExterne {
   public:
    explicit TInstanciateur(TRef<IConfigurationFichierExterne> AConfiguration)
        : TInstanciateurConfigurationFichierExterne(nullptr), FConfiguration(std::move(AConfiguration)) {}

   protected:
    TRef<IConfigurationFichierExterne> InstancierConfiguration() override { return FConfiguration; }

   private:
    TRef<IConfigurationFichierExterne> FConfiguration;
  };
  // The served base with the server's settings, and a client's copy with its own, read into the
  // stream that the client sends (the external-file changes after it when given).
  TBytes FluxClient(const TBytes* AChangements = nullptr) {
    CreerBaseServie([](TBaseXiVlt& X) { Regler(X, u"+33", u"/srv/archives", u"/srv/sauvegardes"); });
    XiServie().Table<TXiFichierExterne>()->SetInstanciateurConfiguration(TRef<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateur>(TRef<IConfigurationFichierExterne>(FConfiguration.get())).get()));
    TBaseVltSeule Client;
    TRef<IErreur> Erreur;
    const String NomClient = FDossier.Fichier("client.vlt");
    fs::remove(detail::CheminSysteme(NomClient));
    Client.FNet->Creer(NomClient, {}, Erreur);
    VerifierErreur(Erreur, u"Création du client");
    Regler(Client.Xi(), u"+262", u"/client/archives", u"/client/sauvegardes");
    Client.FNet->Ecrire(nullptr, nullptr, Erreur);
    VerifierErreur(Erreur, u"Écriture du client");
    TMemoryStream Flux;
    auto F = AvecTailles(&Flux);
    Client.FNet->EcrireFichiersDansFlux(F.get(), false);
    if (AChangements) {
      TMemoryStream C;
      C.Write(AChangements->data(), static_cast<Int64>(AChangements->size()));
      F->EcrireFluxAvecTaille(&C);
    }
    return Flux.Octets();
  }
  void Exploiter(Integer AClient, const TBytes& AOctets, bool AAvecFichiersExternes = false) {
    TInfosExploitationFluxNetBase Infos;
    Infos.SansCompression = 1;
    Infos.AvecFichiersExternes = AAvecFichiersExternes;
    TMemoryStream Flux;
    Flux.Write(AOctets.data(), static_cast<Int64>(AOctets.size()));
    Flux.SetPosition(0);
    Creer<TGestionExploitationFluxNetBaseVLT>()->Exploiter(AClient, &Infos, &Flux);
  }
  static String Indicatif(TBaseXiVlt& AXi) { return AXi.Parametres<TParametresContact>()->GetIndicatifTelephonique(); }

  fs::path FRacine;
  TRef<TConfigurationFichierExterne> FConfiguration;
  TXiFichierExterne FFichiers;
};

TEST_F(BasesRecues, LaBaseDUnAdministrateurRemplaceLaBaseServieQuiGardeSesReglagesEtEstSurLeDisque) {
  for (const Integer Connexion : {7, 9}) {  // the supervisor, an administrator of the profile
    SCOPED_TRACE(Connexion);
    const TBytes Flux = FluxClient();
    const TBytes Ancien = LireOctetsFichier(FNom);
    Exploiter(Connexion, Flux);

    EXPECT_EQ(Indicatif(XiServie()), u"+262");
    const TParametresTachesAuto& Taches = *XiServie().Parametres<TParametresTachesAuto>();
    EXPECT_EQ(Taches.GetParametresArchivage().RepertoireArchivage, u"/srv/archives");
    EXPECT_EQ(Taches.GetParametresSauvegarde().RepertoireSauvegarde, u"/srv/sauvegardes");
    EXPECT_TRUE(FServeur->Deconnexions.empty());
    // The old file kept beside, the received base with the server's settings in the file.
    EXPECT_EQ(LireOctetsFichier(ChangeFileExt(FNom, u".bak")), Ancien);
    TBaseVltSeule Relue;
    TRef<IErreur> Erreur;
    Relue.FNet->Ouvrir(FNom, {GOF_LectureSeule}, Erreur);
    VerifierErreur(Erreur, u"Relecture");
    EXPECT_EQ(Indicatif(Relue.Xi()), u"+262");
    EXPECT_EQ(Relue.Xi().Parametres<TParametresTachesAuto>()->GetParametresArchivage().RepertoireArchivage,
              u"/srv/archives");
    EXPECT_EQ(Relue.Xi().Parametres<TParametresTachesAuto>()->GetParametresSauvegarde().RepertoireSauvegarde,
              u"/srv/sauvegardes");
    Relue.FNet.reset();
    LibererNetBase(0);
    fs::remove(detail::CheminSysteme(FNom));
    fs::remove(detail::CheminSysteme(ChangeFileExt(FNom, u".bak")));
  }
}

TEST_F(BasesRecues, LaBaseDUnAutreQuUnAdministrateurConnecteEstRefusee) {
  const TBytes Flux = FluxClient();
  const TBytes Ancien = LireOctetsFichier(FNom);
  TypeClientIP NonConnecte = Client(10, FAdmin);
  NonConnecte.Statut = NonAutorise;
  FServeur->Clients.push_back(NonConnecte);
  TypeClientIP Consultation = Client(11, FAdmin);
  Consultation.Statut = AutoriseConsult;
  FServeur->Clients.push_back(Consultation);
  // A standard user, not logged in, an administrator logged in for consultation, unknown.
  for (const Integer Connexion : {8, 10, 11, 42}) {
    SCOPED_TRACE(Connexion);
    EXPECT_THROW(Exploiter(Connexion, Flux), EExceptionGestionFlux);
    EXPECT_EQ(Indicatif(XiServie()), u"+33");
  }
  EXPECT_EQ(LireOctetsFichier(FNom), Ancien);
  EXPECT_FALSE(fs::exists(detail::CheminSysteme(ChangeFileExt(FNom, u".bak"))));
  EXPECT_TRUE(FServeur->Deconnexions.empty());
}

TEST_F(BasesRecues, UneBaseIllisibleDeconnecteSonEmetteurEtLaBaseServieEstRelue) {
  TBytes Flux = FluxClient();
  const TBytes Ancien = LireOctetsFichier(FNom);
  Flux.resize(Flux.size() / 2);
  EXPECT_ANY_THROW(Exploiter(9, Flux));
  EXPECT_EQ(FServeur->Deconnexions,
            (std::vector<std::pair<Integer, TypeModeDeconnexionApplicatif>>{{9, MDA_DeconnexionParAdministrateur}}));
  ASSERT_TRUE(GetNetBaseParNumero(0)->EstChargee());
  EXPECT_EQ(Indicatif(XiServie()), u"+33");
  EXPECT_EQ(XiServie().Parametres<TParametresTachesAuto>()->GetParametresArchivage().RepertoireArchivage, u"/srv/archives");
  EXPECT_EQ(LireOctetsFichier(FNom), Ancien);
  EXPECT_FALSE(fs::exists(detail::CheminSysteme(ChangeFileExt(FNom, u".bak"))));
}

TEST_F(BasesRecues, LesFichiersExternesSuiventLaBaseQuandLaDescriptionLAnnonce) {
  const TBytes C = Changements({}, {{8, u"import\\rapport.txt", "rapport"}});
  for (const bool Annonce : {false, true}) {
    SCOPED_TRACE(Annonce);
    fs::remove_all(FRacine);
    Exploiter(9, FluxClient(&C), Annonce);
    EXPECT_EQ(fs::exists(FRacine / "rapports" / "import" / "rapport.txt"), Annonce);
    EXPECT_EQ(Indicatif(XiServie()), u"+262");
    LibererNetBase(0);
    fs::remove(detail::CheminSysteme(FNom));
  }
}

// The transfer manager inflates the stream received in chunks, hands it to the manager that
// accepts it, then ends the transfer: every client is told that the exclusive mode ends.
TEST_F(BasesRecues, LeGestionnaireDeTransfertRemetLeFluxDecompresseAuGestionnaireQuiLAccepte) {
  const TBytes C = Changements({}, {{8, u"r.txt", "r"}});
  const TBytes Clair = FluxClient(&C);
  uLongf Taille = compressBound(Clair.size());
  TBytes Compresse(Taille);
  ASSERT_EQ(compress2(Compresse.data(), &Taille, Clair.data(), Clair.size(), 6), Z_OK);
  Compresse.resize(Taille);
  const auto Description = [] {
    auto Infos = std::make_unique<TInfosExploitationFluxNetBase>();
    Infos->AvecFichiersExternes = true;
    return Infos;
  };
  // The stream sent in two chunks, the second first; its end.
  const auto Envoyer = [&](IGestionnaireTransfertFluxServeur& T, Integer AClient, const TBytes& AOctets) {
    const Cardinal Ident = T.EnvoyerInfosFlux(AClient, Description(), static_cast<Int64>(AOctets.size()));
    const Cardinal Moitie = static_cast<Cardinal>(AOctets.size() / 2);
    T.EnvoyerFlux(AClient, Ident, Moitie, AOctets.data() + Moitie, static_cast<Cardinal>(AOctets.size()) - Moitie);
    T.EnvoyerFlux(AClient, Ident, 0, AOctets.data(), Moitie);
    T.SignalerTransfertFluxTermine(AClient, Ident, true);
  };

  const auto Transfert = Creer<TGestionnaireTransfertFluxServeur>();
  EXPECT_THROW(Envoyer(*Transfert, 9, Compresse), EExceptionGestionFlux);  // no manager yet
  Transfert->AjouterGestionFlux(TRef<IGestionFlux>(Creer<TGestionExploitationFluxNetBaseVLT>().get()));
  const auto Infos = Description();
  EXPECT_THROW(Transfert->GestionFluxDe(Infos.get(), TF_Production), EExceptionGestionFlux);
  TInfosFlux Autre;
  EXPECT_THROW(Transfert->GestionFluxDe(&Autre, TF_Exploitation), EExceptionGestionFlux);
  EXPECT_EQ(Transfert->GestionFluxDe(Infos.get(), TF_Exploitation)->GetNom(), u"TGestionExploitationFluxNetBaseVLT");

  // Another than an administrator is refused before the stream is inflated: bytes that are no
  // compressed stream give the refusal, not an inflation error.
  try {
    Envoyer(*Transfert, 8, TBytes(64, 0x5A));
    ADD_FAILURE() << "stream of a standard user accepted";
  } catch (const EExceptionGestionFlux& E) {
    EXPECT_EQ(E.Message(), Texte(SBaseRecueReserveeAdministrateurs));
  }
  EXPECT_EQ(Transfert->NombreTransferts(), 0);
  Envoyer(*Transfert, 9, Compresse);
  EXPECT_EQ(Indicatif(XiServie()), u"+262");
  EXPECT_EQ(Contenu(FRacine / "rapports" / "r.txt"), "r");
  EXPECT_TRUE(FServeur->ValidationModeExclusif);
}

// Deletions and creations under the kind's root, counted; paths leaving the root and unknown
// kinds refused and not counted; a stream cut short keeps what was applied.
TEST_F(BasesRecues, LesChangementsDeFichiersExternesRestentSousLaRacineDeLeurGenre) {
  const fs::path Racine = FRacine / "rapports";
  const fs::path Dehors = FDossier.Chemin() / "dehors";
  Ecrire(Racine / "vieux.txt", "v");
  Ecrire(Racine / "remplace.txt", "ancien");
  Ecrire(Dehors / "x.txt", "x");
  Ecrire(Dehors / "secret.txt", "s");
  fs::create_directory_symlink(Dehors, Racine / "lien");
  fs::create_symlink(Dehors / "x.txt", Racine / "lienfichier.txt");

  const TBytes Octets = Changements(
      {{8, u"vieux.txt"}, {8, u"absent.txt"}, {8, u"../dehors/x.txt"}, {8, u"lien/secret.txt"}, {3, u"vieux.txt"},
       {8, detail::DepuisCheminSysteme(Dehors / "x.txt")}},
      {{8, u"sous/dossier/nouveau.txt", "n"}, {8, u"remplace.txt", "nouveau"}, {8, u"..\\dehors\\y.txt", "y"},
       {8, u"lien/z.txt", "z"}, {8, detail::DepuisCheminSysteme(Dehors / "w.txt"), "w"}, {8, u"", "e"},
       {8, u"lienfichier.txt", "l"}, {2, u"inconnu.txt", "i"}});
  TMemoryStream Flux;
  Flux.Write(Octets.data(), static_cast<Int64>(Octets.size()));
  Flux.SetPosition(0);
  EXPECT_EQ(TGestionTransactionnelFichierExterneServeur(nullptr, &FFichiers).Commit(Flux), 3u);

  EXPECT_FALSE(fs::exists(Racine / "vieux.txt"));
  EXPECT_EQ(Contenu(Racine / "sous" / "dossier" / "nouveau.txt"), "n");
  EXPECT_EQ(Contenu(Racine / "remplace.txt"), "nouveau");
  EXPECT_EQ(Contenu(Dehors / "x.txt"), "x");
  EXPECT_EQ(Contenu(Dehors / "secret.txt"), "s");
  for (const char* Absent : {"y.txt", "z.txt", "w.txt"}) EXPECT_FALSE(fs::exists(Dehors / Absent)) << Absent;
  EXPECT_FALSE(fs::exists(Racine / "inconnu.txt"));
  EXPECT_TRUE(fs::is_symlink(Racine / "lienfichier.txt"));

  // Nothing to do gives 0; a stream cut in the creations keeps the deletion already made.
  const TBytes Vide = Changements({}, {});
  TMemoryStream FluxVide;
  FluxVide.Write(Vide.data(), static_cast<Int64>(Vide.size()));
  FluxVide.SetPosition(0);
  EXPECT_EQ(TGestionTransactionnelFichierExterneServeur(nullptr, &FFichiers).Commit(FluxVide), 0u);
  Ecrire(Racine / "encore.txt", "e");
  TBytes Coupe = Changements({{8, u"encore.txt"}}, {{8, u"jamais.txt", "jamais"}});
  Coupe.resize(Coupe.size() - 3);
  TMemoryStream FluxCoupe;
  FluxCoupe.Write(Coupe.data(), static_cast<Int64>(Coupe.size()));
  FluxCoupe.SetPosition(0);
  EXPECT_EQ(TGestionTransactionnelFichierExterneServeur(nullptr, &FFichiers).Commit(FluxCoupe), 1u);
  EXPECT_FALSE(fs::exists(Racine / "encore.txt"));
  EXPECT_FALSE(fs::exists(Racine / "jamais.txt"));
}

}  // namespace
}  // namespace test
}  // namespace qv
