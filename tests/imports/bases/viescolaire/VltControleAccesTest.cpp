// The movements of the gate and canteen systems over hand-made movement files: an absence widened,
// left alone when it would reach the next one, created otherwise; lateness by places and, for
// TURBOSELF, by the time of arrival; unknown students, processed movements and meals the regime
// does not take left out but written back processed; a file read twice imports nothing; the
// summary's texts; and a folder that cannot take the write-back imports nothing and keeps the file.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/base/DateHeure.h"
#include "core/systeme/DBase.h"
#include "imports/bases/viescolaire/VltControleAcces.h"
#include "school/services/life/ServiceAbsenceEleve.h"
#include "school/services/life/ServiceAbsenceRepas.h"
#include "school/services/life/ServiceControleDemiPension.h"
#include "school/services/life/ServiceRetard.h"
#include "school/services/life/ServiceSuiviAbsenceRetard.h"
#include "school/services/teaching/ServicesCoursVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/people/TableDor_RegimeEleve.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Mouvement {
  Double Identifiant;
  Cardinal Eleve;  // the student's ident
  Cardinal Debut, Fin;
  const char16_t* Genre;
  const char16_t* HeureRetour = u"";
  Cardinal Traite = 0;
  Cardinal Professeur = 0;  // the teacher's ident
};

