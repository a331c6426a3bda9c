// The product's stored school base (TNetBaseVlt over TBaseXiVlt, its 344 stored tables and its
// parameter blocks) against SQLite on the same disk, on the same data, in one run: a base of
// 3,000 students, each with its address, title (one of 4) and medical file, 5,000 guardians each
// with an address and two login records, 5,500 links of students to guardians (at most two a
// student, the first two legal guardians), 16,000 login records in all (two per student and per
// guardian), 90,000 history lines (30 per student), 3,000 national-import staging students (one
// base establishment), 60 classes each with its constraints record (one report template) and
// 300 groups, with 9,000 memberships (each student in his class and two groups), 4 levels (each
// class of one), 12 subjects and 12,000 options (four subjects a student), 7 grading periods,
// 36,000 period appraisals (one per option and period, three periods), 3,000 year appraisals,
// 2,000 generic appraisals in 20 families, 5,000 general coefficients (by subject, class and
// period) and the competences of the first 1,000 students on a framework of one stage, 8 pillars,
// 16 elements, 32 competences, 64 sub-items and the 8 built-in acquisition levels (8,000 pillar
// results, 8 a student; 30,000 competence results, 30 a student; 60,000 sub-item results, 60 a
// student; 40 evaluations, given by one staff member, each on one sub-item, with 40,000 evaluation
// results, 40 a student) is
//   (1) created: the store creates its file, fills the tables and writes the base whole (its
//       creation then empties the tables, reads the file back and writes it once more);
//       SQLite creates its file, its tables and indexes and inserts the rows and the parameter
//       blocks in one transaction;
//   (2) written whole again: the store rewrites its file (the compaction's write: a temporary
//       file forced to disk, then renamed); SQLite runs VACUUM and checkpoints its WAL;
//   (3) reopened: the store detects and reads its file into the tables; SQLite opens its file
//       and reads every column of every row into the same records, and every parameter block.
// SQLite keeps one file, in WAL mode with synchronous=FULL, UTF-16 text (the records' own) and
// the engine's text order as its collation. Each side runs its three steps as one Google
// Benchmark case (manual time, best of three iterations); the report then prints each step's
// time for both sides, the ratio store / SQLite, and the time the store's instantiators took
// (the building of the stored tables at each version change, InstancierNetDonnees).
//
// Same data on both sides: SQLite's tables are generated from the records' field descriptions
// (TInfosChamps): the article number as the row id, then one column per leaf field, nested
// records and arrays indexed by an enumeration flattened ("InfoNaissance.Date",
// "RegimeHebdomadaire[3]"), other fixed arrays (the ciphered login and password) as a BLOB of
// their bytes. Its indexes are the tables' comparison indexes, generated from their key fields
// (a filtered unique index as a partial unique index, a ciphered login deciphered by an SQL
// function, as the store compares it). The parameter blocks are one table of BLOB rows, each
// block's bytes as the store writes them. After each reopen, a checksum of every field each side
// read (the store: its tables and its blocks written again) must equal the checksum of the data
// it was given, so nothing is left unread.
//
// The school life's part (RemplirVieScolaire) adds 60,000 students' absences (20 a student),
// 30,000 lateness (10 a student), 2,000 boarding absences and 92,000 follow-ups (one of each of
// them), with the 18 absence reasons and the 13 lateness motifs they name.
// The discipline's part (RemplirDiscipline) adds 6,000 punishments (2 a student), 6,000
// executions (one a punishment), 1,000 postponements (those of the first executions), 2,000
// sanctions, 3,000 dossiers (one a student) and 6,000 dossier elements (two a dossier: the
// student's first punishment, then his second or his sanction), with the 4 punishment and 6
// sanction natures, 3 actors, 9 places and 2 subjects they name.
//
// The internships' part (RemplirStages) adds 800 companies, each with its address, 1,200 tutors
// (3 a company at most), each with three login records (plain, ENT and CAS), the 3 built-in kinds,
// 4 sessions and 10 subjects of internship, 3,000 internships (one a student), 4,500 date ranges
// (two for every second internship), 9,000 follow-ups (three an internship, by its tutor) and
// 6,000 links: 3,000 tutor links and 3,000 teacher links (one of each an internship, on the 40
// teachers of the credits' part).
//
// The orientation's part (RemplirOrientation) adds a catalogue of 100 orientations, 600
// specialities (6 an orientation), 200 options and 2,000 links (1,800 speciality-option links, 3 a
// speciality, and 200 orientation-level links, each orientation open to two levels), and 18,000
// students' wishes (6 a student: the family's three requests at each of the second and third terms,
// one in three with a comment), beside the built-in opinions.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "bench/AideBanc.h"
#include "bench/AideBancBaseVlt.h"
#include "bench/AideBancTablesSqlite.h"
#include "bench/ModePetit.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/PagesDeCode.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/BinaryFormatter.h"
#include "core/systeme/ChiffrementChaine.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
// orientation
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_Option.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
// diplomas, credits and councils
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/InitialisationStore.h"
#include "store/TacheCompactage.h"
#include "tables/ChampsRTTI.h"
#include "tables/IndexXi.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
// discipline
#include "school/tables/life/TableDor_ActeurDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_LieuDossier.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Sanction.h"
// internships
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"

namespace qv {
namespace {

using namespace banc;
namespace fs = std::filesystem;

// Each side runs its three steps this many times, the best of each kept. The small mode
// (DimensionnerPetit) runs them once on a tenth of the students and of what hangs on them.
int KIterations = 3;
int KEleves = 3000;
int KResponsables = 5000;
int KLiensResponsables = 5500;
// The guardians' login records and addresses take their idents from here on.
constexpr Cardinal KIdentsResponsables = 100000;
constexpr int KLignesHistoriqueParEleve = 30;
constexpr int KClasses = 60;
constexpr int KGroupes = 300;
constexpr int KMatieres = 12;
constexpr Cardinal KOptionsParEleve = 4;
constexpr const char16_t* KCivilites[] = {u"M.", u"Mme", u"Mlle", u"M. et Mme"};
// The grading periods: the appraisals in the first three, the general coefficients in all.
constexpr int KPeriodes = 7;
constexpr int KPeriodesAppreciations = 3;
constexpr int KFamillesGeneriques = 20;
constexpr int KAppreciationsGeneriques = 2000;
constexpr int KCoefficientsGeneraux = 5000;
// The competences: the first students' results on a framework of one stage, 8 pillars of two
// elements of two competences of two sub-items each; a student's results on 30 competences, on
// the 60 sub-items of those and on the 40 evaluations, each of one sub-item.
int KElevesCompetences = 1000;
constexpr int KPiliers = 8;
constexpr int KElementsParPilier = 2;
constexpr int KCompetencesParElement = 2;
constexpr int KSousItemsParCompetence = 2;
constexpr int KCompetencesEvaluees = 30;
constexpr int KEvaluations = 40;
// The login records of the staff member who gives the evaluations.
constexpr Cardinal KIdentsLoginsPersonnel = 300000;
// internships
// The internships' part: 800 companies with their addresses, 1,200 tutors with three login records,
// one internship a student with 1.5 date ranges, 3 follow-ups, a tutor link and a teacher link.
int KEntreprises = 800;
int KMaitresDeStage = 1200;
constexpr int KSessionsDeStage = 4;
constexpr int KSujetsDeStage = 10;
constexpr int KSuivisParStage = 3;
// The companies' addresses and the tutors' login records take their idents from here on.
constexpr Cardinal KIdentsCoordonneesEntreprises = 400000;
constexpr Cardinal KIdentsLoginsMaitres = 500000;
constexpr const char16_t* KCodesPiliers[KPiliers] = {u"LVE-A2", u"LANGFRANC", u"MATH", u"INFCOM",
                                                     u"HUMAN",  u"CIVIQ",     u"AUTOINI", u"CSCT"};
constexpr const char16_t* KNiveauxAcquisition[] = {u"Expert",     u"Acquis", u"Presque acquis", u"En cours d'acquisition",
                                                   u"Début d'acquisition", u"Non acquis", u"Absent", u"Non évalué"};

// Time spent building the stored tables, over the whole run.
double GTempsInstanciation = 0;
int GInstanciations = 0;

// The stored school base, timing the building of its stored tables.
class TNetBaseVltBancChrono : public TNetBaseVltBanc {
 public:
  using TNetBaseVltBanc::TNetBaseVltBanc;
  void InstancierNetDonnees() override {
    const auto Debut = TChrono::now();
    TNetBaseVltBanc::InstancierNetDonnees();
    GTempsInstanciation += Secondes(Debut);
    ++GInstanciations;
  }
};

// The exit regimes, which every student requires, stored as they are held.
TNetXi* InstancierRegimesBanc(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypeRegimeSortie>>,
                                               TXiRegimeSortie::Classe(), {}, u"REGIMESORTIE");
}

// The diplomas, credits and councils: a diploma record per student at the stage; two credits per
// student on the period links of 40 services (a teacher each); two council sessions of 40 councils,
// each council with 30 students summoned, and 1,500 courses hindering each session. The courses,
// the teacher, the services and their period links are stored as they are held.
constexpr int KServicesCredits = 40;
constexpr int KCreditsParEleve = 2;
constexpr int KSessionsConseil = 2;
constexpr int KConseilsParSession = 40;
constexpr int KConvocationsParConseil = 30;
constexpr int KCoursGenantsParSession = 1500;
template <class T, class TTable>
TNetXi* InstancierBrutBanc(TNetBaseDor* ANetBase, const char16_t* ANom) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<T>>, TTable::Classe(), {}, ANom);
}
TNetXi* InstancierCoursBanc(TNetBaseDor* B) { return InstancierBrutBanc<TypeCours, TXiCours>(B, u"COURS"); }
TNetXi* InstancierProfesseursBanc(TNetBaseDor* B) {
  return InstancierBrutBanc<TypeProfesseur, TXiProfesseur>(B, u"PROFESSEUR");
}
TNetXi* InstancierServicesBanc(TNetBaseDor* B) { return InstancierBrutBanc<TypeService, TXiService>(B, u"SERVICE"); }
TNetXi* InstancierLiensServicesBanc(TNetBaseDor* B) {
  return InstancierBrutBanc<TypeRelationPeriodeNotationService, TXiRelationPeriodeNotationService>(
      B, u"RELATIONPERIODENOTATIONSERVICE");
}

using TBaseBanc = TBaseBancVlt<TNetBaseVltBancChrono>;

// What the store is given: a login record, an ENT login record and an address per student and
// per guardian (the guardians' after the students'), the staff member's two login records, the
// tutors' three each last, one exit regime.
struct TLignes {
  explicit TLignes(const std::vector<TypeEleveBanc>& AEleves) {
    TXiAuthentifiant Modele;
    const auto Personne = [&](Cardinal AIdent, const char16_t* AGenre, const String& ANom, const String& APrenom) {
      for (Cardinal J = 0; J < 2; ++J) {
        TypeAuthentifiant A;
        Modele.InitialiserContenu(A);
        A.Ident = 2 * AIdent + J;
        A.Login.SetValeur(AGenre + Utf8VersString(std::to_string(A.Ident)));
        Authentifiants.push_back(A);
      }
      TypeCoordonnees C{};
      C.Ident = AIdent;
      C.Adresse1 = Utf8VersString(std::to_string(AIdent % 97 + 1)) + u" rue des Écoles";
      C.CodePostal = u"75005";
      C.TelephonePortable.Numero = u"06" + Utf8VersString(std::to_string(10000000 + AIdent));
      C.Email = APrenom + u"." + ANom + u"@ecole.fr";
      C.EmailAutorise = true;
      Coordonnees.push_back(C);
    };
    for (const TypeEleveBanc& E : AEleves) {
      Personne(E.Ident, u"ELEVE", E.Nom, E.Prenom);
      Eleves.push_back(E);
    }
    for (int I = 0; I < KResponsables; ++I)
      Personne(KIdentsResponsables + static_cast<Cardinal>(I), u"RESP", AEleves[static_cast<size_t>(I) % AEleves.size()].Nom,
               u"Parent" + IntToStr(I));
    // The staff member's two login records (he has no address).
    for (Cardinal J = 0; J < 2; ++J) {
      TypeAuthentifiant A;
      Modele.InitialiserContenu(A);
      A.Ident = KIdentsLoginsPersonnel + J;
      A.Login.SetValeur(u"PERS" + Utf8VersString(std::to_string(A.Ident)));
      Authentifiants.push_back(A);
    }
    // The tutors' three login records each (plain, ENT, CAS), of their kind of connection; ciphered
    // once, as the others, so that every base made gets the same bytes.
    for (Cardinal I = 0; I < 3 * static_cast<Cardinal>(KMaitresDeStage); ++I) {
      TypeAuthentifiant A;
      Modele.InitialiserAuthentifiant(static_cast<TypeGenreAuthentifiant>(GAut_Dorvan + I % 3), GConnex_MaitresStages, A);
      A.Ident = KIdentsLoginsMaitres + I;
      A.Login.SetValeur(u"MDS" + Utf8VersString(std::to_string(A.Ident)));
      Authentifiants.push_back(A);
    }
  }
  std::vector<TypeAuthentifiant> Authentifiants;
  std::vector<TypeCoordonnees> Coordonnees;
  std::vector<TypeEleveBanc> Eleves;
};

void Verifier(const TRef<IErreur>& AErreur, const char* AEtape) {
  if (!AErreur) return;
  std::string Texte = std::string(AEtape) + " : " + StringVersUtf8(AErreur->GetMessage());
  for (const auto& R : AErreur->GetTousLesResultats()) Texte += "\n  " + StringVersUtf8(R->GetMessage());
  Echec(Texte);
}

struct TTemps {
  double Creation = 1e9, Ecriture = 1e9, Ouverture = 1e9;
  double Total() const { return Creation + Ecriture + Ouverture; }
};
std::map<std::string, TTemps> GTemps;
fs::path GDossier;
const TLignes* GLignes = nullptr;

// The school life's part: 20 absences and 10 lateness a student, a boarding absence for each of
// the first 2,000 students, one follow-up of every absence, lateness and boarding absence, the
// 18 absence reasons and 13 lateness motifs they name.
constexpr int KAbsencesParEleve = 20;
constexpr int KRetardsParEleve = 10;
int KAbsencesInternat = 2000;

// The built-in reasons of a reference list, of idents their origins, as its table gives them.
template <class TTable, class TOrigine>
std::vector<Cardinal> MotifsPredefinisBanc(TTable& ATable, TOrigine APremier, TOrigine ADernier) {
  std::vector<Cardinal> Numeros;
  for (Integer O = APremier; O <= ADernier; ++O) {
    typename TTable::TEnregistrement M;
    ATable.InitialiserContenu(M);
    M.Ident = static_cast<Cardinal>(O);
    M.OrigineCreation = static_cast<TOrigine>(O);
    M.Libelle = TTable::LibellePredefini(M.OrigineCreation);
    M.Code = TTable::CodePredefini(M.OrigineCreation);
    Numeros.push_back(ATable.CreerArticleSansControle(M));
  }
  return Numeros;
}

