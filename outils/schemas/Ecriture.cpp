// What the written table and stored parts share: headers of the linked tables, references by
// genre, defaults, queries, the typed routines' field visit.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generation.h"
#include "Ecriture.h"

namespace qv_schemas {

using namespace qv_generation;


// The header of a table the schema names: given with its link or reference, else TableDor_<Name>.h
// beside the table, or in another subsystem's folder of the same layer (a sibling folder whose
// TableDor_<Name> has its schema or its header); a parameter object's is ParametresDor_<Name>.h
// in the parameters' folder.
std::string EnteteTable(const TSchema& S, const std::string& AClasse, const std::string& ATable) {
  // An explicit header wins over any search on disk. An entry of the same class with an empty
  // header doesn't end the loop, so a later one can still give it.
  for (const TLien& L : S.Liens)
    if (L.Classe == AClasse && !L.Entete.empty()) return L.Entete;
  for (const TReference& R : S.References)
    if (R.Cible == AClasse && !R.Entete.empty()) return R.Entete;
  if (AClasse.rfind("TParametres", 0) == 0)
    return "school/tables/parameters/ParametresDor_" + AClasse.substr(11) + ".h";
  const std::string Unite = "TableDor_" + AClasse.substr(3);
  // Without a slash in ATable, npos + 1 wraps to 0: the folder is empty and the sibling search
  // below is skipped.
  const std::string Dossier = ATable.substr(0, ATable.rfind('/') + 1);
  const auto Present = [&](const std::string& ADossier) {
    return std::filesystem::exists(GRacine / (ADossier + Unite + ".schema")) ||
           std::filesystem::exists(GRacine / (ADossier + Unite + ".h"));
  };
  if (Dossier.size() > 1 && !Present(Dossier)) {
    // Starting at size - 2 steps over the trailing slash: "school/tables/notes/" gives
    // "school/tables/".
    const std::string Couche = Dossier.substr(0, Dossier.rfind('/', Dossier.size() - 2) + 1);
    // With the error code, a folder that can't be opened yields no entries instead of throwing,
    // and the path beside the table is answered.
    std::error_code Erreur;
    std::vector<std::string> Voisins;
    for (const auto& E : std::filesystem::directory_iterator(GRacine / Couche, Erreur))
      if (E.is_directory()) Voisins.push_back(Couche + E.path().filename().string() + "/");
    // Directory order is unspecified; sorting makes the same sibling win at each run when several
    // hold the unit, so the written include stays stable.
    std::sort(Voisins.begin(), Voisins.end());
    for (const std::string& V : Voisins)
      if (Present(V)) return V + Unite + ".h";
  }
  // Also the answer when no folder holds the unit: the path is then given without the file being
  // there.
  return Dossier + Unite + ".h";
}

bool AvecTableReferencee(const std::string& ANom, bool ASansRegles, const std::string& AUnite, const std::string& AChemin) {
  return AUnite == "TableDor_" + ANom && (ASansRegles || std::filesystem::exists(GRacine / (AChemin + ".h")));
}

std::string EnteteTableReferencee(const std::string& AClasse, const std::string& AEntete) {
  const std::string Suffixe = ".h";
  if (AClasse.rfind("TXi", 0) != 0 || AEntete.size() <= Suffixe.size()) return "";
  const std::string Chemin = AEntete.substr(0, AEntete.size() - Suffixe.size());
  const std::string Unite = Chemin.substr(Chemin.rfind('/') + 1);
  // A schema that can't be opened skips the loop and gives the empty answer.
  std::ifstream Schema(GRacine / (Chemin + ".schema"));
  std::string Ligne;
  while (Schema && std::getline(Schema, Ligne)) {
    std::istringstream M(Ligne);
    std::string Mot, Nom, Option;
    // Only the first 'table' statement counts, as both paths after it return.
    if (!(M >> Mot) || Mot != "table") continue;
    M >> Nom >> Option;
    if ("TXi" + Nom != AClasse) return "";
    return AvecTableReferencee(Nom, Option == "sans-regles", Unite, Chemin) ? Chemin + ".schema.h" : "";
  }
  return "";
}

bool AvecReferencesParGenre(const TSchema& S) {
  return std::any_of(S.References.begin(), S.References.end(), [](const TReference& R) { return !R.Genre.empty(); });
}

std::string DeclarationReferenceParGenre(const TSchema& S, const TReference& R) {
  // The last argument is the reverse of Obligatoire: a mandatory reference writes "false". R.Genre
  // has to name a field of the schema, because ChampDe's result is dereferenced unchecked.
  return "  DeclarerReferencementParGenre(InfoType<" + ChampDe(S, R.Genre)->Type + ">(), false, u\"" + R.Champ + "\", u\"" +
         R.Genre + "\", " + (R.Obligatoire ? "false" : "true") + ");\n";
}

bool AvecDefauts(const TSchema& S) {
  return std::any_of(S.Champs.begin(), S.Champs.end(), [](const TChamp& F) { return !F.Defaut.empty(); });
}

std::string TexteDefauts(const TSchema& S) {
  std::string T;
  // The text starts with a space, ready to follow other words: " Rang 1, Actif true".
  for (const TChamp& F : S.Champs)
    if (!F.Defaut.empty()) T += (T.empty() ? " " : ", ") + F.Nom + " " + F.Defaut;
  return T;
}

// The member pointer picks which text of the field is written, so defaults and read values share
// this loop. The text goes out verbatim and must be a valid C++ expression: "1" for Rang gives
// "AArticle.Rang = 1;".
std::string Affectations(const TSchema& S, std::string TChamp::*AValeur, const std::string& ACible) {
  std::string C;
  for (const TChamp& F : S.Champs)
    if (!(F.*AValeur).empty()) C += "  " + ACible + "." + F.Nom + " = " + F.*AValeur + ";\n";
  return C;
}

std::string Defauts(const TSchema& S) { return Affectations(S, &TChamp::Defaut, "AArticle"); }

std::string RequetesListe(const TSchema& S) {
  std::string H;
  for (const TIndex& X : S.Index) {
    if (X.Liste.empty()) continue;
    // front() needs an index with at least one field.
    const std::string& Champ = X.Champs.front();
    const std::string& Type = ChampDe(S, Champ)->Type;
    H += "  TCardinalDynArray " + X.Liste + "(" + (Type == "String" ? "const String&" : Type) +
         " AValeur) const {  // by " + X.Nom + "\n    return this->ListeNumerosDeChamp(" + X.Nom + ", &Type" + S.Nom +
         "::" + Champ + ", AValeur);\n  }\n";
  }
  // The heading is added afterwards, so a schema without such queries gets no stray comment.
  H = H.empty() ? H : "\n  // The articles whose first field of the index has that value, in the index's order.\n" + H;
  std::string T;
  for (const TIndex& X : S.Index) {
    if (X.Cherche.empty()) continue;
    std::string Parametres, Cle;
    for (const std::string& Champ : X.Champs) {
      const std::string& Type = ChampDe(S, Champ)->Type;
      // Enumerations of the schema and types of known size are passed by value, except String and
      // TCardinalDynArray: a String field Nom becomes "const String& ANom".
      const bool ParValeur = (TailleConnue(Type) >= 0 && Type != "String" && Type != "TCardinalDynArray") ||
                             std::any_of(S.Enumerations.begin(), S.Enumerations.end(),
                                         [&](const TEnumeration& E) { return E.Nom == Type; });
      Parametres += (Parametres.empty() ? "" : ", ") + (ParValeur ? Type : "const " + Type + "&") + " A" + Champ;
      Cle += "    LCle." + Champ + " = A" + Champ + ";\n";
    }
    // LCle{} value-initialises the record before the index's fields are filled, so the others
    // don't hold leftover memory.
    T += "  Cardinal " + X.Cherche + "(" + Parametres + ") const {  // by " + X.Nom + "\n    Type" + S.Nom + " LCle{};\n" + Cle +
         "    return this->NumeroDeCle(" + X.Nom + ", LCle);\n  }\n";
  }
  return T.empty() ? H : H + "\n  // The article of that key, 0 when none.\n" + T;
}

}  // namespace qv_schemas
