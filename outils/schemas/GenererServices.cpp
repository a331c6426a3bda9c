// The service generator: reads one service's declaration (<Stem>.service, beside the service's
// interface: a school service, or one of a base below the school's) and writes what every
// service repeats (<Stem>.interface.h, .service.h, .service.cpp), so that the service's own .cpp
// keeps only its rules.
//
//   qv-generer-schemas <declaration> <shown name> --service <folder> <include path> <common form header>
//                      [--espace <namespace>]
//
// The declaration's statements, with an example each, and what the written files hold:
// outils/schemas/README.md. Errors are printed "declaration:line: message" and the program exits
// with 1.
#include <map>
#include <set>

#include "Generation.h"

namespace {

using namespace qv_generation;

enum class TGenre { Creer, CreerSurModele, Modifier, Par, Supprimer, ModifierTableau, SupprimerTableau, Main };

struct TParametre {
  std::string Mode, Type, Nom;
};

// A check made before the record is written: none, the article modifiable, or a reference.
struct TVerification {
  bool Modifiable = false;
  std::string Reference;  // the referenced table
  bool Obligatoire = false;
};

struct TChampCree {
  std::string Champ;
  TParametre Parametre;
  TVerification Verification;
};

struct TOperation {
  std::string Nom;
  TGenre Genre = TGenre::Main;
  int Ligne = 0;
  std::string Resultat = "void";
  std::vector<TParametre> Parametres;  // in declaration order
  std::vector<TChampCree> Champs;      // creer
  std::string Champ;                   // modifier: the field set
  TVerification Verification;          // modifier
  std::string Unitaire;                // array forms: the single operation
  std::vector<std::pair<std::string, std::string>> Noms;  // array forms: parameters named otherwise ('nomme')
  int LigneNoms = 0;
  std::string Aide, Regle;             // par: the helper called, the rule after the field
  bool Selon = false;                  // par: the rule sets the field itself ('selon')
  bool SansCompte = false;             // modifier-tableau: the elements done count no success
};

// A setters' helper written by hand ('aide'): the record its function changes, its parameters
// between the number and that function.
struct TAide {
  std::string Enregistrement;
  std::vector<TParametre> Parametres;
};

struct TConversion {
  std::string Genre, Parametre, Table;
  std::vector<std::string> Sauf;  // 'sauf': the operations whose parameter does not carry it
  int Ligne = 0;
};

// Who may call the service or one of its operations ('droit'): the guard, and for 'droits' the
// group's functional right (with the right it sits under), the teacher's field and the staff
// member's field that name the change; an empty one refuses that kind of identity.
struct TDroit {
  std::string Operation;  // empty: the service's own row
  std::string Nomme;      // 'droit nomme': a right the service checks itself, by that name
  std::string Garde;      // lecture, modification, administration, droits
  std::string Groupe, Parent, Professeur, Personnel;
  int Ligne = 0;
};

struct TService {
  std::string Nom, Guid;
  std::string Table, EnteteTable, Enregistrement;
  std::map<std::string, std::string> Tables;  // every table named: its header
  std::vector<std::string> Inclusions;
  std::string InterfaceEcrite;  // 'interface': the hand-written header of the interface
  std::string DossierInterface; // 'interface dans': the lower folder the interface is written into
  bool InterfaceSeule = false;  // 'interface seule': no class, the interface and its getter
  std::string ClasseEcrite;     // 'classe propre': the hand-written header of the class
  int LigneClasse = 0, LigneInterface = 0, LigneParent = 0, LigneMasque = 0, LigneDerivee = 0;
  std::string Parent, EnteteParent;      // 'parent <Class> <header>': the class derived from
  std::string Derivee, EnteteDerivee;    // 'derive <IParent> <header>': the interface extended
  std::string Masque;                    // 'masque': the client kinds' mask (empty: the school base's)
  bool ProxyLocal = false;               // 'masque ... local': registered through the local proxy
  bool Dorvan = false, GetterOptionnel = false, ConstructeurPropre = false, ConstructeurTable = false;
  bool SansGetter = false;      // 'getter aucun': the interface alone, without a getter
  int LigneGetter = 0;
  int Position = -1;
  std::string Dossier;
  std::string Numero, Tableau, Option = "AOption", Cree = "ANumeroCree";
  std::vector<TOperation> Operations;
  std::vector<TConversion> Conversions;
  std::vector<TDroit> Droits;
  std::map<std::string, TAide> Aides;
  std::vector<std::string> OrdreAides;  // in declaration order
  int LigneService = 0;
  // 'base <TBase> <header> masque <Constant>': a service of a base below the school's, built over
  // that base and registered for its clients; its base's own list builds it (no row).
  std::string Base, EnteteBase, MasqueBase;
  int LigneBase = 0;
};

std::string Mode(int ALigne, const std::string& A) {
  static const std::set<std::string> Modes = {"Valeur", "Const", "Var", "Out"};
  if (!Modes.count(A)) Erreur(ALigne, "mode '" + A + "' is none of Valeur, Const, Var, Out");
  return A;
}

// A parameter's type: a C++ type in one word, or a pointer to a class (T<Name>*), passed by
// value (the stream a call fills or reads) or handed back (Out: the stream the call answers).
std::string TypeParametre(int ALigne, const std::string& AMode, const std::string& A) {
  if (A.empty() || A.back() != '*') return Type(ALigne, A);
  const std::string Classe = A.substr(0, A.size() - 1);
  if (!EstIdentifiant(Classe) || Classe[0] != 'T') Erreur(ALigne, "type '" + A + "' is not a pointer to a class (T<Name>*)");
  if (AMode != "Valeur" && AMode != "Out")
    Erreur(ALigne, "pointer '" + A + "' is passed by value (Valeur) or handed back (Out), not " + AMode);
  return A;
}

// A field of the record, or a field of one of its fields (A.B).
std::string Champ(int ALigne, const std::string& A) {
  for (size_t Debut = 0;;) {
    const size_t Point = A.find('.', Debut);
    if (!EstIdentifiant(A.substr(Debut, Point == std::string::npos ? std::string::npos : Point - Debut)))
      Erreur(ALigne, "field '" + A + "' is not a field name (A or A.B)");
    if (Point == std::string::npos) return A;
    Debut = Point + 1;
  }
}

bool EstGuid(const std::string& A) {
  if (A.size() != 38 || A.front() != '{' || A.back() != '}') return false;
  for (size_t I = 1; I + 1 < A.size(); ++I) {
    const bool Tiret = I == 9 || I == 14 || I == 19 || I == 24;
    if (Tiret ? A[I] != '-' : !std::isxdigit(static_cast<unsigned char>(A[I]))) return false;
  }
  return true;
}

// The words from AIndice on: [reference <TXi> [obligatoire]], then [modifiable] where the check
// of the article itself is allowed (a setter).
TVerification LireVerification(const std::vector<std::string>& M, size_t AIndice, int ALigne, bool AModifiable) {
  TVerification V;
  size_t I = AIndice;
  if (I < M.size() && M[I] == "reference" && I + 1 < M.size()) {
    V.Reference = Identifiant(ALigne, M[I + 1], "table");
    I += 2;
    if (I < M.size() && M[I] == "obligatoire") {
      V.Obligatoire = true;
      ++I;
    }
  }
  if (AModifiable && I < M.size() && M[I] == "modifiable") {
    V.Modifiable = true;
    ++I;
  }
  if (I != M.size())
    Erreur(ALigne, std::string("the check is ") +
                       (AModifiable ? "'[reference <TXi> [obligatoire]] [modifiable]'" : "'reference <TXi> [obligatoire]'"));
  return V;
}

// A statement of exactly AN words.
void Seul(const std::vector<std::string>& M, size_t AN, int L) {
  if (M.size() != AN) Erreur(L, "'" + M[0] + "' takes " + std::to_string(AN - 1) + " argument(s)");
}

// 'droit [<Op> | nomme <Name>] <garde> [groupe <Right>[/<Parent>]] [professeur <Field>] [personnel <Field>]'.
void LireDroit(TService& S, const std::vector<std::string>& M, int L) {
  static const std::set<std::string> Gardes = {"lecture", "modification", "administration", "droits"};
  static const char* Forme =
      "'droit [<Op> | nomme <Name>] lecture|modification|administration|droits [groupe <Right>[/<Parent>]] "
      "[professeur <Field>] [personnel <Field>]'";
  TDroit D;
  D.Ligne = L;
  size_t I = 1;
  if (I + 1 < M.size() && M[I] == "nomme") {
    D.Nomme = Identifiant(L, M[I + 1], "right");
    I += 2;
  } else if (I < M.size() && !Gardes.count(M[I])) {
    D.Operation = Identifiant(L, M[I++], "operation");
  }
  if (I >= M.size() || !Gardes.count(M[I])) Erreur(L, Forme);
  D.Garde = M[I++];
  for (; I + 1 < M.size(); I += 2) {
    std::string* Cible = M[I] == "groupe" ? &D.Groupe : M[I] == "professeur" ? &D.Professeur
                         : M[I] == "personnel" ? &D.Personnel : nullptr;
    if (!Cible || !Cible->empty()) Erreur(L, Forme);
    if (Cible == &D.Groupe) {
      const size_t Barre = M[I + 1].find('/');
      D.Groupe = Identifiant(L, M[I + 1].substr(0, Barre), "right");
      if (Barre != std::string::npos) D.Parent = Identifiant(L, M[I + 1].substr(Barre + 1), "right");
    } else {
      *Cible = Champ(L, M[I + 1]);
    }
  }
  if (I != M.size()) Erreur(L, Forme);
  const bool Nomme = !D.Groupe.empty() || !D.Professeur.empty() || !D.Personnel.empty();
  if (D.Garde == "droits" && !Nomme) Erreur(L, "'droits' names a right (groupe, professeur or personnel)");
  if (D.Garde != "droits" && Nomme) Erreur(L, "only 'droits' names rights");
  for (const TDroit& P : S.Droits)
    if (P.Operation == D.Operation && P.Nomme == D.Nomme)
      Erreur(L, !D.Nomme.empty()      ? "the right '" + D.Nomme + "' declared twice"
                : D.Operation.empty() ? "the service's rights declared twice"
                                      : "the rights of '" + D.Operation + "' declared twice");
  S.Droits.push_back(D);
}

// The reading of one declaration: the service being built and its last operation, which 'champ'
// and 'parametre' lines complete.
struct TLectureService {
  TService S;
  TOperation* Operation = nullptr;
};

void LireService(TService& S, const std::vector<std::string>& M, int L) {
  if (!S.Nom.empty()) Erreur(L, "a second 'service'");
  Seul(M, 3, L);
  S.Nom = Identifiant(L, M[1], "service");
  if (!EstGuid(M[2])) Erreur(L, "'" + M[2] + "' is not a GUID ({XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX})");
  S.Guid = M[2];
  S.LigneService = L;
  S.Numero = "ANumero" + S.Nom;
  S.Tableau = "ATableau" + S.Nom;
}

// 'table' (the service's own) and 'utilise' (another it reads).
void LireTableService(TService& S, const std::vector<std::string>& M, int L) {
  const bool Propre = M[0] == "table";
  if (M.size() != 3 && !(Propre && M.size() == 5 && M[3] == "enregistrement"))
    Erreur(L, Propre ? "'table <TXiTable> <header> [enregistrement <Type>]'" : "'utilise <TXiTable> <header>'");
  const std::string T = Identifiant(L, M[1], "table");
  if (T.rfind("TXi", 0) != 0 || T.size() == 3) Erreur(L, "table '" + T + "' is not named TXi<Name>");
  if (S.Tables.count(T)) Erreur(L, "table '" + T + "' named twice");
  S.Tables[T] = Chemin(L, M[2]);
  if (Propre) {
    if (!S.Table.empty()) Erreur(L, "a second 'table'");
    S.Table = T;
    S.EnteteTable = M[2];
    S.Enregistrement = M.size() == 5 ? Identifiant(L, M[4], "record") : "Type" + T.substr(3);
  }
}

// The statements that shape the written class: 'inclut', 'interface', 'classe', 'parent',
// 'getter', 'constructeur', 'rangee'; false for another.
bool LireFormeService(TService& S, const std::vector<std::string>& M, int L) {
  const std::string& K = M[0];
  if (K == "inclut") {
    Seul(M, 2, L);
    S.Inclusions.push_back(Chemin(L, M[1]));
  } else if (K == "interface") {
    if (M.size() == 2 && M[1] == "seule") {
      if (S.InterfaceSeule) Erreur(L, "a second 'interface seule'");
      S.InterfaceSeule = true;
    } else if (M.size() == 3 && M[1] == "dans") {
      if (!S.DossierInterface.empty()) Erreur(L, "a second 'interface dans'");
      S.DossierInterface = Chemin(L, M[2]);
    } else if (M.size() == 2) {
      if (!S.InterfaceEcrite.empty()) Erreur(L, "a second 'interface'");
      S.InterfaceEcrite = Chemin(L, M[1]);
    } else {
      Erreur(L, "'interface <header>', 'interface dans <folder>' or 'interface seule'");
    }
    if (!S.LigneInterface || !S.InterfaceEcrite.empty()) S.LigneInterface = L;
  } else if (K == "derive") {
    Seul(M, 3, L);
    if (!S.Derivee.empty()) Erreur(L, "a second 'derive'");
    S.Derivee = Identifiant(L, M[1], "interface");
    if (S.Derivee.rfind("IService", 0) != 0 || S.Derivee.size() == 8)
      Erreur(L, "interface '" + S.Derivee + "' is not named IService<Name>");
    S.EnteteDerivee = Chemin(L, M[2]);
    S.LigneDerivee = L;
  } else if (K == "masque") {
    if (M.size() < 2 || M.size() > 3 || M[1] != "serveur-seul" || (M.size() == 3 && M[2] != "local"))
      Erreur(L, "'masque serveur-seul [local]'");
    if (!S.Masque.empty()) Erreur(L, "a second 'masque'");
    S.Masque = "cMasqueServiceServeurSeul";
    S.ProxyLocal = M.size() == 3;
    S.LigneMasque = L;
  } else if (K == "classe") {
    if (M.size() != 3 || M[1] != "propre") Erreur(L, "'classe propre <header>'");
    if (!S.ClasseEcrite.empty()) Erreur(L, "a second 'classe'");
    S.ClasseEcrite = Chemin(L, M[2]);
    S.LigneClasse = L;
  } else if (K == "parent") {
    if (S.LigneParent) Erreur(L, "a second 'parent'");
    S.LigneParent = L;
    if (M.size() == 2 && (M[1] == "scolaire" || M[1] == "dorvan")) {
      S.Dorvan = M[1] == "dorvan";
    } else if (M.size() == 3 || (M.size() == 4 && M[3] == "dorvan")) {
      S.Parent = Identifiant(L, M[1], "class");
      if (S.Parent[0] != 'T') Erreur(L, "class '" + S.Parent + "' is not named T<Name>");
      S.EnteteParent = Chemin(L, M[2]);
      S.Dorvan = M.size() == 4;
    } else {
      Erreur(L, "'parent scolaire', 'parent dorvan' or 'parent <Class> <header> [dorvan]'");
    }
  } else if (K == "getter") {
    if (M.size() != 2 || (M[1] != "optionnel" && M[1] != "aucun")) Erreur(L, "'getter optionnel' or 'getter aucun'");
    if (S.LigneGetter) Erreur(L, "a second 'getter'");
    (M[1] == "aucun" ? S.SansGetter : S.GetterOptionnel) = true;
    S.LigneGetter = L;
  } else if (K == "constructeur") {
    if (M.size() < 2 || M.size() > 3 || M[1] != "propre" || (M.size() == 3 && M[2] != "table"))
      Erreur(L, "'constructeur propre [table]'");
    S.ConstructeurPropre = true;
    S.ConstructeurTable = M.size() == 3;
  } else if (K == "rangee") {
    Seul(M, 3, L);
    if (M[1].empty() || M[1].size() > 4 || !std::all_of(M[1].begin(), M[1].end(), ::isdigit))
      Erreur(L, "'" + M[1] + "' is not a position");
    S.Position = std::stoi(M[1]);
    S.Dossier = Identifiant(L, M[2], "folder tag");
  } else {
    return false;
  }
  return true;
}

void LireAide(TService& S, const std::vector<std::string>& M, int L) {
  if (M.size() < 3 || (M.size() - 3) % 3 != 0) Erreur(L, "'aide <Helper> <Record> [<Mode> <Type> <AParam>]...'");
  const std::string A = Identifiant(L, M[1], "helper");
  if (S.Aides.count(A)) Erreur(L, "helper '" + A + "' declared twice");
  TAide Aide{Identifiant(L, M[2], "record"), {}};
  for (size_t I = 3; I < M.size(); I += 3)
    Aide.Parametres.push_back({Mode(L, M[I]), TypeParametre(L, M[I], M[I + 1]), Identifiant(L, M[I + 2], "parameter")});
  S.Aides[A] = Aide;
  S.OrdreAides.push_back(A);
}

// 'operation <Op> par <Helper> ...': a field set through a helper's record.
void LireOperationPar(const TService& S, TOperation& O, const std::vector<std::string>& M, int L) {
  if (M.size() != 8 && !(M.size() == 10 && (M[8] == "regle" || M[8] == "selon")))
    Erreur(L, "'operation <Op> par <Helper> <Field> <Mode> <Type> <AParam> [regle <Rule> | selon <Rule>]'");
  O.Genre = TGenre::Par;
  O.Aide = Identifiant(L, M[3], "helper");
  const auto A = S.Aides.find(O.Aide);
  if (A == S.Aides.end()) Erreur(L, "helper '" + O.Aide + "' is declared by no earlier 'aide'");
  O.Champ = Champ(L, M[4]);
  O.Parametres.push_back({"Valeur", "Cardinal", ""});
  for (const TParametre& P : A->second.Parametres) O.Parametres.push_back(P);
  O.Parametres.push_back({Mode(L, M[5]), TypeParametre(L, M[5], M[6]), Identifiant(L, M[7], "parameter")});
  if (M.size() == 10) O.Regle = Identifiant(L, M[9], "rule");
  O.Selon = M.size() == 10 && M[8] == "selon";
  if (O.Selon && O.Champ.find('.') != std::string::npos)
    Erreur(L, "a rule by 'selon' sets a field of the helper's record, not '" + O.Champ + "'");
}

// 'operation <Op> modifier-tableau|supprimer-tableau ...'.
void LireOperationTableau(TOperation& O, const std::string& G, const std::vector<std::string>& M, int L) {
  O.Genre = G == "modifier-tableau" ? TGenre::ModifierTableau : TGenre::SupprimerTableau;
  if (O.Genre == TGenre::ModifierTableau) {
    if (M.size() != 4 && !(M.size() == 5 && M[4] == "sans-compte")) Erreur(L, "'operation <Op> modifier-tableau <Single> [sans-compte]'");
    O.SansCompte = M.size() == 5;
  } else if (M.size() > 4) {
    Erreur(L, "'operation <Op> supprimer-tableau [<Single>]'");
  }
  if (M.size() >= 4) O.Unitaire = Identifiant(L, M[3], "operation");
  O.Resultat = "TRef<IResultat>";
}

// An operation's kind and what its line gives after it.
void LireGenreOperation(const TService& S, TOperation& O, const std::vector<std::string>& M, int L) {
  const std::string& G = Argument(M, 2, L);
  if (G == "creer") {
    Seul(M, 3, L);
    O.Genre = TGenre::Creer;
  } else if (G == "creer-sur-modele") {
    Seul(M, 4, L);
    O.Genre = TGenre::CreerSurModele;
    O.Parametres.push_back({"Const", "", Identifiant(L, M[3], "parameter")});  // the record, once the table is known
  } else if (G == "modifier") {
    if (M.size() < 7) Erreur(L, "'operation <Op> modifier <Field> <Mode> <Type> <AParam> [check]'");
    O.Genre = TGenre::Modifier;
    O.Champ = Champ(L, M[3]);
    O.Parametres.push_back({"Valeur", "Cardinal", ""});  // the number, named once the declaration is read
    O.Parametres.push_back({Mode(L, M[4]), TypeParametre(L, M[4], M[5]), Identifiant(L, M[6], "parameter")});
    O.Verification = LireVerification(M, 7, L, true);
  } else if (G == "par") {
    LireOperationPar(S, O, M, L);
  } else if (G == "supprimer") {
    if (M.size() > 4 || (M.size() == 4 && M[3] != "resultat")) Erreur(L, "'operation <Op> supprimer [resultat]'");
    O.Genre = TGenre::Supprimer;
    if (M.size() == 4) O.Resultat = "TRef<IResultat>";
    O.Parametres.push_back({"Valeur", "Cardinal", ""});
  } else if (G == "modifier-tableau" || G == "supprimer-tableau") {
    LireOperationTableau(O, G, M, L);
  } else if (G == "main") {
    Seul(M, 4, L);
    O.Resultat = Type(L, M[3]);
  } else {
    Erreur(L, "unknown kind of operation '" + G + "'");
  }
}

void LireOperation(TLectureService& R, const std::vector<std::string>& M, int L) {
  TOperation O;
  O.Nom = Identifiant(L, Argument(M, 1, L), "operation");
  O.Ligne = L;
  LireGenreOperation(R.S, O, M, L);
  for (const TOperation& P : R.S.Operations)
    if (P.Nom == O.Nom) Erreur(L, "operation '" + O.Nom + "' declared twice");
  R.S.Operations.push_back(O);
  R.Operation = &R.S.Operations.back();
}

// 'conversion Numero|Enregistrement <AParam>[.<member>] <TXiTable> [sauf <Op>...]'.
void LireConversion(TService& S, const std::vector<std::string>& M, int L) {
  if (M.size() < 4 || M.size() == 5 || (M.size() > 5 && M[4] != "sauf"))
    Erreur(L, "'conversion Numero|Enregistrement <AParam> <TXiTable> [sauf <Op>...]'");
  if (M[1] != "Numero" && M[1] != "Enregistrement") Erreur(L, "a conversion is Numero or Enregistrement");
  TConversion C{M[1], M[2], Identifiant(L, M[3], "table"), {}, L};
  for (size_t I = 5; I < M.size(); ++I) C.Sauf.push_back(Identifiant(L, M[I], "operation"));
  S.Conversions.push_back(C);
}

// 'base <TBase> <header> masque <Constant>'.
void LireBase(TService& S, const std::vector<std::string>& M, int L) {
  if (M.size() != 5 || M[3] != "masque") Erreur(L, "'base <TBase> <header> masque <Constant>'");
  if (S.LigneBase) Erreur(L, "a second 'base'");
  S.Base = Identifiant(L, M[1], "base class");
  if (S.Base[0] != 'T') Erreur(L, "class '" + S.Base + "' is not named T<Name>");
  S.EnteteBase = Chemin(L, M[2]);
  S.MasqueBase = Identifiant(L, M[4], "mask");
  S.LigneBase = L;
}

// The lines that complete the last operation ('champ', 'parametre') and the conversions; false
// for another.
bool LireSuiteOperation(TLectureService& R, const std::vector<std::string>& M, int L) {
  const std::string& K = M[0];
  if (K == "champ") {
    if (!R.Operation || R.Operation->Genre != TGenre::Creer) Erreur(L, "'champ' follows an operation of kind creer");
    if (M.size() < 5) Erreur(L, "'champ <Field> <Mode> <Type> <AParam> [reference <TXi> [obligatoire]]'");
    TChampCree C{M[1], {Mode(L, M[2]), TypeParametre(L, M[2], M[3]), Identifiant(L, M[4], "parameter")},
                 LireVerification(M, 5, L, false)};
    R.Operation->Champs.push_back(C);
    R.Operation->Parametres.push_back(C.Parametre);
  } else if (K == "nomme") {
    if (!R.Operation || (R.Operation->Genre != TGenre::ModifierTableau && R.Operation->Genre != TGenre::SupprimerTableau))
      Erreur(L, "'nomme' follows an operation of kind modifier-tableau or supprimer-tableau");
    Seul(M, 3, L);
    R.Operation->Noms.push_back({Identifiant(L, M[1], "parameter"), Identifiant(L, M[2], "parameter")});
    R.Operation->LigneNoms = L;
  } else if (K == "parametre") {
    if (!R.Operation || R.Operation->Genre != TGenre::Main) Erreur(L, "'parametre' follows an operation of kind main");
    Seul(M, 4, L);
    R.Operation->Parametres.push_back({Mode(L, M[1]), TypeParametre(L, M[1], M[2]), Identifiant(L, M[3], "parameter")});
  } else if (K == "conversion") {
    LireConversion(R.S, M, L);
  } else {
    return false;
  }
  return true;
}

TService Lire(std::istream& AEntree) {
  TLectureService R;
  TService& S = R.S;
  std::vector<std::string> M;
  for (int L = 0; LireInstruction(AEntree, L, M);) {
    const std::string& K = M[0];
    if (K != "service" && S.Nom.empty()) Erreur(L, "the declaration starts with 'service <Name> <{GUID}>'");
    if (K == "service") {
      LireService(S, M, L);
    } else if (K == "table" || K == "utilise") {
      LireTableService(S, M, L);
    } else if (K == "aide") {
      LireAide(S, M, L);
    } else if (K == "numero" || K == "tableau" || K == "option" || K == "cree") {
      Seul(M, 2, L);
      (K == "numero" ? S.Numero : K == "tableau" ? S.Tableau : K == "option" ? S.Option : S.Cree) = Identifiant(L, M[1], "parameter");
    } else if (K == "operation") {
      LireOperation(R, M, L);
    } else if (K == "droit") {
      LireDroit(S, M, L);
    } else if (K == "base") {
      LireBase(S, M, L);
    } else if (!LireFormeService(S, M, L) && !LireSuiteOperation(R, M, L)) {
      Erreur(L, "unknown statement '" + K + "'");
    }
  }
  if (S.Nom.empty()) Erreur(1, "the declaration starts with 'service <Name> <{GUID}>'");
  return std::move(R.S);
}

const TOperation* OperationNommee(const TService& S, const std::string& ANom) {
  for (const TOperation& O : S.Operations)
    if (O.Nom == ANom) return &O;
  return nullptr;
}

// The names the declaration leaves to its defaults, the array forms' parameters from their
// single operation, and every check of what the declaration names.
// A table an operation or a conversion names must be the service's or one it uses.
void Connue(const TService& S, int ALigne, const std::string& ATable) {
  if (!S.Tables.count(ATable)) Erreur(ALigne, "table '" + ATable + "' is named by no 'table' or 'utilise'");
}

// What the declaration as a whole must give: its row or its class, an operation; and what its
// forms allow together.
void VerifierFormeService(const TService& S) {
  if (!S.InterfaceEcrite.empty()) {
    // An interface written by hand is where it is, with its parent.
    if (!S.DossierInterface.empty() || S.InterfaceSeule)
      Erreur(S.LigneInterface, "an interface written by hand is neither written into a folder nor alone");
    if (!S.Derivee.empty()) Erreur(S.LigneDerivee, "an interface written by hand names its parent itself");
  }
  if (S.InterfaceSeule) {
    // The interface alone: its class is written elsewhere, with its row and constructor.
    if (!S.ClasseEcrite.empty() || S.Position >= 0 || S.LigneParent || S.ConstructeurPropre || !S.Masque.empty() ||
        !S.OrdreAides.empty())
      Erreur(S.LigneInterface, "an interface alone has no class: no 'classe', row, parent, constructor, mask or helper");
  } else if (!S.ClasseEcrite.empty()) {
    // The class written by hand has its own parent, constructor, getter, row and registration.
    if (S.Position >= 0 || S.LigneParent || S.GetterOptionnel || S.ConstructeurPropre || !S.Masque.empty())
      Erreur(S.LigneClasse, "a class written by hand gives its own row, parent, getter, constructor and mask");
  } else if (S.Position < 0 && S.Base.empty()) {
    Erreur(S.LigneService, "the service gives its row ('rangee <position> <folder tag>')");
  }
  if (S.SansGetter && !S.InterfaceSeule)
    Erreur(S.LigneGetter, "only an interface alone ('interface seule') goes without a getter");
  if (S.Operations.empty()) Erreur(S.LigneService, "the service declares no operation");
  // Every operation but those written by hand works on the service's table.
  for (const TOperation& O : S.Operations)
    if (O.Genre != TGenre::Main && (S.Table.empty() || S.InterfaceSeule))
      Erreur(O.Ligne, S.InterfaceSeule ? "operation '" + O.Nom + "' is written in the class, not declared with its body"
                                       : "operation '" + O.Nom + "' works on the service's table ('table <TXiTable> <header>')");
  if (S.ConstructeurTable && S.Dorvan)
    Erreur(S.LigneService, "a constructor over a given table is the school parent's ('parent scolaire')");
  if (S.ConstructeurTable && S.Table.empty()) Erreur(S.LigneService, "a constructor over a given table needs the table");
  if (!S.Masque.empty() && S.ConstructeurPropre)
    Erreur(S.LigneMasque, "the constructor written by hand registers the service itself, without 'masque'");
  // The class over a table derives from the common form, which implements no parent interface.
  if (!S.Derivee.empty() && !S.InterfaceSeule && S.ClasseEcrite.empty() && S.Parent.empty())
    Erreur(S.LigneDerivee, "the class of an interface over " + S.Derivee +
                               " derives from one that implements it ('parent <Class> <header>')");
}

// Each operation's parameters that come from the declaration as a whole.
void CompleterOperations(TService& S) {
  for (TOperation& O : S.Operations) {
    switch (O.Genre) {
      case TGenre::Creer:
        if (O.Champs.empty()) Erreur(O.Ligne, "creation '" + O.Nom + "' sets no field ('champ' lines)");
        for (const TChampCree& C : O.Champs)
          if (!C.Verification.Reference.empty()) Connue(S, O.Ligne, C.Verification.Reference);
        O.Parametres.push_back({"Out", "Cardinal", S.Cree});
        break;
      case TGenre::CreerSurModele:
        O.Parametres[0].Type = S.Enregistrement;
        O.Parametres.push_back({"Out", "Cardinal", S.Cree});
        break;
      case TGenre::Modifier:
        if (!O.Verification.Reference.empty()) Connue(S, O.Ligne, O.Verification.Reference);
        [[fallthrough]];
      case TGenre::Par:
      case TGenre::Supprimer:
        O.Parametres[0].Nom = S.Numero;
        break;
      default:
        break;
    }
  }
}

void VerifierRegles(const TService& S) {
  // A rule takes one type of value, and one form (after the field, or setting it).
  std::map<std::string, const TOperation*> Regles;
  for (const TOperation& O : S.Operations) {
    if (O.Regle.empty()) continue;
    const TOperation* P = Regles.emplace(O.Regle, &O).first->second;
    if (P->Parametres.back().Type != O.Parametres.back().Type)
      Erreur(O.Ligne, "rule '" + O.Regle + "' follows setters of two types of value");
    if (P->Selon != O.Selon) Erreur(O.Ligne, "rule '" + O.Regle + "' is both a 'regle' and a 'selon'");
  }
}

void CompleterTableaux(TService& S) {
  // The array forms, once every single operation has its parameters.
  for (TOperation& O : S.Operations) {
    if (O.Genre != TGenre::ModifierTableau && O.Genre != TGenre::SupprimerTableau) continue;
    O.Parametres.push_back({"Const", "TCardinalDynArray", S.Tableau});
    if (!O.Unitaire.empty()) {
      const TOperation* U = OperationNommee(S, O.Unitaire);
      if (!U) Erreur(O.Ligne, "single operation '" + O.Unitaire + "' is not declared");
      if (U->Parametres.empty() || U->Parametres[0].Mode != "Valeur" || U->Parametres[0].Type != "Cardinal" ||
          U->Genre == TGenre::ModifierTableau || U->Genre == TGenre::SupprimerTableau)
        Erreur(O.Ligne, "single operation '" + O.Unitaire + "' does not take an article's number first");
      for (size_t I = 1; I < U->Parametres.size(); ++I) {
        if (U->Parametres[I].Mode == "Out" || U->Parametres[I].Mode == "Var")
          Erreur(O.Ligne, "single operation '" + O.Unitaire + "' answers a value, which its array form cannot");
        O.Parametres.push_back(U->Parametres[I]);
      }
    }
    O.Parametres.push_back({"Valeur", "TypeOptionOperationTableau", S.Option});
    // The parameters the array form names otherwise than its single operation or the service.
    for (const auto& [Avant, Apres] : O.Noms) {
      bool Trouve = false;
      for (TParametre& P : O.Parametres)
        if (P.Nom == Avant) {
          P.Nom = Apres;
          Trouve = true;
        }
      if (!Trouve) Erreur(O.LigneNoms, "operation '" + O.Nom + "' has no parameter named " + Avant);
    }
  }
}

// No operation with two parameters of one name; the conversions' parameters and tables.
void VerifierParametres(const TService& S) {
  for (const TOperation& O : S.Operations) {
    std::set<std::string> Noms;
    for (const TParametre& P : O.Parametres)
      if (!Noms.insert(P.Nom).second) Erreur(O.Ligne, "operation '" + O.Nom + "' has two parameters named " + P.Nom);
  }
  // A hand-written interface declares its conversions itself.
  if (!S.InterfaceEcrite.empty() && !S.Conversions.empty())
    Erreur(S.Conversions[0].Ligne, "the conversions are those of the interface written in " + S.InterfaceEcrite);
  // A conversion names a parameter that some operation has, and a known table.
  for (const TConversion& C : S.Conversions) {
    Connue(S, C.Ligne, C.Table);
    const std::string Nom = C.Parametre.substr(0, C.Parametre.find('.'));
    bool Trouve = false;
    for (const TOperation& O : S.Operations)
      for (const TParametre& P : O.Parametres) Trouve = Trouve || P.Nom == Nom;
    // A derived interface's conversions may name its parent's parameters.
    if (!Trouve && S.Derivee.empty()) Erreur(C.Ligne, "no operation has a parameter named " + Nom);
  }
}

// The operations that only read, whatever their service: an operation of one of these names
// without a 'droit' line of its own is called by every logged-in connection.
const std::set<std::string> COperationsLectureSeule = {"RecupererProxies", "EstSupprimable", "EstNonUtilisee",
                                                         "RemplirTableauSansPhoto"};

// Every operation has its rights: the service's own row, and an operation's row names one of its
// operations (a hand-written interface, or a derived one's parent, may offer operations declared
// nowhere else).
// Without the service's own row, each declared operation has its row or only reads by the rule, and
// the interface offers no other (neither written by hand nor derived).
void VerifierDroits(const TService& S) {
  bool Service = false;
  std::set<std::string> Gardees;
  for (const TDroit& D : S.Droits) {
    Service = Service || (D.Operation.empty() && D.Nomme.empty());
    Gardees.insert(D.Operation);
    if (!D.Operation.empty() && S.InterfaceEcrite.empty() && S.Derivee.empty() && !OperationNommee(S, D.Operation))
      Erreur(D.Ligne, "operation '" + D.Operation + "' is not declared");
  }
  // An operation that only reads by the generator's rule (COperationsLectureSeule) is guarded by it.
  bool Toutes = S.InterfaceEcrite.empty() && S.Derivee.empty();
  for (const TOperation& O : S.Operations) Toutes = Toutes && (Gardees.count(O.Nom) || COperationsLectureSeule.count(O.Nom));
  if (!Service && !Toutes)
    Erreur(S.LigneService, "the service declares who may call it ('droit <garde> ...') or each of its operations");
}

// A service of a base below the school's: built over its base alone, without the school forms.
void VerifierBaseInferieure(const TService& S) {
  if (S.Base.empty()) return;
  if (!S.Table.empty()) Erreur(S.LigneBase, "a service over a base below the school's works on no table of its own");
  if (S.Dorvan) Erreur(S.LigneBase, "a service over a base below the school's has no stored school base ('dorvan')");
  if (S.Position >= 0) Erreur(S.LigneBase, "a service over a base below the school's has no row: its base's list builds it");
  if (!S.Masque.empty()) Erreur(S.LigneMasque, "a service over a base below the school's is registered for its base's clients");
  if (S.InterfaceSeule || !S.ClasseEcrite.empty())
    Erreur(S.LigneBase, "a service over a base below the school's has its class written");
}

// Each operation a conversion leaves out ('sauf') has the parameter.
void VerifierSauf(const TService& S) {
  for (const TConversion& C : S.Conversions)
    for (const std::string& N : C.Sauf) {
      const TOperation* O = OperationNommee(S, N);
      const std::string Nom = C.Parametre.substr(0, C.Parametre.find('.'));
      bool Trouve = false;
      if (O)
        for (const TParametre& P : O->Parametres) Trouve = Trouve || P.Nom == Nom;
      if (!Trouve) Erreur(C.Ligne, "operation '" + N + "' after 'sauf' has no parameter named " + Nom);
    }
}

void Completer(TService& S) {
  VerifierBaseInferieure(S);
  VerifierFormeService(S);
  CompleterOperations(S);
  VerifierRegles(S);
  CompleterTableaux(S);
  VerifierParametres(S);
  VerifierSauf(S);
  VerifierDroits(S);
}

// --- Writing

std::string Interface(const TService& S) { return "IService" + S.Nom; }

const char* NomGenre(TGenre AGenre) {
  switch (AGenre) {
    case TGenre::Creer: return "Creer";
    case TGenre::CreerSurModele: return "CreerSurModele";
    case TGenre::Modifier: return "Modifier";
    case TGenre::Par: return "Par";
    case TGenre::Supprimer: return "Supprimer";
    case TGenre::ModifierTableau: return "ModifierTableau";
    case TGenre::SupprimerTableau: return "SupprimerTableau";
    case TGenre::Main: break;
  }
  return "Main";
}

// The declared operations and their kinds, in wire order.
std::string Genres(const TService& S) {
  std::vector<std::string> Lignes;
  for (const TOperation& O : S.Operations)
    Lignes.push_back("O(" + Interface(S) + ", " + O.Nom + ", " + NomGenre(O.Genre) + ")");
  return "\n// The declared operations and their kinds, in wire order: O(interface, operation, kind).\n" +
         Macro("#define QV_GENRES_OPERATIONS_" + Interface(S) + "(O)", Lignes);
}
std::string Classe(const TService& S) { return "TService" + S.Nom; }

// The declared rights, for the table of the rights (school/services/core/DroitsOperationsServices.cpp):
// D(service, operation ("#<Name>" for a named right) or nullptr, guard, group right, parent right,
// teacher's field, staff member's field), each right as G(<right>), P(<field>) or N(<field>),
// nullptr for none.
std::string Droits(const TService& S) {
  const auto Ou = [](const char* AForme, const std::string& A) {
    return A.empty() ? std::string("nullptr") : std::string(AForme) + "(" + A + ")";
  };
  std::vector<std::string> Lignes;
  for (const TDroit& D : S.Droits) {
    std::string Garde = D.Garde;
    Garde[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Garde[0])));
    const std::string Nom = !D.Nomme.empty() ? "#" + D.Nomme : D.Operation;
    Lignes.push_back("D(\"" + Interface(S) + "\", " + (Nom.empty() ? "nullptr" : "\"" + Nom + "\"") + ", " +
                     Garde + ", " + Ou("G", D.Groupe) + ", " + Ou("G", D.Parent) + ", " + Ou("P", D.Professeur) + ", " +
                     Ou("N", D.Personnel) + ")");
  }
  return "\n// Who may call the service and its operations: D(service, operation, guard, group right,\n"
         "// parent right, teacher's field, staff member's field).\n" +
         Macro("#define QV_DROITS_" + Interface(S) + "(D, G, P, N)", Lignes);
}

