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
  // 'aucune' in place of the code: the setter stores the value as it comes, records nothing and
  // nothing is replayed; 'enregistre toujours': it stores and records on every call.
  bool SansCommande = false, Toujours = false;
  // For a type the language does not know: the unit's functions that make the command's
  // parameter from the value and read it back ('parametre', 'lu').
  std::string CreerParametre, LireParametre;
  // 'cle' lines after the value: its command carries the members that changed, each under its
  // key; a replay changes only the members it carries.
  struct TCle {
    std::string Cle, Membre, Type;
  };
  std::vector<TCle> Cles;
  // With keys: 'selon <Key>', two values chosen by a Boolean, the command's first parameter under
  // that key; 'rejeu direct', the replay stores the value read without the setter.
  std::string Selon;
  bool RejeuDirect = false;
  // 'apres <Function>': the unit's member the written setter calls last, changed or not.
  std::string Apres;
  // 'argument' lines after an operation: its replay, written, reads each under its key and calls
  // Set<Name> ('appel <Member>': that member) with them in order.
  std::vector<TCle> Arguments;
  std::string Appel;
};

struct TDeclaration {
  std::string Classe;
  std::vector<std::string> Inclusions;
  std::set<std::string> Enumerations;
  std::map<std::string, std::string> Ensembles;  // a set type and its converter to a Cardinal
  std::vector<TEntree> Entrees;  // in declaration order, the replay table's order
  bool InitialisationPropre = false;
};

// A value type the language sets and replays itself: its parameter's creator and the dictionary's
// getter; passed by value, but String and TypeDomaine.
struct TGenreValeur {
  const char* Creer;
  const char* Lire;
  bool ParValeur;
  const char* EssayerLire;  // the dictionary's getter of a named member, false when absent
};

const std::map<std::string, TGenreValeur>& GenresValeurs() {
  static const std::map<std::string, TGenreValeur> Genres = {
      {"Boolean", {"CreerParametreBooleen", "GetBoolean", true, "TryGetBoolean"}},
      {"Integer", {"CreerParametreInteger", "GetInteger", true, "TryGetInteger"}},
      {"Cardinal", {"CreerParametreCardinal", "GetCardinal", true, "TryGetCardinal"}},
      {"String", {"CreerParametreString", "GetChaine", false, "TryGetChaine"}},
      {"Double", {"CreerParametreReal", "GetReal", true, "TryGetReal"}},
      {"TDateTime", {"CreerParametreDateTime", "GetDateTime", true, "TryGetDateTime"}},
      {"Int64", {"CreerParametreInt64", "GetInt64", true, "TryGetInt64"}},
      {"TypeDomaine", {"CreerParametreDomaine", "GetDomaine", false, "TryGetDomaine"}}};
  return Genres;
}

// How a type travels in a command: the value type carrying it, and the expressions that give the
// carried value from the type's value and back ('%' standing for the value): nothing to do for a
// value type; a Cardinal for an enumeration (its check first) or a set ('ensemble', through its
// converter); days as a Double for a TypeDuree.
struct TConversion {
  std::string Genre, Vers = "%", Depuis = "%";
};

bool Conversion(const TDeclaration& D, const std::string& AType, TConversion& R) {
  if (GenresValeurs().count(AType)) R = {AType};
  else if (D.Enumerations.count(AType))
    R = {"Cardinal", "static_cast<Cardinal>(EnumerationVerifiee<" + AType + ">(%))", "EnumerationVerifiee<" + AType + ">(%)"};
  else if (D.Ensembles.count(AType))
    R = {"Cardinal", D.Ensembles.at(AType) + "::EnsembleEnCardinal(%)", D.Ensembles.at(AType) + "::CardinalEnEnsemble(%)"};
  else if (AType == "TypeDuree")
    R = {"Double", "%.Valeur()", "TypeDuree::Creer(%)"};
  else
    return false;
  return true;
}

