// SQLite tables generated from the records' field descriptions, for the benchmarks that write
// the same rows as the engine's tables: one column per leaf field, the article number as the row
// id, the indexes from the table's comparison indexes, a record bound to the insert of its row.
#pragma once

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/AideBanc.h"
#include "core/base/Chaines.h"
#include "core/systeme/ChiffrementChaine.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tables/ChampsRTTI.h"
#include "tables/IndexXi.h"

namespace qv::banc {

// dechiffrer(ciphered string): its text (a ciphered string's bytes hold a seed, so that equal
// texts differ in bytes); the indexes on a ciphered login compare it so.
inline void DechiffrerSql(sqlite3_context* AContexte, int, sqlite3_value** AValeurs) {
  const String Texte = DechiffrerChaine(sqlite3_value_blob(AValeurs[0]), sqlite3_value_bytes(AValeurs[0]));
  sqlite3_result_text16(AContexte, Texte.data(), static_cast<int>(Texte.size() * 2), SQLITE_TRANSIENT);
}

// A file opened as these benchmarks compare it: UTF-16 text (the records' own; a new file only),
// WAL mode with every commit forced to disk (synchronous=FULL), the engine's text order as the
// collation "FR" of the text columns, and the function dechiffrer.
inline sqlite3* OuvrirSqliteTables(const std::string& AFichier) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite : ouverture de " + AFichier);
  Executer(Base, "PRAGMA encoding='UTF-16le'");  // before anything is written
  Executer(Base, "PRAGMA journal_mode=WAL");
  Executer(Base, "PRAGMA synchronous=FULL");
  if (sqlite3_create_collation(Base, "FR", SQLITE_UTF16_ALIGNED, nullptr, &CollationFr) != SQLITE_OK)
    Echec("SQLite : collation");
  if (sqlite3_create_function(Base, "dechiffrer", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, &DechiffrerSql,
                              nullptr, nullptr) != SQLITE_OK)
    Echec("SQLite : fonction dechiffrer");
  return Base;
}

// A 64-bit FNV-1a hash, fed field by field.
struct TEmpreinte {
  uint64_t Valeur = 14695981039346656037ull;
  void Ajouter(const void* AOctets, size_t ANombre) {
    for (size_t I = 0; I < ANombre; ++I) Valeur = (Valeur ^ static_cast<const Byte*>(AOctets)[I]) * 1099511628211ull;
  }
};

// One table of SQLite for one record type: the article number as the row id, then one column per
// leaf of the record's field descriptions (a field that has neither sub-fields nor elements).
class TTableSqlite {
 public:
  enum TGenreColonne { gcEntier, gcEntierSigne, gcReel, gcSimple, gcTexte, gcOctets };
  struct TColonne {
    const TInfoChamp* Champ;
    TGenreColonne Genre;
  };

  // AHorsTable: the record's fields that get no column (an object held in memory only, whose
  // bytes mean nothing outside the process).
  TTableSqlite(std::string ANom, const TInfoType* AType, const std::set<String>& AHorsTable = {})
      : FNom(std::move(ANom)), FInfos(AType) {
    std::set<const TInfoChamp*> Parents;
    for (const TInfoChamp* C : FInfos.GetListeChamps())
      if (C->FParent) Parents.insert(C->FParent);
    for (const TInfoChamp* C : FInfos.GetListeChamps())
      if (!Parents.count(C) && !AHorsTable.count(C->FNomChamp)) FColonnes.push_back({C, Genre(*C)});
  }

  size_t NombreColonnes() const { return FColonnes.size(); }
  // The parameter of the insert that binds the field of that path (the row id is 1); 0 when the
  // field has no column.
  int RangColonne(const String& AChamp) const {
    for (size_t I = 0; I < FColonnes.size(); ++I)
      if (FColonnes[I].Champ->FNomChamp == AChamp) return static_cast<int>(I) + 2;
    return 0;
  }

  std::string Creation() const {
    std::string R = "CREATE TABLE " + FNom + "(Numero INTEGER PRIMARY KEY";
    static const char* Types[] = {" INTEGER", " INTEGER", " REAL", " REAL", " TEXT COLLATE FR", " BLOB"};
    for (const TColonne& C : FColonnes) R += ", " + NomColonne(C.Champ) + Types[C.Genre];
    return R + ")";
  }
  std::string Insertion() const {
    std::string R = "INSERT INTO " + FNom + " VALUES (?";
    for (size_t I = 0; I < FColonnes.size(); ++I) R += ", ?";
    return R + ")";
  }
  std::string Lecture() const { return "SELECT * FROM " + FNom; }

