// Program entry: the modules start, the server application runs, the modules end.
#include <vector>

#include "program/Modules.h"
#include "core/base/Unicode.h"

int main(int argc, char** argv) {
  std::vector<qv::String> Parametres;
  for (int I = 0; I < argc; ++I) Parametres.push_back(qv::Utf8VersString(argv[I]));
  return qv::ExecuterProgramme(std::move(Parametres));
}