std::string LireOctets(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

class VltControleAcces : public test::BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    PreparerAnnee(*FBase);
    FBase->Parametres<TParametresLibelle>()->CalculerLibellesHoraires(EncodeTime(8, 0, 0, 0));
    Creer<TServiceAbsenceEleve>(Liste(), FBase);
    Creer<TServiceRetard>(Liste(), FBase);
    Creer<TServiceAbsenceRepas>(Liste(), FBase);
    Creer<TServiceSuiviAbsenceRetard>(Liste(), FBase);
    Creer<TServiceControleDemiPension>(Liste(), FBase);
    FAlice = Eleve(u"ALICE");
    FIdentAlice = FBase->Table<TXiEleve>()->IdentDeNumero(FAlice);
    FIdentBruno = FBase->Table<TXiEleve>()->IdentDeNumero(Eleve(u"BRUNO"));
    FJour = Date(2026, 9, 15);  // a Tuesday
    FPremiere = Cardinal(FBase->Requetes<TRequetesPlaces>()->PremierePlaceDeDate(FJour));
  }
  TXiAbsenceEleve& Absences() { return *FBase->Table<TXiAbsenceEleve>(); }
  Cardinal Absence(Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceEleve A{};
    Absences().InitialiserContenu(A);
    A.Ident = ++FIdent;
    A.NumeroEleve = FAlice;
    A.PlaceDebut = FPremiere + ADebut - 1;
    A.PlaceFin = FPremiere + AFin - 1;
    return Absences().CreerArticleSansControle(A);
  }
  // The student's absences as places of the day counted from 1.
  std::vector<std::pair<Cardinal, Cardinal>> AbsencesDuJour() {
    std::vector<std::pair<Cardinal, Cardinal>> R;
    for (Cardinal N : Absences().GetListeAbsencesDEleve(FAlice))
      R.emplace_back(Absences().Lire(N).PlaceDebut - FPremiere + 1, Absences().Lire(N).PlaceFin - FPremiere + 1);
    return R;
  }
  // The system's movement file in the folder, as the outside system writes it.
  void Ecrire(TypeSystemeControleAcces ASysteme, const std::vector<Mouvement>& AMouvements) {
    const TDescriptionSystemeControleAcces& D = DescriptionSystemeControleAcces(ASysteme);
    TRef<IExportTable> T = CreerExportDBase(D.Fichier);
    TRef<IChampExportNum> Id, Prof, Eleve, SDeb, SFin, Traite;
    TRef<IChampExportDate> Jour;
    TRef<IChampExportChaine> Heure, Genre, Retour;
    T->AjouterChampNumerique(u"ID_MVT", D.LargeurIdentifiant, 0, u"", Id);
    T->AjouterChampDate(u"DATE_MVT", 8, u"", Jour);
    T->AjouterChampChaine(u"HEURE_MVT", 12, u"", Heure);
    T->AjouterChampNumerique(u"ID_PROF", 8, 0, u"", Prof);
    T->AjouterChampNumerique(u"ID_ELEVE", 8, 0, u"", Eleve);
    T->AjouterChampNumerique(u"ID_SDEB", 8, 0, u"", SDeb);
    T->AjouterChampNumerique(u"ID_SFIN", 8, 0, u"", SFin);
    T->AjouterChampChaine(u"TYPE", 1, u"", Genre);
    T->AjouterChampChaine(u"HEURE_RET", 12, u"", Retour);
    T->AjouterChampNumerique(u"TRAITE", 1, 0, u"", Traite);
    T->EcrireEntete();
    for (const Mouvement& M : AMouvements) {
      T->NouvelEnregistrement();
      Id->SetValeur(M.Identifiant);
      Jour->SetDate(FJour);
      Heure->SetValeur(u"08:01", true);
      Prof->SetValeur(M.Professeur);
      Eleve->SetValeur(M.Eleve);
      SDeb->SetValeur(M.Debut);
      SFin->SetValeur(M.Fin);
      Genre->SetValeur(M.Genre, true);
      Retour->SetValeur(M.HeureRetour, true);
      Traite->SetValeur(M.Traite);
      T->EcrireEnregistrement();
    }
    TRef<IFluxImportExport> Flux;
    T->Terminer(Flux);
    EnregistrerFlux(Flux.get(), Utf8VersString(FDossier.Chemin().string()));
  }
  fs::path Fichier(TypeSystemeControleAcces ASysteme) {
    return FDossier.Chemin() / StringVersUtf8(DescriptionSystemeControleAcces(ASysteme).Fichier);
  }
  TResultatImportMouvements Importer(TypeSystemeControleAcces ASysteme) {
    TImportMouvementsControleAcces Import(ASysteme, Utf8VersString(FDossier.Chemin().string()));
    return ImporterMouvementsControleAcces(Import);
  }
  // Each record of the written-back file: its movement number, TYPE and TRAITE.
  std::vector<std::tuple<Double, String, Double>> Relu(TypeSystemeControleAcces ASysteme) {
    std::vector<std::tuple<Double, String, Double>> R;
    TFichierDBase::ParcourirFichier(Utf8VersString(Fichier(ASysteme).string()), [&](TFichierDBase& F) {
      R.emplace_back(F.LireNombre(u"ID_MVT"), String(Trim(F.LireChaine(u"TYPE"))), F.LireNombre(u"TRAITE"));
      return false;
    });
    return R;
  }
  DossierTemporaire FDossier;
  Cardinal FAlice = 0, FIdentAlice = 0, FIdentBruno = 0, FPremiere = 0, FIdent = 7000;
  TDateTime FJour = 0;
};

