// The schema's reading: each statement by its own routine, through the table of statements;
// the block a line belongs to (a record's fields, a stored record's, a group's, a layout's).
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

namespace {

// A field's default: a name (an enumeration's value, true, false) or a whole number.
std::string ValeurLitterale(int ALigne, const std::string& A) {
  // A leading minus is stepped over, so "-12" is tested on "12". A lone "-" has nothing after the
  // sign, is not counted as a number and falls to the identifier test.
  const size_t Debut = !A.empty() && A[0] == '-' ? 1 : 0;
  const bool Entier = A.size() > Debut && std::all_of(A.begin() + static_cast<std::ptrdiff_t>(Debut), A.end(),
                                                      [](char C) { return std::isdigit(static_cast<unsigned char>(C)); });
  if (!Entier && !EstIdentifiant(A)) Erreur(ALigne, "default '" + A + "' is neither a name nor a whole number");
  return A;
}

}  // namespace

// Takes unsigned decimal digits, zero included. The length is limited to seven characters, leading
// zeros counted, so the largest value is 9999999 and std::stoi cannot overflow an int.
int Nombre(int ALigne, const std::string& A) {
  if (A.empty() || A.size() > 7 || !std::all_of(A.begin(), A.end(), [](char C) { return C >= '0' && C <= '9'; }))
    Erreur(ALigne, "'" + A + "' is not a size");
  return std::stoi(A);
}

namespace {

TVersion Version(int ALigne, const std::string& A) {
  TVersion R;
  std::string Partie;
  std::istringstream S(A);
  // Splits on the dots: "8.12" gives {8, 12}. An empty piece, as in "8..1", reaches Nombre as an
  // empty string and is refused there.
  while (std::getline(S, Partie, '.')) {
    const int N = Nombre(ALigne, Partie);
    // Nombre lets through up to seven digits, so the one-byte limit has to be tested here: 255
    // passes, 256 does not.
    if (N > 255) Erreur(ALigne, "version '" + A + "': each number is one byte");
    R.push_back(N);
  }
  // The count is checked once the whole text is split. An empty text gives no piece at all and is
  // caught here rather than by Nombre.
  if (R.empty() || R.size() > 4) Erreur(ALigne, "'" + A + "' is not a version (one to four numbers)");
  return R;
}

}  // namespace

std::string Produit(int ALigne, const std::string& A) {
  // A product name must be added here before an 'apparition' or a layout's 'produit' can use it.
  // The name comes back unchanged, so callers can check and assign in one expression.
  static const std::set<std::string> Connus = {"PQV_DORVAN", "PQV_KRT", "PQV_VELTRAC", "PQV_ZQ"};
  if (!Connus.count(A)) Erreur(ALigne, "unknown product '" + A + "'");
  return A;
}

// Folder that the paths of 'importe' and 'copies-vers' are joined to. It has to be set before a
// schema using them is read; while it is empty, those paths are resolved from the current
// directory.
std::filesystem::path GRacine;