void RemplirVieScolaire(TBaseXiVlt& ABase, const std::vector<Cardinal>& AEleves) {
  auto* MotifsAbsence = ABase.Table<TXiMotifAbsenceEleve>();
  auto* MotifsRetard = ABase.Table<TXiMotifRetard>();
  const std::vector<Cardinal> NumerosMotifsAbsence =
      MotifsPredefinisBanc(*MotifsAbsence, OCMAE_Expl_Infirmerie, OCMAE_Expl_StageEntreprise);
  const std::vector<Cardinal> NumerosMotifsRetard =
      MotifsPredefinisBanc(*MotifsRetard, OCMR_Expl_ConvocationAdministrative, OCMR_Expl_SansExcuses);
  auto* Absences = ABase.Table<TXiAbsenceEleve>();
  auto* Retards = ABase.Table<TXiRetard>();
  auto* Internat = ABase.Table<TXiAbsenceInternat>();
  auto* Suivis = ABase.Table<TXiSuiviAbsenceRetard>();
  Cardinal IdentSuivi = 0;
  const auto Suivre = [&](TypeGenreAbsenceRetard AGenre, Cardinal AElement, size_t ARang) {
    TypeSuiviAbsenceRetard S;
    Suivis->InitialiserContenu(S);
    S.Ident = ++IdentSuivi;
    S.GenreAbsenceRetard = AGenre;
    S.NumeroElement = AElement;
    S.Commentaire = ARang % 3 == 0 ? String(u"Appel à la famille") : String();
    S.Envoi.Date = EncodeDate(2026, 10, 1) + static_cast<Double>(ARang % 200);
    S.Envoi.Interlocuteur = u"Mère";
    S.Deploye = ARang % 2 == 0;
    Suivis->CreerArticleSansControle(S);
  };
  Cardinal Ident = 0;
  for (size_t I = 0; I < AEleves.size(); ++I)
    for (int K = 0; K < KAbsencesParEleve; ++K) {
      TypeAbsenceEleve A;
      Absences->InitialiserContenu(A);
      A.Ident = ++Ident;
      A.NumeroEleve = AEleves[I];
      A.NumeroMotif = NumerosMotifsAbsence[(I + static_cast<size_t>(K)) % NumerosMotifsAbsence.size()];
      A.PlaceDebut = static_cast<Cardinal>(40 * K + I % 7);
      A.PlaceFin = A.PlaceDebut + 4;
      A.DemiJourneesBulletin = 100;
      A.Reglee = K % 2 == 0;
      Suivre(GAR_Absence, Absences->CreerArticleSansControle(A), Ident);
    }
  Ident = 0;
  for (size_t I = 0; I < AEleves.size(); ++I)
    for (int K = 0; K < KRetardsParEleve; ++K) {
      TypeRetard R;
      Retards->InitialiserContenu(R);
      R.Ident = ++Ident;
      R.NumeroEleve = AEleves[I];
      R.NumeroMotif = NumerosMotifsRetard[(I + static_cast<size_t>(K)) % NumerosMotifsRetard.size()];
      R.Place = static_cast<Cardinal>(40 * K + 20 + I % 7);
      R.Duree = 5 + static_cast<Cardinal>(K);
      R.EnvoyerSMS = K % 3 == 0;
      Suivre(GAR_Retard, Retards->CreerArticleSansControle(R), Ident);
    }
  for (size_t I = 0; I < static_cast<size_t>(KAbsencesInternat); ++I) {
    TypeAbsenceInternat A;
    Internat->InitialiserContenu(A);
    A.Ident = static_cast<Cardinal>(I + 1);
    A.NumeroEleve = AEleves[I % AEleves.size()];
    A.NumeroMotif = NumerosMotifsAbsence[I % NumerosMotifsAbsence.size()];
    A.DateDebut = EncodeDate(2026, 11, 2) + static_cast<Double>(I % 30) + 0.8;
    A.DateFin = A.DateDebut + 0.5;
    Suivre(GAR_AbsenceInternat, Internat->CreerArticleSansControle(A), I);
  }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{MotifsAbsence, MotifsRetard, Absences, Retards,
                                                                        Internat, Suivis})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

// The discipline's part: 2 punishments a student, each with its execution, a postponement for the
// first 1,000 executions, a sanction for each of the first 2,000 students, a dossier a student with
// two elements, over the built-in natures, actors and places and two subjects.
constexpr int KPunitionsParEleve = 2;
int KReportsPunition = 1000;
int KSanctions = 2000;

void RemplirDiscipline(TBaseXiVlt& ABase, const std::vector<Cardinal>& AEleves) {
  auto* NaturesPunition = ABase.Table<TXiNaturePunition>();
  auto* NaturesSanction = ABase.Table<TXiNatureSanction>();
  auto* Acteurs = ABase.Table<TXiActeurDossier>();
  auto* Lieux = ABase.Table<TXiLieuDossier>();
  auto* Objets = ABase.Table<TXiObjetDossier>();
  auto* Punitions = ABase.Table<TXiPunition>();
  auto* Programmations = ABase.Table<TXiProgrammationPunition>();
  auto* Reports = ABase.Table<TXiReportPunition>();
  auto* Sanctions = ABase.Table<TXiSanction>();
  auto* Dossiers = ABase.Table<TXiDossier>();
  auto* Elements = ABase.Table<TXiElementDossier>();
  std::vector<Cardinal> NumerosNaturesPunition, NumerosNaturesSanction, NumerosLieux, NumerosActeurs;
  for (Integer O = OCNP_Pre_ExclusionCours; O <= OCNP_Pre_DevoirsSupp; ++O)
    NumerosNaturesPunition.push_back(NaturesPunition->CreerArticleSansControle(
        {static_cast<Cardinal>(O), static_cast<TypeOrigineCreationNaturePunition>(O), u"Nature " + IntToStr(O),
         static_cast<TypeGenrePunition>(O - 1), 0, 0}));
  for (Integer O = OCNS_Pre_Avertissement; O <= OCNS_Pre_ExclusionDP; ++O)
    NumerosNaturesSanction.push_back(NaturesSanction->CreerArticleSansControle(
        {static_cast<Cardinal>(O), static_cast<TypeOrigineCreationNatureSanction>(O), u"Sanction " + IntToStr(O),
         static_cast<TypeGenreSanction>(O - 1), 0, 0}));
  for (Integer O = OCAD_Expl_LEleve; O <= OCAD_Expl_UnAutreEleve; ++O)
    NumerosActeurs.push_back(Acteurs->CreerArticleSansControle(
        {static_cast<Cardinal>(O), static_cast<TypeOrigineCreationActeurDossier>(O), u"Acteur " + IntToStr(O)}));
  for (Integer O = OCLD_Expl_VieScolaire_Etablissement; O <= OCLD_Expl_Stage_Entreprise; ++O)
    NumerosLieux.push_back(Lieux->CreerArticleSansControle(
        {static_cast<Cardinal>(O), static_cast<TypeOrigineCreationLieuDossier>(O),
         O >= OCLD_Expl_Stage_College ? LD_Stage : LD_VieScolaire, u"Lieu " + IntToStr(O)}));
  Objets->CreerArticleSansControle({1, OCOD_Pre_Stage_EnvoieCourrier, CD_Stage, u"Envoi courrier", false, 0x808000});
  const Cardinal Objet =
      Objets->CreerArticleSansControle({2, OCOD_Expl_Comportement_Insulte, CD_Comportement, u"Insulte", true, 0xFF0000});
  Cardinal IdentPunition = 0, IdentReport = 0, IdentElement = 0;
  for (size_t I = 0; I < AEleves.size(); ++I) {
    Cardinal NumerosPunitions[KPunitionsParEleve] = {};
    for (int K = 0; K < KPunitionsParEleve; ++K) {
      TypePunition P;
      Punitions->InitialiserContenu(P);
      P.Ident = ++IdentPunition;
      P.NumeroEleve = AEleves[I];
      P.NumeroNaturePunition = NumerosNaturesPunition[(I + static_cast<size_t>(K)) % NumerosNaturesPunition.size()];
      P.DateDemande = EncodeDate(2026, 9, 7) + static_cast<Double>((I + 13 * static_cast<size_t>(K)) % 250);
      P.NumeroObjetDossier = K == 0 ? Objet : 0;
      P.Circonstance = K == 0 ? String(u"Bavardages répétés") : String();
      P.PlaceExclusion = static_cast<Cardinal>(I % 40);
      P.DureePunition = 1 + static_cast<Cardinal>(K);
      NumerosPunitions[K] = Punitions->CreerArticleSansControle(P);
      TypeProgrammationPunition E;
      Programmations->InitialiserContenu(E);
      E.Ident = IdentPunition;
      E.NumeroPunition = NumerosPunitions[K];
      E.DateExecution = P.DateDemande + 3;
      E.PlaceExecution = static_cast<Cardinal>(8 + K);
      E.DureeExecution = TypeDuree{0.125};
      E.NumeroLieuDossier = NumerosLieux[4];
      E.Etat = static_cast<TypeEtatPunition>(IdentPunition % 3);
      if (IdentReport < static_cast<Cardinal>(KReportsPunition)) {
        TypeReportPunition R;
        Reports->InitialiserContenu(R);
        R.Ident = ++IdentReport;
        R.DateReport = E.DateExecution + 7;
        R.PlaceReport = E.PlaceExecution;
        R.NumeroLieuDossier = NumerosLieux[4];
        E.NumeroReportPunition = Reports->CreerArticleSansControle(R);
      }
      Programmations->CreerArticleSansControle(E);
    }
    Cardinal NumeroSanction = 0;
    if (I < static_cast<size_t>(KSanctions)) {
      TypeSanction S;
      Sanctions->InitialiserContenu(S);
      S.Ident = static_cast<Cardinal>(I + 1);
      S.NumeroEleve = AEleves[I];
      S.NumeroObjetDossier = Objet;
      S.NumeroNatureSanction = NumerosNaturesSanction[I % NumerosNaturesSanction.size()];
      S.DateDemande = EncodeDate(2026, 10, 5) + static_cast<Double>(I % 150);
      S.DateDebut = S.DateDemande + 2;
      S.DateFin = S.DateDebut + 1;
      S.Duree = 1;
      S.Commentaire = u"Décision du conseil";
      NumeroSanction = Sanctions->CreerArticleSansControle(S);
    }
    TypeDossier D;
    Dossiers->InitialiserContenu(D);
    D.Ident = static_cast<Cardinal>(I + 1);
    D.NumeroEleve = AEleves[I];
    D.NumeroObjetDossier = Objet;
    D.NumeroLieuDossier = NumerosLieux[I % NumerosLieux.size()];
    D.NumeroVictime = NumerosActeurs[I % NumerosActeurs.size()];
    D.DateDossier = EncodeDate(2026, 9, 14) + static_cast<Double>(I % 200);
    D.Commentaire = u"Incident en cour";
    const Cardinal NumeroDossier = Dossiers->CreerArticleSansControle(D);
    const auto Element = [&](TypeGenreElementDossier AGenre, Cardinal ANumero) {
      Elements->CreerArticleSansControle({++IdentElement, NumeroDossier, AGenre, ANumero, AGenre == GE_Sanction});
    };
    Element(GE_Punition, NumerosPunitions[0]);
    if (NumeroSanction != 0)
      Element(GE_Sanction, NumeroSanction);
    else
      Element(GE_Punition, NumerosPunitions[1]);
  }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{NaturesPunition, NaturesSanction, Acteurs, Lieux,
                                                                        Objets, Punitions, Programmations, Reports,
                                                                        Sanctions, Dossiers, Elements})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

// orientation
// The orientation's part: the catalogue of 100 orientations, 600 specialities, 200 options and
// 2,000 links, and 6 wishes a student.
constexpr int KOrientations = 100;
constexpr int KSpecialitesParOrientation = 6;
constexpr int KOptionsCatalogue = 200;
constexpr int KOptionsParSpecialite = 3;
constexpr int KVoeuxParEleve = 6;

void RemplirOrientation(TBaseXiVlt& ABase, const std::vector<Cardinal>& AEleves, const std::vector<Cardinal>& ANiveaux) {
  auto* Orientations = ABase.Table<TXiOrientation>();
  auto* Specialites = ABase.Table<TXiSpecialite>();
  auto* Options = ABase.Table<TXiOption>();
  auto* SpecialitesOptions = ABase.Table<TXiRelationSpecialiteOption>();
  auto* NiveauxOrientations = ABase.Table<TXiRelationOrientationNiveau>();
  auto* Voeux = ABase.Table<TXiOrientationEleve>();
  std::vector<Cardinal> NumerosOrientations, NumerosSpecialites, NumerosOptions;
  for (int O = 0; O < KOptionsCatalogue; ++O) {
    TypeOption P{};
    P.Ident = static_cast<Cardinal>(O + 1);
    P.Option1 = u"Option " + IntToStr(O);
    P.Option2 = O % 2 ? String(u"Langue") : String();
    NumerosOptions.push_back(Options->CreerArticleSansControle(P));
  }
  Cardinal IdentLien = 0;
  for (int O = 0; O < KOrientations; ++O) {
    TypeOrientation R{};
    R.Ident = static_cast<Cardinal>(O + 1);
    R.Libelle = u"Orientation " + IntToStr(O);
    R.Cycle = static_cast<TypeCycle>(O % 3);
    NumerosOrientations.push_back(Orientations->CreerArticleSansControle(R));
    for (int N = 0; N < 2; ++N) {
      TypeRelationOrientationNiveau L{};
      L.Ident = ++IdentLien;
      L.NumeroNiveau = ANiveaux[static_cast<size_t>(O + N) % ANiveaux.size()];
      L.NumeroOrientation = NumerosOrientations.back();
      NiveauxOrientations->CreerArticleSansControle(L);
    }
    for (int K = 0; K < KSpecialitesParOrientation; ++K) {
      TypeSpecialite S{};
      S.Ident = static_cast<Cardinal>(NumerosSpecialites.size() + 1);
      S.Libelle = u"Spécialité " + IntToStr(K);
      S.NumeroOrientation = NumerosOrientations.back();
      S.CodeSpecialite = IntToStr(static_cast<Integer>(S.Ident));
      NumerosSpecialites.push_back(Specialites->CreerArticleSansControle(S));
      for (int P = 0; P < KOptionsParSpecialite; ++P) {
        TypeRelationSpecialiteOption L{};
        L.Ident = static_cast<Cardinal>(SpecialitesOptions->NombreArticles() + 1);
        L.NumeroSpecialite = NumerosSpecialites.back();
        L.NumeroOption = NumerosOptions[(NumerosSpecialites.size() + static_cast<size_t>(P) * 67) % NumerosOptions.size()];
        SpecialitesOptions->CreerArticleSansControle(L);
      }
    }
  }
  Cardinal IdentVoeu = 0;
  for (size_t I = 0; I < AEleves.size(); ++I)
    for (int K = 0; K < KVoeuxParEleve; ++K) {
      TypeOrientationEleve V;
      Voeux->InitialiserContenu(V);
      V.Ident = ++IdentVoeu;
      V.NumeroEleve = AEleves[I];
      V.GenreOrientation = K < 3 ? CO_DemandeFamilleT2 : CO_DemandeFamilleT3;
      V.Ordre = static_cast<Cardinal>(K % 3 + 1);
      const size_t Specialite = (I * 7 + static_cast<size_t>(K)) % NumerosSpecialites.size();
      V.NumeroSpecialite = NumerosSpecialites[Specialite];
      V.NumeroOrientation = NumerosOrientations[Specialite / KSpecialitesParOrientation];
      V.NumeroOption = NumerosOptions[(I + static_cast<size_t>(K)) % NumerosOptions.size()];
      V.Commentaire = K % 3 == 0 ? String(u"Vœu de la famille") : String();
      V.AvisConseil = static_cast<TypeAvisOrientationConseil>(K % 5);
      Voeux->CreerArticleSansControle(V);
    }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{Orientations, Specialites, Options,
                                                                        SpecialitesOptions, NiveauxOrientations, Voeux})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

