// The schema generator: reads one table's schema (<Table>.schema, beside the table's code) and
// writes what is repeated for every table, so that the table's own sources keep only its rules.
//
//   qv-generer-schemas <schema> <shown name> [--xi <folder> <include path>]
//                      [--net <folder> <unit> <include path> <table header> <stored base header>]
//   qv-generer-schemas <declaration> <shown name> --service ...   (a service's, GenererServices.cpp)
//
// --xi writes <folder>/<Table>.enregistrement.h: the record (its field list, through
// QV_ENREGISTREMENT), for the readers that need only the record; and <folder>/<Table>.schema.h
// and .schema.cpp: the table's base class TXi<Name>_Base with its indexes and the abstract
// filters they name; for a table TableDor_<Name> whose class is whole beside it, the table as
// the others name it (CommeTableReferencee, TXi<Name>_Reference), so that the tables and stored
// units that only refer to it include this header and not its rules. The stored
// layouts' header includes the record's header, not the table's. --net writes <folder>/<unit>.schema.h and .schema.cpp: every stored layout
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
//   enregistrement-de <Schema>         the table holds the record of the schema <Schema>.schema
//                                      beside this one (its fields, records and enumerations),
//                                      and declares none of its own
//   ident non-unique | aucun           the ident index the table keeps: a non-unique one, none
//                                      (a unique one otherwise)
//   famille <TXiFamily> [<path>]      TXi<Name>_Base derives from TXiFamily<Type<Name>>, a table
//                                      template shared by several tables, not from
//                                      TXiClientServeur<Type<Name>>; its header is <path>, included
//                                      by the table's header only, or else one the record's
//                                      'inclut' gives; without links or indexes, the base class
//                                      takes the family's constructors
//   inclut <path>                      a header the record's field types need
//   importe <path>                     another table's schema (from the top of the tree), whose
//                                      records ('enregistrement') the fields may hold: the
//                                      references and indexes reach their fields, the schema
//                                      does not write them ('inclut' their header), nor their
//                                      stored records ('inclut-stocke' that schema's stored unit)
//   inclut-stocke <path>               a header the stored layouts' field types need
//   enumeration <Type> <value>...      an enumeration of the record (one byte stored), its values
//                                      in order from 0
//   alias <Type> <C++ type> [taille <n>]
//                                      a type name the fields use (taille: its stored size)
//   enumeration <Type> <Value>...      an enumeration a field uses, its values in their order
//   enregistrement <Name> ... fin      a record Type<Name> held in a field, its 'champ' lines
//                                      between; a field of its type is stored as TypeNet<Name>
//                                      (its references as idents) when it holds references,
//                                      else as the record, its fields at their alignment
//   lien <FMember> <TXiTable> [entete <path> | attente]
//                                      a table the base class takes, in its constructor's order,
//                                      (attente: a placeholder table of the base),
//                                      or a parameters object (TParametres<X>, its header
//                                      ParametresDor_<X>.h beside the table unless given); with
//                                      links, every reference names the link of its table and the
//                                      base class declares the references
//   champ <Field> <Type> [taille <n>] [memoire [lu <value>]] [defaut <value>]
//                                      a field; taille: its stored size where the type is not a
//                                      known one; memoire: never stored; lu: the value the
//                                      written conversions give it on every record read;
//                                      defaut: the value (a name or a whole number) a new
//                                      article starts with, set by the base class's
//                                      InitialiserContenu (not in a record held in a field)
//   reference <Field> <TXiTarget> [obligatoire] [entete <path>]
//                                      a reference to an article of the target table, stored as
//                                      its ident (Numero<X> stored as Ident<X>); <Field> may be
//                                      <Record field>.<Field>; obligatoire: never 0; a reference
//                                      to TXi<Name>, the table itself, needs no link and may be 0
//   reference <Field> genre <GenreField> [obligatoire]
//                                      a reference to an article of the table that the base's
//                                      genre map gives the value of GenreField (an enumeration
//                                      field of the record); not stored by the layouts
//   interdit <Field> <FMember> <Query>
//                                      the reference on <Field> (declared, to the table of the
//                                      link <FMember>) refuses the number that table's
//                                      <Query>() answers once the base is read (a built-in
//                                      article kept out of the links); none while it answers 0:
//                                      the base class declares it in DeclarerValeursInterdites
//   index <FIndex> [unique] [filtre <Operation>] [par <Function>] [liste <Query>] [cherche <Query>] <field>...
//                                      fields as the table's CreerIndex names them ("!Flag",
//                                      "Record.Field", an array's element "Array[Value].Field",
//                                      the value of its indexing enumeration or a place below its
//                                      count); a filter names an abstract operation;
//                                      par: an index of the family, which <Function>() creates
//                                      in this place; liste: the base class's query
//                                      TCardinalDynArray <Query>(value) const, the articles whose
//                                      first field has that value, in the index's order;
//                                      cherche (a unique index on plain fields): the base class's
//                                      query Cardinal <Query>(one value a field) const, the
//                                      article of that key, 0 when none
//   origines <Field> <User> <First> <Last>
//                                      the built-in articles are those whose <Field> (an
//                                      enumeration) lies in <First>..<Last>; the base class
//                                      defines EstArticlePredefini, the filter
//                                      FiltreIndexOrigine (built-in articles unique, the others
//                                      left out) and InitialiserContenu (a zeroed record of
//                                      origin <User>)
//   stocke <NAME> [fichier <.EXT>] [instanciateur propre | sans-instanciateur]
//                                      sans-instanciateur: the unit registers the layout itself
//   gestionnaire systeme|predefinis... | propre
//                                      the built-in articles' manager TGestionnaireArticlesInitiaux<Name>,
//                                      which the written instantiator registers with the school
//                                      base: declared with the steps it overrides (the unit
//                                      defines them), or by the unit ('propre'); with
//                                      'instanciateur propre' the written Declarer registers it;
//                                      not with 'sans-instanciateur'
//   stocke-ecole <TNetClass> <a.b.c.d> (with base-stockee) the school base stores the table too:
//                                      a stored unit in a school/ folder is written for the school's
//                                      stored base, its current layout named <TNetClass>, from that
//                                      version whatever the product, with its instantiator
//                                      TInstanciateur<Name>Ecole
//   base-stockee <TNetClass> <path>    the stored table the layouts derive from and its header,
//                                      for a table of another stored base than the school's
//                                      (TNetXiDor); such a table is registered by its base
//                                      (sans-instanciateur)
//   apparition <product> <a.b.c.d>     the first version holding the table, by product ('*' on
//                                      the last line: every other product)
//   enregistrement-stocke <Type> <size> [aligne] [copies <RecordField>...] ... fin
//                                      a record of the older layouts, its fields between as
//                                      '<Field> <StoredType> <size>' or '+ <group>'
//     copies: for each named field of the table's record that holds one of its records
//     ('enregistrement'), the free function CopierChampsNetEnXi(table, stored record, that
//     record, error), which copies every stored field that the record holds under the same name
//     in a type the copy converts, but its references (the unit converts those) and the names
//     listed on 'calcule <Field>...' lines among the fields; and CopierChampsXiEnNet(table,
//     that record, stored record, error) when the current layout stores the record
//   tableau <Type> <Element> <n> [indexe <Enum>]
//                                      a fixed array of n elements for the older layouts;
//                                      indexe: indexed by the n values of the enumeration
//   groupe <Name> ... fin              stored fields that several older layouts hold in a row
//   layout <TNetClass> <size> [produit <product>] [dastrel | nondastrel] [depuis <v>] [avant <v>]
//          [sinon] [conversion propre | conversion par <Function>] [copies] [liste] [aligne] [avant-lecture <Function>]
//          [apres-table <Function> | apres-table-erreurs <Function>] [apres-lecture | suppression-client]
//          [publication] [ancien]
//     <Field> <StoredType> <size>      a field stored otherwise than the record holds it (a
//                                      Numero<X> field named Ident<X> here is stored under that name)
//     - <Field>                        a field this layout does not hold
//     + <group>                        (liste) the group's fields, at that place
//     calcule <Field>...               (copies) fields the unit converts itself, by their record
//                                      or stored name
//     blocs <Field>...                 (copies) stored fields of a stored record or array type
//                                      that the copy converts into the record's field of the same
//                                      name after the others, in stored order: a stored record
//                                      field by field (those its block holds by name), an array
//                                      element by element
//     copies-vers <path>               (copies) another table's schema (from the top of the tree),
//                                      whose record some of this layout's fields fill: the free
//                                      function CopierChampsNetEnXi(table, stored record, its
//                                      record, error) copies the stored fields its record holds
//                                      under the same name in a type the copy converts, but its
//                                      Ident and its references (a record the unit makes from an
//                                      older layout's inline fields)
//     liste: the lines are the layout's own fields, in their stored order (a layout that shares
//     the record's shape with none of its fields); aligne: its fields at their natural
//     alignment, not packed; avant-lecture: Function(TBaseXi*) is called before the table is
//     read; apres-table: Function(TBaseXi*) is called once the table is read (apres-table-erreurs:
//     Function(TNetXiDor&, TRef<IErreur>&), the stored table and the errors of its reading); apres-lecture:
//     the unit defines ApresLectureArticle; suppression-client: (an older layout whose record holds
//     SuppressionClient) after each article is read, MemoriserSuppressionClient (the stored base
//     folder's ChampsStockesDor.h) records the teacher edition's deletion it marks; publication:
//     the unit defines ArticleModifie (run
//     when a change of the table is recorded)
//     sinon: the bases of its conditions that no other older layout takes (tried after them;
//     two such layouts must not overlap)
//     conversion par: (an older layout) its conversion calls the unit's Function(layout, stored
//     record, record, error, flag), a template over the stored records several layouts share;
//     the unit expands QV_CONVERSIONS_<Name> once, after the function, to define them
//     copies: (a layout whose conversion the unit writes) the free functions
//     CopierChampsNetEnXi(table, stored record, record, error) and, for the current layout,
//     CopierChampsXiEnNet(table, record, stored record, error), which the unit's conversion
//     calls: every stored field that a record field of the same name holds in a type the copy
//     converts (the same type, a text into a String, a reference's Ident<X> as its Numero<X>),
//     a 'memoire' field too when a 'liste' layout stores it, but those 'calcule' names
//     ancien: read only, without conditions, picked by the unit (which registers the table,
//     'sans-instanciateur'); its conversion is the unit's free ConvertirNetEnXi(stored record,
//     record, error, mode byte, TResolveurIdent), the layout keeping the ident resolver; with
//     'copies', its copy is CopierChampsNetEnXi(stored record, record, error), without the table:
//     its references, resolved by the unit, are 'calcule'
//
// The layout without conditions, not ancien, is the current one, read and written; every other one is read
// only, chosen when its conditions hold. Errors are printed "schema:line: message" and the
// program exits with 1.
//
// The parts: Modele.h (the schema's model and its queries, Modele.cpp), Lecture.cpp (one routine
// a statement, through the table of statements), Verification.cpp (the checks of a whole schema),
// Ecriture.h (Ecriture.cpp: what the written parts share; EcritureXi.cpp, --xi; EcritureNet.cpp,
// --net); GenererServices.cpp reads and writes the services' declarations.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Ecriture.h"
#include "Generation.h"
#include "Modele.h"

