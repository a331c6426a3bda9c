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

namespace {

using namespace qv_generation;


using TVersion = std::vector<int>;

struct TChamp {
  std::string Nom, Type;
  int Taille = -1;  // -1: from the type
  bool Memoire = false;
  int Ligne = 0;
  std::string ValeurLue;  // memoire: the value every record read gets, if any
  std::string Defaut;     // the value a new article starts with, if not zero
};

struct TReference {
  std::string Champ, Cible, Entete;
  bool Obligatoire = false;
  int Ligne = 0;
  std::string Genre;  // a reference by genre: the record's field whose value chooses the table (Cible empty)
};

// A value a reference refuses: the number the linked table's query answers.
struct TInterdit {
  std::string Champ, Membre, Requete;
  int Ligne = 0;
};

struct TIndex {
  std::string Nom, Filtre, Par;
  bool Unique = false;
  std::vector<std::string> Champs;
  int Ligne = 0;
  std::string Liste;  // the query listing the articles of one value of the first field
  std::string Cherche;  // the query finding the article of one key (a unique index)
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
  bool ConversionPropre = false, Liste = false, Aligne = false, ApresLecture = false, Publication = false;
  bool SuppressionClient = false;  // the generated ApresLectureArticle records the teacher's deletion
  std::string ApresTable;
  bool ApresTableErreurs = false;  // ApresTable takes the stored table and the reading's errors
  bool Ancien = false;  // read only, picked by its stored unit, converted by the unit's free function
  bool Sinon = false;   // takes the bases of its conditions that the other older layouts leave
  std::string AvantLecture;
  std::string ConversionPar;  // the unit's function the conversion calls, the layout's own record type aside
  std::vector<TChampLayout> Differences;
  bool Copies = false;                 // the written field copies the unit's conversion calls
  std::vector<TChampLayout> Calcules;  // fields the unit converts itself ('calcule')
  std::vector<TChampLayout> Blocs;     // stored blocks copied into the record's by name ('blocs')
  // Another table's record some fields fill ('copies-vers'): its schema's path, the record's
  // type and fields, the line.
  struct TCopieVers {
    std::string Chemin, Type;
    std::vector<TChamp> Champs;
    std::vector<std::string> References;
    int Ligne = 0;
  };
  std::vector<TCopieVers> CopiesVers;
  int Ligne = 0;
  bool Courant() const { return !Ancien && Produit.empty() && Dastrel < 0 && !Depuis && !Avant; }
};

struct TSchema;
// The record the table holds: its own, or that of the schema it names.
std::string TypeEnregistrement(const TSchema& S);
// The C++ text of a type a field names (its alias or array resolved).
std::string TexteCpp(const TSchema& S, const std::string& AType);

struct TEnregistrement {
  std::string Nom;  // of the record Type<Nom>
  std::vector<TChamp> Champs;
  int Ligne = 0;
  bool Importe = false;  // declared by an imported schema, whose stored unit writes its TypeNet<Nom>
};

struct TAlias {
  std::string Nom, Texte;
  int Taille = -1;
  int Ligne = 0;
};

struct TEnumeration {
  std::string Nom;
  std::vector<std::string> Valeurs;
  int Ligne = 0;
};

struct TEnregistrementStocke {
  std::string Type;
  int Taille = 0;
  bool Aligne = false;
  std::vector<TChampLayout> Champs;
  int Ligne = 0;
  std::vector<std::string> Copies;     // the record fields whose records the written copies fill
  std::vector<TChampLayout> Calcules;  // fields the unit converts itself ('calcule')
};

struct TTableau {
  std::string Type, Element, Index;
  int Nombre = 0;
  int Ligne = 0;
};

struct TLien {
  std::string Membre, Classe, Entete;
  int Ligne = 0;
  // A placeholder table: the base holds only its placeholder (TTableVlt<TXi...>).
  bool Attente = false;
};

// The type of a link's member and parameter.
std::string TypeLien(const TLien& L) { return L.Attente ? "TTableVlt<" + L.Classe + ">" : L.Classe; }

struct TSchema {
  std::string Nom, Famille, EnteteFamille;  // the template TXi<Name>_Base derives from, and its header
  bool SansRegles = false;
  // The schema whose record the table holds ('enregistrement-de'), and that record's name.
  std::string EnregistrementDe, NomEnregistrement;
  int LigneEnregistrementDe = 0;
  int ModeIdent = 1;  // 0 no ident index, 1 a unique one, 2 a non-unique one
  std::vector<std::string> Inclusions, InclusionsNet;
  std::vector<TChamp> Champs;
  // The in-memory declarations ('a' alias, 'e' record, 'n' enumeration) and the older layouts' ones ('s' stored
  // record, 't' array), each in the schema's order, by their place in their vector.
  std::vector<std::pair<char, size_t>> OrdreXi, OrdreNet;
  std::vector<TAlias> Alias;
  std::vector<TEnumeration> Enumerations;
  std::vector<TEnregistrement> Enregistrements;
  std::vector<TEnregistrementStocke> EnregistrementsStockes;
  std::vector<TTableau> Tableaux;
  std::vector<TLien> Liens;
  std::map<std::string, std::vector<TChampLayout>> Groupes;
  std::vector<TReference> References;
  std::vector<TIndex> Index;
  std::vector<TInterdit> Interdits;
  // 'origines': the origin field, the user's value, the first and last built-in values.
  std::string ChampOrigine, OrigineUtilisateur, PremiereOrigine, DerniereOrigine;
  int LigneOrigines = 0;
  std::string NomStocke, Extension;
  std::string BaseStockee = "TNetXiDor", EnteteBaseStockee;
  bool InstanciateurPropre = false, SansInstanciateur = false;
  // 'stocke-ecole': a table of another stored base that the school base stores too, under this
  // current layout's class, from this version whatever the product.
  std::string ClasseEcole;
  TVersion ApparitionEcole;
  // The instantiator's name when not TInstanciateur<Name> (the school's form of a table another
  // base registers under that name).
  std::string NomInstanciateur;
  // 'gestionnaire': the built-in articles' steps its manager overrides (systeme, predefinis), or
  // propre (the stored unit declares the manager).
  std::set<std::string> Gestionnaire;
  int LigneGestionnaire = 0;
  std::vector<std::pair<std::string, TVersion>> Apparitions;
  std::vector<TLayout> Layouts;
};


// A field's default: a name (an enumeration's value, true, false) or a whole number.
std::string ValeurLitterale(int ALigne, const std::string& A) {
  const size_t Debut = !A.empty() && A[0] == '-' ? 1 : 0;
  const bool Entier = A.size() > Debut && std::all_of(A.begin() + static_cast<std::ptrdiff_t>(Debut), A.end(),
                                                      [](char C) { return std::isdigit(static_cast<unsigned char>(C)); });
  if (!Entier && !EstIdentifiant(A)) Erreur(ALigne, "default '" + A + "' is neither a name nor a whole number");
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
  if (int N = Suffixe("TypeChaineCourteAnsi<", ">"); N > 0) return 1 + N;
  if (int N = Suffixe("TypeChaineCourte<", ">"); N > 0) return 2 + 2 * N;
  if (int N = Suffixe("TypeChaineCourte", "Ansi"); N > 0) return 1 + N;
  if (int N = Suffixe("TypeChaineCourte", ""); N > 0) return 2 + 2 * N;
  if (int N = Suffixe("TypeTexteCourtNet", ""); N > 0) return N;
  return -1;
}

// "NumeroCivilite" is stored as "IdentCivilite"; a field of another name keeps it.
std::string NomStockeReference(const std::string& AChamp) {
  return AChamp.rfind("Numero", 0) == 0 ? "Ident" + AChamp.substr(6) : AChamp;
}

// The top of the source tree, from which 'importe' finds another table's schema.
std::filesystem::path GRacine;

TSchema Lire(std::istream& AEntree);

// Another table's schema a statement AMot names by its path from the top of the tree (which
// names no other schema in turn).
TSchema SchemaNomme(const std::vector<std::string>& AMots, int ALigne, const std::string& AMot) {
  static int Profondeur = 0;
  if (AMots.size() != 2) Erreur(ALigne, "'" + AMot + "' takes a schema");
  const std::string& Chemin = AMots[1];
  if (Chemin.find("..") != std::string::npos || Chemin[0] == '/' || std::filesystem::path(Chemin).extension() != ".schema")
    Erreur(ALigne, "'" + AMot + "' takes the path of a .schema file from the top of the tree");
  if (Profondeur > 0) Erreur(ALigne, "an imported schema imports no other");
  std::ifstream Entree(GRacine / Chemin, std::ios::binary);
  if (!Entree) Erreur(ALigne, "cannot read the schema '" + Chemin + "'");
  TSchema Importe;
  ++Profondeur;
  try {
    Importe = Lire(Entree);
  } catch (const TErreurSchema& E) {
    --Profondeur;
    Erreur(ALigne, Chemin + ":" + std::to_string(E.Ligne) + ": " + E.Message);
  }
  --Profondeur;
  return Importe;
}

// 'importe <schema>': the records another table's schema declares, known to this schema's
// references and indexes and not written with it (its header, by 'inclut', gives them).
void Importer(TSchema& S, const std::vector<std::string>& AMots, int ALigne) {
  const TSchema Importe = SchemaNomme(AMots, ALigne, "importe");
  for (const TEnregistrement& E : Importe.Enregistrements) {
    for (const TEnregistrement& D : S.Enregistrements)
      if (D.Nom == E.Nom) Erreur(ALigne, "record " + E.Nom + " declared twice");
    S.Enregistrements.push_back(E);
    S.Enregistrements.back().Importe = true;
  }
}

// A field a reference names: <field> or <record field>.<field>.
std::string CheminChamp(int ALigne, const std::string& A, const char* AQuoi) {
  const size_t Point = A.find('.');
  if (!EstIdentifiant(A.substr(0, Point)) || (Point != std::string::npos && !EstIdentifiant(A.substr(Point + 1))))
    Erreur(ALigne, std::string(AQuoi) + " '" + A + "' is not an identifier or <record field>.<field>");
  return A;
}

// 'reference <Field> genre <GenreField> [obligatoire]': the table is the one the base's genre map
// gives the genre field's value; both fields of the record, or both of one record field.
TReference LireReferenceParGenre(const std::vector<std::string>& AMots, int ALigne) {
  if (AMots.size() < 4 || AMots.size() > 5 || (AMots.size() == 5 && AMots[4] != "obligatoire"))
    Erreur(ALigne, "'reference <Field> genre <GenreField>' takes 'obligatoire' or nothing after");
  TReference R{CheminChamp(ALigne, AMots[1], "field name"), "", "", AMots.size() == 5, ALigne, ""};
  R.Genre = CheminChamp(ALigne, AMots[3], "genre field");
  const auto Enregistrement = [](const std::string& A) { return A.substr(0, A.find('.') == std::string::npos ? 0 : A.find('.')); };
  if (Enregistrement(R.Champ) != Enregistrement(R.Genre))
    Erreur(ALigne, "reference on '" + R.Champ + "' by genre: the genre '" + R.Genre + "' is not beside it");
  return R;
}

// 'enregistrement-de <Schema>' and 'ident non-unique | aucun'.
void LireTable(TSchema& S, const std::vector<std::string>& M, int L) {
  if (M.size() != 2) Erreur(L, "'" + M[0] + "' takes one word");
  if (M[0] == "ident") {
    if (M[1] != "non-unique" && M[1] != "aucun") Erreur(L, "'ident' takes 'non-unique' or 'aucun'");
    S.ModeIdent = M[1] == "aucun" ? 0 : 2;
    return;
  }
  if (!S.EnregistrementDe.empty()) Erreur(L, "a second 'enregistrement-de'");
  if (!S.Champs.empty() || !S.OrdreXi.empty()) Erreur(L, "a table holding another schema's record declares no record of its own");
  // A schema's file name beside this one, without its extension.
  if (!std::all_of(M[1].begin(), M[1].end(), [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-'; }))
    Erreur(L, "'enregistrement-de' takes the name of a schema beside this one");
  S.EnregistrementDe = M[1];
  S.LigneEnregistrementDe = L;
}

// The reading of one schema: the schema being built, the block the lines belong to (a record's
// fields, a stored record's, a group's) or the layout the layout lines complete.
struct TLecture {
  TSchema S;
  TLayout* Layout = nullptr;
  TEnregistrement* Enregistrement = nullptr;
  TEnregistrementStocke* Stocke = nullptr;
  std::vector<TChampLayout>* Groupe = nullptr;
  int BaseStockeeLigne = 0;
};

// One statement's reading: its words and line.
using TLecteurInstruction = void (*)(TLecture&, const std::vector<std::string>&, int);

const std::set<std::string>& MotsCles() {
  static const std::set<std::string> LMots = {"table", "inclut", "alias", "enregistrement", "fin", "lien", "champ",
                                              "reference", "index", "stocke", "apparition", "layout",
                                              "enregistrement-stocke", "tableau", "inclut-stocke", "groupe",
                                              "base-stockee", "famille", "enumeration", "importe",
                                              "enregistrement-de", "ident", "origines", "interdit",
                                              "stocke-ecole"};
  return LMots;
}

// '<Field> <StoredType> <size>': a stored field's line (of a stored record, a group, a layout).
bool LigneDeChamp(const std::vector<std::string>& M) { return !MotsCles().count(M[0]) && EstIdentifiant(M[0]) && M.size() == 3; }

// The names a 'calcule' or 'blocs' line lists, after the statement.
void LireNomsChamps(std::vector<TChampLayout>& ADestination, const std::vector<std::string>& M, int L) {
  if (M.size() < 2) Erreur(L, "'" + M[0] + "' takes one field or more");
  for (size_t I = 1; I < M.size(); ++I) ADestination.push_back({Identifiant(L, M[I], "field name"), "", 0, false, L});
}

// A line inside a stored record ('enregistrement-stocke') or a group: true when it was one.
bool LireDansBloc(TLecture& R, const std::vector<std::string>& M, int L) {
  const std::string& K = M[0];
  if (R.Stocke && K == "+") {
    if (M.size() != 2) Erreur(L, "'+' takes a group");
    auto I = R.S.Groupes.find(M[1]);
    if (I == R.S.Groupes.end()) Erreur(L, "unknown group '" + M[1] + "'");
    R.Stocke->Champs.insert(R.Stocke->Champs.end(), I->second.begin(), I->second.end());
    return true;
  }
  if (R.Stocke && K == "calcule") {
    if (R.Stocke->Copies.empty()) Erreur(L, "'calcule' in stored record " + R.Stocke->Type + ", which has no 'copies'");
    LireNomsChamps(R.Stocke->Calcules, M, L);
    return true;
  }
  if ((R.Stocke || R.Groupe) && K != "fin") {
    if (!LigneDeChamp(M)) Erreur(L, "'<Field> <StoredType> <size>' or 'fin' expected");
    (R.Stocke ? R.Stocke->Champs : *R.Groupe).push_back({K, M[1], Nombre(L, M[2]), false, L});
    return true;
  }
  return false;
}

void LireFin(TLecture& R, const std::vector<std::string>& M, int L) {
  if (!R.Enregistrement && !R.Stocke && !R.Groupe) Erreur(L, "'fin' without a record");
  if (R.Groupe && R.Groupe->empty()) Erreur(L, "a group without fields");
  R.Groupe = nullptr;
  if (M.size() > 1) Erreur(L, "'fin' takes nothing");
  if (R.Enregistrement && R.Enregistrement->Champs.empty()) Erreur(L, "a record without fields");
  if (R.Stocke && R.Stocke->Champs.empty()) Erreur(L, "a stored record without fields");
  R.Enregistrement = nullptr;
  R.Stocke = nullptr;
}

void LireEnregistrement(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Champs.empty() || !S.Layouts.empty()) Erreur(L, "records come before the table's fields");
  if (M.size() != 2) Erreur(L, "'enregistrement' takes a name");
  S.Enregistrements.push_back({Identifiant(L, M[1], "record name"), {}, L});
  S.OrdreXi.emplace_back('e', S.Enregistrements.size() - 1);
  R.Enregistrement = &S.Enregistrements.back();
}

void LireAlias(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Champs.empty()) Erreur(L, "aliases come before the table's fields");
  TAlias A{Identifiant(L, Argument(M, 1, L), "alias"), "", -1, L};
  size_t Fin = M.size();
  if (Fin >= 5 && M[Fin - 2] == "taille") A.Taille = Nombre(L, M[Fin - 1]), Fin -= 2;
  for (size_t I = 2; I < Fin; ++I) A.Texte += (I > 2 ? " " : "") + M[I];
  if (A.Texte.empty()) Erreur(L, "'alias' takes a name and a type");
  S.Alias.push_back(A);
  S.OrdreXi.emplace_back('a', S.Alias.size() - 1);
}

void LireEnumeration(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Champs.empty()) Erreur(L, "enumerations come before the table's fields");
  TEnumeration E{Identifiant(L, Argument(M, 1, L), "enumeration"), {}, L};
  for (size_t I = 2; I < M.size(); ++I) E.Valeurs.push_back(Identifiant(L, M[I], "value"));
  if (E.Valeurs.empty() || E.Valeurs.size() > 256) Erreur(L, "an enumeration takes 1 to 256 values");
  S.Enumerations.push_back(E);
  S.OrdreXi.emplace_back('n', S.Enumerations.size() - 1);
}

void LireLien(TLecture& R, const std::vector<std::string>& M, int L) {
  const bool Attente = M.size() == 4 && M[3] == "attente";
  if (M.size() != 3 && !Attente && !(M.size() == 5 && M[3] == "entete"))
    Erreur(L, "'lien' takes a member, a table class and 'entete <path>', 'attente' or nothing");
  TLien Lien{Identifiant(L, M[1], "member"), Identifiant(L, M[2], "table class"),
             Attente ? "school/tables/core/ClassesBaseXiVlt.h" : M.size() == 5 ? M[4] : "", L, Attente};
  if (Lien.Membre.size() < 2 || Lien.Membre[0] != 'F') Erreur(L, "a link's member is named F...");
  if (Lien.Classe.rfind("TXi", 0) != 0 && Lien.Classe.rfind("TParametres", 0) != 0)
    Erreur(L, "a link's class is a table, TXi..., or a parameters object, TParametres...");
  R.S.Liens.push_back(Lien);
}

void LireEnregistrementStocke(TLecture& R, const std::vector<std::string>& M, int L) {
  TEnregistrementStocke E{Identifiant(L, Argument(M, 1, L), "stored record"), Nombre(L, Argument(M, 2, L)), false, {}, L, {}, {}};
  size_t I = 3;
  E.Aligne = M.size() > I && M[I] == "aligne";
  I += E.Aligne;
  if (M.size() > I && M[I] == "copies") {
    if (M.size() == I + 1) Erreur(L, "'copies' takes the record fields it fills");
    for (++I; I < M.size(); ++I) E.Copies.push_back(Identifiant(L, M[I], "record field"));
  }
  if (I < M.size()) Erreur(L, "'enregistrement-stocke' takes a type, a size, then 'aligne' and 'copies <RecordField>...' or nothing");
  R.S.EnregistrementsStockes.push_back(E);
  R.S.OrdreNet.emplace_back('s', R.S.EnregistrementsStockes.size() - 1);
  R.Stocke = &R.S.EnregistrementsStockes.back();
}

void LireGroupe(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 2) Erreur(L, "'groupe' takes a name");
  R.Groupe = &R.S.Groupes[Identifiant(L, M[1], "group")];
  if (!R.Groupe->empty()) Erreur(L, "group '" + M[1] + "' declared twice");
}