// The diplomas, credits and councils of the students ANumerosEleves, at stage APalier, over the
// grading periods APeriodes.
void RemplirDiplomesConseils(TBaseXiVlt& ABase, const std::vector<Cardinal>& AEleves, Cardinal APalier,
                             const std::vector<Cardinal>& APeriodes) {
  auto* Infos = ABase.Table<TXiInfosBrevetEleve>();
  for (size_t I = 0; I < AEleves.size(); ++I) {
    TypeInfosBrevetEleve B;
    Infos->InitialiserContenu(B);
    B.Ident = static_cast<Cardinal>(I + 1);
    B.NumeroEleve = AEleves[I];
    B.NumeroPalier = APalier;
    B.EvaluationA2LangueRegionale = static_cast<Cardinal>(I % 4);
    B.DateAttestationSocle = EncodeDate(2027, 6, 20);
    Infos->CreerArticleSansControle(B);
  }
  auto* Professeurs = ABase.Table<TXiProfesseur>();
  auto* Services = ABase.Table<TXiService>();
  auto* Liens = ABase.Table<TXiRelationPeriodeNotationService>();
  std::vector<Cardinal> NumerosLiens;
  for (int S = 0; S < KServicesCredits; ++S) {
    TypeProfesseur P;
    Professeurs->InitialiserContenu(P);
    P.Ident = static_cast<Cardinal>(S + 1);
    P.Nom = u"Professeur " + IntToStr(S + 1);
    TypeService Service;
    Services->InitialiserContenu(Service);
    Service.Ident = static_cast<Cardinal>(S + 1);
    Service.NumeroProfesseur = Professeurs->CreerArticleSansControle(P);
    const Cardinal NumeroService = Services->CreerArticleSansControle(Service);
    for (const Cardinal Periode : APeriodes) {
      TypeRelationPeriodeNotationService L;
      Liens->InitialiserContenu(L);
      L.Ident = static_cast<Cardinal>(NumerosLiens.size() + 1);
      L.NumeroService = NumeroService;
      L.NumeroPeriodeNotation = Periode;
      L.NombreECTS = 3;
      NumerosLiens.push_back(Liens->CreerArticleSansControle(L));
    }
  }
  auto* Credits = ABase.Table<TXiECTSEleve>();
  Cardinal Ident = 0;
  for (size_t I = 0; I < AEleves.size(); ++I)
    for (size_t K = 0; K < static_cast<size_t>(KCreditsParEleve); ++K)
      Credits->CreerArticleSansControle(
          {++Ident, AEleves[I], NumerosLiens[(I * KCreditsParEleve + K) % NumerosLiens.size()], static_cast<Integer>(K + 1)});
  auto* Cours = ABase.Table<TXiCours>();
  const auto CreerCours = [&](Cardinal AIdent) {
    TypeCours C;
    Cours->InitialiserContenu(C);
    C.Ident = AIdent;
    C.Place = AIdent % 40;
    C.Duree = 2;
    return Cours->CreerArticleSansControle(C);
  };
  std::vector<Cardinal> Genants;
  for (Cardinal C = 0; C < static_cast<Cardinal>(KCoursGenantsParSession); ++C) Genants.push_back(CreerCours(C + 1));
  auto* Sessions = ABase.Table<TXiSessionConseil>();
  auto* Conseils = ABase.Table<TXiConseilDeClasse>();
  auto* Convocations = ABase.Table<TXiConvocationConseil>();
  auto* CoursGenants = ABase.Table<TXiCoursGenantSession>();
  Cardinal IdentConseil = 0, IdentConvocation = 0, IdentGenant = 0;
  for (int S = 0; S < KSessionsConseil; ++S) {
    TypeSessionConseil Se;
    Sessions->InitialiserContenu(Se);
    Se.Ident = static_cast<Cardinal>(S + 1);
    Se.Libelle = u"Conseils du trimestre " + IntToStr(S + 1);
    Se.DateDebut = EncodeDate(2026, 12, 7) + 90.0 * S;
    Se.DateFin = Se.DateDebut + 4;
    Se.PlacesParSequence = 2;
    Se.DureeParJour = 600;
    Se.JoursDansSession = 5;
    Se.NumeroPeriodeNotation = APeriodes[static_cast<size_t>(S)];
    Se.NbMaxConseils = KConseilsParSession;
    const Cardinal Session = Sessions->CreerArticleSansControle(Se);
    for (int C = 0; C < KConseilsParSession; ++C) {
      TypeConseilDeClasse Co;
      Conseils->InitialiserContenu(Co);
      Co.Ident = ++IdentConseil;
      Co.NumeroSession = Session;
      Co.NumeroCours = CreerCours(10000 + Co.Ident);
      Co.ClotureNotes = Se.DateDebut - 2;
      Co.CouleurConseil = 0x00C0FF;
      const Cardinal Conseil = Conseils->CreerArticleSansControle(Co);
      for (size_t V = 0; V < static_cast<size_t>(KConvocationsParConseil); ++V)
        Convocations->CreerArticleSansControle(
            {++IdentConvocation, Conseil, GCC_Eleve,
             AEleves[(static_cast<size_t>(C) * KConvocationsParConseil + V) % AEleves.size()], V == 0});
    }
    for (size_t G = 0; G < Genants.size(); ++G)
      CoursGenants->CreerArticleSansControle(
          {++IdentGenant, Session, Genants[G], static_cast<TypePrioriteCoursGenant>(G % 3)});
  }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{Infos, Professeurs, Services, Liens, Credits, Cours,
                                                                        Sessions, Conseils, Convocations, CoursGenants})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

// internships
void RemplirStages(TBaseXiVlt& ABase, const std::vector<Cardinal>& AEleves) {
  auto* Authentifiants = ABase.Table<TXiAuthentifiant>();
  auto* Coordonnees = ABase.Table<TXiCoordonnees>();
  auto* Entreprises = ABase.Table<TXiEntreprise>();
  auto* Maitres = ABase.Table<TXiMaitreDeStage>();
  auto* Types = ABase.Table<TXiTypeDeStage>();
  auto* Sessions = ABase.Table<TXiSessionDeStage>();
  auto* Sujets = ABase.Table<TXiSujetDeStage>();
  auto* Stages = ABase.Table<TXiStage>();
  auto* Dates = ABase.Table<TXiDatesStage>();
  auto* Suivis = ABase.Table<TXiSuiviStage>();
  auto* LiensMaitres = ABase.Table<TXiRelationStageMaitreDeStage>();
  auto* LiensProfesseurs = ABase.Table<TXiRelationStageProfesseur>();
  std::vector<Cardinal> NumerosEntreprises, NumerosMaitres, NumerosSessions, NumerosSujets;
  for (int I = 0; I < KEntreprises; ++I) {
    TypeCoordonnees C{};
    C.Ident = KIdentsCoordonneesEntreprises + static_cast<Cardinal>(I);
    C.Adresse1 = IntToStr(I % 300 + 1) + u" avenue de l'Industrie";
    C.CodePostal = u"69007";
    C.Email = u"contact" + IntToStr(I) + u"@entreprise.fr";
    TypeEntreprise E;
    Entreprises->InitialiserContenu(E);
    E.Ident = static_cast<Cardinal>(I + 1);
    E.NumeroCoordonnees = Coordonnees->CreerArticleSansControle(C);
    E.RaisonSociale = u"Entreprise " + IntToStr(I + 1);
    E.NomResponsable = u"Responsable " + IntToStr(I + 1);
    E.NoSIRET = Utf8VersString(std::to_string(40000000000000ULL + static_cast<unsigned long long>(I)));
    NumerosEntreprises.push_back(Entreprises->CreerArticleSansControle(E));
  }
  // The tutors' login records, among the lines given (TLignes).
  Cardinal IdentLogin = KIdentsLoginsMaitres;
  const auto Login = [&] { return Authentifiants->NumeroDeIdent(IdentLogin++); };
  for (int I = 0; I < KMaitresDeStage; ++I) {
    TypeMaitreDeStage M;
    Maitres->InitialiserContenu(M);
    M.Ident = static_cast<Cardinal>(I + 1);
    M.Nom = u"TUTEUR" + IntToStr(I + 1);
    M.Prenoms = u"Claude";
    M.NumeroAuthentifiant = Login();
    M.NumeroAuthentifiantENT = Login();
    M.NumeroAuthentifiantCAS = Login();
    M.NumeroEntreprise = NumerosEntreprises[static_cast<size_t>(I) % NumerosEntreprises.size()];
    NumerosMaitres.push_back(Maitres->CreerArticleSansControle(M));
  }
  const std::pair<TypeOrigineCreationTypeDeStage, const char16_t*> Genres[] = {
      {OCTDS_Pre_DomaineProfessionnel, u"Domaine professionnel"}, {OCTDS_Pre_Ouvrier, u"Ouvrier"},
      {OCTDS_Pre_EnEntreprise, u"En entreprise"}};
  std::vector<Cardinal> NumerosTypes;
  for (const auto& [Origine, Libelle] : Genres)
    NumerosTypes.push_back(Types->CreerArticleSansControle({static_cast<Cardinal>(Origine), Origine, Libelle}));
  for (int I = 0; I < KSessionsDeStage; ++I)
    NumerosSessions.push_back(Sessions->CreerArticleSansControle(
        {static_cast<Cardinal>(I + 1), u"Session " + IntToStr(I + 1), NumerosTypes[static_cast<size_t>(I) % NumerosTypes.size()]}));
  for (int I = 0; I < KSujetsDeStage; ++I)
    NumerosSujets.push_back(Sujets->CreerArticleSansControle({static_cast<Cardinal>(I + 1), u"Sujet " + IntToStr(I + 1)}));
  // The follow-ups on the letters' subject, at the company (the discipline's part made both).
  const Cardinal Objet = ABase.Table<TXiObjetDossier>()->NumeroDeIdent(1);
  const Cardinal Lieu = ABase.Table<TXiLieuDossier>()->NumeroDeIdent(OCLD_Expl_Stage_Entreprise);
  const TCardinalDynArray Professeurs = ABase.Table<TXiProfesseur>()->ListeNumeros();
  if (!Objet || !Lieu || Professeurs.empty()) Echec("stages : objet, lieu ou professeurs absents");
  Cardinal IdentDates = 0, IdentSuivi = 0;
  for (size_t I = 0; I < AEleves.size(); ++I) {
    const Cardinal Maitre = NumerosMaitres[I % NumerosMaitres.size()];
    TypeStage S;
    Stages->InitialiserContenu(S);
    S.Ident = static_cast<Cardinal>(I + 1);
    S.NumeroEleve = AEleves[I];
    S.NumeroSessionDeStage = NumerosSessions[I % NumerosSessions.size()];
    S.NumeroEntreprise = Maitres->Lire(Maitre).NumeroEntreprise;
    S.NumeroSujetDeStage = NumerosSujets[I % NumerosSujets.size()];
    S.SujetDetaille = I % 3 == 0 ? String(u"Découverte de l'atelier") : String();
    S.Etat = static_cast<TypeEtatStage>(I % 4);
    S.SignatureConvention = I % 2 == 0;
    const Cardinal Stage = Stages->CreerArticleSansControle(S);
    const TDateTime Debut = EncodeDate(2027, 1, 11) + static_cast<Double>(7 * (I % 8));
    Dates->CreerArticleSansControle({++IdentDates, Stage, Debut, Debut + 11});
    if (I % 2 == 1) Dates->CreerArticleSansControle({++IdentDates, Stage, Debut + 28, Debut + 32});
    for (int K = 0; K < KSuivisParStage; ++K) {
      TypeSuiviStage F;
      Suivis->InitialiserContenu(F);
      F.Ident = ++IdentSuivi;
      F.NumeroStage = Stage;
      F.NumeroObjetDossier = Objet;
      F.Date = Debut + 4 * K;
      F.NumeroLieuDossier = Lieu;
      F.Commentaire = K == 0 ? String(u"Visite du professeur") : String();
      F.NumeroMaitreDeStage = Maitre;
      Suivis->CreerArticleSansControle(F);
    }
    LiensMaitres->CreerArticleSansControle({static_cast<Cardinal>(I + 1), Stage, Maitre, u"Très investi", 1});
    LiensProfesseurs->CreerArticleSansControle(
        {static_cast<Cardinal>(I + 1), Stage, Professeurs[I % Professeurs.size()], 1, String()});
  }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
           Entreprises, Maitres, Types, Sessions, Sujets, Stages, Dates, Suivis, LiensMaitres, LiensProfesseurs})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

