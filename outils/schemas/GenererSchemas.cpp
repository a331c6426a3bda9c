// The schema generator: reads one table's schema (<Table>.schema, beside the table's code) and
// writes what is repeated for every table, so that the table's own sources keep only its rules;
// given --service, a school service's declaration (GenererServices.cpp), and --interface, the interface
// it writes into a lower folder; given --parametres, a
// parameter class's declaration (GenererParametres.cpp); given --blocs, the declaration of a unit's
// parameter blocks (GenererBlocsParametres.cpp).
//
//   qv-generer-schemas <schema> <shown name> [--xi <folder> <include path> [--entete]]
//                      [--net <folder> <unit> <include path> <table header> <stored base header>]
//                      [--fabrique <folder> <table header>]
//   qv-generer-schemas <declaration> <shown name> --service ...
//   qv-generer-schemas <declaration> <shown name> --interface <folder> <include path> [--espace <namespace>]
//   qv-generer-schemas <declaration> <shown name> --parametres <folder> <include path>
//   qv-generer-schemas <declaration> <shown name> --blocs <folder> <include path>
//
// The languages, their statements with an example each, and what each option writes:
// outils/schemas/README.md. The written files depend only on their sources, so that two runs give
// the same bytes. Errors are printed "<file>:<line>: error: <message>" and the program exits with 1.
//
// The parts: Modele.h (the schema's model and its queries, Modele.cpp), Lecture.cpp (one routine
// a statement, through the table of statements), Verification.cpp (the checks of a whole schema),
// Ecriture.h (Ecriture.cpp: what the written parts share; EcritureXi.cpp, --xi; EcritureNet.cpp,
// --net); GenererServices.cpp reads and writes the services' declarations.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Ecriture.h"
#include "Generation.h"
#include "Modele.h"

using namespace qv_generation;
using namespace qv_schemas;

namespace {

// The school base's form of a table another stored base holds ('stocke-ecole'): the same record
// under the school's stored table and instantiator, its one current layout renamed, from one
// version whatever the product, the fields the other base sets on reading left untouched.
TSchema SchemaEcole(const TSchema& S) {
  TSchema E = S;
  E.BaseStockee = "TNetXiDor";
  E.EnteteBaseStockee.clear();
  E.SansInstanciateur = false;
  E.Apparitions = {{"*", S.ApparitionEcole}};
  E.NomInstanciateur = "TInstanciateur" + S.Nom + "Ecole";
  E.Layouts.clear();
  for (const TLayout& Y : S.Layouts)
    if (Y.Courant()) {
      E.Layouts.push_back(Y);
      E.Layouts.back().Classe = S.ClasseEcole;
    }
  for (TChamp& C : E.Champs) C.ValeurLue.clear();
  return E;
}

}  // namespace

void GenererService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                    const std::string& AUnite, const std::string& AChemin, const std::string& AFormeCommune,
                    const std::string& AEspace);
void GenererInterfaceService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                             const std::string& AUnite, const std::string& AChemin, const std::string& AEspace);
void GenererDroitsService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                          const std::string& AUnite);
void GenererParametres(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                       const std::string& AUnite, const std::string& AChemin);
void GenererBlocsParametres(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                            const std::string& AUnite, const std::string& AChemin);

int main(int argc, char** argv) {
  const std::vector<std::string> A(argv, argv + argc);
  auto Usage = [&] {
    std::fprintf(stderr,
                 "usage: %s <schema> <shown name> [--xi <folder> <include path> [--entete]] "
                 "[--net <folder> <unit> <include path> <table header> <stored base header>] "
                 "[--fabrique <folder> <table header>] "
                 "| --service <folder> <include path> <common form header> [--espace <namespace>] "
                 "| --interface <folder> <include path> [--espace <namespace>] | --droits <folder> "
                 "| --parametres <folder> <include path> | --blocs <folder> <include path>\n",
                 argv[0]);
    return 2;
  };
  if (A.size() < 3) return Usage();
  std::ifstream Entree(A[1], std::ios::binary);
  if (!Entree) {
    std::fprintf(stderr, "%s: cannot be read\n", A[2].c_str());
    return 1;
  }
  // The shown name is the schema's path from the top of the tree.
  GRacine = std::filesystem::path(A[1]).parent_path();
  for (auto I = std::filesystem::path(A[2]).parent_path(); !I.empty(); I = I.parent_path()) GRacine = GRacine.parent_path();
  try {
    // A service's declaration (<Stem>.service), read by GenererServices.cpp.
    if (A.size() >= 4 && A[3] == "--service") {
      const bool Espace = A.size() == 9 && A[7] == "--espace";
      if (A.size() != 7 && !Espace) return Usage();
      GenererService(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string(), A[5], A[6], Espace ? A[8] : "");
      return 0;
    }
    // The interface a service's declaration writes into a lower folder (GenererServices.cpp).
    if (A.size() >= 4 && A[3] == "--interface") {
      const bool Espace = A.size() == 8 && A[6] == "--espace";
      if (A.size() != 6 && !Espace) return Usage();
      GenererInterfaceService(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string(), A[5], Espace ? A[7] : "");
      return 0;
    }
    // The rights alone of a service's declaration, for the table of the rights (GenererServices.cpp).
    if (A.size() >= 4 && A[3] == "--droits") {
      if (A.size() != 5) return Usage();
      GenererDroitsService(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string());
      return 0;
    }
    // A parameter class's declaration (<Unit>.parametres), read by GenererParametres.cpp.
    if (A.size() >= 4 && A[3] == "--parametres") {
      if (A.size() != 6) return Usage();
      GenererParametres(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string(), A[5]);
      return 0;
    }
    // The declaration of a unit's parameter blocks (<Unit>.blocs), read by GenererBlocsParametres.cpp.
    if (A.size() >= 4 && A[3] == "--blocs") {
      if (A.size() != 6) return Usage();
      GenererBlocsParametres(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string(), A[5]);
      return 0;
    }
    TSchema S = Lire(Entree);
    AdopterEnregistrement(S, A[1]);
    Verifier(S);
    const std::string Unite = std::filesystem::path(A[1]).stem().string();
    for (size_t I = 3; I < A.size();) {
      if (A[I] == "--xi" && I + 2 < A.size()) {
        const bool Entete = I + 3 < A.size() && A[I + 3] == "--entete";
        EcrireXi(S, A[2], A[I + 1], Unite, A[I + 2], Entete);
        I += 3 + Entete;
      } else if (A[I] == "--fabrique" && I + 2 < A.size()) {
        EcrireFabrique(S, A[2], A[I + 1], Unite, A[I + 2]);
        I += 3;
      } else if (A[I] == "--net" && I + 5 < A.size()) {
        if (S.NomStocke.empty() || S.Layouts.empty()) Erreur(1, "stored layouts asked, but the schema has none");
        // A school folder's unit of a table another base stores is the school's form.
        const bool Ecole = !S.ClasseEcole.empty() && A[I + 3].rfind("school/", 0) == 0;
        EcrireNet(Ecole ? SchemaEcole(S) : S, A[2], A[I + 1], A[I + 2], A[I + 3], A[I + 4], A[I + 5], Unite);
        I += 6;
      } else {
        return Usage();
      }
    }
  } catch (const TErreurSchema& E) {
    std::fprintf(stderr, "%s:%d: error: %s\n", A[2].c_str(), E.Ligne, E.Message.c_str());
    return 1;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s: error: %s\n", A[2].c_str(), E.what());
    return 1;
  }
  return 0;
}
