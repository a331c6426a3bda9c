// What the generators of outils/schemas share: reading a statement's words, refusing with the
// line, and writing a file only when its bytes change.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv_generation {

// Raised with the line of the declaration; the program prints "<file>:<line>: error: <message>".
struct TErreurSchema {
  int Ligne;
  std::string Message;
};

[[noreturn]] inline void Erreur(int ALigne, const std::string& AMessage) { throw TErreurSchema{ALigne, AMessage}; }

inline std::vector<std::string> Mots(const std::string& ALigne) {
  std::istringstream S(ALigne);
  std::vector<std::string> R;
  for (std::string M; S >> M;) R.push_back(M);
  return R;
}

// A character an identifier may hold after its first.
inline bool EstCaractereIdentifiant(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }

inline bool EstIdentifiant(const std::string& A) {
  if (A.empty() || !(std::isalpha(static_cast<unsigned char>(A[0])) || A[0] == '_')) return false;
  return std::all_of(A.begin(), A.end(), EstCaractereIdentifiant);
}

inline std::string Identifiant(int ALigne, const std::string& A, const char* AQuoi) {
  if (!EstIdentifiant(A)) Erreur(ALigne, std::string(AQuoi) + " '" + A + "' is not an identifier");
  return A;
}

// Reads the next statement of AEntree (a line neither empty nor a comment, '#' first) into its
// words AMots, ALigne becoming its line number; false at the end.
inline bool LireInstruction(std::istream& AEntree, int& ALigne, std::vector<std::string>& AMots) {
  std::string Texte;
  while (std::getline(AEntree, Texte)) {
    ++ALigne;
    if (!Texte.empty() && Texte.back() == '\r') Texte.pop_back();
    AMots = Mots(Texte);
    if (!AMots.empty() && AMots[0][0] != '#') return true;
  }
  return false;
}

// The word AIndice of a statement, refused when it lacks.
inline const std::string& Argument(const std::vector<std::string>& AMots, size_t AIndice, int ALigne) {
  if (AIndice >= AMots.size()) Erreur(ALigne, "'" + AMots[0] + "': missing argument");
  return AMots[AIndice];
}

// A C++ type in one word: a name, a template of names (TRef<IResultat>, std::array<Boolean,3>), a
// qualified name.
inline std::string Type(int ALigne, const std::string& A) {
  if (A.empty() || !std::all_of(A.begin(), A.end(), [](char C) {
        return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '<' || C == '>' || C == ':' || C == ',';
      }))
    Erreur(ALigne, "type '" + A + "' is not one word of a C++ type");
  return A;
}

// A header path from the top of the tree.
inline std::string Chemin(int ALigne, const std::string& A) {
  if (A.empty() || A[0] == '/' || A.find("..") != std::string::npos || A.find('"') != std::string::npos)
    Erreur(ALigne, "header '" + A + "' is not a path from the top of the tree");
  return A;
}

// --- Writing

// ASchema: the path of what the file is written from; AQuoi: what it is.
inline std::string Entete(const std::string& ASchema, const std::string& AQuoi = "schema") {
  return "// Written by the build (qv-generer-schemas) from " + ASchema + ": change the " + AQuoi + ", not this file.\n";
}

// A macro's lines, their backslashes aligned.
inline std::string Macro(const std::string& ATete, const std::vector<std::string>& ALignes) {
  size_t Largeur = ATete.size();
  for (const std::string& L : ALignes) Largeur = std::max(Largeur, L.size() + 2);
  std::string R = ATete + std::string(Largeur - ATete.size() + 1, ' ') + "\\\n";
  for (size_t I = 0; I < ALignes.size(); ++I) {
    const std::string L = "  " + ALignes[I];
    R += L + (I + 1 < ALignes.size() ? std::string(Largeur - L.size() + 1, ' ') + "\\" : "") + "\n";
  }
  return R;
}

// Whether ANom occurs in ATexte as a whole identifier.
inline bool NommeDans(const std::string& ATexte, const std::string& ANom) {
  for (size_t P = ATexte.find(ANom); P != std::string::npos; P = ATexte.find(ANom, P + 1))
    if ((P == 0 || !EstCaractereIdentifiant(ATexte[P - 1])) &&
        (P + ANom.size() == ATexte.size() || !EstCaractereIdentifiant(ATexte[P + ANom.size()])))
      return true;
  return false;
}

// A definition's head with the names of the parameters ANoms that its body ACorps does not use
// left out (written " <name>" after their type in AEntete), so that the body needs no "(void)".
inline std::string SansParametresInutilises(std::string AEntete, const std::string& ACorps,
                                            const std::vector<std::string>& ANoms) {
  for (const std::string& N : ANoms) {
    if (NommeDans(ACorps, N)) continue;
    const size_t P = AEntete.find(" " + N);
    if (P != std::string::npos) AEntete.erase(P, N.size() + 1);
  }
  return AEntete;
}

inline void Ecrire(const std::filesystem::path& AChemin, const std::string& ATexte) {
  // Left untouched when unchanged, so that what includes it is not rebuilt.
  std::ifstream Ancien(AChemin, std::ios::binary);
  std::stringstream Lu;
  Lu << Ancien.rdbuf();
  if (Ancien && Lu.str() == ATexte) return;
  Ancien.close();
  std::filesystem::create_directories(AChemin.parent_path());
  std::ofstream F(AChemin, std::ios::binary | std::ios::trunc);
  F << ATexte;
  if (!F) throw std::runtime_error("cannot write " + AChemin.string());
}

}  // namespace qv_generation
