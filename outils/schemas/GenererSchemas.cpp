// The schema generator: reads one table's schema (<Table>.schema, beside the table's code) and
// writes what is repeated for every table, so that the table's own sources keep only its rules.
//
//   qv-generer-schemas <schema> <shown name> [--xi <folder> <include path>]
//                      [--net <folder> <unit> <include path> <table header> <stored base header>]
//
// --xi writes <folder>/<Table>.schema.h and .schema.cpp: the record (its field list, through
// QV_ENREGISTREMENT), the table's base class TXi<Name>_Base with its indexes and the abstract
// filters they name. --net writes <folder>/<unit>.schema.h and .schema.cpp: every stored layout
// (its stored record, packed, with static_asserts of its sizes and offsets, and its stored table
// with both conversions by field name), the choice of layout by product, version and edition,
// the table's appearance by product, and the registration under its stored name. The written
// files depend only on the schema, so that two runs give the same bytes.
//
// The schema, one statement a line ('#' starts a comment line; indentation is free):
//
//   table <Name> [sans-regles]         record Type<Name>, tables TXi<Name>_Base and TXi<Name>;
//                                      sans-regles: TXi<Name> is written too (a table without
//                                      rules of its own)
//   inclut <path>                      a header the record's field types need
//   champ <Field> <Type> [taille <n>] [memoire]
//                                      a field; taille: its stored size where the type is not a
//                                      known one; memoire: never stored
//   reference <Field> <TXiTarget> [obligatoire] [entete <path>]
//                                      a reference to an article of the target table, stored as
//                                      its ident (Numero<X> stored as Ident<X>)
//   index <FIndex> [unique] [filtre <Operation>] <field>...
//                                      fields as the table's CreerIndex names them ("!Flag",
//                                      "Record.Field"); a filter names an abstract operation
//   stocke <NAME> [fichier <.EXT>] [instanciateur propre]
//   apparition <product> <a.b.c.d>     the first version holding the table, by product
//   layout <TNetClass> <size> [produit <product>] [dastrel | nondastrel] [depuis <v>] [avant <v>]
//          [conversion propre]
//     <Field> <StoredType> <size>      a field stored otherwise than the record holds it
//     - <Field>                        a field this layout does not hold
//
// The layout without conditions is the current one, read and written; every other one is read
// only, chosen when its conditions hold. Errors are printed "schema:line: message" and the
// program exits with 1.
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