TEST_F(VltControleAcces, MouvementsParPlaces) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<Cardinal, Cardinal>> Avant;
    std::vector<Mouvement> Mouvements;
    std::vector<std::pair<Cardinal, Cardinal>> Apres;
    Integer Absences, Retards;
  };
  const Cardinal A = 0;  // replaced by Alice's ident below
  const std::vector<Cas> Table = {
      {"widened to the union", {{2, 3}}, {{1, A, 3, 4, u"A"}}, {{2, 4}}, 1, 0},
      {"reaching the next absence: nothing", {{2, 3}, {5, 6}}, {{1, A, 3, 5, u"A"}}, {{2, 3}, {5, 6}}, 0, 0},
      {"no overlap: created", {{8, 9}}, {{1, A, 2, 3, u"A"}}, {{2, 3}, {8, 9}}, 1, 0},
      {"an unknown student", {}, {{1, 999999, 2, 3, u"A"}}, {}, 0, 0},
      {"already processed", {}, {{1, A, 2, 3, u"A", u"", 1}}, {}, 0, 0},
      {"places out of the day", {}, {{1, A, 2, 40, u"A"}, {2, A, 0, 0, u"A"}}, {}, 0, 0},
      {"a lateness and an unknown kind", {}, {{1, A, 4, 4, u"R"}, {2, A, 4, 4, u"X"}}, {}, 0, 1},
      {"a midday meal the regime does not take", {}, {{1, A, 0, 0, u"M"}}, {}, 0, 0},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    Absences().Vider();
    FBase->Table<TXiRetard>()->Vider();
    for (const auto& [D, F] : C.Avant) Absence(D, F);
    std::vector<Mouvement> Mouvements = C.Mouvements;
    for (Mouvement& M : Mouvements)
      if (M.Eleve == A) M.Eleve = FIdentAlice;
    Ecrire(SCA_COBA, Mouvements);
    const TResultatImportMouvements R = Importer(SCA_COBA);
    ASSERT_TRUE(R.Reussi) << StringVersUtf8(R.Message);
    EXPECT_EQ(R.Compteurs.Absences, C.Absences);
    EXPECT_EQ(R.Compteurs.Retards, C.Retards);
    EXPECT_EQ(AbsencesDuJour(), C.Apres);
    // Every movement written back, in the order read, processed.
    const auto Lus = Relu(SCA_COBA);
    ASSERT_EQ(Lus.size(), Mouvements.size());
    for (size_t I = 0; I < Lus.size(); ++I) {
      EXPECT_EQ(std::get<0>(Lus[I]), Mouvements[I].Identifiant);
      EXPECT_EQ(std::get<1>(Lus[I]), Mouvements[I].Genre);
      EXPECT_EQ(std::get<2>(Lus[I]), 1);
    }
    EXPECT_TRUE(fs::exists(FDossier.Chemin() / "COBA_MVT.BAK"));
    // A lateness: at the movement's first place, of the base's default duration (5 minutes).
    TXiRetard& Retards = *FBase->Table<TXiRetard>();
    for (Cardinal N = 1; N <= Retards.NombreArticles() + 5; ++N)
      if (Retards.ArticleExiste(N)) {
        EXPECT_EQ(Retards.Lire(N).Place, FPremiere + 3);
        EXPECT_EQ(Retards.Lire(N).Duree, 5u);
      }
  }
}

TEST_F(VltControleAcces, RetardParHeureDArriveeEtRelectureSansEffet) {
  // TURBOSELF: 08:12 on a grid from 08:00 gives 12 minutes at the first place, 08:45 15 minutes
  // at the second; no time gives the default duration at the first place (another student: one
  // lateness a place); an absence covers its one place. The big movement number of N16 comes
  // back as it was.
  Ecrire(SCA_TURBOSELF, {{1234567890123.0, FIdentAlice, 0, 0, u"R", u"08:12"},
                         {2, FIdentAlice, 0, 0, u"R", u"08:45"},
                         {3, FIdentBruno, 0, 0, u"R", u""},
                         {4, FIdentAlice, 0, 0, u"A", u"09:10"}});
  const TResultatImportMouvements R = Importer(SCA_TURBOSELF);
  ASSERT_TRUE(R.Reussi) << StringVersUtf8(R.Message);
  EXPECT_EQ(R.Compteurs.Retards, 3);
  EXPECT_EQ(R.Compteurs.Absences, 1);
  std::vector<std::pair<Cardinal, Cardinal>> Retards;
  TXiRetard& T = *FBase->Table<TXiRetard>();
  for (Cardinal N = 1; N <= T.NombreArticles() + 5; ++N)
    if (T.ArticleExiste(N)) Retards.emplace_back(T.Lire(N).Place - FPremiere, T.Lire(N).Duree);
  std::sort(Retards.begin(), Retards.end());
  EXPECT_EQ(Retards, (std::vector<std::pair<Cardinal, Cardinal>>{{0, 5}, {0, 12}, {1, 15}}));
  EXPECT_EQ(AbsencesDuJour(), (std::vector<std::pair<Cardinal, Cardinal>>{{3, 3}})) << "09:10 is the third place";
  EXPECT_EQ(std::get<0>(Relu(SCA_TURBOSELF)[0]), 1234567890123.0);

  // Read again: every movement processed, nothing imported.
  const TResultatImportMouvements Encore = Importer(SCA_TURBOSELF);
  ASSERT_TRUE(Encore.Reussi);
  EXPECT_EQ(Encore.Message, u"Aucune donnée importée");
  EXPECT_EQ(T.NombreArticles(), 3u);
}