void Remplir(TBaseXiVlt& ABase, const TLignes& ALignes) {
  auto* Authentifiants = ABase.Table<TXiAuthentifiant>();
  auto* Regimes = ABase.Table<TXiRegimeSortie>();
  auto* Eleves = ABase.Table<TXiEleve>();
  auto* Coordonnees = ABase.Table<TXiCoordonnees>();
  TypeRegimeSortie Regime{};
  Regime.Ident = 1;
  const Cardinal NumeroRegime = Regimes->CreerArticleSansControle(Regime);
  std::vector<Cardinal> Logins, NumerosEleves, Civilites;
  for (const TypeAuthentifiant& A : ALignes.Authentifiants) Logins.push_back(Authentifiants->CreerArticleSansControle(A));
  auto* TableCivilites = ABase.Table<TXiCivilite>();
  for (const char16_t* Nom : KCivilites) {
    TypeCivilite C{};
    C.Ident = static_cast<Cardinal>(Civilites.size() + 1);
    C.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(Civilites.size() + 1);
    C.Nom = Nom;
    Civilites.push_back(TableCivilites->CreerArticleSansControle(C));
  }
  auto* Dossiers = ABase.Table<TXiDossierMedical>();
  TypeEleve E;
  for (size_t I = 0; I < ALignes.Eleves.size(); ++I) {
    const TypeEleveBanc& L = ALignes.Eleves[I];
    TypeDossierMedical D{};
    D.Ident = L.Ident;
    D.NomMedecin = u"Dr " + L.Nom;
    D.TelephoneMedecin = u"01" + Utf8VersString(std::to_string(20000000 + L.Ident));
    D.HospitatlisationAutorise = I % 3 != 0;
    D.Commentaire = I % 5 == 0 ? String(u"Asthme : ventoline en cas de crise") : String();
    Eleves->InitialiserContenu(E);
    E.NumeroDossierMedical = Dossiers->CreerArticleSansControle(D);
    E.Ident = L.Ident;
    E.Nom = L.Nom;
    E.Prenom = L.Prenom;
    E.InfoNaissance.Date = L.DateNaissance;
    E.NumeroAuthentifiant = Logins[2 * I];
    E.NumeroAuthentifiantENT = Logins[2 * I + 1];
    E.ScolariteActive.NumeroRegimeSortie = NumeroRegime;
    E.NumeroCivilite = Civilites[I % Civilites.size()];
    E.NumeroCoordonnees = Coordonnees->CreerArticleSansControle(ALignes.Coordonnees[I]);
    NumerosEleves.push_back(Eleves->CreerArticleSansControle(E));
  }
  // The guardians, with their addresses and logins (after the students'), then their links: the
  // link k ties the guardian k mod 5,000 to the student k mod 3,000 (no pair twice), a student's
  // first link making the first legal guardian, its second the second one.
  auto* Responsables = ABase.Table<TXiResponsable>();
  std::vector<Cardinal> NumerosResponsables;
  for (size_t I = 0; I < static_cast<size_t>(KResponsables); ++I) {
    const TypeCoordonnees& C = ALignes.Coordonnees[ALignes.Eleves.size() + I];
    TypeResponsable R;
    Responsables->InitialiserContenu(R);
    R.Ident = static_cast<Cardinal>(I + 1);
    R.Nom = ALignes.Eleves[I % ALignes.Eleves.size()].Nom;
    R.Prenoms = u"Parent" + IntToStr(static_cast<Integer>(I));
    R.NumeroCivilite = Civilites[I % 2];
    R.NumeroAuthentifiant = Logins[2 * (ALignes.Eleves.size() + I)];
    R.NumeroAuthentifiantENT = Logins[2 * (ALignes.Eleves.size() + I) + 1];
    R.NumeroCoordonnees = Coordonnees->CreerArticleSansControle(C);
    R.DestinataireInfosGenerales = true;
    NumerosResponsables.push_back(Responsables->CreerArticleSansControle(R));
  }
  auto* Liens = ABase.Table<TXiRelationEleveResponsable>();
  std::vector<Cardinal> LiensParEleve(NumerosEleves.size());
  for (size_t K = 0; K < static_cast<size_t>(KLiensResponsables); ++K) {
    const size_t Eleve = K % NumerosEleves.size();
    TypeRelationEleveResponsable L{};
    L.Ident = static_cast<Cardinal>(K + 1);
    L.NumeroEleve = NumerosEleves[Eleve];
    L.NumeroResponsable = NumerosResponsables[K % NumerosResponsables.size()];
    L.DestinataireBulletin = true;
    L.DestinataireInfosEleve = true;
    L.ResponsableLegal = ++LiensParEleve[Eleve] <= 2 ? LiensParEleve[Eleve] : 0;
    L.AccesEspaceParents = K % 2 == 0;
    Liens->CreerArticleSansControle(L);
  }
  // One base establishment (its establishment and print header), which every staging student
  // requires.
  TypeEtablissement Etablissement{};
  Etablissement.Ident = 1;
  Etablissement.Nom = u"QUORVALE";
  typename TXiEntete::TEnregistrement Entete{};
  Entete.Ident = 1;
  TypeEtablissementBase EtablissementBase{};
  EtablissementBase.Ident = 1;
  EtablissementBase.NumeroEtablissement = ABase.Table<TXiEtablissement>()->CreerArticleSansControle(Etablissement);
  EtablissementBase.NumeroEnteteParDefaut = ABase.Table<TXiEntete>()->CreerArticleSansControle(Entete);
  const Cardinal NumeroEtablissementBase = ABase.Table<TXiEtablissementBase>()->CreerArticleSansControle(EtablissementBase);
  // One report template, which every class requires with its constraints record and its base
  // establishment; the classes and groups of the default records with their names.
  auto* Maquettes = ABase.Table<TXiMaquetteReleve>();
  TypeMaquetteReleve Maquette;
  Maquettes->InitialiserContenu(Maquette);
  Maquette.Ident = 1;
  Maquette.OrigineCreation = OCMR_Pre_Standard;
  Maquette.Libelle = u"Standard";
  Maquette.NumeroEntete = EtablissementBase.NumeroEnteteParDefaut;
  const Cardinal NumeroMaquette = Maquettes->CreerArticleSansControle(Maquette);
  // The four levels the classes' names give (a class is written with its level); like the
  // base establishment, a prerequisite the store alone holds.
  auto* Niveaux = ABase.Table<TXiNiveau>();
  std::vector<Cardinal> NumerosNiveaux;
  for (int I = 0; I < 4; ++I) {
    TypeNiveau N;
    Niveaux->InitialiserContenu(N);
    N.Ident = static_cast<Cardinal>(I + 1);
    N.Libelle = IntToStr(6 - I) + u"E";
    NumerosNiveaux.push_back(Niveaux->CreerArticleSansControle(N));
  }
  auto* Contraintes = ABase.Table<TXiContraintesClasse>();
  auto* Classes = ABase.Table<TXiClasse>();
  std::vector<Cardinal> NumerosClasses, NumerosGroupes;
  for (int I = 0; I < KClasses; ++I) {
    TypeContraintesClasse C{};
    C.Ident = static_cast<Cardinal>(I + 1);
    C.MaxHeuresParJour = 6 + static_cast<Cardinal>(I % 3);
    C.MaxHeuresMatin = 4;
    C.JoursConcernesDemiPension = TMethodesJoursSemaine::CardinalEnEnsemble(0x1B);  // Monday, Tuesday, Thursday, Friday
    TypeClasse K;
    Classes->InitialiserContenu(K);
    K.Ident = static_cast<Cardinal>(I + 1);
    K.Nom = IntToStr(6 - I / 15) + u"E " + String(1, static_cast<char16_t>(u'A' + I % 15));
    K.NumeroNiveau = NumerosNiveaux[static_cast<size_t>(I / 15)];
    K.NumeroContraintes = Contraintes->CreerArticleSansControle(C);
    K.NumeroEtablissementBase = NumeroEtablissementBase;
    K.NumeroMaquetteReleve = NumeroMaquette;
    NumerosClasses.push_back(Classes->CreerArticleSansControle(K));
  }
  auto* Groupes = ABase.Table<TXiGroupe>();
  for (int I = 0; I < KGroupes; ++I) {
    TypeGroupe G;
    Groupes->InitialiserContenu(G);
    G.Ident = static_cast<Cardinal>(I + 1);
    G.NomVELTRAC = u"G" + IntToStr(I + 1);
    G.NomKRT = u"GRP" + IntToStr(I + 1);
    G.Effectif = static_cast<Cardinal>(12 + I % 20);
    NumerosGroupes.push_back(Groupes->CreerArticleSansControle(G));
  }
  // Each student's memberships over the year: his class (student i in class i mod 60) and two
  // groups (i mod 300 and i + 150 mod 300).
  auto* Appartenances = ABase.Table<TXiRelationRessourceEleve>();
  Cardinal IdentAppartenance = 0;
  const auto Appartenir = [&](TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve) {
    TypeRelationRessourceEleve R{};
    R.Ident = ++IdentAppartenance;
    R.GenreRessource = AGenre;
    R.NumeroRessource = ARessource;
    R.NumeroEleve = AEleve;
    R.DateDebut = EncodeDate(2026, 9, 1);
    R.DateFin = EncodeDate(2027, 7, 5);
    Appartenances->CreerArticleSansControle(R);
  };
  for (size_t I = 0; I < NumerosEleves.size(); ++I) {
    Appartenir(Classe, NumerosClasses[I % NumerosClasses.size()], NumerosEleves[I]);
    Appartenir(Groupe, NumerosGroupes[I % NumerosGroupes.size()], NumerosEleves[I]);
    Appartenir(Groupe, NumerosGroupes[(I + NumerosGroupes.size() / 2) % NumerosGroupes.size()], NumerosEleves[I]);
  }
  // Twelve subjects, and four options of each student this year (student i: subjects i, i + 3,
  // i + 6 and i + 9 mod 12, in that order).
  auto* Matieres = ABase.Table<TXiMatiere>();
  std::vector<Cardinal> NumerosMatieres;
  for (int I = 0; I < KMatieres; ++I) {
    TypeMatiere M;
    Matieres->InitialiserContenu(M);
    M.Ident = static_cast<Cardinal>(I + 1);
    M.Code = u"M" + IntToStr(I + 1);
    M.Libelle = u"Matière " + IntToStr(I + 1);
    M.LibelleLong = M.Libelle + u" (option)";
    NumerosMatieres.push_back(Matieres->CreerArticleSansControle(M));
  }
  auto* Options = ABase.Table<TXiRelationMatiereEleve>();
  Cardinal IdentOption = 0;
  for (size_t I = 0; I < NumerosEleves.size(); ++I)
    for (Cardinal K = 0; K < KOptionsParEleve; ++K) {
      TypeRelationMatiereEleve R{};
      R.Ident = ++IdentOption;
      R.NumeroMatiere = NumerosMatieres[(I + 3 * K) % NumerosMatieres.size()];
      R.NumeroEleve = NumerosEleves[I];
      R.Ordre = K + 1;
      R.GenreAnnee = IA_EnCours;
      R.ModaliteDElection = K % 2 == 0 ? Facultative : Obligatoire;
      Options->CreerArticleSansControle(R);
    }
  // The grading periods; each student's appraisals (one per option and period, by the option's
  // rank, no teaching service) and his year appraisal at his class's level; the generic
  // appraisals in their families; the general coefficients by subject, class and period.
  auto* Periodes = ABase.Table<TXiPeriodeNotation>();
  std::vector<Cardinal> NumerosPeriodes;
  for (int I = 0; I < KPeriodes; ++I) {
    TypePeriodeNotation P;
    Periodes->InitialiserContenu(P);
    P.Ident = static_cast<Cardinal>(I + 1);
    P.Libelle = u"Période " + IntToStr(I + 1);
    P.Abreviation = u"P" + IntToStr(I + 1);
    NumerosPeriodes.push_back(Periodes->CreerArticleSansControle(P));
  }
  auto* Appreciations = ABase.Table<TXiAppreciation>();
  auto* Annuelles = ABase.Table<TXiAppreciationAnnuelle>();
  Cardinal IdentAppreciation = 0;
  for (size_t I = 0; I < NumerosEleves.size(); ++I) {
    const Cardinal Classe = NumerosClasses[I % NumerosClasses.size()];
    for (int P = 0; P < KPeriodesAppreciations; ++P)
      for (Cardinal K = 0; K < KOptionsParEleve; ++K) {
        TypeAppreciation A;
        Appreciations->InitialiserContenu(A);
        A.Ident = ++IdentAppreciation;
        A.NumeroEleve = NumerosEleves[I];
        A.NumeroClasse = Classe;
        A.NumeroPeriodeNotation = NumerosPeriodes[static_cast<size_t>(P)];
        A.Rang = K + 1;
        A.Intitule = u"Bon travail, des progrès en " + IntToStr(Integer(K + 1));
        A.Evolution = static_cast<TypeEvolution>(K % 4);
        Appreciations->CreerArticleSansControle(A);
      }
    TypeAppreciationAnnuelle Y;
    Annuelles->InitialiserContenu(Y);
    Y.Ident = static_cast<Cardinal>(I + 1);
    Y.NumeroEleve = NumerosEleves[I];
    Y.NumeroNiveau = Classes->Lire(Classe).NumeroNiveau;
    Y.Prioritaire = I % 5 == 0;
    Y.Libelle = u"Une année sérieuse";
    Annuelles->CreerArticleSansControle(Y);
  }
  auto* Familles = ABase.Table<TXiFamilleGenerique>();
  auto* Generiques = ABase.Table<TXiAppreciationGenerique>();
  std::vector<Cardinal> NumerosFamilles;
  for (int I = 0; I < KFamillesGeneriques; ++I) {
    TypeFamilleGenerique F;
    Familles->InitialiserContenu(F);
    F.Ident = static_cast<Cardinal>(I + 1);
    F.Libelle = u"Famille " + IntToStr(I + 1);
    NumerosFamilles.push_back(Familles->CreerArticleSansControle(F));
  }
  for (int I = 0; I < KAppreciationsGeneriques; ++I) {
    TypeAppreciationGenerique G;
    Generiques->InitialiserContenu(G);
    G.Ident = static_cast<Cardinal>(I + 1);
    G.NumeroFamilleGenerique = NumerosFamilles[static_cast<size_t>(I % KFamillesGeneriques)];
    G.Libelle = u"Appréciation type " + IntToStr(I + 1);
    Generiques->CreerArticleSansControle(G);
  }
  auto* Coefficients = ABase.Table<TXiCoefficientGeneral>();
  for (int I = 0; I < KCoefficientsGeneraux; ++I) {
    TypeCoefficientGeneral C;
    Coefficients->InitialiserContenu(C);
    C.Ident = static_cast<Cardinal>(I + 1);
    C.NumeroMatiere = NumerosMatieres[static_cast<size_t>(I % KMatieres)];
    C.NumeroClasse = NumerosClasses[static_cast<size_t>(I / KMatieres) % NumerosClasses.size()];
    C.NumeroPeriodeNotation = NumerosPeriodes[static_cast<size_t>(I / (KMatieres * KClasses))];
    C.Coefficient = static_cast<Word>(256 * (1 + I % 4));
    Coefficients->CreerArticleSansControle(C);
  }
  // The competence framework, the 8 built-in acquisition levels, the first students' results
  // under one pillar result per pillar, and the evaluations with their sub-item and results.
  auto* Paliers = ABase.Table<TXiPalier>();
  TypePalier Palier;
  Paliers->InitialiserContenu(Palier);
  Palier.Ident = 1;
  Palier.Code = u"P3";
  Palier.Libelle = u"Palier 3";
  Palier.Ordre = 3;
  Palier.DepuisXML = true;
  const Cardinal NumeroPalier = Paliers->CreerArticleSansControle(Palier);
  auto* NiveauxAcquisition = ABase.Table<TXiNiveauDAcquisition>();
  std::vector<Cardinal> NumerosNiveauxAcquisition;
  for (int I = 0; I < 8; ++I) {
    TypeNiveauDAcquisition N;
    NiveauxAcquisition->InitialiserContenu(N);
    N.Ident = static_cast<Cardinal>(I + 1);
    N.OrigineCreation = static_cast<TypeOrigineCreationNiveauDAcquisition>(I + 1);
    N.Ordre = I + 1;
    N.Libelle = KNiveauxAcquisition[I];
    N.Abreviation = u"N" + IntToStr(I + 1);
    N.Modifiable = I % 2 == 0;
    NumerosNiveauxAcquisition.push_back(NiveauxAcquisition->CreerArticleSansControle(N));
  }
  auto* Piliers = ABase.Table<TXiPilierDeCompetence>();
  auto* Elements = ABase.Table<TXiElementPilierDeCompetence>();
  auto* Competences = ABase.Table<TXiCompetence>();
  auto* SousItems = ABase.Table<TXiSousItem>();
  std::vector<Cardinal> NumerosPiliers, NumerosCompetences, PilierDeCompetence, NumerosSousItems;
  for (int P = 0; P < KPiliers; ++P) {
    TypePilierDeCompetence Pilier;
    Piliers->InitialiserContenu(Pilier);
    Pilier.Ident = static_cast<Cardinal>(P + 1);
    Pilier.OrigineCreation = static_cast<TypeOrigineCreationPilier>(P + 1);
    Pilier.Code = KCodesPiliers[P];
    Pilier.Libelle = u"Compétence " + IntToStr(P + 1);
    Pilier.LibelleCourt = u"C" + IntToStr(P + 1);
    Pilier.Ordre = P + 1;
    Pilier.DepuisXML = true;
    NumerosPiliers.push_back(Piliers->CreerArticleSansControle(Pilier));
    for (int E = 0; E < KElementsParPilier; ++E) {
      TypeElementPilierDeCompetence Element;
      Elements->InitialiserContenu(Element);
      Element.Ident = static_cast<Cardinal>(P * KElementsParPilier + E + 1);
      Element.NumeroPilierDeCompetence = NumerosPiliers.back();
      Element.NumeroPalier = NumeroPalier;
      Element.Ordre = E + 1;
      Element.Libelle = u"Domaine " + IntToStr(Integer(Element.Ident));
      Element.DepuisXML = true;
      const Cardinal NumeroElement = Elements->CreerArticleSansControle(Element);
      for (int C = 0; C < KCompetencesParElement; ++C) {
        TypeCompetence Competence;
        Competences->InitialiserContenu(Competence);
        Competence.Ident = static_cast<Cardinal>(NumerosCompetences.size() + 1);
        Competence.NumeroElementPilierDeCompetence = NumeroElement;
        Competence.Ordre = C + 1;
        Competence.Libelle = u"Savoir " + IntToStr(Integer(Competence.Ident));
        Competence.IdCompetence = u"CPT" + IntToStr(Integer(Competence.Ident));
        Competence.DepuisXML = true;
        NumerosCompetences.push_back(Competences->CreerArticleSansControle(Competence));
        PilierDeCompetence.push_back(static_cast<Cardinal>(P));
        for (int S = 0; S < KSousItemsParCompetence; ++S) {
          TypeSousItem SousItem;
          SousItems->InitialiserContenu(SousItem);
          SousItem.Ident = static_cast<Cardinal>(NumerosSousItems.size() + 1);
          SousItem.NumeroCompetence = NumerosCompetences.back();
          SousItem.Libelle = u"Item " + IntToStr(Integer(SousItem.Ident));
          SousItem.Ordre = S + 1;
          SousItem.IdSousItem = u"SI" + IntToStr(Integer(SousItem.Ident));
          SousItem.EstReferenceParBO = true;
          NumerosSousItems.push_back(SousItems->CreerArticleSansControle(SousItem));
        }
      }
    }
  }
  // The staff member who gives the evaluations, with his two login records (the last ones).
  auto* Personnels = ABase.Table<TXiPersonnel>();
  TypePersonnel Personnel;
  Personnels->InitialiserContenu(Personnel);
  Personnel.Ident = 1;
  Personnel.Nom = u"CPE";
  Personnel.NumeroAuthentifiant = Logins[Logins.size() - 2];
  Personnel.NumeroAuthentifiantENT = Logins.back();
  const Cardinal NumeroPersonnel = Personnels->CreerArticleSansControle(Personnel);
  auto* Evaluations = ABase.Table<TXiEvaluation>();
  auto* LiensEvaluations = ABase.Table<TXiRelationEvaluationSousItem>();
  std::vector<Cardinal> NumerosLiensEvaluations;
  for (int I = 0; I < KEvaluations; ++I) {
    TypeEvaluation V;
    Evaluations->InitialiserContenu(V);
    V.Ident = static_cast<Cardinal>(I + 1);
    V.IdentifiantGUID = TGUID{0x51E00000u + V.Ident, 0, 0, {}};
    V.GenreIndividu = tGI_Personnel;
    V.NumeroIndividu = NumeroPersonnel;
    V.Libelle = u"Évaluation " + IntToStr(I + 1);
    V.NumeroMatiere = NumerosMatieres[static_cast<size_t>(I % KMatieres)];
    V.DateValidation = EncodeDate(2026, 10, 1) + I;
    TypeRelationEvaluationSousItem L;
    LiensEvaluations->InitialiserContenu(L);
    L.Ident = V.Ident;
    L.GenreEvaluation = tGE_Evaluation;
    L.NumeroEvaluation = Evaluations->CreerArticleSansControle(V);
    L.NumeroSousItem = NumerosSousItems[static_cast<size_t>(I)];
    NumerosLiensEvaluations.push_back(LiensEvaluations->CreerArticleSansControle(L));
  }
  auto* ResultatsPiliers = ABase.Table<TXiRelationElevePilierDeCompetence>();
  auto* ResultatsCompetences = ABase.Table<TXiRelationEleveCompetence>();
  auto* ResultatsSousItems = ABase.Table<TXiRelationEleveSousItem>();
  auto* ResultatsEvaluations = ABase.Table<TXiRelationEvaluationEleve>();
  Cardinal IdentPilier = 0, IdentCompetence = 0, IdentSousItem = 0, IdentEvaluation = 0;
  const auto Niveau = [&](size_t AEleve, size_t ARang) {
    return NumerosNiveauxAcquisition[(AEleve + ARang) % NumerosNiveauxAcquisition.size()];
  };
  for (size_t I = 0; I < static_cast<size_t>(KElevesCompetences); ++I) {
    std::vector<Cardinal> RelationsPiliers;
    for (size_t P = 0; P < NumerosPiliers.size(); ++P) {
      TypeRelationElevePilierDeCompetence R;
      ResultatsPiliers->InitialiserContenu(R);
      R.Ident = ++IdentPilier;
      R.NumeroEleve = NumerosEleves[I];
      R.NumeroPilierDeCompetence = NumerosPiliers[P];
      R.NumeroPalier = NumeroPalier;
      R.NumeroNiveauDAcquisition = Niveau(I, P);
      R.Observation = P == 0 ? String(u"Validé en conseil") : String();
      R.Date = EncodeDate(2027, 6, 15);
      RelationsPiliers.push_back(ResultatsPiliers->CreerArticleSansControle(R));
    }
    for (size_t C = 0; C < static_cast<size_t>(KCompetencesEvaluees); ++C) {
      const Cardinal Relation = RelationsPiliers[PilierDeCompetence[C]];
      TypeRelationEleveCompetence R;
      ResultatsCompetences->InitialiserContenu(R);
      R.Ident = ++IdentCompetence;
      R.NumeroEleve = NumerosEleves[I];
      R.NumeroCompetence = NumerosCompetences[C];
      R.NumeroRelationElevePilier = Relation;
      R.NumeroNiveauDAcquisition = Niveau(I, C);
      R.DateEvaluation = EncodeDate(2027, 3, 1) + static_cast<double>(C);
      R.Importee = C % 7 == 0;
      ResultatsCompetences->CreerArticleSansControle(R);
      for (size_t S = 0; S < static_cast<size_t>(KSousItemsParCompetence); ++S) {
        TypeRelationEleveSousItem T;
        ResultatsSousItems->InitialiserContenu(T);
        T.Ident = ++IdentSousItem;
        T.NumeroEleve = NumerosEleves[I];
        T.NumeroSousItem = NumerosSousItems[C * KSousItemsParCompetence + S];
        T.NumeroRelationElevePilier = Relation;
        T.NumeroNiveauDAcquisition = Niveau(I, C + S);
        T.Date = R.DateEvaluation;
        ResultatsSousItems->CreerArticleSansControle(T);
      }
    }
    for (size_t E = 0; E < NumerosLiensEvaluations.size(); ++E) {
      TypeRelationEvaluationEleve R;
      ResultatsEvaluations->InitialiserContenu(R);
      R.Ident = ++IdentEvaluation;
      R.NumeroRelationEvaluationSousItem = NumerosLiensEvaluations[E];
      R.NumeroEleve = NumerosEleves[I];
      R.NumeroNiveauDAcquisition = Niveau(I, E);
      R.DateEvaluation = EncodeDate(2026, 10, 1) + static_cast<double>(E);
      ResultatsEvaluations->CreerArticleSansControle(R);
    }
  }
  auto* ElevesGEP = ABase.Table<TXiEleveGEP>();
  auto* Historiques = ABase.Table<TXiHistorique>();
  Cardinal IdentHistorique = 0;
  for (size_t I = 0; I < ALignes.Eleves.size(); ++I) {
    const TypeEleveBanc& L = ALignes.Eleves[I];
    TypeEleveGEP G{};
    G.Ident = L.Ident;
    G.Nom = L.Nom;
    G.Prenom = L.Prenom;
    G.NumeroNational = u"GEP" + IntToStr(L.Ident);
    G.InfoNaissance.Date = L.DateNaissance;
    G.InfoAnneeEnCours.NumeroRegimeSortie = NumeroRegime;
    G.InfoAnneePrecedente.NomClasse = u"3E A";
    G.NumeroEtablissementBase = NumeroEtablissementBase;
    ElevesGEP->CreerArticleSansControle(G);
    for (int J = 0; J < KLignesHistoriqueParEleve; ++J) {
      TypeHistorique H{};
      H.Ident = ++IdentHistorique;
      H.EstPere = J % 10 == 0;
      H.Annee = 2015 + static_cast<Cardinal>(J / 10);
      H.NumeroEleve = NumerosEleves[I];
      H.GenreEleveHistorique = EH_Eleve;
      H.NumeroMatiere = NumerosMatieres[static_cast<size_t>(J % 10)];  // one line per year and subject
      H.Occurrence = static_cast<Cardinal>(J);
      H.MoyenneEleve = static_cast<TypeNote>(0x0A00 + J);
      H.MoyenneClasse = 0x0C00;
      Historiques->CreerArticleSansControle(H);
    }
  }
  RemplirVieScolaire(ABase, NumerosEleves);
  RemplirDiscipline(ABase, NumerosEleves);
  RemplirOrientation(ABase, NumerosEleves, NumerosNiveaux);  // orientation
  RemplirDiplomesConseils(ABase, NumerosEleves, NumeroPalier, NumerosPeriodes);
  RemplirStages(ABase, NumerosEleves);  // internships
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{
           Authentifiants, Regimes, Coordonnees, Eleves, ABase.Table<TXiEtablissement>(), ABase.Table<TXiEntete>(),
           ABase.Table<TXiEtablissementBase>(), ElevesGEP, Historiques, TableCivilites, Maquettes, Contraintes, Classes,
           Groupes, Dossiers, Responsables, Liens, Appartenances, Niveaux, Matieres, Options, Periodes, Appreciations,
           Annuelles, Familles, Generiques, Coefficients, Paliers, NiveauxAcquisition, Piliers, Personnels, Elements, Competences, SousItems,
           Evaluations, LiensEvaluations, ResultatsPiliers, ResultatsCompetences, ResultatsSousItems,
           ResultatsEvaluations})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

