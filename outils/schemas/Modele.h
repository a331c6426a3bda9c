// The schema's model (table, record, references, indexes, layouts with their version ranges)
// and what the reader, the checks and the writers ask of it.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv_schemas {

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
};

struct TSchema {
  std::string Nom, Famille, EnteteFamille;  // the template TXi<Name>_Base derives from, and its header
  bool SansRegles = false;
  // 'fabrique': the class the school base's factory builds when not TXi<Name> (a class the unit's
  // header derives from the table), or the folder whose written unit holds the factory when the
  // table's own folder lies below the school base; its line.
  std::string ClasseFabrique, DossierFabrique;
  int LigneFabrique = 0;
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

// One field of a stored record: its stored name and type, its size, and the record's field it
// comes from (empty in a layout with its own field list).
struct TChampStocke {
  std::string Nom, Type, Source;
  int Taille = 0, Alignement = 1;
  const TReference* Reference = nullptr;
  const TEnregistrement* Imbrique = nullptr;  // a record holding references, stored as TypeNet<Name>
};

std::string TexteVersion(const TVersion& V);

// The stored size of a type the generator knows; -1 otherwise.
int TailleConnue(const std::string& AType);

std::string TypeEnregistrement(const TSchema& S);

// A field of the record, or "<record field>.<field>" of a record it holds.
const TChamp* ChampDe(const TSchema& S, const std::string& ANom);

const TReference* ReferenceDe(const TSchema& S, const std::string& AChamp);

// A record field as stored: its references as idents, a record holding references as its
// stored record.
TChampStocke ChampStockeDe(const TSchema& S, const TChamp& C, const std::string& AChemin);

// The fields of a layout: its own list, or the record's in its order, each difference applied.
std::vector<TChampStocke> ChampsStockes(const TSchema& S, const TLayout& Y);

// The fields' offsets and the record's size: packed, or each field at its natural alignment
// and the size rounded to the largest.
std::vector<int> Decalages(const std::vector<TChampStocke>& AChamps, bool AAligne, int& ATaille);

std::vector<TChampStocke> ChampsEnregistrementStocke(const TSchema& S, const TEnregistrementStocke& E);

// The C++ type a schema's type name stands for: an alias's text, an array's template, or the
// name itself.
std::string TexteCpp(const TSchema& S, const std::string& AType);

// The stored fields of a layout declared 'copies' that the written copy converts, each with the
// record field it comes from ('calcule' ones left out when ASansCalcules).
std::vector<TChampStocke> ChampsCopies(const TSchema& S, const TLayout& Y, bool ASansCalcules = true);

// The fields of a stored record declared 'copies' that its written copy into the record held in
// the field AChamp (of type AEnregistrement) converts: the same names, not the references ('calcule'
// ones left out when ASansCalcules).
std::vector<TChampStocke> ChampsCopiesBloc(const TSchema& S, const TEnregistrementStocke& E, const TEnregistrement& AEnregistrement,
                                           const std::string& AChamp, bool ASansCalcules = true);

// Whether a stored type is a stored record or an array of this schema ('blocs').
bool EstBlocStocke(const TSchema& S, const std::string& AType);

// The copy of a stored block into the record's ('blocs'), ANet and AXi the paths reached: a
// stored record through its written block copy, an array element by element, a plain value as
// the other copies do.
std::string CopieBloc(const TSchema& S, const std::string& AType, const std::string& ANet, const std::string& AXi,
                      bool ALire, int AProfondeur, const std::string& AMarge);

// The written block copies of the stored records the layouts' 'blocs' reach, in the schema's
// order (a record's fields name only records declared before it): templates over the record's
// block, copying the fields it holds by name.
std::string CopiesBlocs(const TSchema& S);

// The stored fields of a layout that another table's record ('copies-vers') holds under the same
// name in a type the copy converts, but its Ident and its references.
std::vector<TChampStocke> ChampsCopiesVers(const TSchema& S, const TLayout& Y, const TLayout::TCopieVers& V);

// The record a stored record's 'copies' names: that of the table's field AChamp, or an error.
const TEnregistrement& EnregistrementCopie(const TSchema& S, const TEnregistrementStocke& E, const std::string& AChamp);

// Whether two layouts can be chosen for the same base.
bool SeChevauchent(const TLayout& A, const TLayout& B);

// An index key that is an element of an array field, "Field[Value]" or "Field[Value].Field" (the
// value one of the indexing enumeration's, or a place below the array's count): true when the
// schema declares it; false when the name is not of that form; an error naming the part at fault
// otherwise.
bool ElementDeTableau(const TSchema& S, const std::string& AChamp, const TIndex& AIndex);

// A reference to an article of the table itself (a course's father), declared without a link.
bool VersLaTable(const TSchema& S, const TReference& R);

int Nombre(int ALigne, const std::string& A);

std::string Produit(int ALigne, const std::string& A);

// The top of the source tree, from which 'importe' finds another table's schema.
extern std::filesystem::path GRacine;

TSchema Lire(std::istream& AEntree);

// The record of the schema 'enregistrement-de' names, beside ASchema: its fields, records,
// enumerations and aliases become the table's, for the checks and the layouts.
void AdopterEnregistrement(TSchema& S, const std::filesystem::path& ASchema);

void Verifier(const TSchema& S);

}  // namespace qv_schemas
