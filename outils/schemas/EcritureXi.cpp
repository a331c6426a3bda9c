// The table's written part (--xi): <unit>.enregistrement.h, the record; <unit>.schema.h and
// .schema.cpp, the table's base class with its links, indexes, references and built-in articles.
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

namespace {

// The names the table's written parts share.
struct TNomsXi {
  // Type is the record's type, Base the written class and Parent its superclass with the record
  // already given as template argument. Parametres is the constructor's whole parameter list,
  // empty for a table without links.
  std::string Type, Base, Parent, Parametres;
  // A family's table without links or indexes of its own takes the family's constructors.
  bool ConstructeursFamille = false;
  // Decides the table's referenced form in both the header and the source: the declaring macro in
  // one, the defining macro and an include in the other. The two must read the same value, or one
  // would be written without its counterpart.
  bool Referencee = false;
};

// Called once by EcrireXi, whose result goes to both the header's and the source's writers, so
// that a name declared in one is the name defined in the other.
TNomsXi NomsXi(const TSchema& S, const std::string& AUnite, const std::string& AChemin) {
  TNomsXi N;
  N.Type = TypeEnregistrement(S);
  N.Base = "TXi" + S.Nom + "_Base";
  N.Parent = (S.Famille.empty() ? "TXiClientServeur" : S.Famille) + "<" + N.Type + ">";
  // The member's first letter is replaced by 'A': a link of class TXiLot and member FLot gives
  // "TXiLot* ALot". ConstructeurXi rebuilds the same name for its initialisers, so both must
  // change together. A member name may not be empty, as substr(1) would throw.
  for (const TLien& L : S.Liens) N.Parametres += (N.Parametres.empty() ? "" : ", ") + L.Classe + "* A" + L.Membre.substr(1);
  // A link needs a constructor parameter and an index needs a line in the constructor's body, so
  // either one forces a constructor of the table's own.
  N.ConstructeursFamille = !S.Famille.empty() && S.Liens.empty() && S.Index.empty();
  N.Referencee = AvecTableReferencee(S.Nom, S.SansRegles, AUnite, AChemin);
  return N;
}

// <unit>.enregistrement.h: the record apart.
std::string EnregistrementXi(const TSchema& S, const std::string& AMontre, const std::string& AChemin) {
  // The record apart, for the readers that need only its fields: they do not depend on the
  // table's rules.
  std::string E = Entete(AMontre) + "#pragma once\n\n#include \"core/objets/Enregistrement.h\"\n";
  for (const std::string& I : S.Inclusions) E += "#include \"" + I + "\"\n";
  E += "\nnamespace qv {\n\n";
  // Writes one record as a field-list macro, a "C(type, name)" line per field, followed by the
  // QV_ENREGISTREMENT call on the same type name. The text ends with a blank line, which the
  // trimming below relies on.
  auto Enregistrement = [](const std::string& AType, const std::vector<TChamp>& AChamps) {
    std::vector<std::string> Lignes;
    for (const TChamp& C : AChamps) Lignes.push_back("C(" + C.Type + ", " + C.Nom + ")");
    return Macro("#define QV_CHAMPS_" + AType + "(C)", Lignes) + "QV_ENREGISTREMENT(" + AType + ")\n\n";
  };
  // Each entry pairs a kind with an index into that kind's own list: 'a' for Alias, 'n' for
  // Enumerations, anything else for Enregistrements. The entries are written in this order because
  // C++ needs a type declared before another one uses it.
  for (const auto& [Genre, I] : S.OrdreXi) {
    if (Genre == 'a') {
      E += "using " + S.Alias[I].Nom + " = " + S.Alias[I].Texte + ";\n\n";
    } else if (Genre == 'n') {
      std::string Valeurs;
      // Every value brings its own leading comma since it follows the name: values Un and Deux of
      // Choix give "QV_ENUMERATION(Choix, Un, Deux)".
      for (const std::string& V : S.Enumerations[I].Valeurs) Valeurs += ", " + V;
      E += "QV_ENUMERATION(" + S.Enumerations[I].Nom + Valeurs + ")\n\n";
    } else {
      E += Enregistrement("Type" + S.Enregistrements[I].Nom, S.Enregistrements[I].Champs);
    }
  }
  // The table's own record comes last, as its fields may use any of the types written above.
  E += Enregistrement(TypeEnregistrement(S), S.Champs);
  // Each piece ends with two newlines and the closing text begins with another; dropping one here
  // leaves a single blank line before the brace.
  E.erase(E.size() - 1);
  E += "\n}  // namespace qv\n";
  // A table holding another schema's record: that record's header only.
  if (!S.EnregistrementDe.empty())
    E = Entete(AMontre) + "#pragma once\n\n#include \"" + AChemin.substr(0, AChemin.rfind('/') + 1) + S.EnregistrementDe +
        ".enregistrement.h\"\n";
  // With EnregistrementDe set, the text built above has been replaced entirely. The folder is cut
  // from AChemin up to its last slash: "a/b/Lot" gives "a/b/". Without a slash, npos + 1 wraps to
  // 0 and the prefix is empty.
  return E;
}

// The base class's indexes, queries, built-in articles' routines and filters.
std::string MembresIndexXi(const TSchema& S, const TNomsXi& N) {
  std::string H;
  // A set, so that a filter shared by several indexes is declared once, and in an order that does
  // not depend on the indexes.
  std::set<std::string> Filtres;
  for (const TIndex& X : S.Index) {
    // An index made by a routine of its own gets neither a member nor a filter declaration here;
    // the constructor calls that routine instead.
    if (!X.Par.empty()) continue;
    std::string Champs;
    for (const std::string& C : X.Champs) Champs += (Champs.empty() ? "" : ", ") + C;
    // The pointer is null until the constructor in the .schema.cpp assigns what CreerIndex or
    // CreerIndexFiltre returns.
    H += "  TIndexComparaison<" + N.Type + ">* " + X.Nom + " = nullptr;  // " + (X.Unique ? "unique: " : "") + Champs +
         (X.Filtre.empty() ? "" : ", filtered by " + X.Filtre) + "\n";
    if (!X.Filtre.empty()) Filtres.insert(X.Filtre);
  }
  H += RequetesListe(S);
  if (S.LigneOrigines) {
    // This filter is declared below with a body in the source. Left in the set, it would be
    // declared a second time as pure virtual. Erasing does nothing when no index uses it.
    Filtres.erase("FiltreIndexOrigine");
    H += "\n  // The built-in articles: " + S.ChampOrigine + " from " + S.PremiereOrigine + " to " + S.DerniereOrigine +
         "; the others are the user's.\n  static bool EstArticlePredefini(const " + N.Type + "& AArticle) noexcept;\n"
         "  // The built-in articles, uniquely; the others left out.\n  TypeModeIndexation FiltreIndexOrigine(const " + N.Type +
         "& AArticle) const;\n  // Zeroed, of origin " + S.OrigineUtilisateur + ".\n  void InitialiserContenu(" + N.Type +
         "& AArticle) override;\n";
  }
  // The built-in articles' block has already declared InitialiserContenu, so the two cases exclude
  // each other. InitialisationXi makes the same choice and must keep doing so.
  if (!S.LigneOrigines && AvecDefauts(S))
    H += "\n  // Zeroed, then the fields' defaults:" + TexteDefauts(S) + ".\n  void InitialiserContenu(" + N.Type + "& AArticle) override;\n";
  if (!Filtres.empty()) H += "\n  // The filters of the indexes: modeUnique keeps an article in the index, modeNonIndexe leaves it out.\n";
  // Pure virtual: the class derived from the base supplies the rule. The constructor hands over a
  // pointer to this member, and a call through it reaches the derived class's override.
  for (const std::string& F : Filtres) H += "  virtual TypeModeIndexation " + F + "(const " + N.Type + "& AArticle) const = 0;\n";
  return H;
}

// <unit>.schema.h: the table's base class.
std::string EnteteXi(const TSchema& S, const std::string& AMontre, const std::string& AChemin, const TNomsXi& N) {
  std::string H = Entete(AMontre) + "#pragma once\n\n#include \"" + AChemin + ".enregistrement.h\"\n#include \"" +
                  (S.EnteteFamille.empty() ? "tables/Xi.h" : S.EnteteFamille) + "\"\n";
  H += "\nnamespace qv {\n\n";
  // Forward declarations are enough here because the header only holds and passes pointers; the
  // source includes what the calls need.
  for (const TLien& L : S.Liens) H += "class " + L.Classe + ";\n";
  if (!S.Liens.empty()) H += "\n";
  H += "class " + N.Base + " : public " + N.Parent + " {\n  QV_CLASSE(" + N.Base + ")\n public:\n  ";
  // Inherits the family's constructors, which C++ names by the template without its arguments:
  // "using TFamille<TypeLot>::TFamille;".
  if (N.ConstructeursFamille) H += "using " + N.Parent + "::" + S.Famille + ";\n";
  else H += (S.Liens.size() == 1 ? "explicit " : "") + N.Base + "(" + N.Parametres + ");\n\n";
  // The same condition guards the definition in DeclarationsXi; if they differed, the method would
  // be declared without a body or defined without a declaration.
  if (!S.Liens.empty() || AvecReferencesParGenre(S))
    H += std::string("  // The references, each to the table of its link") +
         (AvecReferencesParGenre(S) ? " or, by genre, to the table of its genre field's value" : "") +
         "; one that may not be 0 is marked so.\n  void DeclarerReferences() override;\n\n";
  if (!S.Interdits.empty())
    H += "  // The values the references refuse, each the number its linked table answers (none for 0).\n"
         "  void DeclarerValeursInterdites() override;\n\n";
  H += MembresIndexXi(S, N);
  if (!S.Liens.empty()) {
    H += "\n protected:\n";
    // The members follow the order of S.Liens, as do the constructor's initialisers, so the
    // written order is also the order of initialisation.
    for (const TLien& L : S.Liens) H += "  " + L.Classe + "* " + L.Membre + ";\n";
  }
  H += "};\n";
  // A table without rules has nothing to add to its base, so its final class is written here
  // whole, with the base's constructors inherited. SourceXi writes the matching QV_DEFINIR_CLASSE.
  if (S.SansRegles)
    H += "\nclass TXi" + S.Nom + " : public " + N.Base + " {\n  QV_CLASSE(TXi" + S.Nom + ")\n public:\n  using " + N.Base + "::" + N.Base +
         ";\n};\n";
  // This table as the references of other tables see it (tables/XiCS.h): the tables that link it
  // need only this header.
  if (N.Referencee) H += "\nQV_TABLE_REFERENCEE(TXi" + S.Nom + ")\n";
  H += "\n}  // namespace qv\n";
  return H;
}

// The base class's constructor: its links and indexes.
std::string ConstructeurXi(const TSchema& S, const TNomsXi& N) {
  std::string C;
  // Nothing is returned when the family's constructors are inherited, since the header then
  // declares none to define.
  if (!N.ConstructeursFamille) {
    C += "\n" + N.Base + "::" + N.Base + "(" + N.Parametres + ")";
    std::vector<std::string> Initialisations;
    // A mode of 1 writes no initialiser for the parent, which is then built by its default
    // constructor; any other value is passed to it explicitly.
    if (S.ModeIdent != 1) Initialisations.push_back(N.Parent + "(" + std::to_string(S.ModeIdent) + ")");
    for (const TLien& L : S.Liens) Initialisations.push_back(L.Membre + "(A" + L.Membre.substr(1) + ")");
    // The first initialiser opens the list with a colon and the following ones with a comma. With
    // no initialiser at all, the body directly follows the parameters.
    for (size_t I = 0; I < Initialisations.size(); ++I) C += std::string(I ? ",\n    " : "\n    : ") + Initialisations[I];
    C += " {\n";
    // An index with its own routine is only a call to it. An unfiltered one passes its uniqueness
    // to CreerIndex: a unique index X on A and B gives X = CreerIndex(true, {u"A", u"B"}). A
    // filtered one passes no uniqueness, as its filter answers that for each article.
    for (const TIndex& X : S.Index) {
      std::string Champs;
      for (const std::string& Ch : X.Champs) Champs += std::string(Champs.empty() ? "" : ", ") + "u\"" + Ch + "\"";
      if (!X.Par.empty())
        C += "  " + X.Par + "();  // " + X.Nom + "\n";
      else if (X.Filtre.empty())
        C += "  " + X.Nom + " = CreerIndex(" + (X.Unique ? "true" : "false") + ", {" + Champs + "});\n";
      else
        C += "  " + X.Nom + " = CreerIndexFiltre({" + Champs + "}, &" + N.Base + "::" + X.Filtre + ");\n";
    }
    C += "}\n";
  }
  return C;
}

// DeclarerReferences and DeclarerValeursInterdites; ParReferencee: the links named through
// their written header.
std::string DeclarationsXi(const TSchema& S, const TNomsXi& N, std::map<std::string, bool>& ParReferencee) {
  std::string C;
  if (!S.Liens.empty() || AvecReferencesParGenre(S)) {
    // The parent's declarations are called first, so that overriding the method adds to them
    // instead of replacing them.
    C += "\nvoid " + N.Base + "::DeclarerReferences() {\n  " + N.Parent + "::DeclarerReferences();\n";
    for (const TReference& R : S.References) {
      // A reference by genre is written by its own routine, and the Genre.empty() test below keeps
      // it from being written again for a link. A reference to this very table passes "this" and
      // true. For a link, the last argument is the opposite of Obligatoire: true where 0 is
      // accepted.
      if (!R.Genre.empty()) C += DeclarationReferenceParGenre(S, R);
      if (VersLaTable(S, R)) C += "  DeclarerReferencement(u\"" + R.Champ + "\", this, true);\n";
      for (const TLien& L : S.Liens)
        if (R.Genre.empty() && L.Classe == R.Cible)
          C += "  DeclarerReferencement(u\"" + R.Champ + "\", " +
               (ParReferencee[L.Membre] ? "CommeTableReferencee(" + L.Membre + ")" : L.Membre) + ", " +
               (R.Obligatoire ? "false" : "true") + ");\n";
    }
    C += "}\n";
  }
  if (!S.Interdits.empty()) {
    C += "\nvoid " + N.Base + "::DeclarerValeursInterdites() {\n  " + N.Parent + "::DeclarerValeursInterdites();\n";
    // The written code skips a null link, and a query answering 0 forbids nothing. Since it calls
    // a method of the linked table, SourceXi must include that table's whole header for such a
    // link.
    for (const TInterdit& V : S.Interdits)
      C += "  if (" + V.Membre + ")\n    if (const Cardinal LValeur = " + V.Membre + "->" + V.Requete +
           "()) DeclarerValeurInterdite(u\"" + V.Champ + "\", LValeur);\n";
    C += "}\n";
  }
  return C;
}

// The built-in articles' routines and the new article's contents.
std::string InitialisationXi(const TSchema& S, const TNomsXi& N) {
  std::string C;
  if (S.LigneOrigines) {
    const std::string Champ = "AArticle." + S.ChampOrigine;
    // Both bounds belong to the range: with origins from 1 to 9, an article of origin 9 is
    // built-in and one of origin 10 is not.
    C += "\nbool " + N.Base + "::EstArticlePredefini(const " + N.Type + "& AArticle) noexcept {\n  return " + Champ + " >= " +
         S.PremiereOrigine + " && " + Champ + " <= " + S.DerniereOrigine + ";\n}\n";
    C += "\nTypeModeIndexation " + N.Base + "::FiltreIndexOrigine(const " + N.Type +
         "& AArticle) const {\n  return EstArticlePredefini(AArticle) ? modeUnique : modeNonIndexe;\n}\n";
    // The parent's call must stay first, as it resets the whole article and would wipe the origin
    // and the defaults set after it.
    C += "\nvoid " + N.Base + "::InitialiserContenu(" + N.Type + "& AArticle) {\n  " + N.Parent + "::InitialiserContenu(AArticle);\n  " +
         Champ + " = " + S.OrigineUtilisateur + ";\n" + Defauts(S) + "}\n";
  } else if (AvecDefauts(S)) {
    C += "\nvoid " + N.Base + "::InitialiserContenu(" + N.Type + "& AArticle) {\n  " + N.Parent + "::InitialiserContenu(AArticle);\n" +
         Defauts(S) + "}\n";
  }
  return C;
}

// <unit>.schema.cpp.
std::string SourceXi(const TSchema& S, const std::string& AMontre, const std::string& AChemin, const TNomsXi& N) {
  std::string C = Entete(AMontre) + "#include \"" + AChemin + ".schema.h\"\n";
  // The linked tables: the written header of those whose unit tells how the references see
  // them, unless a forbidden value asks the table itself; the table's header otherwise.
  std::set<std::string> Tables;
  std::map<std::string, bool> ParReferencee;
  // Fills ParReferencee for every link before DeclarationsXi reads it: the header included here
  // and the way the reference names the link must agree. Two links sharing a header give one
  // include, thanks to the set.
  for (const TLien& L : S.Liens) {
    const std::string Entier = EnteteTable(S, L.Classe, AChemin);
    const std::string Ecrit = EnteteTableReferencee(L.Classe, Entier);
    const bool Interroge = std::any_of(S.Interdits.begin(), S.Interdits.end(),
                                       [&](const TInterdit& V) { return V.Membre == L.Membre; });
    // The lighter header serves only when one exists and no forbidden value queries this link;
    // otherwise the whole class must be visible.
    ParReferencee[L.Membre] = !Ecrit.empty() && !Interroge;
    Tables.insert(ParReferencee[L.Membre] ? Ecrit : Entier);
  }
  // QV_DEFINIR_TABLE_REFERENCEE names the final class. With rules of its own, that class is
  // declared in the table's header; without them, the .schema.h included above already holds it.
  if (N.Referencee && !S.SansRegles) Tables.insert(AChemin + ".h");
  if (!Tables.empty()) C += "\n";
  for (const std::string& T : Tables) C += "#include \"" + T + "\"\n";
  C += "\nnamespace qv {\n\n";
  C += "QV_DEFINIR_CLASSE(" + N.Base + ", TXiClientServeur<" + N.Type + ">)\n";
  if (N.Referencee) C += "\nQV_DEFINIR_TABLE_REFERENCEE(TXi" + S.Nom + ")\n";
  C += ConstructeurXi(S, N);
  C += DeclarationsXi(S, N, ParReferencee);
  C += InitialisationXi(S, N);
  if (S.SansRegles) C += "\nQV_DEFINIR_CLASSE(TXi" + S.Nom + ", " + N.Base + ")\n";
  C += "\n}  // namespace qv\n";
  return C;
}

// <unit>.h of a table without rules whose folder holds no header of its own: the header others
// include by the table's unit name.
std::string EnteteTableXi(const std::string& AMontre, const std::string& AChemin) {
  return Entete(AMontre) + "#pragma once\n\n#include \"" + AChemin + ".schema.h\"\n";
}

}  // namespace