// The rights of each operation by its position on the wire, for the table of the rights: R(k),
// the k-th row of QV_DROITS_<I> (its own line, else the service's), R(-2) for an operation that
// only reads (COperationsLectureSeule), R(-1) for none. The operations this declaration does not
// list, a derived interface's parent's first and every one of an interface written by hand,
// appear as H(<interface>): each takes the row of its name, else the read-only rule (the names
// of QV_LECTURE_SEULE_<I>), else the service's.
std::string DroitsParPosition(const TService& S) {
  int Service = -1;
  std::map<std::string, int> Lignes;
  for (size_t K = 0; K < S.Droits.size(); ++K) {
    // A named right guards no operation: the service asks it itself, by name.
    if (!S.Droits[K].Nomme.empty()) continue;
    if (S.Droits[K].Operation.empty()) Service = static_cast<int>(K);
    else Lignes.emplace(S.Droits[K].Operation, static_cast<int>(K));
  }
  std::vector<std::string> Positions;
  if (!S.Derivee.empty()) Positions.push_back("H(" + S.Derivee + ")");
  if (!S.InterfaceEcrite.empty()) {
    Positions.push_back("H(" + Interface(S) + ")");
  } else {
    for (const TOperation& O : S.Operations) {
      const auto Propre = Lignes.find(O.Nom);
      const int K = Propre != Lignes.end() ? Propre->second : COperationsLectureSeule.count(O.Nom) ? -2 : Service;
      Positions.push_back("R(" + std::to_string(K) + ")");
    }
  }
  // Several to a line.
  std::vector<std::string> Rangees;
  for (const std::string& P : Positions) {
    if (Rangees.empty() || Rangees.back().size() + P.size() > 96) Rangees.emplace_back();
    Rangees.back() += (Rangees.back().empty() ? "" : " ") + P;
  }
  std::string Noms;
  for (const std::string& N : COperationsLectureSeule) Noms += (Noms.empty() ? "" : ", ") + std::string("\"") + N + "\"";
  std::string Texte = "\n// Who may call each operation, in wire order: R(its row of QV_DROITS_" + Interface(S) +
                      "; -2: reads only, -1: none),\n// H(interface): that interface's operations, by name.\n";
  Texte += Rangees.empty() ? "#define QV_DROITS_POSITIONS_" + Interface(S) + "(R, H)\n"
                           : Macro("#define QV_DROITS_POSITIONS_" + Interface(S) + "(R, H)", Rangees);
  return Texte + "#define QV_LECTURE_SEULE_" + Interface(S) + " " + Noms + "\n";
}

