// The schema's queries: fields, references, stored fields of each layout, their offsets and
// the copies between stored and in-memory records.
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
#include "Modele.h"

namespace qv_schemas {

using namespace qv_generation;

// Joins the components with dots, so {3, 10, 2} gives "3.10.2"; an empty version gives an empty
// string.
std::string TexteVersion(const TVersion& V) {
  std::string R;
  for (size_t I = 0; I < V.size(); ++I) R += (I ? "." : "") + std::to_string(V[I]);
  return R;
}

// Gives the stored size in bytes of a type that needs no schema, or -1 when the name is not
// recognised. Exact names are looked up first, then the text types whose length is written in the
// name.
int TailleConnue(const std::string& AType) {
  static const std::map<std::string, int> Tailles = {
      {"Boolean", 1}, {"Byte", 1},     {"ShortInt", 1}, {"AnsiChar", 1},   {"WideChar", 2},  {"Word", 2},
      {"SmallInt", 2}, {"Integer", 4}, {"Cardinal", 4}, {"Single", 4},     {"Int64", 8},     {"UInt64", 8},
      {"Double", 8},   {"TDateTime", 8}, {"Currency", 8}, {"Extended", 10}, {"String", 4},   {"TCardinalDynArray", 4}};
  if (auto I = Tailles.find(AType); I != Tailles.end()) return I->second;
  // Returns the number that stands between the prefix and the suffix of the type's name, or -1
  // when either does not match, nothing lies between them, or a character there is not a digit.
  auto Suffixe = [&](const std::string& APrefixe, const std::string& AFin) -> int {
    if (AType.rfind(APrefixe, 0) != 0 || AType.size() <= APrefixe.size() + AFin.size()) return -1;
    if (AType.compare(AType.size() - AFin.size(), AFin.size(), AFin) != 0) return -1;
    const std::string N = AType.substr(APrefixe.size(), AType.size() - APrefixe.size() - AFin.size());
    // The limit of five digits also keeps std::stoi and the size computed from its result within
    // int.
    if (N.size() > 5 || !std::all_of(N.begin(), N.end(), [](char C) { return C >= '0' && C <= '9'; })) return -1;
    return std::stoi(N);
  };
  // The Ansi forms take one byte more than their length and the others two bytes per character
  // plus two: "TypeChaineCourteAnsi<20>" takes 21 bytes, "TypeChaineCourte<20>" takes 42. A length
  // of zero fails each of these tests and ends as -1.
  if (int N = Suffixe("TypeChaineCourteAnsi<", ">"); N > 0) return 1 + N;
  if (int N = Suffixe("TypeChaineCourte<", ">"); N > 0) return 2 + 2 * N;
  if (int N = Suffixe("TypeChaineCourte", "Ansi"); N > 0) return 1 + N;
  if (int N = Suffixe("TypeChaineCourte", ""); N > 0) return 2 + 2 * N;
  // Here the number in the name is already the whole size, with nothing added.
  if (int N = Suffixe("TypeTexteCourtNet", ""); N > 0) return N;
  return -1;
}

namespace {

// "NumeroCivilite" is stored as "IdentCivilite"; a field of another name keeps it.
std::string NomStockeReference(const std::string& AChamp) {
  return AChamp.rfind("Numero", 0) == 0 ? "Ident" + AChamp.substr(6) : AChamp;
}

}  // namespace

std::string TypeEnregistrement(const TSchema& S) { return "Type" + (S.NomEnregistrement.empty() ? S.Nom : S.NomEnregistrement); }

namespace {

// Finds the schema's record whose name, prefixed with "Type", is AType, or null. The pointer leads
// into S, so it holds only while S.Enregistrements is left unchanged.
const TEnregistrement* EnregistrementDe(const TSchema& S, const std::string& AType) {
  for (const TEnregistrement& E : S.Enregistrements)
    if ("Type" + E.Nom == AType) return &E;
  return nullptr;
}

}  // namespace

// Accepts a field name or a path of one dot, "Champ.SousChamp", whose second part is looked up in
// the record that is the field's type. Returns null when either part is missing, or when the first
// part is not of a record type.
const TChamp* ChampDe(const TSchema& S, const std::string& ANom) {
  const size_t Point = ANom.find('.');
  for (const TChamp& C : S.Champs) {
    if (C.Nom != ANom.substr(0, Point)) continue;
    if (Point == std::string::npos) return &C;
    if (const TEnregistrement* E = EnregistrementDe(S, C.Type))
      for (const TChamp& D : E->Champs)
        if (D.Nom == ANom.substr(Point + 1)) return &D;
    return nullptr;
  }
  return nullptr;
}

// AChamp is the full path from the top of the record: a reference inside a nested record is found
// only under "Champ.SousChamp", not under its bare name.
const TReference* ReferenceDe(const TSchema& S, const std::string& AChamp) {
  for (const TReference& R : S.References)
    if (R.Champ == AChamp) return &R;
  return nullptr;
}

namespace {

// Whether a field of that record type holds references: it is then stored as TypeNet<Name>.
bool AvecReferences(const TSchema& S, const TEnregistrement& E, const std::string& AChamp) {
  // The test goes by the field's path and not by its type, so of two fields of one record type,
  // one may hold references and the other not. The added dot keeps "Adresse" from matching a
  // reference under "Adresse2.".
  for (const TReference& R : S.References)
    if (R.Champ.rfind(AChamp + ".", 0) == 0) return true;
  (void)E;
  return false;
}

// A negative Taille means an unknown size. Alignement stays at least 1, because the roundings
// divide by it.
struct TMesure {
  int Taille = -1, Alignement = 1;
};

// The stored size and alignment of a type: a known one, or one the schema declares.
TMesure Mesure(const TSchema& S, const std::string& AType) {
  if (const int T = TailleConnue(AType); T >= 0) {
    // Texts are laid out byte by byte whatever their length. Other known types align on their
    // size, with 8 as the ceiling: Extended takes 10 bytes but aligns on 8.
    const bool Texte = AType.rfind("TypeChaine", 0) == 0 || AType.rfind("TypeTexte", 0) == 0;
    return {T, Texte ? 1 : std::min(T, 8)};
  }
  for (const TAlias& A : S.Alias)
    if (A.Nom == AType) return {A.Taille, 1};
  for (const TEnumeration& E : S.Enumerations)
    if (E.Nom == AType) return {1, 1};
  for (const TEnregistrementStocke& E : S.EnregistrementsStockes) {
    if (E.Type != AType) continue;
    int Alignement = 1;
    // Only a stored record marked Aligne takes the largest alignment of its fields; otherwise it
    // may start at any byte. Its size is the declared one in both cases.
    if (E.Aligne)
      for (const TChampLayout& C : E.Champs) Alignement = std::max(Alignement, Mesure(S, C.Type).Alignement);
    return {E.Taille, Alignement};
  }
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType) {
      const TMesure M = Mesure(S, T.Element);
      // An unknown element size must stay -1 here: multiplied by the count it would become another
      // negative number.
      return {M.Taille < 0 ? -1 : M.Taille * T.Nombre, M.Alignement};
    }
  if (const TEnregistrement* E = EnregistrementDe(S, AType)) {
    // A record is stored as it is laid out: each field at its natural alignment, the size
    // rounded to the largest.
    TMesure R{0, 1};
    for (const TChamp& C : E->Champs) {
      // A size given on the field itself wins over its type's and brings no alignment.
      const TMesure M = C.Taille >= 0 ? TMesure{C.Taille, 1} : Mesure(S, C.Type);
      if (M.Taille < 0) return {-1, 1};
      // Rounds the running size up to the field's alignment, then adds the field. For a Byte, an
      // Integer and a Word, the offsets are 0, 4 and 8 and the sum is 10; the final rounding to
      // the largest alignment, 4, gives 12.
      R.Taille = (R.Taille + M.Alignement - 1) / M.Alignement * M.Alignement + M.Taille;
      R.Alignement = std::max(R.Alignement, M.Alignement);
    }
    R.Taille = (R.Taille + R.Alignement - 1) / R.Alignement * R.Alignement;
    return R;
  }
  return {};
}

}  // namespace