void LireTableau(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 4 && !(M.size() == 6 && M[4] == "indexe"))
    Erreur(L, "'tableau' takes a type, an element type, a count and 'indexe <Enum>' or nothing");
  R.S.Tableaux.push_back({Identifiant(L, M[1], "array type"), Identifiant(L, M[2], "element type"),
                          M.size() == 6 ? Identifiant(L, M[5], "enumeration") : "", Nombre(L, M[3]), L});
  R.S.OrdreNet.emplace_back('t', R.S.Tableaux.size() - 1);
}

void LireNomTable(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Nom.empty()) Erreur(L, "a second 'table'");
  S.Nom = Identifiant(L, Argument(M, 1, L), "table name");
  if (M.size() > 3 || (M.size() == 3 && M[2] != "sans-regles")) Erreur(L, "'table' takes a name, then 'sans-regles' or nothing");
  S.SansRegles = M.size() == 3;
}

// A header path from the top of the tree: no quote, no "..", not absolute.
bool CheminDansArbre(const std::string& A) { return A.find('"') == std::string::npos && A.find("..") == std::string::npos && A[0] != '/'; }

void LireFamille(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Famille.empty()) Erreur(L, "a second 'famille'");
  if (M.size() != 2 && M.size() != 3) Erreur(L, "'famille' takes a table template, then its header or nothing");
  S.Famille = Identifiant(L, M[1], "table template");
  if (S.Famille.rfind("TXi", 0) != 0) Erreur(L, "a table template is named TXi...");
  if (M.size() == 3) {
    S.EnteteFamille = M[2];
    if (!CheminDansArbre(S.EnteteFamille)) Erreur(L, "'famille' takes a path from the top of the tree");
  }
}

void LireInclut(TLecture& R, const std::vector<std::string>& M, int L) {
  const std::string& Chemin = Argument(M, 1, L);
  if (M.size() > 2 || !CheminDansArbre(Chemin)) Erreur(L, "'" + M[0] + "' takes a path from the top of the tree");
  (M[0] == "inclut" ? R.S.Inclusions : R.S.InclusionsNet).push_back(Chemin);
}

void LireChamp(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Layouts.empty()) Erreur(L, "fields come before the layouts");
  if (!S.EnregistrementDe.empty()) Erreur(L, "the record is the one of " + S.EnregistrementDe);
  TChamp C{Identifiant(L, Argument(M, 1, L), "field name"), Argument(M, 2, L), -1, false, L, "", ""};
  for (size_t I = 3; I < M.size(); ++I) {
    if (M[I] == "memoire") C.Memoire = true;
    else if (M[I] == "taille") C.Taille = Nombre(L, Argument(M, ++I, L));
    else if (M[I] == "lu" && C.Memoire) C.ValeurLue = Identifiant(L, Argument(M, ++I, L), "value read");
    else if (M[I] == "defaut") C.Defaut = ValeurLitterale(L, Argument(M, ++I, L));
    else Erreur(L, "unknown word '" + M[I] + "' in a field");
  }
  std::vector<TChamp>& Champs = R.Enregistrement ? R.Enregistrement->Champs : S.Champs;
  for (const TChamp& D : Champs)
    if (D.Nom == C.Nom) Erreur(L, "field '" + C.Nom + "' declared twice");
  Champs.push_back(C);
}

void LireReference(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() > 2 && M[2] == "genre") {
    R.S.References.push_back(LireReferenceParGenre(M, L));
    return;
  }
  TReference X{CheminChamp(L, Argument(M, 1, L), "field name"), Identifiant(L, Argument(M, 2, L), "table"), "", false, L, ""};
  for (size_t I = 3; I < M.size(); ++I) {
    if (M[I] == "obligatoire") X.Obligatoire = true;
    else if (M[I] == "entete") X.Entete = Argument(M, ++I, L);
    else Erreur(L, "unknown word '" + M[I] + "' in a reference");
  }
  R.S.References.push_back(X);
}

void LireIndex(TLecture& R, const std::vector<std::string>& M, int L) {
  TIndex X{Identifiant(L, Argument(M, 1, L), "index name"), "", "", false, {}, L, "", ""};
  for (size_t I = 2; I < M.size(); ++I) {
    if (M[I] == "unique") X.Unique = true;
    else if (M[I] == "filtre") X.Filtre = Identifiant(L, Argument(M, ++I, L), "filter");
    else if (M[I] == "par") X.Par = Identifiant(L, Argument(M, ++I, L), "function");
    else if (M[I] == "liste") X.Liste = Identifiant(L, Argument(M, ++I, L), "query");
    else if (M[I] == "cherche") X.Cherche = Identifiant(L, Argument(M, ++I, L), "query");
    else X.Champs.push_back(M[I]);
  }
  if (X.Champs.empty()) Erreur(L, "index '" + X.Nom + "' without fields");
  if (!X.Par.empty() && (X.Unique || !X.Filtre.empty())) Erreur(L, "an index made 'par' a function takes neither 'unique' nor 'filtre'");
  if (!X.Liste.empty() && (!X.Par.empty() || !EstIdentifiant(X.Champs.front())))
    Erreur(L, "'liste' needs an index of the table on a plain first field");
  if (!X.Cherche.empty() && (!X.Unique || !X.Par.empty() || !X.Filtre.empty() ||
                             !std::all_of(X.Champs.begin(), X.Champs.end(), EstIdentifiant)))
    Erreur(L, "'cherche' needs a unique index of the table, not filtered, on plain fields");
  R.S.Index.push_back(X);
}

void LireInterdit(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 4) Erreur(L, "'interdit' takes a reference's field, a link's member and its table's query");
  R.S.Interdits.push_back({CheminChamp(L, M[1], "field name"), Identifiant(L, M[2], "member"), Identifiant(L, M[3], "query"), L});
}

void LireOrigines(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (S.LigneOrigines) Erreur(L, "a second 'origines'");
  if (M.size() != 5) Erreur(L, "'origines' takes a field, the user's value, the first and the last built-in values");
  S.ChampOrigine = Identifiant(L, M[1], "field name");
  S.OrigineUtilisateur = Identifiant(L, M[2], "value");
  S.PremiereOrigine = Identifiant(L, M[3], "value");
  S.DerniereOrigine = Identifiant(L, M[4], "value");
  S.LigneOrigines = L;
}

void LireStocke(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.NomStocke.empty()) Erreur(L, "a second 'stocke'");
  S.NomStocke = Identifiant(L, Argument(M, 1, L), "stored name");
  for (size_t I = 2; I < M.size(); ++I) {
    if (M[I] == "fichier") {
      S.Extension = Argument(M, ++I, L);
      // Letters and digits: the teachers of internships have ".033".
      if (S.Extension.size() < 2 || S.Extension[0] != '.' ||
          !std::all_of(S.Extension.begin() + 1, S.Extension.end(), [](unsigned char C) { return std::isalnum(C); }))
        Erreur(L, "'fichier' takes an extension such as .ELE");
    } else if (M[I] == "instanciateur" && Argument(M, I + 1, L) == "propre") {
      S.InstanciateurPropre = true;
      ++I;
    } else if (M[I] == "sans-instanciateur") {
      S.SansInstanciateur = true;
    } else {
      Erreur(L, "unknown word '" + M[I] + "' after 'stocke'");
    }
  }
}

void LireGestionnaire(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (S.LigneGestionnaire) Erreur(L, "a second 'gestionnaire'");
  if (M.size() < 2) Erreur(L, "'gestionnaire' takes systeme, predefinis or propre");
  for (size_t I = 1; I < M.size(); ++I) {
    if (M[I] != "systeme" && M[I] != "predefinis" && M[I] != "propre")
      Erreur(L, "unknown word '" + M[I] + "' after 'gestionnaire'");
    if (!S.Gestionnaire.insert(M[I]).second) Erreur(L, "'" + M[I] + "' twice");
  }
  if (S.Gestionnaire.count("propre") && S.Gestionnaire.size() > 1)
    Erreur(L, "'gestionnaire propre': the stored unit declares the manager, with its own steps");
  S.LigneGestionnaire = L;
}

void LireBaseStockee(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.EnteteBaseStockee.empty()) Erreur(L, "a second 'base-stockee'");
  if (M.size() != 3) Erreur(L, "'base-stockee' takes a stored table class and its header");
  S.BaseStockee = Identifiant(L, M[1], "stored table class");
  if (S.BaseStockee.rfind("TNet", 0) != 0) Erreur(L, "a stored table class is named TNet...");
  S.EnteteBaseStockee = M[2];
  if (!CheminDansArbre(S.EnteteBaseStockee)) Erreur(L, "'base-stockee' takes a path from the top of the tree");
  R.BaseStockeeLigne = L;
}