std::string ParametreCpp(const TParametre& P) {
  if (P.Mode == "Valeur") return P.Type + " " + P.Nom;
  if (P.Mode == "Const") return "const " + P.Type + "& " + P.Nom;
  return P.Type + "& " + P.Nom;
}

std::string Signature(const TOperation& O, const std::string& AClasse) {
  std::string R = O.Resultat + " " + AClasse + O.Nom + "(";
  for (size_t I = 0; I < O.Parametres.size(); ++I) R += (I ? ", " : "") + ParametreCpp(O.Parametres[I]);
  return R + ")";
}

std::string Verification(const TVerification& V, const std::string& ANumero, const std::string& AValeur) {
  std::string C;
  if (!V.Reference.empty())
    C += "  VerifierReference<" + V.Reference + ">(BaseXi(), " + AValeur + (V.Obligatoire ? ", false" : "") + ");\n";
  if (V.Modifiable) C += "  VerifierArticleModifiable(FTable, " + ANumero + ");\n";
  return C;
}

std::string Corps(const TService& S, const TOperation& O) {
  const std::string E = S.Enregistrement;
  std::string C;
  switch (O.Genre) {
    case TGenre::Creer:
      for (const TChampCree& F : O.Champs) C += Verification(F.Verification, "", F.Parametre.Nom);
      C += "  " + E + " R;\n  FTable->InitialiserContenu(R);\n";
      for (const TChampCree& F : O.Champs) C += "  R." + F.Champ + " = " + F.Parametre.Nom + ";\n";
      C += "  " + S.Cree + " = FTable->Creer(R);\n";
      break;
    case TGenre::CreerSurModele:
      C += "  " + E + " R = " + O.Parametres[0].Nom + ";\n  " + S.Cree + " = FTable->Creer(R);\n";
      break;
    case TGenre::Modifier: {
      const std::string& N = O.Parametres[0].Nom;
      C += Verification(O.Verification, N, O.Parametres[1].Nom);
      C += "  " + E + " R;\n  FTable->LireArticleExistant(" + N + ", R);\n";
      C += "  R." + O.Champ + " = " + O.Parametres[1].Nom + ";\n  FTable->Modifier(" + N + ", R);\n";
      break;
    }
    case TGenre::Par: {
      const std::string& V = O.Parametres.back().Nom;
      C += "  " + O.Aide + "(";
      for (size_t I = 0; I + 1 < O.Parametres.size(); ++I) C += O.Parametres[I].Nom + ", ";
      const std::string& E = S.Aides.at(O.Aide).Enregistrement;
      C += "[&](" + E + "& R) {\n";
      if (O.Selon) C += "    " + O.Regle + "(R, &" + E + "::" + O.Champ + ", " + V + ");\n";
      else C += "    R." + O.Champ + " = " + V + ";\n";
      if (!O.Regle.empty() && !O.Selon) C += "    " + O.Regle + "(R, " + V + ");\n";
      C += "  });\n";
      break;
    }
    case TGenre::Supprimer:
      C += "  SupprimerArticleVerifie(FTable, " + O.Parametres[0].Nom + ");\n";
      if (O.Resultat != "void") C += "  return nullptr;\n";
      break;
    case TGenre::ModifierTableau:
    case TGenre::SupprimerTableau: {
      const bool Modification = O.Genre == TGenre::ModifierTableau;
      std::string Appel;
      if (O.Unitaire.empty()) {
        Appel = "SupprimerArticleVerifie(FTable, N)";
      } else {
        Appel = O.Unitaire + "(N";
        for (size_t I = 1; I + 1 < O.Parametres.size(); ++I) Appel += ", " + O.Parametres[I].Nom;
        Appel += ")";
      }
      const std::string Tableau = O.Parametres[0].Nom, Option = O.Parametres.back().Nom;
      C += Modification ? "  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, " + Tableau +
                              ", " + Option + ",\n                          [&](Cardinal N) { " + Appel + "; }" +
                              (O.SansCompte ? ", false" : "") + ");\n"
                        : "  return SupprimerTableauArticles(this, FTable, " + Tableau + ", " + Option +
                              ", [&](Cardinal N) { " + Appel + "; });\n";
      break;
    }
    case TGenre::Main:
      break;
  }
  return C;
}