namespace {

// Another table's schema a statement AMot names by its path from the top of the tree (which
// names no other schema in turn).
TSchema SchemaNomme(const std::vector<std::string>& AMots, int ALigne, const std::string& AMot) {
  // Counts the nested readings in progress. It is static because the nested Lire comes back here
  // through the table of statements, whose routines have no parameter to carry a depth.
  static int Profondeur = 0;
  if (AMots.size() != 2) Erreur(ALigne, "'" + AMot + "' takes a schema");
  const std::string& Chemin = AMots[1];
  // Any ".." is refused, even inside a file name, and so is a leading slash, which would make the
  // join below drop GRacine. The extension must be exactly ".schema".
  if (Chemin.find("..") != std::string::npos || Chemin[0] == '/' || std::filesystem::path(Chemin).extension() != ".schema")
    Erreur(ALigne, "'" + AMot + "' takes the path of a .schema file from the top of the tree");
  // Both 'importe' and 'copies-vers' come through here, so a schema being read for one of them can
  // use neither. This also stops two schemas that name each other from recursing without end.
  if (Profondeur > 0) Erreur(ALigne, "an imported schema imports no other");
  std::ifstream Entree(GRacine / Chemin, std::ios::binary);
  if (!Entree) Erreur(ALigne, "cannot read the schema '" + Chemin + "'");
  TSchema Importe;
  ++Profondeur;
  try {
    Importe = Lire(Entree);
  } catch (const TErreurSchema& E) {
    // The depth goes down before the error is raised again, since Erreur leaves the function;
    // otherwise later imports in the same process would be refused as nested.
    --Profondeur;
    Erreur(ALigne, Chemin + ":" + std::to_string(E.Ligne) + ": " + E.Message);
  }
  --Profondeur;
  return Importe;
}

// 'importe <schema>': the records another table's schema declares, known to this schema's
// references and indexes and not written with it (its header, by 'inclut', gives them).
void Importer(TSchema& S, const std::vector<std::string>& AMots, int ALigne) {
  // Reads the other schema completely, so an error anywhere in it stops the import, though its
  // records are all that is kept from it.
  const TSchema Importe = SchemaNomme(AMots, ALigne, "importe");
  for (const TEnregistrement& E : Importe.Enregistrements) {
    // The search ends before the push_back below, which may move the vector's elements. Records
    // imported earlier are in the same list, so two imports giving the same record name clash as
    // well.
    for (const TEnregistrement& D : S.Enregistrements)
      if (D.Nom == E.Nom) Erreur(ALigne, "record " + E.Nom + " declared twice");
    S.Enregistrements.push_back(E);
    // No entry is added to OrdreXi, unlike for a record declared here. Appending at the end also
    // keeps the positions OrdreXi already holds correct.
    S.Enregistrements.back().Importe = true;
  }
}

// A field a reference names: <field> or <record field>.<field>.
std::string CheminChamp(int ALigne, const std::string& A, const char* AQuoi) {
  // Only the first dot splits. "Adresse.Ville" is tested as "Adresse" and "Ville"; without a dot,
  // Point is npos and substr(0, npos) tests the whole text.
  const size_t Point = A.find('.');
  if (!EstIdentifiant(A.substr(0, Point)) || (Point != std::string::npos && !EstIdentifiant(A.substr(Point + 1))))
    Erreur(ALigne, std::string(AQuoi) + " '" + A + "' is not an identifier or <record field>.<field>");
  return A;
}

// 'reference <Field> genre <GenreField> [obligatoire]': the table is the one the base's genre map
// gives the genre field's value; both fields of the record, or both of one record field.
TReference LireReferenceParGenre(const std::vector<std::string>& AMots, int ALigne) {
  // The caller has already seen 'genre' as the third word, so the count is what remains to check:
  // four words, or five when the last is 'obligatoire'.
  if (AMots.size() < 4 || AMots.size() > 5 || (AMots.size() == 5 && AMots[4] != "obligatoire"))
    Erreur(ALigne, "'reference <Field> genre <GenreField>' takes 'obligatoire' or nothing after");
  // The table name stays empty: a reference by genre is told from a plain one by its Genre field,
  // filled on the next line.
  TReference R{CheminChamp(ALigne, AMots[1], "field name"), "", "", AMots.size() == 5, ALigne, ""};
  R.Genre = CheminChamp(ALigne, AMots[3], "genre field");
  // Gives what stands before the dot, or an empty string without one. "Ligne.Article" with
  // "Ligne.Genre" agree on "Ligne"; "Article" with "Ligne.Genre" compare "" to "Ligne" and are
  // refused.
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
    // 0 stands for 'aucun' and 2 for 'non-unique'. VerifierFinLecture takes any value other than 1
    // as the sign that an 'ident' line was read, so 1 must remain the value of a schema without
    // one.
    S.ModeIdent = M[1] == "aucun" ? 0 : 2;
    return;
  }
  if (!S.EnregistrementDe.empty()) Erreur(L, "a second 'enregistrement-de'");
  // Covers fields, records, aliases and enumerations read before this line. For those that come
  // after it, LireChamp refuses the fields and VerifierFinLecture tests OrdreXi again.
  if (!S.Champs.empty() || !S.OrdreXi.empty()) Erreur(L, "a table holding another schema's record declares no record of its own");
  // A schema's file name beside this one, without its extension.
  if (!std::all_of(M[1].begin(), M[1].end(), [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_' || C == '-'; }))
    Erreur(L, "'enregistrement-de' takes the name of a schema beside this one");
  // Only the name is kept here; AdopterEnregistrement opens the file later. The characters allowed
  // above include neither dot nor slash, so the name cannot lead to another folder.
  S.EnregistrementDe = M[1];
  S.LigneEnregistrementDe = L;
}

// The reading of one schema: the schema being built, the block the lines belong to (a record's
// fields, a stored record's, a group's) or the layout the layout lines complete.
struct TLecture {
  // The pointers below lead into this object's own containers, so they hold only while the vector
  // concerned does not grow. The reading order ensures it: an open block accepts no statement that
  // would add to its vector.
  TSchema S;
  // Set by LireLayout and put back to null by Lire at the first line that cannot belong to a
  // layout. Unlike the blocks, a layout has no 'fin'.
  TLayout* Layout = nullptr;
  // At most one of this pointer and the next two is set at a time, since an open block refuses the
  // statements that open another. LireFin clears them, and one still set at the end means a
  // missing 'fin'.
  TEnregistrement* Enregistrement = nullptr;
  TEnregistrementStocke* Stocke = nullptr;
  std::vector<TChampLayout>* Groupe = nullptr;
  // Line of 'base-stockee', 0 when there is none. It is kept for the check at the end, because the
  // 'stocke' line it depends on may come later.
  int BaseStockeeLigne = 0;
};

// One statement's reading: its words and line.
using TLecteurInstruction = void (*)(TLecture&, const std::vector<std::string>&, int);

// Words that cannot name a stored field. Without this list a three-word line such as 'champ Nom
// TNom' would have the shape of a stored field's line and be taken for one by LigneDeChamp.
const std::set<std::string>& MotsCles() {
  static const std::set<std::string> LMots = {"table", "inclut", "alias", "enregistrement", "fin", "lien", "champ",
                                              "reference", "index", "stocke", "apparition", "layout",
                                              "enregistrement-stocke", "tableau", "inclut-stocke", "groupe",
                                              "base-stockee", "famille", "enumeration", "importe",
                                              "enregistrement-de", "ident", "origines", "interdit",
                                              "stocke-ecole", "fabrique"};
  return LMots;
}

// '<Field> <StoredType> <size>': a stored field's line (of a stored record, a group, a layout).
bool LigneDeChamp(const std::vector<std::string>& M) { return !MotsCles().count(M[0]) && EstIdentifiant(M[0]) && M.size() == 3; }

// The names a 'calcule' or 'blocs' line lists, after the statement.
void LireNomsChamps(std::vector<TChampLayout>& ADestination, const std::vector<std::string>& M, int L) {
  if (M.size() < 2) Erreur(L, "'" + M[0] + "' takes one field or more");
  // Only the name and the line carry meaning in these entries; the type is empty and the size 0.
  // The same element type is reused so that stored fields and listed names share one structure.
  for (size_t I = 1; I < M.size(); ++I) ADestination.push_back({Identifiant(L, M[I], "field name"), "", 0, false, L});
}

// A line inside a stored record ('enregistrement-stocke') or a group: true when it was one.
bool LireDansBloc(TLecture& R, const std::vector<std::string>& M, int L) {
  // Runs before the table of statements, so an open stored record or group sees its lines first.
  // Records are not handled here: their lines are 'champ' statements, which go through the table.
  const std::string& K = M[0];
  if (R.Stocke && K == "+") {
    if (M.size() != 2) Erreur(L, "'+' takes a group");
    auto I = R.S.Groupes.find(M[1]);
    if (I == R.S.Groupes.end()) Erreur(L, "unknown group '" + M[1] + "'");
    // The group's fields are copied in at this point, so the order of lines is the order of
    // fields. The group must be declared earlier, and the copied fields keep the line numbers of
    // its declaration.
    R.Stocke->Champs.insert(R.Stocke->Champs.end(), I->second.begin(), I->second.end());
    return true;
  }
  if (R.Stocke && K == "calcule") {
    if (R.Stocke->Copies.empty()) Erreur(L, "'calcule' in stored record " + R.Stocke->Type + ", which has no 'copies'");
    LireNomsChamps(R.Stocke->Calcules, M, L);
    return true;
  }
  // While a block is open, each line but 'fin' must be a field, so a forgotten 'fin' shows at the
  // next statement. A '+' inside a group ends here too and is refused: groups do not nest.
  if ((R.Stocke || R.Groupe) && K != "fin") {
    if (!LigneDeChamp(M)) Erreur(L, "'<Field> <StoredType> <size>' or 'fin' expected");
    (R.Stocke ? R.Stocke->Champs : *R.Groupe).push_back({K, M[1], Nombre(L, M[2]), false, L});
    return true;
  }
  // Reached outside these blocks, and on 'fin', which is left to LireFin through the table of
  // statements.
  return false;
}

void LireFin(TLecture& R, const std::vector<std::string>& M, int L) {
  if (!R.Enregistrement && !R.Stocke && !R.Groupe) Erreur(L, "'fin' without a record");
  // An empty group must not get through: LireGroupe recognises a group declared twice by its
  // having fields already.
  if (R.Groupe && R.Groupe->empty()) Erreur(L, "a group without fields");
  R.Groupe = nullptr;
  if (M.size() > 1) Erreur(L, "'fin' takes nothing");
  if (R.Enregistrement && R.Enregistrement->Champs.empty()) Erreur(L, "a record without fields");
  if (R.Stocke && R.Stocke->Champs.empty()) Erreur(L, "a stored record without fields");
  // Clearing the pointers is what closes the block: the next lines are read as ordinary statements
  // again, and VerifierFinLecture finds nothing left open.
  R.Enregistrement = nullptr;
  R.Stocke = nullptr;
}

void LireEnregistrement(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Champs.empty() || !S.Layouts.empty()) Erreur(L, "records come before the table's fields");
  if (M.size() != 2) Erreur(L, "'enregistrement' takes a name");
  S.Enregistrements.push_back({Identifiant(L, M[1], "record name"), {}, L});
  // OrdreXi keeps the order of declaration across three separate vectors: 'e' for a record, 'a'
  // for an alias, 'n' for an enumeration, with the position in its vector. A position stays right
  // when the vector grows, a pointer would not.
  S.OrdreXi.emplace_back('e', S.Enregistrements.size() - 1);
  // Taken after the push_back, which may have moved the elements. The pointer lasts until 'fin',
  // as no record can be added before that.
  R.Enregistrement = &S.Enregistrements.back();
}

void LireAlias(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Champs.empty()) Erreur(L, "aliases come before the table's fields");
  TAlias A{Identifiant(L, Argument(M, 1, L), "alias"), "", -1, L};
  size_t Fin = M.size();
  // The size is read from the end, because a type may be several words. 'alias TCode unsigned char
  // taille 1' has six words: Fin goes from 6 to 4 and the type is "unsigned char". With fewer than
  // five words, 'taille' is part of the type's text.
  if (Fin >= 5 && M[Fin - 2] == "taille") A.Taille = Nombre(L, M[Fin - 1]), Fin -= 2;
  // The words are joined by single spaces, whatever spacing the schema had.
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
  // Both bounds are included: 256 values pass, 257 do not.
  if (E.Valeurs.empty() || E.Valeurs.size() > 256) Erreur(L, "an enumeration takes 1 to 256 values");
  S.Enumerations.push_back(E);
  S.OrdreXi.emplace_back('n', S.Enumerations.size() - 1);
}

void LireLien(TLecture& R, const std::vector<std::string>& M, int L) {
  // Either three words, or five with 'entete' as the fourth; four words are refused, so 'entete'
  // cannot stand without its path.
  if (M.size() != 3 && !(M.size() == 5 && M[3] == "entete"))
    Erreur(L, "'lien' takes a member, a table class and 'entete <path>' or nothing");
  TLien Lien{Identifiant(L, M[1], "member"), Identifiant(L, M[2], "table class"), M.size() == 5 ? M[4] : "", L};
  if (Lien.Membre.size() < 2 || Lien.Membre[0] != 'F') Erreur(L, "a link's member is named F...");
  // rfind with position 0 can match only at the start of the text, so this is a prefix test:
  // "TXiClient" passes, "MonTXi" does not. The other TXi and TNet checks work the same way.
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
    // 'copies' takes every word to the end of the line, so 'aligne' written after it would be read
    // as a record field's name.
    for (++I; I < M.size(); ++I) E.Copies.push_back(Identifiant(L, M[I], "record field"));
  }
  if (I < M.size()) Erreur(L, "'enregistrement-stocke' takes a type, a size, then 'aligne' and 'copies <RecordField>...' or nothing");
  R.S.EnregistrementsStockes.push_back(E);
  // OrdreNet plays for stored records ('s') and arrays ('t') the part OrdreXi plays for the record
  // side: one order of declaration over two vectors.
  R.S.OrdreNet.emplace_back('s', R.S.EnregistrementsStockes.size() - 1);
  R.Stocke = &R.S.EnregistrementsStockes.back();
}