void LireApparition(TLecture& R, const std::vector<std::string>& M, int L) {
  // "*": every product (the last line: the others are tried before it).
  const std::string& P = Argument(M, 1, L);
  R.S.Apparitions.emplace_back(P == "*" ? std::string("*") : Produit(L, P), Version(L, Argument(M, 2, L)));
}

void LireStockeEcole(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 3) Erreur(L, "'stocke-ecole' takes the school base's layout class and its first version");
  R.S.ClasseEcole = Identifiant(L, M[1], "layout class");
  R.S.ApparitionEcole = Version(L, M[2]);
}

// A layout statement's words after its class and size.
void LireOptionsLayout(TLayout& Y, const std::vector<std::string>& M, int L) {
  auto Au = [&](size_t I) -> const std::string& { return Argument(M, I, L); };
  for (size_t I = 3; I < M.size(); ++I) {
    if (M[I] == "produit") Y.Produit = Produit(L, Au(++I));
    else if (M[I] == "dastrel") Y.Dastrel = 1;
    else if (M[I] == "nondastrel") Y.Dastrel = 0;
    else if (M[I] == "depuis") Y.Depuis = Version(L, Au(++I));
    else if (M[I] == "avant") Y.Avant = Version(L, Au(++I));
    else if (M[I] == "conversion" && Au(I + 1) == "propre") Y.ConversionPropre = true, ++I;
    else if (M[I] == "conversion" && Au(I + 1) == "par") Y.ConversionPar = Identifiant(L, Au(I + 2), "function"), I += 2;
    else if (M[I] == "liste") Y.Liste = true;
    else if (M[I] == "copies") Y.Copies = true;
    else if (M[I] == "aligne") Y.Aligne = true;
    else if (M[I] == "apres-lecture") Y.ApresLecture = true;
    else if (M[I] == "suppression-client") Y.SuppressionClient = true;
    else if (M[I] == "publication") Y.Publication = true;
    else if (M[I] == "apres-table") Y.ApresTable = Identifiant(L, Au(++I), "function");
    else if (M[I] == "apres-table-erreurs") Y.ApresTable = Identifiant(L, Au(++I), "function"), Y.ApresTableErreurs = true;
    else if (M[I] == "ancien") Y.Ancien = true;
    else if (M[I] == "sinon") Y.Sinon = true;
    else if (M[I] == "avant-lecture") Y.AvantLecture = Identifiant(L, Au(++I), "function");
    else Erreur(L, "unknown word '" + M[I] + "' in a layout");
  }
}

// The options a layout may not take together.
void VerifierOptionsLayout(const TSchema& S, const TLayout& Y, int L) {
  if (!Y.ConversionPar.empty() && (Y.ConversionPropre || Y.Ancien || Y.Courant()))
    Erreur(L, "'conversion par' takes an older layout, without 'conversion propre' or 'ancien'");
  if (Y.Liste && !Y.ConversionPropre && !Y.Ancien && Y.ConversionPar.empty()) Erreur(L, "a layout with its own field list needs 'conversion propre'");
  if (Y.Sinon && (Y.Ancien || (Y.Produit.empty() && Y.Dastrel < 0 && !Y.Depuis && !Y.Avant)))
    Erreur(L, "'sinon' takes a layout with conditions, not 'ancien'");
  if (Y.Ancien && (!Y.Produit.empty() || Y.Dastrel >= 0 || Y.Depuis || Y.Avant || Y.ConversionPropre))
    Erreur(L, "an 'ancien' layout is picked and converted by its stored unit: no conditions, no 'conversion propre'");
  if (Y.Ancien && !S.SansInstanciateur) Erreur(L, "an 'ancien' layout needs 'stocke ... sans-instanciateur'");
  if (Y.SuppressionClient && (Y.ApresLecture || Y.Courant() || Y.Ancien))
    Erreur(L, "'suppression-client' takes an older layout that is not 'ancien', without 'apres-lecture'");
  if (Y.Copies && !Y.ConversionPropre && Y.ConversionPar.empty() && !Y.Ancien)
    Erreur(L, "'copies' takes a layout whose conversion the unit writes ('conversion propre' or 'conversion par')");
  if (Y.Depuis && Y.Avant && !(*Y.Depuis < *Y.Avant)) Erreur(L, "empty version range");
  for (const TLayout& Z : S.Layouts)
    if (Z.Classe == Y.Classe) Erreur(L, "layout '" + Y.Classe + "' declared twice");
}

void LireLayout(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (S.NomStocke.empty()) Erreur(L, "a layout needs 'stocke' first");
  TLayout Y;
  Y.Classe = Identifiant(L, Argument(M, 1, L), "layout class");
  if (Y.Classe.rfind("TNet", 0) != 0) Erreur(L, "a layout class is named TNet...");
  Y.Taille = Nombre(L, Argument(M, 2, L));
  Y.Ligne = L;
  LireOptionsLayout(Y, M, L);
  VerifierOptionsLayout(S, Y, L);
  S.Layouts.push_back(Y);
  R.Layout = &S.Layouts.back();
}

void LireCopiesVers(TLayout& Y, const std::vector<std::string>& M, int L) {
  if (!Y.Copies) Erreur(L, "'copies-vers' in layout " + Y.Classe + ", which has no 'copies'");
  const TSchema Autre = SchemaNomme(M, L, "copies-vers");
  if (!Autre.EnregistrementDe.empty()) Erreur(L, "'copies-vers' takes a schema declaring its own record");
  TLayout::TCopieVers V{M[1], TypeEnregistrement(Autre), Autre.Champs, {}, L};
  for (TChamp& C : V.Champs) C.Type = TexteCpp(Autre, C.Type);
  for (const TReference& X : Autre.References) V.References.push_back(X.Champ);
  for (const TLayout::TCopieVers& W : Y.CopiesVers)
    if (W.Type == V.Type) Erreur(L, "layout " + Y.Classe + ": 'copies-vers' " + V.Type + " twice");
  Y.CopiesVers.push_back(V);
}

// A line completing the layout just declared ('+', 'calcule', 'blocs', 'copies-vers', '-', a
// stored field): true when it was one.
bool LireDansLayout(TLecture& R, const std::vector<std::string>& M, int L) {
  if (!R.Layout) return false;
  TLayout& Y = *R.Layout;
  const std::string& K = M[0];
  if (K == "+") {
    if (!Y.Liste || M.size() != 2) Erreur(L, "'+ <group>' in a layout with its own field list");
    auto I = R.S.Groupes.find(M[1]);
    if (I == R.S.Groupes.end()) Erreur(L, "unknown group '" + M[1] + "'");
    Y.Differences.insert(Y.Differences.end(), I->second.begin(), I->second.end());
  } else if (K == "calcule" || K == "blocs") {
    if (!Y.Copies) Erreur(L, "'" + K + "' in layout " + Y.Classe + ", which has no 'copies'");
    LireNomsChamps(K == "calcule" ? Y.Calcules : Y.Blocs, M, L);
  } else if (K == "copies-vers") {
    LireCopiesVers(Y, M, L);
  } else if (K == "-") {
    if (Y.Liste) Erreur(L, "'-' in a layout with its own field list");
    Y.Differences.push_back({Identifiant(L, Argument(M, 1, L), "field name"), "", 0, true, L});
    if (M.size() > 2) Erreur(L, "'-' takes one field");
  } else if (EstIdentifiant(K) && M.size() == 3) {
    Y.Differences.push_back({K, M[1], Nombre(L, M[2]), false, L});
  } else {
    return false;
  }
  return true;
}

// The statements outside blocks, by their first word.
const std::map<std::string, TLecteurInstruction>& Instructions() {
  static const std::map<std::string, TLecteurInstruction> LInstructions = {
      {"fin", LireFin},
      {"enregistrement", LireEnregistrement},
      {"alias", LireAlias},
      {"enumeration", LireEnumeration},
      {"lien", LireLien},
      {"enregistrement-stocke", LireEnregistrementStocke},
      {"groupe", LireGroupe},
      {"tableau", LireTableau},
      {"table", LireNomTable},
      {"enregistrement-de", [](TLecture& R, const std::vector<std::string>& M, int L) { LireTable(R.S, M, L); }},
      {"ident", [](TLecture& R, const std::vector<std::string>& M, int L) { LireTable(R.S, M, L); }},
      {"famille", LireFamille},
      {"inclut", LireInclut},
      {"inclut-stocke", LireInclut},
      {"champ", LireChamp},
      {"importe", [](TLecture& R, const std::vector<std::string>& M, int L) { Importer(R.S, M, L); }},
      {"reference", LireReference},
      {"index", LireIndex},
      {"interdit", LireInterdit},
      {"origines", LireOrigines},
      {"stocke", LireStocke},
      {"gestionnaire", LireGestionnaire},
      {"base-stockee", LireBaseStockee},
      {"apparition", LireApparition},
      {"stocke-ecole", LireStockeEcole},
      {"layout", LireLayout},
  };
  return LInstructions;
}

// What the whole schema must hold once read.
void VerifierFinLecture(const TLecture& R) {
  const TSchema& S = R.S;
  if (S.Nom.empty()) Erreur(1, "empty schema: 'table <Name>' expected");
  if (S.ModeIdent != 1 && !S.Famille.empty()) Erreur(1, "'ident' on a table of a family, which makes its ident index");
  if (!S.EnregistrementDe.empty() && !S.OrdreXi.empty())
    Erreur(S.LigneEnregistrementDe, "a table holding another schema's record declares no record of its own");
  if (R.Enregistrement || R.Stocke) Erreur(R.Enregistrement ? R.Enregistrement->Ligne : R.Stocke->Ligne, "a record without 'fin'");
  if (R.Groupe) Erreur(1, "a group without 'fin'");
  // Only the school base registers its tables through the written instantiator.
  if (R.BaseStockeeLigne && !S.SansInstanciateur)
    Erreur(R.BaseStockeeLigne, "a table of another stored base needs 'stocke ... sans-instanciateur'");
  if (S.LigneGestionnaire && (S.NomStocke.empty() || S.SansInstanciateur))
    Erreur(S.LigneGestionnaire, "the written instantiator registers the manager: 'gestionnaire' needs 'stocke' without "
                                "'sans-instanciateur'");
}

TSchema Lire(std::istream& AEntree) {
  TLecture R;
  std::vector<std::string> M;
  for (int L = 0; LireInstruction(AEntree, L, M);) {
    const std::string& K = M[0];
    if (K != "table" && R.S.Nom.empty()) Erreur(L, "the schema starts with 'table <Name>'");
    if (LireDansBloc(R, M, L)) continue;
    if (R.Enregistrement && K != "champ" && K != "fin") Erreur(L, "'champ' or 'fin' expected in a record");
    // A line of another statement ends the layout's lines.
    if (K != "-" && K != "+" && K != "calcule" && K != "blocs" && K != "copies-vers" && !LigneDeChamp(M)) R.Layout = nullptr;
    if (auto I = Instructions().find(K); I != Instructions().end()) I->second(R, M, L);
    else if (!LireDansLayout(R, M, L)) Erreur(L, "unknown statement '" + K + "'");
  }
  VerifierFinLecture(R);
  return std::move(R.S);
}

std::string TypeEnregistrement(const TSchema& S) { return "Type" + (S.NomEnregistrement.empty() ? S.Nom : S.NomEnregistrement); }

// The record of the schema 'enregistrement-de' names, beside ASchema: its fields, records,
// enumerations and aliases become the table's, for the checks and the layouts.
void AdopterEnregistrement(TSchema& S, const std::filesystem::path& ASchema) {
  if (S.EnregistrementDe.empty()) return;
  std::ifstream Entree(ASchema.parent_path() / (S.EnregistrementDe + ".schema"), std::ios::binary);
  if (!Entree) Erreur(S.LigneEnregistrementDe, "no schema " + S.EnregistrementDe + ".schema beside this one");
  TSchema Autre;
  try {
    Autre = Lire(Entree);
  } catch (const TErreurSchema& E) {
    Erreur(S.LigneEnregistrementDe, S.EnregistrementDe + ".schema:" + std::to_string(E.Ligne) + ": " + E.Message);
  }
  if (!Autre.EnregistrementDe.empty()) Erreur(S.LigneEnregistrementDe, S.EnregistrementDe + " holds another schema's record");
  S.NomEnregistrement = Autre.Nom;
  S.Champs = Autre.Champs;
  S.Alias = Autre.Alias;
  S.Enumerations = Autre.Enumerations;
  S.Enregistrements = Autre.Enregistrements;
}

const TEnregistrement* EnregistrementDe(const TSchema& S, const std::string& AType) {
  for (const TEnregistrement& E : S.Enregistrements)
    if ("Type" + E.Nom == AType) return &E;
  return nullptr;
}

// A field of the record, or "<record field>.<field>" of a record it holds.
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

const TReference* ReferenceDe(const TSchema& S, const std::string& AChamp) {
  for (const TReference& R : S.References)
    if (R.Champ == AChamp) return &R;
  return nullptr;
}

// Whether a field of that record type holds references: it is then stored as TypeNet<Name>.
bool AvecReferences(const TSchema& S, const TEnregistrement& E, const std::string& AChamp) {
  for (const TReference& R : S.References)
    if (R.Champ.rfind(AChamp + ".", 0) == 0) return true;
  (void)E;
  return false;
}

struct TMesure {
  int Taille = -1, Alignement = 1;
};

// The stored size and alignment of a type: a known one, or one the schema declares.
TMesure Mesure(const TSchema& S, const std::string& AType) {
  if (const int T = TailleConnue(AType); T >= 0) {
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
    if (E.Aligne)
      for (const TChampLayout& C : E.Champs) Alignement = std::max(Alignement, Mesure(S, C.Type).Alignement);
    return {E.Taille, Alignement};
  }
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType) {
      const TMesure M = Mesure(S, T.Element);
      return {M.Taille < 0 ? -1 : M.Taille * T.Nombre, M.Alignement};
    }
  if (const TEnregistrement* E = EnregistrementDe(S, AType)) {
    // A record is stored as it is laid out: each field at its natural alignment, the size
    // rounded to the largest.
    TMesure R{0, 1};
    for (const TChamp& C : E->Champs) {
      const TMesure M = C.Taille >= 0 ? TMesure{C.Taille, 1} : Mesure(S, C.Type);
      if (M.Taille < 0) return {-1, 1};
      R.Taille = (R.Taille + M.Alignement - 1) / M.Alignement * M.Alignement + M.Taille;
      R.Alignement = std::max(R.Alignement, M.Alignement);
    }
    R.Taille = (R.Taille + R.Alignement - 1) / R.Alignement * R.Alignement;
    return R;
  }
  return {};
}