// Derives the default stored form of one schema field, before any layout changes it. AChemin is
// the field's path from the top of the record, needed to recognise references at any depth, while
// C.Nom is only its last part.
TChampStocke ChampStockeDe(const TSchema& S, const TChamp& C, const std::string& AChemin) {
  const TReference* Ref = ReferenceDe(S, AChemin);
  // A reference is stored under its Ident name as a Cardinal, whatever type the record gives it;
  // Source keeps the record's own name so that the copies can find the field again.
  TChampStocke F{Ref ? NomStockeReference(C.Nom) : C.Nom, Ref ? "Cardinal" : C.Type, C.Nom, 0, 1, Ref, nullptr};
  const TEnregistrement* E = EnregistrementDe(S, C.Type);
  // A record holding references can't be stored as it is, since each of them changes type. Its
  // size is then the sum of its fields' stored sizes, without padding, and its alignment stays 1.
  if (E && AvecReferences(S, *E, AChemin)) {
    F.Imbrique = E;
    F.Type = "TypeNet" + E->Nom;
    for (const TChamp& D : E->Champs) {
      const TChampStocke G = ChampStockeDe(S, D, AChemin + "." + D.Nom);
      // One field of unknown size makes the whole record's size unknown; the caller sees the
      // negative value and reports it.
      if (G.Taille < 0) return F.Taille = -1, F;
      F.Taille += G.Taille;
    }
    return F;
  }
  const TMesure M = Ref ? TMesure{4, 4} : C.Taille >= 0 ? TMesure{C.Taille, 1} : Mesure(S, C.Type);
  F.Taille = M.Taille;
  F.Alignement = M.Alignement;
  return F;
}

