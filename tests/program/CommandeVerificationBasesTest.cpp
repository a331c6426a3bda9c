// The maker's comparison images: by the server and by a client, into the data folder's
// "ComparaisonBases/<day>" whatever folder the request names, the command's bytes as a client
// gets them, the server's base as read again from its files under the kind "FICHIER" with the
// current base number kept; only an administrator logged in to change may ask, and a command
// arriving from a connection saves nowhere else and under no other kind; a folder that cannot
// be written to sends the image to a new private temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "admin/OrdreGetStreamBase.h"
#include "core/config/DonneesApplication.h"
#include "core/ordres/ComportementAsynchrone.h"
#include "core/ordres/ComportementLocal.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "verify/comparison/CommandeVerificationBases.h"
#include "store/ListeNetBases.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/ordres/InterlocuteurBouclage.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr Cardinal CAdministrateur = 5;
constexpr Cardinal CConsultation = 7;
constexpr Cardinal CProfesseur = 9;

// A client program on a machine of its own.
class TCommandeClientEssai : public TCommandeEnregistrerBaseClientEtServeur {
 public:
  using TCommandeEnregistrerBaseClientEtServeur::TCommandeEnregistrerBaseClientEtServeur;

 protected:
  String NomMachine() const override { return u"POSTE-CLIENT"; }
};

// The client programs: each command sent to them is kept as its bytes, then processed as the
// client program does.
class TClientsEssai : public TInterlocuteur, public virtual IComportementAsynchrone {
  QV_INTERFACES(TInterlocuteur, IComportementAsynchrone)
 public:
  TClientsEssai() : TInterlocuteur(CGenreClientsComparaison, &TComportementAsynchrone::Instance()) {}
  void ExecuterOrdre(TOrdreReseau* AOrdre, Integer AAutorisations, TRef<IResultat>& AResultat) override {
    AResultat.Vider();
    Autorisations.push_back(AAutorisations);
    Requetes.push_back(TTransportOrdresReseau::EcrireRequete(AOrdre));
    const auto* Recue = dynamic_cast<TCommandeEnregistrerBaseClientEtServeur*>(AOrdre);
    ASSERT_NE(Recue, nullptr);
    const std::unique_ptr<TCommandeClientEssai> Poste(
        Construire<TCommandeClientEssai>(Recue->FDossier, Recue->FNumeroBase, TRef<IInterlocuteur>(), Recue->FGenre));
    TRef<IResultat> Resultat;
    Poste->Executer(&TComportementLocal::Instance(), 0, Resultat);
  }
  std::vector<Integer> Autorisations;
  std::vector<TBytes> Requetes;
};

std::string Machine() {
  char Nom[256] = {};
  ::gethostname(Nom, sizeof Nom - 1);
  return Nom;
}

std::string Jour() {
  const std::time_t Maintenant = std::time(nullptr);
  std::tm T{};
  ::localtime_r(&Maintenant, &T);
  char Texte[16] = {};
  std::strftime(Texte, sizeof Texte, "%Y-%m-%d", &T);
  return Texte;
}

std::set<std::string> Contenu(const fs::path& ADossier) {
  std::set<std::string> Noms;
  std::error_code Erreur;
  for (fs::directory_iterator It(ADossier, Erreur), Fin; !Erreur && It != Fin; It.increment(Erreur))
    Noms.insert(It->path().filename().string());
  return Noms;
}