// One field of a stored record: its stored name and type, its size, and the record's field it
// comes from (empty in a layout with its own field list).
struct TChampStocke {
  std::string Nom, Type, Source;
  int Taille = 0, Alignement = 1;
  const TReference* Reference = nullptr;
  const TEnregistrement* Imbrique = nullptr;  // a record holding references, stored as TypeNet<Name>
};

// A record field as stored: its references as idents, a record holding references as its
// stored record.
TChampStocke ChampStockeDe(const TSchema& S, const TChamp& C, const std::string& AChemin) {
  const TReference* Ref = ReferenceDe(S, AChemin);
  TChampStocke F{Ref ? NomStockeReference(C.Nom) : C.Nom, Ref ? "Cardinal" : C.Type, C.Nom, 0, 1, Ref, nullptr};
  const TEnregistrement* E = EnregistrementDe(S, C.Type);
  if (E && AvecReferences(S, *E, AChemin)) {
    F.Imbrique = E;
    F.Type = "TypeNet" + E->Nom;
    for (const TChamp& D : E->Champs) {
      const TChampStocke G = ChampStockeDe(S, D, AChemin + "." + D.Nom);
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

// The fields of a layout: its own list, or the record's in its order, each difference applied.
std::vector<TChampStocke> ChampsStockes(const TSchema& S, const TLayout& Y) {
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
      TChampStocke F{D.Nom, "", "", 0, 1, nullptr, nullptr};
      Verifier(D, F);
      R.push_back(F);
    }
    return R;
  }
  std::map<std::string, const TChampLayout*> Differences;
  for (const TChampLayout& D : Y.Differences) {
    const TChamp* C = ChampDe(S, D.Nom);
    if (!C)
      for (const TChamp& E : S.Champs)
        if (NomStockeReference(E.Nom) == D.Nom) C = &E;
    if (!C || D.Nom.find('.') != std::string::npos)
      Erreur(D.Ligne, "layout " + Y.Classe + ": the record has no field '" + D.Nom + "'");
    if (C->Memoire) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' is never stored");
    if (!Differences.emplace(C->Nom, &D).second) Erreur(D.Ligne, "layout " + Y.Classe + ": '" + D.Nom + "' twice");
  }
  for (const TChamp& C : S.Champs) {
    if (C.Memoire) continue;
    TChampStocke F = ChampStockeDe(S, C, C.Nom);
    if (auto I = Differences.find(C.Nom); I != Differences.end()) {
      if (I->second->Absent) continue;
      F.Imbrique = nullptr;
      F.Nom = I->second->Nom;
      Verifier(*I->second, F);
    } else if (F.Taille < 0) {
      Erreur(C.Ligne, "the stored size of " + C.Type + " is unknown: give it with 'taille <n>'");
    }
    R.push_back(F);
  }
  return R;
}

// The fields' offsets and the record's size: packed, or each field at its natural alignment
// and the size rounded to the largest.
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

std::vector<TChampStocke> ChampsEnregistrementStocke(const TSchema& S, const TEnregistrementStocke& E) {
  TLayout Y;
  Y.Classe = E.Type;
  Y.Liste = true;
  Y.Differences = E.Champs;
  return ChampsStockes(S, Y);
}

// The C++ type a schema's type name stands for: an alias's text, an array's template, or the
// name itself.
std::string TexteCpp(const TSchema& S, const std::string& AType) {
  for (const TAlias& A : S.Alias)
    if (A.Nom == AType) return A.Texte;
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType)
      return T.Index.empty() ? "std::array<" + T.Element + ", " + std::to_string(T.Nombre) + ">"
                             : "TTableauIndexe<" + T.Index + ", " + T.Element + ">";
  return AType;
}

// Whether the written copy converts a stored field of type ANet into a record field of type AXi
// and back: the same C++ type, or a text of fixed room into a String.
bool CopieConvertit(const TSchema& S, const std::string& AXi, const std::string& ANet) {
  if (TexteCpp(S, AXi) == TexteCpp(S, ANet)) return true;
  return AXi == "String" && ANet.rfind("TypeChaine", 0) == 0;
}

// The stored fields of a layout declared 'copies' that the written copy converts, each with the
// record field it comes from ('calcule' ones left out when ASansCalcules).
std::vector<TChampStocke> ChampsCopies(const TSchema& S, const TLayout& Y, bool ASansCalcules = true) {
  std::vector<TChampStocke> R;
  for (TChampStocke F : ChampsStockes(S, Y)) {
    const TChamp* C = nullptr;
    if (!Y.Liste) {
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
    const bool Convertit = F.Imbrique ? true : F.Reference ? F.Type == "Cardinal" : CopieConvertit(S, C->Type, F.Type);
    if (!Convertit) continue;
    if (std::any_of(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& B) { return B.Nom == F.Nom; })) continue;
    if (ASansCalcules && std::any_of(Y.Calcules.begin(), Y.Calcules.end(), [&](const TChampLayout& K) {
          return K.Nom == F.Nom || K.Nom == F.Source;
        }))
      continue;
    R.push_back(F);
  }
  return R;
}

// The fields of a stored record declared 'copies' that its written copy into the record held in
// the field AChamp (of type AEnregistrement) converts: the same names, not the references ('calcule'
// ones left out when ASansCalcules).
std::vector<TChampStocke> ChampsCopiesBloc(const TSchema& S, const TEnregistrementStocke& E, const TEnregistrement& AEnregistrement,
                                           const std::string& AChamp, bool ASansCalcules = true) {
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

// Whether a stored type is a stored record or an array of this schema ('blocs').
bool EstBlocStocke(const TSchema& S, const std::string& AType) {
  return std::any_of(S.EnregistrementsStockes.begin(), S.EnregistrementsStockes.end(),
                     [&](const TEnregistrementStocke& E) { return E.Type == AType; }) ||
         std::any_of(S.Tableaux.begin(), S.Tableaux.end(), [&](const TTableau& T) { return T.Type == AType; });
}

// The copy of a stored block into the record's ('blocs'), ANet and AXi the paths reached: a
// stored record through its written block copy, an array element by element, a plain value as
// the other copies do.
std::string CopieBloc(const TSchema& S, const std::string& AType, const std::string& ANet, const std::string& AXi,
                      bool ALire, int AProfondeur, const std::string& AMarge) {
  for (const TTableau& T : S.Tableaux)
    if (T.Type == AType) {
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

// The written block copies of the stored records the layouts' 'blocs' reach, in the schema's
// order (a record's fields name only records declared before it): templates over the record's
// block, copying the fields it holds by name.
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
    if (!Atteints.insert(T).second) continue;
    for (const TTableau& X : S.Tableaux)
      if (X.Type == T) A.push_back(X.Element);
    for (const TEnregistrementStocke& E : S.EnregistrementsStockes)
      if (E.Type == T)
        for (const TChampLayout& G : E.Champs) A.push_back(G.Type);
  }
  std::string C;
  for (const TEnregistrementStocke& E : S.EnregistrementsStockes) {
    if (!Atteints.count(E.Type)) continue;
    std::string Lire, Ecrire;
    for (const TChampLayout& G : E.Champs) {
      const std::string Si = "  if constexpr (requires { AXi." + G.Nom + "; }) {\n";
      Lire += Si + CopieBloc(S, G.Type, "ANet." + G.Nom, "AXi." + G.Nom, true, 0, "    ") + "  }\n";
      Ecrire += Si + CopieBloc(S, G.Type, "ANet." + G.Nom, "AXi." + G.Nom, false, 0, "    ") + "  }\n";
    }
    C += "\n// The fields of " + E.Type + " that a record's block holds alike, copied by name.\ntemplate <class TXi>\n"
         "[[maybe_unused]] void CopierBlocNetEnXi(const " + E.Type + "& ANet, TXi& AXi, TRef<IErreur>& AErreur) {\n"
         "  (void)AErreur;\n" + Lire + "}\ntemplate <class TXi>\n[[maybe_unused]] void CopierBlocXiEnNet(const TXi& AXi, " +
         E.Type + "& ANet) {\n" + Ecrire + "}\n";
  }
  return C.empty() ? C : "\nnamespace {\n" + C + "\n}  // namespace\n";
}

// The stored fields of a layout that another table's record ('copies-vers') holds under the same
// name in a type the copy converts, but its Ident and its references.
std::vector<TChampStocke> ChampsCopiesVers(const TSchema& S, const TLayout& Y, const TLayout::TCopieVers& V) {
  std::vector<TChampStocke> R;
  for (TChampStocke F : ChampsStockes(S, Y)) {
    if (F.Nom == "Ident" || std::count(V.References.begin(), V.References.end(), F.Nom)) continue;
    const auto D = std::find_if(V.Champs.begin(), V.Champs.end(), [&](const TChamp& C) { return C.Nom == F.Nom; });
    if (D == V.Champs.end() || D->Memoire) continue;
    if (TexteCpp(S, F.Type) != D->Type && !(D->Type == "String" && F.Type.rfind("TypeChaine", 0) == 0)) continue;
    F.Source = D->Nom, F.Reference = nullptr, F.Imbrique = nullptr;
    R.push_back(F);
  }
  return R;
}

// The record a stored record's 'copies' names: that of the table's field AChamp, or an error.
const TEnregistrement& EnregistrementCopie(const TSchema& S, const TEnregistrementStocke& E, const std::string& AChamp) {
  const TChamp* C = AChamp.find('.') == std::string::npos ? ChampDe(S, AChamp) : nullptr;
  const TEnregistrement* R = C ? EnregistrementDe(S, C->Type) : nullptr;
  if (!R) Erreur(E.Ligne, "stored record " + E.Type + ": 'copies " + AChamp + "', not a field holding one of the table's records");
  return *R;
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
    const size_t Chevron = A.Texte.find('<'), Virgule = A.Texte.find(',');
    if (Chevron == std::string::npos || Virgule == std::string::npos || Virgule < Chevron) return false;
    std::string Premier = A.Texte.substr(Chevron + 1, Virgule - Chevron - 1);
    std::string Second = A.Texte.substr(Virgule + 1, A.Texte.size() - Virgule - 2);
    Premier.erase(0, Premier.find_first_not_of(' '));
    Second.erase(0, Second.find_first_not_of(' '));
    const std::string Modele = A.Texte.substr(0, Chevron);
    if (Modele == "TTableauIndexe") AElement = Second, AIndex = Premier;
    else if (Modele == "std::array") AElement = Premier, AIndex = Second;
    else return false;
    return true;
  }
  return false;
}

// An index key that is an element of an array field, "Field[Value]" or "Field[Value].Field" (the
// value one of the indexing enumeration's, or a place below the array's count): true when the
// schema declares it; false when the name is not of that form; an error naming the part at fault
// otherwise.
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
    if (Valeur.empty() || Valeur.size() > 7 || !std::all_of(Valeur.begin(), Valeur.end(), [](char X) { return X >= '0' && X <= '9'; }) ||
        std::stoi(Valeur) >= std::stoi(Index))
      Faute("'" + Valeur + "' is not a place below " + Index);
  } else if (!EstIdentifiant(Valeur)) {
    Faute("'" + Valeur + "' is not a value of " + Index);
  }
  if (Suite.empty()) return true;
  const TEnregistrement* E = EnregistrementDe(S, Element);
  const std::string Sous = Suite.substr(1);
  if (Suite[0] != '.' || !E || std::none_of(E->Champs.begin(), E->Champs.end(), [&](const TChamp& D) { return D.Nom == Sous; }))
    Faute(Element + " has no field '" + Suite.substr(Suite[0] == '.' ? 1 : 0) + "'");
  return true;
}

// A reference by genre names a field of the record holding a genre, an enumeration whose values
// the base's genre map gives each its table; the layouts cannot store it yet.
void VerifierReferencesParGenre(const TSchema& S) {
  for (const TReference& R : S.References) {
    if (R.Genre.empty()) continue;
    const TChamp* G = ChampDe(S, R.Genre);
    if (!G) Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: the record has no genre field '" + R.Genre + "'");
    if (G->Nom == R.Champ) Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: the genre is another field");
    if (TailleConnue(G->Type) >= 0)
      Erreur(R.Ligne, "reference on '" + R.Champ + "' by genre: '" + R.Genre + "' is a " + G->Type +
                          ", whose values have no table (a genre is an enumeration)");
  }
  for (const TLayout& Y : S.Layouts)
    if (!Y.Liste)
      for (const TChampStocke& F : ChampsStockes(S, Y))
        if (F.Reference && !F.Reference->Genre.empty())
          Erreur(Y.Ligne, "layout " + Y.Classe + " stores '" + F.Source + "', a reference by genre, which a layout cannot convert");
}

// A reference to an article of the table itself (a course's father), declared without a link.
bool VersLaTable(const TSchema& S, const TReference& R) { return R.Cible == "TXi" + S.Nom; }