namespace {

struct TErreurSchema {
  int Ligne;
  std::string Message;
};

[[noreturn]] void Erreur(int ALigne, const std::string& AMessage) { throw TErreurSchema{ALigne, AMessage}; }

using TVersion = std::vector<int>;

struct TChamp {
  std::string Nom, Type;
  int Taille = -1;  // -1: from the type
  bool Memoire = false;
  int Ligne = 0;
};

struct TReference {
  std::string Champ, Cible, Entete;
  bool Obligatoire = false;
  int Ligne = 0;
};

struct TIndex {
  std::string Nom, Filtre;
  bool Unique = false;
  std::vector<std::string> Champs;
  int Ligne = 0;
};

struct TChampLayout {
  std::string Nom, Type;
  int Taille = 0;
  bool Absent = false;
  int Ligne = 0;
};

struct TLayout {
  std::string Classe;
  int Taille = 0;
  std::string Produit;
  int Dastrel = -1;  // -1 either, 0 not a teacher-edition base, 1 a teacher-edition base
  std::optional<TVersion> Depuis, Avant;
  bool ConversionPropre = false;
  std::vector<TChampLayout> Differences;
  int Ligne = 0;
  bool Courant() const { return Produit.empty() && Dastrel < 0 && !Depuis && !Avant; }
};

struct TSchema {
  std::string Nom;
  bool SansRegles = false;
  std::vector<std::string> Inclusions;
  std::vector<TChamp> Champs;
  std::vector<TReference> References;
  std::vector<TIndex> Index;
  std::string NomStocke, Extension;
  bool InstanciateurPropre = false;
  std::vector<std::pair<std::string, TVersion>> Apparitions;
  std::vector<TLayout> Layouts;
};

std::vector<std::string> Mots(const std::string& ALigne) {
  std::istringstream S(ALigne);
  std::vector<std::string> R;
  for (std::string M; S >> M;) R.push_back(M);
  return R;
}

bool EstIdentifiant(const std::string& A) {
  if (A.empty() || !(std::isalpha(static_cast<unsigned char>(A[0])) || A[0] == '_')) return false;
  return std::all_of(A.begin(), A.end(), [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; });
}

std::string Identifiant(int ALigne, const std::string& A, const char* AQuoi) {
  if (!EstIdentifiant(A)) Erreur(ALigne, std::string(AQuoi) + " '" + A + "' is not an identifier");
  return A;
}

int Nombre(int ALigne, const std::string& A) {
  if (A.empty() || A.size() > 7 || !std::all_of(A.begin(), A.end(), [](char C) { return C >= '0' && C <= '9'; }))
    Erreur(ALigne, "'" + A + "' is not a size");
  return std::stoi(A);
}

TVersion Version(int ALigne, const std::string& A) {
  TVersion R;
  std::string Partie;
  std::istringstream S(A);
  while (std::getline(S, Partie, '.')) {
    const int N = Nombre(ALigne, Partie);
    if (N > 255) Erreur(ALigne, "version '" + A + "': each number is one byte");
    R.push_back(N);
  }
  if (R.empty() || R.size() > 4) Erreur(ALigne, "'" + A + "' is not a version (one to four numbers)");
  return R;
}

std::string TexteVersion(const TVersion& V) {
  std::string R;
  for (size_t I = 0; I < V.size(); ++I) R += (I ? "." : "") + std::to_string(V[I]);
  return R;
}

std::string Produit(int ALigne, const std::string& A) {
  static const std::set<std::string> Connus = {"PQV_DORVAN", "PQV_KRT", "PQV_VELTRAC", "PQV_ZQ"};
  if (!Connus.count(A)) Erreur(ALigne, "unknown product '" + A + "'");
  return A;
}

// The stored size of a type the generator knows; -1 otherwise.
int TailleConnue(const std::string& AType) {
  static const std::map<std::string, int> Tailles = {
      {"Boolean", 1}, {"Byte", 1},     {"ShortInt", 1}, {"AnsiChar", 1},   {"WideChar", 2},  {"Word", 2},
      {"SmallInt", 2}, {"Integer", 4}, {"Cardinal", 4}, {"Single", 4},     {"Int64", 8},     {"UInt64", 8},
      {"Double", 8},   {"TDateTime", 8}, {"Currency", 8}, {"Extended", 10}, {"String", 4},   {"TCardinalDynArray", 4}};
  if (auto I = Tailles.find(AType); I != Tailles.end()) return I->second;
  auto Suffixe = [&](const std::string& APrefixe, const std::string& AFin) -> int {
    if (AType.rfind(APrefixe, 0) != 0 || AType.size() <= APrefixe.size() + AFin.size()) return -1;
    if (AType.compare(AType.size() - AFin.size(), AFin.size(), AFin) != 0) return -1;
    const std::string N = AType.substr(APrefixe.size(), AType.size() - APrefixe.size() - AFin.size());
    if (N.size() > 5 || !std::all_of(N.begin(), N.end(), [](char C) { return C >= '0' && C <= '9'; })) return -1;
    return std::stoi(N);
  };
  if (int N = Suffixe("TypeChaineCourte", "Ansi"); N > 0) return 1 + N;
  if (int N = Suffixe("TypeChaineCourte", ""); N > 0) return 2 + 2 * N;
  if (int N = Suffixe("TypeTexteCourtNet", ""); N > 0) return N;
  return -1;
}

// "NumeroCivilite" is stored as "IdentCivilite"; a field of another name keeps it.
std::string NomStockeReference(const std::string& AChamp) {
  return AChamp.rfind("Numero", 0) == 0 ? "Ident" + AChamp.substr(6) : AChamp;
}

TSchema Lire(std::istream& AEntree) {
  TSchema S;
  TLayout* Layout = nullptr;
  std::set<std::string> Statements;
  std::string Texte;
  for (int L = 1; std::getline(AEntree, Texte); ++L) {
    if (!Texte.empty() && Texte.back() == '\r') Texte.pop_back();
    const std::vector<std::string> M = Mots(Texte);
    if (M.empty() || M[0][0] == '#') continue;
    const std::string& K = M[0];
    auto Au = [&](size_t I) -> const std::string& {
      if (I >= M.size()) Erreur(L, "'" + K + "': missing argument");
      return M[I];
    };
    if (K != "table" && S.Nom.empty()) Erreur(L, "the schema starts with 'table <Name>'");
    if (K == "table") {
      if (!S.Nom.empty()) Erreur(L, "a second 'table'");
      S.Nom = Identifiant(L, Au(1), "table name");
      if (M.size() > 3 || (M.size() == 3 && M[2] != "sans-regles")) Erreur(L, "'table' takes a name, then 'sans-regles' or nothing");
      S.SansRegles = M.size() == 3;
    } else if (K == "inclut") {
      const std::string& Chemin = Au(1);
      if (Chemin.find('"') != std::string::npos || Chemin.find("..") != std::string::npos || Chemin[0] == '/')
        Erreur(L, "'inclut' takes a path from the top of the tree");
      S.Inclusions.push_back(Chemin);
    } else if (K == "champ") {
      if (!S.Layouts.empty()) Erreur(L, "fields come before the layouts");
      TChamp C{Identifiant(L, Au(1), "field name"), Au(2), -1, false, L};
      for (size_t I = 3; I < M.size(); ++I) {
        if (M[I] == "memoire") C.Memoire = true;
        else if (M[I] == "taille") C.Taille = Nombre(L, Au(++I));
        else Erreur(L, "unknown word '" + M[I] + "' in a field");
      }
      for (const TChamp& D : S.Champs)
        if (D.Nom == C.Nom) Erreur(L, "field '" + C.Nom + "' declared twice");
      S.Champs.push_back(C);
    } else if (K == "reference") {
      TReference R{Identifiant(L, Au(1), "field name"), Identifiant(L, Au(2), "table"), "", false, L};
      for (size_t I = 3; I < M.size(); ++I) {
        if (M[I] == "obligatoire") R.Obligatoire = true;
        else if (M[I] == "entete") R.Entete = Au(++I);
        else Erreur(L, "unknown word '" + M[I] + "' in a reference");
      }
      S.References.push_back(R);
    } else if (K == "index") {
      TIndex X{Identifiant(L, Au(1), "index name"), "", false, {}, L};
      for (size_t I = 2; I < M.size(); ++I) {
        if (M[I] == "unique") X.Unique = true;
        else if (M[I] == "filtre") X.Filtre = Identifiant(L, Au(++I), "filter");
        else X.Champs.push_back(M[I]);
      }
      if (X.Champs.empty()) Erreur(L, "index '" + X.Nom + "' without fields");
      S.Index.push_back(X);
    } else if (K == "stocke") {
      if (!S.NomStocke.empty()) Erreur(L, "a second 'stocke'");
      S.NomStocke = Identifiant(L, Au(1), "stored name");
      for (size_t I = 2; I < M.size(); ++I) {
        if (M[I] == "fichier") {
          S.Extension = Au(++I);
          if (S.Extension.size() < 2 || S.Extension[0] != '.' || !EstIdentifiant(S.Extension.substr(1)))
            Erreur(L, "'fichier' takes an extension such as .ELE");
        } else if (M[I] == "instanciateur" && Au(I + 1) == "propre") {
          S.InstanciateurPropre = true;
          ++I;
        } else {
          Erreur(L, "unknown word '" + M[I] + "' after 'stocke'");
        }
      }
    } else if (K == "apparition") {
      S.Apparitions.emplace_back(Produit(L, Au(1)), Version(L, Au(2)));
    } else if (K == "layout") {
      if (S.NomStocke.empty()) Erreur(L, "a layout needs 'stocke' first");
      TLayout Y;
      Y.Classe = Identifiant(L, Au(1), "layout class");
      if (Y.Classe.rfind("TNet", 0) != 0) Erreur(L, "a layout class is named TNet...");
      Y.Taille = Nombre(L, Au(2));
      Y.Ligne = L;
      for (size_t I = 3; I < M.size(); ++I) {
        if (M[I] == "produit") Y.Produit = Produit(L, Au(++I));
        else if (M[I] == "dastrel") Y.Dastrel = 1;
        else if (M[I] == "nondastrel") Y.Dastrel = 0;
        else if (M[I] == "depuis") Y.Depuis = Version(L, Au(++I));
        else if (M[I] == "avant") Y.Avant = Version(L, Au(++I));
        else if (M[I] == "conversion" && Au(I + 1) == "propre") Y.ConversionPropre = true, ++I;
        else Erreur(L, "unknown word '" + M[I] + "' in a layout");
      }
      if (Y.Depuis && Y.Avant && !(*Y.Depuis < *Y.Avant)) Erreur(L, "empty version range");
      for (const TLayout& Z : S.Layouts)
        if (Z.Classe == Y.Classe) Erreur(L, "layout '" + Y.Classe + "' declared twice");
      S.Layouts.push_back(Y);
      Layout = &S.Layouts.back();
    } else if (Layout && K == "-") {
      Layout->Differences.push_back({Identifiant(L, Au(1), "field name"), "", 0, true, L});
      if (M.size() > 2) Erreur(L, "'-' takes one field");
    } else if (Layout && EstIdentifiant(K) && M.size() == 3) {
      Layout->Differences.push_back({K, M[1], Nombre(L, M[2]), false, L});
    } else {
      Erreur(L, "unknown statement '" + K + "'");
    }
  }
  if (S.Nom.empty()) Erreur(1, "empty schema: 'table <Name>' expected");
  return S;
}

const TChamp* ChampDe(const TSchema& S, const std::string& ANom) {
  for (const TChamp& C : S.Champs)
    if (C.Nom == ANom) return &C;
  return nullptr;
}

const TReference* ReferenceDe(const TSchema& S, const std::string& AChamp) {
  for (const TReference& R : S.References)
    if (R.Champ == AChamp) return &R;
  return nullptr;
}

// One field of a stored record: its stored name and type, its size, and the record's field it
// comes from.
struct TChampStocke {
  std::string Nom, Type, Source;
  int Taille = 0;
  const TReference* Reference = nullptr;
};

// The fields of a layout, in the record's order, each difference applied.
std::vector<TChampStocke> ChampsStockes(const TSchema& S, const TLayout& Y) {
  std::map<std::string, const TChampLayout*> Differences;
  for (const TChampLayout& D : Y.Differences) {
    const TChamp* C = ChampDe(S, D.Nom);
    if (!C) {
      for (const TReference& R : S.References)
        if (NomStockeReference(R.Champ) == D.Nom) C = ChampDe(S, R.Champ);
    }
    if (!C) Erreur(D.Ligne, "layout " + Y.Classe + ": the record has no field '" + D.Nom + "'");
    if (C->Memoire) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' is never stored");
    if (!Differences.emplace(C->Nom, &D).second) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' twice");
  }
  std::vector<TChampStocke> R;
  for (const TChamp& C : S.Champs) {
    if (C.Memoire) continue;
    const TReference* Ref = ReferenceDe(S, C.Nom);
    TChampStocke F{Ref ? NomStockeReference(C.Nom) : C.Nom, Ref ? "Cardinal" : C.Type, C.Nom, 0, Ref};
    F.Taille = Ref ? 4 : C.Taille >= 0 ? C.Taille : TailleConnue(C.Type);
    if (auto I = Differences.find(C.Nom); I != Differences.end()) {
      if (I->second->Absent) continue;
      F.Type = I->second->Type;
      F.Taille = I->second->Taille;
      const int Connue = TailleConnue(F.Type);
      if (Connue >= 0 && Connue != F.Taille)
        Erreur(I->second->Ligne, "layout " + Y.Classe + ": " + F.Type + " takes " + std::to_string(Connue) + " bytes, not " +
                                     std::to_string(F.Taille));
    } else if (F.Taille < 0) {
      Erreur(C.Ligne, "the stored size of " + C.Type + " is unknown: give it with 'taille <n>'");
    }
    R.push_back(F);
  }
  return R;
}

// Whether two layouts can be chosen for the same base.
bool SeChevauchent(const TLayout& A, const TLayout& B) {
  if (!A.Produit.empty() && !B.Produit.empty() && A.Produit != B.Produit) return false;
  if (A.Dastrel >= 0 && B.Dastrel >= 0 && A.Dastrel != B.Dastrel) return false;
  // [Depuis, Avant): an absent bound is open.
  if (A.Avant && B.Depuis && !(*B.Depuis < *A.Avant)) return false;
  if (B.Avant && A.Depuis && !(*A.Depuis < *B.Avant)) return false;
  return true;
}

void Verifier(const TSchema& S) {
  for (const TReference& R : S.References) {
    const TChamp* C = ChampDe(S, R.Champ);
    if (!C) Erreur(R.Ligne, "reference on '" + R.Champ + "', which the record lacks");
    if (C->Type != "Cardinal") Erreur(R.Ligne, "reference on '" + R.Champ + "': a reference is a Cardinal");
  }
  for (const TIndex& X : S.Index)
    for (std::string Champ : X.Champs) {
      if (!Champ.empty() && (Champ[0] == '!' || Champ[0] == '-')) Champ.erase(0, 1);
      Champ = Champ.substr(0, Champ.find('.'));
      if (!ChampDe(S, Champ)) Erreur(X.Ligne, "index " + X.Nom + " on '" + Champ + "', which the record lacks");
    }
  int Courants = 0;
  for (const TLayout& Y : S.Layouts) {
    Courants += Y.Courant();
    int Somme = 0;
    for (const TChampStocke& F : ChampsStockes(S, Y)) Somme += F.Taille;
    if (Somme != Y.Taille)
      Erreur(Y.Ligne, "layout " + Y.Classe + " declares " + std::to_string(Y.Taille) + " bytes, its fields take " +
                          std::to_string(Somme));
  }
  if (!S.Layouts.empty() && Courants != 1) Erreur(S.Layouts.front().Ligne, "one layout without conditions (the current one) expected");
  for (size_t I = 0; I < S.Layouts.size(); ++I)
    for (size_t J = 0; J < I; ++J)
      if (!S.Layouts[I].Courant() && !S.Layouts[J].Courant() && SeChevauchent(S.Layouts[I], S.Layouts[J]))
        Erreur(S.Layouts[I].Ligne, "layout " + S.Layouts[I].Classe + " overlaps " + S.Layouts[J].Classe +
                                       " (line " + std::to_string(S.Layouts[J].Ligne) + ")");
}

// --- Writing

std::string Entete(const std::string& ASchema) {
  return "// Written by the build (qv-generer-schemas) from " + ASchema + ": change the schema, not this file.\n";
}

// A macro's lines, their backslashes aligned.
std::string Macro(const std::string& ATete, const std::vector<std::string>& ALignes) {
  size_t Largeur = ATete.size();
  for (const std::string& L : ALignes) Largeur = std::max(Largeur, L.size() + 2);
  std::string R = ATete + std::string(Largeur - ATete.size() + 1, ' ') + "\\\n";
  for (size_t I = 0; I < ALignes.size(); ++I) {
    const std::string L = "  " + ALignes[I];
    R += L + (I + 1 < ALignes.size() ? std::string(Largeur - L.size() + 1, ' ') + "\\" : "") + "\n";
  }
  return R;
}

void Ecrire(const std::filesystem::path& AChemin, const std::string& ATexte) {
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

void EcrireXi(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
              const std::string& AUnite, const std::string& AChemin) {
  const std::string Type = "Type" + S.Nom, Base = "TXi" + S.Nom + "_Base";
  std::string H = Entete(AMontre) + "#pragma once\n\n#include \"core/objets/Enregistrement.h\"\n#include \"tables/Xi.h\"\n";
  for (const std::string& I : S.Inclusions) H += "#include \"" + I + "\"\n";
  H += "\nnamespace qv {\n\n";
  std::vector<std::string> Lignes;
  for (const TChamp& C : S.Champs) Lignes.push_back("C(" + C.Type + ", " + C.Nom + ")");
  H += Macro("#define QV_CHAMPS_" + Type + "(C)", Lignes) + "QV_ENREGISTREMENT(" + Type + ")\n\n";
  H += "class " + Base + " : public TXiClientServeur<" + Type + "> {\n  QV_CLASSE(" + Base + ")\n public:\n  " + Base +
       "();\n\n";
  std::set<std::string> Filtres;
  for (const TIndex& X : S.Index) {
    std::string Champs;
    for (const std::string& C : X.Champs) Champs += (Champs.empty() ? "" : ", ") + C;
    H += "  TIndexComparaison<" + Type + ">* " + X.Nom + " = nullptr;  // " + (X.Unique ? "unique: " : "") + Champs +
         (X.Filtre.empty() ? "" : ", filtered by " + X.Filtre) + "\n";
    if (!X.Filtre.empty()) Filtres.insert(X.Filtre);
  }
  if (!Filtres.empty()) H += "\n  // The filters of the indexes: modeUnique keeps an article in the index, modeNonIndexe leaves it out.\n";
  for (const std::string& F : Filtres) H += "  virtual TypeModeIndexation " + F + "(const " + Type + "& AArticle) const = 0;\n";
  H += "};\n";
  if (S.SansRegles)
    H += "\nclass TXi" + S.Nom + " : public " + Base + " {\n  QV_CLASSE(TXi" + S.Nom + ")\n public:\n  using " + Base + "::" + Base +
         ";\n};\n";
  H += "\n}  // namespace qv\n";

  std::string C = Entete(AMontre) + "#include \"" + AChemin + ".schema.h\"\n\nnamespace qv {\n\n";
  C += "QV_DEFINIR_CLASSE(" + Base + ", TXiClientServeur<" + Type + ">)\n\n" + Base + "::" + Base + "() {\n";
  for (const TIndex& X : S.Index) {
    std::string Champs;
    for (const std::string& Ch : X.Champs) Champs += std::string(Champs.empty() ? "" : ", ") + "u\"" + Ch + "\"";
    if (X.Filtre.empty())
      C += "  " + X.Nom + " = CreerIndex(" + (X.Unique ? "true" : "false") + ", {" + Champs + "});\n";
    else
      C += "  " + X.Nom + " = CreerIndexFiltre({" + Champs + "}, &" + Base + "::" + X.Filtre + ");\n";
  }
  C += "}\n";
  if (S.SansRegles) C += "\nQV_DEFINIR_CLASSE(TXi" + S.Nom + ", " + Base + ")\n";
  C += "\n}  // namespace qv\n";
  Ecrire(ADossier / (AUnite + ".schema.h"), H);
  Ecrire(ADossier / (AUnite + ".schema.cpp"), C);
}

std::string TypeNet(const TLayout& Y) { return "Type" + Y.Classe.substr(1); }

std::string ConditionVersion(const TLayout& Y) {
  std::vector<std::string> Parties;
  auto Creer = [](const TVersion& V) {
    std::string R = "CreerVersion({";
    for (size_t I = 0; I < V.size(); ++I) R += (I ? ", " : "") + std::to_string(V[I]);
    return R + "})";
  };
  if (!Y.Produit.empty()) Parties.push_back("AProduit == " + Y.Produit);
  if (Y.Dastrel >= 0) Parties.push_back(Y.Dastrel ? "ADastrel" : "!ADastrel");
  if (Y.Depuis) Parties.push_back("!VersionInferieure(AVersion, " + Creer(*Y.Depuis) + ")");
  if (Y.Avant) Parties.push_back("VersionInferieure(AVersion, " + Creer(*Y.Avant) + ")");
  std::string R;
  for (const std::string& P : Parties) R += (R.empty() ? "" : " && ") + P;
  return R;
}

std::string TexteCondition(const TLayout& Y) {
  if (Y.Courant()) return "otherwise";
  std::string R;
  if (!Y.Produit.empty()) R += Y.Produit + " ";
  if (Y.Dastrel >= 0) R += Y.Dastrel ? "teacher edition " : "not teacher edition ";
  if (Y.Depuis) R += ">= " + TexteVersion(*Y.Depuis) + " ";
  if (Y.Avant) R += "< " + TexteVersion(*Y.Avant) + " ";
  R.pop_back();
  return R;
}

void EcrireNet(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
               const std::string& AUnite, const std::string& AChemin, const std::string& ATable,
               const std::string& ABaseStockee) {
  const std::string Type = "Type" + S.Nom, Xi = "TXi" + S.Nom;
  const std::string Instanciateur = "TInstanciateur" + S.Nom + (S.InstanciateurPropre ? "_Base" : "");
  bool AvecDastrel = false;
  std::set<std::string> Entetes;
  for (const TLayout& Y : S.Layouts) AvecDastrel |= Y.Dastrel >= 0;
  for (const TReference& R : S.References)
    Entetes.insert(R.Entete.empty() ? ATable.substr(0, ATable.rfind('/') + 1) + "TableDor_" + R.Cible.substr(3) + ".h" : R.Entete);

  std::string H = Entete(AMontre);
  H += "// The stored layouts of " + Xi + ", stored as \"" + S.NomStocke + "\"" +
       (S.Extension.empty() ? ", always in the single base file"
                            : ", in a file of its own (extension " + S.Extension + ") in the older bases that had one") +
       ".\n//\n//   layout by base";
  H += std::string(40 - 17, ' ') + "record size\n";
  for (const TLayout& Y : S.Layouts) {
    const std::string Cond = "//   " + TexteCondition(Y);
    H += Cond + std::string(Cond.size() < 34 ? 34 - Cond.size() : 1, ' ') + Y.Classe + "  " + std::to_string(Y.Taille) +
         (Y.Courant() ? "" : "  read only") + "\n";
  }
  if (S.Apparitions.empty()) H += "//\n// The table is in every version.\n";
  else {
    H += "//\n// The table appears at";
    for (size_t I = 0; I < S.Apparitions.size(); ++I)
      H += std::string(I ? "," : "") + " " + TexteVersion(S.Apparitions[I].second) + " in " + S.Apparitions[I].first + " bases";
    H += ", in every version otherwise.\n";
  }
  H += "#pragma once\n\n#include <vector>\n\n#include \"" + ABaseStockee + "\"\n#include \"" + ATable + "\"\n#include \"store/SchemaNet.h\"\n";
  for (const std::string& E : Entetes) H += "#include \"" + E + "\"\n";
  H += "\nnamespace qv {\n";
  std::string C = Entete(AMontre) + "#include \"" + AChemin + ".schema.h\"\n\nnamespace qv {\n";
  for (const TLayout& Y : S.Layouts) {
    const std::vector<TChampStocke> Champs = ChampsStockes(S, Y);
    const std::string TN = TypeNet(Y);
    H += "\n// " + TN + " (" + std::to_string(Y.Taille) + " bytes, packed; a string counts 4 bytes):";
    std::vector<std::string> Lignes;
    std::string Asserts;
    int Decalage = 0;
    std::string Avant = "0";
    for (const TChampStocke& F : Champs) {
      H += " " + std::to_string(Decalage) + " " + F.Nom;
      Lignes.push_back("C(" + F.Type + ", " + F.Nom + ")");
      Asserts += "static_assert(TailleStockeeNet<" + F.Type + ">() < 0 || TailleStockeeNet<" + F.Type +
                 ">() == " + std::to_string(F.Taille) + ", \"" + TN + "." + F.Nom + ": " + std::to_string(F.Taille) +
                 " bytes\");\n";
      if (Decalage > 0)
        Asserts += "static_assert(DecalageStockeNet<" + TN + ">(" + std::to_string(Lignes.size() - 1) + ") < 0 || DecalageStockeNet<" +
                   TN + ">(" + std::to_string(Lignes.size() - 1) + ") == " + std::to_string(Decalage) + ", \"" + TN + "." +
                   F.Nom + " at " + std::to_string(Decalage) + "\");\n";
      Decalage += F.Taille;
    }
    H += "\n" + Macro("#define QV_CHAMPS_" + TN + "(C)", Lignes) + "QV_ENREGISTREMENT_COMPACT(" + TN + ")\n";
    std::string Types;
    for (const TChampStocke& F : Champs) Types += (Types.empty() ? "" : ", ") + F.Type;
    H += "template <>\nconstexpr Integer TailleStockeeNet<" + TN + ">() {\n  return SommeTaillesStockeesNet<" + Types + ">();\n}\n";
    H += "template <>\nconstexpr Integer DecalageStockeNet<" + TN + ">(size_t AChamp) {\n  return DecalageDansSommeNet<" + Types +
         ">(AChamp);\n}\n";
    H += Asserts + "static_assert(TailleStockeeNet<" + TN + ">() < 0 || TailleStockeeNet<" + TN + ">() == " +
         std::to_string(Y.Taille) + ", \"" + TN + ": " + std::to_string(Y.Taille) + " bytes\");\n";
    const std::string Parent =
        Y.Courant() ? "TNetXiDorType<" + Type + ", " + TN + ">" : "TNetXiDorLecture<" + Type + ", " + TN + ">";
    const std::string Using = Y.Courant() ? "TNetXiDorType" : "TNetXiDorLecture";
    H += "\nclass " + Y.Classe + " : public " + Parent + " {\n  QV_CLASSE(" + Y.Classe + ")\n public:\n  using " + Using +
         "::" + Using + ";\n";
    H += "  void ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Integer AFlag) override;\n";
    if (Y.Courant())
      H += "  void ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
           "& ANet, TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) override;\n";
    H += "};\n";

    C += "\nQV_DEFINIR_CLASSE(" + Y.Classe + ", TNetXiDor)\n";
    if (Y.ConversionPropre) continue;
    C += "\nvoid " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Integer) {\n";
    if (S.References.empty()) C += "  (void)AErreur;\n";
    for (const TChampStocke& F : Champs) {
      if (F.Reference)
        C += "  AXi." + F.Source + " = IdentVersNumero<" + F.Reference->Cible + ">(ANet." + F.Nom + ", " +
             (F.Reference->Obligatoire ? "true" : "false") + ", AErreur, u\"" + F.Nom + "\", ANet.Ident);\n";
      else
        C += "  ChampNetEnXi(ANet." + F.Nom + ", AXi." + F.Source + ");\n";
    }
    C += "}\n";
    if (!Y.Courant()) continue;
    C += "\nvoid " + Y.Classe + "::ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
         "& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {\n";
    if (S.References.empty()) C += "  (void)AErreur;\n";
    for (const TChampStocke& F : Champs) {
      if (F.Reference)
        C += "  ANet." + F.Nom + " = NumeroVersIdent<" + F.Reference->Cible + ">(AXi." + F.Source + ", " +
             (F.Reference->Obligatoire ? "true" : "false") + ", AErreur);\n";
      else
        C += "  ChampXiEnNet(AXi." + F.Source + ", ANet." + F.Nom + ");\n";
    }
    C += "}\n";
  }

  // The instantiator.
  H += "\n// Registers \"" + S.NomStocke + "\" in the layout of the base's product, version and edition.\nclass " +
       Instanciateur + " : public TClasseNonInstanciable {\n public:\n";
  H += "  static TFabriqueNetXi ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel);\n";
  H += "  // The first version holding the table in a base of AProduit; empty: every version.\n";
  H += "  static std::vector<Byte> Apparition(TypeProduitQuorvale AProduit);\n";
  H += "  // Nil when the base's version comes before the table.\n";
  H += std::string("  static TNetXi* ") + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase);\n};\n";
  H += "\n}  // namespace qv\n";