// Every check below comes before the first write, and Erreur throws, so a schema refused here
// leaves the files on disk as they were.
void EcrireXi(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
              const std::string& AUnite, const std::string& AChemin, bool AEntete) {
  const TNomsXi N = NomsXi(S, AUnite, AChemin);
  if (AEntete && !S.SansRegles) Erreur(1, "the table's header asked, but the table has rules of its own: 'table <Name> sans-regles'");
  // Searching from position 0 only makes this a prefix test: "school/tables/x/Lot" passes,
  // "autre/school/tables/Lot" does not.
  const bool Ecole = AChemin.rfind("school/tables/", 0) == 0;
  if (!S.ClasseFabrique.empty() && !Ecole) Erreur(S.LigneFabrique, "'fabrique <TXiClass>' is for a table of a school/tables/ folder");
  if (!S.DossierFabrique.empty() && Ecole)
    Erreur(S.LigneFabrique, "'fabrique dans' is for a table below the school base's folders: its own folder gives the factory");
  Ecrire(ADossier / (AUnite + ".enregistrement.h"), EnregistrementXi(S, AMontre, AChemin));
  Ecrire(ADossier / (AUnite + ".schema.h"), EnteteXi(S, AMontre, AChemin, N));
  Ecrire(ADossier / (AUnite + ".schema.cpp"), SourceXi(S, AMontre, AChemin, N));
  if (AEntete) Ecrire(ADossier / (AUnite + ".h"), EnteteTableXi(AMontre, AChemin));
}

