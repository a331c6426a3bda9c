// The parameter blocks' generator: reads the declaration of a unit's parameter blocks
// (<Unit>.blocs, beside the blocks' unit) and writes each block's Ecrire and Lire: its fields in
// stored order, the Canaries between them, the enumerations checked at reading, the arrays, the
// version from which the later fields are read, the older layouts handed to the unit. The unit
// keeps only the rules with logic, which the declaration names ('regle', 'ancien').
//
//   qv-generer-schemas <declaration> <shown name> --blocs <folder> <include path>
//
// It writes <Unit>.blocs.h (for each block, the macro QV_BLOC_DECLARE_<Class> of its members and,
// but for a 'classe propre', the class) and <Unit>.blocs.cpp (Ecrire and Lire). The statements,
// with an example each: outils/schemas/README.md.
#include <set>

#include "Generation.h"

namespace {

using namespace qv_generation;

// The bases a read depends on: a product, a version range [Depuis, Avant).
struct TCondition {
  std::string Produit, Depuis, Avant;
  bool Vide() const { return Produit.empty() && Depuis.empty() && Avant.empty(); }
};

// One statement of a block, in stored order.
struct TElement {
  enum TGenre { Valeur, Canari, Fixe, Enregistrement, Tableau, Element, Regle, Depuis, Ancien } Genre = Valeur;
  int Ligne = 0;
  std::string Nom;             // the value (its getter's name, or a member), the rule, the version
  bool Enumeration = false;    // an enumeration's ordinal, stored as a Cardinal, checked at reading
  std::string Vers, DepuisFil; // 'par': the conversions to and from the stored value
  std::string TypeFil;         // 'fixe': the stored type
  bool Lecture = false;        // 'regle … lecture': read only, not in the current layout
  bool SansNom = false;        // 'ancien … sans-nom': checked before the block's name
  std::string Sinon;           // 'depuis … sinon': the rule read by the bases below the version
  TCondition Condition;
  std::vector<TElement> Enfants;
};

struct TBloc {
  std::string Classe, Objet;
  int Ligne = 0;
  bool ClassePropre = false;
  std::vector<TElement> Elements;
};

struct TDeclarationBlocs {
  std::vector<std::string> Inclusions;
  std::vector<TBloc> Blocs;
};

const std::set<std::string>& TypesFil() {
  static const std::set<std::string> Types = {"Boolean", "Byte",  "ShortInt", "Word",  "Integer",
                                              "Cardinal", "Int64", "Double",   "String"};
  return Types;
}

// A version as the base's are compared: one to four numbers from 0 to 255, dotted.
std::string Version(int L, const std::string& A) {
  std::vector<std::string> Parties;
  std::string N;
  for (char C : A + ".") {
    if (C != '.') {
      N += C;
      continue;
    }
    const bool Chiffres = std::all_of(N.begin(), N.end(), [](char D) { return D >= '0' && D <= '9'; });
    const bool Correct = !N.empty() && N.size() <= 3 && Chiffres && std::stoi(N) <= 255;
    if (!Correct) Erreur(L, "version '" + A + "' is not one to four numbers from 0 to 255");
    Parties.push_back(N);
    N.clear();
  }
  if (Parties.size() > 4) Erreur(L, "version '" + A + "' is not one to four numbers from 0 to 255");
  return A;
}

// A version's numbers, compared as the base's are: a prefix is lower.
std::vector<int> Nombres(const std::string& AVersion) {
  std::vector<int> R;
  std::istringstream S(AVersion);
  for (std::string N; std::getline(S, N, '.');) R.push_back(std::stoi(N));
  return R;
}

// The options of a statement from AIndice on: conditions and what the statement's kind takes.
void LireOptions(const std::vector<std::string>& M, size_t AIndice, int L, TElement& E) {
  for (size_t I = AIndice; I < M.size(); ++I) {
    const std::string& O = M[I];
    const bool Conditionne = E.Genre == TElement::Regle || E.Genre == TElement::Ancien;
    const bool EstValeur = E.Genre == TElement::Valeur || E.Genre == TElement::Element;
    if (Conditionne && (O == "produit" || O == "depuis" || O == "avant")) {
      const std::string& V = Argument(M, ++I, L);
      if (O == "produit") E.Condition.Produit = Identifiant(L, V, "product");
      else (O == "depuis" ? E.Condition.Depuis : E.Condition.Avant) = Version(L, V);
    } else if (EstValeur && O == "enumeration") {
      E.Enumeration = true;
    } else if (EstValeur && O == "par") {
      E.Vers = Type(L, Argument(M, ++I, L));
      if (I + 1 < M.size() && M[I + 1] != "enumeration") E.DepuisFil = Type(L, M[++I]);
    } else if (E.Genre == TElement::Regle && O == "lecture") {
      E.Lecture = true;
    } else if (E.Genre == TElement::Ancien && O == "sans-nom") {
      E.SansNom = true;
    } else if (E.Genre == TElement::Depuis && O == "sinon") {
      if (!E.Sinon.empty()) Erreur(L, "'depuis': one 'sinon' rule");
      E.Sinon = Identifiant(L, Argument(M, ++I, L), "rule");
    } else {
      Erreur(L, "'" + M[0] + "': unknown option '" + O + "'");
    }
  }
  if (E.Enumeration && !E.Vers.empty()) Erreur(L, "'" + M[0] + "': 'enumeration' or 'par', not both");
}

// The place where the statements of a block go: the block, or the record or array open last.
std::vector<TElement>& Cible(TBloc& B, const std::vector<size_t>& AOuverts) {
  std::vector<TElement>* R = &B.Elements;
  for (size_t I : AOuverts) R = &(*R)[I].Enfants;
  return *R;
}

const TElement* Ouvert(TBloc& B, const std::vector<size_t>& AOuverts) {
  if (AOuverts.empty()) return nullptr;
  std::vector<TElement>* R = &B.Elements;
  for (size_t I = 0; I + 1 < AOuverts.size(); ++I) R = &(*R)[AOuverts[I]].Enfants;
  return &(*R)[AOuverts.back()];
}

// A value's name: Name or Name.Member (a member path), or, for a value of the block, Name(Args),
// the getter's and the setter's first arguments (an index, a kind: names, numbers, commas).
std::string NomValeur(int L, const std::string& A, bool AvecArguments) {
  const size_t P = A.find('(');
  const std::string Nom = A.substr(0, P);
  const auto Membre = [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '.'; };
  bool Correct = !Nom.empty() && Nom[0] != '.' && Nom.back() != '.' && std::all_of(Nom.begin(), Nom.end(), Membre);
  if (P != std::string::npos) {
    const std::string Arguments = A.substr(P + 1);
    const auto Argument = [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == ':' || C == ','; };
    Correct = Correct && AvecArguments && Nom.find('.') == std::string::npos && Arguments.size() > 1 &&
              Arguments.back() == ')' && std::all_of(Arguments.begin(), Arguments.end() - 1, Argument);
  }
  if (!Correct) Erreur(L, "value '" + A + "' is not a name, a member or, for a value of the block, a name with arguments");
  return A;
}

TElement::TGenre Genre(int L, const std::string& S) {
  static const std::pair<const char*, TElement::TGenre> cGenres[] = {
      {"valeur", TElement::Valeur},   {"canari", TElement::Canari},   {"fixe", TElement::Fixe},
      {"enregistrement", TElement::Enregistrement}, {"tableau", TElement::Tableau},
      {"element", TElement::Element}, {"regle", TElement::Regle},     {"depuis", TElement::Depuis},
      {"ancien", TElement::Ancien}};
  for (const auto& [Mot, G] : cGenres)
    if (S == Mot) return G;
  Erreur(L, "unknown statement '" + S + "'");
}

// A statement of a block's fields, put in the block or in the record or array open last.
void LireElement(TBloc& B, std::vector<size_t>& AOuverts, const std::vector<std::string>& M, int L) {
  TElement E;
  E.Genre = Genre(L, M[0]);
  E.Ligne = L;
  const TElement* Parent = Ouvert(B, AOuverts);
  const bool Simple = E.Genre == TElement::Canari || E.Genre == TElement::Element;
  if (!Simple) {
    const std::string& A = Argument(M, 1, L);
    if (E.Genre == TElement::Depuis) E.Nom = Version(L, A);
    else if (E.Genre == TElement::Fixe) E.TypeFil = A;
    else if (E.Genre == TElement::Regle || E.Genre == TElement::Ancien) E.Nom = Identifiant(L, A, "rule");
    else E.Nom = NomValeur(L, A, E.Genre == TElement::Valeur && !Parent);
  }
  if (E.Genre == TElement::Fixe && !TypesFil().count(E.TypeFil))
    Erreur(L, "'fixe': '" + E.TypeFil + "' is not a stored type");
  const bool DeBloc = E.Genre == TElement::Regle || E.Genre == TElement::Depuis || E.Genre == TElement::Ancien;
  if (Parent && DeBloc) Erreur(L, "'" + M[0] + "' is a statement of the block, not of a record or an array");
  // An array's elements are values themselves ('element', once) or records (their members).
  const bool DeMembre = E.Genre == TElement::Valeur || E.Genre == TElement::Enregistrement || E.Genre == TElement::Tableau;
  const auto EstElement = [](const TElement& F) { return F.Genre == TElement::Element; };
  const auto EstMembre = [](const TElement& F) {
    return F.Genre == TElement::Valeur || F.Genre == TElement::Enregistrement || F.Genre == TElement::Tableau;
  };
  if (E.Genre == TElement::Element) {
    if (!Parent || Parent->Genre != TElement::Tableau) Erreur(L, "'element' is a statement of a 'tableau'");
    if (std::any_of(Parent->Enfants.begin(), Parent->Enfants.end(), [&](const TElement& F) { return EstElement(F) || EstMembre(F); }))
      Erreur(L, "'element' is its array's only value: its elements are values, not records");
  } else if (DeMembre && Parent && std::any_of(Parent->Enfants.begin(), Parent->Enfants.end(), EstElement)) {
    Erreur(L, "'element' is its array's only value: its elements are values, not records");
  }
  LireOptions(M, Simple ? 1 : 2, L, E);
  std::vector<TElement>& C = Cible(B, AOuverts);
  C.push_back(E);
  if (E.Genre == TElement::Enregistrement || E.Genre == TElement::Tableau) AOuverts.push_back(C.size() - 1);
}

void FermerBloc(TDeclarationBlocs& D, const std::vector<size_t>& AOuverts) {
  if (D.Blocs.empty() || AOuverts.empty()) return;
  const TElement* E = Ouvert(D.Blocs.back(), AOuverts);
  Erreur(E->Ligne, "'" + E->Nom + "' has no 'fin'");
}

TDeclarationBlocs LireBlocs(std::istream& AEntree) {
  TDeclarationBlocs D;
  std::vector<size_t> Ouverts;
  int L = 0;
  std::vector<std::string> M;
  while (LireInstruction(AEntree, L, M)) {
    if (M[0] == "inclut") {
      D.Inclusions.push_back(Chemin(L, Argument(M, 1, L)));
    } else if (M[0] == "bloc") {
      FermerBloc(D, Ouverts);
      TBloc B;
      B.Ligne = L;
      B.Classe = Identifiant(L, Argument(M, 1, L), "class");
      B.Objet = Identifiant(L, Argument(M, 2, L), "parameter class");
      if (M.size() == 5 && M[3] == "classe" && M[4] == "propre") B.ClassePropre = true;
      else if (M.size() != 3) Erreur(L, "'bloc <TNetClass> <TParametresClass> [classe propre]'");
      D.Blocs.push_back(B);
    } else if (D.Blocs.empty()) {
      Erreur(L, "'" + M[0] + "' comes after a 'bloc'");
    } else if (M[0] == "fin") {
      if (Ouverts.empty()) Erreur(L, "'fin' closes no 'enregistrement' nor 'tableau'");
      if (Ouvert(D.Blocs.back(), Ouverts)->Enfants.empty()) Erreur(L, "'fin' closes an empty record or array");
      Ouverts.pop_back();
    } else {
      LireElement(D.Blocs.back(), Ouverts, M, L);
    }
  }
  FermerBloc(D, Ouverts);
  return D;
}

// --- Checks

void VerifierBloc(const TBloc& B) {
  std::set<std::string> Regles;
  std::string DerniereVersion;
  bool Premier = true;
  for (const TElement& E : B.Elements) {
    const bool AvecRegle = E.Genre == TElement::Regle || E.Genre == TElement::Ancien;
    if (AvecRegle && !Regles.insert(E.Nom).second) Erreur(E.Ligne, "rule '" + E.Nom + "' named twice in the block");
    if (!E.Sinon.empty() && !Regles.insert(E.Sinon).second)
      Erreur(E.Ligne, "rule '" + E.Sinon + "' named twice in the block");
    if (E.Genre == TElement::Ancien && E.Condition.Vide())
      Erreur(E.Ligne, "'ancien " + E.Nom + "' names no bases: 'produit', 'depuis' or 'avant'");
    if (E.Genre == TElement::Ancien && E.SansNom && !Premier)
      Erreur(E.Ligne, "'ancien " + E.Nom + " sans-nom' comes before the block's other statements");
    if (E.Genre == TElement::Regle && !E.Lecture && (!E.Condition.Produit.empty() || !E.Condition.Avant.empty()))
      Erreur(E.Ligne, "rule '" + E.Nom + "' is read for some bases only: it is not written, 'lecture'");
    if (E.Genre == TElement::Depuis) {
      if (!DerniereVersion.empty() && !(Nombres(DerniereVersion) < Nombres(E.Nom)))
        Erreur(E.Ligne, "'depuis " + E.Nom + "' is not later than 'depuis " + DerniereVersion + "' before it");
      DerniereVersion = E.Nom;
    }
    Premier = Premier && E.Genre == TElement::Ancien && E.SansNom;
  }
}

void VerifierBlocs(const TDeclarationBlocs& D) {
  if (D.Blocs.empty()) Erreur(1, "the declaration has no 'bloc'");
  std::set<std::string> Classes;
  for (const TBloc& B : D.Blocs) {
    if (!Classes.insert(B.Classe).second) Erreur(B.Ligne, "block '" + B.Classe + "' declared twice");
    VerifierBloc(B);
  }
}

// --- Writing

std::string Indentation(int N) { return std::string(static_cast<size_t>(2 * N), ' '); }

std::string ListeVersion(const std::string& V) {
  std::string R = "{";
  for (char C : V) R += C == '.' ? std::string(", ") : std::string(1, C);
  return R + "}";
}

std::string TexteCondition(const TCondition& C) {
  std::vector<std::string> Parties;
  if (!C.Produit.empty()) Parties.push_back("DeProduit(" + C.Produit + ")");
  if (!C.Depuis.empty()) Parties.push_back("!VersionAvant(" + ListeVersion(C.Depuis) + ")");
  if (!C.Avant.empty()) Parties.push_back("VersionAvant(" + ListeVersion(C.Avant) + ")");
  std::string R;
  for (const std::string& P : Parties) R += (R.empty() ? "" : " && ") + P;
  return R;
}

// Where a value lies: the expression that gives it, and how a value read is put there. At the
// block's level a name is its getter and setter (Nom, or Nom.Member: the member of a copy of the
// value, set back whole); in a record or an array it is a member of the one open last.
struct TPlace {
  std::string Valeur;
  std::string Avant, Apres;  // around the value read
};

TPlace PlaceDe(const std::string& ANom, const std::string& AConteneur) {
  if (!AConteneur.empty()) return {AConteneur + "." + ANom, AConteneur + "." + ANom + " = ", ""};
  const size_t P = ANom.find('(');
  if (P == std::string::npos) return {"O.Get" + ANom + "()", "O.Set" + ANom + "(", ")"};
  const std::string Nom = ANom.substr(0, P);
  std::string Arguments;
  for (char C : ANom.substr(P + 1, ANom.size() - P - 2)) Arguments += C == ',' ? std::string(", ") : std::string(1, C);
  return {"O.Get" + Nom + "(" + Arguments + ")", "O.Set" + Nom + "(" + Arguments + ", ", ")"};
}

std::string TypeDe(const std::string& AValeur) { return "std::decay_t<decltype(" + AValeur + ")>"; }

// A value's writing or reading, as one statement.
std::string TexteValeur(const TElement& E, const TPlace& P, bool ALecture) {
  if (!ALecture) {
    const std::string V = E.Enumeration ? "static_cast<Cardinal>(" + P.Valeur + ")"
                          : E.Vers.empty() ? P.Valeur
                                           : E.Vers + "(" + P.Valeur + ")";
    return "fil::Ecrire(AFormatter, " + V + ");";
  }
  std::string Lu;
  if (E.Enumeration)
    Lu = "EnumerationVerifiee<" + TypeDe(P.Valeur) + ">(fil::OctetBas(fil::Lire<Cardinal>(AFormatter)))";
  else if (!E.Vers.empty())
    Lu = (E.DepuisFil.empty() ? "(" : E.DepuisFil + "(") + "fil::Lire<" + TypeDe(E.Vers + "(" + P.Valeur + ")") + ">(AFormatter))";
  else
    Lu = "fil::Lire<" + TypeDe(P.Valeur) + ">(AFormatter)";
  return P.Avant + Lu + P.Apres + ";";
}

void EcrireElements(std::string& R, const std::vector<TElement>& AElements, const std::string& AConteneur, int N,
                    bool ALecture);

// A record or an array: at the block's level a copy of the value, set back whole once read; in
// another, its member itself.
void EcrireConteneur(std::string& R, const TElement& E, const std::string& AConteneur, int N, bool ALecture) {
  const std::string I = Indentation(N), Local = "V" + std::to_string(N);
  const bool DuBloc = AConteneur.empty();
  const size_t P = E.Nom.find('.');
  const std::string Racine = DuBloc ? E.Nom.substr(0, P) : E.Nom;
  const std::string Membre = DuBloc && P != std::string::npos ? E.Nom.substr(P) : "";
  const TPlace Place = PlaceDe(Racine, AConteneur);
  R += I + "{\n";
  if (DuBloc)
    R += I + "  " + (ALecture ? TypeDe(Place.Valeur) + " " : "const auto& ") + Local + " = " + Place.Valeur + ";\n";
  else
    R += I + "  " + (ALecture ? "auto& " : "const auto& ") + Local + " = " + Place.Valeur + ";\n";
  const std::string Objet = Local + Membre;
  if (E.Genre == TElement::Enregistrement) {
    EcrireElements(R, E.Enfants, Objet, N + 1, ALecture);
  } else {
    const std::string Courant = "E" + std::to_string(N);
    R += I + "  for (" + (ALecture ? "auto& " : "const auto& ") + Courant + " : " + Objet + ") {\n";
    EcrireElements(R, E.Enfants, Courant, N + 2, ALecture);
    R += I + "  }\n";
  }
  if (DuBloc && ALecture) R += I + "  " + Place.Avant + Local + Place.Apres + ";\n";
  R += I + "}\n";
}

// A block-level value named Nom.Member: a copy of the value, its member read, set back whole.
void EcrireValeurMembre(std::string& R, const TElement& E, int N, bool ALecture) {
  const size_t P = E.Nom.find('.');
  const TPlace Place = PlaceDe(E.Nom.substr(0, P), "");
  const std::string I = Indentation(N);
  if (!ALecture) {
    R += I + TexteValeur(E, {Place.Valeur + E.Nom.substr(P), "", ""}, false) + "\n";
    return;
  }
  R += I + "{\n" + I + "  " + TypeDe(Place.Valeur) + " V = " + Place.Valeur + ";\n";
  R += I + "  " + TexteValeur(E, PlaceDe(E.Nom.substr(P + 1), "V"), true) + "\n";
  R += I + "  " + Place.Avant + "V" + Place.Apres + ";\n" + I + "}\n";
}

// The statements that only the reader knows: rules, cut-offs and older layouts.
void EcrireLecture(std::string& R, const TElement& E, int N) {
  const std::string I = Indentation(N);
  if (E.Genre == TElement::Depuis && !E.Sinon.empty()) {
    R += I + "if (VersionAvant(" + ListeVersion(E.Nom) + ")) {\n" + I + "  Lire" + E.Sinon + "(AFormatter);\n" + I +
         "  return;\n" + I + "}\n";
  } else if (E.Genre == TElement::Depuis) {
    R += I + "if (VersionAvant(" + ListeVersion(E.Nom) + ")) return;\n";
  } else if (E.Genre == TElement::Ancien) {
    R += I + "if (" + TexteCondition(E.Condition) + ") {\n" + I + "  Lire" + E.Nom + "(AFormatter);\n" + I +
         "  return;\n" + I + "}\n";
  } else if (E.Condition.Vide()) {
    R += I + "Lire" + E.Nom + "(AFormatter);\n";
  } else {
    R += I + "if (" + TexteCondition(E.Condition) + ") Lire" + E.Nom + "(AFormatter);\n";
  }
}

void EcrireElements(std::string& R, const std::vector<TElement>& AElements, const std::string& AConteneur, int N,
                    bool ALecture) {
  const std::string I = Indentation(N);
  for (const TElement& E : AElements) {
    switch (E.Genre) {
      case TElement::Valeur:
        if (AConteneur.empty() && E.Nom.find('.') != std::string::npos && E.Nom.find('(') == std::string::npos)
          EcrireValeurMembre(R, E, N, ALecture);
        else R += I + TexteValeur(E, PlaceDe(E.Nom, AConteneur), ALecture) + "\n";
        break;
      case TElement::Canari:
        R += I + (ALecture ? "VerifierCanari(AFormatter);\n" : "EcrireCanari(AFormatter);\n");
        break;
      case TElement::Fixe:
        R += I + (ALecture ? "fil::Lire<" + E.TypeFil + ">(AFormatter);\n" : "fil::Ecrire(AFormatter, " + E.TypeFil + "{});\n");
        break;
      case TElement::Enregistrement:
      case TElement::Tableau:
        EcrireConteneur(R, E, AConteneur, N, ALecture);
        break;
      case TElement::Regle:
        if (ALecture) EcrireLecture(R, E, N);
        else if (!E.Lecture) R += I + "Ecrire" + E.Nom + "(AFormatter);\n";
        break;
      case TElement::Depuis:
      case TElement::Ancien:
        if (ALecture && !E.SansNom) EcrireLecture(R, E, N);
        break;
      case TElement::Element:
        R += I + TexteValeur(E, {AConteneur, AConteneur + " = ", ""}, ALecture) + "\n";
        break;
    }
  }
}

bool Utilise(const std::vector<TElement>& AElements) {
  return std::any_of(AElements.begin(), AElements.end(), [](const TElement& E) {
    return E.Genre == TElement::Valeur || E.Genre == TElement::Enregistrement || E.Genre == TElement::Tableau;
  });
}

std::string TexteBloc(const TBloc& B) {
  const std::string Objet = Utilise(B.Elements) ? "  [[maybe_unused]] " : "";
  std::string R = "void " + B.Classe + "::Ecrire(IFormatter* AFormatter) {\n  TNetParametresBaseDorvan::Ecrire(AFormatter);\n";
  if (!Objet.empty()) R += Objet + "const auto& O = Objet<" + B.Objet + ">();\n";
  EcrireElements(R, B.Elements, "", 1, false);
  R += "}\n\nvoid " + B.Classe + "::Lire(IFormatter* AFormatter) {\n";
  for (const TElement& E : B.Elements)
    if (E.Genre == TElement::Ancien && E.SansNom) EcrireLecture(R, E, 1);
  R += "  TNetParametresBaseDorvan::Lire(AFormatter);\n";
  if (!Objet.empty()) R += Objet + "auto& O = Objet<" + B.Objet + ">();\n";
  EcrireElements(R, B.Elements, "", 1, true);
  return R + "}\n";
}

// The members a block's declaration gives its class: Ecrire, Lire and the rules it names.
std::vector<std::string> LignesBloc(const TBloc& B) {
  std::vector<std::string> R = {" public:", "  void Lire(::qv::IFormatter* AFormatter) override;",
                                "  void Ecrire(::qv::IFormatter* AFormatter) override;"};
  for (const TElement& E : B.Elements) {
    if (!E.Sinon.empty()) R.push_back("  void Lire" + E.Sinon + "(::qv::IFormatter* AFormatter);");
    if (E.Genre != TElement::Regle && E.Genre != TElement::Ancien) continue;
    R.push_back("  void Lire" + E.Nom + "(::qv::IFormatter* AFormatter);");
    if (E.Genre == TElement::Regle && !E.Lecture) R.push_back("  void Ecrire" + E.Nom + "(::qv::IFormatter* AFormatter);");
  }
  return R;
}

std::string TexteEntete(const TDeclarationBlocs& D, const std::string& AMontre) {
  std::string R = Entete(AMontre, "declaration") +
                  "// The parameter blocks' members their declaration gives: QV_BLOC_DECLARE_<Class>, and the\n"
                  "// class itself but for a class written by hand, which expands the macro.\n"
                  "#pragma once\n\n#include \"school/stored/people/NetParametresBaseDor.h\"\n\n";
  for (const TBloc& B : D.Blocs) R += Macro("#define QV_BLOC_DECLARE_" + B.Classe, LignesBloc(B)) + "\n";
  R += "namespace qv {\n";
  for (const TBloc& B : D.Blocs)
    if (!B.ClassePropre)
      R += "\nclass " + B.Classe + " : public TNetParametresBaseDorvan {\n public:\n"
           "  using TNetParametresBaseDorvan::TNetParametresBaseDorvan;\n  QV_BLOC_DECLARE_" + B.Classe + "\n};\n";
  return R + "\n}  // namespace qv\n";
}

std::string TexteUnite(const TDeclarationBlocs& D, const std::string& AMontre, const std::string& AChemin) {
  std::string R = Entete(AMontre, "declaration") + "#include \"" + AChemin + ".h\"\n\n#include <type_traits>\n\n" +
                  "#include \"school/stored/people/NetParametresBlocsDor.h\"\n";
  for (const std::string& I : D.Inclusions) R += "#include \"" + I + "\"\n";
  R += "\nnamespace qv {\n";
  for (const TBloc& B : D.Blocs) R += "\n" + TexteBloc(B);
  return R + "\n}  // namespace qv\n";
}

}  // namespace

void GenererBlocsParametres(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                            const std::string& AUnite, const std::string& AChemin) {
  const TDeclarationBlocs D = LireBlocs(AEntree);
  VerifierBlocs(D);
  Ecrire(ADossier / (AUnite + ".blocs.h"), TexteEntete(D, AMontre));
  Ecrire(ADossier / (AUnite + ".blocs.cpp"), TexteUnite(D, AMontre, AChemin));
}