// Lists a layout's stored fields in storage order. A layout marked Liste names all of its fields
// itself; any other starts from the schema's fields, in their order, and applies its Differences
// to them.
std::vector<TChampStocke> ChampsStockes(const TSchema& S, const TLayout& Y) {
  // Puts the layout's declared type and size on the field. A size that contradicts a measurable
  // type is an error; when the type can't be measured, the declared size is kept as it is, with an
  // alignment of 1.
  auto Verifier = [&](const TChampLayout& D, TChampStocke& F) {
    F.Type = D.Type;
    F.Taille = D.Taille;
    const TMesure M = Mesure(S, D.Type);
    F.Alignement = M.Alignement;
    if (M.Taille >= 0 && M.Taille != F.Taille)
      Erreur(D.Ligne, "layout " + Y.Classe + ": " + F.Type + " takes " + std::to_string(M.Taille) + " bytes, not " +
                          std::to_string(F.Taille));
  };
  std::vector<TChampStocke> R;
  if (Y.Liste) {
    std::set<std::string> Vus;
    for (const TChampLayout& D : Y.Differences) {
      if (!Vus.insert(D.Nom).second) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' twice");
      // No source and no reference is known at this point for a listed field; ChampsCopies looks
      // them up by name.
      TChampStocke F{D.Nom, "", "", 0, 1, nullptr, nullptr};
      Verifier(D, F);
      R.push_back(F);
    }
    return R;
  }
  std::map<std::string, const TChampLayout*> Differences;
  for (const TChampLayout& D : Y.Differences) {
    const TChamp* C = ChampDe(S, D.Nom);
    // A difference may also name a field by its stored name: "IdentCivilite" then finds
    // "NumeroCivilite".
    if (!C)
      for (const TChamp& E : S.Champs)
        if (NomStockeReference(E.Nom) == D.Nom) C = &E;
    // The lines below dereference C, so they rely on Erreur not returning.
    if (!C || D.Nom.find('.') != std::string::npos)
      Erreur(D.Ligne, "layout " + Y.Classe + ": the record has no field '" + D.Nom + "'");
    if (C->Memoire) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' is never stored");
    // The key is the schema's name for the field, so naming it once as Numero and once as Ident
    // still counts as twice.
    if (!Differences.emplace(C->Nom, &D).second) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' twice");
  }
  for (const TChamp& C : S.Champs) {
    if (C.Memoire) continue;
    TChampStocke F = ChampStockeDe(S, C, C.Nom);
    if (auto I = Differences.find(C.Nom); I != Differences.end()) {
      if (I->second->Absent) continue;
      // The type declared by the layout replaces the nested record, so the field must no longer be
      // expanded field by field. Source and Reference keep the values derived from the schema.
      F.Imbrique = nullptr;
      F.Nom = I->second->Nom;
      Verifier(*I->second, F);
    } else if (F.Taille < 0) {
      // Reached only when no difference covers the field, since a difference brings its own size.
      Erreur(C.Ligne, "the stored size of " + C.Type + " is unknown: give it with 'taille <n>'");
    }
    R.push_back(F);
  }
  return R;
}