// AFormat with each '%' replaced by AValeur.
std::string Applique(const std::string& AFormat, const std::string& AValeur) {
  std::string R;
  for (char C : AFormat) R += C == '%' ? AValeur : std::string(1, C);
  return R;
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
    } else if (O == "appel" && !E.EstValeur) {
      E.Appel = Identifiant(L, V, "member");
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
    } else if (O == "enregistre" && V == "toujours") {
      E.Toujours = true;
    } else if (O == "selon") {
      E.Selon = Identifiant(L, V, "key");
    } else if (O == "rejeu" && V == "direct") {
      E.RejeuDirect = true;
    } else if (O == "apres") {
      E.Apres = Identifiant(L, V, "function");
    } else if (O == "parametre" || O == "lu") {
      (O == "parametre" ? E.CreerParametre : E.LireParametre) = Identifiant(L, V, "function");
    } else {
      Erreur(L, "'valeur': unknown option '" + O + (O == "setter" || O == "getter" || O == "enregistre" || O == "rejeu" ? " " + V : "") + "'");
    }
  }
}

// A member of a record value or an element of an array value: Member, Member.Member, [n],
// Array[n].Member.
std::string Membre(int L, const std::string& A) {
  const bool Correct = !A.empty() && A[0] != '.' && A.back() != '.' && std::all_of(A.begin(), A.end(), [](char C) {
    return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '.' || C == '[' || C == ']';
  });
  if (!Correct) Erreur(L, "member '" + A + "' is not a member or an element");
  return A;
}

// 'cle <Key> <Member> <Type>': a member of the value declared just before.
void LireCle(TDeclaration& D, const std::vector<std::string>& M, int L) {
  if (D.Entrees.empty() || !D.Entrees.back().EstValeur) Erreur(L, "'cle' follows the 'valeur' whose member it is");
  TEntree& E = D.Entrees.back();
  if (M.size() != 4) Erreur(L, "'cle <Key> <Member> <Type>'");
  const std::string Type = qv_generation::Type(L, M[3]);
  TConversion C;
  if (!Conversion(D, Type, C))
    Erreur(L, "member type '" + Type + "' is neither a value type nor a declared enumeration or set");
  for (const TEntree::TCle& C : E.Cles)
    if (C.Cle == M[1]) Erreur(L, "key '" + M[1] + "' declared twice");
  E.Cles.push_back({Identifiant(L, M[1], "key"), Membre(L, M[2]), Type});
}

// 'cles <Value>': the keys of an earlier value, in its order, for the value declared just before.
void LireCles(TDeclaration& D, const std::vector<std::string>& M, int L) {
  if (D.Entrees.empty() || !D.Entrees.back().EstValeur) Erreur(L, "'cles' follows the 'valeur' whose keys they are");
  if (M.size() != 2) Erreur(L, "'cles <Value>'");
  const auto Source = std::find_if(D.Entrees.begin(), D.Entrees.end() - 1, [&](const TEntree& E) { return E.Nom == M[1]; });
  if (Source == D.Entrees.end() - 1 || Source->Cles.empty()) Erreur(L, "'" + M[1] + "' is no earlier value with keys");
  for (const TEntree::TCle& C : Source->Cles) LireCle(D, {"cle", C.Cle, C.Membre, C.Type}, L);
}

// 'argument <Key> <Type>': the next argument of the operation declared just before.
void LireArgument(TDeclaration& D, const std::vector<std::string>& M, int L) {
  if (D.Entrees.empty() || D.Entrees.back().EstValeur || D.Entrees.back().EstChamp)
    Erreur(L, "'argument' follows the 'operation' whose replay reads it");
  if (M.size() != 3) Erreur(L, "'argument <Key> <Type>'");
  const std::string Type = qv_generation::Type(L, M[2]);
  TConversion C;
  if (!Conversion(D, Type, C)) Erreur(L, "argument type '" + Type + "' is neither a value type nor a declared enumeration or set");
  for (const TEntree::TCle& A : D.Entrees.back().Arguments)
    if (A.Cle == M[1]) Erreur(L, "key '" + M[1] + "' declared twice");
  D.Entrees.back().Arguments.push_back({Identifiant(L, M[1], "key"), "", Type});
}

