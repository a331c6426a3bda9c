// quorvale-galerie --photos DIR [--jeu NOM]: writes into DIR one PNG picture of each control of
// the administration window in each of its states, drawn with the program's skin in the colour
// set NOM ("Souris" by default). Exit status 0 when every picture was written, 2 on a wrong
// command line, 1 otherwise.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/base/Unicode.h"
#include "program/ihm/Galerie.h"
#include "ui/widgets/DemarrageQt.h"

namespace {
int Usage(const char* AMessage) {
  std::fprintf(stderr, "%s\nusage : quorvale-galerie --photos DOSSIER [--jeu NOM]\n", AMessage);
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string Dossier, Jeu;
  for (int I = 1; I < argc; ++I) {
    const bool Suivant = I + 1 < argc;
    if (std::strcmp(argv[I], "--photos") == 0 && Suivant)
      Dossier = argv[++I];
    else if (std::strcmp(argv[I], "--jeu") == 0 && Suivant)
      Jeu = argv[++I];
    else
      return Usage((std::string("argument inattendu : ") + argv[I]).c_str());
  }
  if (Dossier.empty()) return Usage("--photos manque");
  QApplication Application(argc, argv);
  qv::DemarrerAffichageQt();
  const qv::TResultatGalerie R = qv::EcrireGalerie(Dossier, qv::Utf8VersString(Jeu));
  qv::ArreterAffichageQt();
  if (!R.Reussi) {
    std::fprintf(stderr, "%s\n", qv::StringVersUtf8(R.Erreur).c_str());
    return 1;
  }
  std::printf("%zu images dans %s\n", R.Fichiers.size(), Dossier.c_str());
  return 0;
}