// The parameter blocks of the base, in file order: each block's bytes as the store writes them.
using TBlocs = std::vector<std::pair<String, TBytes>>;
TBlocs Blocs(TNetBase& ANetBase) {
  auto* Donnee = dynamic_cast<TNetDonneeParametresBaseDor*>(ANetBase.TrouverNetDonnee(cNomNetDonneeParametresBase));
  if (!Donnee) Echec("base sans paramètres");
  TBlocs R;
  for (const char16_t* Nom : cBlocsFichierParametres) {
    TNetParametresBase* Bloc = Donnee->Bloc(Nom);
    if (!Bloc) Echec("bloc de paramètres absent : " + StringVersUtf8(Nom));
    auto Formatter = CreerPossede<TBinaryFormatter>(&TEncoding::UTF8(), true);
    Bloc->Ecrire(Formatter.get());
    R.emplace_back(Nom, dynamic_cast<TMemoryStream&>(*Formatter->GetFlux()).Octets());
  }
  return R;
}

// The school life's tables.
#define QV_TABLES_BANC_VIE_SCOLAIRE(X)                                                               \
  X(MotifsAbsence, TypeMotifAbsenceEleve, TXiMotifAbsenceEleve, "motifabsenceeleve")                \
  X(MotifsRetard, TypeMotifRetard, TXiMotifRetard, "motifretard")                                   \
  X(Absences, TypeAbsenceEleve, TXiAbsenceEleve, "absenceeleve")                                    \
  X(Retards, TypeRetard, TXiRetard, "retard")                                                       \
  X(AbsencesInternat, TypeAbsenceInternat, TXiAbsenceInternat, "absenceinternat")                   \
  X(Suivis, TypeSuiviAbsenceRetard, TXiSuiviAbsenceRetard, "suiviabsenceretard")

// The discipline's tables.
#define QV_TABLES_BANC_DISCIPLINE(X)                                                                 \
  X(NaturesPunition, TypeNaturePunition, TXiNaturePunition, "naturepunition")                       \
  X(NaturesSanction, TypeNatureSanction, TXiNatureSanction, "naturesanction")                       \
  X(ActeursDossier, TypeActeurDossier, TXiActeurDossier, "acteurdossier")                           \
  X(LieuxDossier, TypeLieuDossier, TXiLieuDossier, "lieudossier")                                   \
  X(ObjetsDossier, TypeObjetDossier, TXiObjetDossier, "objetdossier")                               \
  X(Punitions, TypePunition, TXiPunition, "punition")                                               \
  X(ReportsPunition, TypeReportPunition, TXiReportPunition, "reportpunition")                       \
  X(ProgrammationsPunition, TypeProgrammationPunition, TXiProgrammationPunition, "programmationpunition") \
  X(Sanctions, TypeSanction, TXiSanction, "sanction")                                               \
  X(DossiersEleves, TypeDossier, TXiDossier, "dossier")                                             \
  X(ElementsDossier, TypeElementDossier, TXiElementDossier, "elementdossier")