void LireInstructionParametres(TDeclaration& D, const std::vector<std::string>& M, int L) {
  const std::string& S = M[0];
  if (S == "inclut") {
    D.Inclusions.push_back(Chemin(L, Argument(M, 1, L)));
  } else if (S == "enumeration") {
    D.Enumerations.insert(Identifiant(L, Argument(M, 1, L), "enumeration"));
  } else if (S == "ensemble") {
    if (M.size() != 3) Erreur(L, "'ensemble <Type> <TMethodes>'");
    D.Ensembles[Identifiant(L, M[1], "set")] = Type(L, M[2]);
  } else if (S == "initialisation" && Argument(M, 1, L) == "propre") {
    D.InitialisationPropre = true;
  } else if (S == "valeur" || S == "operation") {
    TEntree E;
    E.EstValeur = S == "valeur";
    E.Ligne = L;
    E.Nom = Identifiant(L, Argument(M, 1, L), "name");
    E.Type = E.EstValeur ? Type(L, Argument(M, 2, L)) : "";
    const std::string& LCode = Argument(M, E.EstValeur ? 3 : 2, L);
    E.SansCommande = E.EstValeur && LCode == "aucune";
    E.Code = E.SansCommande ? -1 : Code(L, LCode);
    LireOptions(M, E.EstValeur ? 4 : 3, L, E);
    D.Entrees.push_back(E);
  } else if (S == "cle") {
    LireCle(D, M, L);
  } else if (S == "cles") {
    LireCles(D, M, L);
  } else if (S == "argument") {
    LireArgument(D, M, L);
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

// An entry that records a command and has a place in the replay table.
bool AvecCommande(const TEntree& E) { return !E.EstChamp && !E.SansCommande; }

void VerifierValeur(const TDeclaration& D, TEntree& E) {
  if (E.Champ.empty()) E.Champ = "F" + E.Nom;
  if (E.SansCommande) {
    if (!E.Cles.empty()) Erreur(E.Ligne, "'" + E.Nom + "' records no command: it has no keys");
    const char* Option = !E.Constante.empty()     ? "constante"
                         : !E.Notifie.empty()     ? "notifie"
                         : E.Toujours             ? "enregistre"
                         : E.SetterPropre         ? "setter"
                         : !E.CreerParametre.empty() ? "parametre"
                         : !E.LireParametre.empty()  ? "lu"
                                                  : nullptr;
    if (Option) Erreur(E.Ligne, "'" + E.Nom + "' records no command: option '" + Option + "' has no use");
    return;
  }
  if (!E.Apres.empty() && E.SetterPropre) Erreur(E.Ligne, "'" + E.Nom + "' has its own setter: 'apres' has no use");
  if (!E.Cles.empty() && (E.Toujours || !E.CreerParametre.empty()))
    Erreur(E.Ligne, "'" + E.Nom + "' is set by its keys: no 'enregistre' nor 'parametre'");
  if (E.Cles.empty() && (!E.Selon.empty() || E.RejeuDirect))
    Erreur(E.Ligne, "'" + E.Nom + "' has no keys: 'selon' and 'rejeu direct' are for a value set by its keys");
  if (!E.Cles.empty()) return;
  if (E.CreerParametre.empty() != E.LireParametre.empty())
    Erreur(E.Ligne, "'parametre' and 'lu' go together: the command's parameter is made and read back");
  TConversion C;
  const bool Connu = Conversion(D, E.Type, C) || !E.CreerParametre.empty();
  if (!E.SetterPropre && !Connu)
    Erreur(E.Ligne, "type '" + E.Type + "' is neither a value type nor a declared enumeration: its setter is 'propre'");
}

void VerifierParametres(TDeclaration& D) {
  std::set<int> Codes;
  std::set<std::string> Noms;
  for (TEntree& E : D.Entrees) {
    if (AvecCommande(E) && !Codes.insert(E.Code).second)
      Erreur(E.Ligne, "operation code " + std::to_string(E.Code) + " declared twice");
    if (!Noms.insert(E.Nom).second) Erreur(E.Ligne, "'" + E.Nom + "' declared twice");
    if (E.EstValeur) VerifierValeur(D, E);
  }
}

// --- Writing

std::string TypeParametre(const TDeclaration& D, const TEntree& E) {
  const auto G = GenresValeurs().find(E.Type);
  const bool ParValeur = EstEnumeration(D, E) || (G != GenresValeurs().end() && G->second.ParValeur);
  return ParValeur ? E.Type : "const " + E.Type + "&";
}

// A keyed value's replay is written, whether its setter is or not.
bool RejeuPropre(const TEntree& E) {
  return E.EstValeur ? E.SetterPropre && E.Cles.empty() : E.Arguments.empty();
}

// The parameters of a value 'selon' a key: that key's Boolean first.
std::string Selecteur(const TEntree& E) { return E.Selon.empty() ? "" : "Boolean A" + E.Selon + ", "; }

// The value of a field, through the selector for a value 'selon' a key.
std::string Choisi(const TEntree& E, const std::string& AChoix) {
  return E.Champ + (E.Selon.empty() ? "" : "[" + AChoix + "]");
}

// The stored field's type: two values for a value 'selon' a key.
std::string TypeChamp(const TEntree& E) { return E.Selon.empty() ? E.Type : "std::array<" + E.Type + ", 2>"; }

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
    const std::string T = TypeParametre(D, E), S = Selecteur(E);
    R.push_back("  " + T + " Get" + E.Nom + "(" + S.substr(0, S.empty() ? 0 : S.size() - 2) + ") const" +
                (E.GetterPropre ? ";" : " noexcept { return " + Choisi(E, "A" + E.Selon) + "; }"));
    R.push_back("  void Set" + E.Nom + "(" + S + T + " AValeur);");
    if (RejeuPropre(E)) R.push_back(Rejouer);
  }
  R.push_back(" private:");
  if (D.InitialisationPropre) R.push_back("  void InitialiserValeursPropres();");
  for (const TEntree& E : D.Entrees)
    if (!E.Cles.empty())
      R.push_back("  static void Differences" + E.Nom + "(const " + E.Type + "& AActuel, const " + E.Type +
                  "& ANouveau, ::qv::TParametresModification& AListe, ::qv::Integer& ANombre);");
  for (const TEntree& E : D.Entrees)
    if (E.EstValeur || E.EstChamp)
      R.push_back("  " + TypeChamp(E) + " " + E.Champ + (E.Initial.empty() ? "{}" : " = " + E.Initial) + ";");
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

TConversion ConversionDe(const TDeclaration& D, const std::string& AType) {
  TConversion C;
  Conversion(D, AType, C);
  return C;
}

// What makes the command's parameter from the value: the unit's function, the value type's
// creator, or that of the type carrying it.
std::string CreateurParametre(const TDeclaration& D, const TEntree& E) {
  if (!E.CreerParametre.empty()) return "&" + E.CreerParametre;
  const TConversion C = ConversionDe(D, E.Type);
  const std::string Creer = GenresValeurs().at(C.Genre).Creer;
  if (C.Vers == "%") return "&" + Creer;
  return "[](" + TypeParametre(D, E) + " V, const String& N) { return " + Creer + "(" + Applique(C.Vers, "V") + ", N); }";
}

// The member of a key in a value named A: A.Member, or A[n] for an element.
std::string DansValeur(const std::string& A, const TEntree::TCle& C) {
  return A + (C.Membre[0] == '[' ? "" : ".") + C.Membre;
}

// A keyed value's members of ANouveau that differ from AActuel, each a parameter under its key.
std::string TexteDifferences(const TDeclaration& D, const TEntree& E) {
  std::string R = "void " + D.Classe + "::Differences" + E.Nom + "(const " + E.Type + "& AActuel, const " + E.Type +
                  "& ANouveau, TParametresModification& AListe, Integer& ANombre) {\n";
  for (const TEntree::TCle& C : E.Cles) {
    const TConversion V = ConversionDe(D, C.Type);
    R += "  if (!(" + DansValeur("AActuel", C) + " == " + DansValeur("ANouveau", C) + "))\n    AjouterParametre(AListe, " +
         GenresValeurs().at(V.Genre).Creer + "(" + Applique(V.Vers, DansValeur("ANouveau", C)) + ", String(u\"" + C.Cle +
         "\")), ANombre);\n";
  }
  return R + "}\n";
}

// A value set by its keys: the members that differ, each under its key, in one command (after
// the selector's key for a value 'selon' one).
std::string TexteSetterGroupe(const TDeclaration& D, const TEntree& E) {
  const std::string Champ = Choisi(E, "A" + E.Selon);
  std::string R = "void " + D.Classe + "::Set" + E.Nom + "(" + Selecteur(E) + TypeParametre(D, E) + " AValeur) {\n" +
                  "  TParametresModification L;\n  Integer N = 0;\n";
  if (!E.Selon.empty()) R += "  AjouterParametre(L, CreerParametreBooleen(A" + E.Selon + ", String(u\"" + E.Selon + "\")), N);\n";
  R += "  Differences" + E.Nom + "(" + Champ + ", AValeur, L, N);\n";
  R += "  ModifierGroupe(" + Numero(E) + ", L, N, " + (E.Selon.empty() ? "1" : "2") + ", [&] { " + Champ + " = AValeur; }";
  if (!E.Notifie.empty()) R += ", String(u\"" + E.Notifie + "\"), &" + (E.Selon.empty() ? E.Champ : "A" + E.Selon);
  return R + ");\n" + (E.Apres.empty() ? "" : "  " + E.Apres + "();\n") + "}\n";
}

std::string TexteRejeuGroupe(const TDeclaration& D, const TEntree& E) {
  std::string R = "[](TParametresBase& O, const TDictionnaireParametres& P) {\n"
                  "         auto& C = static_cast<" + D.Classe + "&>(O);\n";
  if (!E.Selon.empty()) R += "         const Boolean S = P.GetBoolean(String(u\"" + E.Selon + "\"));\n";
  const std::string Lu = E.RejeuDirect ? "C." + E.Champ : "C.Get" + E.Nom + "(" + (E.Selon.empty() ? "" : "S") + ")";
  R += "         " + E.Type + " V = " + Lu + ";\n";
  for (const TEntree::TCle& C : E.Cles) {
    const TConversion T = ConversionDe(D, C.Type);
    const std::string Lire = std::string("P.") + GenresValeurs().at(T.Genre).EssayerLire + "(String(u\"" + C.Cle + "\"), ";
    if (T.Depuis == "%")
      R += "         " + Lire + DansValeur("V", C) + ");\n";
    else
      R += "         if (" + T.Genre + " L; " + Lire + "L)) " + DansValeur("V", C) + " = " + Applique(T.Depuis, "L") + ";\n";
  }
  if (E.RejeuDirect) return R + "         C." + Choisi(E, "S") + " = V;\n       }";
  return R + "         C.Set" + E.Nom + "(" + (E.Selon.empty() ? "" : "S, ") + "V);\n       }";
}

std::string TexteSetter(const TDeclaration& D, const TEntree& E) {
  if (!E.Cles.empty()) return TexteSetterGroupe(D, E);
  const std::string Valeur = EstEnumeration(D, E) ? "EnumerationVerifiee<" + E.Type + ">(AValeur)" : "AValeur";
  std::string Corps;
  if (E.SansCommande)
    Corps = E.Champ + " = " + Valeur;
  else
    Corps = std::string(E.Toujours ? "ModifierToujours(" : "ModifierValeur(") + E.Champ + ", " + Valeur + ", " +
            Numero(E) + ", " + CreateurParametre(D, E) + (E.Notifie.empty() ? "" : ", String(u\"" + E.Notifie + "\")") + ")";
  return "void " + D.Classe + "::Set" + E.Nom + "(" + TypeParametre(D, E) + " AValeur) {\n  " + Corps + ";\n" +
         (E.Apres.empty() ? "" : "  " + E.Apres + "();\n") + "}\n";
}

// An operation's replay from its arguments, read in order (the command carries each).
std::string TexteRejeuArguments(const TDeclaration& D, const TEntree& E) {
  std::string R = "[](TParametresBase& O, const TDictionnaireParametres& P) {\n", Liste;
  for (size_t I = 0; I < E.Arguments.size(); ++I) {
    const TEntree::TCle& A = E.Arguments[I];
    const TConversion C = ConversionDe(D, A.Type);
    const std::string Lu = std::string("P.") + GenresValeurs().at(C.Genre).Lire + "(String(u\"" + A.Cle + "\"))";
    R += "         const " + A.Type + " A" + std::to_string(I) + " = " + Applique(C.Depuis, Lu) + ";\n";
    Liste += (I ? ", A" : "A") + std::to_string(I);
  }
  const std::string Appel = E.Appel.empty() ? "Set" + E.Nom : E.Appel;
  return R + "         static_cast<" + D.Classe + "&>(O)." + Appel + "(" + Liste + ");\n       }";
}

std::string TexteRejeu(const TDeclaration& D, const TEntree& E) {
  if (RejeuPropre(E)) return "&" + D.Classe + "::Rejouer" + E.Nom;
  if (!E.EstValeur) return TexteRejeuArguments(D, E);
  if (!E.Cles.empty()) return TexteRejeuGroupe(D, E);
  const std::string Debut = "[](TParametresBase& O, const TDictionnaireParametres& P) { ";
  const std::string Objet = "static_cast<" + D.Classe + "&>(O)";
  if (!E.LireParametre.empty())
    return Debut + E.Type + " V; if (" + E.LireParametre + "(P, V)) " + Objet + ".Set" + E.Nom + "(V); }";
  const TConversion C = ConversionDe(D, E.Type);
  const std::string Lu = Applique(C.Depuis, std::string("P.") + GenresValeurs().at(C.Genre).Lire + "(String())");
  return Debut + Objet + ".Set" + E.Nom + "(" + Lu + "); }";
}

std::string TexteOperations(const TDeclaration& D) {
  std::string R = "std::span<const TOperationParametresBase> " + D.Classe + "::GetOperations() const {\n";
  if (std::none_of(D.Entrees.begin(), D.Entrees.end(), AvecCommande)) return R + "  return {};\n}\n";
  R += "  static constexpr TOperationParametresBase cOperations[] = {\n";
  for (const TEntree& E : D.Entrees)
    if (AvecCommande(E)) R += "      {" + Numero(E) + ", " + TexteRejeu(D, E) + "},\n";
  return R + "  };\n  return cOperations;\n}\n";
}

std::string TexteUnite(const TDeclaration& D, const std::string& AMontre, const std::string& AChemin) {
  std::string R = Entete(AMontre, "declaration") + "#include \"" + AChemin + ".h\"\n\n#include \"tables/DictionnaireParametres.h\"\n";
  for (const std::string& I : D.Inclusions) R += "#include \"" + I + "\"\n";
  R += "\nnamespace qv {\n\n" + TexteInitialiser(D) + "\n";
  for (const TEntree& E : D.Entrees) {
    if (!E.Cles.empty()) R += TexteDifferences(D, E);
    if (E.EstValeur && !E.SetterPropre) R += TexteSetter(D, E);
  }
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
