// What the benchmarks of a served base's timetable share: week sets as 64-bit masks, a placed
// simple course and a resource link written by the low-level course write, and the SQLite side's
// course and link tables (the columns both sides hold, the indexes the engine keeps on them) with
// their inserts.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "bench/AideBanc.h"
#include "core/base/Types.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv::banc {

// A week set as a mask, bit w for week w (1 to 52), and back; weeks A to B as a mask.
inline uint64_t Masque(const TypeDomaine& ADomaine) {
  uint64_t R = 0;
  for (Integer S = 1; S <= 52; ++S)
    if (ADomaine.Contient(S)) R |= uint64_t{1} << S;
  return R;
}
inline TypeDomaine Domaine(uint64_t AMasque) {
  TypeDomaine R;
  for (Integer S = 1; S <= 52; ++S)
    if (AMasque & (uint64_t{1} << S)) R.Inclure(S);
  return R;
}
inline uint64_t Semaines(int A, int B) {
  uint64_t R = 0;
  for (int S = A; S <= B; ++S) R |= uint64_t{1} << S;
  return R;
}

// A placed simple course of one hour on those weeks (ADomaine both its potential and placed
// weeks), of subject AMatiere (0: the empty subject), in compaction group AGroupe (0: a new one),
// made by the low-level course write.
inline Cardinal CreerCoursServeur(TBaseXiVlt& ABase, IServiceCours_DirectBasNiveau& ABasNiveau, Cardinal APlace,
                                  uint64_t ADomaine, uint64_t AAppel, uint64_t AAppelProf, Cardinal AGroupe,
                                  Cardinal AMatiere = 0) {
  TypeCours L;
  ABase.Table<TXiCours>()->InitialiserContenu(L);
  L.StatutCours = EnseignementNormal;
  L.Parente = CoursSimple;
  L.Periode = SemaineAB;
  L.Etat = Pose;
  L.Place = APlace;
  L.Duree = 2;
  L.NumeroMatiere = AMatiere ? AMatiere : ABase.Table<TXiMatiere>()->NumeroMatiereVide();
  L.DomainePotentiel = L.DomaineCours = Domaine(ADomaine);
  L.DomaineAppel = Domaine(AAppel);
  L.DomaineAppelSaisieProf = Domaine(AAppelProf);
  L.IdentifiantCours = AGroupe;
  return ABasNiveau.DoCreerCours(L, false);
}

inline void LierServeur(TBaseXiVlt& ABase, IServiceCours_DirectBasNiveau& ABasNiveau, Cardinal ACours,
                        TypeGenreRessource AGenre, Cardinal ARessource, uint64_t ADomaine) {
  TypeRelationCoursRessource L;
  ABase.Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
  L.NumeroCours = ACours;
  L.GenreRessource = AGenre;
  L.NumeroRessource = ARessource;
  L.DomaineRelation = Domaine(ADomaine);
  ABasNiveau.DoCreerRelationCoursRessource(L);
}