// The declarations of the helpers and rules written by hand, private members of the class.
std::vector<std::string> AidesEtRegles(const TService& S) {
  std::vector<std::string> Privees;
  for (const std::string& A : S.OrdreAides) {
    std::string L = "void " + A + "(Cardinal " + S.Numero;
    for (const TParametre& P : S.Aides.at(A).Parametres) L += ", " + ParametreCpp(P);
    Privees.push_back(L + ", const std::function<void(" + S.Aides.at(A).Enregistrement + "&)>& AChanger);");
  }
  std::set<std::string> Regles;
  for (const TOperation& O : S.Operations) {
    if (O.Regle.empty() || !Regles.insert(O.Regle).second) continue;
    const std::string& E = S.Aides.at(O.Aide).Enregistrement;
    const TParametre& V = O.Parametres.back();
    Privees.push_back(O.Selon ? "void " + O.Regle + "(" + E + "& R, " + V.Type + " " + E + "::*AChamp, " +
                                    ParametreCpp({V.Mode, V.Type, "AValeur"}) + ") const;"
                              : "static void " + O.Regle + "(" + E + "& R, " +
                                    ParametreCpp({V.Mode, V.Type, "AValeur"}) + ");");
  }
  return Privees;
}

// Namespace qv (with ADeclarations, classes of qv declared ahead), then the nested one if any.
std::string Ouvrir(const std::string& AEspace, const std::string& ADeclarations = "") {
  return "namespace qv {\n" + (ADeclarations.empty() ? "" : "\n" + ADeclarations) +
         (AEspace.empty() ? "" : std::string(ADeclarations.empty() ? "" : "\n") + "namespace " + AEspace + " {\n");
}
std::string Fermer(const std::string& AEspace) {
  return AEspace.empty() ? "}  // namespace qv\n" : "}  // namespace " + AEspace + "\n}  // namespace qv\n";
}