std::string Octets(const fs::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

// A 4-byte count then the UTF-8 bytes.
void AjouterChaine(TBytes& AOctets, const std::string& ATexte) {
  const Integer Taille = static_cast<Integer>(ATexte.size());
  const Byte* T = reinterpret_cast<const Byte*>(&Taille);
  AOctets.insert(AOctets.end(), T, T + 4);
  AOctets.insert(AOctets.end(), ATexte.begin(), ATexte.end());
}

class VerificationBases : public ::testing::Test {
 protected:
  void SetUp() override {
    FDonneesAvant = DefinirRepertoireDonneesApplication(Utf8VersString((FDossier.Chemin() / "donnees").string()));
    FEnvironnement = std::make_unique<test::TEnvironnementBasesServeur>();
    DeclarerOrdresVerificationBases();
    FEnvironnement->FGestionnaire->EnregistrerInterlocuteur({CGenreClientsComparaison}, TRef<IInterlocuteur>(FClients.get()));
    DefinirControleAdministrateurOrdresBase([](Integer AClient, bool AModification) {
      return AClient == CAdministrateur || (AClient == CConsultation && !AModification);
    });
    TVltNetBaseServeur* Servie = test::TEnvironnementBasesServeur::Servie();
    TRef<IErreur> Erreur;
    fs::create_directories(FDossier.Chemin() / "bases");
    Servie->Creer(Utf8VersString((FDossier.Chemin() / "bases" / "College.vlt").string()), {}, Erreur);
    test::TEnvironnementBasesServeur::Verifier(Erreur);
  }
  void TearDown() override {
    DefinirControleAdministrateurOrdresBase({});
    FEnvironnement->FGestionnaire->ViderInterlocuteurs();
    GetListeBases().Vider();
    FEnvironnement.reset();
    DefinirRepertoireDonneesApplication(FDonneesAvant);
  }
  fs::path DuJour() const { return FDossier.Chemin() / "donnees" / "ComparaisonBases" / Jour(); }
  fs::path Ailleurs() const { return FDossier.Chemin() / "ailleurs"; }
  std::string Image(const std::string& AMachine, const char* AGenre) const {
    return "College_" + AMachine + "_" + AGenre + ".SAV";
  }
  // The request from connection AExpediteur, naming another folder; false when refused.
  bool Demander(Cardinal AExpediteur, bool AAvecImageFichier) {
    const auto Client = Creer<test::TInterlocuteurBouclageEssai>(FTransport, CGenreClientsComparaison, AExpediteur);
    const std::unique_ptr<TOrdreDemanderEnregistrementBaseClientEtServeur> Ordre(
        Construire<TOrdreDemanderEnregistrementBaseClientEtServeur>(Utf8VersString(Ailleurs().string()),
                                                                    TRef<IInterlocuteur>(Client.get()), AAvecImageFichier));
    TRef<IResultat> Resultat;
    try {
      Ordre->Executer(nullptr, 0, Resultat);
    } catch (Exception&) {
      return false;
    }
    return true;
  }
  // A command arriving from connection AExpediteur.
  void Recevoir(Cardinal AExpediteur, const String& ADossier, const String& AGenre) {
    const std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur> Commande(
        Construire<TCommandeEnregistrerBaseClientEtServeur>(ADossier, 0, TRef<IInterlocuteur>(), AGenre));
    TBytes Reponse;
    FTransport.ReceptionOrdre(CGenreClientsComparaison, TTransportOrdresReseau::EcrireRequete(Commande.get()), AExpediteur,
                              Reponse);
  }

  test::DossierTemporaire FDossier;
  String FDonneesAvant;
  std::unique_ptr<test::TEnvironnementBasesServeur> FEnvironnement;
  TRef<TClientsEssai> FClients = Creer<TClientsEssai>();
  TTransportOrdresReseau FTransport;
};

TEST_F(VerificationBases, ImagesDuServeurEtDUnClientDansLeDossierDuJour) {
  SetNumeroBaseCourante(0);
  ASSERT_TRUE(Demander(CAdministrateur, true));
  EXPECT_EQ(Contenu(DuJour()), (std::set<std::string>{Image(Machine(), "MEMOIRE"), Image(Machine(), "FICHIER"),
                                                      Image("POSTE-CLIENT", "MEMOIRE")}));
  EXPECT_FALSE(fs::exists(Ailleurs()));
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  EXPECT_FALSE(EstNetBaseAssignee(1));
  // The base as read again from the file it was just written to holds the same records: only
  // the dates the file keeps may differ.
  const std::string Memoire = Octets(DuJour() / Image(Machine(), "MEMOIRE"));
  const std::string Fichier = Octets(DuJour() / Image(Machine(), "FICHIER"));
  EXPECT_GT(Memoire.size(), 4u);
  EXPECT_EQ(Fichier.size(), Memoire.size());
  EXPECT_NE(Memoire.find("NOMBASEORIGINAL>College<"), std::string::npos);
  EXPECT_NE(Fichier.find("NOMBASEORIGINAL>College<"), std::string::npos);
  // Only the in-memory command goes to the clients, with the special authorisations, carrying
  // the base number, the day's folder and the kind.
  ASSERT_EQ(FClients->Requetes.size(), 1u);
  EXPECT_EQ(FClients->Autorisations, std::vector<Integer>{128});
  TBytes Fin = {0, 0, 0, 0};
  AjouterChaine(Fin, DuJour().string());
  AjouterChaine(Fin, "MEMOIRE");
  const TBytes& Requete = FClients->Requetes[0];
  ASSERT_GE(Requete.size(), Fin.size());
  EXPECT_EQ(TBytes(Requete.end() - static_cast<std::ptrdiff_t>(Fin.size()), Requete.end()), Fin);

  // Without the file image, the in-memory images alone.
  fs::remove_all(DuJour());
  ASSERT_TRUE(Demander(CAdministrateur, false));
  EXPECT_EQ(Contenu(DuJour()), (std::set<std::string>{Image(Machine(), "MEMOIRE"), Image("POSTE-CLIENT", "MEMOIRE")}));
}

TEST_F(VerificationBases, ReserveAUnAdministrateurQuiModifie) {
  for (const Cardinal Refuse : {CConsultation, CProfesseur}) {
    EXPECT_FALSE(Demander(Refuse, true)) << Refuse;
    EXPECT_FALSE(fs::exists(DuJour())) << Refuse;
  }
  EXPECT_TRUE(FClients->Requetes.empty());
  // A command from a connection: refused to a teacher, under another kind, and an
  // administrator's saved in the day's folder whatever folder it names.
  const String Autre = Utf8VersString(Ailleurs().string());
  Recevoir(CProfesseur, Autre, CGenreImageMemoire);
  Recevoir(CAdministrateur, Autre, u"../../MEMOIRE");
  EXPECT_FALSE(fs::exists(DuJour()));
  Recevoir(CAdministrateur, Autre, CGenreImageMemoire);
  EXPECT_EQ(Contenu(DuJour()), std::set<std::string>{Image(Machine(), "MEMOIRE")});
  EXPECT_FALSE(fs::exists(Ailleurs()));
}

TEST_F(VerificationBases, UnDossierInutilisableDonneUnDossierTemporairePrive) {
  const fs::path Temporaire = FDossier.Chemin() / "tmp";
  fs::create_directories(Temporaire);
  const char* Avant = std::getenv("TMPDIR");
  const std::string Ancien = Avant ? Avant : "";
  ::setenv("TMPDIR", Temporaire.c_str(), 1);
  std::ofstream(FDossier.Chemin() / "fichier") << "x";
  const std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur> Commande(Construire<TCommandeEnregistrerBaseClientEtServeur>(
      Utf8VersString((FDossier.Chemin() / "fichier" / "dessous").string()), 0, TRef<IInterlocuteur>(), String(CGenreImageMemoire)));
  TRef<IResultat> Resultat;
  Commande->Executer(&TComportementLocal::Instance(), 0, Resultat);
  if (Avant) ::setenv("TMPDIR", Ancien.c_str(), 1); else ::unsetenv("TMPDIR");
  EXPECT_FALSE(Resultat) << StringVersUtf8(Resultat ? Resultat->GetMessage() : String());
  const std::set<std::string> Dossiers = Contenu(Temporaire);
  ASSERT_EQ(Dossiers.size(), 1u);
  EXPECT_EQ(Dossiers.begin()->rfind("ComparaisonBases", 0), 0u);
  EXPECT_EQ(fs::status(Temporaire / *Dossiers.begin()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(Contenu(Temporaire / *Dossiers.begin()), std::set<std::string>{Image(Machine(), "MEMOIRE")});
  // A base number holding no base: an error, nothing written.
  Commande->FNumeroBase = 7;
  Commande->Executer(&TComportementLocal::Instance(), 0, Resultat);
  EXPECT_TRUE(Resultat);
}

}  // namespace
}  // namespace qv
