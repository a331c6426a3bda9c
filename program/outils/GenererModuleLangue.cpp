// Writes, into the folder given, the French language module "francais.lng" and the Config.lng
// that names it as the default: the program's texts are French already, so the module carries
// only its locale (1036). The build runs it beside the program.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/Flux.h"
#include "core/systeme/ModulesRessources.h"
#include "core/base/Unicode.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <dossier>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path Dossier(argv[1]);
    std::filesystem::create_directories(Dossier);
    const std::string Chaines =
        "<chaines><chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1036</chaine></chaines>";
    {
      qv::TFileStream F(qv::Utf8VersString((Dossier / "francais.lng").string()), qv::fmCreate);
      qv::EcrireModuleDeRessources(F, {{"CHAINES", qv::TBytes(Chaines.begin(), Chaines.end())}});
    }
    std::ofstream(Dossier / "Config.lng", std::ios::binary | std::ios::trunc) << "Defaut=francais.lng\r\n";
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s\n", E.what());
    return 1;
  }
  return 0;
}