void LireGroupe(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 2) Erreur(L, "'groupe' takes a name");
  // The index operator creates the group when the name is new and finds the existing one
  // otherwise; the next line tells the two apart by whether it already has fields.
  R.Groupe = &R.S.Groupes[Identifiant(L, M[1], "group")];
  if (!R.Groupe->empty()) Erreur(L, "group '" + M[1] + "' declared twice");
}

void LireTableau(TLecture& R, const std::vector<std::string>& M, int L) {
  if (M.size() != 4 && !(M.size() == 6 && M[4] == "indexe"))
    Erreur(L, "'tableau' takes a type, an element type, a count and 'indexe <Enum>' or nothing");
  // The enumeration stays empty for an array without 'indexe', which is how the two forms are told
  // apart afterwards.
  R.S.Tableaux.push_back({Identifiant(L, M[1], "array type"), Identifiant(L, M[2], "element type"),
                          M.size() == 6 ? Identifiant(L, M[5], "enumeration") : "", Nombre(L, M[3]), L});
  R.S.OrdreNet.emplace_back('t', R.S.Tableaux.size() - 1);
}

void LireNomTable(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Nom.empty()) Erreur(L, "a second 'table'");
  S.Nom = Identifiant(L, Argument(M, 1, L), "table name");
  if (M.size() > 3 || (M.size() == 3 && M[2] != "sans-regles")) Erreur(L, "'table' takes a name, then 'sans-regles' or nothing");
  // The word count is enough here: three words passed the line above only if the third was
  // 'sans-regles'.
  S.SansRegles = M.size() == 3;
}