// Writes <unit>.fabrique.cpp, the one source that sees the whole classes of the table and its
// links. AEnteteTable is both an include and the origin of the path from which linked headers are
// found.
void EcrireFabrique(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
                    const std::string& AUnite, const std::string& AEnteteTable) {
  const std::string Suffixe = ".h";
  // The length is tested first: it keeps the subtraction from wrapping on a short name, and
  // refuses a bare ".h".
  if (AEnteteTable.size() <= Suffixe.size() || AEnteteTable.compare(AEnteteTable.size() - Suffixe.size(), Suffixe.size(), Suffixe) != 0)
    Erreur(1, "the factory's unit takes the table's header, <path>.h");
  // "a/b/Lot.h" becomes "a/b/Lot", the same form of path that SourceXi gives EnteteTable.
  const std::string Chemin = AEnteteTable.substr(0, AEnteteTable.size() - Suffixe.size());
  // The factory builds the whole class from the listed objects, each checked against the class of
  // its constructor's parameter: the table's header, every linked table's or parameter object's
  // whole header and the headers the references name.
  std::set<std::string> Entetes = {AEnteteTable, "school/tables/parameters/FabriqueTablesVlt.h"};
  // Always the whole header, unlike in SourceXi, and the set drops a header named twice.
  for (const TLien& L : S.Liens) Entetes.insert(EnteteTable(S, L.Classe, Chemin));
  for (const TReference& R : S.References)
    if (!R.Entete.empty()) Entetes.insert(R.Entete);
  // Without a factory folder, this unit also defines the table's class; with one, it holds the
  // factory alone, and the class definitions below are left out.
  const bool Propre = S.DossierFabrique.empty();
  std::string C = Entete(AMontre);
  C += Propre ? "// The table's class and the school base's factory of its slot (school/tables/core/ListeBaseXiVlt.inc), apart\n"
                "// from the written unit: they need the whole classes of the table and of the objects it links.\n"
              : "// The school base's factory of a table whose own folder lies below the base's: its slot\n"
                "// (school/tables/core/ListeBaseXiVlt.inc) is given it from this folder.\n";
  for (const std::string& E : Entetes) C += "#include \"" + E + "\"\n";
  C += "\nnamespace qv {\n\n";
  // A table without rules of its own has its class defined by its written unit.
  if (Propre && !S.SansRegles) C += "QV_DEFINIR_CLASSE(TXi" + S.Nom + ", TXi" + S.Nom + "_Base)\n";
  // The factory's class derives from the table's and takes its place in the factory macro below.
  if (Propre && !S.ClasseFabrique.empty()) C += "QV_DEFINIR_CLASSE(" + S.ClasseFabrique + ", TXi" + S.Nom + ")\n";
  C += "QV_FABRIQUE_TABLE_VLT(" + (S.ClasseFabrique.empty() ? "TXi" + S.Nom : S.ClasseFabrique) + ")\n\n}  // namespace qv\n";
  Ecrire(ADossier / (AUnite + ".fabrique.cpp"), C);
}

}  // namespace qv_schemas
