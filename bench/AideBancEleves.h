// The SQLite side of the benchmarks on students and their login records: the file opened as
// they compare it (WAL, synchronous=FULL), the two tables with the records' columns, and a login
// record bound to the insert of its row.
#pragma once

#include <sqlite3.h>

#include <string>

#include "bench/AideBanc.h"
#include "school/tables/people/TableDor_Authentifiant.h"

namespace qv::banc {

// One file in WAL mode, every commit forced to disk.
inline sqlite3* OuvrirSqliteEleves(const std::string& AFichier) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite : ouverture de " + AFichier);
  // Threads opening the file at once wait for each other's locks, from the first statement.
  sqlite3_busy_timeout(Base, 60000);
  Executer(Base, "PRAGMA journal_mode=WAL");
  Executer(Base, "PRAGMA synchronous=FULL");
  return Base;
}

// The login records' table and the students' table (the exit regime a plain number).
inline void CreerTablesElevesSqlite(sqlite3* ABase) {
  Executer(ABase,
           "CREATE TABLE authentifiant(ident INTEGER PRIMARY KEY, genre INTEGER, connexion INTEGER, login BLOB, "
           "mdp BLOB, masquer INTEGER, genremodif INTEGER, datemodif REAL)");
  Executer(ABase,
           "CREATE TABLE eleve(ident INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance REAL, "
           "authentifiant INTEGER REFERENCES authentifiant, authentifiantent INTEGER REFERENCES authentifiant, "
           "regimesortie INTEGER)");
}

// The insert of a login record's row: "INSERT INTO authentifiant VALUES (?, ?, ?, ?, ?, ?, ?, ?)".
inline constexpr const char* CInsertionAuthentifiant = "INSERT INTO authentifiant VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

// Binds the record to that insert (ident 0: SQLite chooses it), runs it and resets it.
inline void InsererAuthentifiant(sqlite3* ABase, sqlite3_stmt* AInsertion, const TypeAuthentifiant& A) {
  if (A.Ident)
    sqlite3_bind_int64(AInsertion, 1, A.Ident);
  else
    sqlite3_bind_null(AInsertion, 1);
  sqlite3_bind_int(AInsertion, 2, static_cast<int>(A.GenreAuthentifiant));
  sqlite3_bind_int(AInsertion, 3, static_cast<int>(A.GenreConnexion));
  sqlite3_bind_blob(AInsertion, 4, A.Login.FValeurCryptee.data(), static_cast<int>(A.Login.FValeurCryptee.size()),
                    SQLITE_STATIC);
  sqlite3_bind_blob(AInsertion, 5, A.MotDePasse.FValeurCryptee.data(), static_cast<int>(A.MotDePasse.FValeurCryptee.size()),
                    SQLITE_STATIC);
  sqlite3_bind_int(AInsertion, 6, A.MasquerMDP);
  sqlite3_bind_int(AInsertion, 7, static_cast<int>(A.GenreModifMDP));
  sqlite3_bind_double(AInsertion, 8, A.DateModifMDP);
  if (sqlite3_step(AInsertion) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  sqlite3_reset(AInsertion);
}

}  // namespace qv::banc