  // One CREATE INDEX per comparison index of the table, on the columns of its key fields (a record
  // key field: all its columns), in its order and directions. A filtered index takes the WHERE
  // clause AFiltres gives for its first key field, unique when the filter indexes as unique. An
  // index that compares by a function of its own, without key fields, has no columns: left out
  // with ASansChampsOmis, a failure otherwise.
  std::vector<std::string> Index(const TXi_& ATable, const std::map<String, std::string>& AFiltres,
                                 bool ASansChampsOmis = false) const {
    std::vector<std::string> R;
    for (const THookXi* Hook : ATable.Hooks()) {
      const auto* Index = dynamic_cast<const TIndexComparaison_*>(Hook);
      if (!Index) continue;
      if (!Index->Comparateur()) {
        if (ASansChampsOmis) continue;
        Echec(FNom + " : index sans champs de clé");
      }
      std::string Colonnes, Filtre;
      for (const TComparateurChamps::TEntree& E : Index->Comparateur()->Entrees())
        for (const TColonne& C : FColonnes)
          if (EstColonneDe(C.Champ->FNomChamp, E.FChamp->FNomChamp)) {
            // A ciphered string compares deciphered, in the engine's text order.
            const std::string Cle = EstChaineChiffree(E.FChamp->FTypeInfo)
                                        ? "dechiffrer(" + NomColonne(C.Champ) + ") COLLATE FR"
                                        : NomColonne(C.Champ);
            Colonnes += (Colonnes.empty() ? "" : ", ") + Cle + (E.FDescendant ? " DESC" : "");
          }
      if (Index->Filtre()) {
        const auto I = AFiltres.find(Index->Comparateur()->Entrees().front().FChamp->FNomChamp);
        if (I == AFiltres.end()) Echec(FNom + " : index filtré sans clause WHERE");
        Filtre = " WHERE " + I->second;
      }
      R.push_back(std::string("CREATE ") + (Index->EstUnique() ? "UNIQUE " : "") + "INDEX " + FNom + "_" +
                  std::to_string(R.size()) + " ON " + FNom + "(" + Colonnes + ")" + Filtre);
    }
    return R;
  }

  void Lier(sqlite3_stmt* AInstruction, Cardinal ANumero, const void* AEnregistrement) const {
    sqlite3_bind_int64(AInstruction, 1, ANumero);
    int Rang = 2;
    for (const TColonne& C : FColonnes) {
      const void* V = C.Champ->Valeur(AEnregistrement);
      switch (C.Genre) {
        case gcEntier: case gcEntierSigne: sqlite3_bind_int64(AInstruction, Rang, LireEntier(C, V)); break;
        case gcReel: sqlite3_bind_double(AInstruction, Rang, *static_cast<const Double*>(V)); break;
        case gcSimple: sqlite3_bind_double(AInstruction, Rang, *static_cast<const Single*>(V)); break;
        case gcTexte: {
          const String& T = *static_cast<const String*>(V);
          sqlite3_bind_text16(AInstruction, Rang, T.data(), static_cast<int>(T.size() * 2), SQLITE_STATIC);
          break;
        }
        case gcOctets: sqlite3_bind_blob(AInstruction, Rang, V, C.Champ->FSize, SQLITE_STATIC); break;
      }
      ++Rang;
    }
  }

  // The row read into the record; its article number.
  Cardinal Lire(sqlite3_stmt* AInstruction, void* AEnregistrement) const {
    int Rang = 1;
    for (const TColonne& C : FColonnes) {
      void* V = C.Champ->Valeur(AEnregistrement);
      switch (C.Genre) {
        case gcEntier: case gcEntierSigne: {
          const sqlite3_int64 E = sqlite3_column_int64(AInstruction, Rang);
          std::memcpy(V, &E, static_cast<size_t>(C.Champ->FSize));
          break;
        }
        case gcReel: *static_cast<Double*>(V) = sqlite3_column_double(AInstruction, Rang); break;
        case gcSimple: *static_cast<Single*>(V) = static_cast<Single>(sqlite3_column_double(AInstruction, Rang)); break;
        case gcTexte: {
          const auto* T = static_cast<const char16_t*>(sqlite3_column_text16(AInstruction, Rang));
          const auto Longueur = static_cast<size_t>(sqlite3_column_bytes16(AInstruction, Rang)) / 2;
          static_cast<String*>(V)->assign(T ? T : u"", Longueur);
          break;
        }
        case gcOctets:
          if (sqlite3_column_bytes(AInstruction, Rang) != C.Champ->FSize) Echec(FNom + " : BLOB de taille inattendue");
          std::memcpy(V, sqlite3_column_blob(AInstruction, Rang), static_cast<size_t>(C.Champ->FSize));
          break;
      }
      ++Rang;
    }
    return static_cast<Cardinal>(sqlite3_column_int64(AInstruction, 0));
  }

