// The school the benchmarks over the school base share: 12 subjects, 150 teachers, 60 classes,
// 2,000 students with their class relations and 25,000 courses (20,000 simple ones, 1,000 fathers
// of 4 children each), the articles a new base's built-in managers leave, the school filled in the
// base's real tables through the checked creation, and the indexes completed.
#pragma once

#include <string_view>

#include "bench/AideBanc.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/ordres/Initialisation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tables/IndexXi.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Contact.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_Statut.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv::banc {

constexpr int KMatieres = 12, KProfesseurs = 150, KClasses = 60, KEleves = 2000;
constexpr int KCoursSimples = 20000, KPeres = 1000, KFilsParPere = 4;

// The school, the same for both sides. Numbers are creation ranks from 1 in each table.
struct TEcole {
  struct TPersonne {
    String Nom, Prenom;
    double Naissance = 0;
  };
  struct TRelation {
    Cardinal Eleve, Classe;
    double Debut, Fin;
  };
  struct TCours {
    Cardinal Matiere, Pere;  // Pere 0: none
    Cardinal Place, Duree;
    TypeParenteCours Parente;
    TypeEtatCours Etat;
    TypeDomaine Domaine = DomaineAnneeComplete;
    TypeGenrePeriode Periode = SemaineAB;
  };
  std::vector<String> Matieres, Classes;
  std::vector<TPersonne> Professeurs, Eleves;
  std::vector<TRelation> Relations;
  std::vector<TCours> Cours;
  double DateRequete = 0;
};

inline TEcole Ecole() {
  TEcole E;
  for (int I = 0; I < KMatieres; ++I) E.Matieres.push_back(u"Matière " + IntToStr(I + 1));
  for (int I = 0; I < KClasses; ++I) E.Classes.push_back(u"Classe " + IntToStr(I + 1));
  const auto Personnes = Eleves(KEleves + KProfesseurs, 42);
  for (int I = 0; I < KProfesseurs; ++I)
    E.Professeurs.push_back({Personnes[I].Nom, Personnes[I].Prenom + IntToStr(I), 0});
  // The birth date differs for every student: names and birth date are a unique key.
  for (int I = 0; I < KEleves; ++I)
    E.Eleves.push_back({Personnes[KProfesseurs + I].Nom, Personnes[KProfesseurs + I].Prenom, 38000.0 + I});
  const double Rentree = EncodeDate(2026, 9, 1), Janvier = EncodeDate(2027, 1, 4), Fin = EncodeDate(2027, 6, 30);
  for (int I = 0; I < KEleves; ++I) {
    const Cardinal Classe = 1 + I % KClasses;
    if (I % 10 == 0) {
      E.Relations.push_back({Cardinal(I + 1), Classe, Rentree, Janvier - 1});
      E.Relations.push_back({Cardinal(I + 1), 1 + (Classe % KClasses), Janvier, Fin});
    } else {
      E.Relations.push_back({Cardinal(I + 1), Classe, Rentree, Fin});
    }
  }
  std::mt19937 Alea(7);
  const auto Tirage = [&Alea](Cardinal AMax) { return static_cast<Cardinal>(Alea() % AMax); };
  for (int I = 0; I < KCoursSimples; ++I)
    E.Cours.push_back({1 + Tirage(KMatieres), 0, Tirage(200), 1 + Tirage(3), CoursSimple,
                       Tirage(4) == 0 ? APoser : Pose});
  for (int P = 0; P < KPeres; ++P) {
    const Cardinal Pere = static_cast<Cardinal>(E.Cours.size() + 1);
    E.Cours.push_back({1 + Tirage(KMatieres), 0, Tirage(200), 4, CoursPere, Tirage(3) == 0 ? APoser : Pose});
    for (int F = 0; F < KFilsParPere; ++F)
      E.Cours.push_back({1 + Tirage(KMatieres), Pere, Tirage(3), 1, CoursFils, Pose});
  }
  // One course in three every week, the others in week A of the first half-year (odd weeks 1 to
  // 25) or in week B of the second (even weeks 28 to 52).
  TypeDomaine LPremierA, LSecondB;
  for (Integer S = 1; S <= 52; ++S) (S <= 26 ? LPremierA : LSecondB).Inclure(S);
  for (Integer S = 1; S <= 52; ++S) (S % 2 ? LSecondB : LPremierA).Exclure(S);
  for (size_t I = 0; I < E.Cours.size(); ++I)
    E.Cours[I].Domaine = I % 3 == 0 ? DomaineAnneeComplete : I % 3 == 1 ? LPremierA : LSecondB;
  E.DateRequete = EncodeDate(2027, 3, 15);
  return E;
}

