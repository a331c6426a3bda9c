// The built program killed by SIGKILL while it converts a previous-year base (held where the new
// archive is built and the old one not yet replaced): the old ".bap" and the catalogue stay whole,
// and the next start still lists the base.
#include "tests/program/AideProgramme.h"

#include <thread>

#include "admin/CommandesTransfertFlux.h"
#include "admin/ConstructeurArchiveAnneePrecedente.h"
#include "admin/ImplGestionBasesAnneesPrecedentes.h"
#include "admin/InfosFluxBaseAnneePrecedente.h"
#include "app/InformationApplication.h"
#include "core/base/Flux.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "tests/support/admin/RepertoiresEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
namespace {

// The store over AFolder, as an application of version AVersion writes it.
TRef<TGestionBasesAnneesPrecedentes> MagasinDans(const fs::path& ADossier, std::initializer_list<Byte> AVersion) {
  const auto Repertoires = Creer<test::TRepertoiresEssai>();
  Repertoires->FChemins[CCodeRepertoireAnneePrecedente] = Utf8VersString(ADossier.string());
  const TRef<IInformationApplication> Application(
      Creer<TInformationApplication>(true, 1, CreerVersion(AVersion, u"VELTRAC"), u"VELTRAC", u" Serveur VELTRAC", u"Serveur",
                                     u"", u"", u"VELTRAC", u"Serveur")
          .get());
  return Creer<TGestionBasesAnneesPrecedentes>(Application, TRef<IInfosAnneeScolaire>(),
                                               TRef<IGestionBasePreparationAnneeSuivante>(), TRef<IInstanciateurBase>(),
                                               TRef<IGestionnaireRepertoire>(Repertoires.get()));
}

// A fixture of its own: Programme is a class of each file that includes its header.
class ProgrammeBasesAnneesPrecedentes : public Programme {};

TEST_F(ProgrammeBasesAnneesPrecedentes, SIGKILLPendantUneConversion) {
  const fs::path Ecole = BaseCreeeParLaCommande([](TVltNetBaseServeur&) {});
  // The program's previous-year folder under the shared folder, holding one base whose catalogue
  // says an older version: reading it converts it.
  fs::path Dossier;
  String Identifiant;
  {
    test::TEnvironnementBasesServeur Environnement;
    const auto Info = Creer<TInformationApplicationVT>();
    Dossier = Racine() / "partage" / "Quorvale" /
              StringVersUtf8(Info->GetTitreApplication() + u"-" + VersionEnChaine(TronquerVersion(Info->GetVersion(), 2), u"-")) /
              "AnneePrecedente";
    TMemoryStream Archive;
    TDateTime Debut = 0, Fin = 0;
    TConstructeurArchiveAnneePrecedente::ConstruireDepuisFichier(&Archive, Utf8VersString(Ecole.string()), nullptr, nullptr,
                                                                 nullptr, Debut, Fin);
    const auto Magasin = MagasinDans(Dossier, {20, 0, 0, 1});
    Magasin->AjouterBase(u"2011/2012", u"", TBytes(Archive.Memory(), Archive.Memory() + Archive.GetSize()), false, 0, 0);
    TArrayInfosBaseAnneePrecedente Liste;
    Magasin->RecupererListe(Liste);
    ASSERT_EQ(Liste.size(), 1u);
    Identifiant = Liste[0].Identifiant;
  }
  const fs::path Bap = Dossier / (StringVersUtf8(Identifiant) + ".bap");
  const fs::path Catalogue = Dossier / "BasesAnneesPrecedentes.xml";
  const std::string Ancienne = Lire(Bap);
  ASSERT_FALSE(Ancienne.empty());

  DeclarerCommandesTransfertFlux();
  auto Demande = std::make_unique<TInfosProductionFluxBaseAnneePrecedente>();
  Demande->Identifiant = Identifiant;
  const TBytes Requete = essai::TEnvironnementServeurEssai::RequeteOrdre<TCommandeDemanderInfosFlux>(std::move(Demande));
  const fs::path Point = Racine() / "point-arret-conversion";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_CONVERSION_BAP=" + Point.string()};
  const size_t Deja = Demarrages();
  const pid_t Service = Lancer({"-svc"}, "service1.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(Deja + 1)) << Lire(Racine() / "service1.txt");
  // The supervisor asks for the base; the program stops in the conversion and never answers.
  std::thread Demandeur([&] {
    try {
      essai::TClientEssaiServeur Client;
      Client.Connecter(FPortTcp);
      LoguerSuperviseur(Client, "motdepas");
      Client.Requete(u"TCommandeDemanderInfosFlux", Requete, CGenreInterlocuteurProgrammes);
    } catch (...) {
      // The connection ends with the program.
    }
  });
  const bool Arrete = Jusqua([&] { return fs::exists(Point); });
  ::kill(Service, SIGKILL);
  Demandeur.join();
  Attendre(Service);
  ASSERT_TRUE(Arrete) << Lire(Racine() / "service1.txt");
  EXPECT_EQ(Lire(Bap), Ancienne);
  // The catalogue (which the start wrote again) still lists the base at its older version.
  {
    test::TEnvironnementBasesServeur Environnement;
    TArrayInfosBaseAnneePrecedente Liste;
    MagasinDans(Dossier, {21, 0, 0, 15})->RecupererListe(Liste);
    ASSERT_EQ(Liste.size(), 1u);
    EXPECT_EQ(Liste[0].Identifiant, Identifiant);
    EXPECT_EQ(Liste[0].NoVersion, 20u);
    EXPECT_EQ(Liste[0].Empreinte, EmpreinteFichier(Utf8VersString(Bap.string())));
  }
  std::vector<std::string> Restes;
  for (const auto& E : fs::directory_iterator(Dossier))
    if (E.path() != Bap && E.path() != Catalogue && !E.is_directory()) Restes.push_back(E.path().filename().string());
  EXPECT_TRUE(Restes.empty()) << Restes.front();

  // The next start lists it, its archive whole.
  FEnvironnementEnPlus.clear();
  const pid_t Suivant = Lancer({"-svc"}, "service2.txt");
  ASSERT_GT(Suivant, 0);
  ASSERT_TRUE(AttendreDemarrages(Deja + 2)) << Lire(Racine() / "service2.txt");
  ASSERT_EQ(::kill(Suivant, SIGTERM), 0);
  EXPECT_EQ(Attendre(Suivant), 0) << Lire(Racine() / "service2.txt");
  EXPECT_NE(Lire(Catalogue).find(StringVersUtf8(Identifiant)), std::string::npos);
  EXPECT_NO_THROW(VerifierArchiveAnneePrecedente(Lire(Bap), LimitesArchiveAnneePrecedente()));
  test::TEnvironnementBasesServeur Environnement;
  TArrayInfosBaseAnneePrecedente Liste;
  MagasinDans(Dossier, {21, 0, 0, 15})->RecupererListe(Liste);
  ASSERT_EQ(Liste.size(), 1u);
  EXPECT_EQ(Liste[0].Identifiant, Identifiant);
  EXPECT_EQ(Liste[0].NoVersion, 20u);
}

// Without a shared folder the program may write into (none set; a file in place of the folder,
// as a folder of root's is to another user), the catalogue of previous-year bases goes into the
// data folder: nothing lands in the working folder, and the program starts and stops as usual.
TEST_F(ProgrammeBasesAnneesPrecedentes, CatalogueDansLeDossierDeDonneesSansPartage) {
  const fs::path Fichier = Racine() / "un-fichier";
  std::ofstream(Fichier) << "x";
  FDossierCourant = Racine() / "courant";
  for (const std::string& Partage : {std::string(), Fichier.string()}) {
    SCOPED_TRACE(Partage);
    fs::remove_all(Racine() / "donnees");
    fs::create_directories(FDossierCourant);
    FEnvironnementEnPlus = {"QV_DOSSIER_PARTAGE=" + Partage};
    EXPECT_EQ(PremierPlanJusquaSIGINT("premier-plan.txt"), 0) << Lire(Racine() / "premier-plan.txt");
    EXPECT_TRUE(fs::is_empty(FDossierCourant));
    const std::string Catalogue =
        Lire(Racine() / "donnees" / "Quorvale" / "AnneePrecedente" / "BasesAnneesPrecedentes.xml");
    EXPECT_NE(Catalogue.find("BASESANNEESPRECEDENTES"), std::string::npos) << Catalogue;
    EXPECT_EQ(Lire(Fichier), "x");
  }
}

}  // namespace
}  // namespace qv