  // The rows of a SELECT * of the table as an application takes them from SQLite: each column's
  // value copied out (numbers, texts, bytes), in order, to be hashed once the reading is done.
  struct TLignesLues {
    std::vector<sqlite3_int64> Entiers;  // the row ids and integer columns
    std::vector<double> Reels;
    std::vector<String> Textes;
    std::vector<Byte> Octets;
  };
  // The row the statement stands on, appended to ALignes.
  void LireLigne(sqlite3_stmt* AInstruction, TLignesLues& ALignes) const {
    ALignes.Entiers.push_back(sqlite3_column_int64(AInstruction, 0));
    int Rang = 1;
    for (const TColonne& C : FColonnes) {
      switch (C.Genre) {
        case gcEntier: case gcEntierSigne: ALignes.Entiers.push_back(sqlite3_column_int64(AInstruction, Rang)); break;
        case gcReel: case gcSimple: ALignes.Reels.push_back(sqlite3_column_double(AInstruction, Rang)); break;
        case gcTexte: {
          const auto* T = static_cast<const char16_t*>(sqlite3_column_text16(AInstruction, Rang));
          ALignes.Textes.emplace_back(T ? T : u"", static_cast<size_t>(sqlite3_column_bytes16(AInstruction, Rang)) / 2);
          break;
        }
        case gcOctets: {
          if (sqlite3_column_bytes(AInstruction, Rang) != C.Champ->FSize) Echec(FNom + " : BLOB de taille inattendue");
          const auto* O = static_cast<const Byte*>(sqlite3_column_blob(AInstruction, Rang));
          ALignes.Octets.insert(ALignes.Octets.end(), O, O + C.Champ->FSize);
          break;
        }
      }
      ++Rang;
    }
  }
  // The sum of the rows' hashes, each the one Empreinte gives the record the row was written from:
  // every value hashed in its field's own form (an integer column's value by its low bytes, the
  // field's on a little-endian machine).
  uint64_t Empreinte(const TLignesLues& ALignes) const {
    static_assert(std::endian::native == std::endian::little);
    uint64_t Somme = 0;
    size_t E = 0, R = 0, T = 0, O = 0;
    while (E < ALignes.Entiers.size()) {
      TEmpreinte H;
      const auto Numero = static_cast<Cardinal>(ALignes.Entiers[E++]);
      H.Ajouter(&Numero, sizeof Numero);
      for (const TColonne& C : FColonnes) {
        Single Simple;
        const void* V = nullptr;
        switch (C.Genre) {
          case gcEntier: case gcEntierSigne: V = &ALignes.Entiers[E++]; break;
          case gcReel: V = &ALignes.Reels[R++]; break;
          case gcSimple: Simple = static_cast<Single>(ALignes.Reels[R++]); V = &Simple; break;
          case gcTexte: V = &ALignes.Textes[T++]; break;
          case gcOctets: V = &ALignes.Octets[O]; O += static_cast<size_t>(C.Champ->FSize); break;
        }
        AjouterValeur(H, C, V);
      }
      Somme += H.Valeur;
    }
    return Somme;
  }

  // The hash of the article number and of every column's value.
  uint64_t Empreinte(Cardinal ANumero, const void* AEnregistrement) const {
    TEmpreinte H;
    H.Ajouter(&ANumero, sizeof ANumero);
    for (const TColonne& C : FColonnes) AjouterValeur(H, C, C.Champ->Valeur(AEnregistrement));
    return H.Valeur;
  }

 private:
  // A column's value, given in its field's form, into the hash: a text by its units and an end
  // mark, any other value by the field's bytes.
  static void AjouterValeur(TEmpreinte& AEmpreinte, const TColonne& AColonne, const void* AValeur) {
    if (AColonne.Genre == gcTexte) {
      const String& T = *static_cast<const String*>(AValeur);
      AEmpreinte.Ajouter(T.data(), T.size() * 2);
      AEmpreinte.Ajouter("", 1);
    } else {
      AEmpreinte.Ajouter(AValeur, static_cast<size_t>(AColonne.Champ->FSize));
    }
  }
  static TGenreColonne Genre(const TInfoChamp& AChamp) {
    TGenreColonne G = gcEntier;
    if (!GenreSiColonne(AChamp, G)) Echec("champ sans colonne SQLite : " + StringVersUtf8(AChamp.FNomChamp));
    return G;
  }