// A header path from the top of the tree: no quote, no "..", not absolute.
bool CheminDansArbre(const std::string& A) { return A.find('"') == std::string::npos && A.find("..") == std::string::npos && A[0] != '/'; }

// 'fabrique <TXiClass>' or 'fabrique dans <folder>': the school base's factory of the table.
void LireFabrique(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  // The line number doubles as the mark that the statement was read, 0 meaning not yet. It is
  // needed because the two forms fill different fields.
  if (S.LigneFabrique) Erreur(L, "a second 'fabrique'");
  S.LigneFabrique = L;
  if (M.size() == 3 && M[1] == "dans") {
    // The folder must go below school/tables: "school/tables/" itself has the right prefix but is
    // refused for its final slash.
    if (!CheminDansArbre(M[2]) || M[2].back() == '/' || M[2].rfind("school/tables/", 0) != 0)
      Erreur(L, "'fabrique dans' takes a folder of the school base's tables, school/tables/...");
    S.DossierFabrique = M[2];
    return;
  }
  if (M.size() != 2) Erreur(L, "'fabrique' takes a table class or 'dans <folder>'");
  S.ClasseFabrique = Identifiant(L, M[1], "table class");
  // For a table named Client, "TXiClient" is refused. S.Nom is known at this point because Lire
  // demands 'table' as the first statement.
  if (S.ClasseFabrique.rfind("TXi", 0) != 0 || S.ClasseFabrique == "TXi" + S.Nom)
    Erreur(L, "'fabrique' takes a table class TXi... other than the table's own");
}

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
  // Serves both 'inclut' and 'inclut-stocke'; the first word chooses the list that receives the
  // path.
  const std::string& Chemin = Argument(M, 1, L);
  if (M.size() > 2 || !CheminDansArbre(Chemin)) Erreur(L, "'" + M[0] + "' takes a path from the top of the tree");
  (M[0] == "inclut" ? R.S.Inclusions : R.S.InclusionsNet).push_back(Chemin);
}