// Returns each field's offset and puts the total size in ATaille. For a Byte followed by a Double,
// the aligned offsets are 0 and 8 with a total of 16; packed, they are 0 and 1 with a total of 9.
// Sizes must be known, as a negative one would move the offset backwards. An empty list gives a
// total of 0.
std::vector<int> Decalages(const std::vector<TChampStocke>& AChamps, bool AAligne, int& ATaille) {
  std::vector<int> R;
  int Decalage = 0, Alignement = 1;
  for (const TChampStocke& F : AChamps) {
    const int A = AAligne ? std::max(F.Alignement, 1) : 1;
    Decalage = (Decalage + A - 1) / A * A;
    R.push_back(Decalage);
    Decalage += F.Taille;
    Alignement = std::max(Alignement, A);
  }
  ATaille = (Decalage + Alignement - 1) / Alignement * Alignement;
  return R;
}

// Presents the stored record as a listed layout, so that it gets the same checks for duplicates
// and sizes. The temporary layout may go away afterwards: the returned fields copy its strings and
// hold null pointers.
std::vector<TChampStocke> ChampsEnregistrementStocke(const TSchema& S, const TEnregistrementStocke& E) {
  TLayout Y;
  Y.Classe = E.Type;
  Y.Liste = true;
  Y.Differences = E.Champs;
  return ChampsStockes(S, Y);
}

// Resolves one level only: the element of an array is written as named, even when it is itself an
// alias. Other types come back unchanged.
std::string TexteCpp(const TSchema& S, const std::string& AType) {
  for (const TAlias& A : S.Alias)
    if (A.Nom == AType) return A.Texte;
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType)
      return T.Index.empty() ? "std::array<" + T.Element + ", " + std::to_string(T.Nombre) + ">"
                             : "TTableauIndexe<" + T.Index + ", " + T.Element + ">";
  return AType;
}

namespace {

// Whether the written copy converts a stored field of type ANet into a record field of type AXi
// and back: the same C++ type, or a text of fixed room into a String.
bool CopieConvertit(const TSchema& S, const std::string& AXi, const std::string& ANet) {
  // The types are compared as text, so an alias spelled "std::array<Byte,4>" does not equal an
  // array written "std::array<Byte, 4>".
  if (TexteCpp(S, AXi) == TexteCpp(S, ANet)) return true;
  return AXi == "String" && ANet.rfind("TypeChaine", 0) == 0;
}

}  // namespace

