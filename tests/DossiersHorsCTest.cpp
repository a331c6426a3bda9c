// A test or benchmark executable run by hand, outside CTest, points the user's and the machine's
// folders at a new temporary folder of its own before its cases run, as CTest points them into
// the build's scratch folder (cmake/Quorvale.cmake): the programs' defaults are the real folders
// (the data folder under ~/.local/share, the settings under ~/.config, /var/lib, /run/lock), and
// a run by hand left there the served bases' documents, letters, photos and pictures.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct TDossiersHorsCTest {
  TDossiersHorsCTest() {
    if (std::getenv("QV_TEST_TMP")) return;  // CTest's folders
    std::error_code Erreur;
    std::string Racine = (std::filesystem::temp_directory_path(Erreur) / "quorvale-essais.XXXXXX").string();
    if (Erreur || !mkdtemp(Racine.data())) {
      std::fprintf(stderr, "Pas de dossier temporaire : les dossiers de l'utilisateur servent tels quels.\n");
      return;
    }
    for (const char* Nom : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                            "QV_DOSSIER_PARTAGE", "QV_DOSSIER_VERROUS", "TMPDIR"}) {
      std::string Sous;
      for (const char* C = Nom; *C; ++C) Sous += static_cast<char>(*C >= 'A' && *C <= 'Z' ? *C + 32 : *C);
      const std::filesystem::path Dossier = std::filesystem::path(Racine) / Sous;
      std::filesystem::create_directories(Dossier, Erreur);
      setenv(Nom, Dossier.c_str(), 1);
    }
    setenv("QV_TEST_TMP", Racine.c_str(), 1);
    std::fprintf(stderr, "Hors de CTest : dossiers de l'utilisateur et de la machine sous %s\n", Racine.c_str());
  }
};

const TDossiersHorsCTest GDossiersHorsCTest;

}  // namespace