void LireChamp(TLecture& R, const std::vector<std::string>& M, int L) {
  TSchema& S = R.S;
  if (!S.Layouts.empty()) Erreur(L, "fields come before the layouts");
  // Completes the check of LireTable for fields written after 'enregistrement-de', including those
  // of a record opened after it.
  if (!S.EnregistrementDe.empty()) Erreur(L, "the record is the one of " + S.EnregistrementDe);
  TChamp C{Identifiant(L, Argument(M, 1, L), "field name"), Argument(M, 2, L), -1, false, L, "", ""};
  for (size_t I = 3; I < M.size(); ++I) {
    if (M[I] == "memoire") C.Memoire = true;
    else if (M[I] == "taille") C.Taille = Nombre(L, Argument(M, ++I, L));
    else if (M[I] == "lu" && C.Memoire) C.ValeurLue = Identifiant(L, Argument(M, ++I, L), "value read");
    else if (M[I] == "defaut") C.Defaut = ValeurLitterale(L, Argument(M, ++I, L));
    else Erreur(L, "unknown word '" + M[I] + "' in a field");
  }
  // The same statement serves an open record and the table itself. Duplicates are looked for in
  // the chosen list only, so a record and the table may both have a field of the same name.
  std::vector<TChamp>& Champs = R.Enregistrement ? R.Enregistrement->Champs : S.Champs;
  for (const TChamp& D : Champs)
    if (D.Nom == C.Nom) Erreur(L, "field '" + C.Nom + "' declared twice");
  Champs.push_back(C);
}