// Keeps the stored fields that a plain copy can move to or from the record, and completes their
// Source and Reference. Fields left out here have no counterpart, are of a type the copy can't
// convert, or belong to Blocs; with ASansCalcules, those listed in Calcules go too.
std::vector<TChampStocke> ChampsCopies(const TSchema& S, const TLayout& Y, bool ASansCalcules) {
  std::vector<TChampStocke> R;
  for (TChampStocke F : ChampsStockes(S, Y)) {
    const TChamp* C = nullptr;
    if (!Y.Liste) {
      // Outside a listed layout, Source was already set from the schema, so it finds the field
      // even when the layout stores it under another name.
      C = ChampDe(S, F.Source);
    } else if ((C = ChampDe(S, F.Nom)) && F.Nom.find('.') == std::string::npos) {
      F.Source = C->Nom;
      F.Reference = ReferenceDe(S, C->Nom);
    } else {
      // A reference's Numero<X> stored as Ident<X>.
      C = nullptr;
      for (const TReference& X : S.References)
        if (X.Genre.empty() && X.Champ.find('.') == std::string::npos && NomStockeReference(X.Champ) == F.Nom)
          C = ChampDe(S, X.Champ), F.Source = X.Champ, F.Reference = &X;
    }
    // A field the record keeps only in memory is copied from the older layouts that list it.
    if (!C || (C->Memoire && !Y.Liste) || (F.Reference && !F.Reference->Genre.empty())) continue;
    // A nested record goes through whatever its type, since it is expanded into its own fields. A
    // reference must still be stored as a Cardinal, which a layout's difference may have changed.
    const bool Convertit = F.Imbrique ? true : F.Reference ? F.Type == "Cardinal" : CopieConvertit(S, C->Type, F.Type);
    if (!Convertit) continue;
    if (std::any_of(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& B) { return B.Nom == F.Nom; })) continue;
    // A computed field may be listed under its stored name or its record name, so both are
    // compared.
    if (ASansCalcules && std::any_of(Y.Calcules.begin(), Y.Calcules.end(), [&](const TChampLayout& K) {
          return K.Nom == F.Nom || K.Nom == F.Source;
        }))
      continue;
    R.push_back(F);
  }
  return R;
}

// Does for the inside of a block what ChampsCopies does for a whole layout, matching fields by
// identical name only. AChamp is the path of the field that holds the block, used to leave out the
// references inside it.
std::vector<TChampStocke> ChampsCopiesBloc(const TSchema& S, const TEnregistrementStocke& E, const TEnregistrement& AEnregistrement,
                                           const std::string& AChamp, bool ASansCalcules) {
  std::vector<TChampStocke> R;
  for (TChampStocke F : ChampsEnregistrementStocke(S, E)) {
    const auto C = std::find_if(AEnregistrement.Champs.begin(), AEnregistrement.Champs.end(),
                                [&](const TChamp& D) { return D.Nom == F.Nom; });
    if (C == AEnregistrement.Champs.end() || ReferenceDe(S, AChamp + "." + F.Nom) || !CopieConvertit(S, C->Type, F.Type)) continue;
    if (ASansCalcules && std::any_of(E.Calcules.begin(), E.Calcules.end(), [&](const TChampLayout& K) { return K.Nom == F.Nom; }))
      continue;
    F.Source = F.Nom;
    R.push_back(F);
  }
  return R;
}

bool EstBlocStocke(const TSchema& S, const std::string& AType) {
  return std::any_of(S.EnregistrementsStockes.begin(), S.EnregistrementsStockes.end(),
                     [&](const TEnregistrementStocke& E) { return E.Type == AType; }) ||
         std::any_of(S.Tableaux.begin(), S.Tableaux.end(), [&](const TTableau& T) { return T.Type == AType; });
}