// orientation
// The orientation's tables, the built-in opinions among them (the three built-in grid models,
// whose widths are an array of arrays, stay the store's alone).
#define QV_TABLES_BANC_ORIENTATION(X)                                                                \
  X(Orientations, TypeOrientation, TXiOrientation, "orientation")                                   \
  X(Specialites, TypeSpecialite, TXiSpecialite, "specialite")                                       \
  X(OptionsOrientation, TypeOption, TXiOption, "optioncatalogue")                                          \
  X(SpecialitesOptions, TypeRelationSpecialiteOption, TXiRelationSpecialiteOption, "relationspecialiteoption") \
  X(NiveauxOrientations, TypeRelationOrientationNiveau, TXiRelationOrientationNiveau, "relationorientationniveau") \
  X(Voeux, TypeOrientationEleve, TXiOrientationEleve, "orientationeleve")                           \
  X(AvisOrientation, TypeAvisOrientation, TXiAvisOrientation, "avisorientation")                    \
  X(AvisChef, TypeAvisChefDEtablissement, TXiAvisChefDEtablissement, "avischefdetablissement")
// The diplomas', credits' and councils' tables.
#define QV_TABLES_BANC_DIPLOMES_CONSEILS(X)                                                                    \
  X(InfosBrevet, TypeInfosBrevetEleve, TXiInfosBrevetEleve, "infosbreveteleve")                               \
  X(ProfesseursCredits, TypeProfesseur, TXiProfesseur, "professeur")                                          \
  X(ServicesCredits, TypeService, TXiService, "service")                                                      \
  X(LiensCredits, TypeRelationPeriodeNotationService, TXiRelationPeriodeNotationService,                     \
    "relationperiodenotationservice")                                                                         \
  X(Credits, TypeECTSEleve, TXiECTSEleve, "ectseleve")                                                        \
  X(CoursConseils, TypeCours, TXiCours, "cours")                                                              \
  X(SessionsConseil, TypeSessionConseil, TXiSessionConseil, "sessionconseil")                                 \
  X(Conseils, TypeConseilDeClasse, TXiConseilDeClasse, "conseildeclasse")                                     \
  X(Convocations, TypeConvocationConseil, TXiConvocationConseil, "convocationconseil")                        \
  X(CoursGenants, TypeCoursGenantSession, TXiCoursGenantSession, "coursgenantsession")

// The internships' tables (the companies' addresses and the tutors' login records among the
// addresses and login records).
#define QV_TABLES_BANC_STAGES(X)                                                                              \
  X(Entreprises, TypeEntreprise, TXiEntreprise, "entreprise")                                                 \
  X(MaitresDeStage, TypeMaitreDeStage, TXiMaitreDeStage, "maitredestage")                                     \
  X(TypesDeStage, TypeTypeDeStage, TXiTypeDeStage, "typedestage")                                             \
  X(SessionsDeStage, TypeSessionDeStage, TXiSessionDeStage, "sessiondestage")                                 \
  X(SujetsDeStage, TypeSujetDeStage, TXiSujetDeStage, "sujetdestage")                                         \
  X(Stages, TypeStage, TXiStage, "stage")                                                                     \
  X(DatesStages, TypeDatesStage, TXiDatesStage, "datesstage")                                                 \
  X(SuivisStages, TypeSuiviStage, TXiSuiviStage, "suivistage")                                                \
  X(LiensMaitresDeStage, TypeRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage,                       \
    "relationstagemaitredestage")                                                                             \
  X(LiensProfesseursStages, TypeRelationStageProfesseur, TXiRelationStageProfesseur, "relationstageprofesseur")

// The benchmark's tables, each once: X(member, record, table of the store, SQLite's name).
#define QV_TABLES_BANC(X)                                                                      \
  X(Authentifiants, TypeAuthentifiant, TXiAuthentifiant, "authentifiant")                      \
  X(Regimes, TypeRegimeSortie, TXiRegimeSortie, "regimesortie")                                \
  X(Coordonnees, TypeCoordonnees, TXiCoordonnees, "coordonnees")                               \
  X(Eleves, TypeEleve, TXiEleve, "eleve")                                                      \
  X(ElevesGEP, TypeEleveGEP, TXiEleveGEP, "elevegep")                                          \
  X(Historiques, TypeHistorique, TXiHistorique, "historique")                                  \
  X(Civilites, TypeCivilite, TXiCivilite, "civilite")                                          \
  X(Maquettes, TypeMaquetteReleve, TXiMaquetteReleve, "maquettereleve")                        \
  X(Contraintes, TypeContraintesClasse, TXiContraintesClasse, "contraintesclasse")             \
  X(Classes, TypeClasse, TXiClasse, "classe")                                                  \
  X(Groupes, TypeGroupe, TXiGroupe, "groupe")                                                  \
  X(Dossiers, TypeDossierMedical, TXiDossierMedical, "dossiermedical")                         \
  X(Responsables, TypeResponsable, TXiResponsable, "responsable")                              \
  X(Liens, TypeRelationEleveResponsable, TXiRelationEleveResponsable, "relationeleveresponsable") \
  X(Appartenances, TypeRelationRessourceEleve, TXiRelationRessourceEleve, "relationressourceeleve") \
  X(Matieres, TypeMatiere, TXiMatiere, "matiere")                                              \
  X(Options, TypeRelationMatiereEleve, TXiRelationMatiereEleve, "relationmatiereeleve")            \
  X(Periodes, TypePeriodeNotation, TXiPeriodeNotation, "periodenotation")                      \
  X(Appreciations, TypeAppreciation, TXiAppreciation, "appreciation")                          \
  X(Annuelles, TypeAppreciationAnnuelle, TXiAppreciationAnnuelle, "appreciationannuelle")      \
  X(Familles, TypeFamilleGenerique, TXiFamilleGenerique, "famillegenerique")                   \
  X(Generiques, TypeAppreciationGenerique, TXiAppreciationGenerique, "appreciationgenerique")  \
  X(Coefficients, TypeCoefficientGeneral, TXiCoefficientGeneral, "coefficientgeneral")                \
  X(Paliers, TypePalier, TXiPalier, "palier")                                                  \
  X(NiveauxAcquisition, TypeNiveauDAcquisition, TXiNiveauDAcquisition, "niveaudacquisition")   \
  X(Piliers, TypePilierDeCompetence, TXiPilierDeCompetence, "pilierdecompetence")              \
  X(Elements, TypeElementPilierDeCompetence, TXiElementPilierDeCompetence, "elementpilierdecompetence") \
  X(Competences, TypeCompetence, TXiCompetence, "competence")                                  \
  X(SousItems, TypeSousItem, TXiSousItem, "sousitem")                                          \
  X(Personnels, TypePersonnel, TXiPersonnel, "personnel")                                      \
  X(Evaluations, TypeEvaluation, TXiEvaluation, "evaluation")                                  \
  X(LiensEvaluations, TypeRelationEvaluationSousItem, TXiRelationEvaluationSousItem, "relationevaluationsousitem") \
  X(ResultatsPiliers, TypeRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence,   \
    "relationelevepilierdecompetence")                                                         \
  X(ResultatsCompetences, TypeRelationEleveCompetence, TXiRelationEleveCompetence, "relationelevecompetence") \
  X(ResultatsSousItems, TypeRelationEleveSousItem, TXiRelationEleveSousItem, "relationelevesousitem") \
  X(ResultatsEvaluations, TypeRelationEvaluationEleve, TXiRelationEvaluationEleve, "relationevaluationeleve") \
  QV_TABLES_BANC_VIE_SCOLAIRE(X)                                                               \
  QV_TABLES_BANC_DISCIPLINE(X)                                                                 \
  QV_TABLES_BANC_ORIENTATION(X)                                                                \
  QV_TABLES_BANC_DIPLOMES_CONSEILS(X)                                                           \
  QV_TABLES_BANC_STAGES(X)

// The data of a base, as one side read it.
struct TContenu {
#define QV_MEMBRE_CONTENU_(M, T, X, N) std::vector<std::pair<Cardinal, T>> M;
  QV_TABLES_BANC(QV_MEMBRE_CONTENU_)
#undef QV_MEMBRE_CONTENU_
  TBlocs Blocs;
};

// SQLite's tables, generated once, before the runs.
struct TSchemaSqlite {
#define QV_MEMBRE_SCHEMA_(M, T, X, N) TTableSqlite M{N, InfoTypeDe(static_cast<T*>(nullptr))};
  QV_TABLES_BANC(QV_MEMBRE_SCHEMA_)
#undef QV_MEMBRE_SCHEMA_
  std::vector<std::string> Index;
};
const TSchemaSqlite* GSchema = nullptr;

// Each table's rows summed (so that the order of reading does not count), then the blocks: the
// blocks of the tables' contents AContenu and of ABlocs.
uint64_t Empreinte(const TContenu& AContenu, const TBlocs& ABlocs) {
  const auto Table = [](const TTableSqlite& ATable, const auto& ALignes) {
    uint64_t R = ALignes.size();
    for (const auto& [Numero, Article] : ALignes) R += ATable.Empreinte(Numero, &Article);
    return R;
  };
  std::vector<uint64_t> R;
#define QV_EMPREINTE_TABLE_(M, T, X, N) R.push_back(Table(GSchema->M, AContenu.M));
  QV_TABLES_BANC(QV_EMPREINTE_TABLE_)
#undef QV_EMPREINTE_TABLE_
  uint64_t Blocs = 0;
  for (const auto& [Nom, Octets] : ABlocs) {
    TEmpreinte H;
    H.Ajouter(Nom.data(), Nom.size() * 2);
    H.Ajouter(Octets.data(), Octets.size());
    Blocs = Blocs * 31 + H.Valeur;
  }
  R.push_back(Blocs);
  TEmpreinte H;
  H.Ajouter(R.data(), R.size() * sizeof(uint64_t));
  return H.Valeur;
}
uint64_t Empreinte(const TContenu& AContenu) { return Empreinte(AContenu, AContenu.Blocs); }

// What the store holds once it has created the base: SQLite inserts exactly that. Each side's
// reading must give the checksum of the articles and of the blocks it wrote (the store's blocks
// differ from one base to the next: each new base draws its own identifiers).
const TContenu* GDonnees = nullptr;

TContenu ContenuStocke(TBaseBanc& ABase) {
  TContenu C;
#define QV_ARTICLES_STOCKES_(M, T, X, N) C.M = Articles<T>(*ABase.FXi->Table<X>());
  QV_TABLES_BANC(QV_ARTICLES_STOCKES_)
#undef QV_ARTICLES_STOCKES_
  C.Blocs = Blocs(*ABase.FNet);
  return C;
}

void CreerStore(TBaseBanc& ABase, const String& ANom, TRef<IErreur>& AErreur) {
  ABase.FNet->Creer(ANom, {GOF_LectureEcriture}, AErreur, nullptr, 0, 0, nullptr,
                    [&](TNetBase*) { Remplir(*ABase.FXi, *GLignes); });
}

void CycleStore(TTemps& ATemps) {
  const String Nom = Utf8VersString((GDossier / "ecole.vlt").string());
  fs::remove(GDossier / "ecole.vlt");
  TRef<IErreur> Erreur;
  uint64_t Attendue = 0;  // the checksum of what the store wrote
  {
    auto Debut = TChrono::now();
    TBaseBanc Base;
    CreerStore(Base, Nom, Erreur);
    ATemps.Creation = std::min(ATemps.Creation, Secondes(Debut));
    Verifier(Erreur, "création de la base");
    Debut = TChrono::now();
    EcrireNetBaseEntiere(Base.FNet.get(), Erreur);
    ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
    Verifier(Erreur, "écriture entière");
    Attendue = Empreinte(*GDonnees, Blocs(*Base.FNet));
  }
  const auto Debut = TChrono::now();
  TBaseBanc Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ATemps.Ouverture = std::min(ATemps.Ouverture, Secondes(Debut));
  Verifier(Erreur, "ouverture");
  if (Empreinte(ContenuStocke(Relue)) != Attendue) Echec("store : contenu relu différent");
}

template <class T>
void Lire(sqlite3* ABase, const TTableSqlite& ATable, std::vector<std::pair<Cardinal, T>>& ALignes) {
  sqlite3_stmt* Lecture = Preparer(ABase, ATable.Lecture().c_str());
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    auto& [Numero, Article] = ALignes.emplace_back();
    Numero = ATable.Lire(Lecture, &Article);
  }
  sqlite3_finalize(Lecture);
}

void CycleSqlite(TTemps& ATemps) {
  const fs::path Fichier = GDossier / "ecole.db";
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier.string() + Suffixe);
  const TSchemaSqlite& S = *GSchema;
  const TContenu& D = *GDonnees;
  auto Debut = TChrono::now();
  sqlite3* Base = OuvrirSqliteTables(Fichier.string());
  Executer(Base, "BEGIN");
#define QV_CREER_TABLE_(M, T, X, N) Executer(Base, S.M.Creation().c_str());
  QV_TABLES_BANC(QV_CREER_TABLE_)
#undef QV_CREER_TABLE_
  Executer(Base, "CREATE TABLE parametres(Rang INTEGER PRIMARY KEY, Nom TEXT, Octets BLOB)");
#define QV_INSERER_TABLE_(M, T, X, N) Inserer(Base, S.M, D.M);
  QV_TABLES_BANC(QV_INSERER_TABLE_)
#undef QV_INSERER_TABLE_
  sqlite3_stmt* Bloc = Preparer(Base, "INSERT INTO parametres(Nom, Octets) VALUES (?, ?)");
  for (const auto& [Nom, Octets] : D.Blocs) {
    sqlite3_bind_text16(Bloc, 1, Nom.data(), static_cast<int>(Nom.size() * 2), SQLITE_STATIC);
    sqlite3_bind_blob(Bloc, 2, Octets.data(), static_cast<int>(Octets.size()), SQLITE_STATIC);
    if (sqlite3_step(Bloc) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(Bloc);
  }
  sqlite3_finalize(Bloc);
  for (const std::string& Index : S.Index) Executer(Base, Index.c_str());
  Executer(Base, "COMMIT");
  ATemps.Creation = std::min(ATemps.Creation, Secondes(Debut));

  Debut = TChrono::now();
  Executer(Base, "VACUUM");
  Executer(Base, "PRAGMA wal_checkpoint(TRUNCATE)");
  ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
  sqlite3_close(Base);

  Debut = TChrono::now();
  Base = OuvrirSqliteTables(Fichier.string());
  TContenu Lu;
#define QV_LIRE_TABLE_(M, T, X, N) Lire(Base, S.M, Lu.M);
  QV_TABLES_BANC(QV_LIRE_TABLE_)
#undef QV_LIRE_TABLE_
  sqlite3_stmt* Lecture = Preparer(Base, "SELECT Nom, Octets FROM parametres ORDER BY Rang");
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    const auto* Nom = static_cast<const char16_t*>(sqlite3_column_text16(Lecture, 0));
    const auto* Octets = static_cast<const Byte*>(sqlite3_column_blob(Lecture, 1));
    Lu.Blocs.emplace_back(String(Nom, static_cast<size_t>(sqlite3_column_bytes16(Lecture, 0)) / 2),
                          TBytes(Octets, Octets + sqlite3_column_bytes(Lecture, 1)));
  }
  sqlite3_finalize(Lecture);
  ATemps.Ouverture = std::min(ATemps.Ouverture, Secondes(Debut));
  sqlite3_close(Base);
  if (Empreinte(Lu) != Empreinte(*GDonnees)) Echec("SQLite : contenu relu différent");
}