// The records' fields, the references, the refused values and the links.
void VerifierReferences(const TSchema& S) {
  VerifierReferencesParGenre(S);
  for (const TEnregistrement& E : S.Enregistrements)
    for (const TChamp& C : E.Champs)
      if (C.Memoire) Erreur(C.Ligne, "a record's field cannot be 'memoire'");
      else if (!C.Defaut.empty()) Erreur(C.Ligne, "a record's field takes no 'defaut': the table's fields do");
  for (const TReference& R : S.References) {
    const TChamp* C = ChampDe(S, R.Champ);
    if (!C) Erreur(R.Ligne, "reference on '" + R.Champ + "', which the record lacks");
    if (C->Type != "Cardinal") Erreur(R.Ligne, "reference on '" + R.Champ + "': a reference is a Cardinal");
    if (VersLaTable(S, R) && R.Obligatoire)
      Erreur(R.Ligne, "reference on '" + R.Champ + "': a reference to the table itself cannot be 'obligatoire'");
    if (R.Genre.empty() && !S.Liens.empty() && !VersLaTable(S, R) &&
        std::none_of(S.Liens.begin(), S.Liens.end(), [&](const TLien& L) { return L.Classe == R.Cible; }))
      Erreur(R.Ligne, "reference on '" + R.Champ + "': no 'lien' to a " + R.Cible);
  }
  for (const TInterdit& V : S.Interdits) {
    const TReference* R = ReferenceDe(S, V.Champ);
    if (!R || !R->Genre.empty() || VersLaTable(S, *R))
      Erreur(V.Ligne, "'interdit' on '" + V.Champ + "', which holds no reference to a linked table");
    if (std::none_of(S.Liens.begin(), S.Liens.end(), [&](const TLien& L) { return L.Membre == V.Membre && L.Classe == R->Cible; }))
      Erreur(V.Ligne, "'interdit' on '" + V.Champ + "': " + V.Membre + " is not the link to its " + R->Cible);
  }
  for (size_t I = 0; I < S.Liens.size(); ++I)
    for (size_t J = 0; J < I; ++J)
      if (S.Liens[I].Membre == S.Liens[J].Membre || S.Liens[I].Classe == S.Liens[J].Classe)
        Erreur(S.Liens[I].Ligne, "link " + S.Liens[I].Membre + " repeats the one of line " + std::to_string(S.Liens[J].Ligne));
}

// The indexes' fields and the built-in articles' origins.
void VerifierIndex(const TSchema& S) {
  for (const TIndex& X : S.Index)
    if (!X.Par.empty() && S.Famille.empty()) Erreur(X.Ligne, "index " + X.Nom + " made by " + X.Par + ": the table has no 'famille'");
  for (const TIndex& X : S.Index)
    for (std::string Champ : X.Champs) {
      if (!Champ.empty() && (Champ[0] == '!' || Champ[0] == '-')) Champ.erase(0, 1);
      if (!ChampDe(S, Champ) && !ElementDeTableau(S, Champ, X)) Erreur(X.Ligne, "index " + X.Nom + " on '" + Champ + "', which the record lacks");
    }
  if (S.LigneOrigines) {
    const TChamp* C = ChampDe(S, S.ChampOrigine);
    if (!C) Erreur(S.LigneOrigines, "origins in '" + S.ChampOrigine + "', which the record lacks");
    // Where the schema declares the field's enumeration, the three values are among its own.
    for (const TEnumeration& E : S.Enumerations)
      if (E.Nom == C->Type)
        for (const std::string& V : {S.OrigineUtilisateur, S.PremiereOrigine, S.DerniereOrigine})
          if (std::find(E.Valeurs.begin(), E.Valeurs.end(), V) == E.Valeurs.end())
            Erreur(S.LigneOrigines, "origin '" + V + "' is not a value of " + E.Nom);
  }
}

// Each stored record's size and its 'calcule' names.
void VerifierEnregistrementsStockes(const TSchema& S) {
  for (const TEnregistrementStocke& E : S.EnregistrementsStockes) {
    int Taille = 0;
    Decalages(ChampsEnregistrementStocke(S, E), E.Aligne, Taille);
    if (Taille != E.Taille)
      Erreur(E.Ligne, "stored record " + E.Type + " declares " + std::to_string(E.Taille) + " bytes, its fields take " +
                          std::to_string(Taille));
    std::set<std::string> Tenus, Vus;
    for (const std::string& Champ : E.Copies)
      for (const TChampStocke& F : ChampsCopiesBloc(S, E, EnregistrementCopie(S, E, Champ), Champ, false)) Tenus.insert(F.Nom);
    for (const TChampLayout& K : E.Calcules) {
      if (!Tenus.count(K.Nom)) Erreur(K.Ligne, "stored record " + E.Type + ": 'calcule " + K.Nom + "', a field its copies do not hold");
      if (!Vus.insert(K.Nom).second) Erreur(K.Ligne, "stored record " + E.Type + ": 'calcule " + K.Nom + "' twice");
    }
  }
}

// A layout with 'copies': its 'calcule', 'blocs' and 'copies-vers' lines.
void VerifierCopiesLayout(const TSchema& S, const TLayout& Y) {
  const std::vector<TChampStocke> Copies = ChampsCopies(S, Y, false);
  std::set<std::string> Vus;
  for (const TChampLayout& K : Y.Calcules) {
    if (std::none_of(Copies.begin(), Copies.end(), [&](const TChampStocke& F) { return K.Nom == F.Nom || K.Nom == F.Source; }))
      Erreur(K.Ligne, "layout " + Y.Classe + ": 'calcule " + K.Nom + "', a field its copies do not hold");
    if (!Vus.insert(K.Nom).second) Erreur(K.Ligne, "layout " + Y.Classe + ": 'calcule " + K.Nom + "' twice");
  }
  if (Y.Ancien)
    for (const TChampStocke& F : ChampsCopies(S, Y))
      if (F.Reference || F.Imbrique)
        Erreur(Y.Ligne, "layout " + Y.Classe + ": an 'ancien' layout's copies resolve no reference: 'calcule " + F.Nom + "'");
  for (const TChampLayout& B : Y.Blocs) {
    const std::vector<TChampStocke> Stockes = ChampsStockes(S, Y);
    const auto F = std::find_if(Stockes.begin(), Stockes.end(), [&](const TChampStocke& G) { return G.Nom == B.Nom; });
    const TChamp* C = ChampDe(S, B.Nom);
    if (F == Stockes.end() || !C || C->Memoire || !EstBlocStocke(S, F->Type))
      Erreur(B.Ligne, "layout " + Y.Classe + ": 'blocs " + B.Nom + "', not a stored record or array the record holds");
    if (std::count_if(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& D) { return D.Nom == B.Nom; }) > 1)
      Erreur(B.Ligne, "layout " + Y.Classe + ": 'blocs " + B.Nom + "' twice");
  }
  for (const TLayout::TCopieVers& V : Y.CopiesVers)
    if (ChampsCopiesVers(S, Y, V).empty())
      Erreur(V.Ligne, "layout " + Y.Classe + ": 'copies-vers " + V.Chemin + "' copies no field");
}

// Each layout's size, its copies, one current layout, no two older ones taking one base.
void VerifierLayouts(const TSchema& S) {
  int Courants = 0, Anciens = 0;
  for (const TLayout& Y : S.Layouts) {
    Courants += Y.Courant();
    Anciens += Y.Ancien;
    int Somme = 0;
    Decalages(ChampsStockes(S, Y), Y.Aligne, Somme);
    if (Somme != Y.Taille)
      Erreur(Y.Ligne, "layout " + Y.Classe + " declares " + std::to_string(Y.Taille) + " bytes, its fields take " +
                          std::to_string(Somme));
  }
  for (const TLayout& Y : S.Layouts)
    if (Y.Copies) VerifierCopiesLayout(S, Y);
  if (Anciens < static_cast<int>(S.Layouts.size()) && Courants != 1) Erreur(S.Layouts.front().Ligne, "one layout without conditions (the current one) expected");
  for (size_t I = 0; I < S.Layouts.size(); ++I)
    for (size_t J = 0; J < I; ++J)
      if (!S.Layouts[I].Courant() && !S.Layouts[J].Courant() && !S.Layouts[I].Ancien && !S.Layouts[J].Ancien &&
          S.Layouts[I].Sinon == S.Layouts[J].Sinon && SeChevauchent(S.Layouts[I], S.Layouts[J]))
        Erreur(S.Layouts[I].Ligne, "layout " + S.Layouts[I].Classe + " overlaps " + S.Layouts[J].Classe +
                                       " (line " + std::to_string(S.Layouts[J].Ligne) + ")");
}

void Verifier(const TSchema& S) {
  VerifierReferences(S);
  VerifierIndex(S);
  VerifierEnregistrementsStockes(S);
  VerifierLayouts(S);
}


// --- Writing

// The header of a table the schema names: given with its link or reference, else TableDor_<Name>.h
// beside the table.
std::string EnteteTable(const TSchema& S, const std::string& AClasse, const std::string& ATable) {
  for (const TLien& L : S.Liens)
    if (L.Classe == AClasse && !L.Entete.empty()) return L.Entete;
  for (const TReference& R : S.References)
    if (R.Cible == AClasse && !R.Entete.empty()) return R.Entete;
  if (AClasse.rfind("TParametres", 0) == 0)
    return ATable.substr(0, ATable.rfind('/') + 1) + "ParametresDor_" + AClasse.substr(11) + ".h";
  return ATable.substr(0, ATable.rfind('/') + 1) + "TableDor_" + AClasse.substr(3) + ".h";
}

// The declaration of CommeTableReferencee for the table TXi<Name> of the unit TableDor_<Name>: the table
// as the references of others see it (TXiClientServeur_), defined by the table's own written
// unit, which sees the whole class. A table that links it then includes its written header
// only, not the table's rules, and is not compiled again when they change. Written where the
// whole class is known: a table without rules of its own, or one whose header is beside its schema.
bool AvecTableReferencee(const std::string& ANom, bool ASansRegles, const std::string& AUnite, const std::string& AChemin) {
  return AUnite == "TableDor_" + ANom && (ASansRegles || std::filesystem::exists(GRacine / (AChemin + ".h")));
}

// The written header (<unit>.schema.h) of the table class AClasse, whose header is AEntete, when
// that table's written unit defines CommeTableReferencee and TXi<Name>_Reference (above); empty
// otherwise. The named table's schema is read for its 'table' statement.
std::string EnteteTableReferencee(const std::string& AClasse, const std::string& AEntete) {
  const std::string Suffixe = ".h";
  if (AClasse.rfind("TXi", 0) != 0 || AEntete.size() <= Suffixe.size()) return "";
  const std::string Chemin = AEntete.substr(0, AEntete.size() - Suffixe.size());
  const std::string Unite = Chemin.substr(Chemin.rfind('/') + 1);
  std::ifstream Schema(GRacine / (Chemin + ".schema"));
  std::string Ligne;
  while (Schema && std::getline(Schema, Ligne)) {
    std::istringstream M(Ligne);
    std::string Mot, Nom, Option;
    if (!(M >> Mot) || Mot != "table") continue;
    M >> Nom >> Option;
    if ("TXi" + Nom != AClasse) return "";
    return AvecTableReferencee(Nom, Option == "sans-regles", Unite, Chemin) ? Chemin + ".schema.h" : "";
  }
  return "";
}

bool AvecReferencesParGenre(const TSchema& S) {
  return std::any_of(S.References.begin(), S.References.end(), [](const TReference& R) { return !R.Genre.empty(); });
}

// The table of a reference by genre is the one the base's genre map gives the genre's value.
std::string DeclarationReferenceParGenre(const TSchema& S, const TReference& R) {
  return "  DeclarerReferencementParGenre(InfoType<" + ChampDe(S, R.Genre)->Type + ">(), false, u\"" + R.Champ + "\", u\"" +
         R.Genre + "\", " + (R.Obligatoire ? "false" : "true") + ");\n";
}

// The indexes' 'liste' queries, written in the base class.
// The fields' defaults ('champ ... defaut <value>'), which a new article starts with.
bool AvecDefauts(const TSchema& S) {
  return std::any_of(S.Champs.begin(), S.Champs.end(), [](const TChamp& F) { return !F.Defaut.empty(); });
}
std::string TexteDefauts(const TSchema& S) {
  std::string T;
  for (const TChamp& F : S.Champs)
    if (!F.Defaut.empty()) T += (T.empty() ? " " : ", ") + F.Nom + " " + F.Defaut;
  return T;
}
// One line a field of the table that has a value in AValeur: "<ACible>.<Field> = <value>;".
std::string Affectations(const TSchema& S, std::string TChamp::*AValeur, const std::string& ACible) {
  std::string C;
  for (const TChamp& F : S.Champs)
    if (!(F.*AValeur).empty()) C += "  " + ACible + "." + F.Nom + " = " + F.*AValeur + ";\n";
  return C;
}
std::string Defauts(const TSchema& S) { return Affectations(S, &TChamp::Defaut, "AArticle"); }

std::string RequetesListe(const TSchema& S) {
  std::string H;
  for (const TIndex& X : S.Index) {
    if (X.Liste.empty()) continue;
    const std::string& Champ = X.Champs.front();
    const std::string& Type = ChampDe(S, Champ)->Type;
    H += "  TCardinalDynArray " + X.Liste + "(" + (Type == "String" ? "const String&" : Type) +
         " AValeur) const {  // by " + X.Nom + "\n    return this->ListeNumerosDeChamp(" + X.Nom + ", &Type" + S.Nom +
         "::" + Champ + ", AValeur);\n  }\n";
  }
  H = H.empty() ? H : "\n  // The articles whose first field of the index has that value, in the index's order.\n" + H;
  std::string T;
  for (const TIndex& X : S.Index) {
    if (X.Cherche.empty()) continue;
    std::string Parametres, Cle;
    for (const std::string& Champ : X.Champs) {
      const std::string& Type = ChampDe(S, Champ)->Type;
      const bool ParValeur = (TailleConnue(Type) >= 0 && Type != "String" && Type != "TCardinalDynArray") ||
                             std::any_of(S.Enumerations.begin(), S.Enumerations.end(),
                                         [&](const TEnumeration& E) { return E.Nom == Type; });
      Parametres += (Parametres.empty() ? "" : ", ") + (ParValeur ? Type : "const " + Type + "&") + " A" + Champ;
      Cle += "    LCle." + Champ + " = A" + Champ + ";\n";
    }
    T += "  Cardinal " + X.Cherche + "(" + Parametres + ") const {  // by " + X.Nom + "\n    Type" + S.Nom + " LCle{};\n" + Cle +
         "    return this->NumeroDeCle(" + X.Nom + ", LCle);\n  }\n";
  }
  return T.empty() ? H : H + "\n  // The article of that key, 0 when none.\n" + T;
}