// The include path of the written interface: beside the declaration (AChemin, the declaration's
// folder and stem), or in the lower folder the declaration names.
std::string CheminInterface(const TService& S, const std::string& AChemin) {
  if (S.DossierInterface.empty()) return AChemin + ".interface.h";
  return S.DossierInterface + "/" + std::filesystem::path(AChemin).filename().string() + ".interface.h";
}

// <unit>.interface.h: the interface, what a caller includes.
std::string InterfaceService(const TService& S, const std::string& AMontre, const std::string& AEspace, const std::string& I,
                             const std::string& Getter) {
  if (!S.InterfaceEcrite.empty())
    return Entete(AMontre, "declaration") + "// The remote interface " + I + " is written by hand in " + S.InterfaceEcrite +
           ".\n#pragma once\n\n#include \"" + S.InterfaceEcrite + "\"\n" + Genres(S) + Droits(S) + DroitsParPosition(S);
  // The interface: what a caller includes.
  std::string H = Entete(AMontre, "declaration") + "// The remote interface " + I + ": its operations in wire order (a client sends 3 + the\n// position" +
                  (S.Derivee.empty() ? "" : ", after those of " + S.Derivee) +
                  "), the parameters that carry an article, and its getter.\n#pragma once\n\n";
  std::vector<std::string> Entetes = {"core/base/Types.h", "core/ordres/InterfaceService.h", "core/serial/Resultat.h",
                                      "tables/ResultatOperationTableau.h"};
  if (!S.Derivee.empty()) Entetes.push_back(S.EnteteDerivee);
  for (const std::string& F : Entetes) H += "#include \"" + F + "\"\n";
  for (const std::string& F : S.Inclusions) H += "#include \"" + F + "\"\n";
  H += "\n" + Ouvrir(AEspace, "class TListeProxiesServicesInvocables;\n") + "\n";
  std::vector<std::string> Lignes;
  for (const TOperation& O : S.Operations) {
    std::string L = "M(" + O.Resultat + ", " + O.Nom;
    for (const TParametre& P : O.Parametres) L += ", (" + P.Mode + ", " + P.Type + ", " + P.Nom + ")";
    Lignes.push_back(L + ")");
  }
  H += Macro("#define QV_METHODES_" + I + "(M)", Lignes);
  H += S.Derivee.empty() ? "QV_INTERFACE_SERVICE(" + I + ", \"" + S.Guid + "\")\n\n"
                         : "QV_INTERFACE_SERVICE_DERIVEE(" + I + ", " + S.Derivee + ", \"" + S.Guid + "\")\n\n";
  Lignes.clear();
  for (const TConversion& C : S.Conversions) {
    std::string L = "D(" + C.Genre + ", " + C.Parametre + ", " + C.Table;
    for (const std::string& N : C.Sauf) L += ", " + N;
    Lignes.push_back(L + ")");
  }
  if (Lignes.empty()) H += "#define QV_CONVERSIONS_" + I + "(D)\n";
  else H += Macro("#define QV_CONVERSIONS_" + I + "(D)", Lignes);
  // The rights the service checks itself, by name (services/ControleDroitsAppels.h).
  std::string Nommes;
  for (const TDroit& D : S.Droits)
    if (!D.Nomme.empty()) Nommes += "inline constexpr const char* CDroit" + D.Nomme + " = \"#" + D.Nomme + "\";\n";
  if (!Nommes.empty()) H += "\n// The rights the service checks itself before a change, by name (VerifierDroitNomme).\n" + Nommes;
  if (!S.SansGetter) {
    H += std::string("\n// The service of a proxy list, by its GUID; ") +
         (S.GetterOptionnel ? "none when the list has none.\n" : "\"Service non recensé %s\" when the list has none.\n");
    H += "TRef<" + I + "> " + Getter + "(const TListeProxiesServicesInvocables* AListe);\n";
  }
  H += "\n" + Fermer(AEspace);
  return H + Genres(S) + Droits(S) + DroitsParPosition(S);
}