// Writes the C++ lines that copy one value of type AType between the expressions ANet and AXi;
// ALire selects stored to record, the other direction being record to stored. An array becomes a
// loop around the copy of its element, a stored record a call to the functions written by
// CopiesBlocs, and other types a single field copy.
std::string CopieBloc(const TSchema& S, const std::string& AType, const std::string& ANet, const std::string& AXi,
                      bool ALire, int AProfondeur, const std::string& AMarge) {
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType) {
      // The depth is part of the index's name, so the loops of nested arrays use I0, I1 and so on
      // without hiding one another. The generated static_assert stops the build if the record's
      // array has another number of elements.
      const std::string I = "I" + std::to_string(AProfondeur), Nombre = std::to_string(T.Nombre);
      return AMarge + "static_assert(detail_netype::EstTableauFixe<std::remove_cvref_t<decltype(" + AXi + ")>>::Nombre == " +
             Nombre + ");\n" + AMarge + "for (size_t " + I + " = 0; " + I + " < " + Nombre + "; ++" + I + ") {\n" +
             CopieBloc(S, T.Element, "detail_netype::ElementsDe(" + ANet + ")[" + I + "]",
                       "detail_netype::ElementsDe(" + AXi + ")[" + I + "]", ALire, AProfondeur + 1, AMarge + "  ") +
             AMarge + "}\n";
    }
  const bool Enregistrement = std::any_of(S.EnregistrementsStockes.begin(), S.EnregistrementsStockes.end(),
                                          [&](const TEnregistrementStocke& E) { return E.Type == AType; });
  if (Enregistrement)
    return AMarge + (ALire ? "CopierBlocNetEnXi(" + ANet + ", " + AXi + ", AErreur);\n" : "CopierBlocXiEnNet(" + AXi + ", " + ANet + ");\n");
  return AMarge + (ALire ? "ChampNetEnXi(" + ANet + ", " + AXi + ", AErreur);\n" : "ChampXiEnNet(" + AXi + ", " + ANet + ");\n");
}

// Writes the pair of copy functions for each stored record that a layout's block uses, directly or
// through arrays and other stored records.
std::string CopiesBlocs(const TSchema& S) {
  std::set<std::string> Atteints;
  std::vector<std::string> A;
  for (const TLayout& Y : S.Layouts)
    for (const TChampLayout& B : Y.Blocs)
      for (const TChampStocke& F : ChampsStockes(S, Y))
        if (F.Nom == B.Nom) A.push_back(F.Type);
  while (!A.empty()) {
    const std::string T = A.back();
    A.pop_back();
    // A type already reached is not expanded again, which also ends the loop when declarations
    // refer to each other.
    if (!Atteints.insert(T).second) continue;
    for (const TTableau& X : S.Tableaux)
      if (X.Type == T) A.push_back(X.Element);
    for (const TEnregistrementStocke& E : S.EnregistrementsStockes)
      if (E.Type == T)
        for (const TChampLayout& G : E.Champs) A.push_back(G.Type);
  }
  std::string C;
  // Going through the schema's list rather than the set keeps the functions in the order of
  // declaration.
  for (const TEnregistrementStocke& E : S.EnregistrementsStockes) {
    if (!Atteints.count(E.Type)) continue;
    std::string Lire, Ecrire;
    for (const TChampLayout& G : E.Champs) {
      // The test is made when the template is instantiated for a given record type: a stored field
      // that type lacks is then skipped instead of breaking the build.
      const std::string Si = "  if constexpr (requires { AXi." + G.Nom + "; }) {\n";
      Lire += Si + CopieBloc(S, G.Type, "ANet." + G.Nom, "AXi." + G.Nom, true, 0, "    ") + "  }\n";
      Ecrire += Si + CopieBloc(S, G.Type, "ANet." + G.Nom, "AXi." + G.Nom, false, 0, "    ") + "  }\n";
    }
    C += "\n// The fields of " + E.Type + " that a record's block holds alike, copied by name.\ntemplate <class TXi>\n"
         "[[maybe_unused]] void CopierBlocNetEnXi(const " + E.Type + "& ANet, TXi& AXi, TRef<IErreur>& AErreur) {\n"
         "  (void)AErreur;\n" + Lire + "}\ntemplate <class TXi>\n[[maybe_unused]] void CopierBlocXiEnNet(const TXi& AXi, " +
         E.Type + "& ANet) {\n" + Ecrire + "}\n";
  }
  // With no block in use, nothing is written, not even an empty namespace.
  return C.empty() ? C : "\nnamespace {\n" + C + "\n}  // namespace\n";
}