// The typed routines' field list of a record (store/SerialisationNetTypee.h): the same visit of
// its fields in their order, for a record read and for a record written.
std::string VisiteurChampsNet(const std::string& AType, const std::vector<std::string>& AChamps) {
  std::string Corps;
  for (const std::string& C : AChamps) Corps += " AV(R." + C + ");";
  std::string H;
  for (const char* Const : {"const ", ""})
    H += "template <class V>\ninline void VisiterChampsNet(" + std::string(Const) + AType + "& R, V& AV) {" +
         (AChamps.empty() ? " (void)R, (void)AV;" : Corps) + " }\n";
  return H;
}

// The names the table's written parts share.
struct TNomsXi {
  std::string Type, Base, Parent, Parametres;
  // A family's table without links or indexes of its own takes the family's constructors.
  bool ConstructeursFamille = false;
  bool Referencee = false;
};

TNomsXi NomsXi(const TSchema& S, const std::string& AUnite, const std::string& AChemin) {
  TNomsXi N;
  N.Type = TypeEnregistrement(S);
  N.Base = "TXi" + S.Nom + "_Base";
  N.Parent = (S.Famille.empty() ? "TXiClientServeur" : S.Famille) + "<" + N.Type + ">";
  for (const TLien& L : S.Liens) N.Parametres += (N.Parametres.empty() ? "" : ", ") + TypeLien(L) + "* A" + L.Membre.substr(1);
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
  auto Enregistrement = [](const std::string& AType, const std::vector<TChamp>& AChamps) {
    std::vector<std::string> Lignes;
    for (const TChamp& C : AChamps) Lignes.push_back("C(" + C.Type + ", " + C.Nom + ")");
    std::vector<std::string> Noms;
    for (const TChamp& C : AChamps) Noms.push_back(C.Nom);
    return Macro("#define QV_CHAMPS_" + AType + "(C)", Lignes) + "QV_ENREGISTREMENT(" + AType + ")\n" +
           VisiteurChampsNet(AType, Noms) + "\n";
  };
  for (const auto& [Genre, I] : S.OrdreXi) {
    if (Genre == 'a') {
      E += "using " + S.Alias[I].Nom + " = " + S.Alias[I].Texte + ";\n\n";
    } else if (Genre == 'n') {
      std::string Valeurs;
      for (const std::string& V : S.Enumerations[I].Valeurs) Valeurs += ", " + V;
      E += "QV_ENUMERATION(" + S.Enumerations[I].Nom + Valeurs + ")\n\n";
    } else {
      E += Enregistrement("Type" + S.Enregistrements[I].Nom, S.Enregistrements[I].Champs);
    }
  }
  E += Enregistrement(TypeEnregistrement(S), S.Champs);
  E.erase(E.size() - 1);
  E += "\n}  // namespace qv\n";
  // A table holding another schema's record: that record's header only.
  if (!S.EnregistrementDe.empty())
    E = Entete(AMontre) + "#pragma once\n\n#include \"" + AChemin.substr(0, AChemin.rfind('/') + 1) + S.EnregistrementDe +
        ".enregistrement.h\"\n";
  return E;
}

// The base class's indexes, queries, built-in articles' routines and filters.
std::string MembresIndexXi(const TSchema& S, const TNomsXi& N) {
  std::string H;
  std::set<std::string> Filtres;
  for (const TIndex& X : S.Index) {
    if (!X.Par.empty()) continue;
    std::string Champs;
    for (const std::string& C : X.Champs) Champs += (Champs.empty() ? "" : ", ") + C;
    H += "  TIndexComparaison<" + N.Type + ">* " + X.Nom + " = nullptr;  // " + (X.Unique ? "unique: " : "") + Champs +
         (X.Filtre.empty() ? "" : ", filtered by " + X.Filtre) + "\n";
    if (!X.Filtre.empty()) Filtres.insert(X.Filtre);
  }
  H += RequetesListe(S);
  if (S.LigneOrigines) {
    Filtres.erase("FiltreIndexOrigine");
    H += "\n  // The built-in articles: " + S.ChampOrigine + " from " + S.PremiereOrigine + " to " + S.DerniereOrigine +
         "; the others are the user's.\n  static bool EstArticlePredefini(const " + N.Type + "& AArticle) noexcept;\n"
         "  // The built-in articles, uniquely; the others left out.\n  TypeModeIndexation FiltreIndexOrigine(const " + N.Type +
         "& AArticle) const;\n  // Zeroed, of origin " + S.OrigineUtilisateur + ".\n  void InitialiserContenu(" + N.Type +
         "& AArticle) override;\n";
  }
  if (!S.LigneOrigines && AvecDefauts(S))
    H += "\n  // Zeroed, then the fields' defaults:" + TexteDefauts(S) + ".\n  void InitialiserContenu(" + N.Type + "& AArticle) override;\n";
  if (!Filtres.empty()) H += "\n  // The filters of the indexes: modeUnique keeps an article in the index, modeNonIndexe leaves it out.\n";
  for (const std::string& F : Filtres) H += "  virtual TypeModeIndexation " + F + "(const " + N.Type + "& AArticle) const = 0;\n";
  return H;
}

// <unit>.schema.h: the table's base class.
std::string EnteteXi(const TSchema& S, const std::string& AMontre, const std::string& AChemin, const TNomsXi& N) {
  std::string H = Entete(AMontre) + "#pragma once\n\n#include \"" + AChemin + ".enregistrement.h\"\n#include \"" +
                  (S.EnteteFamille.empty() ? "tables/Xi.h" : S.EnteteFamille) + "\"\n";
  H += "\nnamespace qv {\n\n";
  for (const TLien& L : S.Liens)
    if (L.Attente) H.insert(H.find("\nnamespace qv {"), "#include \"" + L.Entete + "\"\n");
  for (const TLien& L : S.Liens) H += "class " + L.Classe + ";\n";
  if (!S.Liens.empty()) H += "\n";
  H += "class " + N.Base + " : public " + N.Parent + " {\n  QV_CLASSE(" + N.Base + ")\n public:\n  ";
  if (N.ConstructeursFamille) H += "using " + N.Parent + "::" + S.Famille + ";\n";
  else H += (S.Liens.size() == 1 ? "explicit " : "") + N.Base + "(" + N.Parametres + ");\n\n";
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
    for (const TLien& L : S.Liens) H += "  " + TypeLien(L) + "* " + L.Membre + ";\n";
  }
  H += "};\n";
  if (S.SansRegles)
    H += "\nclass TXi" + S.Nom + " : public " + N.Base + " {\n  QV_CLASSE(TXi" + S.Nom + ")\n public:\n  using " + N.Base + "::" + N.Base +
         ";\n};\n";
  if (N.Referencee)
    H += "\n// This table as the references of other tables see it (the tables that link it need only this header).\n" +
         std::string(S.SansRegles ? "" : "class TXi" + S.Nom + ";\n") + "TXiClientServeur_* CommeTableReferencee(TXi" + S.Nom +
         "* ATable);\n// The table as the stored tables that refer to its articles name it: its class\n"
         "// in the base, and the base's table seen as any table.\nstruct TXi" + S.Nom +
         "_Reference {\n  using TObjetTable = TXiClientServeur_;\n  static const TClasse& Classe();\n};\n";
  H += "\n}  // namespace qv\n";
  return H;
}