// The small mode's sizes: a tenth of the students, guardians and links, of the competences'
// students, of the companies and tutors, and of the boarding absences, postponements and
// sanctions, which fall on the first students; one iteration.
void DimensionnerPetit() {
  KIterations = 1;
  KEleves = 300;
  KResponsables = 500;
  KLiensResponsables = 550;
  KElevesCompetences = 100;
  KEntreprises = 80;
  KMaitresDeStage = 120;
  KAbsencesInternat = 200;
  KReportsPunition = 100;
  KSanctions = 200;
}

void Mesurer(benchmark::State& AEtat, const std::string& ACote, void (*ACycle)(TTemps&)) {
  for (auto _ : AEtat) {
    TTemps Temps;
    ACycle(Temps);
    AEtat.SetIterationTime(Temps.Total());
    TTemps& Meilleur = GTemps[ACote];
    Meilleur.Creation = std::min(Meilleur.Creation, Temps.Creation);
    Meilleur.Ecriture = std::min(Meilleur.Ecriture, Temps.Ecriture);
    Meilleur.Ouverture = std::min(Meilleur.Ouverture, Temps.Ouverture);
  }
}

// The school life's part of the data came through whole.
bool VieScolaireComplete(const TContenu& ADonnees) {
  const size_t Eleves = static_cast<size_t>(KEleves);
  return ADonnees.MotifsAbsence.size() == OCMAE_Expl_StageEntreprise &&
         ADonnees.MotifsRetard.size() == OCMR_Expl_SansExcuses &&
         ADonnees.Absences.size() == KAbsencesParEleve * Eleves && ADonnees.Retards.size() == KRetardsParEleve * Eleves &&
         ADonnees.AbsencesInternat.size() == static_cast<size_t>(KAbsencesInternat) &&
         ADonnees.Suivis.size() == (KAbsencesParEleve + KRetardsParEleve) * Eleves + KAbsencesInternat;
}

// SQLite's indexes of the school life's tables, as the store's: the absence reasons' built-in
// origins unique among the built-in ones, the lateness motifs' origin index keeping none.
void IndexerVieScolaire(TSchemaSqlite& ASchema, TBaseBanc& ABase) {
  const auto Index = [&](const TTableSqlite& ATable, const TXi_& AXi, const std::map<String, std::string>& AFiltres) {
    for (std::string& I : ATable.Index(AXi, AFiltres)) ASchema.Index.push_back(std::move(I));
  };
  Index(ASchema.MotifsAbsence, *ABase.FXi->Table<TXiMotifAbsenceEleve>(), {{u"OrigineCreation", "\"OrigineCreation\" <> 0"}});
  Index(ASchema.MotifsRetard, *ABase.FXi->Table<TXiMotifRetard>(), {{u"OrigineCreation", "0"}});
  Index(ASchema.Absences, *ABase.FXi->Table<TXiAbsenceEleve>(), {});
  Index(ASchema.Retards, *ABase.FXi->Table<TXiRetard>(), {});
  Index(ASchema.AbsencesInternat, *ABase.FXi->Table<TXiAbsenceInternat>(), {});
  Index(ASchema.Suivis, *ABase.FXi->Table<TXiSuiviAbsenceRetard>(), {});
}

void ImprimerVieScolaire(const TSchemaSqlite& ASchema) {
  std::printf("with the school life: 60,000 absences, 30,000 lateness, 2,000 boarding absences and 92,000\n"
              "follow-ups, 18 absence reasons and 13 lateness motifs (SQLite: %zu columns an absence, %zu a lateness,\n"
              "%zu a boarding absence, %zu a follow-up)\n",
              ASchema.Absences.NombreColonnes(), ASchema.Retards.NombreColonnes(),
              ASchema.AbsencesInternat.NombreColonnes(), ASchema.Suivis.NombreColonnes());
  // orientation
  std::printf("with the orientation: 100 orientations, 600 specialities, 200 options, 1,800 speciality-option\n"
              "links, 200 orientation-level links, 18,000 wishes and the built-in opinions (SQLite: %zu columns a\n"
              "wish, %zu a speciality)\n",
              ASchema.Voeux.NombreColonnes(), ASchema.Specialites.NombreColonnes());
}

void ImprimerDiscipline(const TSchemaSqlite& ASchema) {
  std::printf("with the discipline: 6,000 punishments, 6,000 executions, 1,000 postponements, 2,000 sanctions,\n"
              "3,000 dossiers and 6,000 dossier elements over 3,000 students, 4 + 6 natures, 3 actors, 9 places and\n"
              "2 subjects (SQLite: %zu columns a punishment, %zu an execution, %zu a postponement, %zu a sanction,\n"
              "%zu a dossier, %zu an element)\n",
              ASchema.Punitions.NombreColonnes(), ASchema.ProgrammationsPunition.NombreColonnes(),
              ASchema.ReportsPunition.NombreColonnes(), ASchema.Sanctions.NombreColonnes(),
              ASchema.DossiersEleves.NombreColonnes(), ASchema.ElementsDossier.NombreColonnes());
}

// The diplomas', credits' and councils' part of the data came through whole.
bool DiplomesConseilsComplets(const TContenu& ADonnees) {
  const size_t Conseils = static_cast<size_t>(KSessionsConseil * KConseilsParSession);
  return ADonnees.InfosBrevet.size() == static_cast<size_t>(KEleves) &&
         ADonnees.Credits.size() == static_cast<size_t>(KCreditsParEleve * KEleves) &&
         ADonnees.SessionsConseil.size() == static_cast<size_t>(KSessionsConseil) && ADonnees.Conseils.size() == Conseils &&
         ADonnees.Convocations.size() == Conseils * KConvocationsParConseil &&
         ADonnees.CoursGenants.size() == static_cast<size_t>(KSessionsConseil * KCoursGenantsParSession);
}

// SQLite's indexes of the diplomas', credits' and councils' tables, as the store's.
void IndexerDiplomesConseils(TSchemaSqlite& ASchema, TBaseBanc& ABase) {
  const auto Index = [&](const TTableSqlite& ATable, const TXi_& AXi, const std::map<String, std::string>& AFiltres) {
    for (std::string& I : ATable.Index(AXi, AFiltres)) ASchema.Index.push_back(std::move(I));
  };
  // One record a student and stage, one summons a person, genre and council: the records of nobody
  // left out.
  Index(ASchema.InfosBrevet, *ABase.FXi->Table<TXiInfosBrevetEleve>(), {{u"NumeroEleve", "\"NumeroEleve\" <> 0"}});
  Index(ASchema.Credits, *ABase.FXi->Table<TXiECTSEleve>(), {});
  Index(ASchema.SessionsConseil, *ABase.FXi->Table<TXiSessionConseil>(), {});
  Index(ASchema.Conseils, *ABase.FXi->Table<TXiConseilDeClasse>(), {});
  // One president a council.
  Index(ASchema.Convocations, *ABase.FXi->Table<TXiConvocationConseil>(),
        {{u"NumeroConseil", "\"GenreConvoque\" = 0"}, {u"GenreConvoque", "\"NumeroConvoque\" <> 0"}});
  Index(ASchema.CoursGenants, *ABase.FXi->Table<TXiCoursGenantSession>(), {});
}

// The discipline's part of the data came through whole.
bool DisciplineComplete(const TContenu& ADonnees) {
  const size_t Eleves = static_cast<size_t>(KEleves);
  return ADonnees.NaturesPunition.size() == 4 && ADonnees.NaturesSanction.size() == 6 &&
         ADonnees.ActeursDossier.size() == 3 && ADonnees.LieuxDossier.size() == 9 && ADonnees.ObjetsDossier.size() == 2 &&
         ADonnees.Punitions.size() == KPunitionsParEleve * Eleves &&
         ADonnees.ProgrammationsPunition.size() == KPunitionsParEleve * Eleves &&
         ADonnees.ReportsPunition.size() == static_cast<size_t>(KReportsPunition) &&
         ADonnees.Sanctions.size() == static_cast<size_t>(KSanctions) && ADonnees.DossiersEleves.size() == Eleves &&
         ADonnees.ElementsDossier.size() == 2 * Eleves;
}

// SQLite's indexes of ATable as the store's AXi, AFiltres the WHERE clauses of its filtered ones
// by first key field.
void IndexerComme(TSchemaSqlite& ASchema, const TTableSqlite& ATable, const TXi_& AXi,
                  const std::map<String, std::string>& AFiltres) {
  for (std::string& I : ATable.Index(AXi, AFiltres)) ASchema.Index.push_back(std::move(I));
}

// SQLite's indexes of the discipline's tables, as the store's: the reference lists' built-in
// origins unique among the built-in ones.
void IndexerDiscipline(TSchemaSqlite& ASchema, TBaseBanc& ABase) {
  const std::map<String, std::string> Predefinis{{u"OrigineCreation", "\"OrigineCreation\" <> 0"}};
  IndexerComme(ASchema, ASchema.NaturesPunition, *ABase.FXi->Table<TXiNaturePunition>(), Predefinis);
  IndexerComme(ASchema, ASchema.NaturesSanction, *ABase.FXi->Table<TXiNatureSanction>(), Predefinis);
  IndexerComme(ASchema, ASchema.ActeursDossier, *ABase.FXi->Table<TXiActeurDossier>(), Predefinis);
  IndexerComme(ASchema, ASchema.LieuxDossier, *ABase.FXi->Table<TXiLieuDossier>(), Predefinis);
  IndexerComme(ASchema, ASchema.ObjetsDossier, *ABase.FXi->Table<TXiObjetDossier>(), Predefinis);
  IndexerComme(ASchema, ASchema.Punitions, *ABase.FXi->Table<TXiPunition>(), {});
  IndexerComme(ASchema, ASchema.ReportsPunition, *ABase.FXi->Table<TXiReportPunition>(), {});
  IndexerComme(ASchema, ASchema.ProgrammationsPunition, *ABase.FXi->Table<TXiProgrammationPunition>(), {});
  IndexerComme(ASchema, ASchema.Sanctions, *ABase.FXi->Table<TXiSanction>(), {});
  IndexerComme(ASchema, ASchema.DossiersEleves, *ABase.FXi->Table<TXiDossier>(), {});
  IndexerComme(ASchema, ASchema.ElementsDossier, *ABase.FXi->Table<TXiElementDossier>(), {});
}

// The internships' part of the data came through whole.
bool StagesComplets(const TContenu& ADonnees) {
  const size_t Eleves = static_cast<size_t>(KEleves);
  return ADonnees.Entreprises.size() == static_cast<size_t>(KEntreprises) &&
         ADonnees.MaitresDeStage.size() == static_cast<size_t>(KMaitresDeStage) && ADonnees.TypesDeStage.size() == 3 &&
         ADonnees.SessionsDeStage.size() == static_cast<size_t>(KSessionsDeStage) &&
         ADonnees.SujetsDeStage.size() == static_cast<size_t>(KSujetsDeStage) && ADonnees.Stages.size() == Eleves &&
         ADonnees.DatesStages.size() == Eleves + Eleves / 2 &&
         ADonnees.SuivisStages.size() == KSuivisParStage * Eleves && ADonnees.LiensMaitresDeStage.size() == Eleves &&
         ADonnees.LiensProfesseursStages.size() == Eleves;
}

// SQLite's indexes of the internships' tables, as the store's: the kinds' built-in origins unique
// among the built-in ones.
void IndexerStages(TSchemaSqlite& ASchema, TBaseBanc& ABase) {
  IndexerComme(ASchema, ASchema.Entreprises, *ABase.FXi->Table<TXiEntreprise>(), {});
  IndexerComme(ASchema, ASchema.MaitresDeStage, *ABase.FXi->Table<TXiMaitreDeStage>(), {});
  IndexerComme(ASchema, ASchema.TypesDeStage, *ABase.FXi->Table<TXiTypeDeStage>(), {{u"OrigineCreation", "\"OrigineCreation\" <> 0"}});
  IndexerComme(ASchema, ASchema.SessionsDeStage, *ABase.FXi->Table<TXiSessionDeStage>(), {});
  IndexerComme(ASchema, ASchema.SujetsDeStage, *ABase.FXi->Table<TXiSujetDeStage>(), {});
  IndexerComme(ASchema, ASchema.Stages, *ABase.FXi->Table<TXiStage>(), {});
  IndexerComme(ASchema, ASchema.DatesStages, *ABase.FXi->Table<TXiDatesStage>(), {});
  IndexerComme(ASchema, ASchema.SuivisStages, *ABase.FXi->Table<TXiSuiviStage>(), {});
  IndexerComme(ASchema, ASchema.LiensMaitresDeStage, *ABase.FXi->Table<TXiRelationStageMaitreDeStage>(), {});
  IndexerComme(ASchema, ASchema.LiensProfesseursStages, *ABase.FXi->Table<TXiRelationStageProfesseur>(), {});
}

// orientation
// SQLite's indexes of the orientation's tables, as the store's: the head teacher's opinions'
// built-in origins unique among the built-in ones.
void IndexerOrientation(TSchemaSqlite& ASchema, TBaseBanc& ABase) {
  IndexerComme(ASchema, ASchema.Orientations, *ABase.FXi->Table<TXiOrientation>(), {});
  IndexerComme(ASchema, ASchema.Specialites, *ABase.FXi->Table<TXiSpecialite>(), {});
  IndexerComme(ASchema, ASchema.OptionsOrientation, *ABase.FXi->Table<TXiOption>(), {});
  IndexerComme(ASchema, ASchema.SpecialitesOptions, *ABase.FXi->Table<TXiRelationSpecialiteOption>(), {});
  IndexerComme(ASchema, ASchema.NiveauxOrientations, *ABase.FXi->Table<TXiRelationOrientationNiveau>(), {});
  IndexerComme(ASchema, ASchema.Voeux, *ABase.FXi->Table<TXiOrientationEleve>(), {});
  IndexerComme(ASchema, ASchema.AvisOrientation, *ABase.FXi->Table<TXiAvisOrientation>(), {});
  IndexerComme(ASchema, ASchema.AvisChef, *ABase.FXi->Table<TXiAvisChefDEtablissement>(),
               {{u"OrigineCreation", "\"OrigineCreation\" <> 0"}});
}