void LireReference(TLecture& R, const std::vector<std::string>& M, int L) {
  // The third word selects the form, so a plain reference cannot name a table called 'genre'.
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
  // The field is not looked up here, so a reference may stand before the field it names.
  R.S.References.push_back(X);
}

void LireIndex(TLecture& R, const std::vector<std::string>& M, int L) {
  TIndex X{Identifiant(L, Argument(M, 1, L), "index name"), "", "", false, {}, L, "", ""};
  // Any word that is not an option is taken as a field, at whatever place. 'index ParCode Code
  // unique cherche Trouver' gives the single field Code, Unique set and Cherche "Trouver".
  for (size_t I = 2; I < M.size(); ++I) {
    if (M[I] == "unique") X.Unique = true;
    else if (M[I] == "filtre") X.Filtre = Identifiant(L, Argument(M, ++I, L), "filter");
    else if (M[I] == "par") X.Par = Identifiant(L, Argument(M, ++I, L), "function");
    else if (M[I] == "liste") X.Liste = Identifiant(L, Argument(M, ++I, L), "query");
    else if (M[I] == "cherche") X.Cherche = Identifiant(L, Argument(M, ++I, L), "query");
    else X.Champs.push_back(M[I]);
  }
  // The checks wait for the end of the line because the options come in any order: 'cherche' may
  // be read before 'unique'.
  if (X.Champs.empty()) Erreur(L, "index '" + X.Nom + "' without fields");
  if (!X.Par.empty() && (X.Unique || !X.Filtre.empty())) Erreur(L, "an index made 'par' a function takes neither 'unique' nor 'filtre'");
  // Fields are stored as written, so a dotted one is possible in an index; 'liste' rules it out
  // for the first field and 'cherche' below for all of them.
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
  // A stored name also opens the way to the layouts, which LireLayout refuses until it is set.
  S.NomStocke = Identifiant(L, Argument(M, 1, L), "stored name");
  for (size_t I = 2; I < M.size(); ++I) {
    if (M[I] == "fichier") {
      // The dot is kept in the extension, and at least one character must follow it. The test
      // below takes unsigned char so that bytes above 127 do not reach isalnum as negative values.
      S.Extension = Argument(M, ++I, L);
      // Letters and digits: the teachers of internships have ".033".
      if (S.Extension.size() < 2 || S.Extension[0] != '.' ||
          !std::all_of(S.Extension.begin() + 1, S.Extension.end(), [](unsigned char C) { return std::isalnum(C); }))
        Erreur(L, "'fichier' takes an extension such as .ELE");
    } else if (M[I] == "instanciateur" && Argument(M, I + 1, L) == "propre") {
      S.InstanciateurPropre = true;
      // The condition looked at the next word without advancing, so 'propre' is skipped here;
      // otherwise the loop would reject it as unknown.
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
    // insert reports false in 'second' when the word is already in the set, which is how a
    // repeated word is found.
    if (!S.Gestionnaire.insert(M[I]).second) Erreur(L, "'" + M[I] + "' twice");
  }
  // 'systeme' and 'predefinis' may stand together, but 'propre' must be alone. The test comes
  // after the loop, so it holds whatever the order of the words.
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
  // "*" bypasses Produit, which would refuse it as unknown. The pairs are kept in the order of the
  // lines.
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
    // In this chain Dastrel has three states: 1, 0, and a negative value when neither word is
    // given, which VerifierOptionsLayout reads as no condition. 'conversion par' skips two words,
    // its own 'par' and the function. 'apres-table-erreurs' fills the same field as 'apres-table'
    // and adds a flag.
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
  // A condition is a product, 'dastrel' or 'nondastrel', 'depuis' or 'avant'; 'sinon' needs at
  // least one of them.
  if (Y.Sinon && (Y.Ancien || (Y.Produit.empty() && Y.Dastrel < 0 && !Y.Depuis && !Y.Avant)))
    Erreur(L, "'sinon' takes a layout with conditions, not 'ancien'");
  if (Y.Ancien && (!Y.Produit.empty() || Y.Dastrel >= 0 || Y.Depuis || Y.Avant || Y.ConversionPropre))
    Erreur(L, "an 'ancien' layout is picked and converted by its stored unit: no conditions, no 'conversion propre'");
  // This can be decided at once, as LireLayout has already required the 'stocke' line that carries
  // 'sans-instanciateur'.
  if (Y.Ancien && !S.SansInstanciateur) Erreur(L, "an 'ancien' layout needs 'stocke ... sans-instanciateur'");
  if (Y.SuppressionClient && (Y.ApresLecture || Y.Courant() || Y.Ancien))
    Erreur(L, "'suppression-client' takes an older layout that is not 'ancien', without 'apres-lecture'");
  if (Y.Copies && !Y.ConversionPropre && Y.ConversionPar.empty() && !Y.Ancien)
    Erreur(L, "'copies' takes a layout whose conversion the unit writes ('conversion propre' or 'conversion par')");
  // With both bounds given, 'depuis' must be strictly below 'avant': two equal versions are
  // refused as well.
  if (Y.Depuis && Y.Avant && !(*Y.Depuis < *Y.Avant)) Erreur(L, "empty version range");
  // Y must not be in the list yet, or it would be found as its own duplicate; LireLayout therefore
  // checks before it adds.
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
  // Set after the push_back, this is what lets the following lines complete the layout, until Lire
  // clears it.
  R.Layout = &S.Layouts.back();
}

void LireCopiesVers(TLayout& Y, const std::vector<std::string>& M, int L) {
  if (!Y.Copies) Erreur(L, "'copies-vers' in layout " + Y.Classe + ", which has no 'copies'");
  const TSchema Autre = SchemaNomme(M, L, "copies-vers");
  // SchemaNomme reads the schema without adopting another's record, so one that holds
  // 'enregistrement-de' would have no fields to copy to.
  if (!Autre.EnregistrementDe.empty()) Erreur(L, "'copies-vers' takes a schema declaring its own record");
  TLayout::TCopieVers V{M[1], TypeEnregistrement(Autre), Autre.Champs, {}, L};
  // Types are turned into their text while Autre is at hand: it gives the names their meaning and
  // is gone when the function returns. V keeps copies only.
  for (TChamp& C : V.Champs) C.Type = TexteCpp(Autre, C.Type);
  for (const TReference& X : Autre.References) V.References.push_back(X.Champ);
  // The comparison is on the record's type, not on the path, so two paths leading to the same type
  // are refused too.
  for (const TLayout::TCopieVers& W : Y.CopiesVers)
    if (W.Type == V.Type) Erreur(L, "layout " + Y.Classe + ": 'copies-vers' " + V.Type + " twice");
  Y.CopiesVers.push_back(V);
}

// A line completing the layout just declared ('+', 'calcule', 'blocs', 'copies-vers', '-', a
// stored field): true when it was one.
bool LireDansLayout(TLecture& R, const std::vector<std::string>& M, int L) {
  // Reached for first words absent from the table of statements. Without a current layout the line
  // cannot be placed, and Lire reports it as unknown.
  if (!R.Layout) return false;
  TLayout& Y = *R.Layout;
  const std::string& K = M[0];
  if (K == "+") {
    if (!Y.Liste || M.size() != 2) Erreur(L, "'+ <group>' in a layout with its own field list");
    auto I = R.S.Groupes.find(M[1]);
    if (I == R.S.Groupes.end()) Erreur(L, "unknown group '" + M[1] + "'");
    // For a layout with 'liste', Differences holds its whole list of fields; otherwise it holds
    // changes, where the flag set to true marks a field taken away by '-'.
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
  // Routines working on the schema alone are wrapped in lambdas without capture, which convert to
  // the common function pointer type. The words '+', '-', 'calcule', 'blocs' and 'copies-vers' are
  // left out on purpose of the order in Lire: they must fall through to LireDansLayout.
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
      {"fabrique", LireFabrique},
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

}  // namespace

TSchema Lire(std::istream& AEntree) {
  // Lines go through three stages: the open stored record or group, the table of statements, then
  // the current layout. The order matters, because the same three-word line is a field in a block
  // or a layout and has no meaning elsewhere.
  TLecture R;
  std::vector<std::string> M;
  for (int L = 0; LireInstruction(AEntree, L, M);) {
    const std::string& K = M[0];
    // Later routines may then rely on S.Nom, as LireFabrique does. An input with no statement
    // never gets here and is caught by VerifierFinLecture.
    if (K != "table" && R.S.Nom.empty()) Erreur(L, "the schema starts with 'table <Name>'");
    if (LireDansBloc(R, M, L)) continue;
    // A record accepts nothing else, which also protects R.Enregistrement: an 'importe' here would
    // add to the vector it points into.
    if (R.Enregistrement && K != "champ" && K != "fin") Erreur(L, "'champ' or 'fin' expected in a record");
    // A line of another statement ends the layout's lines.
    if (K != "-" && K != "+" && K != "calcule" && K != "blocs" && K != "copies-vers" && !LigneDeChamp(M)) R.Layout = nullptr;
    if (auto I = Instructions().find(K); I != Instructions().end()) I->second(R, M, L);
    else if (!LireDansLayout(R, M, L)) Erreur(L, "unknown statement '" + K + "'");
  }
  VerifierFinLecture(R);
  // R.S is a member of a local object, so it would be copied on return without the explicit move.
  return std::move(R.S);
}

// To be called after Lire, which notes the name but does not open that schema. It changes nothing
// for a table that declares its own record.
void AdopterEnregistrement(TSchema& S, const std::filesystem::path& ASchema) {
  if (S.EnregistrementDe.empty()) return;
  // The file is looked for in the folder of the schema itself, not under GRacine as for 'importe'.
  std::ifstream Entree(ASchema.parent_path() / (S.EnregistrementDe + ".schema"), std::ios::binary);
  if (!Entree) Erreur(S.LigneEnregistrementDe, "no schema " + S.EnregistrementDe + ".schema beside this one");
  TSchema Autre;
  try {
    // Lire is called directly, without raising the depth of SchemaNomme, so the schema read here
    // may have its own 'importe' lines.
    Autre = Lire(Entree);
  } catch (const TErreurSchema& E) {
    Erreur(S.LigneEnregistrementDe, S.EnregistrementDe + ".schema:" + std::to_string(E.Ligne) + ": " + E.Message);
  }
  // Adoption goes one level only: the other schema must declare the fields itself, as its own
  // 'enregistrement-de' would not be followed.
  if (!Autre.EnregistrementDe.empty()) Erreur(S.LigneEnregistrementDe, S.EnregistrementDe + " holds another schema's record");
  // The record takes the other table's name, and its declarations replace those of S. OrdreXi is
  // not taken over: it stays empty, as VerifierFinLecture required.
  S.NomEnregistrement = Autre.Nom;
  S.Champs = Autre.Champs;
  S.Alias = Autre.Alias;
  S.Enumerations = Autre.Enumerations;
  S.Enregistrements = Autre.Enregistrements;
}

}  // namespace qv_schemas