// The base class's constructor: its links and indexes.
std::string ConstructeurXi(const TSchema& S, const TNomsXi& N) {
  std::string C;
  if (!N.ConstructeursFamille) {
    C += "\n" + N.Base + "::" + N.Base + "(" + N.Parametres + ")";
    std::vector<std::string> Initialisations;
    if (S.ModeIdent != 1) Initialisations.push_back(N.Parent + "(" + std::to_string(S.ModeIdent) + ")");
    for (const TLien& L : S.Liens) Initialisations.push_back(L.Membre + "(A" + L.Membre.substr(1) + ")");
    for (size_t I = 0; I < Initialisations.size(); ++I) C += std::string(I ? ",\n    " : "\n    : ") + Initialisations[I];
    C += " {\n";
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
    C += "\nvoid " + N.Base + "::DeclarerReferences() {\n  " + N.Parent + "::DeclarerReferences();\n";
    for (const TReference& R : S.References) {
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
    C += "\nbool " + N.Base + "::EstArticlePredefini(const " + N.Type + "& AArticle) noexcept {\n  return " + Champ + " >= " +
         S.PremiereOrigine + " && " + Champ + " <= " + S.DerniereOrigine + ";\n}\n";
    C += "\nTypeModeIndexation " + N.Base + "::FiltreIndexOrigine(const " + N.Type +
         "& AArticle) const {\n  return EstArticlePredefini(AArticle) ? modeUnique : modeNonIndexe;\n}\n";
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
  for (const TLien& L : S.Liens) {
    const std::string Entier = EnteteTable(S, L.Classe, AChemin);
    const std::string Ecrit = L.Attente ? "" : EnteteTableReferencee(L.Classe, Entier);
    const bool Interroge = std::any_of(S.Interdits.begin(), S.Interdits.end(),
                                       [&](const TInterdit& V) { return V.Membre == L.Membre; });
    ParReferencee[L.Membre] = !Ecrit.empty() && !Interroge;
    Tables.insert(ParReferencee[L.Membre] ? Ecrit : Entier);
  }
  if (N.Referencee && !S.SansRegles) Tables.insert(AChemin + ".h");
  if (!Tables.empty()) C += "\n";
  for (const std::string& T : Tables) C += "#include \"" + T + "\"\n";
  C += "\nnamespace qv {\n\n";
  C += "QV_DEFINIR_CLASSE(" + N.Base + ", TXiClientServeur<" + N.Type + ">)\n";
  if (N.Referencee)
    C += "\nTXiClientServeur_* CommeTableReferencee(TXi" + S.Nom + "* ATable) { return ATable; }\nconst TClasse& TXi" + S.Nom +
         "_Reference::Classe() { return TXi" + S.Nom + "::Classe(); }\n";
  C += ConstructeurXi(S, N);
  C += DeclarationsXi(S, N, ParReferencee);
  C += InitialisationXi(S, N);
  if (S.SansRegles) C += "\nQV_DEFINIR_CLASSE(TXi" + S.Nom + ", " + N.Base + ")\n";
  C += "\n}  // namespace qv\n";
  return C;
}

void EcrireXi(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
              const std::string& AUnite, const std::string& AChemin) {
  const TNomsXi N = NomsXi(S, AUnite, AChemin);
  Ecrire(ADossier / (AUnite + ".enregistrement.h"), EnregistrementXi(S, AMontre, AChemin));
  Ecrire(ADossier / (AUnite + ".schema.h"), EnteteXi(S, AMontre, AChemin, N));
  Ecrire(ADossier / (AUnite + ".schema.cpp"), SourceXi(S, AMontre, AChemin, N));
}

std::string TypeNet(const TLayout& Y) { return "Type" + Y.Classe.substr(1); }

// The layout's typed write and read routines: its stored record straight to the formatter and
// back (declared in the class; defined in ACpp).
std::string RoutinesTypeesLayout(const TLayout& Y, const std::string& ATN, std::string& ACpp) {
  ACpp += "\nbool " + Y.Classe + "::EcrireEnregistrementNetType(IFormatter* AFormatter, const void* ANet) {\n"
          "  EcrireNetType(AFormatter, *static_cast<const " + ATN + "*>(ANet));\n  return true;\n}\n";
  ACpp += "\nbool " + Y.Classe + "::LireEnregistrementNetType(IFormatter* AFormatter, void* ANet) {\n"
          "  LireNetType(AFormatter, *static_cast<" + ATN + "*>(ANet));\n  return true;\n}\n";
  ACpp += "\nbool " + Y.Classe + "::RoutinesNetTypeesConformes() { return RoutinesNetConformes<" + ATN + ">(); }\n";
  return "  bool EcrireEnregistrementNetType(IFormatter* AFormatter, const void* ANet) override;\n"
         "  bool LireEnregistrementNetType(IFormatter* AFormatter, void* ANet) override;\n"
         "  bool RoutinesNetTypeesConformes() override;\n";
}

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
  if (Y.Ancien) return "as the stored unit picks";
  std::string R;
  if (!Y.Produit.empty()) R += Y.Produit + " ";
  if (Y.Dastrel >= 0) R += Y.Dastrel ? "teacher edition " : "not teacher edition ";
  if (Y.Depuis) R += ">= " + TexteVersion(*Y.Depuis) + " ";
  if (Y.Avant) R += "< " + TexteVersion(*Y.Avant) + " ";
  R.pop_back();
  if (Y.Sinon) R += ", other bases";
  return R;
}

// A packed or aligned stored record: its field list and, packed, its stored size and offsets
// checked at compile time; its fields' offsets in a comment.
std::string EnregistrementNet(const std::string& ATN, const std::vector<TChampStocke>& AChamps, bool AAligne, int ATaille) {
  int Taille = 0;
  const std::vector<int> Places = Decalages(AChamps, AAligne, Taille);
  std::string H = "\n// " + ATN + " (" + std::to_string(ATaille) + " bytes, " + (AAligne ? "aligned" : "packed; a string counts 4 bytes") + "):\n//";
  std::string Ligne;
  for (size_t I = 0; I < AChamps.size(); ++I) {
    const std::string Mot = " " + std::to_string(Places[I]) + " " + AChamps[I].Nom;
    if (Ligne.size() + Mot.size() > 96) H += Ligne + "\n//", Ligne.clear();
    Ligne += Mot;
  }
  H += Ligne + "\n";
  std::vector<std::string> Lignes;
  std::string Asserts, Types;
  for (size_t I = 0; I < AChamps.size(); ++I) {
    const TChampStocke& F = AChamps[I];
    Lignes.push_back("C(" + F.Type + ", " + F.Nom + ")");
    Types += (Types.empty() ? "" : ", ") + F.Type;
    Asserts += "static_assert(TailleStockeeNet<" + F.Type + ">() < 0 || TailleStockeeNet<" + F.Type +
               ">() == " + std::to_string(F.Taille) + ", \"" + ATN + "." + F.Nom + ": " + std::to_string(F.Taille) +
               " bytes\");\n";
    if (Places[I] > 0)
      Asserts += "static_assert(DecalageStockeNet<" + ATN + ">(" + std::to_string(I) + ") < 0 || DecalageStockeNet<" + ATN +
                 ">(" + std::to_string(I) + ") == " + std::to_string(Places[I]) + ", \"" + ATN + "." + F.Nom + " at " +
                 std::to_string(Places[I]) + "\");\n";
  }
  H += Macro("#define QV_CHAMPS_" + ATN + "(C)", Lignes) + (AAligne ? "QV_ENREGISTREMENT(" : "QV_ENREGISTREMENT_COMPACT(") + ATN + ")\n";
  std::vector<std::string> Noms;
  for (const TChampStocke& F : AChamps) Noms.push_back(F.Nom);
  H += VisiteurChampsNet(ATN, Noms);
  if (AAligne) return H;
  H += "template <>\nconstexpr Integer TailleStockeeNet<" + ATN + ">() {\n  return SommeTaillesStockeesNet<" + Types + ">();\n}\n";
  H += "template <>\nconstexpr Integer DecalageStockeNet<" + ATN + ">(size_t AChamp) {\n  return DecalageDansSommeNet<" + Types +
       ">(AChamp);\n}\n";
  return H + Asserts + "static_assert(TailleStockeeNet<" + ATN + ">() < 0 || TailleStockeeNet<" + ATN + ">() == " +
         std::to_string(ATaille) + ", \"" + ATN + ": " + std::to_string(ATaille) + " bytes\");\n";
}

// The stored fields of a record the table holds, whose references are stored as idents.
std::vector<TChampStocke> ChampsImbriques(const TSchema& S, const TChampStocke& F) {
  std::vector<TChampStocke> R;
  for (const TChamp& D : F.Imbrique->Champs) R.push_back(ChampStockeDe(S, D, F.Source + "." + D.Nom));
  return R;
}

// One direction of a layout's conversion, by field name; ANet and AXi are the paths reached,
// ATable the stored table whose conversions of references are called ("" inside its member).
// The referenced tables whose written header the stored unit includes instead of the table's own
// (EnteteTableReferencee): their conversions name them by TXi<Name>_Reference.
std::set<std::string> GTablesParReference;

// A reference's conversion, to the table ACible.
std::string TableConvertie(const std::string& AConversion, const std::string& ACible) {
  return AConversion + "<" + ACible + (GTablesParReference.count(ACible) ? "_Reference" : "") + ">(";
}

std::string Conversion(const TSchema& S, const std::vector<TChampStocke>& AChamps, bool ALire, const std::string& ANet,
                       const std::string& AXi, const std::string& ATable = "") {
  std::string C;
  for (const TChampStocke& F : AChamps) {
    const std::string N = ANet + "." + F.Nom, X = AXi + "." + F.Source;
    const std::string Obligatoire = F.Reference && F.Reference->Obligatoire ? "true" : "false";
    if (F.Imbrique) C += Conversion(S, ChampsImbriques(S, F), ALire, N, X, ATable);
    else if (F.Reference && ALire)
      C += "  " + X + " = " + ATable + TableConvertie("IdentVersNumero", F.Reference->Cible) + N + ", " + Obligatoire +
           ", AErreur, u\"" + F.Nom + "\", ANet.Ident);\n";
    else if (F.Reference)
      C += "  " + N + " = " + ATable + TableConvertie("NumeroVersIdent", F.Reference->Cible) + X + ", " + Obligatoire +
           ", AErreur);\n";
    else if (ALire)
      C += "  ChampNetEnXi(" + N + ", " + X + ", AErreur);\n";
    else
      C += "  ChampXiEnNet(" + X + ", " + N + ");\n";
  }
  return C;
}

// A layout's written field copies ('copies'): declared in AH, defined in AC.
void CopiesLayout(const TSchema& S, const TLayout& Y, const std::string& ATN, std::string& AH, std::string& AC) {
  const std::vector<TChampStocke> Champs = ChampsCopies(S, Y);
  const std::string Type = TypeEnregistrement(S);
  std::string Calcules;
  for (const TChampLayout& K : Y.Calcules) Calcules += (Calcules.empty() ? "" : ", ") + K.Nom;
  AH += "\n// The fields of " + ATN + " that the record holds alike, copied by name" +
        (Calcules.empty() ? "" : " (not " + Calcules + ")") + ";\n// the unit's conversion calls them and converts the others.\n";
  // An older layout the unit converts without its table copies without it too.
  const std::string Table = Y.Ancien ? "" : "const " + S.BaseStockee + "& ATable, ";
  const std::string Lire = "void CopierChampsNetEnXi(" + Table + "const " + ATN + "& ANet, " + Type +
                           "& AXi, TRef<IErreur>& AErreur)";
  const std::string Ecrire = "void CopierChampsXiEnNet(const " + S.BaseStockee + "& ATable, const " + Type + "& AXi, " + ATN +
                             "& ANet, TRef<IErreur>& AErreur)";
  AH += Lire + ";\n";
  std::string BlocsLus, BlocsEcrits;  // after the other fields, in stored order
  for (const TChampStocke& F : ChampsStockes(S, Y))
    if (std::any_of(Y.Blocs.begin(), Y.Blocs.end(), [&](const TChampLayout& B) { return B.Nom == F.Nom; })) {
      BlocsLus += CopieBloc(S, F.Type, "ANet." + F.Nom, "AXi." + F.Nom, true, 0, "  ");
      BlocsEcrits += CopieBloc(S, F.Type, "ANet." + F.Nom, "AXi." + F.Nom, false, 0, "  ");
    }
  AC += "\n" + Lire + " {\n  " + (Y.Ancien ? "" : "(void)ATable, ") + "(void)AErreur;\n" +
        Conversion(S, Champs, true, "ANet", "AXi", "ATable.") + BlocsLus + "}\n";
  for (const TLayout::TCopieVers& V : Y.CopiesVers) {
    const std::string Vers = "void CopierChampsNetEnXi(const " + S.BaseStockee + "& ATable, const " + ATN + "& ANet, " + V.Type +
                             "& AXi, TRef<IErreur>& AErreur)";
    AH += "// The fields of " + ATN + " that " + V.Type + " holds alike (not its Ident), copied by name.\n" + Vers + ";\n";
    AC += "\n" + Vers + " {\n  (void)ATable, (void)AErreur;\n" +
          Conversion(S, ChampsCopiesVers(S, Y, V), true, "ANet", "AXi", "ATable.") + "}\n";
  }
  if (!Y.Courant()) return;
  AH += Ecrire + ";\n";
  AC += "\n" + Ecrire + " {\n  (void)ATable, (void)AErreur;\n" + Conversion(S, Champs, false, "ANet", "AXi", "ATable.") + BlocsEcrits +
        "}\n";
}

// A stored record's written copy into the record of the table's field AChamp ('copies'): declared
// in AH, defined in AC.
void CopiesBloc(const TSchema& S, const TEnregistrementStocke& E, const std::string& AChamp, std::string& AH, std::string& AC) {
  const std::string Type = ChampDe(S, AChamp)->Type;
  std::string Calcules;
  for (const TChampLayout& K : E.Calcules) Calcules += ", " + K.Nom;
  const std::string Lire = "void CopierChampsNetEnXi(const " + S.BaseStockee + "& ATable, const " + E.Type + "& ANet, " + Type +
                           "& AXi, TRef<IErreur>& AErreur)";
  AH += "\n// The fields of " + E.Type + " that " + AChamp + " holds alike, copied by name (not its references" + Calcules +
        ");\n// the unit's conversion calls it and converts the others.\n" + Lire + ";\n";
  const std::vector<TChampStocke> Champs = ChampsCopiesBloc(S, E, EnregistrementCopie(S, E, AChamp), AChamp);
  AC += "\n" + Lire + " {\n  (void)ATable, (void)AErreur;\n" + Conversion(S, Champs, true, "ANet", "AXi", "ATable.") + "}\n";
  // Written back only where the current layout stores it.
  const bool Ecrit = std::any_of(S.Layouts.begin(), S.Layouts.end(), [&](const TLayout& Y) {
    if (!Y.Courant()) return false;
    const std::vector<TChampStocke> C = ChampsStockes(S, Y);
    return std::any_of(C.begin(), C.end(), [&](const TChampStocke& F) { return F.Type == E.Type; });
  });
  if (!Ecrit) return;
  const std::string Ecrire = "void CopierChampsXiEnNet(const " + S.BaseStockee + "& ATable, const " + Type + "& AXi, " + E.Type +
                             "& ANet, TRef<IErreur>& AErreur)";
  AH += Ecrire + ";\n";
  AC += "\n" + Ecrire + " {\n  (void)ATable, (void)AErreur;\n" + Conversion(S, Champs, false, "ANet", "AXi", "ATable.") + "}\n";
}

// The in-memory fields that every record read sets ('memoire lu <value>').
std::string ValeursLues(const TSchema& S) { return Affectations(S, &TChamp::ValeurLue, "AXi"); }

// The stored unit's written parts as they are built: its header and its source.
struct TTexteNet {
  std::string H, C;
};

// The header's first comment: the layouts by base and where the table appears.
std::string CommentaireNet(const TSchema& S, const std::string& Xi) {
  std::string H;
  H += "// The stored layouts of " + Xi + ", stored as \"" + S.NomStocke + "\"" +
       (S.Extension.empty() ? ", always in the single base file"
                            : ", in a file of its own (extension " + S.Extension + ") in the older bases that had one") +
       ".\n//\n//   layout by base";
  H += std::string(40 - 17, ' ') + "record size\n";
  for (const TLayout& Y : S.Layouts) {
    const std::string Cond = "//   " + TexteCondition(Y);
    H += Cond + std::string(Cond.size() < 40 ? 40 - Cond.size() : 1, ' ') + Y.Classe + "  " + std::to_string(Y.Taille) +
         (Y.Courant() ? "" : "  read only") + "\n";
  }
  if (S.SansInstanciateur) H += "//\n// The stored unit registers the table.\n";
  else if (S.Apparitions.empty()) H += "//\n// The table is in every version.\n";
  else {
    H += "//\n// The table appears at";
    for (size_t I = 0; I < S.Apparitions.size(); ++I)
      H += std::string(I ? "," : "") + " " + TexteVersion(S.Apparitions[I].second) +
           (S.Apparitions[I].first == "*" ? " whatever the product" : " in " + S.Apparitions[I].first + " bases");
    H += ", in every version otherwise.\n";
  }
  return H;
}

// The headers: those of the layouts in H, those of the unit's code in AEntetes.
void InclusionsNet(const TSchema& S, const std::string& AChemin, const std::string& ATable, const std::string& ABaseStockee,
                   const std::string& ASchema, std::string& H, std::set<std::string>& Entetes) {
  const std::string EnteteBase = S.EnteteBaseStockee.empty() ? ABaseStockee : S.EnteteBaseStockee;
  // The layouts need the record only; the table and the referenced ones are for the unit's code.
  // A table the build writes whole (its header is <Table>.schema.h) changes only with its record.
  const bool TableEcrite = ATable.size() > 9 && ATable.compare(ATable.size() - 9, 9, ".schema.h") == 0;
  const std::string Enregistrement =
      TableEcrite ? ATable : ATable.substr(0, ATable.rfind('/') + 1) + ASchema + ".enregistrement.h";
  H += "#pragma once\n\n#include <array>\n#include <vector>\n\n#include \"" + EnteteBase + "\"\n#include \"" + Enregistrement +
       "\"\n#include \"store/SchemaNet.h\"\n";
  for (const std::string& E : S.InclusionsNet) H += "#include \"" + E + "\"\n";
  // The records of other tables that older layouts' fields fill ('copies-vers').
  std::set<std::string> AutresEnregistrements;
  for (const TLayout& Y : S.Layouts)
    for (const TLayout::TCopieVers& V : Y.CopiesVers)
      AutresEnregistrements.insert(V.Chemin.substr(0, V.Chemin.size() - 7) + ".enregistrement.h");
  for (const std::string& E : AutresEnregistrements) H += "#include \"" + E + "\"\n";
  // The built-in articles' manager: its base, and the unit's header where the unit declares it.
  if (S.LigneGestionnaire) {
    const std::string EnteteGestionnaires = EnteteBase.substr(0, EnteteBase.rfind('/') + 1) + "GestionnaireArticlesInitiauxDorvan.h";
    if (!S.Gestionnaire.count("propre")) H += "#include \"" + EnteteGestionnaires + "\"\n";
    Entetes.insert(S.Gestionnaire.count("propre") ? AChemin + ".h" : EnteteGestionnaires);
  }
  // The teacher edition's deletions that older layouts mark ('suppression-client').
  if (std::any_of(S.Layouts.begin(), S.Layouts.end(), [](const TLayout& Y) { return Y.SuppressionClient; }))
    Entetes.insert(EnteteBase.substr(0, EnteteBase.rfind('/') + 1) + "ChampsStockesDor.h");
  H += "\nnamespace qv {\n";
  Entetes.insert(ATable);
}

// The stored records of the records the table holds, the older layouts' records and arrays, the
// routines run before a layout is read.
void EnregistrementsNet(const TSchema& S, TTexteNet& T) {
  std::string& H = T.H;
  std::string& C = T.C;
  // The stored records of the records the table holds, their references as idents (an imported
  // schema's are written by its own stored unit, whose header 'inclut-stocke' gives).
  std::set<std::string> Ecrits;
  for (const TLayout& Y : S.Layouts) {
    if (Y.Liste) continue;
    for (const TChampStocke& F : ChampsStockes(S, Y)) {
      if (!F.Imbrique || F.Imbrique->Importe || !Ecrits.insert(F.Type).second) continue;
      H += EnregistrementNet(F.Type, ChampsImbriques(S, F), false, F.Taille);
    }
  }
  // The older layouts' records and arrays.
  for (const auto& [Genre, I] : S.OrdreNet) {
    if (Genre == 't') {
      const TTableau& T = S.Tableaux[I];
      H += "\nusing " + T.Type + " = " +
           (T.Index.empty() ? "std::array<" + T.Element + ", " + std::to_string(T.Nombre) + ">"
                            : "TTableauIndexe<" + T.Index + ", " + T.Element + ">") + ";\n";
    } else {
      const TEnregistrementStocke& E = S.EnregistrementsStockes[I];
      H += EnregistrementNet(E.Type, ChampsEnregistrementStocke(S, E), E.Aligne, E.Taille);
      for (const std::string& Champ : E.Copies) CopiesBloc(S, E, Champ, H, C);
    }
  }
  std::set<std::string> Preparations;
  for (const TLayout& Y : S.Layouts)
    if (!Y.AvantLecture.empty() && Preparations.insert(Y.AvantLecture).second)
      H += "\n// Called before a layout that names it is read (the unit defines it).\nvoid " + Y.AvantLecture +
           "(TBaseXi* ABase);\n";

}

// A layout's class and stored record.
void ClasseLayoutNet(const TSchema& S, const TLayout& Y, const std::vector<TChampStocke>& Champs, TTexteNet& T) {
  std::string& H = T.H;
  std::string& C = T.C;
  const std::string Type = TypeEnregistrement(S), TN = TypeNet(Y);
  H += EnregistrementNet(TN, Champs, Y.Aligne, Y.Taille);
  const std::string Base = S.EnteteBaseStockee.empty() ? "" : ", " + S.BaseStockee;
  const std::string Parent = Y.Courant() ? "TNetXiDorType<" + Type + ", " + TN + Base + ">"
                                         : "TNetXiDorLecture<" + Type + ", " + TN + Base + ">";
  const std::string Using = Y.Courant() ? "TNetXiDorType" : "TNetXiDorLecture";
  // The hook run once the table is read is the unit's: declared here too, so that the layout's
  // own compiled part, which includes this header alone, sees it.
  if (!Y.ApresTable.empty())
    H += "\nvoid " + Y.ApresTable +
         (Y.ApresTableErreurs ? "(TNetXiDor& ATable, TRef<IErreur>& AErreur);\n" : "(TBaseXi* ABase);\n");
  H += "\nclass " + Y.Classe + " : public " + Parent + " {\n  QV_CLASSE(" + Y.Classe + ")\n public:\n  using " + Using +
       "::" + Using + ";\n";
  H += "  void ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
       "& AXi, TRef<IErreur>& AErreur, Integer AFlag) override;\n";
  H += RoutinesTypeesLayout(Y, TN, C);
  if (Y.Ancien)
    H += "  // How the conversion finds the number of a referenced article from its ident.\n"
         "  void SetResolveurIdent(TResolveurIdent AResolveur) { FResolveur = std::move(AResolveur); }\n";
  if (Y.Courant())
    H += "  void ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
         "& ANet, TRef<IErreur>& AErreur, Cardinal ANumero, Integer AFlag) override;\n";
  if (!Y.AvantLecture.empty())
    H += "  void AvantDeserialisation(TRef<IErreur>& AErreur) override {\n    " + Using +
         "::AvantDeserialisation(AErreur);\n    " + Y.AvantLecture + "(this->GetBaseXi());\n  }\n";
  if (!Y.ApresTable.empty())
    H += "  void ApresDeserialisation(TRef<IErreur>& AErreur) override {\n    " + Using +
         "::ApresDeserialisation(AErreur);\n    " + Y.ApresTable +
         (Y.ApresTableErreurs ? "(*this, AErreur);\n  }\n" : "(this->GetBaseXi());\n  }\n");
  if (Y.Publication) H += "  void ArticleModifie(Integer AGenre, Cardinal ANumero) override;\n";
  if (Y.ApresLecture || Y.SuppressionClient)
    H += "\n protected:\n  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) "
         "override;\n";
  if (Y.Ancien) H += "\n protected:\n  TResolveurIdent FResolveur;\n";
  H += "};\n";
  if (Y.Ancien)
    H += "\n// The layout's conversion (the unit defines it): the flag as the mode byte, the idents resolved.\n"
         "void ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Byte AMode,\n                      const TResolveurIdent& AResolveur);\n";
}

// A layout's definitions: its class, its copies, its written conversions (those of 'conversion par'
// gathered in AConversionsPar).
void ConversionLayoutNet(const TSchema& S, const TLayout& Y, const std::vector<TChampStocke>& Champs, TTexteNet& T,
                         std::string& ConversionsPar) {
  std::string& H = T.H;
  std::string& C = T.C;
  const std::string Type = TypeEnregistrement(S), TN = TypeNet(Y);
  const std::string Using = Y.Courant() ? "TNetXiDorType" : "TNetXiDorLecture";
  C += "\nQV_DEFINIR_CLASSE(" + Y.Classe + ", " + S.BaseStockee + ")\n";
  if (Y.SuppressionClient)
    C += "\nvoid " + Y.Classe +
         "::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) {\n"
         "  " + Using + "::ApresLectureArticle(ANet, ANumero, AErreur, AXi);\n"
         "  if (ANet) MemoriserSuppressionClient(*this, static_cast<const " + TN + "*>(ANet)->SuppressionClient, ANumero);\n}\n";
  if (Y.Copies) CopiesLayout(S, Y, TN, H, C);
  if (Y.ConversionPropre) return;
  if (!Y.ConversionPar.empty()) {
    ConversionsPar += " \\\n  void " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
                      "& AXi, TRef<IErreur>& AErreur, Integer AFlag) { \\\n    " + Y.ConversionPar +
                      "(*this, ANet, AXi, AErreur, AFlag); \\\n  }";
    return;
  }
  if (Y.Ancien) {
    C += "\nvoid " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
         "& AXi, TRef<IErreur>& AErreur, Integer AFlag) {\n  qv::ConvertirNetEnXi(ANet, AXi, AErreur, "
         "static_cast<Byte>(AFlag), FResolveur);\n}\n";
    return;
  }
  C += "\nvoid " + Y.Classe + "::ConvertirNetEnXi(const " + TN + "& ANet, " + Type +
       "& AXi, TRef<IErreur>& AErreur, Integer) {\n";
  if (S.References.empty()) C += "  (void)AErreur;\n";
  C += Conversion(S, Champs, true, "ANet", "AXi") + ValeursLues(S) + "}\n";
  if (!Y.Courant()) return;
  C += "\nvoid " + Y.Classe + "::ConvertirXiEnNet(const " + Type + "& AXi, " + TN +
       "& ANet, TRef<IErreur>& AErreur, Cardinal, Integer) {\n";
  if (S.References.empty()) C += "  (void)AErreur;\n";
  C += Conversion(S, Champs, false, "ANet", "AXi") + "}\n";
}

// The instantiator's declaration: the built-in articles' manager, the layout's choice, the
// table's appearance, the registration.
void DeclarationInstanciateurNet(const TSchema& S, const std::string& Instanciateur, std::string& H) {
  const std::string Gestionnaire = "TGestionnaireArticlesInitiaux" + S.Nom;
  if (S.LigneGestionnaire && !S.Gestionnaire.count("propre")) {
    H += "\n// The built-in articles' manager, which the instantiator registers with the school base; the unit\n"
         "// defines its steps.\nclass " + Gestionnaire + " : public TGestionnaireArticlesInitiauxDorvan {\n public:\n"
         "  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;\n";
    if (S.Gestionnaire.count("systeme")) H += "  void InitialiserArticlesSysteme(bool ALectureSeule) override;\n";
    if (S.Gestionnaire.count("predefinis")) H += "  void InitialiserArticlesPredefinis(bool ALectureSeule) override;\n";
    H += "};\n";
  }
  H += "\n// Registers \"" + S.NomStocke + "\" in the layout of the base's product, version and edition" +
       (S.LigneGestionnaire ? ",\n// and its built-in articles' manager with the school base" : "") + ".\nclass " +
       Instanciateur + " : public TClasseNonInstanciable {\n public:\n";
  H += "  static TFabriqueNetXi ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel);\n";
  H += "  // The first version holding the table in a base of AProduit; empty: every version.\n";
  H += "  static std::vector<Byte> Apparition(TypeProduitQuorvale AProduit);\n";
  H += "  // Nil when the base's version comes before the table.\n";
  H += std::string("  static TNetXi* ") + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase);\n};\n";
  H += "\n}  // namespace qv\n";

}

