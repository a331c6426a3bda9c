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
    } else if (O == "enregistre" && V == "toujours") {
      E.Toujours = true;
    } else if (O == "parametre" || O == "lu") {
      (O == "parametre" ? E.CreerParametre : E.LireParametre) = Identifiant(L, V, "function");
    } else {
      Erreur(L, "'valeur': unknown option '" + O + (O == "setter" || O == "getter" || O == "enregistre" ? " " + V : "") + "'");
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
  if (!GenresValeurs().count(Type)) Erreur(L, "member type '" + Type + "' is not a value type");
  for (const TEntree::TCle& C : E.Cles)
    if (C.Cle == M[1]) Erreur(L, "key '" + M[1] + "' declared twice");
  E.Cles.push_back({Identifiant(L, M[1], "key"), Membre(L, M[2]), Type});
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
    const std::string& LCode = Argument(M, E.EstValeur ? 3 : 2, L);
    E.SansCommande = E.EstValeur && LCode == "aucune";
    E.Code = E.SansCommande ? -1 : Code(L, LCode);
    LireOptions(M, E.EstValeur ? 4 : 3, L, E);
    D.Entrees.push_back(E);
  } else if (S == "cle") {
    LireCle(D, M, L);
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
  if (!E.Cles.empty() && (E.Toujours || E.SetterPropre || !E.CreerParametre.empty()))
    Erreur(E.Ligne, "'" + E.Nom + "' is set by its keys: no 'enregistre', 'setter propre' nor 'parametre'");
  if (!E.Cles.empty()) return;
  if (E.CreerParametre.empty() != E.LireParametre.empty())
    Erreur(E.Ligne, "'parametre' and 'lu' go together: the command's parameter is made and read back");
  const bool Connu = GenresValeurs().count(E.Type) || EstEnumeration(D, E) || !E.CreerParametre.empty();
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

// What makes the command's parameter from the value: the unit's function, the value type's
// creator, or an enumeration's ordinal as a Cardinal.
std::string CreateurParametre(const TDeclaration& D, const TEntree& E) {
  if (!E.CreerParametre.empty()) return "&" + E.CreerParametre;
  if (EstEnumeration(D, E))
    return "[](" + E.Type + " V, const String& N) { return CreerParametreCardinal(static_cast<Cardinal>(V), N); }";
  return std::string("&") + GenresValeurs().at(E.Type).Creer;
}

// The member of a key in a value named A: A.Member, or A[n] for an element.
std::string DansValeur(const std::string& A, const TEntree::TCle& C) {
  return A + (C.Membre[0] == '[' ? "" : ".") + C.Membre;
}

// A value set by its keys: the members that differ, each under its key, in one command.
std::string TexteSetterGroupe(const TDeclaration& D, const TEntree& E) {
  std::string R = "void " + D.Classe + "::Set" + E.Nom + "(" + TypeParametre(D, E) + " AValeur) {\n" +
                  "  TParametresModification L;\n  Integer N = 0;\n";
  for (const TEntree::TCle& C : E.Cles)
    R += "  if (!(" + DansValeur(E.Champ, C) + " == " + DansValeur("AValeur", C) + "))\n    AjouterParametre(L, " +
         GenresValeurs().at(C.Type).Creer + "(" + DansValeur("AValeur", C) + ", String(u\"" + C.Cle + "\")), N);\n";
  R += "  ModifierGroupe(" + Numero(E) + ", L, N, 1, [&] { " + E.Champ + " = AValeur; }";
  if (!E.Notifie.empty()) R += ", String(u\"" + E.Notifie + "\"), &" + E.Champ;
  return R + ");\n}\n";
}

std::string TexteRejeuGroupe(const TDeclaration& D, const TEntree& E) {
  std::string R = "[](TParametresBase& O, const TDictionnaireParametres& P) {\n"
                  "         auto& C = static_cast<" + D.Classe + "&>(O);\n         " + E.Type + " V = C.Get" + E.Nom + "();\n";
  for (const TEntree::TCle& C : E.Cles)
    R += std::string("         P.") + GenresValeurs().at(C.Type).EssayerLire + "(String(u\"" + C.Cle + "\"), " +
         DansValeur("V", C) + ");\n";
  return R + "         C.Set" + E.Nom + "(V);\n       }";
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
  return "void " + D.Classe + "::Set" + E.Nom + "(" + TypeParametre(D, E) + " AValeur) {\n  " + Corps + ";\n}\n";
}

std::string TexteRejeu(const TDeclaration& D, const TEntree& E) {
  if (!E.EstValeur || E.SetterPropre) return "&" + D.Classe + "::Rejouer" + E.Nom;
  if (!E.Cles.empty()) return TexteRejeuGroupe(D, E);
  const std::string Debut = "[](TParametresBase& O, const TDictionnaireParametres& P) { ";
  const std::string Objet = "static_cast<" + D.Classe + "&>(O)";
  if (!E.LireParametre.empty())
    return Debut + E.Type + " V; if (" + E.LireParametre + "(P, V)) " + Objet + ".Set" + E.Nom + "(V); }";
  const std::string Lu = EstEnumeration(D, E) ? "EnumerationVerifiee<" + E.Type + ">(P.GetCardinal(String()))"
                                              : std::string("P.") + GenresValeurs().at(E.Type).Lire + "(String())";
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