// An article of the given ident, filled by ARemplir, read without checks (its number is its ident
// when the table is filled in order).
template <class TTable, class TRemplir>
void Ajouter(TTable& ATable, Cardinal AIdent, TRemplir&& ARemplir) {
  typename TTable::TEnregistrement L;
  ATable.InitialiserContenu(L);
  L.Ident = AIdent;
  ARemplir(L);
  if (ATable.CreerArticleSansControle(L) != AIdent) Echec("tables : création refusée");
}

template <class TTable, class TModifier>
Cardinal Creer(TTable& ATable, TModifier&& AModifier) {
  typename TTable::TEnregistrement L;
  ATable.InitialiserContenu(L);
  AModifier(L);
  const Cardinal N = ATable.Creer(L);
  if (N == 0) Echec("tables : création refusée");
  return N;
}

// A Monday-to-Friday grid of APlacesJour places a day (two places a sequence) and the school year
// from 1 September 2026 to 30 June 2027.
inline void PreparerGrilleEtAnnee(TBaseXiVlt& ABase, Cardinal APlacesJour) {
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 2;
  V.SequencesParJour = APlacesJour / 2;
  V.DureeSequence = 1.0 / 24;
  ABase.Parametres<TParametresGrille>()->Initialiser(V);
  ABase.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
}

// What the stored base's built-in managers leave in a new base (outside the timing, as SQLite's
// schema).
inline void CreerArticlesInitiaux(TBaseXiVlt& ABase) {
  ABase.Parametres<TParametresContact>()->InitialiserValeurs();
  ABase.Table<TXiRegimeSortie>()->SetNumeroRegimeSortieParDefaut(
      Creer(*ABase.Table<TXiRegimeSortie>(), [](TypeRegimeSortie&) {}));
  Creer(*ABase.Table<TXiStatut>(), [](TypeStatut& S) { S.Libelle = u"Définitif", S.OrigineCreation = OCST_Pre_Definitif; });
  Creer(*ABase.Table<TXiAutorisationProfesseur>(), [](TypeAutorisationProfesseur& A) {
    A.Libelle = u"Profil 1", A.OrigineCreation = OCAPr_Pre_Profil1;
  });
  auto& Entetes = *ABase.Table<TXiEntete>();
  const Cardinal LEntete =
      Creer(Entetes, [](TypeEnteteCP& E) { E.Libelle = u"Principal", E.OrigineCreation = OCE_Pre_Principal; });
  Entetes.SetNumeroEntetePrincipal(LEntete);
  ABase.Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
      Creer(*ABase.Table<TXiMaquetteReleve>(), [&](TypeMaquetteReleve& M) {
        M.Libelle = u"Standard", M.OrigineCreation = OCMR_Pre_Standard, M.NumeroEntete = LEntete;
      }));
  const Cardinal LEtablissement =
      Creer(*ABase.Table<TXiEtablissement>(), [](TypeEtablissement& E) { E.Nom = u"Lycée Hugo"; });
  Creer(*ABase.Table<TXiEtablissementBase>(), [&](TypeEtablissementBase& E) {
    E.Rang = Et_Principal, E.NumeroEtablissement = LEtablissement;
  });
  auto& Ponderations = *ABase.Table<TXiPonderation>();
  Ponderations.SetNumeroPonderationPrincipale(Creer(Ponderations, [](TypePonderation& P) {
    P.Numerateur = P.Denominateur = 1;
  }));
  auto& Alternances = *ABase.Table<TXiAlternance>();
  Alternances.SetNumeroParOrigine(OCA_Vide, Creer(Alternances, [](TypeAlternance& A) { A.OrigineCreation = OCA_Vide; }));
  auto& Modalites = *ABase.Table<TXiModalite>();
  Modalites.SetNumeroModaliteCG(Creer(Modalites, [](TypeModalite& M) {
    M.Code = u"CG", M.OrigineCreation = OCMod_Pre_CG;
  }));
  auto& Matieres = *ABase.Table<TXiMatiere>();
  // The empty subject comes first, as in a new base: the school's subjects are numbered from 2.
  Matieres.SetNumeroMatiereVide(Creer(Matieres, [](TypeMatiere&) {}));
}