void DefinitionInstanciateurNet(const TSchema& S, const std::string& Instanciateur, std::string& C) {
  const std::string Xi = "TXi" + S.Nom, Gestionnaire = "TGestionnaireArticlesInitiaux" + S.Nom;
  bool AvecDastrel = false;
  for (const TLayout& Y : S.Layouts) AvecDastrel |= Y.Dastrel >= 0;
  C += "\nTFabriqueNetXi " + Instanciateur + "::ChoisirLayout(TypeProduitQuorvale AProduit, const TypeVersion& AVersion, bool ADastrel) {\n";
  C += "  (void)AProduit, (void)AVersion, (void)ADastrel;\n";
  const TLayout* Courant = nullptr;
  for (const bool Sinon : {false, true})
    for (const TLayout& Y : S.Layouts) {
      if (Y.Courant()) Courant = &Y;
      else if (Y.Sinon == Sinon) C += "  if (" + ConditionVersion(Y) + ") return &FabriqueNetXi<" + Y.Classe + ">;\n";
    }
  C += Courant ? "  return &FabriqueNetXi<" + Courant->Classe + ">;\n}\n" : "  return nullptr;\n}\n";
  C += "\nstd::vector<Byte> " + Instanciateur + "::Apparition(TypeProduitQuorvale AProduit) {\n";
  // "*": whatever the product.
  const bool Tous = !S.Apparitions.empty() && S.Apparitions.back().first == "*";
  if (S.Apparitions.empty() || (Tous && S.Apparitions.size() == 1)) C += "  (void)AProduit;\n";
  for (const auto& [P, V] : S.Apparitions) {
    std::string Octets;
    for (size_t I = 0; I < V.size(); ++I) Octets += (I ? ", " : "") + std::to_string(V[I]);
    C += P == "*" ? "  return {" + Octets + "};\n" : "  if (AProduit == " + P + ") return {" + Octets + "};\n";
  }
  C += Tous ? "}\n" : "  return {};\n}\n";
  C += "\nTNetXi* " + Instanciateur + "::" + (S.InstanciateurPropre ? "Declarer" : "Instancier") + "(TNetBaseDor* ANetBase) {\n";
  C += "  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();\n";
  C += std::string("  const TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), ") +
       (AvecDastrel ? "ANetBase->EstBaseDastrel()" : "false") + ");\n";
  const std::string Retour = S.LigneGestionnaire ? "  TNetXi* Table = " : "  return ";
  if (S.Extension.empty())
    C += Retour + "ANetBase->DeclarerTableNetMonoFichier(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.NomStocke +
         "\");\n";
  else
    C += Retour + "ANetBase->DeclarerTableNet(Layout, " + Xi + "::Classe(), Apparition(Produit), u\"" + S.Extension + "\", u\"" +
         S.NomStocke + "\");\n";
  if (S.LigneGestionnaire)
    C += "  if (TBaseXi* Base = ANetBase->GetBaseXi())\n    Base->DeclarerGestionnaireArticlesInitiaux(\n        " + Xi +
         "::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<" + Gestionnaire + ">(Base).get()));\n  return Table;\n";
  C += "}\n";
  C += "\n}  // namespace qv\n";
}

void EcrireNet(const TSchema& S, const std::string& AMontre, const std::filesystem::path& ADossier,
               const std::string& AUnite, const std::string& AChemin, const std::string& ATable,
               const std::string& ABaseStockee, const std::string& ASchema) {
  const std::string Xi = "TXi" + S.Nom;
  const std::string Instanciateur = !S.NomInstanciateur.empty() ? S.NomInstanciateur
                                    : "TInstanciateur" + S.Nom + (S.InstanciateurPropre ? "_Base" : "");
  std::set<std::string> Entetes;
  // The referenced tables other than this one: their written header where it names their class.
  for (const TReference& R : S.References) {
    if (!R.Genre.empty()) continue;
    const std::string Entier = EnteteTable(S, R.Cible, ATable);
    const std::string Ecrit = R.Cible == Xi ? "" : EnteteTableReferencee(R.Cible, Entier);
    if (!Ecrit.empty()) GTablesParReference.insert(R.Cible);
    Entetes.insert(Ecrit.empty() ? Entier : Ecrit);
  }

  TTexteNet T;
  std::string& H = T.H;
  std::string& C = T.C;
  H = Entete(AMontre) + CommentaireNet(S, Xi);
  InclusionsNet(S, AChemin, ATable, ABaseStockee, ASchema, H, Entetes);
  C = Entete(AMontre) + "#include \"" + AChemin + ".schema.h\"\n\n";
  for (const std::string& E : Entetes) C += "#include \"" + E + "\"\n";
  C += "\nnamespace qv {\n" + CopiesBlocs(S);

  EnregistrementsNet(S, T);
  std::string ConversionsPar;
  for (const TLayout& Y : S.Layouts) {
    const std::vector<TChampStocke> Champs = ChampsStockes(S, Y);
    ClasseLayoutNet(S, Y, Champs, T);
    ConversionLayoutNet(S, Y, Champs, T, ConversionsPar);
  }

  // The older layouts converted by a function of the unit, one template over their stored records:
  // the unit expands this once, after the function.
  if (!ConversionsPar.empty())
    H += "\n// The conversions of the layouts declared 'conversion par': each calls the unit's function with\n"
         "// (layout, stored record, record, error, flag); the unit writes this once, after its functions.\n"
         "#define QV_CONVERSIONS_" + S.Nom + ConversionsPar + "\n";

  // The instantiator.
  if (S.SansInstanciateur) {
    Ecrire(ADossier / (AUnite + ".schema.h"), H + "\n}  // namespace qv\n");
    Ecrire(ADossier / (AUnite + ".schema.cpp"), C + "\n}  // namespace qv\n");
    return;
  }
  DeclarationInstanciateurNet(S, Instanciateur, H);
  DefinitionInstanciateurNet(S, Instanciateur, C);
  Ecrire(ADossier / (AUnite + ".schema.h"), H);
  Ecrire(ADossier / (AUnite + ".schema.cpp"), C);
}

}  // namespace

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