// The SQLite side's courses (compaction group, status, parenthood, father, state, place,
// duration, subject, alternation and the four week sets) and their resource links, with the
// indexes the engine keeps on those columns.
inline constexpr const char* CTablesCoursSqlite =
    "CREATE TABLE cours(ident INTEGER PRIMARY KEY, groupe INTEGER NOT NULL, statut INTEGER NOT NULL, "
    "parente INTEGER NOT NULL, pere INTEGER, etat INTEGER NOT NULL, place INTEGER NOT NULL, "
    "duree INTEGER NOT NULL, matiere INTEGER NOT NULL, alternance INTEGER NOT NULL, "
    "domainepotentiel INTEGER NOT NULL, domainecours INTEGER NOT NULL, domaineappel INTEGER NOT NULL, "
    "domaineappelprof INTEGER NOT NULL);"
    "CREATE INDEX cours_matiere_place ON cours(matiere, place);"
    "CREATE INDEX cours_place_matiere ON cours(place, matiere);"
    "CREATE INDEX cours_statut_place ON cours(statut, place);"
    "CREATE INDEX cours_statut_parente_pere ON cours(statut, parente, pere);"
    "CREATE INDEX cours_groupe ON cours(groupe);"
    "CREATE INDEX cours_alternance ON cours(alternance);"
    "CREATE TABLE relation(ident INTEGER PRIMARY KEY, cours INTEGER NOT NULL REFERENCES cours, "
    "genre INTEGER NOT NULL, ressource INTEGER NOT NULL, matiere INTEGER NOT NULL, "
    "alternance INTEGER NOT NULL, domaine INTEGER NOT NULL);"
    "CREATE INDEX relation_ressource ON relation(genre, ressource, cours);"
    "CREATE INDEX relation_cours ON relation(cours, genre, ressource);"
    "CREATE INDEX relation_genre_matiere ON relation(genre, matiere);"
    "CREATE INDEX relation_alternance ON relation(alternance);"
    "CREATE INDEX relation_matiere ON relation(matiere);";

// The insertions of courses and links into those tables.
class TInsertionsCoursSqlite {
 public:
  explicit TInsertionsCoursSqlite(sqlite3* ABase)
      : FBase(ABase),
        FCours(Preparer(ABase, "INSERT INTO cours VALUES (?, ?, 0, 0, ?, 2, ?, 2, ?, 1, ?, ?, ?, ?)")),
        FLien(Preparer(ABase, "INSERT INTO relation(cours, genre, ressource, matiere, alternance, domaine) "
                              "VALUES (?, ?, ?, ?, 1, ?)")) {}
  ~TInsertionsCoursSqlite() {
    sqlite3_finalize(FCours);
    sqlite3_finalize(FLien);
  }
  TInsertionsCoursSqlite(const TInsertionsCoursSqlite&) = delete;
  TInsertionsCoursSqlite& operator=(const TInsertionsCoursSqlite&) = delete;
  // A course of row id AIdent (its own father) in group AGroupe, of subject AMatiere.
  void Cours(int AIdent, int AGroupe, Cardinal APlace, uint64_t ADomaine, uint64_t AAppel, uint64_t AAppelProf,
             int AMatiere = 1) {
    sqlite3_bind_int(FCours, 1, AIdent);
    sqlite3_bind_int(FCours, 2, AGroupe);
    sqlite3_bind_int(FCours, 3, AIdent);
    sqlite3_bind_int(FCours, 4, static_cast<int>(APlace));
    sqlite3_bind_int(FCours, 5, AMatiere);
    sqlite3_bind_int64(FCours, 6, static_cast<sqlite3_int64>(ADomaine));
    sqlite3_bind_int64(FCours, 7, static_cast<sqlite3_int64>(ADomaine));
    sqlite3_bind_int64(FCours, 8, static_cast<sqlite3_int64>(AAppel));
    sqlite3_bind_int64(FCours, 9, static_cast<sqlite3_int64>(AAppelProf));
    Executer(FCours);
  }
  void Lien(int ACours, TypeGenreRessource AGenre, int ARessource, uint64_t ADomaine, int AMatiere = 1) {
    sqlite3_bind_int(FLien, 1, ACours);
    sqlite3_bind_int(FLien, 2, static_cast<int>(AGenre));
    sqlite3_bind_int(FLien, 3, ARessource);
    sqlite3_bind_int(FLien, 4, AMatiere);
    sqlite3_bind_int64(FLien, 5, static_cast<sqlite3_int64>(ADomaine));
    Executer(FLien);
  }

 private:
  void Executer(sqlite3_stmt* AInstruction) { banc::Executer(FBase, AInstruction); }
  sqlite3* FBase;
  sqlite3_stmt* FCours;
  sqlite3_stmt* FLien;
};

}  // namespace qv::banc
