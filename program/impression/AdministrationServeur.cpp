// The server's administration command (program/CommandeAdministration.h), with its printed lists
// (CommandeImprimerListe.h).
#include <vector>

#include "core/base/Unicode.h"
#include "program/CommandeAdministration.h"
#include "program/impression/CommandeImprimerListe.h"

int main(int argc, char** argv) {
  std::vector<qv::String> Parametres;
  for (int I = 0; I < argc; ++I) Parametres.push_back(qv::Utf8VersString(argv[I]));
  return qv::ExecuterCommandeAdministration(std::move(Parametres), qv::ExecuterImprimerListe);
}