// <unit>.interface.cpp, for an interface written into a lower folder: its descriptions, defined
// once in that folder's library, which its callers link.
std::string DescriptionsInterface(const std::string& AMontre, const std::string& AChemin, const std::string& AEspace,
                                  const std::string& I) {
  return Entete(AMontre, "declaration") + "#include \"" + AChemin + ".interface.h\"\n\n" + Ouvrir(AEspace) +
         "\nQV_DEFINIR_INFOS_SERVICE(" + I + ")\n\n" + Fermer(AEspace);
}

// For the class written by hand, the declarations of its written operations.
std::string OperationsClasseEcrite(const TService& S, const std::string& AMontre, const std::string& AChemin, const std::string& K) {
  std::vector<std::string> Declarations;
  for (const TOperation& O : S.Operations) Declarations.push_back(Signature(O, "") + " override;");
  const std::vector<std::string> Privees = AidesEtRegles(S);
  return Entete(AMontre, "declaration") + "// The declared operations of " + K + " (those of kind main defined by its .cpp): the class,\n// written in " +
         S.ClasseEcrite + ", expands QV_OPERATIONS_DECLAREES_" + K + " among its public members" +
         (Privees.empty() ? "" : ",\n// and QV_AIDES_DECLAREES_" + K + ", the helpers and rules its .cpp defines, among its private ones") +
         ".\n#pragma once\n\n#include \"" + CheminInterface(S, AChemin) + "\"\n" + (Privees.empty() ? "" : "\n#include <functional>\n") +
         "\n" + Macro("#define QV_OPERATIONS_DECLAREES_" + K, Declarations) +
         (Privees.empty() ? "" : "\n" + Macro("#define QV_AIDES_DECLAREES_" + K, Privees));
}