// Selects the stored fields of Y that V can receive by identical name. "Ident" and the names in
// V.References are excluded from this copy.
std::vector<TChampStocke> ChampsCopiesVers(const TSchema& S, const TLayout& Y, const TLayout::TCopieVers& V) {
  std::vector<TChampStocke> R;
  for (TChampStocke F : ChampsStockes(S, Y)) {
    if (F.Nom == "Ident" || std::count(V.References.begin(), V.References.end(), F.Nom)) continue;
    const auto D = std::find_if(V.Champs.begin(), V.Champs.end(), [&](const TChamp& C) { return C.Nom == F.Nom; });
    if (D == V.Champs.end() || D->Memoire) continue;
    // Only the stored type is resolved through this schema; the receiving field's type is compared
    // as V spells it.
    if (TexteCpp(S, F.Type) != D->Type && !(D->Type == "String" && F.Type.rfind("TypeChaine", 0) == 0)) continue;
    // The copy is a plain one by name, so the links to this schema's references and nested records
    // are dropped.
    F.Source = D->Nom, F.Reference = nullptr, F.Imbrique = nullptr;
    R.push_back(F);
  }
  return R;
}

// Returns the schema's record held by the field AChamp, which must be a top-level field: a dotted
// path is refused. The final dereference relies on Erreur not returning.
const TEnregistrement& EnregistrementCopie(const TSchema& S, const TEnregistrementStocke& E, const std::string& AChamp) {
  const TChamp* C = AChamp.find('.') == std::string::npos ? ChampDe(S, AChamp) : nullptr;
  const TEnregistrement* R = C ? EnregistrementDe(S, C->Type) : nullptr;
  if (!R) Erreur(E.Ligne, "stored record " + E.Type + ": 'copies " + AChamp + "', not a field holding one of the table's records");
  return *R;
}

// Tells whether some stored data could match both layouts. An empty Produit or a negative Dastrel
// accepts any value, so only two stated and different values separate the layouts.
bool SeChevauchent(const TLayout& A, const TLayout& B) {
  if (!A.Produit.empty() && !B.Produit.empty() && A.Produit != B.Produit) return false;
  if (A.Dastrel >= 0 && B.Dastrel >= 0 && A.Dastrel != B.Dastrel) return false;
  // [Depuis, Avant): an absent bound is open.
  if (A.Avant && B.Depuis && !(*B.Depuis < *A.Avant)) return false;
  if (B.Avant && A.Depuis && !(*A.Depuis < *B.Avant)) return false;
  return true;
}

namespace {

// The element type, and the enumeration or count that indexes it, of a field's array type: a
// 'tableau', or an alias of TTableauIndexe<Enum, Element> or std::array<Element, n>. False for
// another type.
bool TypeDeTableau(const TSchema& S, const std::string& AType, std::string& AElement, std::string& AIndex) {
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType) {
      AElement = T.Element;
      AIndex = T.Index.empty() ? std::to_string(T.Nombre) : T.Index;
      return true;
    }
  for (const TAlias& A : S.Alias) {
    if (A.Nom != AType || A.Texte.back() != '>') continue;
    // Splits the alias's text at its first '<' and first ',', dropping the closing '>':
    // "std::array<Word, 12>" gives "Word" and "12".
    const size_t Chevron = A.Texte.find('<'), Virgule = A.Texte.find(',');
    if (Chevron == std::string::npos || Virgule == std::string::npos || Virgule < Chevron) return false;
    std::string Premier = A.Texte.substr(Chevron + 1, Virgule - Chevron - 1);
    std::string Second = A.Texte.substr(Virgule + 1, A.Texte.size() - Virgule - 2);
    Premier.erase(0, Premier.find_first_not_of(' '));
    Second.erase(0, Second.find_first_not_of(' '));
    const std::string Modele = A.Texte.substr(0, Chevron);
    // The two templates take their arguments in opposite orders, index first for one and element
    // first for the other.
    if (Modele == "TTableauIndexe") AElement = Second, AIndex = Premier;
    else if (Modele == "std::array") AElement = Premier, AIndex = Second;
    else return false;
    return true;
  }
  return false;
}

}  // namespace