using namespace qv_generation;
using namespace qv_schemas;

namespace {

// The school base's form of a table another stored base holds ('stocke-ecole'): the same record
// under the school's stored table and instantiator, its one current layout renamed, from one
// version whatever the product, the fields the other base sets on reading left untouched.
TSchema SchemaEcole(const TSchema& S) {
  TSchema E = S;
  E.BaseStockee = "TNetXiDor";
  E.EnteteBaseStockee.clear();
  E.SansInstanciateur = false;
  E.Apparitions = {{"*", S.ApparitionEcole}};
  E.NomInstanciateur = "TInstanciateur" + S.Nom + "Ecole";
  E.Layouts.clear();
  for (const TLayout& Y : S.Layouts)
    if (Y.Courant()) {
      E.Layouts.push_back(Y);
      E.Layouts.back().Classe = S.ClasseEcole;
    }
  for (TChamp& C : E.Champs) C.ValeurLue.clear();
  return E;
}

}  // namespace

void GenererService(std::istream& AEntree, const std::string& AMontre, const std::filesystem::path& ADossier,
                    const std::string& AUnite, const std::string& AChemin, const std::string& AFormeCommune,
                    const std::string& AEspace);

int main(int argc, char** argv) {
  const std::vector<std::string> A(argv, argv + argc);
  auto Usage = [&] {
    std::fprintf(stderr,
                 "usage: %s <schema> <shown name> [--xi <folder> <include path>] "
                 "[--net <folder> <unit> <include path> <table header> <stored base header>] "
                 "| --service <folder> <include path> <common form header> [--espace <namespace>]\n",
                 argv[0]);
    return 2;
  };
  if (A.size() < 3) return Usage();
  std::ifstream Entree(A[1], std::ios::binary);
  if (!Entree) {
    std::fprintf(stderr, "%s: cannot be read\n", A[2].c_str());
    return 1;
  }
  // The shown name is the schema's path from the top of the tree.
  GRacine = std::filesystem::path(A[1]).parent_path();
  for (auto I = std::filesystem::path(A[2]).parent_path(); !I.empty(); I = I.parent_path()) GRacine = GRacine.parent_path();
  try {
    // A service's declaration (<Stem>.service), read by GenererServices.cpp.
    if (A.size() >= 4 && A[3] == "--service") {
      const bool Espace = A.size() == 9 && A[7] == "--espace";
      if (A.size() != 7 && !Espace) return Usage();
      GenererService(Entree, A[2], A[4], std::filesystem::path(A[1]).stem().string(), A[5], A[6], Espace ? A[8] : "");
      return 0;
    }
    TSchema S = Lire(Entree);
    AdopterEnregistrement(S, A[1]);
    Verifier(S);
    const std::string Unite = std::filesystem::path(A[1]).stem().string();
    for (size_t I = 3; I < A.size();) {
      if (A[I] == "--xi" && I + 2 < A.size()) {
        EcrireXi(S, A[2], A[I + 1], Unite, A[I + 2]);
        I += 3;
      } else if (A[I] == "--net" && I + 5 < A.size()) {
        if (S.NomStocke.empty() || S.Layouts.empty()) Erreur(1, "stored layouts asked, but the schema has none");
        // A school folder's unit of a table another base stores is the school's form.
        const bool Ecole = !S.ClasseEcole.empty() && A[I + 3].rfind("school/", 0) == 0;
        EcrireNet(Ecole ? SchemaEcole(S) : S, A[2], A[I + 1], A[I + 2], A[I + 3], A[I + 4], A[I + 5], Unite);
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