// Meals: a student whose regime takes both meals every day. A midday movement creates a validated
// meal absence; an evening one adds its meal to it; a second midday one changes nothing.
TEST_F(VltControleAcces, AbsencesAuxRepas) {
  TypeRegimeEleve R{};
  FBase->Table<TXiRegimeEleve>()->InitialiserContenu(R);
  R.Ident = 901;
  R.LibelleLong = u"Demi-pensionnaire";
  R.GenreRegime = {RepasMidi, RepasSoir};
  TXiEleve& Eleves = *FBase->Table<TXiEleve>();
  TypeEleve E = Eleves.Lire(FAlice);
  E.ScolariteActive.NumeroRegimeEleve = FBase->Table<TXiRegimeEleve>()->CreerArticleSansControle(R);
  for (Byte J = 0; J < 7; ++J) E.RegimeHebdomadaire[static_cast<TypeJourGrille>(J)] = {RepasMidi, RepasSoir};
  ASSERT_TRUE(Eleves.ModifierArticleSansControle(FAlice, E));

  Ecrire(SCA_AES, {{1, FIdentAlice, 0, 0, u"M"}, {2, FIdentAlice, 0, 0, u"S"}, {3, FIdentAlice, 0, 0, u"M"}});
  const TResultatImportMouvements Import = Importer(SCA_AES);
  ASSERT_TRUE(Import.Reussi) << StringVersUtf8(Import.Message);
  EXPECT_EQ(Import.Compteurs.RepasMidi, 1);
  EXPECT_EQ(Import.Compteurs.RepasSoir, 1);
  TXiAbsenceRepas& Repas = *FBase->Table<TXiAbsenceRepas>();
  const Cardinal N = Repas.GetNumeroAbsenceRepas(FAlice, FJour);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Repas.NombreArticles(), 1u);
  EXPECT_EQ(Repas.Lire(N).GenreAbsenceRepas[RepasMidi], TypeSetEtatAbsenceRepas{EAR_Validee});
  EXPECT_EQ(Repas.Lire(N).GenreAbsenceRepas[RepasSoir], TypeSetEtatAbsenceRepas{EAR_Validee});
  EXPECT_EQ(Import.Message, u"1 absence au repas de midi à été récupérée dans la base\r\n"
                            u"1 absence au repas du soir a été récupérée dans la base");
}

// The roll call of the teacher's course held at the movement's place is marked for its week,
// whatever became of the movement (here an unknown student); a place outside the course marks
// nothing.
TEST_F(VltControleAcces, AppelDuCoursMarque) {
  Creer<TServiceCoursVlt>(Liste(), nullptr, FBase);
  TypeProfesseur P{};
  FBase->Table<TXiProfesseur>()->InitialiserContenu(P);
  P.Ident = 501;
  P.Nom = u"Lefèvre";
  const Cardinal Prof = FBase->Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeCours C{};
  FBase->Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 601;
  C.Place = 20;  // Tuesdays, the day's first two places
  C.Duree = 2;
  C.DomaineCours.InclureIntervalle(1, 10);
  const Cardinal Cours = FBase->Table<TXiCours>()->CreerArticleSansControle(C);
  TypeRelationCoursRessource L{};
  FBase->Table<TXiRelationCoursRessource>()->InitialiserContenu(L);
  L.Ident = 611;
  L.NumeroCours = Cours;
  L.GenreRessource = qv::Professeur;
  L.NumeroRessource = Prof;
  L.DomaineRelation = DomaineAnneeComplete;
  FBase->Table<TXiRelationCoursRessource>()->CreerArticleSansControle(L);

  // Tuesday 15 September 2026 is in the year's third week.
  Ecrire(SCA_CONTROLABS, {{1, 999999, 2, 2, u"A", u"", 0, 501}, {2, 999999, 5, 5, u"A", u"", 0, 501}});
  ASSERT_TRUE(Importer(SCA_CONTROLABS).Reussi);
  TypeDomaine Attendu;
  Attendu.Inclure(3);
  EXPECT_EQ(FBase->Table<TXiCours>()->Lire(Cours).DomaineAppel, Attendu);
}

