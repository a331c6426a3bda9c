// The parameter objects' generator: reads one parameter class's declaration (<Unit>.parametres,
// beside the class's unit) and writes what every parameter object repeats: its operation codes,
// getters, setters' declarations and fields (<Unit>.parametres.h, the macro
// QV_PARAMETRES_DECLARES_<Class>), and InitialiserValeurs, the plain setters and the replay table
// GetOperations (<Unit>.parametres.cpp). The class's own unit keeps only its rules: the setters
// and replays declared 'propre', the derived getters, the initialisation left to it.
//
//   qv-generer-schemas <declaration> <shown name> --parametres <folder> <include path>
//
// The statements, with an example each: outils/schemas/README.md.
#include <map>
#include <set>

#include "Generation.h"

namespace {

using namespace qv_generation;

// A value of the object ('valeur'), an operation written by hand ('operation'), or a field that
// the hand-written operations change ('champ').
struct TEntree {
  bool EstValeur = true, EstChamp = false;
  std::string Nom, Type, Champ, Constante;
  int Code = 0, Ligne = 0;
  std::string Defaut, Pays, Initial, Notifie;
  bool SetterPropre = false, GetterPropre = false;
};

struct TDeclaration {
  std::string Classe;
  std::vector<std::string> Inclusions;
  std::set<std::string> Enumerations;
  std::vector<TEntree> Entrees;  // in declaration order, the replay table's order
  bool InitialisationPropre = false;
};

// A value type the language sets and replays itself: its parameter's creator and the dictionary's
// getter; passed by value, but String and TypeDomaine.
struct TGenreValeur {
  const char* Creer;
  const char* Lire;
  bool ParValeur;
};

const std::map<std::string, TGenreValeur>& GenresValeurs() {
  static const std::map<std::string, TGenreValeur> Genres = {
      {"Boolean", {"CreerParametreBooleen", "GetBoolean", true}},
      {"Integer", {"CreerParametreInteger", "GetInteger", true}},
      {"Cardinal", {"CreerParametreCardinal", "GetCardinal", true}},
      {"String", {"CreerParametreString", "GetChaine", false}},
      {"Double", {"CreerParametreReal", "GetReal", true}},
      {"TDateTime", {"CreerParametreDateTime", "GetDateTime", true}},
      {"Int64", {"CreerParametreInt64", "GetInt64", true}},
      {"TypeDomaine", {"CreerParametreDomaine", "GetDomaine", false}}};
  return Genres;
}

int Code(int ALigne, const std::string& A) {
  if (A.empty() || A.size() > 6 || !std::all_of(A.begin(), A.end(), [](char C) { return C >= '0' && C <= '9'; }))
    Erreur(ALigne, "operation code '" + A + "' is not a whole number from 0 to 999999");
  return std::stoi(A);
}

// The options of a 'valeur' or an 'operation' from AIndice on.
void LireOptions(const std::vector<std::string>& M, size_t AIndice, int L, TEntree& E) {
  for (size_t I = AIndice; I < M.size(); I += 2) {
    const std::string& O = M[I];
    const std::string& V = Argument(M, I + 1, L);
    if (E.EstChamp && O != "defaut" && O != "pays" && O != "initial") {
      Erreur(L, "'champ': unknown option '" + O + "'");
    } else if (O == "constante") {
      E.Constante = Identifiant(L, V, "operation constant");
    } else if (!E.EstValeur && !E.EstChamp) {
      Erreur(L, "'operation': unknown option '" + O + "'");
    } else if (O == "champ") {
      E.Champ = Identifiant(L, V, "field");
    } else if (O == "defaut" || O == "pays") {
      if (!E.Defaut.empty() || !E.Pays.empty()) Erreur(L, "'" + O + "': the value has a default already");
      (O == "defaut" ? E.Defaut : E.Pays) = O == "pays" ? Identifiant(L, V, "country's member") : V;
    } else if (O == "initial") {
      E.Initial = V;
    } else if (O == "notifie") {
      E.Notifie = Identifiant(L, V, "notification");
    } else if ((O == "setter" || O == "getter") && V == "propre") {
      (O == "setter" ? E.SetterPropre : E.GetterPropre) = true;
    } else {
      Erreur(L, "'valeur': unknown option '" + O + (O == "setter" || O == "getter" ? " " + V : "") + "'");
    }
  }
}

void LireInstructionParametres(TDeclaration& D, const std::vector<std::string>& M, int L) {
  const std::string& S = M[0];
  if (S == "inclut") {
    D.Inclusions.push_back(Chemin(L, Argument(M, 1, L)));
  } else if (S == "enumeration") {
    D.Enumerations.insert(Identifiant(L, Argument(M, 1, L), "enumeration"));
  } else if (S == "initialisation" && Argument(M, 1, L) == "propre") {
    D.InitialisationPropre = true;
  } else if (S == "valeur" || S == "operation") {
    TEntree E;
    E.EstValeur = S == "valeur";
    E.Ligne = L;
    E.Nom = Identifiant(L, Argument(M, 1, L), "name");
    E.Type = E.EstValeur ? Type(L, Argument(M, 2, L)) : "";
    E.Code = Code(L, Argument(M, E.EstValeur ? 3 : 2, L));
    LireOptions(M, E.EstValeur ? 4 : 3, L, E);
    D.Entrees.push_back(E);
  } else if (S == "champ") {
    TEntree E;
    E.EstValeur = false;
    E.EstChamp = true;
    E.Ligne = L;
    E.Nom = E.Champ = Identifiant(L, Argument(M, 1, L), "field");
    E.Type = Type(L, Argument(M, 2, L));
    LireOptions(M, 3, L, E);
    D.Entrees.push_back(E);
  } else {
    Erreur(L, "unknown statement '" + S + (S == "initialisation" ? " " + M[1] : "") + "'");
  }
}

TDeclaration LireParametres(std::istream& AEntree) {
  TDeclaration D;
  int L = 0;
  std::vector<std::string> M;
  if (!LireInstruction(AEntree, L, M) || M[0] != "parametres" || M.size() != 2)
    Erreur(L, "the first statement is 'parametres <TParametresName>'");
  D.Classe = Identifiant(L, M[1], "class");
  if (D.Classe.rfind("TParametres", 0) != 0) Erreur(L, "class '" + D.Classe + "' is not named TParametres<Name>");
  while (LireInstruction(AEntree, L, M)) LireInstructionParametres(D, M, L);
  return D;
}

bool EstEnumeration(const TDeclaration& D, const TEntree& E) { return D.Enumerations.count(E.Type) != 0; }

// The operation's code as the written unit names it: its constant when declared.
std::string Numero(const TEntree& E) { return E.Constante.empty() ? std::to_string(E.Code) : E.Constante; }

void VerifierParametres(TDeclaration& D) {
  std::set<int> Codes;
  std::set<std::string> Noms;
  for (TEntree& E : D.Entrees) {
    if (E.EstChamp) {
      if (!Noms.insert(E.Nom).second) Erreur(E.Ligne, "'" + E.Nom + "' declared twice");
      continue;
    }
    if (!Codes.insert(E.Code).second) Erreur(E.Ligne, "operation code " + std::to_string(E.Code) + " declared twice");
    if (!Noms.insert(E.Nom).second) Erreur(E.Ligne, "'" + E.Nom + "' declared twice");
    if (!E.EstValeur) continue;
    if (E.Champ.empty()) E.Champ = "F" + E.Nom;
    if (!E.SetterPropre && !GenresValeurs().count(E.Type) && !EstEnumeration(D, E))
      Erreur(E.Ligne, "type '" + E.Type + "' is neither a value type nor a declared enumeration: its setter is 'propre'");
  }
}

// --- Writing

std::string TypeParametre(const TDeclaration& D, const TEntree& E) {
  const auto G = GenresValeurs().find(E.Type);
  const bool ParValeur = EstEnumeration(D, E) || (G != GenresValeurs().end() && G->second.ParValeur);
  return ParValeur ? E.Type : "const " + E.Type + "&";
}

std::vector<std::string> LignesClasse(const TDeclaration& D) {
  std::vector<std::string> R = {" public:"};
  for (const TEntree& E : D.Entrees)
    if (!E.Constante.empty()) R.push_back("  static constexpr ::qv::Integer " + E.Constante + " = " + std::to_string(E.Code) + ";");
  for (const TEntree& E : D.Entrees) {
    if (E.EstChamp) continue;
    const std::string Rejouer = "  static void Rejouer" + E.Nom +
                                "(::qv::TParametresBase& AObjet, const ::qv::TDictionnaireParametres& AParametres);";
    if (!E.EstValeur) {
      R.push_back(Rejouer);
      continue;
    }
    const std::string T = TypeParametre(D, E);
    R.push_back("  " + T + " Get" + E.Nom + "() const" +
                (E.GetterPropre ? ";" : " noexcept { return " + E.Champ + "; }"));
    R.push_back("  void Set" + E.Nom + "(" + T + " AValeur);");
    if (E.SetterPropre) R.push_back(Rejouer);
  }
  R.push_back(" private:");
  if (D.InitialisationPropre) R.push_back("  void InitialiserValeursPropres();");
  for (const TEntree& E : D.Entrees)
    if (E.EstValeur || E.EstChamp) R.push_back("  " + E.Type + " " + E.Champ + (E.Initial.empty() ? "{}" : " = " + E.Initial) + ";");
  return R;
}

std::string TexteEntete(const TDeclaration& D, const std::string& AMontre) {
  return Entete(AMontre, "declaration") +
         "// The members of " + D.Classe + " its declaration gives; expanded last in the class, after\n"
         "// QV_PARAMETRES and the members written by hand (it ends in the private part).\n"
         "#pragma once\n\n" +
         Macro("#define QV_PARAMETRES_DECLARES_" + D.Classe, LignesClasse(D));
}

std::string TexteInitialiser(const TDeclaration& D) {
  std::string R = "void " + D.Classe + "::InitialiserValeurs() {\n";
  if (std::any_of(D.Entrees.begin(), D.Entrees.end(), [](const TEntree& E) { return !E.Pays.empty(); }))
    R += "  TypeParametresSelonPays LPays;\n  ParametresSelonPays(LPays);\n";
  for (const TEntree& E : D.Entrees) {
    if (!E.Defaut.empty()) R += "  " + E.Champ + " = " + E.Defaut + ";\n";
    if (!E.Pays.empty()) R += "  " + E.Champ + " = LPays." + E.Pays + ";\n";
  }
  if (D.InitialisationPropre) R += "  InitialiserValeursPropres();\n";
  return R + "}\n";
}

std::string TexteSetter(const TDeclaration& D, const TEntree& E) {
  const bool Enumeration = EstEnumeration(D, E);
  const std::string Valeur = Enumeration ? "EnumerationVerifiee<" + E.Type + ">(AValeur)" : "AValeur";
  const std::string Creer = Enumeration ? "[](" + E.Type +
                                              " V, const String& N) { return CreerParametreCardinal(static_cast<Cardinal>(V), N); }"
                                        : std::string("&") + GenresValeurs().at(E.Type).Creer;
  return "void " + D.Classe + "::Set" + E.Nom + "(" + TypeParametre(D, E) + " AValeur) {\n  ModifierValeur(" + E.Champ +
         ", " + Valeur + ", " + Numero(E) + ", " + Creer +
         (E.Notifie.empty() ? "" : ", String(u\"" + E.Notifie + "\")") + ");\n}\n";
}

std::string TexteRejeu(const TDeclaration& D, const TEntree& E) {
  if (!E.EstValeur || E.SetterPropre) return "&" + D.Classe + "::Rejouer" + E.Nom;
  const std::string Lu = EstEnumeration(D, E) ? "EnumerationVerifiee<" + E.Type + ">(P.GetCardinal(String()))"
                                              : std::string("P.") + GenresValeurs().at(E.Type).Lire + "(String())";
  return "[](TParametresBase& O, const TDictionnaireParametres& P) { static_cast<" + D.Classe + "&>(O).Set" + E.Nom +
         "(" + Lu + "); }";
}

std::string TexteOperations(const TDeclaration& D) {
  std::string R = "std::span<const TOperationParametresBase> " + D.Classe + "::GetOperations() const {\n";
  if (std::all_of(D.Entrees.begin(), D.Entrees.end(), [](const TEntree& E) { return E.EstChamp; }))
    return R + "  return {};\n}\n";
  R += "  static constexpr TOperationParametresBase cOperations[] = {\n";
  for (const TEntree& E : D.Entrees)
    if (!E.EstChamp) R += "      {" + Numero(E) + ", " + TexteRejeu(D, E) + "},\n";
  return R + "  };\n  return cOperations;\n}\n";
}

std::string TexteUnite(const TDeclaration& D, const std::string& AMontre, const std::string& AChemin) {
  std::string R = Entete(AMontre, "declaration") + "#include \"" + AChemin + ".h\"\n\n#include \"tables/DictionnaireParametres.h\"\n";
  for (const std::string& I : D.Inclusions) R += "#include \"" + I + "\"\n";
  R += "\nnamespace qv {\n\n" + TexteInitialiser(D) + "\n";
  for (const TEntree& E : D.Entrees)
    if (E.EstValeur && !E.SetterPropre) R += TexteSetter(D, E);
  return R + "\n" + TexteOperations(D) + "\n}  // namespace qv\n";
}

}  // namespace

void GenererParametres(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                       const std::string& AUnite, const std::string& AChemin) {
  TDeclaration D = LireParametres(AEntree);
  VerifierParametres(D);
  Ecrire(ADossier / (AUnite + ".parametres.h"), TexteEntete(D, AMontre));
  Ecrire(ADossier / (AUnite + ".parametres.cpp"), TexteUnite(D, AMontre, AChemin));
}