// The class the written class derives from: over a table, the common form (or the template the
// declaration names, over the interface, the table and its record); without one, the class named,
// the school base's transactional service or the stored base's one.
std::string ParentService(const TService& S, const std::string& I) {
  if (S.Table.empty()) return !S.Parent.empty() ? S.Parent : S.Dorvan ? "TServiceDorvan" : "TServicesBaseTransactionnel";
  if (!S.Parent.empty()) return S.Parent + "<" + I + ", " + S.Table + ", " + S.Enregistrement + ">";
  return std::string(S.Dorvan ? "TServiceTableDorvan" : "TServiceTableScolaire") + "<" + I + ", " + S.Table + ">";
}

// The constructor's parameters: the stored base's parent takes it beside the school base.
std::string ParametresConstructeur(const TService& S) {
  if (!S.Base.empty()) return "TListeProxiesServicesInvocables* AListeProxies, " + S.Base + "* ABase";
  return S.Dorvan ? "TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor"
                  : "TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase";
}

// The interface alone: the written .service.h holds only its inclusion.
std::string SansClasse(const TService& S, const std::string& AMontre, const std::string& AChemin, const std::string& I) {
  return Entete(AMontre, "declaration") + "// The interface " + I + " alone: the class that implements it is written by hand.\n"
         "#pragma once\n\n#include \"" + CheminInterface(S, AChemin) + "\"\n";
}

// <unit>.service.h: the class and its row of the local service lists.
std::string ClasseService(const TService& S, const std::string& AMontre, const std::string& AChemin, const std::string& AFormeCommune,
                          const std::string& AEspace, const std::string& I, const std::string& K) {
  const std::string Parent = ParentService(S, I);
  const std::string Annonces = !S.Table.empty() ? "class " + S.Table + ";\n" : !S.Base.empty() ? "class " + S.Base + ";\n" : "";
  std::string D = Entete(AMontre, "declaration") + "// The service " + K + (S.Table.empty() ? "" : " over " + S.Table) +
                  ": its class, every operation declared (those of\n// kind main are defined by its own .cpp)" +
                  (S.Base.empty() ? ", and its row of the local service lists" : "") + ".\n#pragma once\n\n#include \"" +
                  CheminInterface(S, AChemin) +
                  "\"\n#include \"" + AFormeCommune + "\"\n" +
                  (S.EnteteParent.empty() ? "" : "#include \"" + S.EnteteParent + "\"\n") +
                  (S.OrdreAides.empty() ? "" : "\n#include <functional>\n") + "\n" +
                  Ouvrir(AEspace, Annonces) + "\nclass " + K + " : public " + Parent +
                  (S.Table.empty() ? ", public virtual " + I : "") + " {\n  QV_CLASSE(" + K + ")\n" +
                  (S.Table.empty() ? "  QV_INTERFACES(" + Parent + ", " + I + ")\n" : "") + " public:\n";
  D += "  " + K + "(" + ParametresConstructeur(S) + ");\n\n";
  if (S.ConstructeurTable)
    D += "  " + K + "(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, " + S.Table + "* ATable);\n";
  for (const TOperation& O : S.Operations) D += "  " + Signature(O, "") + " override;\n";
  const std::vector<std::string> Privees = AidesEtRegles(S);
  if (!Privees.empty()) {
    D += "\n private:\n  // Written by hand in the service's .cpp: the setters' helpers and rules.\n";
    for (const std::string& L : Privees) D += "  " + L + "\n";
  }
  D += "};\n\n";
  // A service of a lower base is built by its base's own list.
  if (S.Base.empty())
    D += "// The service's row of the local service lists: R(position, class, made class, folder tag).\n"
         "#define QV_RANGEE_SERVICE_" + K + "(R) R(" + std::to_string(S.Position) + ", " + K + ", " + K + ", " + S.Dossier +
         ")\n\n";
  return D + Fermer(AEspace);
}

// The hand-written interface lists the declared operations, in the declared order (among others
// when the class is written by hand): checked where the operations' bodies are compiled
// (core/ordres/OperationsDeclarees.h).
std::string VerificationInterfaceEcrite(const TService& S, const std::string& I) {
  std::string Declarees;
  for (size_t N = 0; N < S.Operations.size(); ++N) Declarees += (N ? ", " : "") + std::string("\"") + S.Operations[N].Nom + "\"";
  const bool Toutes = S.ClasseEcrite.empty();
  return "static_assert(qv::OperationsDeclareesConformes({QV_METHODES_" + I + "(QV_NOM_OPERATION_DECLAREE)},\n"
         "                                               {" + Declarees + "}, " + (Toutes ? "true" : "false") + "),\n"
         "              \"" + I + (Toutes ? ": the operations of " + S.InterfaceEcrite + " are not the declared ones in their order\");\n\n"
                                          : ": the declared operations are not operations of " + S.InterfaceEcrite + " in their order\");\n\n");
}