 public:
  // Whether the field can be a column (its kind in AGenre): false for a value with construction
  // other than a text (an object, a dynamic array), which a row cannot hold.
  static bool GenreSiColonne(const TInfoChamp& AChamp, TGenreColonne& AGenre) {
    const TInfoType* T = AChamp.FTypeInfo;
    if (!T) Echec("champ sans description : " + StringVersUtf8(AChamp.FNomChamp));
    switch (T->FGenre) {
      case TGenreType::tkInteger: case TGenreType::tkEnumeration:
        AGenre = T->FTypeOrdinal == TTypeOrdinal::otSByte || T->FTypeOrdinal == TTypeOrdinal::otSWord ||
                         T->FTypeOrdinal == TTypeOrdinal::otSLong ? gcEntierSigne : gcEntier;
        return true;
      case TGenreType::tkChar: case TGenreType::tkWChar: case TGenreType::tkInt64: case TGenreType::tkSet:
        if (T->FTaille <= 8) {
          AGenre = gcEntier;
          return true;
        }
        break;
      case TGenreType::tkFloat:
        if (T->FTypeFlottant == TTypeFlottant::ftDouble || T->FTypeFlottant == TTypeFlottant::ftSingle) {
          AGenre = T->FTypeFlottant == TTypeFlottant::ftDouble ? gcReel : gcSimple;
          return true;
        }
        break;
      case TGenreType::tkUString: AGenre = gcTexte; return true;
      default: break;
    }
    // Other values without construction (fixed arrays of bytes...) and GUIDs are plain bytes.
    if ((!T->FConstruire && T->FTaille > 0) || T == InfoTypeDe(static_cast<TGUID*>(nullptr))) {
      AGenre = gcOctets;
      return true;
    }
    return false;
  }

 private:
  // The field's value as an integer: zero- or sign-extended from its bytes.
  static sqlite3_int64 LireEntier(const TColonne& AColonne, const void* AValeur) {
    const size_t Taille = static_cast<size_t>(AColonne.Champ->FSize);
    uint64_t E = 0;
    std::memcpy(&E, AValeur, Taille);
    if (AColonne.Genre == gcEntierSigne && Taille < 8 && (E >> (8 * Taille - 1)) & 1) E |= ~uint64_t{0} << (8 * Taille);
    return static_cast<sqlite3_int64>(E);
  }
  static bool EstChaineChiffree(const TInfoType* AType) {
    return AType == InfoTypeDe(static_cast<TypeLoginCrypte*>(nullptr)) ||
           AType == InfoTypeDe(static_cast<TypeMotDePasseCrypte*>(nullptr));
  }
  // The column of that path is the field of path AChamp or one of its sub-fields or elements.
  static bool EstColonneDe(const String& AColonne, const String& AChamp) {
    return AColonne.starts_with(AChamp) &&
           (AColonne.size() == AChamp.size() || AColonne[AChamp.size()] == u'.' || AColonne[AChamp.size()] == u'[');
  }
  static std::string NomColonne(const TInfoChamp* AChamp) { return "\"" + StringVersUtf8(AChamp->FNomChamp) + "\""; }

  std::string FNom;
  TInfosChamps FInfos;
  std::vector<TColonne> FColonnes;
};

// The articles of a table in number order, with their numbers.
template <class T, class TTable>
std::vector<std::pair<Cardinal, T>> Articles(const TTable& ATable) {
  std::vector<std::pair<Cardinal, T>> R;
  for (const Cardinal N : ATable.ListeNumeros()) R.emplace_back(N, ATable.Lire(N));
  return R;
}

// The rows inserted, each record bound to the table's insert.
template <class T>
void Inserer(sqlite3* ABase, const TTableSqlite& ATable, const std::vector<std::pair<Cardinal, T>>& ALignes) {
  sqlite3_stmt* Insertion = Preparer(ABase, ATable.Insertion().c_str());
  for (const auto& [Numero, Article] : ALignes) {
    ATable.Lier(Insertion, Numero, &Article);
    if (sqlite3_step(Insertion) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Insertion);
  }
  sqlite3_finalize(Insertion);
}

}  // namespace qv::banc