TEST_F(VltControleAcces, TextesDuBilan) {
  TCompteursMouvements C;
  C.Retards = 1;
  C.RepasSoir = 3;
  EXPECT_EQ(MessageBilanMouvements(C),
            u"1 retard a été récupéré dans la base\r\n3 absences au repas du soir ont été récupérées.");
  C = {2, 0, 1, 1};
  EXPECT_EQ(MessageBilanMouvements(C),
            u"2 absences ont été récupérées dans la base.\r\n1 absence au repas de midi à été récupérée dans la "
            u"base\r\n1 absence au repas du soir a été récupérée dans la base");
  C = {1, 2, 2, 0};
  EXPECT_EQ(MessageBilanMouvements(C),
            u"1 absence a été récupérée dans la base.\r\n2 retards ont été récupérés dans la base.\r\n2 absences au "
            u"repas du midi ont été récupérées.");
  EXPECT_EQ(MessageBilanMouvements({}), u"Aucune donnée importée");
}

TEST_F(VltControleAcces, DossierSansEcritureRienNImporte) {
  Ecrire(SCA_GEDEP, {{1, FIdentAlice, 2, 3, u"A"}, {2, FIdentAlice, 5, 5, u"R"}});
  const std::string Avant = LireOctets(Fichier(SCA_GEDEP));
  // A folder that cannot be written; for the superuser, who writes in any folder, a folder
  // standing where the copy goes.
  ::chmod(FDossier.Chemin().c_str(), 0555);
  const fs::path Obstacle = FDossier.Chemin() / (".GEDEP_MVT.DBF-" + std::to_string(::getpid()) + ".tmp");
  if (::geteuid() == 0) fs::create_directories(Obstacle / "plein");
  const TResultatImportMouvements R = Importer(SCA_GEDEP);
  ::chmod(FDossier.Chemin().c_str(), 0755);
  fs::remove_all(Obstacle);
  EXPECT_FALSE(R.Reussi);
  EXPECT_NE(R.Message.find(u"n'a pu être réécrit"), String::npos) << StringVersUtf8(R.Message);
  EXPECT_NE(R.Message.find(u"aucun mouvement n'a été importé"), String::npos);
  EXPECT_EQ(Absences().NombreArticles(), 0u);
  EXPECT_EQ(FBase->Table<TXiRetard>()->NombreArticles(), 0u);
  EXPECT_EQ(LireOctets(Fichier(SCA_GEDEP)), Avant);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "GEDEP_MVT.BAK"));
}

TEST_F(VltControleAcces, FichierIllisibleOuAbsent) {
  // Missing, then a file whose date cannot be read: the import fails with the one message and
  // leaves the base as it was.
  EXPECT_EQ(Importer(SCA_AES).Message, u"L'import des absences et retards a échoué.");
  Absence(2, 3);
  { std::ofstream(Fichier(SCA_AES), std::ios::binary) << "pas un fichier dBASE"; }
  const TResultatImportMouvements R = Importer(SCA_AES);
  EXPECT_FALSE(R.Reussi);
  EXPECT_EQ(R.Message, u"L'import des absences et retards a échoué.");
  EXPECT_EQ(AbsencesDuJour(), (std::vector<std::pair<Cardinal, Cardinal>>{{2, 3}}));
}

}  // namespace
}  // namespace qv
