// A school year in a served school base, for the benchmarks that read, copy or clean it: the
// school of bench/AideBancEcole.h with its courses, classes, students and memberships, services,
// tests, marks and absences; and every table of that base as SQLite tables of the same rows
// (bench/AideBancTablesSqlite.h).
#pragma once

#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancCoursServis.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancTablesSqlite.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "services/ServiceDeListe.h"

namespace qv::banc {

constexpr Cardinal KDevoirsParService = 5;
constexpr Cardinal KAbsencesParEleve = 20;
constexpr Cardinal KPlacesJour = 20;

// The school in the served base, in the open transaction: the subjects and courses, the classes
// and students with their class memberships through their services, then the services, tests,
// marks and absences through the tables' checked creations.
inline void RemplirEcoleServie(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const TEcole& AEcole) {
  const std::vector<Cardinal> Matieres = RemplirCoursServis(ABase, AEcole).Matieres;
  const TRef<IServiceClasse> ServiceClasses = GetServiceClasse(&AListe);
  const TRef<IServiceEleve> ServiceEleves = GetServiceEleve(&AListe);
  const TRef<IServiceRelationRessourceEleveDor> Membres = ServiceRecense<IServiceRelationRessourceEleveDor>(&AListe);
  const TRef<IServiceProfesseur> ServiceProfesseurs = GetServiceProfesseur(&AListe);
  if (!ServiceClasses || !ServiceEleves || !Membres || !ServiceProfesseurs)
    Echec("services missing from the served base's list");
  std::vector<Cardinal> Professeurs;
  for (const auto& P : AEcole.Professeurs) {
    Cardinal N = 0;
    ServiceProfesseurs->Creer(P.Nom, P.Prenom, N);
    if (N == 0) Echec("a teacher refused");
    Professeurs.push_back(N);
  }
  const TParametresAnnee& Annee = *ABase.Parametres<TParametresAnnee>();
  std::vector<Cardinal> Classes;
  for (const String& C : AEcole.Classes) {
    Cardinal N = 0;
    ServiceClasses->Creer(C, false, N);
    if (N == 0) Echec("a class refused");
    Classes.push_back(N);
  }
  std::vector<Cardinal> Eleves;
  std::vector<std::vector<Cardinal>> ElevesDeClasse(Classes.size());
  for (size_t E = 0; E < AEcole.Eleves.size(); ++E) {
    Cardinal N = 0, Lien = 0;
    ServiceEleves->Creer(AEcole.Eleves[E].Nom, AEcole.Eleves[E].Prenom, AEcole.Eleves[E].Naissance, N);
    if (N == 0) Echec("a student refused");
    Eleves.push_back(N);
    ElevesDeClasse[E % Classes.size()].push_back(N);
    Membres->CreerAvecDates(Classes[E % Classes.size()], TypeGenreRessource::Classe, N, Annee.GetPremiereDate(),
                            Annee.GetDerniereDate(), Lien);
  }
  auto& Services = *ABase.Table<TXiService>();
  auto& Devoirs = *ABase.Table<TXiDevoir>();
  auto& Liens = *ABase.Table<TXiRelationDevoirService>();
  auto& Notes = *ABase.Table<TXiNoteDEleve>();
  auto& Absences = *ABase.Table<TXiAbsenceEleve>();
  Cardinal Periode = 0;
  auto& Periodes = *ABase.Table<TXiPeriodeNotation>();
  for (const Cardinal P : Periodes.ListeNumeros())
    if (EstOriginePeriodeOfficielle(Periodes.Lire(P).OrigineCreation)) Periode = P;
  if (Periode == 0) Echec("no official grading period");
  Cardinal Devoir = 0;
  for (size_t C = 0; C < Classes.size(); ++C)
    for (size_t M = 0; M < Matieres.size(); ++M) {
      const Cardinal S = Creer(Services, [&](TypeService& L) {
        L.GenreService = GS_Matiere, L.NumeroMatiere = Matieres[M], L.NumeroClasse = Classes[C];
        L.NumeroProfesseur = Professeurs[(C * Matieres.size() + M) % Professeurs.size()];
      });
      TypeService L = Services.Lire(S);
      L.IdentServicePere = L.Ident;
      if (!Services.Modifier(S, L)) Echec("a service's father refused");
      for (Cardinal T = 0; T < KDevoirsParService; ++T) {
        const Cardinal D = Creer(Devoirs, [&](TypeDevoir& X) {
          X.NumeroService = S, X.DateDevoir = EncodeDate(2026, 9, 14) + 7 * T + static_cast<double>(M);
          X.IdentifiantGUID.D1 = ++Devoir;
        });
        Creer(Liens, [&](TypeRelationDevoirService& X) {
          X.NumeroDevoir = D, X.NumeroService = S, X.NumeroPeriodeNotationPrincipale = Periode;
        });
        for (const Cardinal E : ElevesDeClasse[C])
          Creer(Notes, [&](TypeNoteDEleve& X) {
            X.NumeroDevoir = D, X.NumeroEleve = E, X.Note = static_cast<TypeNote>((E * 7 + D) % 0x1400);
          });
      }
    }
  for (size_t E = 0; E < Eleves.size(); ++E)
    for (Cardinal A = 0; A < KAbsencesParEleve; ++A)
      Creer(Absences, [&](TypeAbsenceEleve& X) {
        X.NumeroEleve = Eleves[E];
        X.PlaceDebut = static_cast<Cardinal>((1 + A) * 7 * KPlacesJour + (E % 5) * KPlacesJour + (E % 4));
        X.PlaceFin = X.PlaceDebut + 3;
      });
}

// The served base given the school year in one commit (the timetable's grid and the year first;
// AAussi, given, adds its own rows in the same commit), the notifications run, then the base
// written whole, as the compaction writes it.
inline void RemplirEtEcrireAnnee(TEcoleServieBanc& AServeur, const TEcole& AEcole,
                                 const std::function<void(TBaseXiVlt&)>& AAussi = {}) {
  {
    TBaseXiVlt& Base = AServeur.Base();
    TRef<ITransactionBase> Transaction = Base.DebuterTransaction(cModeTransactionNormal);
    PreparerGrilleEtAnnee(Base, KPlacesJour);
    RemplirEcoleServie(Base, AServeur.Liste(), AEcole);
    if (AAussi) AAussi(Base);
    Transaction->Valider();
  }
  TEcoleServieBanc::TraiterMessages();
  AServeur.EcrireEntiere();
}

// One SQLite table per table of the base that holds articles: the table's index in the base and
// its columns.
struct TTableSqliteDeBase {
  Integer Indice;
  std::unique_ptr<TTableSqlite> Table;
};

// The SQLite tables of the base's tables that hold articles (the fields a row cannot hold,
// objects and dynamic arrays, counted into AHorsTable), each named "t" and its index.
inline std::vector<TTableSqliteDeBase> TablesSqliteDeBase(TBaseXiVlt& ABase, int& AHorsTable) {
  std::vector<TTableSqliteDeBase> R;
  for (Integer I = 0; I < ABase.NombreTables(); ++I) {
    TXiClientServeur_* Xi = ABase.GetTableParIndice(I);
    if (!Xi || Xi->NombreArticles() == 0 || !Xi->Descripteur().FInfoType) continue;
    std::set<String> HorsTable;
    for (const TInfoChamp* C : TInfosChamps::DuType(Xi->Descripteur().FInfoType).GetListeChamps()) {
      TTableSqlite::TGenreColonne G;
      if (C->FTypeInfo && !TTableSqlite::GenreSiColonne(*C, G)) HorsTable.insert(C->FNomChamp);
    }
    AHorsTable += static_cast<int>(HorsTable.size());
    auto Table = std::make_unique<TTableSqlite>("t" + std::to_string(I), Xi->Descripteur().FInfoType, HorsTable);
    if (Table->NombreColonnes() == 0) continue;
    R.push_back({I, std::move(Table)});
  }
  return R;
}

// The comparison indexes of the table in SQLite: a filtered index made whole (its WHERE clause
// true, not unique: what it keeps depends on a filter SQLite has no text for), one that compares
// by a function of its own left out; their number.
inline size_t IndexerCommeLaBase(sqlite3* ASqlite, const TTableSqliteDeBase& ATable, const TXi_& AXi) {
  std::map<String, std::string> Filtres;
  for (const THookXi* Hook : AXi.Hooks())
    if (const auto* Index = dynamic_cast<const TIndexComparaison_*>(Hook); Index && Index->Filtre() && Index->Comparateur())
      Filtres[Index->Comparateur()->Entrees().front().FChamp->FNomChamp] = "1";
  const std::vector<std::string> Index = ATable.Table->Index(AXi, Filtres, true);
  for (std::string I : Index) {
    if (I.ends_with(" WHERE 1") && I.starts_with("CREATE UNIQUE ")) I.replace(0, 14, "CREATE ");
    Executer(ASqlite, I.c_str());
  }
  return Index.size();
}

// Every table of ATables in one SQLite file, every article a row, in one transaction; the number
// of rows.
inline int64_t CopierDansSqlite(TBaseXiVlt& ABase, sqlite3* ASqlite, const std::vector<TTableSqliteDeBase>& ATables) {
  int64_t Lignes = 0;
  Executer(ASqlite, "BEGIN");
  for (const TTableSqliteDeBase& T : ATables) {
    TXiClientServeur_* Xi = ABase.GetTableParIndice(T.Indice);
    Executer(ASqlite, T.Table->Creation().c_str());
    sqlite3_stmt* Insertion = Preparer(ASqlite, T.Table->Insertion().c_str());
    for (const Cardinal N : Xi->ListeNumeros()) {
      T.Table->Lier(Insertion, N, Xi->ContenuArticle(Xi->GetArticle(N, gaException)));
      Executer(ASqlite, Insertion);
      ++Lignes;
    }
    sqlite3_finalize(Insertion);
  }
  Executer(ASqlite, "COMMIT");
  return Lignes;
}

// The rows of every table of the SQLite file.
inline int64_t CompterLignes(sqlite3* ASqlite) {
  int64_t Lignes = 0;
  sqlite3_stmt* Tables = Preparer(ASqlite, "SELECT name FROM sqlite_master WHERE type='table'");
  std::vector<std::string> Noms;
  while (sqlite3_step(Tables) == SQLITE_ROW) Noms.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(Tables, 0)));
  sqlite3_finalize(Tables);
  for (const std::string& N : Noms) Lignes += ValeurEntiere(ASqlite, ("SELECT COUNT(*) FROM " + N).c_str());
  return Lignes;
}

}  // namespace qv::banc