// The school's subjects, teachers, classes, students and their class relations (with
// AAvecEleves) and courses, every reference checked; the number of login records made.
inline Integer RemplirEcole(TBaseXiVlt& ABase, const TEcole& AEcole, bool AAvecEleves) {
  auto& Matieres = *ABase.Table<TXiMatiere>();
  auto& Authentifiants = *ABase.Table<TXiAuthentifiant>();
  auto& Professeurs = *ABase.Table<TXiProfesseur>();
  auto& Classes = *ABase.Table<TXiClasse>();
  auto& ElevesT = *ABase.Table<TXiEleve>();
  auto& Relations = *ABase.Table<TXiRelationRessourceEleve>();
  auto& Cours = *ABase.Table<TXiCours>();
  auto& ContraintesClasse = *ABase.Table<TXiContraintesClasse>();
  auto& ContraintesProfesseur = *ABase.Table<TXiContraintesProfesseur>();
  for (const String& M : AEcole.Matieres) Creer(Matieres, [&](TypeMatiere& L) { L.Libelle = M; });
  Integer Logins = 0;
  auto Authentifiant = [&](TypeGenreConnexion AConnexion) {
    TypeAuthentifiant A{};
    Authentifiants.InitialiserAuthentifiant(GAut_Dorvan, AConnexion, A);
    A.Login.SetValeur(u"L" + IntToStr(++Logins));
    const Cardinal N = Authentifiants.Creer(A);
    if (N == 0) Echec("tables : création refusée");
    return N;
  };
  for (const auto& P : AEcole.Professeurs)
    Creer(Professeurs, [&](TypeProfesseur& L) {
      L.Nom = P.Nom, L.Prenom = P.Prenom;
      L.NumeroAuthentifiant = L.NumeroAuthentifiantENT = L.NumeroAuthentifiantDastrel =
          Authentifiant(GConnex_PersonnelProfs);
      L.NumeroContraintes = Creer(ContraintesProfesseur, [](auto&) {});
    });
  for (const String& C : AEcole.Classes)
    Creer(Classes, [&](TypeClasse& L) {
      L.Nom = C;
      L.NumeroContraintes = Creer(ContraintesClasse, [](auto&) {});
    });
  if (AAvecEleves) {
    for (const auto& E : AEcole.Eleves)
      Creer(ElevesT, [&](TypeEleve& L) {
        L.Nom = E.Nom, L.Prenom = E.Prenom, L.InfoNaissance.Date = E.Naissance;
        L.NumeroAuthentifiant = Authentifiant(GConnex_Eleves);
        L.NumeroAuthentifiantENT = Authentifiant(GConnex_Eleves);
      });
    for (const auto& Rel : AEcole.Relations)
      Creer(Relations, [&](TypeRelationRessourceEleve& L) {
        L.GenreRessource = Classe, L.NumeroRessource = Rel.Classe, L.NumeroEleve = Rel.Eleve;
        L.DateDebut = Rel.Debut, L.DateFin = Rel.Fin;
      });
  }
  for (const auto& C : AEcole.Cours)
    Creer(Cours, [&](TypeCours& L) {
      L.NumeroMatiere = C.Matiere + 1, L.NumeroCoursPere = C.Pere, L.Place = C.Place, L.Duree = C.Duree;
      L.Parente = C.Parente, L.Etat = C.Etat, L.DomaineCours = L.DomainePotentiel = C.Domaine;
      L.Periode = C.Periode;
    });
  return Logins;
}

// Every index complete, as SQLite's are after each statement: the engine merges the entries its
// non-unique indexes hold pending at their next read. The number of indexes.
inline Integer CompleterIndex(TBaseXi& ABase) {
  Integer Indexes = 0;
  for (Integer I = 0; I < ABase.NombreTables(); ++I)
    for (THookXi* H : ABase.GetTableParIndice(I)->Hooks())
      if (auto* Index = dynamic_cast<TIndexXi*>(H)) Indexes += Index->NombreArticles() >= 0;
  return Indexes;
}

// The resources' absences' indexes in SQLite, as the engine's table holds them, over a table
// "absences" with the columns genre, ressource, motif, debut and fin.
inline void CreerIndexAbsencesRessources(sqlite3* ABase) {
  Executer(ABase, "CREATE UNIQUE INDEX absences_1 ON absences (genre, ressource, motif, debut)");
  Executer(ABase, "CREATE INDEX absences_2 ON absences (genre, ressource, debut, motif)");
  Executer(ABase, "CREATE INDEX absences_3 ON absences (genre, ressource, fin)");
  Executer(ABase, "CREATE INDEX absences_4 ON absences (genre, debut)");
  Executer(ABase, "CREATE INDEX absences_5 ON absences (genre, fin)");
  Executer(ABase, "CREATE INDEX absences_6 ON absences (motif)");
}

}  // namespace qv::banc
