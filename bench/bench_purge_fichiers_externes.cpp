// The obsolete external files' purge (IServiceFichierExterne::SupprimerFichiersObsoletes) over one
// genre's root holding 20,000 files in 200 folders, 19,000 of them described by articles of the
// external files' table, beside the least the same work needs: a plain recursive walk of the
// root looking each relative path up in a hash set of the described ones and deleting the others.
// Both delete the same 1,000 files (put back before the second run) and leave the 19,000
// described ones; the report prints both times and the ratio purge / plain walk, from one run. In
// the small mode ("--petit"), 20 folders (2,000 files).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_set>
#include <unistd.h>

#include "bench/AideBanc.h"
#include "bench/ModePetit.h"
#include "core/systeme/QVPath.h"
#include "school/services/communication/ImplServiceCP_FichierExterne.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"
#include "tests/support/school/tables/core/AideConfigurationFichiersExternes.h"

using namespace qv;
using namespace qv::banc;

namespace {

namespace fs = std::filesystem;

int KDossiers = 200;  // set first in main (fewer in the small mode)
constexpr int KParDossier = 100, KDecritsParDossier = 95;
constexpr Cardinal KGenre = 2;

class TConfigurationBanc : public TConfigurationFichierExterne {
 public:
  explicit TConfigurationBanc(const String& ARacine) {
    FRepertoireRacinePrincipal = ARacine;
    AjouterGenre(KGenre, u"lettres", String(), {OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes});
  }
};

std::string NomRelatif(int ADossier, int AFichier) {
  return "classe" + std::to_string(ADossier) + "/lettre" + std::to_string(AFichier) + ".rtf";
}

// The undescribed files (the last of each folder), written again.
void EcrireNonDecrits(const fs::path& ARacine) {
  for (int D = 0; D < KDossiers; ++D)
    for (int F = KDecritsParDossier; F < KParDossier; ++F) std::ofstream(ARacine / NomRelatif(D, F)) << "x";
}

// Every described file is there, no other one (AApresSuppression), or every file.
void Verifier(const fs::path& ARacine, const char* AQui, bool AApresSuppression = true) {
  size_t Nombre = 0;
  for (const fs::directory_entry& E : fs::recursive_directory_iterator(ARacine))
    if (E.is_regular_file()) ++Nombre;
  if (!AApresSuppression) {
    if (Nombre != size_t(KDossiers) * KParDossier) Echec(std::string(AQui) + " : " + std::to_string(Nombre) + " fichiers");
    return;
  }
  bool Complet = Nombre == size_t(KDossiers) * KDecritsParDossier;
  for (int D = 0; D < KDossiers && Complet; ++D)
    Complet = fs::exists(ARacine / NomRelatif(D, 0)) && fs::exists(ARacine / NomRelatif(D, KDecritsParDossier - 1)) &&
              !fs::exists(ARacine / NomRelatif(D, KDecritsParDossier));
  if (!Complet) Echec(std::string(AQui) + " : " + std::to_string(Nombre) + " fichiers restent");
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KDossiers = 20;
  char Modele[] = "/tmp/bench-purge-fichiers-XXXXXX";
  if (!mkdtemp(Modele)) Echec("mkdtemp");
  const fs::path Dossier = Modele;
  const fs::path Racine = Dossier / "lettres";
  std::error_code E;

  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  test::TEnvironnementServices Env(Base.get());
  TXiFichierExterne& Table = *Base->Table<TXiFichierExterne>();
  test::TInstanciateurConfigurationEssai::Installer<TConfigurationBanc>(Table, qv::detail::DepuisCheminSysteme(Dossier));
  const TRef<TServiceCPFichierExterne> Service = Creer<TServiceCPFichierExterne>(&Env.FListe, nullptr, Base.get());

  Cardinal Ident = 0;
  std::unordered_set<std::string> Decrits;
  for (int D = 0; D < KDossiers; ++D) {
    fs::create_directories(Racine / ("classe" + std::to_string(D)));
    for (int F = 0; F < KParDossier; ++F) {
      const std::string Nom = NomRelatif(D, F);
      std::ofstream(Racine / Nom) << "x";
      if (F >= KDecritsParDossier) continue;
      Decrits.insert(Nom);
      test::ArticleEssai<TXiFichierExterne>(*Base, Ident, [&](TypeFichierExterne& A) {
        A.Genre = KGenre;
        // Stored names keep "\" between their folders.
        A.CheminRelatif = Utf8VersString("classe" + std::to_string(D) + "\\lettre" + std::to_string(F) + ".rtf");
        A.Taille = 1;
      });
    }
  }

  // Both runs start from folders just walked (untimed), their entries in the system's caches.
  Verifier(Racine, "préparation", false);
  const auto DebutPurge = TChrono::now();
  Service->SupprimerFichiersObsoletes();
  const double Purge = Secondes(DebutPurge);
  Verifier(Racine, "purge");

  EcrireNonDecrits(Racine);
  Verifier(Racine, "préparation", false);
  const auto DebutSimple = TChrono::now();
  const size_t Prefixe = Racine.string().size() + 1;
  for (fs::recursive_directory_iterator I(Racine), Fin; I != Fin; ++I) {
    if (!I->is_regular_file()) continue;
    if (!Decrits.count(I->path().string().substr(Prefixe))) fs::remove(I->path(), E);
  }
  const double Simple = Secondes(DebutSimple);
  Verifier(Racine, "parcours simple");

  fs::remove_all(Dossier, E);
  std::printf("Purge des fichiers obsolètes : %d fichiers dans %d dossiers, %d décrits, %d supprimés\n",
              KDossiers * KParDossier, KDossiers, KDossiers * KDecritsParDossier,
              KDossiers * (KParDossier - KDecritsParDossier));
  std::printf("  SupprimerFichiersObsoletes        %8.1f ms\n", Purge * 1000);
  std::printf("  parcours simple + table de hachage %8.1f ms\n", Simple * 1000);
  std::printf("  rapport purge / parcours simple    %8.2f\n", Purge / Simple);
  return 0;
}