  C += "\nTFabriqueNetXi " + Instanciateur + "::ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel) {\n";
  C += "  (void)AProduit, (void)AVersion, (void)ADastrel;\n";
  const TLayout* Courant = nullptr;
  for (const TLayout& Y : S.Layouts) {
    if (Y.Courant()) Courant = &Y;
    else C += "  if (" + ConditionVersion(Y) + ") return &FabriqueNetXi<" + Y.Classe + ">;\n";
  }
  C += Courant ? "  return &FabriqueNetXi<" + Courant->Classe + ">;\n}\n" : "  return nullptr;\n}\n";
  C += "\nstd::vector<Byte> " + Instanciateur + "::Apparition(TypeProduitQuorvale AProduit) {\n";
  if (S.Apparitions.empty()) C += "  (void)AProduit;\n";
  for (const auto& [P, V] : S.Apparitions) {
    std::string Octets;
    for (size_t I = 0; I < V.size(); ++I) Octets += (I ? ", " : "") + std::to_string(V[I]);
    C += "  if (AProduit == " + P + ") return {" + Octets + "};\n";
  }
  C += "  return {};\n}\n";
  C += "\nTNetXi* " + Instanciateur + "::" + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase) {\n";
  C += "  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();\n";
  C += std::string("  const TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), ") +
       (AvecDastrel ? "ANetBase->EstBaseDastrel()" : "false") + ");\n";
  if (S.Extension.empty())
    C += "  return ANetBase->DeclarerTableNetMonoFichier(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.NomStocke +
         "\");\n";
  else
    C += "  return ANetBase->DeclarerTableNet(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.Extension + "\", u\"" +
         S.NomStocke + "\");\n";
  C += "}\n";
  C += "\n}  // namespace qv\n";
  Ecrire(ADossier / (AUnite + ".schema.h"), H);
  Ecrire(ADossier / (AUnite + ".schema.cpp"), C);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> A(argv, argv + argc);
  auto Usage = [&] {
    std::fprintf(stderr,
                 "usage: %s <schema> <shown name> [--xi <folder> <include path>] "
                 "[--net <folder> <unit> <include path> <table header> <stored base header>]\n",
                 argv[0]);
    return 2;
  };
  if (A.size() < 3) return Usage();
  std::ifstream Entree(A[1], std::ios::binary);
  if (!Entree) {
    std::fprintf(stderr, "%s: cannot be read\n", A[2].c_str());
    return 1;
  }
  try {
    const TSchema S = Lire(Entree);
    Verifier(S);
    const std::string Unite = std::filesystem::path(A[1]).stem().string();
    for (size_t I = 3; I < A.size();) {
      if (A[I] == "--xi" && I + 2 < A.size()) {
        EcrireXi(S, A[2], A[I + 1], Unite, A[I + 2]);
        I += 3;
      } else if (A[I] == "--net" && I + 5 < A.size()) {
        if (S.NomStocke.empty() || S.Layouts.empty()) Erreur(1, "stored layouts asked, but the schema has none");
        EcrireNet(S, A[2], A[I + 1], A[I + 2], A[I + 3], A[I + 4], A[I + 5]);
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