// Checks an index on an array element, written "Champ[Valeur]" or "Champ[Valeur].SousChamp".
// Returns false when there is no bracket pair, meaning the name is not of this form; once there is
// one, whatever does not fit the schema is reported as an error.
bool ElementDeTableau(const TSchema& S, const std::string& AChamp, const TIndex& AIndex) {
  const size_t Ouvre = AChamp.find('['), Ferme = AChamp.find(']');
  if (Ouvre == std::string::npos || Ferme == std::string::npos || Ferme < Ouvre) return false;
  const std::string Tableau = AChamp.substr(0, Ouvre), Valeur = AChamp.substr(Ouvre + 1, Ferme - Ouvre - 1);
  const std::string Suite = AChamp.substr(Ferme + 1);
  auto Faute = [&](const std::string& AMessage) { Erreur(AIndex.Ligne, "index " + AIndex.Nom + " on '" + AChamp + "': " + AMessage); };
  const TChamp* C = EstIdentifiant(Tableau) ? ChampDe(S, Tableau) : nullptr;
  if (!C) Faute("the record has no field '" + Tableau + "'");
  std::string Element, Index;
  if (!TypeDeTableau(S, C->Type, Element, Index)) Faute("'" + Tableau + "' is a " + C->Type + ", not an array");
  const TEnumeration* Enumeration = nullptr;
  for (const TEnumeration& E : S.Enumerations)
    if (E.Nom == Index) Enumeration = &E;
  if (Enumeration) {
    if (std::find(Enumeration->Valeurs.begin(), Enumeration->Valeurs.end(), Valeur) == Enumeration->Valeurs.end())
      Faute("'" + Valeur + "' is not a value of " + Index);
  } else if (!Index.empty() && std::isdigit(static_cast<unsigned char>(Index[0]))) {
    // Places count from zero: for an array of 12, "11" is accepted and "12" refused. The limit of
    // seven digits keeps std::stoi within range.
    if (Valeur.empty() || Valeur.size() > 7 || !std::all_of(Valeur.begin(), Valeur.end(), [](char X) { return X >= '0' && X <= '9'; }) ||
        std::stoi(Valeur) >= std::stoi(Index))
      Faute("'" + Valeur + "' is not a place below " + Index);
  } else if (!EstIdentifiant(Valeur)) {
    // The index type is not an enumeration of this schema, so its values can't be checked; the
    // text must at least be an identifier.
    Faute("'" + Valeur + "' is not a value of " + Index);
  }
  if (Suite.empty()) return true;
  // What follows the bracket must be a dot and a field of the element's record. Suite is not empty
  // here, which the accesses to its first character need.
  const TEnregistrement* E = EnregistrementDe(S, Element);
  const std::string Sous = Suite.substr(1);
  if (Suite[0] != '.' || !E || std::none_of(E->Champs.begin(), E->Champs.end(), [&](const TChamp& D) { return D.Nom == Sous; }))
    Faute(Element + " has no field '" + Suite.substr(Suite[0] == '.' ? 1 : 0) + "'");
  return true;
}

// True for a reference whose target is the schema's own table.
bool VersLaTable(const TSchema& S, const TReference& R) { return R.Cible == "TXi" + S.Nom; }

}  // namespace qv_schemas