void ImprimerStages(const TSchemaSqlite& ASchema) {
  std::printf("with the internships: 800 companies with their addresses, 1,200 tutors with 3,600 login records,\n"
              "3 kinds, 4 sessions, 10 subjects, 3,000 internships with 4,500 date ranges, 9,000 follow-ups and\n"
              "6,000 links (3,000 to tutors, 3,000 to teachers) (SQLite: %zu columns a company, %zu a tutor,\n"
              "%zu an internship, %zu a date range, %zu a follow-up, %zu a tutor link, %zu a teacher link)\n",
              ASchema.Entreprises.NombreColonnes(), ASchema.MaitresDeStage.NombreColonnes(),
              ASchema.Stages.NombreColonnes(), ASchema.DatesStages.NombreColonnes(),
              ASchema.SuivisStages.NombreColonnes(), ASchema.LiensMaitresDeStage.NombreColonnes(),
              ASchema.LiensProfesseursStages.NombreColonnes());
}

void ImprimerDiplomesConseils() {
  std::printf("with 3,000 diploma records, 6,000 ECTS credits on 280 period links of 40 services, two council\n"
              "sessions of 40 councils with 2,400 summonses and 3,000 hindering records over 1,580 courses\n"
              "(the courses, 40 teachers, their services and period links stored as they are held)\n");
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  if (banc::LireModePetit(argc, argv)) DimensionnerPetit();
  InitialiserCore();
  InitialiserStore();
  InitialiserSchoolStore();
  // A fixed clock: the property block stamps the clock's time each time it is written, so that
  // the blocks the store reads back, written again, give the bytes it wrote.
  DefinirHorloge([] { return TDateTime(46266.5); });
  RecenserInstanciateurNet(u"REGIMESORTIE", &InstancierRegimesBanc);
  for (const auto& [Nom, Instancier] : {std::pair{u"COURS", &InstancierCoursBanc}, std::pair{u"PROFESSEUR", &InstancierProfesseursBanc},
                                         std::pair{u"SERVICE", &InstancierServicesBanc},
                                         std::pair{u"RELATIONPERIODENOTATIONSERVICE", &InstancierLiensServicesBanc}})
    RecenserInstanciateurNet(Nom, Instancier);

  const fs::path Racine = fs::temp_directory_path();
  std::string Modele = (Racine / "bench_base_ecole.XXXXXX").string();
  if (!mkdtemp(Modele.data())) banc::Echec("dossier temporaire impossible sous " + Racine.string());
  GDossier = Modele;
  const TLignes Lignes(banc::Eleves(KEleves, 7));
  GLignes = &Lignes;
  // The data and SQLite's tables, from a base the store creates the same way.
  TSchemaSqlite Schema;
  GSchema = &Schema;
  TContenu Donnees;
  {
    TBaseBanc Base;
    TRef<IErreur> Erreur;
    CreerStore(Base, Utf8VersString((GDossier / "ecole.vlt").string()), Erreur);
    Verifier(Erreur, "création du modèle");
    Donnees = ContenuStocke(Base);
    // A new base drops silently what it cannot write: the data must have come through whole
    // (the classes beside the built-in empty one).
    const size_t Eleves = static_cast<size_t>(KEleves);
    if (Donnees.Eleves.size() != Eleves || Donnees.Classes.size() != KClasses + 1 ||
        Donnees.Groupes.size() != KGroupes || Donnees.Appartenances.size() != 3 * Eleves ||
        Donnees.Options.size() != KOptionsParEleve * Eleves ||
        Donnees.Appreciations.size() != KPeriodesAppreciations * KOptionsParEleve * Eleves ||
        Donnees.Annuelles.size() != Eleves || Donnees.Generiques.size() != KAppreciationsGeneriques ||
        Donnees.Coefficients.size() != KCoefficientsGeneraux ||
        Donnees.ResultatsPiliers.size() != size_t(KPiliers * KElevesCompetences) ||
        Donnees.ResultatsCompetences.size() != size_t(KCompetencesEvaluees * KElevesCompetences) ||
        Donnees.ResultatsSousItems.size() != size_t(KSousItemsParCompetence * KCompetencesEvaluees * KElevesCompetences) ||
        Donnees.ResultatsEvaluations.size() != size_t(KEvaluations * KElevesCompetences) ||
        Donnees.NiveauxAcquisition.size() != 8 || !VieScolaireComplete(Donnees) || !DiplomesConseilsComplets(Donnees) ||
        !DisciplineComplete(Donnees) || !StagesComplets(Donnees))
      Echec("création du modèle : données perdues");
    const auto Index = [&](const TTableSqlite& ATable, const TXi_& AXi, const std::map<String, std::string>& AFiltres) {
      for (std::string& I : ATable.Index(AXi, AFiltres)) Schema.Index.push_back(std::move(I));
    };
    Index(Schema.Authentifiants, *Base.FXi->Table<TXiAuthentifiant>(), {});
    Index(Schema.Regimes, *Base.FXi->Table<TXiRegimeSortie>(), {});
    Index(Schema.Coordonnees, *Base.FXi->Table<TXiCoordonnees>(), {});
    // The students' two filtered indexes: unique among the non-empty national identifiers and
    // among the CAS login records other than 0.
    Index(Schema.Eleves, *Base.FXi->Table<TXiEleve>(),
          {{u"NumeroNational", "\"NumeroNational\" <> ''"},
           {u"NumeroAuthentifiantCAS", "\"NumeroAuthentifiantCAS\" <> 0"}});
    Index(Schema.ElevesGEP, *Base.FXi->Table<TXiEleveGEP>(), {});
    Index(Schema.Historiques, *Base.FXi->Table<TXiHistorique>(), {});
    // The built-in articles' origins: unique among the built-in ones (origin other than 0).
    const std::map<String, std::string> Predefinis{{u"OrigineCreation", "\"OrigineCreation\" <> 0"}};
    Index(Schema.Civilites, *Base.FXi->Table<TXiCivilite>(), Predefinis);
    Index(Schema.Maquettes, *Base.FXi->Table<TXiMaquetteReleve>(), Predefinis);
    Index(Schema.Contraintes, *Base.FXi->Table<TXiContraintesClasse>(), {});
    Index(Schema.Classes, *Base.FXi->Table<TXiClasse>(), Predefinis);
    Index(Schema.Groupes, *Base.FXi->Table<TXiGroupe>(), Predefinis);
    Index(Schema.Dossiers, *Base.FXi->Table<TXiDossierMedical>(), {});
    // The guardians' national identifiers, unique when given; the legal ranks, unique by student
    // among the legal guardians.
    Index(Schema.Responsables, *Base.FXi->Table<TXiResponsable>(), {{u"IdPrv", "\"IdPrv\" <> 4294967295"}});
    Index(Schema.Liens, *Base.FXi->Table<TXiRelationEleveResponsable>(), {{u"NumeroEleve", "\"ResponsableLegal\" <> 0"}});
    Index(Schema.Appartenances, *Base.FXi->Table<TXiRelationRessourceEleve>(), {});
    Index(Schema.Matieres, *Base.FXi->Table<TXiMatiere>(), {});
    Index(Schema.Options, *Base.FXi->Table<TXiRelationMatiereEleve>(), {});
    Index(Schema.Periodes, *Base.FXi->Table<TXiPeriodeNotation>(), Predefinis);
    Index(Schema.Appreciations, *Base.FXi->Table<TXiAppreciation>(), {});
    Index(Schema.Annuelles, *Base.FXi->Table<TXiAppreciationAnnuelle>(), {});
    Index(Schema.Familles, *Base.FXi->Table<TXiFamilleGenerique>(), {});
    Index(Schema.Generiques, *Base.FXi->Table<TXiAppreciationGenerique>(), {});
    Index(Schema.Coefficients, *Base.FXi->Table<TXiCoefficientGeneral>(), {});
    // The stages' and competences' LPC identifiers and the sub-items' codes, unique when given.
    Index(Schema.Paliers, *Base.FXi->Table<TXiPalier>(), {{u"IdLPC", "\"IdLPC\" <> ''"}});
    Index(Schema.NiveauxAcquisition, *Base.FXi->Table<TXiNiveauDAcquisition>(), Predefinis);
    Index(Schema.Piliers, *Base.FXi->Table<TXiPilierDeCompetence>(), {});
    Index(Schema.Elements, *Base.FXi->Table<TXiElementPilierDeCompetence>(), {});
    Index(Schema.Competences, *Base.FXi->Table<TXiCompetence>(), {{u"IdLPC", "\"IdLPC\" <> ''"}});
    Index(Schema.SousItems, *Base.FXi->Table<TXiSousItem>(), {{u"Code", "\"Code\" <> ''"}});
    Index(Schema.Personnels, *Base.FXi->Table<TXiPersonnel>(), Predefinis);
    Index(Schema.Evaluations, *Base.FXi->Table<TXiEvaluation>(), {});
    Index(Schema.LiensEvaluations, *Base.FXi->Table<TXiRelationEvaluationSousItem>(), {});
    Index(Schema.ResultatsPiliers, *Base.FXi->Table<TXiRelationElevePilierDeCompetence>(), {});
    Index(Schema.ResultatsCompetences, *Base.FXi->Table<TXiRelationEleveCompetence>(), {});
    Index(Schema.ResultatsSousItems, *Base.FXi->Table<TXiRelationEleveSousItem>(), {});
    Index(Schema.ResultatsEvaluations, *Base.FXi->Table<TXiRelationEvaluationEleve>(), {});
    IndexerVieScolaire(Schema, Base);
    IndexerDiplomesConseils(Schema, Base);
    IndexerDiscipline(Schema, Base);
    IndexerOrientation(Schema, Base);  // orientation
    IndexerStages(Schema, Base);
  }
  GDonnees = &Donnees;

  benchmark::RegisterBenchmark("BaseEcole/Store", [](benchmark::State& E) { Mesurer(E, "store", &CycleStore); })
      ->UseManualTime()
      ->Iterations(KIterations)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BaseEcole/SQLite", [](benchmark::State& E) { Mesurer(E, "sqlite", &CycleSqlite); })
      ->UseManualTime()
      ->Iterations(KIterations)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code Ignoree;
  fs::remove_all(GDossier, Ignoree);
  if (GTemps.size() != 2) return 0;  // a filter left one side out

  const TTemps& S = GTemps["store"];
  const TTemps& Q = GTemps["sqlite"];
  const auto Ligne = [](const char* ANom, double A, double B) { std::printf("%-44s %10.4f %10.4f %8.2f\n", ANom, A, B, A / B); };
  if (banc::ModePetit()) {
    // The same tables and checks on fewer rows: the counts made, the steps' times and ratios.
    std::printf("\nsmall mode: %zu students, %zu guardians, %zu student-guardian links, %zu memberships, %zu options,\n"
                "%zu pillar results, %zu absences, %zu punishments, %zu internships, %zu parameter blocks (seconds)\n",
                Donnees.Eleves.size(), Donnees.Responsables.size(), Donnees.Liens.size(), Donnees.Appartenances.size(),
                Donnees.Options.size(), Donnees.ResultatsPiliers.size(), Donnees.Absences.size(), Donnees.Punitions.size(),
                Donnees.Stages.size(), Donnees.Blocs.size());
    std::printf("%-44s %10s %10s %8s\n", "", "store", "SQLite", "ratio");
    Ligne("(1) create (store: written whole)", S.Creation, Q.Creation);
    Ligne("(2) write whole again / VACUUM + checkpoint", S.Ecriture, Q.Ecriture);
    Ligne("(3) reopen and read every row", S.Ouverture, Q.Ouverture);
    Ligne("total", S.Total(), Q.Total());
    return 0;
  }
  std::printf("\n3,000 students with their addresses, titles and medical files, 5,000 guardians with their\n"
              "addresses, 5,500 student-guardian links, 16,000 login records, 90,000 history lines, 3,000 staging\n"
              "students, 60 classes of 4 levels with their constraints and 300 groups, 9,000 memberships of\n"
              "classes and groups, 12 subjects and 12,000 options, 7 grading periods, 36,000 period appraisals,\n"
              "3,000 year appraisals, 2,000 generic appraisals in 20 families, 5,000 general coefficients, and for\n"
              "1,000 students 8,000 pillar results, 30,000 competence results, 60,000 sub-item results and\n"
              "40,000 evaluation results (one stage, 8 pillars, 16 elements, 32 competences, 64 sub-items,\n"
              "8 acquisition levels, 40 evaluations by one staff member), best of %d (seconds)\n", KIterations);
  std::printf("%-44s %10s %10s %8s\n", "", "store", "SQLite", "ratio");
  Ligne("(1) create (store: written whole)", S.Creation, Q.Creation);
  Ligne("(2) write whole again / VACUUM + checkpoint", S.Ecriture, Q.Ecriture);
  Ligne("(3) reopen and read every row", S.Ouverture, Q.Ouverture);
  Ligne("total", S.Total(), Q.Total());
  std::printf("SQLite: %zu columns a student, %zu a login record, %zu an address, %zu a history line, %zu a staging\n"
              "student, %zu a class, %zu a constraints record, %zu a group, %zu a guardian, %zu a link, %zu a medical file,\n"
              "%zu a membership, %zu a subject, %zu an option, %zu a period appraisal, %zu a year appraisal,\n"
              "%zu a generic appraisal, %zu a general coefficient, %zu a pillar result, %zu a competence result,\n"
              "%zu a sub-item result, %zu an evaluation, %zu an evaluation result, "
              "%zu indexes, %zu parameter blocks as BLOB rows;\n"
              "both sides' readings checked against the data written (checksum of every field)\n",
              Schema.Eleves.NombreColonnes(), Schema.Authentifiants.NombreColonnes(), Schema.Coordonnees.NombreColonnes(),
              Schema.Historiques.NombreColonnes(), Schema.ElevesGEP.NombreColonnes(), Schema.Classes.NombreColonnes(),
              Schema.Contraintes.NombreColonnes(), Schema.Groupes.NombreColonnes(), Schema.Responsables.NombreColonnes(),
              Schema.Liens.NombreColonnes(), Schema.Dossiers.NombreColonnes(), Schema.Appartenances.NombreColonnes(),
              Schema.Matieres.NombreColonnes(), Schema.Options.NombreColonnes(), Schema.Appreciations.NombreColonnes(),
              Schema.Annuelles.NombreColonnes(), Schema.Generiques.NombreColonnes(), Schema.Coefficients.NombreColonnes(),
              Schema.ResultatsPiliers.NombreColonnes(), Schema.ResultatsCompetences.NombreColonnes(),
              Schema.ResultatsSousItems.NombreColonnes(), Schema.Evaluations.NombreColonnes(),
              Schema.ResultatsEvaluations.NombreColonnes(), Schema.Index.size(), Donnees.Blocs.size());
  ImprimerVieScolaire(Schema);
  ImprimerDiscipline(Schema);
  ImprimerDiplomesConseils();
  ImprimerStages(Schema);
  std::printf("store instantiators (InstancierNetDonnees): %.4f s in %d runs, %.5f s each\n", GTempsInstanciation,
              GInstanciations, GInstanciations ? GTempsInstanciation / GInstanciations : 0.0);
  return 0;
}