// The written constructor: the parent's, then, without a table, the registration and the
// conversions the common form makes over one; with a mask, the registration again under it.
std::string Constructeur(const TService& S, const std::string& I, const std::string& K) {
  const std::string Base = S.Dorvan ? "ABaseXiDor" : "ABase";
  std::string Initialisation = S.Parent.empty() ? S.Table.empty() ? ParentService(S, I)
                                                                 : S.Dorvan ? "TServiceTableDorvan" : "TServiceTableScolaire"
                                                : S.Parent;
  Initialisation += S.Dorvan ? "(AListeProxies, ANetBase, ABaseXiDor" : "(AListeProxies, ABase";
  if (!S.Table.empty()) Initialisation += ", QV_CONVERSIONS_SERVICE(" + I + ")";
  std::string Corps;
  if (S.ProxyLocal) Corps += "  RecenserProxy(" + I + "::IID, qv::Creer<TProxyServiceLocal>(), " + S.Masque + ");\n";
  else if (!S.Masque.empty() || S.Table.empty())
    Corps += "  Recenser<" + I + ">(" +
             (!S.Masque.empty() ? S.Masque : !S.MasqueBase.empty() ? S.MasqueBase : "MasqueServicesBaseScolaire()") + ");\n";
  if (S.Table.empty() && !S.Conversions.empty())
    Corps += "  DeclarerConversionsService(AListeProxies, " + I + "::InfosService(), " + Base + ", QV_CONVERSIONS_SERVICE(" + I + "));\n";
  return "\n" + K + "::" + K + "(" + ParametresConstructeur(S) + ")\n    : " + Initialisation + ")" +
         (Corps.empty() ? " {}\n" : " {\n" + Corps + "}\n");
}

// <unit>.service.cpp: the plain operations' bodies.
std::string SourceService(const TService& S, const std::string& AMontre, const std::string& AChemin, const std::string& AEspace,
                          const std::string& I, const std::string& K, const std::string& Getter) {
  const bool Classe = S.ClasseEcrite.empty() && !S.InterfaceSeule;
  // The plain operations' bodies.
  std::string C = Entete(AMontre, "declaration") + "#include \"" +
                  (S.ClasseEcrite.empty() ? AChemin + ".service.h" : S.ClasseEcrite) + "\"\n\n";
  std::set<std::string> Entetes;
  for (const auto& [T, E] : S.Tables) Entetes.insert(E);
  if (!S.InterfaceEcrite.empty()) Entetes.insert("core/ordres/OperationsDeclarees.h");
  if (!S.Masque.empty()) Entetes.insert("core/ordres/OrdreInvocationService.h");
  if (S.ProxyLocal) Entetes.insert("core/ordres/ProxyServiceInvocable.h");
  // The interface alone has no class over the common form, which brings the getter's macro.
  if (S.InterfaceSeule && !S.SansGetter) Entetes.insert("services/ServiceDeListe.h");
  // A lower base's service: its base, its conversions' registration and its getter's macro.
  if (!S.Base.empty())
    Entetes.insert({S.EnteteBase, "services/ConversionsServices.h", "services/ServiceDeListe.h"});
  // The base of the tables: for the class written here, and for the tables' conversions.
  if (!S.InterfaceSeule || !S.Tables.empty()) Entetes.insert("tables/BaseXi.h");
  for (const std::string& E : Entetes) C += "#include \"" + E + "\"\n";
  C += "\n" + Ouvrir(AEspace) + "\n";
  // The written interface's descriptions, defined here once (in the lower folder's library for
  // an interface written there).
  if (S.InterfaceEcrite.empty() && S.DossierInterface.empty()) C += "QV_DEFINIR_INFOS_SERVICE(" + I + ")\n\n";
  if (!S.InterfaceEcrite.empty()) C += VerificationInterfaceEcrite(S, I);
  if (Classe) C += "QV_DEFINIR_CLASSE(" + K + ", " +
                   (!S.Table.empty() || S.Parent.empty() ? (S.Dorvan ? "TServiceDorvan" : "TServicesBaseTransactionnel") : S.Parent) +
                   ")\n\n";
  if (S.ClasseEcrite.empty() && !S.SansGetter)
    C += std::string(S.GetterOptionnel ? "QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(" : "QV_DEFINIR_GETTER_SERVICE(") + I + ", " +
         Getter + ")\n";
  if (!S.ConstructeurPropre && Classe) C += Constructeur(S, I, K);
  for (const TOperation& O : S.Operations)
    if (O.Genre != TGenre::Main) C += "\n" + Signature(O, K + "::") + " {\n" + Corps(S, O) + "}\n";
  C += "\n" + Fermer(AEspace);
  return C;
}

void EcrireService(const TService& S, const std::string& AMontre, const std::filesystem::path& ADossier,
            const std::string& AUnite, const std::string& AChemin, const std::string& AFormeCommune,
            const std::string& AEspace) {
  const std::string I = Interface(S), K = Classe(S), Getter = "GetService" + S.Nom;
  // An interface written into a lower folder is written by that folder's run (--interface).
  if (S.DossierInterface.empty()) Ecrire(ADossier / (AUnite + ".interface.h"), InterfaceService(S, AMontre, AEspace, I, Getter));
  // The class, or the declarations of the written operations for the class written by hand.
  if (S.InterfaceSeule) Ecrire(ADossier / (AUnite + ".service.h"), SansClasse(S, AMontre, AChemin, I));
  else if (!S.ClasseEcrite.empty()) Ecrire(ADossier / (AUnite + ".service.h"), OperationsClasseEcrite(S, AMontre, AChemin, K));
  else Ecrire(ADossier / (AUnite + ".service.h"), ClasseService(S, AMontre, AChemin, AFormeCommune, AEspace, I, K));
  Ecrire(ADossier / (AUnite + ".service.cpp"), SourceService(S, AMontre, AChemin, AEspace, I, K, Getter));
}

}  // namespace

// Reads the declaration AEntree and writes its three files (see above); errors are raised as
// qv_generation::TErreurSchema.
void GenererService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                    const std::string& AUnite, const std::string& AChemin, const std::string& AFormeCommune,
                    const std::string& AEspace) {
  TService S = Lire(AEntree);
  Completer(S);
  if (!AEspace.empty() && !EstIdentifiant(AEspace)) throw std::runtime_error("namespace '" + AEspace + "' is not a name");
  EcrireService(S, AMontre, ADossier, AUnite, AChemin, AFormeCommune, AEspace);
}

// Reads the declaration AEntree, whose interface is written into a lower folder ('interface dans'),
// and writes that folder's two files: <Stem>.interface.h and <Stem>.interface.cpp (AChemin: the
// folder and stem from the top of the tree).
void GenererInterfaceService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                             const std::string& AUnite, const std::string& AChemin, const std::string& AEspace) {
  TService S = Lire(AEntree);
  Completer(S);
  if (!AEspace.empty() && !EstIdentifiant(AEspace)) throw std::runtime_error("namespace '" + AEspace + "' is not a name");
  if (S.DossierInterface.empty()) Erreur(S.LigneService, "the interface is written beside its declaration (no 'interface dans')");
  const std::string I = Interface(S);
  Ecrire(ADossier / (AUnite + ".interface.h"), InterfaceService(S, AMontre, AEspace, I, "GetService" + S.Nom));
  Ecrire(ADossier / (AUnite + ".interface.cpp"), DescriptionsInterface(AMontre, AChemin, AEspace, I));
}

// Reads the declaration AEntree of a service that the table of the rights cannot include (a folder
// above it: the server's, the program's) and writes <Stem>.droits.h into ADossier: its rights
// alone, as its interface writes them, with its GUID (QV_GUID_DROITS_IService<Name>), for that
// table to key them by.
void GenererDroitsService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                          const std::string& AUnite) {
  TService S = Lire(AEntree);
  Completer(S);
  // The table knows no other operation of the service than those declared here.
  if (!S.Derivee.empty())
    Erreur(S.LigneDerivee, "the rights read without the interface are the declared operations' alone: no 'derive'");
  const std::string I = Interface(S);
  Ecrire(ADossier / (AUnite + ".droits.h"),
         Entete(AMontre, "declaration") + "// Who may call " + I + " and each of its operations, for the table of the rights.\n"
         "#pragma once\n\n#define QV_GUID_DROITS_" + I + " \"" + S.Guid + "\"\n" + Droits(S) + DroitsParPosition(S));
}
