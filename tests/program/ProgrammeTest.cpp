// The built program, started as a child process in a folder of its own.
#include "school/tables/contacts/TableDor_Specialite.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteOption.h"
#include "school/tables/contacts/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/contacts/TableDor_RelationOrientationNiveau.h"
#include "school/tables/contacts/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/contacts/TableDor_RelationOptionEtablissement.h"
#include "school/tables/contacts/TableDor_Orientation.h"
#include "school/tables/contacts/TableDor_ModeleOrientation.h"
#include "school/tables/contacts/TableDor_CommentaireOrientation.h"
#include "school/tables/contacts/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <link.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/AideBasesServeur.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "admin/AdministrationHttpVeltracServeur.h"
#include "program/AdminPublication.h"
#include "program/Modules.h"
#include "program/OptionsApplication.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/ordres/Initialisation.h"
#include "server/ServiceBasePubliee.h"
#include "school/services/core/I_ServiceAnnulationCoursDirect.h"
#include "school/services/core/I_ServiceCahierDeTexte.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/contacts/TableDor_DomaineProfessionnel.h"
#include "school/tables/contacts/TableDor_Entreprise.h"
#include "school/tables/contacts/TableDor_FonctionEntreprise.h"
#include "school/tables/contacts/TableDor_MailType.h"
#include "school/tables/contacts/TableDor_Communication.h"
#include "school/tables/contacts/TableDor_LettreEnvoyee.h"
#include "school/tables/contacts/TableDor_Media.h"
#include "school/tables/contacts/TableDor_SMSEnvoye.h"
#include "school/tables/contacts/TableDor_SMSType.h"
#include "school/tables/contacts/TableDor_MaitreDeStage.h"
#include "school/tables/contacts/TableDor_Metier.h"
#include "school/tables/contacts/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/contacts/TableDor_SiegeSocial.h"
// internships and meetings
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/assessment/TableDor_RelationRencontreMatiere.h"
#include "school/tables/assessment/TableDor_RelationRencontreResponsable.h"
#include "school/tables/assessment/TableDor_Rencontre.h"
#include "school/tables/assessment/TableDor_SessionRencontre.h"
#include "school/tables/assessment/TableDor_SuiviStage.h"
#include "school/tables/contacts/TableDor_DatesStage.h"
#include "school/tables/contacts/TableDor_OffreDeStage.h"
#include "school/tables/contacts/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/contacts/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/contacts/TableDor_RelationStageProfesseur.h"
#include "school/tables/contacts/TableDor_SessionDeStage.h"
#include "school/tables/contacts/TableDor_Stage.h"
#include "school/tables/contacts/TableDor_SujetDeStage.h"
#include "school/tables/contacts/TableDor_TypeDeStage.h"
#include "school/tables/core/TableDor_Authentifiant.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_MotifAbsenceRessource.h"
#include "school/tables/timetable/TableDor_RelationAbsenceRessourceProf.h"
#include "school/tables/assessment/TableDor_ControleDemiPension.h"
#include "school/services/core/I_ServiceDocumentJoint.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/timetable/I_ServiceContenuDeCours.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/timetable/I_ServiceLibelleCours.h"
#include "school/services/teaching/I_ServiceRelationCoursEtiquette.h"
#include "school/services/teaching/I_ServiceRelationCoursSubstitut.h"
#include "school/services/core/I_ServiceModificationRessource.h"
#include "school/tables/core/TableDor_LibelleCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/core/TableCP_FichierExterne.h"
#include "school/tables/core/TableDor_CahierDeTexte.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/core/TableDor_DocumentJoint.h"
#include "school/tables/core/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/core/TableDor_RelationDocumentJointTAF.h"
#include "school/services/people/I_ServiceEleve.h"
#include "school/services/assessment/I_ServiceAppreciation.h"
#include "school/services/assessment/I_ServiceDevoir.h"
#include "school/services/assessment/I_ServiceNoteDEleve.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/I_ServiceRelationDevoirService.h"
#include "school/services/people/I_ServiceInfoMedicale.h"
#include "school/services/followup/I_ServicePassageInfirmerie.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/core/I_ServiceContrainteMatiereClasse.h"
#include "school/services/core/I_ServiceDisponibilite.h"
#include "school/services/core/I_ServicePrefsOptim.h"
#include "school/services/core/I_ServicePrioriteRessourceGroupeDeSalles.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/I_ServiceModeleTravailAFaire.h"
#include "school/services/core/I_ServiceProgression.h"
#include "school/services/core/I_ServiceMatiere.h"
#include "school/services/teaching/I_ServiceNiveau.h"
#include "school/services/people/I_ServiceRelationDossierInfoMedical.h"
#include "school/tables/assessment/TableDor_PassageInfirmerie.h"
#include "school/tables/assessment/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/assessment/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/assessment/TableDor_SousMatiere.h"
#include "school/tables/assessment/TableDor_SurMatiere.h"
#include "school/tables/core/TableDor_ActeMedical.h"
#include "school/tables/core/TableDor_DossierMedical.h"
#include "school/tables/core/TableDor_InfoMedicale.h"
#include "school/tables/core/TableDor_Progression.h"
#include "school/tables/core/TableDor_SymptomeMedical.h"
#include "school/tables/assessment/Requetes_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_MotifAbsenceEleve.h"
#include "school/tables/assessment/TableDor_AbsenceInternat.h"
#include "school/tables/assessment/TableDor_MotifRetard.h"
#include "school/tables/assessment/TableDor_Retard.h"
#include "school/tables/assessment/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/timetable/TableDor_RelationProgressionProfesseur.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Alternance.h"
#include "school/tables/core/TableDor_Calendrier.h"
#include "school/tables/core/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_CoursGenantSession.h"
#include "school/tables/assessment/TableDor_ECTSEleve.h"
#include "school/tables/assessment/TableDor_HoraireSession.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/contacts/TableDor_Nature.h"
#include "school/tables/contacts/TableDor_SecteurDActivite.h"
#include "school/services/core/I_ServiceClasse.h"
#include "school/services/core/I_ServiceService.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_CoefficientGeneral.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_JeuCoefficient.h"
#include "school/tables/assessment/TableDor_RelationEleveJeuCoefficient.h"
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_NiveauDAcquisition.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/core/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_NoteExamen.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationNiveauPeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationEleve.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
// discipline
#include "school/tables/assessment/TableDor_ActeurDossier.h"
#include "school/tables/assessment/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_LieuDossier.h"
#include "school/tables/assessment/TableDor_NaturePunition.h"
#include "school/tables/assessment/TableDor_NatureSanction.h"
#include "school/tables/assessment/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"
#include "school/tables/assessment/TableDor_Sanction.h"
#include "school/tables/core/OrigineCreation.h"

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

// The commands appended to the base file name that table (with the teacher, his level links).
bool ContientTable(const std::vector<std::string>& ATables, const std::string& ATable) {
  return std::find(ATables.begin(), ATables.end(), ATable) != ATables.end();
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
}

class Programme : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* Programme = std::getenv("QV_PROGRAMME_SERVEUR");
    ASSERT_TRUE(Programme && *Programme) << "QV_PROGRAMME_SERVEUR: the built program (CTest sets it)";
    FProgramme = Programme;
    fs::create_directories(Racine() / "verrous");
    FNotification = Racine() / "notify.sock";
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strncpy(A.sun_path, FNotification.c_str(), sizeof(A.sun_path) - 1);
    ASSERT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0) << FNotification;
  }
  void TearDown() override {
    for (pid_t P : FEnfants) {
      ::kill(P, SIGKILL);
      ::waitpid(P, nullptr, 0);
    }
    ::close(FSocket);
  }
  const fs::path& Racine() const { return FDossier.Chemin(); }

  // Starts the program with its folders set to the test's; its output goes to a file.
  pid_t Lancer(const std::vector<std::string>& AParametres, const std::string& ASortie) {
    return LancerProgramme(FProgramme, AParametres, ASortie);
  }
  // The administration command beside the program, AEntree on its standard input: its exit code.
  int Administrer(const std::vector<std::string>& AParametres, const std::string& ASortie, const std::string& AEntree = {}) {
    return Attendre(LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), AParametres, ASortie,
                                    AEntree));
  }
  // Any program, in a session of its own (no controlling terminal), with the test's folders.
  pid_t LancerProgramme(const std::string& AProgramme, const std::vector<std::string>& AParametres,
                        const std::string& ASortie, const std::string& AEntree = {}) {
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
      const std::string V = *E;
      if (V.rfind("QV_", 0) == 0 || V.rfind("NOTIFY_SOCKET=", 0) == 0 || V.rfind("XDG_", 0) == 0) continue;
      if (!FPrechargement.empty() && V.rfind("LD_PRELOAD=", 0) == 0) continue;
      Env.push_back(V);
    }
    if (!FPrechargement.empty()) {
      Env.push_back("LD_PRELOAD=" + FPrechargement);
      Env.push_back("QV_FICHIER_SYNCHRONISATIONS=" + (Racine() / "synchronisations.txt").string());
    }
    for (const auto& [N, D] : {std::pair{"QV_DOSSIER_CONFIG=", "config"}, {"QV_DOSSIER_VERROUS=", "verrous"},
                               {"QV_DOSSIER_SYSTEMD=", "systemd"}, {"QV_DOSSIER_OPTIONS=", "options"},
                               {"QV_DOSSIER_PARTAGE=", "partage"},
                               {"XDG_DATA_HOME=", "donnees"}})
      Env.push_back(N + (Racine() / D).string());
    Env.push_back("NOTIFY_SOCKET=" + FNotification.string());
    Env.push_back("QV_PROGRAMMES=" + fs::path(FProgramme).parent_path().string());
    std::vector<std::string> Args{AProgramme};
    Args.insert(Args.end(), AParametres.begin(), AParametres.end());
    std::vector<char*> A, E;
    for (auto& S : Args) A.push_back(S.data());
    A.push_back(nullptr);
    for (auto& S : Env) E.push_back(S.data());
    E.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    const std::string Sortie = (Racine() / ASortie).string();
    posix_spawn_file_actions_addopen(&Actions, 1, Sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (FErreurSurTerminal && !FTerminal.empty())
      posix_spawn_file_actions_addopen(&Actions, 2, FTerminal.c_str(), O_RDWR, 0);
    else
      posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    const std::string Entree = (Racine() / (ASortie + ".entree")).string();
    std::ofstream(Entree) << AEntree;
    // In its new session, the first terminal the program opens becomes its controlling one.
    if (FTerminal.empty())
      posix_spawn_file_actions_addopen(&Actions, 0, Entree.c_str(), O_RDONLY, 0);
    else
      posix_spawn_file_actions_addopen(&Actions, 0, FTerminal.c_str(), O_RDWR, 0);
    posix_spawnattr_t Attributs;
    posix_spawnattr_init(&Attributs);
    posix_spawnattr_setflags(&Attributs, POSIX_SPAWN_SETSID);
    pid_t P = 0;
    const int R = posix_spawn(&P, A[0], &Actions, &Attributs, A.data(), E.data());
    posix_spawnattr_destroy(&Attributs);
    posix_spawn_file_actions_destroy(&Actions);
    if (R != 0) return -1;
    FEnfants.push_back(P);
    return P;
  }

  // Runs the program in the foreground until its start is over, then stops it with SIGINT: its
  // exit code (-1 when it did not start).
  int PremierPlanJusquaSIGINT(const std::string& ASortie) {
    const size_t Avant = Demarrages();
    const pid_t P = Lancer({}, ASortie);
    if (P <= 0) return -1;
    EXPECT_TRUE(AttendreDemarrages(Avant + 1)) << Lire(Racine() / ASortie);
    if (::kill(P, SIGINT) != 0) return -1;
    return Attendre(P);
  }

  // How long a wait of these tests lasts at most: a loaded machine running the sanitised build
  // can take long over one start or stop of the program. Every wait ends as soon as what it
  // waits for has come; the limit only ends a wait for what never comes.
  static constexpr std::chrono::seconds CAttenteMax{180};
  // Polls ACondition until it holds or the limit has passed: its last value.
  static bool Jusqua(const std::function<bool()>& ACondition) {
    const auto Fin = std::chrono::steady_clock::now() + CAttenteMax;
    while (!ACondition()) {
      if (std::chrono::steady_clock::now() >= Fin) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // The exit code, or -1 past the limit (or on a signal).
  int Attendre(pid_t AProcessus) {
    int Statut = 0;
    if (!Jusqua([&] { return ::waitpid(AProcessus, &Statut, WNOHANG) == AProcessus; })) return -1;
    std::erase(FEnfants, AProcessus);
    return WIFEXITED(Statut) ? WEXITSTATUS(Statut) : -1;
  }

  // The next notification to systemd, empty past the limit.
  std::string Notification() {
    timeval Delai{static_cast<time_t>(CAttenteMax.count()), 0};
    ::setsockopt(FSocket, SOL_SOCKET, SO_RCVTIMEO, &Delai, sizeof(Delai));
    char Tampon[256];
    const ssize_t N = ::recv(FSocket, Tampon, sizeof(Tampon), 0);
    return N > 0 ? std::string(Tampon, static_cast<size_t>(N)) : std::string();
  }

  // The instance slot is held by a running program. Asked only of a program that holds it or
  // has stopped: the question takes the slot for a moment, and a program starting meanwhile
  // would find it taken.
  bool InstanceTenue() const {
    const int Fd = ::open((Racine() / "verrous" / "VELTRAC Serveur 21.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) return false;
    const bool Tenue = ::flock(Fd, LOCK_EX | LOCK_NB) != 0;
    ::close(Fd);
    return Tenue;
  }

  // The event journal of the data folder.
  std::string JournalEvenements() const {
    return Lire(Racine() / "donnees" / "Quorvale" / "JournalEvenements" / "Journal.log");
  }
  // The starts over so far: the last line of each start names the journal.
  size_t Demarrages() const {
    const std::string J = JournalEvenements();
    size_t N = 0;
    for (size_t P = J.find("et le journal du système"); P != std::string::npos; P = J.find("et le journal du système", P + 1)) ++N;
    return N;
  }
  // Waits until AN starts are over (the program holds its instance slot from then on).
  bool AttendreDemarrages(size_t AN) const {
    return Jusqua([&] { return Demarrages() >= AN; });
  }
  // A base made by the administration command and set as the program's start-up base, given what
  // ARemplir makes in it once opened in this process through the server's instantiator, then
  // written and unloaded: its file.
  fs::path BaseCreeeParLaCommande(const std::function<void(TVltNetBaseServeur&)>& ARemplir) {
    const fs::path Base = Racine() / "ecole.vlt";
    EXPECT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
        << Lire(Racine() / "creation.txt");
    FPortTcp = Installer();
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    if (Servie) Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    if (!Servie || Erreur) {
      ADD_FAILURE() << (Erreur ? StringVersUtf8(Erreur->GetMessage()) : std::string("no served base"));
      return Base;
    }
    ARemplir(*Servie);
    Environnement.EcrireEtDecharger(Servie);
    return Base;
  }
  // The program serves its start-up base AFichier twice, stopped by SIGTERM each time: each stop
  // saves it, and the event journal reports no error.
  void ServirDeuxFois(const fs::path& AFichier) {
    const size_t Deja = Demarrages();
    for (size_t Demarrage = 1; Demarrage <= 2; ++Demarrage) {
      SCOPED_TRACE(Demarrage);
      const auto Avant = fs::last_write_time(AFichier);
      const std::string Sortie = "service" + std::to_string(Demarrage) + ".txt";
      const pid_t Service = Lancer({"-svc"}, Sortie);
      ASSERT_GT(Service, 0);
      ASSERT_TRUE(AttendreDemarrages(Deja + Demarrage)) << Lire(Racine() / Sortie);
      ASSERT_EQ(::kill(Service, SIGTERM), 0);
      EXPECT_EQ(Attendre(Service), 0) << Lire(Racine() / Sortie);
      EXPECT_GT(fs::last_write_time(AFichier), Avant);  // saved at the stop
    }
    EXPECT_EQ(JournalEvenements().find("rreur"), std::string::npos) << JournalEvenements();
  }
  // ServirDeuxFois, then AFichier opened again in this process in AMode through AEnvironnement:
  // the served base, nil (the failure reported) when it did not open.
  TVltNetBaseServeur* ServieDeuxFoisPuisRouverte(const fs::path& AFichier, TypeModeOuvertureFichier AMode,
                                                 test::TEnvironnementBasesServeur& AEnvironnement) {
    ServirDeuxFois(AFichier);
    TVltNetBaseServeur* Servie = AEnvironnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(AFichier.string()), {AMode}, Erreur);
    if (!Erreur) return Servie;
    ADD_FAILURE() << StringVersUtf8(Erreur->GetMessage());
    return nullptr;
  }
  // The settings stored as -install stores them, on free ports: the TCP port.
  Word Installer(const std::vector<std::string>& AAutres = {}) {
    FPortUdp = PortLibre(SOCK_DGRAM);
    const Word Tcp = PortLibre(SOCK_STREAM);
    std::vector<std::string> P{"-install", "-porttcp", std::to_string(Tcp), "-portudp", std::to_string(FPortUdp)};
    P.insert(P.end(), AAutres.begin(), AAutres.end());
    EXPECT_EQ(Attendre(Lancer(P, "install.txt")), 0);
    return Tcp;
  }
  static Word PortLibre(int AType) {
    const int S = ::socket(AF_INET, AType, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof A);
    socklen_t L = sizeof A;
    ::getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
    ::close(S);
    return ntohs(A.sin_port);
  }
  // One GET on loopback, without compression; the whole answer (the server closes after it).
  static std::string GetHttp(Word APort, const std::string& AChemin) {
    const int S = essai::ConnecterBouclage(APort);
    const std::string Requete = "GET " + AChemin + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    [[maybe_unused]] const ssize_t Envoye = ::send(S, Requete.data(), Requete.size(), MSG_NOSIGNAL);
    std::string R;
    char Tampon[4096];
    for (ssize_t N; (N = ::recv(S, Tampon, sizeof Tampon, 0)) > 0;) R.append(Tampon, static_cast<size_t>(N));
    ::close(S);
    return R;
  }
  // A TCP connection on loopback is accepted on that port.
  static bool TcpAccepte(Word APort) {
    try {
      ::close(essai::ConnecterBouclage(APort));
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }
  // Logs in as the supervisor "SPR" on that port: identification, then authentication (a
  // wrong password leaves the client unable to read the server's answer).
  static bool ConnexionSuperviseur(Word APort, const std::string& AMotDePasse) {
    essai::TClientEssaiServeur Client;
    Client.Connecter(APort);
    try {
      return Client.Identifier(u"SPR", Utf8VersString(AMotDePasse)) == 0 && Client.Authentifier() == 0;
    } catch (const Exception&) {
      return false;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  // Identification, authentication and login (profile 0, DemandeModif) as the supervisor;
  // raises when a step is refused.
  static void LoguerSuperviseur(essai::TClientEssaiServeur& AClient, const std::string& AMotDePasse) {
    essai::TEnvironnementServeurEssai::Loguer(AClient, u"SPR", Utf8VersString(AMotDePasse));
  }
  // The requests of a student's creation on the list of the base that the program publishes:
  // the client asks the programs' own list for its network identifier first.
  static essai::TRequetesCreationEleve RequetesSurLaBasePubliee(essai::TClientEssaiServeur& AClient, const TBytes& AEntree) {
    return essai::RequetesCreationEleve(ListePubliee(AClient), AEntree);
  }
  // The network identifier of the list of the base that the program publishes.
  static TGUID ListePubliee(essai::TClientEssaiServeur& AClient) {
    const TBytes Reponse = AClient.Requete(
        u"TOrdreInvocationService",
        essai::TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasePubliee::IID, essai::CIndicePremiereMethode),
        CGenreInterlocuteurProgrammes);
    const TBytes Sortie = essai::TEnvironnementServeurEssai::SortieAppel(Reponse);
    if (Sortie.size() != 16) throw std::runtime_error("IServiceBasePubliee");
    TGUID Liste;
    std::memcpy(&Liste.D1, Sortie.data(), 4);
    std::memcpy(&Liste.D2, Sortie.data() + 4, 2);
    std::memcpy(&Liste.D3, Sortie.data() + 6, 2);
    std::memcpy(Liste.D4.data(), Sortie.data() + 8, 8);
    return Liste;
  }
  // An operation of the published list called by its wire index, with its input.
  struct TAppelParIndice {
    TGUID Service;
    Integer Indice;
    TBytes Entree;
  };
  // The program started on the installed base: clients A and B logged in, A calls each of AAppels
  // on the published list, and B hears of each; AApresAppel gets the base file's bytes before
  // and after each answer. The program is stopped at the end.
  void AppelerParIndiceEtArreter(const fs::path& ABase, const std::vector<TAppelParIndice>& AAppels,
                                 const std::function<void(const TBytes&, const TBytes&)>& AApresAppel) {
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A, B;
      for (essai::TClientEssaiServeur* Client : {&A, &B}) {
        Client->Connecter(FPortTcp);
        LoguerSuperviseur(*Client, "motdepas");
      }
      const TGUID Liste = ListePubliee(A);
      ASSERT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService",
                                                     essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2),
                                                     CGenreInterlocuteurProgrammes)));
      for (const TAppelParIndice& Appel : AAppels) {
        const TBytes Avant = LireOctets(ABase);
        EXPECT_FALSE(essai::ReponseException(A.Requete(
            u"TOrdreInvocationService",
            essai::TEnvironnementServeurEssai::RequeteAppel(Liste, Appel.Service, Appel.Indice, Appel.Entree),
            CGenreInterlocuteurProgrammes)));
        EXPECT_FALSE(B.Attendre(CM_ENVOYER_OrdreReseau).Donnees.empty());
        AApresAppel(Avant, LireOctets(ABase));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    ASSERT_EQ(Attendre(Service), 0);
  }
  // A new pseudo-terminal's master side, its slave's name in FTerminal; -1 (the test then
  // skips) on a machine without pseudo-terminals.
  int OuvrirTerminal() {
    const int Maitre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (Maitre < 0 || ::grantpt(Maitre) != 0 || ::unlockpt(Maitre) != 0 || !::ptsname(Maitre)) {
      if (Maitre >= 0) ::close(Maitre);
      return -1;
    }
    FTerminal = ::ptsname(Maitre);
    return Maitre;
  }
  // What the program writes on the terminal, until ATexte (a silence of CAttenteMax at most:
  // the start script creates the base first).
  static std::string LireTerminal(int AMaitre, const std::string& ATexte) {
    std::string Lu;
    pollfd F{AMaitre, POLLIN, 0};
    while (Lu.find(ATexte) == std::string::npos &&
           ::poll(&F, 1, static_cast<int>(std::chrono::milliseconds(CAttenteMax).count())) > 0) {
      char Tampon[256];
      const ssize_t N = ::read(AMaitre, Tampon, sizeof Tampon);
      if (N <= 0) break;
      Lu.append(Tampon, static_cast<size_t>(N));
    }
    return Lu;
  }
  static TBytes LireOctets(const fs::path& AChemin) {
    const std::string Texte = Lire(AChemin);
    return TBytes(Texte.begin(), Texte.end());
  }

  // The next programs started note each of their fdatasync and fsync calls: the counting
  // library (CTest names it) loaded before them, behind the address sanitizer's runtime when this
  // test runs with it (that runtime must be the first library of the program).
  void CompterSynchronisations() {
    const char* Bibliotheque = std::getenv("QV_BIBLIOTHEQUE_SYNCHRONISATIONS");
    ASSERT_TRUE(Bibliotheque && *Bibliotheque) << "QV_BIBLIOTHEQUE_SYNCHRONISATIONS: the counting library (CTest sets it)";
    std::string Runtime;
    dl_iterate_phdr(
        [](dl_phdr_info* AInfos, size_t, void* ARuntime) {
          const std::string Nom = AInfos->dlpi_name ? AInfos->dlpi_name : "";
          if (fs::path(Nom).filename().string().rfind("libasan.so", 0) != 0) return 0;
          *static_cast<std::string*>(ARuntime) = Nom;
          return 1;
        },
        &Runtime);
    FPrechargement = Runtime.empty() ? std::string(Bibliotheque) : Runtime + ":" + Bibliotheque;
  }
  // The calls noted so far that forced AFichier (CompterSynchronisations).
  size_t Synchronisations(const fs::path& AFichier) const {
    const std::string Chemin = fs::canonical(AFichier).string();
    std::ifstream Journal(Racine() / "synchronisations.txt");
    size_t N = 0;
    for (std::string Ligne; std::getline(Journal, Ligne);) N += Ligne == Chemin;
    return N;
  }

  DossierTemporaire FDossier;
  std::string FProgramme;
  // The libraries loaded before the programs started (CompterSynchronisations), none when empty.
  std::string FPrechargement;
  Word FPortUdp = 0;
  Word FPortTcp = 0;  // the TCP port BaseCreeeParLaCommande installed
  // The terminal the next program started gets as its standard input and controlling terminal
  // (none when empty), and as its standard error with FErreurSurTerminal.
  std::string FTerminal;
  bool FErreurSurTerminal = false;
  fs::path FNotification;
  int FSocket = -1;
  std::vector<pid_t> FEnfants;
};

TEST_F(Programme, InstallStockeLesParametresSansInitialiser) {
  fs::create_directories(Racine() / "partage");
  const pid_t P = Lancer({"-install", "-porttcp", "49300", "-portudp", "55000", "-base", "/srv/quorvale/Lycee.vlt",
                          "-portsoap", "8000"},
                         "install.txt");
  ASSERT_GT(P, 0);
  EXPECT_EQ(Attendre(P), 0);
  const std::string Xcfg = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
  for (const char* Attendu :
       {"<ChargementBase>true</ChargementBase>", "<NomBase>/srv/quorvale/Lycee.vlt</NomBase>",
        "<ActivationUDP>true</ActivationUDP>", "<PortUDP>55000</PortUDP>", "<PortTCP>49300</PortTCP>",
        "<ADMINISTRABLE>1</ADMINISTRABLE>", "<PORTTCP>8000</PORTTCP>", "<ROOT VERSION=\"21.0.0.15\">"})
    EXPECT_NE(Xcfg.find(Attendu), std::string::npos) << Attendu << "\n" << Xcfg;
  // The copy left for the next version in the machine's shared folder.
  EXPECT_EQ(Lire(Racine() / "partage" / "Quorvale" / "VELTRAC" / "Serveur" / "21- 0.mxcfg"), Xcfg);
  const std::string Unite = Lire(Racine() / "systemd" / "ServeurVELTRAC210Service.service");
  EXPECT_NE(Unite.find("Description=Quorvale - Serveur VELTRAC 210\n"), std::string::npos);
  EXPECT_NE(Unite.find("-svc\n"), std::string::npos);
  // Nothing initialised: no instance slot taken, no data folder, not a word said.
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));
  EXPECT_FALSE(fs::exists(Racine() / "donnees"));
  // It says what it wrote and how the service starts.
  const std::string R = Racine().string();
  EXPECT_EQ(Lire(Racine() / "install.txt"),
            "Réglages enregistrés : " + R + "/config/quorvale-serveur.xcfg\n"
            "Service systemd ServeurVELTRAC210Service.service installé : " + R + "/systemd/ServeurVELTRAC210Service.service "
            "(activé au prochain démarrage de la machine)\n"
            "Pour le démarrer maintenant : systemctl daemon-reload && systemctl start ServeurVELTRAC210Service.service\n");

  // "aucun" switches the UDP presence off; without portsoap the console is inactive.
  EXPECT_EQ(Attendre(Lancer({"-uninstall", "-portudp", "AUCUN"}, "uninstall.txt")), 0);
  const std::string Apres = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
  EXPECT_NE(Apres.find("<ActivationUDP>false</ActivationUDP>"), std::string::npos);
  EXPECT_NE(Apres.find("<NomBase>/srv/quorvale/Lycee.vlt</NomBase>"), std::string::npos);
  EXPECT_EQ(Apres.find("<ADMINISTRABLE>"), std::string::npos);
  EXPECT_FALSE(fs::exists(Racine() / "systemd" / "ServeurVELTRAC210Service.service"));
  EXPECT_EQ(Lire(Racine() / "uninstall.txt"),
            "Réglages enregistrés : " + R + "/config/quorvale-serveur.xcfg\n"
            "Service systemd ServeurVELTRAC210Service.service retiré : " + R + "/systemd/ServeurVELTRAC210Service.service supprimé\n"
            "S'il tourne encore : systemctl stop ServeurVELTRAC210Service.service && systemctl daemon-reload\n");
}

TEST_F(Programme, ServiceArreteParSIGTERMEtSecondeInstanceRefusee) {
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1") << Lire(Racine() / "service.txt");
  // Its start over, it holds its instance.
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_TRUE(InstanceTenue());

  // A second instance, interactive: refused with its message.
  EXPECT_EQ(Attendre(Lancer({}, "second.txt")), 1);
  EXPECT_NE(Lire(Racine() / "second.txt").find("Cette application ne peut être lancée qu'une seule fois sur ce poste."),
            std::string::npos);
  // In service mode: refused without a word.
  EXPECT_EQ(Attendre(Lancer({"/SVC"}, "troisieme.txt")), 1);
  EXPECT_EQ(Notification(), "READY=1");  // its own start, before the refusal
  EXPECT_EQ(Lire(Racine() / "troisieme.txt"), "");

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Notification(), "STOPPING=1");
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_FALSE(InstanceTenue());
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));  // the stopped service's lock file removed
  EXPECT_EQ(Lire(Racine() / "service.txt"), "");
  // The administration journal of a first start: its one restart event.
  const std::string Journal = Lire(Racine() / "donnees" / "Quorvale" / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(Journal.find("<NBEVENTS>1</NBEVENTS>"), std::string::npos) << Journal;
  EXPECT_NE(Journal.find("<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"),
            std::string::npos);
}

// The first run in the foreground says what the program reads and writes, then stops on SIGINT
// and removes its instance lock file.
TEST_F(Programme, SansCommutateurAuPremierPlanJusquaSIGINT) {
  EXPECT_EQ(PremierPlanJusquaSIGINT("premier-plan.txt"), 0);
  const std::string R = Racine().string();
  EXPECT_EQ(Lire(Racine() / "premier-plan.txt"),
            "Réglages : " + R + "/config/quorvale-serveur.xcfg\n"
            "Dossier de données : " + R + "/donnees/Quorvale/\n"
            "Base servie : aucune. Elle se crée par « quorvale-admin creer-base » et se désigne par "
            "« quorvale-serveur -install -base <fichier> » (réglage NomBase).\n"
            "Ports : TCP 49300, UDP 55000, console d'administration aucun ; rien n'écoute encore "
            "(le serveur réseau ne se met en service qu'avec une base chargée).\n"
            "Journal : " + R + "/donnees/Quorvale/JournalEvenements/Journal.txt (une ligne par évènement ; sa page "
            "HTML : " + R + "/donnees/Quorvale/JournalEvenements/Journal.log), et le journal du système (syslog)\n"
            "Serveur arrêté.\n");
  EXPECT_TRUE(fs::is_empty(Racine() / "verrous"));
  // The users file is created in the data folder, readable by its owner only.
  struct stat Profils {};
  ASSERT_EQ(::stat((Racine() / "donnees" / "Quorvale" / "Vlt2011.profils").c_str(), &Profils), 0);
  EXPECT_EQ(Profils.st_mode & 0777, 0600u);
  // The connection settings are saved at the end, with their defaults.
  EXPECT_NE(Lire(Racine() / "config" / "quorvale-serveur.xcfg").find("<PortTCP>49300</PortTCP>"), std::string::npos);
}

// A users file held by another process stops the start, after its message.
TEST_F(Programme, FichierProfilsVerrouilleArreteLeDemarrage) {
  ASSERT_EQ(PremierPlanJusquaSIGINT("premier.txt"), 0);
  const fs::path Profils = Racine() / "donnees" / "Quorvale" / "Vlt2011.profils";
  const int Verrou = ::open(Profils.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(Verrou, 0);
  ASSERT_EQ(::flock(Verrou, LOCK_EX | LOCK_NB), 0);
  const pid_t P = Lancer({}, "verrouille.txt");
  ASSERT_GT(P, 0);
  EXPECT_EQ(Attendre(P), 1);
  ::close(Verrou);
  const std::string Sortie = Lire(Racine() / "verrouille.txt");
  EXPECT_NE(Sortie.find("Le fichier Vlt2011.profils est en cours d'utilisation."), std::string::npos) << Sortie;
  EXPECT_NE(Sortie.find("Problème fichier profils"), std::string::npos) << Sortie;
}

// -install without the console's port and with no UDP port ("aucun" or empty): the start-up
// base to load, UDP presence off, the console inactive.
TEST_F(Programme, InstallSansUdpNiConsole) {
  for (const char* Udp : {"aucun", ""}) {
    fs::remove_all(Racine() / "config");
    EXPECT_EQ(Attendre(Lancer({"-install", "-porttcp", "49301", "-portudp", Udp, "-base", "/srv/B.vlt"}, "install.txt")), 0);
    const std::string Xcfg = Lire(Racine() / "config" / "quorvale-serveur.xcfg");
    for (const char* Attendu : {"<ChargementBase>true</ChargementBase>", "<NomBase>/srv/B.vlt</NomBase>",
                                "<ActivationUDP>false</ActivationUDP>", "<PortTCP>49301</PortTCP>"})
      EXPECT_NE(Xcfg.find(Attendu), std::string::npos) << Udp << " " << Attendu << "\n" << Xcfg;
    EXPECT_EQ(Xcfg.find("<ADMINISTRABLE>1"), std::string::npos) << Xcfg;
  }
}

// A base made by the administration command, SPR's password of 8 characters: served (UDP
// presence, TCP, the supervisor's login), its restart journalled; stopped in order by SIGTERM,
// the base saved; served again at the next start.
TEST_F(Programme, ServiceSurUneBaseCreeeParLaCommande) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
      << Lire(Racine() / "creation.txt");
  EXPECT_EQ(Lire(Racine() / "creation.txt"), "Base créée : " + Base.string() + "\nMot de passe de SPR défini.\n"
                                              "Base de démarrage du serveur : " + Base.string() + "\n");
  EXPECT_FALSE(fs::exists(Racine() / "donnees" / "Quorvale" / "MotDePasseSPR.txt"));
  const Word Tcp = Installer();
  const auto Creee = fs::last_write_time(Base);

  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_EQ(Notification(), "READY=1");
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_TRUE(fs::exists(Racine() / "donnees" / "Quorvale" / "Vlt2011.profils"));
  EXPECT_NE(JournalEvenements().find("Base servie : " + Base.string()), std::string::npos);
  EXPECT_TRUE(TcpAccepte(Tcp));
  EXPECT_TRUE(essai::DecouvrirServeurUdp(FPortUdp));  // the presence answered on its UDP port
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  EXPECT_FALSE(ConnexionSuperviseur(Tcp, "motdepaX"));
  // A logged-in client finds the served base's service list, whose proxies offered to the
  // client programs hold the students' service.
  InitialiserCore();
  {
    essai::TClientEssaiServeur Client;
    Client.Connecter(Tcp);
    LoguerSuperviseur(Client, "motdepas");
    const TBytes Proxies = essai::TEnvironnementServeurEssai::SortieAppel(Client.Requete(
        u"TOrdreInvocationService", RequetesSurLaBasePubliee(Client, {}).Proxies, CGenreInterlocuteurProgrammes));
    const auto& Eleve = essai::CGuidServiceEleve.D4;
    EXPECT_NE(std::search(Proxies.begin(), Proxies.end(), Eleve.begin(), Eleve.end()), Proxies.end());
  }
  const std::string Journal = Lire(Racine() / "donnees" / "Quorvale" / "JournauxAdmin" / "JournalAdmin.xml");
  EXPECT_NE(Journal.find("<NBEVENTS>1</NBEVENTS>"), std::string::npos) << Journal;
  EXPECT_NE(Journal.find("<EVENT><CATEGORIE>HIST</CATEGORIE><STATUT>0</STATUT><MESSAGE>Redémarrage du serveur</MESSAGE>"),
            std::string::npos);
  // The command is refused while the server runs, and creates nothing.
  EXPECT_EQ(Administrer({"creer-base", (Racine() / "autre.vlt").string()}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("Le serveur est en cours d'exécution"), std::string::npos);
  EXPECT_FALSE(fs::exists(Racine() / "autre.vlt"));

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_GT(fs::last_write_time(Base), Creee);  // saved at the stop

  // Never over a file that exists.
  const std::string Avant = Lire(Base);
  EXPECT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "existe.txt", "autremot\n"), 1);
  EXPECT_NE(Lire(Racine() / "existe.txt").find("existe déjà"), std::string::npos) << Lire(Racine() / "existe.txt");
  EXPECT_NE(Lire(Racine() / "existe.txt").find("quorvale-admin mot-de-passe-spr"), std::string::npos);
  EXPECT_EQ(Lire(Base), Avant);

  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// A student created over the network against the program: the server found by UDP, client A
// creates him, client B (logged in) is notified, the commit ends the file before the answer;
// stopped by SIGTERM, the base saved; restarted, it serves the student (the same creation
// refused, appending nothing; another student created).
// The base made by the command holds its default exit regime, which every new student takes.
TEST_F(Programme, EleveCreeParLeReseauPuisServiApresRedemarrage) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");

  InitialiserCore();
  const TBytes Entree = essai::EntreeCreerEleve(" Dupont ", "Marie", EncodeDate(2015, 3, 12));
  const auto Loguer = [](essai::TClientEssaiServeur& AClient) { LoguerSuperviseur(AClient, "motdepas"); };
  const auto Requetes = [&Entree](essai::TClientEssaiServeur& AClient) { return RequetesSurLaBasePubliee(AClient, Entree); };
  const essai::TResultatsCreationEleve R = essai::EtapesCreationEleve(
      FPortUdp, Tcp, Loguer, Requetes, [&Base] { return LireOctets(Base); }, CGenreInterlocuteurProgrammes);
  EXPECT_TRUE(R.Trouve);
  EXPECT_EQ(essai::TEnvironnementServeurEssai::SortieAppel(R.Reponse).size(), 4u);  // the new student's ident
  EXPECT_EQ(essai::TablesAjoutees(R.Avant, R.ALaReponse), (std::vector<std::string>{"AUTHENTIFIANT", "AUTHENTIFIANT", "ELEVE"}));
  EXPECT_TRUE(essai::NotificationLoginsPuisEleve(R.Notification, "Dupont"));
  EXPECT_TRUE(essai::ReponseException(R.ReponseDouble));
  EXPECT_EQ(R.ApresDouble, R.ALaReponse);
  const auto Servie = fs::last_write_time(Base);

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
  EXPECT_GT(fs::last_write_time(Base), Servie);  // saved at the stop

  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  {
    essai::TClientEssaiServeur A;
    A.Connecter(Tcp);
    Loguer(A);
    const TBytes Sauvee = LireOctets(Base);
    // A new connection declares its type again.
    const essai::TRequetesCreationEleve Memes = Requetes(A);
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Memes.Proxies, CGenreInterlocuteurProgrammes)));
    EXPECT_TRUE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Memes.Creer, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(LireOctets(Base), Sauvee);
    const TBytes Autre = RequetesSurLaBasePubliee(A, essai::EntreeCreerEleve("Durand", "Paul", EncodeDate(2015, 5, 2))).Creer;
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Autre, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(essai::TablesAjoutees(Sauvee, LireOctets(Base)).back(), "ELEVE");
  }
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// Every order that changes the served base is on disk before its answer and its notifications
// leave, one flush for the orders of a pass: the program, run with the library that notes its
// fdatasync and fsync calls, forces the base's file once per student created over the network,
// before the creator's answer and before the other client hears of it; two creations sent in one
// write are made durable by one flush; orders that change nothing (the list and proxies asked
// for, a creation refused) force nothing.
TEST_F(Programme, ChaqueChangementSurLeDisqueAvantSaReponseUnFlushParPasse) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  CompterSynchronisations();
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");

  InitialiserCore();
  essai::TClientEssaiServeur A, B;
  for (essai::TClientEssaiServeur* Client : {&A, &B}) {
    Client->Connecter(Tcp);
    LoguerSuperviseur(*Client, "motdepas");
  }
  const size_t Depart = Synchronisations(Base);
  int Suivant = 0;
  const auto Creation = [&] {
    const TBytes Entree = essai::EntreeCreerEleve("Eleve" + std::to_string(++Suivant), "Marie", EncodeDate(2015, 3, 12));
    return RequetesSurLaBasePubliee(A, Entree);
  };
  const auto Trame = [&A](const TBytes& ARequete) {
    return A.Trame(CM_ENVOYER_OrdreReseau, essai::TClientEssaiServeur::DonneesRequete(u"TOrdreInvocationService", ARequete,
                                                                                      CGenreInterlocuteurProgrammes, 0));
  };
  const auto Reussie = [](const TypeOrdreDecode& AReponse) { return !essai::ReponseException(AReponse.Donnees); };
  const essai::TRequetesCreationEleve Premiere = Creation();
  ASSERT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Premiere.Proxies, CGenreInterlocuteurProgrammes)));
  EXPECT_EQ(Synchronisations(Base), Depart);

  // The other client's notification and the answer both come after the flush.
  A.EnvoyerOctets(Trame(Premiere.Creer));
  const TypeOrdreDecode Notification = B.Attendre(CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(Synchronisations(Base), Depart + 1);
  EXPECT_TRUE(essai::NotificationLoginsPuisEleve(Notification, "Eleve1"));
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_EQ(Synchronisations(Base), Depart + 1);
  // One after the other: one flush each, before each answer.
  for (size_t N = 2; N <= 4; ++N) {
    EXPECT_FALSE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Creation().Creer, CGenreInterlocuteurProgrammes)));
    EXPECT_EQ(Synchronisations(Base), Depart + N);
  }
  // Two orders read at once are one pass: two answers, one flush.
  TBytes Deux = Trame(Creation().Creer);
  const TBytes Seconde = Trame(Creation().Creer);
  Deux.insert(Deux.end(), Seconde.begin(), Seconde.end());
  A.EnvoyerOctets(Deux);
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_TRUE(Reussie(A.Attendre(CM_REPONDRE_OrdreReseau)));
  EXPECT_EQ(Synchronisations(Base), Depart + 5);
  // The first student again: refused, nothing written, nothing forced.
  const TBytes Fichier = LireOctets(Base);
  EXPECT_TRUE(essai::ReponseException(A.Requete(u"TOrdreInvocationService", Premiere.Creer, CGenreInterlocuteurProgrammes)));
  EXPECT_EQ(LireOctets(Base), Fichier);
  EXPECT_EQ(Synchronisations(Base), Depart + 5);

  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  EXPECT_EQ(Attendre(Service), 0);
}

// A teacher created over the network by IServiceProfesseur.Creer (name, first name; the second
// operation) and a staff member by IServicePersonnel.Creer (the first) on the base that the
// program serves, which holds the built-in status and subject a new teacher takes: kept at the
// stop, served after a restart (the same names refused, the file unchanged; others created).
TEST_F(Programme, ProfesseurEtPersonnelCreesParLeReseauGardesApresRedemarrage) {
  constexpr TGUID CGuidServiceProfesseur = GUID("{EC6B8085-A288-4704-8259-1B63EF9B8D09}");
  constexpr TGUID CGuidServicePersonnel = GUID("{E6592149-5F80-40D7-B140-92A19E16BE52}");
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Creation = [&](essai::TClientEssaiServeur& AClient, const TGUID& AService, Integer AOperation,
                            const std::string& ANom) {
    const TGUID Liste = ListePubliee(AClient);
    TBytes Entree = essai::ChaineFormatter(ANom);
    const TBytes Prenom = essai::ChaineFormatter("Marie");
    Entree.insert(Entree.end(), Prenom.begin(), Prenom.end());
    const TBytes Proxies = essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2);
    EXPECT_FALSE(essai::ReponseException(AClient.Requete(u"TOrdreInvocationService", Proxies, CGenreInterlocuteurProgrammes)));
    return AClient.Requete(u"TOrdreInvocationService",
                           essai::TEnvironnementServeurEssai::RequeteAppel(Liste, AService,
                                                                          essai::CIndicePremiereMethode + AOperation, Entree),
                           CGenreInterlocuteurProgrammes);
  };
  const auto Professeur = [&](essai::TClientEssaiServeur& AClient, const std::string& ANom) {
    return Creation(AClient, CGuidServiceProfesseur, 1, ANom);
  };
  const auto Personnel = [&](essai::TClientEssaiServeur& AClient, const std::string& ANom) {
    return Creation(AClient, CGuidServicePersonnel, 0, ANom);
  };
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TBytes Avant = LireOctets(Base);
      if (Demarrage == 1) {
        EXPECT_FALSE(essai::ReponseException(Professeur(A, "Curie")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "PROFESSEUR"));
        const TBytes AvantPersonnel = LireOctets(Base);
        EXPECT_FALSE(essai::ReponseException(Personnel(A, "Durand")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantPersonnel, LireOctets(Base)), "PERSONNEL"));
      } else {
        EXPECT_TRUE(essai::ReponseException(Professeur(A, "Curie")));  // Curie Marie is there already
        Personnel(A, "Durand");                                        // so is Durand Marie
        EXPECT_EQ(LireOctets(Base), Avant);
        EXPECT_FALSE(essai::ReponseException(Professeur(A, "Langevin")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(Avant, LireOctets(Base)), "PROFESSEUR"));
        const TBytes AvantPersonnel = LireOctets(Base);
        EXPECT_FALSE(essai::ReponseException(Personnel(A, "Petit")));
        EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AvantPersonnel, LireOctets(Base)), "PERSONNEL"));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// A homework template and a progression of a teacher, created over the network by their services
// (the teacher, level and subject first), on the base that the program serves: kept at the stop,
// there after a restart (the same template refused, the progression's title changed; no other
// progression of that number).
TEST_F(Programme, ModeleEtProgressionCreesParLeReseauGardesApresRedemarrage) {
  const fs::path Base = Racine() / "ecole.vlt";
  ASSERT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const auto Octets = [](std::initializer_list<TBytes> AParties) {
    TBytes R;
    for (const TBytes& P : AParties) R.insert(R.end(), P.begin(), P.end());
    return R;
  };
  const auto Texte = [](const char* A) { return essai::ChaineFormatter(A); };
  const auto Ident = [](Cardinal A) { return essai::Idents({A}); };
  Cardinal Professeur = 0, Progression = 0;
  for (int Demarrage = 1; Demarrage <= 2; ++Demarrage) {
    SCOPED_TRACE(Demarrage);
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(Demarrage)) << Lire(Racine() / "service.txt");
    InitialiserCore();
    {
      essai::TClientEssaiServeur A;
      A.Connecter(Tcp);
      LoguerSuperviseur(A, "motdepas");
      const TGUID Liste = ListePubliee(A);
      EXPECT_FALSE(essai::ReponseException(A.Requete(
          u"TOrdreInvocationService", essai::TEnvironnementServeurEssai::RequeteProxies(Liste, 2), CGenreInterlocuteurProgrammes)));
      // The call of operation AOperation of I; the answer.
      const auto Appel = [&]<class I>(I*, const char16_t* AOperation, const TBytes& AEntree) {
        const TInfosInterfaceService& Infos = I::InfosService();
        Integer Indice = -1;
        for (Integer N = 0; N < Infos.NombreMethodes(); ++N)
          if (String(Infos.Methode(N)->FNom) == AOperation) Indice = essai::CIndicePremiereMethode + N;
        return A.Requete(u"TOrdreInvocationService",
                         essai::TEnvironnementServeurEssai::RequeteAppel(Liste, I::IID, Indice, AEntree),
                         CGenreInterlocuteurProgrammes);
      };
      // The ident an answer's out number carries.
      const auto Cree = [](const TBytes& AReponse) {
        EXPECT_FALSE(essai::ReponseException(AReponse));
        const TBytes Sortie = essai::TEnvironnementServeurEssai::SortieAppel(AReponse);
        return Sortie.size() >= 4 ? LireCardinalLE(Sortie.data()) : 0u;
      };
      if (Demarrage == 1) {
        Professeur = Cree(Appel((IServiceProfesseur*)nullptr, u"Creer", Octets({Texte("Curie"), Texte("Marie")})));
        const Cardinal Niveau = Cree(Appel((IServiceNiveau*)nullptr, u"Creer", Texte("Sixième")));
        const Cardinal Matiere = Cree(Appel((IServiceMatiere*)nullptr, u"Creer",
                                            Octets({Texte("Histoire"), Texte("HG"), Ident(0), Ident(0), TBytes{0, 0}})));
        ASSERT_TRUE(Professeur && Niveau && Matiere);
        Cree(Appel((IServiceModeleTravailAFaire*)nullptr, u"Creer",
                   Octets({Ident(Professeur), Texte("Relire le cours"), TBytes{1}})));
        Progression = Cree(Appel((IServiceProgression*)nullptr, u"CreerDeProfesseur",
                                 Octets({Ident(Professeur), Texte("Histoire 6e"), Ident(Niveau), Ident(Matiere),
                                         Texte(""), TBytes{0}})));
        ASSERT_NE(Progression, 0u);
      } else {
        EXPECT_TRUE(essai::ReponseException(Appel((IServiceModeleTravailAFaire*)nullptr, u"Creer",
                                                   Octets({Ident(Professeur), Texte("Relire le cours"), TBytes{1}}))));
        EXPECT_FALSE(essai::ReponseException(Appel((IServiceProgression*)nullptr, u"ModifierTitre",
                                                    Octets({Ident(Progression), Texte("Histoire sixième")}))));
        EXPECT_TRUE(essai::ReponseException(Appel((IServiceProgression*)nullptr, u"ModifierTitre",
                                                   Octets({Ident(Progression + 1000), Texte("Autre")}))));
      }
    }
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
  }
}

// A base made by the administration command, given a class of a level with its constraints, a
// student with an address and a title, and his guardian with address, logins, profession and
// kinship, the student's places, regime, status, leaving reason, class, subjects, family and
// DozeZod account while the server is stopped (through the served base's services where they
// exist), holds them all once the program has served it, been stopped, started and stopped again
// (each stop saving it).
TEST_F(Programme, ClasseEtEleveDUneBaseCreeeParLaCommandeGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    test::AjouterResponsableDEleve(AServie);
    test::AjouterLieuxEtLiensDEleve(AServie);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  test::VerifierClasseEtEleve(*Servie->GetBaseXiVlt());
  test::VerifierResponsableDEleve(*Servie->GetBaseXiVlt());
  test::VerifierLieuxEtLiensDEleve(*Servie->GetBaseXiVlt());
  Servie->Decharger();
}

// A base made by the administration command, given a weighting, a contract given to a group, an
// establishment's first language, an option, an alternation and a national one, a pole with its
// teacher and that teacher's nature of post, an exam and a mark-sheet template given to a class, a
// mention, an absence sequence, a course on the new weighting and alternation, and a student's
// missed meal, exemption and national-format absence line while the server is stopped, holds them
// all, with its built-in articles once each, after the program has served it twice; every table
// of theirs is bound to its stored layout.
TEST_F(Programme, ListesEnseignementDUneBaseCreeeParLaCommandeGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    test::AjouterListesEnseignement(AServie);
    test::AjouterEvaluationsEtAbsences(AServie);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  test::VerifierListesEnseignement(*Servie->GetBaseXiVlt());
  test::VerifierEvaluationsEtAbsences(*Servie->GetBaseXiVlt());
  test::VerifierTablesStockees<TXiBulletin, TXiMaquetteReleve, TXiExamenScolaire, TXiMention, TXiPonderation, TXiContrat,
                               TXiAlternance, TXiAlternanceGEP, TXiNatureSupport, TXiPoleDisciplinaire,
                               TXiRelationProfPoleDisciplinaire, TXiLV1, TXiOption, TXiRelationEtablissementLV1,
                               TXiAbsenceRepas, TXiAbsenceFormatGEP, TXiDispense, TXiSequenceAbsence>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives the eighteen built-in absence reasons; a
// student's absence with one of them, and a reason of the school's own, made through the tables'
// checked creations (the absences have no service yet), are there once the program has served
// the base twice, the reasons still once each; both tables are bound to their stored layouts.
TEST_F(Programme, AbsenceDEleveEtMotifsGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    auto& Motifs = *X.Table<TXiMotifAbsenceEleve>();
    ASSERT_EQ(Motifs.NombreArticles(), 18u);
    TypeMotifAbsenceEleve M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Pèlerinage";
    M.Code = u"PE";
    ASSERT_NE(Motifs.Creer(M), 0u);
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    A.NumeroMotif = Motifs.NumeroDeLibelle(u"MALADIE AVEC CERTIFICAT");
    A.PlaceDebut = 10;
    A.PlaceFin = TXiAbsenceEleve::cPlaceFinOuverte;
    A.DemiJourneesBulletin = 200;
    A.CauseSante = true;
    ASSERT_NE(A.NumeroMotif, 0u);
    ASSERT_NE(X.Table<TXiAbsenceEleve>()->Creer(A), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Motifs = *X.Table<TXiMotifAbsenceEleve>();
  EXPECT_EQ(Motifs.NombreArticles(), 19u);
  EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeLibelle(u"Pèlerinage")).OrigineCreation, OCMAE_Utilisateur);
  auto& Absences = *X.Table<TXiAbsenceEleve>();
  const TCardinalDynArray DeLEleve = Absences.GetListeAbsencesDEleve(test::TableEleves(X)->ListeNumerosParIdent().front());
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypeAbsenceEleve A = Absences.Lire(DeLEleve[0]);
  EXPECT_EQ(Motifs.Lire(A.NumeroMotif).OrigineCreation, OCMAE_Expl_MaladieAvecCertificat);
  EXPECT_TRUE(Absences.EstAbsenceOuverte(DeLEleve[0]));
  EXPECT_EQ(A.PlaceDebut, 10u);
  // An open absence's report-card count is brought up to date at every load.
  EXPECT_EQ(A.DemiJourneesBulletin, X.Requetes<TRequetesAbsenceEleve>()->GetDureeAbsenceSurAnnee(DeLEleve[0]));
  EXPECT_TRUE(A.CauseSante && A.HorsEtablissement);
  test::VerifierTablesStockees<TXiAbsenceEleve, TXiMotifAbsenceEleve>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives the thirteen built-in lateness motifs; a
// student's lateness with one of them and its follow-up, a follow-up of his absence, his boarding
// absence and a motif of the school's own, made through the tables' checked creations (no service
// creates them yet), are there once the program has served the base twice, the built-in motifs
// still once each; the four tables are bound to their stored layouts.
TEST_F(Programme, RetardsEtSuivisGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    auto& Motifs = *X.Table<TXiMotifRetard>();
    ASSERT_EQ(Motifs.NombreArticles(), 13u);
    TypeMotifRetard M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Panne de bus";
    M.Code = u"PB";
    ASSERT_NE(Motifs.Creer(M), 0u);
    TypeRetard R;
    X.Table<TXiRetard>()->InitialiserContenu(R);
    R.NumeroEleve = Eleve;
    R.NumeroMotif = Motifs.NumeroDeLibelle(u"RDV COP");
    R.Place = 30;
    R.Duree = 10;
    ASSERT_NE(R.NumeroMotif, 0u);
    const Cardinal Retard = X.Table<TXiRetard>()->Creer(R);
    TypeAbsenceEleve A;
    X.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.NumeroEleve = Eleve;
    A.PlaceDebut = 10;
    A.PlaceFin = 12;
    const Cardinal Absence = X.Table<TXiAbsenceEleve>()->Creer(A);
    TypeAbsenceInternat I;
    X.Table<TXiAbsenceInternat>()->InitialiserContenu(I);
    I.NumeroEleve = Eleve;
    I.DateDebut = 46010.5;
    I.DateFin = 46011.5;
    ASSERT_NE(X.Table<TXiAbsenceInternat>()->Creer(I), 0u);
    auto& Suivis = *X.Table<TXiSuiviAbsenceRetard>();
    for (const auto& [Genre, Element, Commentaire] :
         {std::tuple{GAR_Retard, Retard, u"Appel pour le retard"}, std::tuple{GAR_Absence, Absence, u"Courrier"}}) {
      TypeSuiviAbsenceRetard S;
      Suivis.InitialiserContenu(S);
      S.GenreAbsenceRetard = Genre;
      S.NumeroElement = Element;
      S.Commentaire = Commentaire;
      S.Envoi.Interlocuteur = u"Mère";
      ASSERT_NE(Suivis.Creer(S), 0u);
    }
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
  auto& Motifs = *X.Table<TXiMotifRetard>();
  EXPECT_EQ(Motifs.NombreArticles(), 14u);
  std::set<Integer> Origines;
  for (const Cardinal N : Motifs.ListeNumerosParIdent()) Origines.insert(Motifs.Lire(N).OrigineCreation);
  EXPECT_EQ(Origines.size(), 14u);  // each built-in origin once, and the school's motif
  EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeLibelle(u"Panne de bus")).OrigineCreation, OCMR_UtilisateurRetard);
  const TCardinalDynArray Retards = X.Table<TXiRetard>()->GetListeRetardsDEleve(Eleve);
  ASSERT_EQ(Retards.size(), 1u);
  const TypeRetard R = X.Table<TXiRetard>()->Lire(Retards[0]);
  EXPECT_EQ(Motifs.Lire(R.NumeroMotif).OrigineCreation, OCMR_Expl_RDVCOP);
  EXPECT_EQ(R.Place, 30u);
  EXPECT_EQ(R.Duree, 10u);
  const TCardinalDynArray Internat = X.Table<TXiAbsenceInternat>()->GetListeAbsencesInternatDEleve(Eleve);
  ASSERT_EQ(Internat.size(), 1u);
  EXPECT_EQ(X.Table<TXiAbsenceInternat>()->Lire(Internat[0]).DateFin, 46011.5);
  auto& Suivis = *X.Table<TXiSuiviAbsenceRetard>();
  const TCardinalDynArray DuRetard = Suivis.GetListeSuivisDElement(Retards[0], GAR_Retard);
  ASSERT_EQ(DuRetard.size(), 1u);
  EXPECT_EQ(Suivis.Lire(DuRetard[0]).Commentaire, u"Appel pour le retard");
  const TCardinalDynArray Absences = X.Table<TXiAbsenceEleve>()->GetListeAbsencesDEleve(Eleve);
  ASSERT_EQ(Absences.size(), 1u);
  const TCardinalDynArray DeLAbsence = Suivis.GetListeSuivisDElement(Absences[0], GAR_Absence);
  ASSERT_EQ(DeLAbsence.size(), 1u);
  EXPECT_EQ(Suivis.Lire(DeLAbsence[0]).Envoi.Interlocuteur, u"Mère");
  test::VerifierTablesStockees<TXiMotifRetard, TXiRetard, TXiAbsenceInternat, TXiSuiviAbsenceRetard>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command receives, through the tables' checked creations (their
// services are not built), a company with its address, domain, function, head office and two trades,
// and a tutor of it with his own address and three login records: all there once the program has
// served the base twice, each table bound to its stored layout.
TEST_F(Programme, EntrepriseEtMaitreDeStageGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const auto Adresse = [&](const String& ALigne) {
      TypeCoordonnees C;
      X.Table<TXiCoordonnees>()->InitialiserContenu(C);
      C.Adresse1 = ALigne;
      return X.Table<TXiCoordonnees>()->Creer(C);
    };
    const auto Login = [&](TypeGenreAuthentifiant AGenre, const String& ALogin) {
      TypeAuthentifiant A;
      X.Table<TXiAuthentifiant>()->InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
      A.Login.SetValeur(ALogin);
      return X.Table<TXiAuthentifiant>()->Creer(A);
    };
    TypeSiegeSocial S{};
    S.Nom = u"Groupe Lenoir";
    TypeEntreprise E;
    X.Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir SA";
    E.NumeroCoordonnees = Adresse(u"1 rue Haute");
    E.NumeroDomaineProfessionnel = X.Table<TXiDomaineProfessionnel>()->Creer({0, u"Commerce"});
    E.NumeroFonctionResponsable = X.Table<TXiFonctionEntreprise>()->Creer({0, u"Gérant"});
    E.NumeroSiegeSocial = X.Table<TXiSiegeSocial>()->Creer(S);
    E.TelephoneMobileResponsable = {u"+33", u"612345678"};
    const Cardinal NE = X.Table<TXiEntreprise>()->Creer(E);
    ASSERT_NE(NE, 0u);
    for (const char16_t* Libelle : {u"Boulanger", u"Pâtissier"})
      ASSERT_NE(X.Table<TXiRelationEntrepriseMetier>()->Creer({0, NE, X.Table<TXiMetier>()->Creer({0, Libelle})}), 0u);
    TypeMaitreDeStage M;
    X.Table<TXiMaitreDeStage>()->InitialiserContenu(M);
    M.Nom = u"Durand";
    M.Prenoms = u"Anne";
    M.NumeroEntreprise = NE;
    M.NumeroCoordonnees = Adresse(u"9 rue du Tuteur");
    M.NumeroAuthentifiant = Login(GAut_Dorvan, u"adurand");
    M.NumeroAuthentifiantENT = Login(GAut_ENT, u"ent.durand");
    M.NumeroAuthentifiantCAS = Login(GAut_CAS, u"cas.durand");
    ASSERT_NE(X.Table<TXiMaitreDeStage>()->Creer(M), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Entreprises = *X.Table<TXiEntreprise>();
  const Cardinal NE = Entreprises.GetNumeroParRaisonSociale(u"Lenoir SA", false);
  ASSERT_NE(NE, 0u);
  const TypeEntreprise E = Entreprises.Lire(NE);
  TypeCoordonnees C;
  Entreprises.GetCoordonnees(NE, C);
  EXPECT_EQ(C.Adresse1, u"1 rue Haute");
  EXPECT_EQ(X.Table<TXiDomaineProfessionnel>()->Lire(E.NumeroDomaineProfessionnel).Libelle, u"Commerce");
  EXPECT_EQ(X.Table<TXiFonctionEntreprise>()->GetNumeroParNom(u"Gérant"), E.NumeroFonctionResponsable);
  EXPECT_EQ(X.Table<TXiSiegeSocial>()->Lire(E.NumeroSiegeSocial).Nom, u"Groupe Lenoir");
  EXPECT_EQ(E.TelephoneMobileResponsable.Numero, u"612345678");
  EXPECT_EQ(X.Table<TXiRelationEntrepriseMetier>()->GetListeNumerosDEntreprise(NE).size(), 2u);
  const TCardinalDynArray Maitres = X.Table<TXiMaitreDeStage>()->GetListeNumerosParEntreprise(NE);
  ASSERT_EQ(Maitres.size(), 1u);
  const TypeMaitreDeStage M = X.Table<TXiMaitreDeStage>()->Lire(Maitres[0]);
  EXPECT_EQ(M.Nom, u"Durand");
  X.Table<TXiMaitreDeStage>()->GetCoordonnees(Maitres[0], C);
  EXPECT_EQ(C.Adresse1, u"9 rue du Tuteur");
  auto& Logins = *X.Table<TXiAuthentifiant>();
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiant).Login.GetValeur(), u"ADURAND");
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Logins.Lire(M.NumeroAuthentifiantCAS).Login.GetValeur(), u"CAS.DURAND");
  test::VerifierTablesStockees<TXiDomaineProfessionnel, TXiFonctionEntreprise, TXiMetier, TXiSiegeSocial, TXiEntreprise,
                               TXiRelationEntrepriseMetier, TXiMaitreDeStage>(*Servie);
  Servie->Decharger();
}

// The school the restart cases of the marks' tables fill: class 6A and its student, the teacher
// Marie Curie made through the teachers' service and the subject "Anglais"; the record of her
// English service in 6A, not created.
TypeService ServiceDAnglaisEn6A(TVltNetBaseServeur& AServie) {
  TBaseXiVlt& X = *AServie.GetBaseXiVlt();
  test::AjouterClasseEtEleve(X);
  Cardinal Prof = 0;
  GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
  TypeMatiere M;
  X.Table<TXiMatiere>()->InitialiserContenu(M);
  M.Code = u"ANG";
  M.Libelle = u"Anglais";
  TypeService S;
  X.Table<TXiService>()->InitialiserContenu(S);
  S.NumeroMatiere = X.Table<TXiMatiere>()->Creer(M);
  S.NumeroClasse = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  S.NumeroProfesseur = Prof;
  return S;
}

// A base made by the administration command, served by the program: client A creates the class
// "5B" and a teaching service of class 6A through the published list's proxies by their wire
// indexes, the logged-in client B hears of each; the class gets a grading-period link for the
// whole year (0) and for each period, so does the service. Then, stopped, a test on that service
// with two marks and its link to two periods, a student's mention and bonus in a period, an exam
// mark, an evaluation and a past-year one go in through the tables' checked creations. All are
// there once the program has served the base twice more; every table of theirs is bound to its
// stored layout.
TEST_F(Programme, PeriodesDevoirsEtNotesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    auto [Classe, EntreeClasse] =
        essai::EntreeOperation(*Liste, IServiceClasse::IID, "Creer", {essai::V("ANom", String(u"5B"))});
    Appels.push_back({IServiceClasse::IID, Classe, std::move(EntreeClasse)});
    auto [Service, EntreeService] = essai::EntreeOperation(*Liste, IServiceService::IID, "Creer", {essai::V("AService", S)});
    Appels.push_back({IServiceService::IID, Service, std::move(EntreeService)});
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  // The class's and the service's period links, one for the whole year first then one per period.
  const auto LiensDePeriodes = [](TBaseXiVlt& X, Cardinal AClasse, Cardinal AService) {
    TCardinalDynArray Periodes = X.Table<TXiPeriodeNotation>()->ListeNumeros();
    Periodes.insert(Periodes.begin(), 0);
    for (const Cardinal P : Periodes) {
      SCOPED_TRACE(P);
      EXPECT_NE(X.Table<TXiRelationPeriodeNotationClasse>()->GetNumeroRelation(AClasse, P), 0u);
      EXPECT_NE(X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(P, AService), 0u);
    }
    EXPECT_EQ(X.Table<TXiRelationPeriodeNotationService>()->GetListePeriodesDeService(AService).size(), Periodes.size());
    return Periodes;
  };
  struct TNumeros {
    Cardinal Classe = 0, Service = 0, Prof = 0, Matiere = 0, Martin = 0, Petit = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"5B");
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    N.Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
    N.Service = X.Table<TXiService>()->GetNumeroService(GS_Matiere, N.Matiere, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"),
                                                        0, N.Prof);
    for (const Cardinal E : test::TableEleves(X)->ListeNumerosParIdent())
      (test::TableEleves(X)->Lire(E).Nom == u"Martin" ? N.Martin : N.Petit) = E;
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    test::CreerEleve(X, u"Petit", test::CreerAuthentifiant(X, u"PETIT", GAut_Dorvan, GConnex_Eleves));
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Matiere && N.Martin && N.Petit);
    const TCardinalDynArray Periodes = LiensDePeriodes(X, N.Classe, N.Service);
    ASSERT_GE(Periodes.size(), 3u);
    TypeDevoir D;
    X.Table<TXiDevoir>()->InitialiserContenu(D);
    D.NumeroService = N.Service;
    D.DateDevoir = 46000;
    D.Coefficient = 512;
    D.NatureDevoir = u"Contrôle";
    D.Bareme = 20;
    const Cardinal Devoir = X.Table<TXiDevoir>()->Creer(D);
    ASSERT_NE(Devoir, 0u);
    ASSERT_NE(X.Table<TXiNoteDEleve>()->Creer({0, 1500, N.Martin, Devoir}), 0u);
    ASSERT_NE(X.Table<TXiNoteDEleve>()->Creer({0, 900, N.Petit, Devoir}), 0u);
    ASSERT_NE(X.Table<TXiRelationDevoirService>()->Creer({0, Devoir, N.Service, Periodes[1], Periodes[2]}), 0u);
    const Cardinal Mention = X.Table<TXiMention>()->ListeNumerosParIdent().front();
    ASSERT_NE(X.Table<TXiRelationPeriodeNotationEleve>()->Creer({0, Periodes[1], N.Martin, Mention, u"Sérieux"}), 0u);
    const Cardinal LienService = X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(Periodes[1], N.Service);
    ASSERT_NE(X.Table<TXiRelationEleveService>()->Creer({0, N.Martin, LienService, 3}), 0u);
    const Cardinal LV1 = X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1);
    ASSERT_NE(X.Table<TXiNoteExamen>()->Creer({0, N.Martin, LV1, Periodes[1], 1400}), 0u);
    TypeEvaluation E;
    X.Table<TXiEvaluation>()->InitialiserContenu(E);
    E.GenreIndividu = tGI_Professeur;
    E.NumeroIndividu = N.Prof;
    E.NumeroService = N.Service;
    E.Libelle = u"Oral";
    E.GenreRessource = TypeGenreRessource::Classe;
    E.NumeroRessource = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    E.NumeroMatiere = N.Matiere;
    ASSERT_NE(X.Table<TXiEvaluation>()->Creer(E), 0u);
    TypeEvaluationHistorique H;
    X.Table<TXiEvaluationHistorique>()->InitialiserContenu(H);
    H.GenreIndividu = tGI_Professeur;
    H.NumeroIndividu = N.Prof;
    H.Libelle = u"Écrit de l'an passé";
    H.NumeroMatiere = N.Matiere;
    H.NumeroNiveau = X.Table<TXiClasse>()->Lire(E.NumeroRessource).NumeroNiveau;
    ASSERT_NE(X.Table<TXiEvaluationHistorique>()->Creer(H), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Service && N.Martin && N.Petit);
  const TCardinalDynArray Periodes = LiensDePeriodes(X, N.Classe, N.Service);
  ASSERT_GE(Periodes.size(), 3u);
  const TCardinalDynArray Devoirs = X.Table<TXiDevoir>()->GetListeDevoirsDeService(N.Service);
  ASSERT_EQ(Devoirs.size(), 1u);
  const TypeDevoir D = X.Table<TXiDevoir>()->Lire(Devoirs[0]);
  EXPECT_EQ(D.NatureDevoir, u"Contrôle");
  EXPECT_EQ(D.Coefficient, 512);
  EXPECT_EQ(D.DateDevoir, 46000);
  auto& Notes = *X.Table<TXiNoteDEleve>();
  ASSERT_EQ(Notes.NombreArticles(), 2u);
  for (const Cardinal Note : Notes.ListeNumeros()) {
    const TypeNoteDEleve Lue = Notes.Lire(Note);
    EXPECT_EQ(Lue.NumeroDevoir, Devoirs[0]);
    EXPECT_EQ(Lue.Note, Lue.NumeroEleve == N.Martin ? 1500 : 900);
  }
  const Cardinal Lien = X.Table<TXiRelationDevoirService>()->GetNumeroRelation(Devoirs[0], N.Service);
  ASSERT_NE(Lien, 0u);
  const TypeRelationDevoirService L = X.Table<TXiRelationDevoirService>()->Lire(Lien);
  EXPECT_EQ(L.NumeroDevoir, Devoirs[0]);
  EXPECT_EQ(L.NumeroPeriodeNotationPrincipale, Periodes[1]);
  EXPECT_EQ(L.NumeroPeriodeNotationSecondaire, Periodes[2]);
  auto& Mentions = *X.Table<TXiRelationPeriodeNotationEleve>();
  ASSERT_EQ(Mentions.NombreArticles(), 1u);
  const TypeRelationPeriodeNotationEleve Me = Mentions.Lire(Mentions.ListeNumeros()[0]);
  EXPECT_EQ(Me.NumeroEleve, N.Martin);
  EXPECT_EQ(Me.NumeroPeriodeNotation, Periodes[1]);
  EXPECT_EQ(Me.NumeroMention, X.Table<TXiMention>()->ListeNumerosParIdent().front());
  EXPECT_EQ(Me.Commentaire, u"Sérieux");
  auto& Bonus = *X.Table<TXiRelationEleveService>();
  ASSERT_EQ(Bonus.NombreArticles(), 1u);
  const TypeRelationEleveService B = Bonus.Lire(Bonus.ListeNumeros()[0]);
  EXPECT_EQ(B.NumeroEleve, N.Martin);
  EXPECT_EQ(B.NumeroRelationPeriodeNotationService,
            X.Table<TXiRelationPeriodeNotationService>()->GetNumeroRelationDeService(Periodes[1], N.Service));
  EXPECT_EQ(B.Bonus, 3);
  auto& Examens = *X.Table<TXiNoteExamen>();
  ASSERT_EQ(Examens.NombreArticles(), 1u);
  const TypeNoteExamen Ex = Examens.Lire(Examens.ListeNumeros()[0]);
  EXPECT_EQ(Ex.NumeroEleve, N.Martin);
  EXPECT_EQ(Ex.NumeroMetaMatiere, X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1));
  EXPECT_EQ(Ex.NumeroPeriodeNotation, Periodes[1]);
  EXPECT_EQ(Ex.Note, 1400);
  auto& Evaluations = *X.Table<TXiEvaluation>();
  ASSERT_EQ(Evaluations.NombreArticles(), 1u);
  const TypeEvaluation E = Evaluations.Lire(Evaluations.ListeNumeros()[0]);
  EXPECT_EQ(E.Libelle, u"Oral");
  EXPECT_EQ(E.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(E.NumeroIndividu, N.Prof);
  EXPECT_EQ(E.NumeroService, N.Service);
  EXPECT_EQ(E.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(E.NumeroRessource, X.Table<TXiClasse>()->ChercherParNomExact(u"6A"));
  auto& Historiques = *X.Table<TXiEvaluationHistorique>();
  ASSERT_EQ(Historiques.NombreArticles(), 1u);
  const TypeEvaluationHistorique H = Historiques.Lire(Historiques.ListeNumeros()[0]);
  EXPECT_EQ(H.Libelle, u"Écrit de l'an passé");
  EXPECT_EQ(H.NumeroIndividu, N.Prof);
  EXPECT_EQ(H.NumeroNiveau, X.Table<TXiClasse>()->Lire(E.NumeroRessource).NumeroNiveau);
  test::VerifierTablesStockees<TXiDevoir, TXiNoteDEleve, TXiNoteExamen, TXiEvaluation, TXiEvaluationHistorique,
                               TXiPeriodeNotation, TXiRelationNiveauPeriodeNotation, TXiRelationPeriodeNotationClasse,
                               TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationService,
                               TXiRelationEleveService, TXiRelationDevoirService>(*Servie);
  Servie->Decharger();
}

// A class service's general coefficient set over the network makes the coefficient's row and the
// coefficient 1 deletes it, each change on disk at the answer and told to the other client; the
// appraisals, a year and a generic appraisal, a coefficient set and a student's attachment to it
// written through the tables while the program is stopped: all there after a restart.
TEST_F(Programme, AppreciationsEtCoefficientsGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    Cardinal Periode = 0;
    for (const Cardinal P : X.Table<TXiPeriodeNotation>()->ListeNumeros())
      if (!Periode && X.Table<TXiPeriodeNotation>()->EstModifiable(P)) Periode = P;
    ASSERT_NE(Periode, 0u);
    for (const Word C : {Word(512), Word(256)}) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, IServiceService::IID, "ModifierCoefficientGeneral",
                                                     {essai::V("ANumeroService", Service), essai::V("ACoefficient", C),
                                                      essai::V("ANumeroPeriodeNotation", Periode)});
      Appels.push_back({IServiceService::IID, Indice, std::move(Entree)});
    }
  });
  ASSERT_EQ(Appels.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    // On disk at the answer: the coefficient's creation, then its deletion.
    EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AAvant, AApres), "COEFFICIENTGENERAL"));
  }));

  struct TNumeros {
    Cardinal Classe = 0, Service = 0, Prof = 0, Martin = 0, Periode = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
    N.Service = X.Table<TXiService>()->GetNumeroService(GS_Matiere, Matiere, N.Classe, 0, N.Prof);
    N.Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    N.Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->NombreArticles(), 0u);
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Martin && N.Periode);
    ASSERT_NE(X.Table<TXiAppreciation>()->Creer({0, N.Martin, N.Classe, N.Service, N.Periode, 2, u"Très bien", TypeEvolution(1)}), 0u);
    TypeAppreciationAnnuelle AA;
    X.Table<TXiAppreciationAnnuelle>()->InitialiserContenu(AA);
    AA.NumeroEleve = N.Martin;
    AA.NumeroNiveau = X.Table<TXiClasse>()->Lire(N.Classe).NumeroNiveau;
    AA.NumeroService = N.Service;
    AA.Prioritaire = true;
    AA.Libelle = u"Une belle année";
    ASSERT_NE(X.Table<TXiAppreciationAnnuelle>()->Creer(AA), 0u);
    TypeFamilleGenerique F;
    X.Table<TXiFamilleGenerique>()->InitialiserContenu(F);
    F.NumeroProfesseur = N.Prof;
    F.Libelle = u"Travail";
    const Cardinal Famille = X.Table<TXiFamilleGenerique>()->Creer(F);
    ASSERT_NE(X.Table<TXiAppreciationGenerique>()->Creer({0, Famille, u"Peut mieux faire", N.Prof}), 0u);
    const Cardinal Jeu = X.Table<TXiJeuCoefficient>()->Creer({0, N.Classe, N.Periode, u"Jeu A"});
    ASSERT_NE(Jeu, 0u);
    ASSERT_NE(X.Table<TXiRelationEleveJeuCoefficient>()->Creer({0, N.Martin, Jeu, N.Periode}), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Service && N.Prof && N.Martin);
  EXPECT_EQ(X.Table<TXiCoefficientGeneral>()->NombreArticles(), 0u);
  auto& Appreciations = *X.Table<TXiAppreciation>();
  ASSERT_EQ(Appreciations.NombreArticles(), 1u);
  const TypeAppreciation A = Appreciations.Lire(Appreciations.ListeNumeros()[0]);
  EXPECT_EQ(A.NumeroEleve, N.Martin);
  EXPECT_EQ(A.NumeroClasse, N.Classe);
  EXPECT_EQ(A.NumeroService, N.Service);
  EXPECT_EQ(A.NumeroPeriodeNotation, N.Periode);
  EXPECT_EQ(A.Rang, 2u);
  EXPECT_EQ(A.Intitule, u"Très bien");
  EXPECT_EQ(A.Evolution, TypeEvolution(1));
  auto& Annuelles = *X.Table<TXiAppreciationAnnuelle>();
  ASSERT_EQ(Annuelles.NombreArticles(), 1u);
  const TypeAppreciationAnnuelle AA = Annuelles.Lire(Annuelles.ListeNumeros()[0]);
  EXPECT_EQ(AA.NumeroEleve, N.Martin);
  EXPECT_EQ(AA.NumeroService, N.Service);
  EXPECT_TRUE(AA.Prioritaire);
  EXPECT_EQ(AA.Libelle, u"Une belle année");
  auto& Generiques = *X.Table<TXiAppreciationGenerique>();
  ASSERT_EQ(Generiques.NombreArticles(), 1u);
  const TypeAppreciationGenerique G = Generiques.Lire(Generiques.ListeNumeros()[0]);
  EXPECT_EQ(G.Libelle, u"Peut mieux faire");
  EXPECT_EQ(G.NumeroProfesseur, N.Prof);
  EXPECT_EQ(X.Table<TXiFamilleGenerique>()->Lire(G.NumeroFamilleGenerique).Libelle, u"Travail");
  auto& Jeux = *X.Table<TXiJeuCoefficient>();
  ASSERT_EQ(Jeux.NombreArticles(), 1u);
  const Cardinal Jeu = Jeux.ListeNumeros()[0];
  EXPECT_EQ(Jeux.Lire(Jeu).Libelle, u"Jeu A");
  EXPECT_EQ(Jeux.Lire(Jeu).NumeroClasse, N.Classe);
  auto& Rattachements = *X.Table<TXiRelationEleveJeuCoefficient>();
  ASSERT_EQ(Rattachements.NombreArticles(), 1u);
  const TypeRelationEleveJeuCoefficient R = Rattachements.Lire(Rattachements.ListeNumeros()[0]);
  EXPECT_EQ(R.NumeroEleve, N.Martin);
  EXPECT_EQ(R.NumeroJeuCoefficient, Jeu);
  EXPECT_EQ(R.NumeroPeriodeNotation, N.Periode);
  test::VerifierTablesStockees<TXiAppreciation, TXiAppreciationAnnuelle, TXiAppreciationGenerique, TXiFamilleGenerique,
                               TXiCoefficientGeneral, TXiJeuCoefficient, TXiRelationEleveJeuCoefficient>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command holds a test of the English service in 6A; through
// the published list's proxies by their wire indexes client A links it to a period, gives it two
// marks (its average refreshed), makes a second test with its link in one call and an appraisal,
// client B hearing of each: all there, the average included, once the program has served the base
// twice more, every table of theirs bound to its stored layout; likewise a user grading period
// made the same way, with the class link it gave 6A.
TEST_F(Programme, DevoirsNotesEtAppreciationParLesProxiesGardesApresRedemarrage) {
  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    const Cardinal Service = X.Table<TXiService>()->Creer(ServiceDAnglaisEn6A(AServie));
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    Cardinal Petit = 0, Devoir = 0;
    GetServiceEleve(Liste)->Creer(u"Petit", u"Paul", EncodeDate(2013, 5, 2), Petit);
    GetServiceDevoir(Liste)->CreerSimple(Service, 46000, 512, false, false, false, u"Dictée", 5120, false, 46000, Devoir);
    const Cardinal Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs) {
      auto [Indice, Entree] = essai::EntreeOperation(*Liste, AService, AOperation, AValeurs);
      Appels.push_back({AService, Indice, std::move(Entree)});
    };
    Appel(IServiceRelationDevoirService::IID, "AffecterDevoirAuService",
          {essai::V("ANumeroDevoir", Devoir), essai::V("ANumeroService", Service),
           essai::V("ANumeroPeriodeNotationPrincipale", Periode)});
    for (const auto& [Eleve, Note] : {std::pair{Martin, Word(0x0E00)}, std::pair{Petit, Word(0x0A00)}})
      Appel(IServiceNoteDEleve::IID, "Creer",
            {essai::V("ANote", Note), essai::V("ANumeroEleve", Eleve), essai::V("ANumeroDevoir", Devoir),
             essai::V("AMAJDevoir", Boolean(true))});
    Appel(IServiceDevoir::IID, "Creer",
          {essai::V("ANumeroService", Service), essai::V("ADateDevoir", TDateTime(46020)), essai::V("ACoefficient", Word(256)),
           essai::V("ACommentaire", String(u"Oral")), essai::V("ABareme", Word(5120)), essai::V("ANombreServices", Integer(1)),
           essai::V("ATableauServices", TCardinalDynArray{Service}), essai::V("ATableauPeriodesNotation1", TCardinalDynArray{Periode}),
           essai::V("ATableauPeriodesNotation2", TCardinalDynArray{0})});
    Appel(IServiceAppreciation::IID, "Creer",
          {essai::V("ANumeroEleve", Martin), essai::V("ANumeroClasse", Classe), essai::V("ANumeroService", Service),
           essai::V("ARangAppreciation", Cardinal(8)), essai::V("ANumeroPeriodeNotation", Periode),
           essai::V("AIntitule", String(u"+"))});
    Appel(IServicePeriodeNotation::IID, "Creer",
          {essai::V("ALibelle", String(u"Examen blanc")), essai::V("AAbreviation", String(u"BB")),
           essai::V("AGenreNotation", TypeGenreNotation(Annuelle)), essai::V("AModifiable", Boolean(true))});
  });
  ASSERT_EQ(Appels.size(), 6u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_NE(AApres, AAvant);  // on disk at the answer
  }));

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Service = X.Table<TXiService>()->GetNumeroService(
      GS_Matiere, X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG"), Classe, 0,
      X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie"));
  const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
  const TCardinalDynArray Devoirs = X.Table<TXiDevoir>()->GetListeDevoirsDeService(Service);
  ASSERT_EQ(Devoirs.size(), 2u);
  const TypeDevoir Dictee = X.Table<TXiDevoir>()->Lire(Devoirs[0]), Oral = X.Table<TXiDevoir>()->Lire(Devoirs[1]);
  EXPECT_EQ(Dictee.Commentaire, u"Dictée");
  EXPECT_EQ(Dictee.Moyenne, 0x0C00);  // 14 and 10
  EXPECT_EQ(Dictee.EcartSup, 0x0200);
  EXPECT_EQ(X.Table<TXiNoteDEleve>()->GetListeNotesDeDevoir(Devoirs[0]).size(), 2u);
  EXPECT_EQ(Oral.Commentaire, u"Oral");
  for (const Cardinal D : Devoirs) {
    const Cardinal Lien = X.Table<TXiRelationDevoirService>()->GetNumeroRelation(D, Service);
    ASSERT_NE(Lien, 0u);
    EXPECT_EQ(X.Table<TXiRelationDevoirService>()->Lire(Lien).NumeroPeriodeNotationPrincipale, Periode);
  }
  auto& Appreciations = *X.Table<TXiAppreciation>();
  ASSERT_EQ(Appreciations.NombreArticles(), 1u);
  const TypeAppreciation A = Appreciations.Lire(Appreciations.ListeNumeros()[0]);
  EXPECT_EQ(A.Rang, 8u);
  EXPECT_EQ(A.Intitule, u"");
  EXPECT_EQ(A.Evolution, Hausse);
  EXPECT_EQ(A.NumeroClasse, Classe);
  // The user period, with the class's link it gave 6A.
  const Cardinal Examen = X.Table<TXiPeriodeNotation>()->GetNumeroDeLibelle(u"Examen blanc");
  ASSERT_NE(Examen, 0u);
  EXPECT_EQ(X.Table<TXiPeriodeNotation>()->Lire(Examen).InfosPeriodeNotation.GenreNotation, Annuelle);
  EXPECT_NE(X.Table<TXiRelationPeriodeNotationClasse>()->GetNumeroRelation(Classe, Examen), 0u);
  test::VerifierTablesStockees<TXiDevoir, TXiNoteDEleve, TXiRelationDevoirService, TXiAppreciation, TXiPeriodeNotation,
                               TXiRelationPeriodeNotationClasse>(*Servie);
  Servie->Decharger();
}

// Not put in service with a supervisor's password under 8 characters, without a start-up base,
// nor with a start-up file that is no base; SIGTERM still stops the program in order.
TEST_F(Programme, PasEnServiceSansMotDePasseSuffisantOuSansBase) {
  enum Cas { MotDePasseCourt, SansBase, FichierIllisible };
  for (const Cas C : {MotDePasseCourt, SansBase, FichierIllisible}) {
    SCOPED_TRACE(C);
    fs::remove_all(Racine() / "config");
    fs::remove_all(Racine() / "donnees");
    fs::remove(Racine() / "b.vlt");
    const std::string Base = (Racine() / "b.vlt").string();
    if (C != SansBase) {
      ASSERT_EQ(Administrer({"creer-base", Base, "-mdpentree"}, "creation.txt", C == MotDePasseCourt ? "motdepa\n" : "motdepas\n"), 0);
      EXPECT_EQ(Lire(Racine() / "creation.txt").find("moins de 8 caractères") != std::string::npos, C == MotDePasseCourt);
    }
    if (C == FichierIllisible) std::ofstream(Base, std::ios::trunc) << "pas une base";
    const Word Tcp = Installer();
    const pid_t Service = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(Service, 0);
    ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
    // With the short password the base itself is loaded: only the password keeps the server
    // stopped. The file that is no base is not loaded, and said so.
    const std::string Journal = JournalEvenements();
    EXPECT_EQ(Journal.find("Base servie : " + Base) != std::string::npos, C == MotDePasseCourt);
    EXPECT_EQ(Journal.find("n\\'est pas chargée : " + Base) != std::string::npos, C == FichierIllisible) << Journal;
    EXPECT_FALSE(TcpAccepte(Tcp));
    EXPECT_EQ(Journal.find("; en service."), std::string::npos);
    ASSERT_EQ(::kill(Service, SIGTERM), 0);
    EXPECT_EQ(Attendre(Service), 0);
    if (C == FichierIllisible) {
      EXPECT_EQ(Lire(Base), "pas une base");
    }
  }
}

// The supervisor's password rule yields to the options debug and autoriser_mdpSPR_vide together,
// in a developer build only.
TEST_F(Programme, OptionsDeveloppeurEtMotDePasseCourt) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepa\n"), 0);
  const Word Tcp = Installer();
  const fs::path Options = Racine() / "options";
  fs::create_directories(Options);
  size_t Demarrages = 0;
  for (const auto& [Debug, MdpVide] : {std::pair{true, true}, {true, false}, {false, true}}) {
    SCOPED_TRACE(std::to_string(Debug) + std::to_string(MdpVide));
    // The option files, written as the program's options are.
    ::setenv("QV_DOSSIER_OPTIONS", Options.c_str(), 1);
    OptionsApplicationCourantes.debug = Debug;
    OptionsCommunProduitsCourantes.autoriser_mdpSPR_vide = MdpVide;
    TOptionsWrapperVELTRAC Application;
    Application.Initialiser();
    Application.ToFile();
    TOptionsWrapperCommunProduits Commun;
    Commun.Initialiser();
    Commun.ToFile();
    OptionsApplicationCourantes = OptionsApplicationParDefaut;
    OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
    ::unsetenv("QV_DOSSIER_OPTIONS");

    const pid_t P = Lancer({"-svc"}, "service.txt");
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreDemarrages(++Demarrages));
    EXPECT_EQ(TcpAccepte(Tcp), CConstructionDeveloppeur && Debug && MdpVide);
    ASSERT_EQ(::kill(P, SIGTERM), 0);
    EXPECT_EQ(Attendre(P), 0);
  }
}

// Outside service mode, a supervisor with a password is asked for it on the terminal: without
// one, "Pas de connexion" stops the start.
TEST_F(Programme, SuperviseurSansTerminalPasDeConnexion) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  EXPECT_EQ(Attendre(Lancer({}, "interactif.txt")), 1);
  EXPECT_NE(Lire(Racine() / "interactif.txt").find("Pas de connexion"), std::string::npos) << Lire(Racine() / "interactif.txt");
  // The message shown is journalled too.
  EXPECT_NE(JournalEvenements().find("\"Message\", \"Pas de connexion\""), std::string::npos) << JournalEvenements();
}

// Outside service mode the supervisor's password is typed on the terminal, without echo: the
// right one lets the server start and serve, a wrong one stops it with "Pas de connexion".
TEST_F(Programme, SuperviseurConnecteSurLeTerminal) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  for (const std::string MotDePasse : {"motdepas", "mauvais!"}) {
    SCOPED_TRACE(MotDePasse);
    const int Maitre = OuvrirTerminal();
    if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine (posix_openpt: " << std::strerror(errno) << ")";
    const pid_t P = Lancer({}, "terminal.txt");
    FTerminal.clear();
    ASSERT_GT(P, 0);
    EXPECT_NE(LireTerminal(Maitre, "Mot de passe de SPR : ").find("Connexion de l'administrateur - Mot de passe de SPR : "),
              std::string::npos);
    ASSERT_EQ(::write(Maitre, (MotDePasse + "\n").data(), MotDePasse.size() + 1), static_cast<ssize_t>(MotDePasse.size() + 1));
    EXPECT_EQ(LireTerminal(Maitre, "\n").find(MotDePasse), std::string::npos);  // no echo
    if (MotDePasse == "motdepas") {
      ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "terminal.txt");
      EXPECT_TRUE(TcpAccepte(Tcp));
      ASSERT_EQ(::kill(P, SIGINT), 0);
      EXPECT_EQ(Attendre(P), 0);
    } else {
      EXPECT_EQ(Attendre(P), 1);
      EXPECT_NE(Lire(Racine() / "terminal.txt").find("Pas de connexion"), std::string::npos);
    }
    ::close(Maitre);
  }
}

// The README's start step run on a terminal: the server's start lines on its standard error,
// the console's said not built; SIGTERM, the stop line. The event journal has the same lines,
// one a line, in its text twin, after the new base's one line for the competence reference file
// that is not beside the program.
TEST_F(Programme, LancementSurUnTerminal) {
  const char* Script = std::getenv("QV_SCRIPT_LANCEMENT");
  ASSERT_TRUE(Script && *Script);
  const Word Console = PortLibre(SOCK_STREAM);
  const Word Tcp = Installer({"-portsoap", std::to_string(Console)});
  const int Maitre = OuvrirTerminal();
  if (Maitre < 0) GTEST_SKIP() << "no pseudo-terminal on this machine (posix_openpt: " << std::strerror(errno) << ")";
  FErreurSurTerminal = true;
  const pid_t P = LancerProgramme("/bin/bash", {Script}, "lancement.txt");
  FTerminal.clear();
  FErreurSurTerminal = false;
  ASSERT_GT(P, 0);
  const std::string Debut = LireTerminal(Maitre, "(syslog)");
  const std::string R = Racine().string();
  const std::string Donnees = R + "/donnees/Quorvale/";
  for (const std::string& Ligne :
       {"Réglages : " + R + "/config/quorvale-serveur.xcfg\r\n", "Dossier de données : " + Donnees + "\r\n",
        "Base servie : " + Donnees + "Base.vlt\r\n",
        "Ports : TCP " + std::to_string(Tcp) + ", UDP " + std::to_string(FPortUdp) +
            ", console d'administration " + std::to_string(Console) + " (en service) ; en service.\r\n",
        "Journal : " + Donnees + "JournalEvenements/Journal.txt (une ligne par évènement ; sa page HTML : " + Donnees +
            "JournalEvenements/Journal.log), et le journal du système (syslog)"})
    EXPECT_NE(Debut.find(Ligne), std::string::npos) << Ligne << "\n" << Debut;
  EXPECT_TRUE(TcpAccepte(Tcp));
  // The console's page, as the program composes it over its embedded web files.
  {
    TDeclarationFichiersHttp Declaration(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur", {});
    auto Page = TQvServeurHttp::Creer<TAdministrationHttpVeltracServeur>(&Declaration, String());
    const std::string Reponse = GetHttp(Console, "/administration.serveur.html");
    EXPECT_EQ(Reponse.substr(0, Reponse.find("\r\n")), "HTTP/1.0 200 OK");
    EXPECT_EQ(Reponse.substr(Reponse.find("\r\n\r\n") + 4), StringVersUtf8(Page->ComposerPage(11)));
  }
  ASSERT_EQ(::kill(P, SIGTERM), 0);
  EXPECT_NE(LireTerminal(Maitre, "Serveur arrêté.").find("Serveur arrêté."), std::string::npos);
  EXPECT_FALSE(TcpAccepte(Console));
  EXPECT_EQ(Attendre(P), 0);
  ::close(Maitre);
  // The administration command's lines went to the standard output, the server's did not.
  const std::string Sortie = Lire(Racine() / "lancement.txt");
  EXPECT_NE(Sortie.find("Base créée : "), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("Réglages : "), std::string::npos) << Sortie;
  // Text journal: one event a line, the start lines then the stop line.
  std::ifstream Texte(Racine() / "donnees" / "Quorvale" / "JournalEvenements" / "Journal.txt");
  std::vector<std::string> Lignes;
  for (std::string L; std::getline(Texte, L);) Lignes.push_back(L);
  ASSERT_EQ(Lignes.size(), 8u);
  // The orientation catalogue beside the program is missing, as is the competence framework.
  EXPECT_NE(Lignes[0].find("Anomalie Catalogue des orientations inutilisable"), std::string::npos) << Lignes[0];
  EXPECT_NE(Lignes[0].find("Orientations.xml"), std::string::npos) << Lignes[0];
  EXPECT_NE(Lignes[1].find("Anomalie Référentiel de compétences inutilisable"), std::string::npos) << Lignes[1];
  EXPECT_NE(Lignes[1].find("competences.xml"), std::string::npos) << Lignes[1];
  EXPECT_NE(Lignes[5].find("] Base de données Informations Démarrage : Ports : TCP "), std::string::npos) << Lignes[5];
  EXPECT_NE(Lignes[7].find("Arrêt : Serveur arrêté"), std::string::npos) << Lignes[7];
}

// Outside the server, SPR's password is set by the administration command: refused empty, too
// long or while the server runs, the users base then unchanged; set, it logs in over the network.
TEST_F(Programme, MotDePasseSuperviseurChangeServeurArrete) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "b.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  const fs::path Profils = Racine() / "donnees" / "Quorvale" / "Vlt2011.profils";
  const std::string Avant = Lire(Profils);
  for (const char* Refuse : {"\n", "ABCDEFGHIJKLM\n", ""}) {
    SCOPED_TRACE(Refuse);
    EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "refus.txt", Refuse), 1);
    EXPECT_NE(Lire(Racine() / "refus.txt").find("de 1 à 12 caractères"), std::string::npos) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(Lire(Profils), Avant);
  }
  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "en-service.txt", "NOUVEAU12\n"), 1);
  EXPECT_NE(Lire(Racine() / "en-service.txt").find("ne se change que serveur arrêté"), std::string::npos);
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Service, SIGTERM), 0);
  ASSERT_EQ(Attendre(Service), 0);
  const std::string Arrete = Lire(Profils);

  EXPECT_EQ(Administrer({"mot-de-passe-spr"}, "change.txt", "NOUVEAU12\n"), 0) << Lire(Racine() / "change.txt");
  EXPECT_EQ(Lire(Racine() / "change.txt"), "Mot de passe de SPR changé dans " + Profils.string() + "\n");
  EXPECT_NE(Lire(Profils), Arrete);
  EXPECT_FALSE(fs::exists(Profils.string() + ".nouveau"));
  struct stat Etat {};
  ASSERT_EQ(::stat(Profils.c_str(), &Etat), 0);
  EXPECT_EQ(Etat.st_mode & 0777, 0600u);
  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2));
  EXPECT_TRUE(ConnexionSuperviseur(Tcp, "NOUVEAU12"));
  EXPECT_FALSE(ConnexionSuperviseur(Tcp, "motdepas"));
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

// The README's start step: in an empty data folder it creates the default base and SPR's
// password file and serves the base; run again, it keeps both.
TEST_F(Programme, LancementDuReadme) {
  const char* Script = std::getenv("QV_SCRIPT_LANCEMENT");
  ASSERT_TRUE(Script && *Script);
  const Word Tcp = Installer();
  const fs::path Donnees = Racine() / "donnees" / "Quorvale";
  ASSERT_FALSE(fs::exists(Donnees));
  std::string MotDePasse;
  for (int Tour = 1; Tour <= 2; ++Tour) {
    SCOPED_TRACE(Tour);
    const std::string Sortie = "lancement" + std::to_string(Tour) + ".txt";
    const pid_t P = LancerProgramme("/bin/bash", {Script}, Sortie);
    ASSERT_GT(P, 0);
    ASSERT_TRUE(AttendreDemarrages(static_cast<size_t>(Tour))) << Lire(Racine() / Sortie);
    struct stat Fichier {};
    ASSERT_EQ(::stat((Donnees / "MotDePasseSPR.txt").c_str(), &Fichier), 0);
    EXPECT_EQ(Fichier.st_mode & 0777, 0600u);
    const std::string Lu = Lire(Donnees / "MotDePasseSPR.txt");
    ASSERT_EQ(Lu.size(), 13u);
    EXPECT_EQ(Lu.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), 12u);
    if (Tour == 1) MotDePasse = Lu.substr(0, 12);
    EXPECT_EQ(Lu.substr(0, 12), MotDePasse);
    EXPECT_NE(Lire(Racine() / Sortie).find(Tour == 1 ? "Base créée : " : "Base existante conservée : "), std::string::npos)
        << Lire(Racine() / Sortie);
    EXPECT_TRUE(ConnexionSuperviseur(Tcp, MotDePasse));
    ASSERT_EQ(::kill(P, SIGTERM), 0);
    EXPECT_EQ(Attendre(P), 0);
    // Without a terminal the server says nothing; its journal has the start and stop lines.
    EXPECT_EQ(Lire(Racine() / Sortie).find("Réglages : "), std::string::npos) << Lire(Racine() / Sortie);
    EXPECT_EQ(Lire(Racine() / Sortie).find("Serveur arrêté"), std::string::npos);
    const std::string Texte = Lire(Donnees / "JournalEvenements" / "Journal.txt");
    EXPECT_NE(Texte.find("Démarrage : Réglages : "), std::string::npos) << Texte;
    EXPECT_NE(Texte.find("Arrêt : Serveur arrêté"), std::string::npos) << Texte;
  }
  EXPECT_TRUE(fs::exists(Donnees / "Base.vlt"));
  // A password given for the default base that exists is refused, not ignored.
  EXPECT_EQ(Administrer({"creer-base", "-mdpentree"}, "mdp.txt", "AUTRE123\n"), 1);
  EXPECT_NE(Lire(Racine() / "mdp.txt").find("quorvale-admin mot-de-passe-spr"), std::string::npos) << Lire(Racine() / "mdp.txt");
  // A generated password is written once: another base that would need one is refused.
  EXPECT_EQ(Administrer({"creer-base", (Racine() / "autre.vlt").string()}, "autre.txt"), 1);
  EXPECT_NE(Lire(Racine() / "autre.txt").find("MotDePasseSPR.txt existe déjà"), std::string::npos) << Lire(Racine() / "autre.txt");
  EXPECT_FALSE(fs::exists(Racine() / "autre.vlt"));
  EXPECT_EQ(Lire(Donnees / "MotDePasseSPR.txt"), MotDePasse + "\n");
}

// A medical file with an item and a reminder, and an infirmary visit with its symptom and act,
// made through the served base's services in a base made by the administration command (the act,
// which no service of the base's list creates, by its table's checked creation), are there once the program has
// served the base, been stopped, started and stopped again; so are the built-in items and
// symptoms, made once.
TEST_F(Programme, DossierMedicalEtPassageGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0, Dossier = 0, Info = 0, Lien = 0, Passage = 0;
    GetServiceEleve(Liste)->Creer(u"Martin", u"Anne", 42000, Eleve);
    GetServiceDossierMedical(Liste)->Creer(u"Dr Watson", Dossier);
    GetServiceEleve(Liste)->ModifierDossierMedical(Eleve, Dossier);
    GetServiceInfoMedicale(Liste)->Creer(IFM_Allergie, u"Kiwi", true, Info);
    GetServiceRelationDossierInfoMedical(Liste)->Creer(Dossier, Info, Lien);
    GetServiceRelationDossierInfoMedical(Liste)->ModifierDateRappel(Lien, 46100);
    TypeActeMedical Acte{};
    Acte.Libelle = u"Pansement";
    TypePassageInfirmerie P{};
    P.NumeroEleve = Eleve;
    P.HeureDepart = 46000.4;
    P.HeureRetour = 46000.45;
    P.Commentaire = u"Repos";
    P.NumeroSymptomeMedical = X.Table<TXiSymptomeMedical>()->NumeroDOrigine(OCSM_Pre_Fievre);
    P.NumeroActeMedical = X.Table<TXiActeMedical>()->Creer(Acte);
    P.TypeIntervention = TII_Breve;
    P.IssueIntervention = III_RetourClasse;
    ASSERT_NE(P.NumeroSymptomeMedical, 0u);
    GetServicePassageInfirmerie(Liste)->CreerSurModele(P, Passage);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->NombreArticles(), 23u + 1);
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->NombreArticles(), 7u);
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Martin", u"Anne", 42000);
  ASSERT_NE(Eleve, 0u);
  const Cardinal Dossier = test::TableEleves(X)->Lire(Eleve).NumeroDossierMedical;
  ASSERT_NE(Dossier, 0u);
  EXPECT_EQ(X.Table<TXiDossierMedical>()->Lire(Dossier).NomMedecin, u"Dr Watson");
  const auto& Liens = *X.Table<TXiRelationDossierInfoMedical>();
  const TCardinalDynArray DuDossier = Liens.GetRelationsDuDossier(Dossier);
  ASSERT_EQ(DuDossier.size(), 1u);
  const TypeRelationDossierInfoMedical L = Liens.Lire(DuDossier[0]);
  EXPECT_EQ(L.DateRappel, 46100);
  EXPECT_EQ(X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale),
            (TypeInfoMedicale{X.Table<TXiInfoMedicale>()->Lire(L.NumeroInfoMedicale).Ident, OCIFM_Utilisateur, u"Kiwi",
                              IFM_Allergie, true}));
  const auto& Passages = *X.Table<TXiPassageInfirmerie>();
  const TCardinalDynArray DeLEleve = Passages.NumerosPassagesDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  const TypePassageInfirmerie P = Passages.Lire(DeLEleve[0]);
  EXPECT_EQ(P.HeureDepart, 46000.4);
  EXPECT_EQ(P.Commentaire, u"Repos");
  EXPECT_EQ(X.Table<TXiSymptomeMedical>()->Lire(P.NumeroSymptomeMedical).OrigineCreation, OCSM_Pre_Fievre);
  EXPECT_EQ(X.Table<TXiActeMedical>()->Lire(P.NumeroActeMedical).Libelle, u"Pansement");
  EXPECT_EQ(P.TypeIntervention, TII_Breve);
  EXPECT_EQ(P.IssueIntervention, III_RetourClasse);
  Servie->Decharger();
}

// A homework-book entry with its lesson content, and a teacher's document with its file attached
// to the content, made through their services (the file stored under the external files' root
// beside the base), are all there once the program has served the base twice and it is opened
// again: the file loads with its size and checksum checked.
TEST_F(Programme, CahierDeTexteEtDocumentGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, Entree = 0, Contenu = 0, Document = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaine;
    Semaine.Inclure(6);
    GetServiceCahierDeTexte(Liste)->CreerAvecContenu(Cours, Semaine, 0, u"Fractions", u"Exercices 1 à 4", Contenu, Entree);
    TFluxSerialisable Flux;
    Flux.Write("%PDF-1.4 fiche", 14);
    GetServiceDocumentJoint(Liste)->CreerPieceJointe(Professeur, u"", u"fiche.pdf", &Flux, DJ_Fichier, 0, Entree, Document);
    TypeClasseurEdition Classeur{};
    Classeur.Genre = GCE_CahierDeTexte;
    Classeur.NumeroClasseur = Entree;
    Cardinal Travail = 0, CahierCree = 0, DossierCree = 0;
    GetServiceDocumentJoint(Liste)->AjouterAElement(Document, tGECDT_ContenuDeCours, Contenu, Travail, Classeur,
                                                    CahierCree, DossierCree);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Entrees = X.Table<TXiCahierDeTexte>()->ListeNumeros();
  ASSERT_EQ(Entrees.size(), 1u);
  const TCardinalDynArray Contenus =
      X.Table<TXiRelationCahierDeTexteElement>()->ElementsDeCahierDeTexte(Entrees[0], tGECDT_ContenuDeCours);
  ASSERT_EQ(Contenus.size(), 1u);
  EXPECT_EQ(X.Table<TXiContenuDeCours>()->Lire(Contenus[0]).Titre, u"Fractions");
  const TCardinalDynArray Liens = X.Table<TXiRelationDocumentJointTAF>()->RelationsDeElement(tGECDT_ContenuDeCours, Contenus[0]);
  ASSERT_EQ(Liens.size(), 1u);
  const TypeDocumentJoint D = X.Table<TXiDocumentJoint>()->Lire(X.Table<TXiRelationDocumentJointTAF>()->Lire(Liens[0]).NumeroDocumentJoint);
  EXPECT_EQ(D.LienExterne.LibellePublie, u"fiche.pdf");
  ASSERT_NE(D.LienExterne.NumeroFichierExterne, 0u);
  std::unique_ptr<TFluxSerialisable> Fichier;
  X.Table<TXiFichierExterne>()->ChargerFichier(D.LienExterne.NumeroFichierExterne, Fichier);
  ASSERT_TRUE(Fichier);
  EXPECT_EQ(Fichier->GetSize(), 14);
  Servie->Decharger();
}

// A base made by the administration command, given through their services a weekly calendar with
// its weeks, a holiday, a user alternation and a period of the calendar carrying it, holds them
// once the program has served it, been stopped, started and stopped again.
TEST_F(Programme, CalendriersEtAlternancesGardesApresRedemarrage) {
  size_t Semaines = 0, Liens = 0;
  TDateTime DebutFerie = 0;
  const fs::path Base = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const TParametresAnnee& Annee = *X.Parametres<TParametresAnnee>();
    Cardinal Calendrier = 0, Ferie = 0, Alternance = 0, Periode = 0;
    GetServiceCalendrier(Liste)->Creer(u"Semaines", Hebdomadaire, 1, Calendrier);
    GetServicePeriodeCalendrier(Liste)->CreerPourCalendrier(
        Hebdomadaire, Calendrier, Annee.GetPremiereDate(), Annee.GetDerniereDate(),
        {Annee.GetDomaineFrequence(H), Annee.GetDomaineFrequence(QZ1), Annee.GetDomaineFrequence(QZ2)});
    DebutFerie = Annee.GetPremiereDate() + 14;
    GetServiceJourFerie(Liste)->Creer(DebutFerie, DebutFerie + 4, true, Ferie);
    GetServiceAlternance(Liste)->Creer(OCA_Utilisateur, u"X", 1, {H}, DomaineVide, Alternance);
    GetServicePeriodeCalendrier(Liste)->Creer(OCPC_Utilisateur, u"Stage", SemainesDe(5, 8), Calendrier, Periode);
    GetServicePeriodeCalendrier(Liste)->ModifierAlternance(Periode, Alternance);
    const auto& L = *X.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    Semaines = L.PeriodesDeCalendrier(Calendrier, 1).size();
    Liens = L.NumerosRelationsDeCalendrier(Calendrier).size();
  });
  ASSERT_GT(Semaines, 30u);
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Calendrier = X.Table<TXiCalendrier>()->CalendrierUniqueDeModele(Hebdomadaire);
  ASSERT_NE(Calendrier, 0u);
  EXPECT_EQ(X.Table<TXiCalendrier>()->Lire(Calendrier).Libelle, u"Semaines");
  const auto& L = *X.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  EXPECT_EQ(L.PeriodesDeCalendrier(Calendrier, 1).size(), Semaines);
  EXPECT_EQ(L.NumerosRelationsDeCalendrier(Calendrier).size(), Liens);
  const auto& Periodes = *X.Table<TXiPeriodeCalendrier>();
  const Cardinal Stage = Periodes.ChercherParDomaineEtLibelle(SemainesDe(5, 8), u"Stage");
  ASSERT_NE(Stage, 0u);
  const auto& Alternances = *X.Table<TXiAlternance>();
  const Cardinal Alternance = Alternances.ChercherParCode(u"X");
  ASSERT_NE(Alternance, 0u);
  EXPECT_EQ(Alternances.Lire(Alternance).DomaineAlternance, SemainesDe(5, 8));
  EXPECT_EQ(L.AlternanceDePeriode(Stage, Calendrier), Alternance);
  const auto& Feries = *X.Table<TXiJourFerie>();
  ASSERT_EQ(Feries.NombreArticles(), 1u);
  const TypeJourFerie F = Feries.Lire(Feries.ListeNumeros()[0]);
  EXPECT_EQ(F.DateDebut, DebutFerie);
  EXPECT_EQ(F.DateFin, DebutFerie + 4);
  Servie->Decharger();
}

// A base made by the administration command: a course cancelled on weeks 3 and 4 through the
// direct service then widened to week 9 by the server's own service, and another course deleted
// through the direct course access with its homework entry and its cancellation. Once the program
// has served the base twice, the cancellation is there with its three weeks, the deleted course's
// entry and cancellation are not.
TEST_F(Programme, AnnulationsEtCoursSupprimeGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Garde = X.Table<TXiCours>()->Creer(C);
    const Cardinal Supprime = X.Table<TXiCours>()->Creer(C);
    TypeDomaine Semaines;
    Semaines.InclureIntervalle(3, 4);
    Cardinal Annulation = 0, Entree = 0;
    GetServiceAnnulationCoursDirect(Liste)->Creer(Garde, cacManuelle, 0, Semaines, Annulation);
    GetServiceAnnulationCoursDirect(Liste)->Creer(Supprime, cacManuelle, 0, Semaines, Annulation);
    TypeDomaine Semaine9;
    Semaine9.Inclure(9);
    GetServiceAnnulationCours(Liste)->AjouterPourLeCours(Garde, cacManuelle, 0, Semaine9);
    GetServiceCahierDeTexte(Liste)->Creer(Supprime, Semaine9, Entree);
    GetServiceCours_DirectBasNiveau(Liste)->DoSupprimerCours(Supprime, false);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiCours>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiCahierDeTexte>()->NombreArticles(), 0u);
  const TCardinalDynArray Annulations = X.Table<TXiAnnulationCours>()->ListeNumeros();
  ASSERT_EQ(Annulations.size(), 1u);
  TypeDomaine Attendu;
  Attendu.InclureIntervalle(3, 4);
  Attendu.Inclure(9);
  EXPECT_EQ(X.Table<TXiAnnulationCours>()->Lire(Annulations[0]).DomaineAnnulation, Attendu);
  Servie->Decharger();
}

// A base made by the administration command, given while the server is stopped a teacher's
// absence under the built-in motive "Maladie", an outing of the class 6A under a motive of the
// school's own with its accompanying teacher, a half-board control and the cancellation of a
// course for the teacher's absence (through the cancellations' service; the absences, motives,
// links and controls through their tables' checked creations, having no service yet): all are
// there once the program has served the base twice, the cancellation still naming the absence,
// and their tables are bound to their stored layouts.
TEST_F(Programme, AbsencesDeRessourcesEtControleDemiPensionGardesApresRedemarrage) {
  const TDateTime Jour = EncodeDate(2026, 9, 15);
  const fs::path Base = BaseCreeeParLaCommande([Jour](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    Cardinal Prof = 0, Joliot = 0;
    GetServiceProfesseur(Liste)->Creer(u"Curie", u"Marie", Prof);
    GetServiceProfesseur(Liste)->Creer(u"Joliot", u"Irène", Joliot);
    auto& Motifs = *X.Table<TXiMotifAbsenceRessource>();
    TypeMotifAbsenceRessource M;
    Motifs.InitialiserContenu(M);
    M.Libelle = u"Visite au musée";
    M.CouleurMotif = 0x00FF00;
    M.StatutMotif[Professeur] = Accompagnateur;
    M.StatutMotif[TypeGenreRessource::Classe] = AbsEleve;
    const Cardinal Sortie = Motifs.Creer(M);
    ASSERT_NE(Sortie, 0u);
    auto& Absences = *X.Table<TXiAbsenceRessource>();
    TypeAbsenceRessource A;
    Absences.InitialiserContenu(A);
    A.GenreRessource = Professeur;
    A.NumeroRessource = Prof;
    A.NumeroMotif = Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie);
    A.PlaceDebut = 100;
    A.PlaceFin = 119;
    A.MemoAbsence = u"Grippe";
    ASSERT_NE(A.NumeroMotif, 0u);
    const Cardinal Absence = Absences.Creer(A);
    ASSERT_NE(Absence, 0u);
    A.GenreRessource = TypeGenreRessource::Classe;
    A.NumeroRessource = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    A.NumeroMotif = Sortie;
    A.PlaceDebut = 140;
    A.PlaceFin = 145;
    A.MemoAbsence = u"Car à 8 h";
    const Cardinal Classe = Absences.Creer(A);
    ASSERT_NE(Classe, 0u);
    ASSERT_NE(X.Table<TXiRelationAbsenceRessourceProf>()->Creer({0, Classe, Joliot}), 0u);
    TypeControleDemiPension C{};
    C.Date = Jour;
    C.Verrouille[RepasMidi] = true;
    C.NombreInscrits[RepasMidi] = 310;
    C.NombreRepasServis[RepasSoir] = 42;
    ASSERT_NE(X.Table<TXiControleDemiPension>()->Creer(C), 0u);
    TypeCours K;
    X.Table<TXiCours>()->InitialiserContenu(K);
    K.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal Cours = X.Table<TXiCours>()->Creer(K);
    TypeDomaine Semaines;
    Semaines.Inclure(2);
    Cardinal Annulation = 0;
    GetServiceAnnulationCoursDirect(Liste)->Creer(Cours, cacAbsence, Absence, Semaines, Annulation);
    ASSERT_NE(Annulation, 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
  const Cardinal Joliot = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Joliot", u"Irène");
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  ASSERT_TRUE(Prof && Joliot && Classe);
  auto& Motifs = *X.Table<TXiMotifAbsenceRessource>();
  EXPECT_EQ(Motifs.NombreArticles(), 16u);  // the fifteen built-in ones once each, and the school's
  const Cardinal Sortie = Motifs.NumeroDeLibelle(u"Visite au musée");
  ASSERT_NE(Sortie, 0u);
  const TypeMotifAbsenceRessource M = Motifs.Lire(Sortie);
  EXPECT_EQ(M.OrigineCreation, OCMAR_Utilisateur);
  EXPECT_EQ(M.CouleurMotif, 0x00FF00);
  EXPECT_EQ(M.StatutMotif[Professeur], Accompagnateur);
  EXPECT_EQ(M.StatutMotif[TypeGenreRessource::Classe], AbsEleve);
  auto& Absences = *X.Table<TXiAbsenceRessource>();
  const TCardinalDynArray DuProf = Absences.GetListeAbsencesDeRessource(Prof, Professeur);
  ASSERT_EQ(DuProf.size(), 1u);
  const TypeAbsenceRessource A = Absences.Lire(DuProf[0]);
  EXPECT_EQ(A.NumeroMotif, Motifs.GetNumeroMotifPreExistant(OCMAR_Pre_Maladie));
  EXPECT_EQ(A.PlaceDebut, 100u);
  EXPECT_EQ(A.PlaceFin, 119u);
  EXPECT_EQ(A.MemoAbsence, u"Grippe");
  const TCardinalDynArray DeLaClasse = Absences.GetListeAbsencesDeRessource(Classe, TypeGenreRessource::Classe);
  ASSERT_EQ(DeLaClasse.size(), 1u);
  EXPECT_EQ(Absences.Lire(DeLaClasse[0]).NumeroMotif, Sortie);
  EXPECT_EQ(Absences.Lire(DeLaClasse[0]).MemoAbsence, u"Car à 8 h");
  EXPECT_TRUE(Absences.EstAbsenceAvecAccompagnateurs(DeLaClasse[0]));
  auto& Liens = *X.Table<TXiRelationAbsenceRessourceProf>();
  const TCardinalDynArray DeLaSortie = Liens.GetListeRelationsDAbsence(DeLaClasse[0]);
  ASSERT_EQ(DeLaSortie.size(), 1u);
  EXPECT_EQ(Liens.Lire(DeLaSortie[0]).NumeroProf, Joliot);
  auto& Controles = *X.Table<TXiControleDemiPension>();
  const Cardinal C = Controles.GetNumeroControle(Jour);
  ASSERT_NE(C, 0u);
  EXPECT_TRUE(Controles.EstRepasVerrouille(RepasMidi, Jour));
  EXPECT_FALSE(Controles.EstRepasVerrouille(RepasSoir, Jour));
  EXPECT_EQ(Controles.Lire(C).NombreInscrits[RepasMidi], 310u);
  EXPECT_EQ(Controles.Lire(C).NombreRepasServis[RepasSoir], 42u);
  const TCardinalDynArray Annulations = X.Table<TXiAnnulationCours>()->ListeNumeros();
  ASSERT_EQ(Annulations.size(), 1u);
  const TypeAnnulationCours An = X.Table<TXiAnnulationCours>()->Lire(Annulations[0]);
  EXPECT_EQ(An.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(An.NumeroCauseAnnulation, DuProf[0]);
  TypeDomaine Semaine2;
  Semaine2.Inclure(2);
  EXPECT_EQ(An.DomaineAnnulation, Semaine2);
  test::VerifierTablesStockees<TXiAbsenceRessource, TXiMotifAbsenceRessource, TXiRelationAbsenceRessourceProf,
                               TXiControleDemiPension, TXiAnnulationCours>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given through their services a teacher's
// availability, a subject constraint with its symmetric direction, the teacher's optimisation
// preference, his rank on a room group and a relaxation, holds them all once the program has
// served it, been stopped, started and stopped again.
TEST_F(Programme, DisponibilitesEtContraintesGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Professeur = 0, N = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Libelle = u"MATHS";
    M.Code = u"MA";
    const Cardinal Maths = X.Table<TXiMatiere>()->Creer(M);
    M.Libelle = u"ANGLAIS";
    M.Code = u"AN";
    const Cardinal Anglais = X.Table<TXiMatiere>()->Creer(M);
    TypeSalle S;
    X.Table<TXiSalle>()->InitialiserContenu(S);
    S.Nom = u"B12";
    const Cardinal Groupe = X.Table<TXiSalle>()->Creer(S);
    TypeDomaine Semaines;
    Semaines.InclureIntervalle(1, 10);
    ServiceRecense<IServiceDisponibilite>(Liste)->AjouterArticleNumero(GA_Professeur, Professeur, GD_Voeu, 3, 5, Semaines);
    ServiceRecense<IServiceContrainteMatiereClasse>(Liste)->Creer(0, Maths, Anglais, MemeJournee, 0, gsiAucune, true,
                                                                   false, N);
    TypePrefsOptim P;
    X.Table<TXiPrefsOptim>()->InitialiserContenu(P);
    P.NumeroRessource = Professeur;
    P.Preference = paoAprem;
    ServiceRecense<IServicePrefsOptim>(Liste)->CreerOuModifier(P);
    ServiceRecense<IServicePrioriteRessourceGroupeDeSalles>(Liste)->Creer(Groupe, Professeur, TypeGenreRessource::Professeur, 1, N);
    ServiceRecense<IServiceRelationAssouplissementMatiereRessource>(Liste)->Creer(DiagVoeuCours, Professeur,
                                                                                TypeGenreRessource::Professeur, Maths, N);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TCardinalDynArray Professeurs = X.Table<TXiProfesseur>()->ListeNumeros();
  Cardinal Professeur = 0;
  for (const Cardinal N : Professeurs)
    if (X.Table<TXiProfesseur>()->Lire(N).Nom == u"Durand") Professeur = N;
  ASSERT_NE(Professeur, 0u);
  const TCardinalDynArray Dispos = X.Table<TXiDisponibilite>()->NumerosDisponibilitesDeArticle(Professeur, GA_Professeur);
  ASSERT_EQ(Dispos.size(), 1u);
  EXPECT_EQ(X.Table<TXiDisponibilite>()->Lire(Dispos[0]).PlaceDebut, 3u);
  EXPECT_EQ(X.Table<TXiContrainteMatiereClasse>()->NombreArticles(), 2);
  const TCardinalDynArray Prefs = X.Table<TXiPrefsOptim>()->PrefsDeRessource(Professeur, TypeGenreRessource::Professeur);
  ASSERT_EQ(Prefs.size(), 1u);
  EXPECT_EQ(X.Table<TXiPrefsOptim>()->Lire(Prefs[0]).Preference, paoAprem);
  EXPECT_EQ(X.Table<TXiPrioriteRessourceGroupeDeSalles>()->PrioritesDeRessource(Professeur, TypeGenreRessource::Professeur).size(), 1u);
  const auto* Assouplissements = X.Table<TXiRelationAssouplissementMatiereRessource>();
  bool Trouve = false;
  for (const Cardinal N : Assouplissements->ListeNumeros())
    Trouve = Trouve || (Assouplissements->Lire(N).NumeroRessource == Professeur &&
                        Assouplissements->Lire(N).Diagnostic == DiagVoeuCours);
  EXPECT_TRUE(Trouve);
  Servie->Decharger();
}

// A course tag and title, a substitution of a normal course by a replacement course on week 5,
// the tag on the normal course's week 5 and a teacher's change record, made through their
// services, are all there once the program has served the base twice and it is opened again.
TEST_F(Programme, EtiquettesEtSubstitutionsGardeesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const auto Cours = [&](TypeStatutCours AStatut) {
      TypeCours C;
      X.Table<TXiCours>()->InitialiserContenu(C);
      C.DomaineCours.InclureIntervalle(1, 30);
      C.StatutCours = AStatut;
      return X.Table<TXiCours>()->Creer(C);
    };
    const Cardinal Normal = Cours(EnseignementNormal), Remplacement = Cours(EnseignementRemplacement);
    TypeDomaine Semaine;
    Semaine.Inclure(5);
    Cardinal Professeur = 0, Etiquette = 0, N = 0;
    GetServiceProfesseur(Liste)->Creer(u"Durand", u"Claire", Professeur);
    GetServiceEtiquetteCours(Liste)->Creer(u"Sortie", Etiquette);
    GetServiceLibelleCours(Liste)->Creer(u"Atelier", N);
    GetServiceRelationCoursSubstitut(Liste)->Creer(Normal, Remplacement, Semaine, N);
    GetServiceRelationCoursEtiquette(Liste)->Creer(Normal, Etiquette, 5, N);
    GetServiceModificationRessource(Liste)->Creer(ProfesseurEx, Professeur, gmrKrt, Semaine, N);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Etiquette = X.Table<TXiEtiquetteCours>()->ChercherParRaison(u"Sortie");
  ASSERT_NE(Etiquette, 0u);
  bool Atelier = false;
  for (const Cardinal T : X.Table<TXiLibelleCours>()->ListeNumeros())
    Atelier = Atelier || X.Table<TXiLibelleCours>()->Lire(T).Libelle == u"Atelier";
  EXPECT_TRUE(Atelier);
  const TCardinalDynArray Liens = X.Table<TXiRelationCoursSubstitut>()->ListeNumeros();
  ASSERT_EQ(Liens.size(), 1u);
  const TypeRelationCoursSubstitut L = X.Table<TXiRelationCoursSubstitut>()->Lire(Liens[0]);
  EXPECT_EQ(L.Domaine.NombreSemaines(), 1);
  EXPECT_EQ(X.Table<TXiRelationCoursEtiquette>()->EtiquetteDeCoursEnSemaine(L.NumeroCoursNormal, 5), Etiquette);
  ASSERT_EQ(X.Table<TXiModificationRessource>()->NombreArticles(), 1u);
  const TypeModificationRessource M =
      X.Table<TXiModificationRessource>()->Lire(X.Table<TXiModificationRessource>()->ListeNumeros()[0]);
  EXPECT_EQ(M.GenreRessourceEx, ProfesseurEx);
  EXPECT_NE(M.DatesModification[static_cast<TypeIntervalleDomaineHebdomadaire>(5)], 0);
  Servie->Decharger();
}

// A base made by the administration command, given a teacher (through his service), a subject
// with a sub-subject, a super-subject, a group's service of the subject, its part in class 6A and
// that part's sub-service, a level link of the class's level, shown last, and a progression of
// that level and subject shared with the teacher (by the tables' checked creations: the base's
// list has no creation of theirs), holds them all once the program has served it, been stopped,
// started and stopped again; the link comes back shown, first (its layout keeps neither). A
// second service of the same key, or a second sub-subject of the same label under the subject, is
// refused and the base file, written directly as the program writes it, is unchanged; a
// sub-subject of another label goes to it at once.
TEST_F(Programme, ServicesEtMatieresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Prof = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
    ASSERT_NE(Prof, 0u);
    TypeMatiere M;
    X.Table<TXiMatiere>()->InitialiserContenu(M);
    M.Code = u"ANG";
    M.Libelle = u"Anglais";
    const Cardinal Matiere = X.Table<TXiMatiere>()->Creer(M);
    const Cardinal SousMatiere = X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Oral"});
    const Cardinal SurMatiere = X.Table<TXiSurMatiere>()->Creer(TypeSurMatiere{0, u"Langues"});
    TypeGroupe G;
    X.Table<TXiGroupe>()->InitialiserContenu(G);
    G.NomVELTRAC = u"G1";
    G.NomKRT = u"G1";
    const Cardinal Groupe = X.Table<TXiGroupe>()->Creer(G);
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    auto& Services = *X.Table<TXiService>();
    const auto Creer = [&](TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal APere) {
      TypeService S;
      Services.InitialiserContenu(S);
      S.GenreService = AGenre;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = AClasse;
      S.NumeroGroupe = Groupe;
      S.NumeroProfesseur = Prof;
      S.NumeroSurMatiere = AGenre == GS_Matiere ? SurMatiere : 0;
      S.IdentServicePere = APere;
      S.EstEnCoEnseignement = AGenre == GS_Matiere;
      const Cardinal N = Services.Creer(S);
      EXPECT_NE(N, 0u);
      return Services.Lire(N).Ident;
    };
    const Cardinal DuGroupe = Creer(GS_Matiere, Matiere, 0, 0);
    const Cardinal Partie = Creer(GS_Matiere, Matiere, Classe, DuGroupe);
    Creer(GS_SousMatiere, SousMatiere, Classe, Partie);
    TypeRelationNiveauMetaMatiere L;
    X.Table<TXiRelationNiveauMetaMatiere>()->InitialiserContenu(L);
    L.NumeroNiveau = X.Table<TXiClasse>()->Lire(Classe).NumeroNiveau;
    L.NumeroMetaMatiere = X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1);
    L.Ordre = 3;
    L.EstAffiche = false;
    EXPECT_NE(X.Table<TXiRelationNiveauMetaMatiere>()->Creer(L), 0u);
    TypeProgression P;
    X.Table<TXiProgression>()->InitialiserContenu(P);
    P.Titre = u"Oral 6e";
    P.NumeroNiveau = L.NumeroNiveau;
    P.NumeroMatiere = Matiere;
    const Cardinal Progression = X.Table<TXiProgression>()->Creer(P);
    EXPECT_NE(X.Table<TXiRelationProgressionProfesseur>()->Creer({0, Progression, Prof}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureEcriture, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Matiere = X.Table<TXiMatiere>()->ChercherParLibelleCode(u"Anglais", u"ANG");
  ASSERT_NE(Matiere, 0u);
  const Cardinal SousMatiere = X.Table<TXiSousMatiere>()->GetNumeroSousMatiere(Matiere, u"Oral");
  ASSERT_NE(SousMatiere, 0u);
  const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
  const Cardinal Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
  ASSERT_NE(Prof, 0u);
  auto& Services = *X.Table<TXiService>();
  ASSERT_EQ(Services.NombreArticles(), 3u);
  const TCardinalDynArray DuProf = Services.GetListeServicesDeProfesseur(Prof);
  ASSERT_EQ(DuProf.size(), 3u);
  Cardinal DuGroupe = 0, Partie = 0, SousService = 0;
  for (const Cardinal N : DuProf) {
    const TypeService& S = Services.Lire(N);
    (S.GenreService == GS_SousMatiere ? SousService : S.NumeroClasse == 0 ? DuGroupe : Partie) = N;
  }
  ASSERT_TRUE(DuGroupe && Partie && SousService);
  EXPECT_EQ(X.Table<TXiSurMatiere>()->Lire(Services.Lire(DuGroupe).NumeroSurMatiere).Libelle, u"Langues");
  EXPECT_EQ(Services.Lire(DuGroupe).NumeroMatiere, Matiere);
  EXPECT_TRUE(Services.Lire(DuGroupe).EstEnCoEnseignement);
  EXPECT_EQ(Services.Lire(Partie).NumeroClasse, Classe);
  EXPECT_EQ(Services.Lire(Partie).NumeroGroupe, Services.Lire(DuGroupe).NumeroGroupe);
  EXPECT_EQ(Services.Lire(Partie).IdentServicePere, Services.Lire(DuGroupe).Ident);
  EXPECT_EQ(Services.Lire(SousService).NumeroMatiere, SousMatiere);
  EXPECT_EQ(Services.Lire(SousService).IdentServicePere, Services.Lire(Partie).Ident);
  const auto& Liens = *X.Table<TXiRelationNiveauMetaMatiere>();
  ASSERT_EQ(Liens.NombreArticles(), 1u);
  const TypeRelationNiveauMetaMatiere L = Liens.Lire(Liens.ListeNumeros().front());
  EXPECT_EQ(L.NumeroNiveau, X.Table<TXiClasse>()->Lire(Classe).NumeroNiveau);
  EXPECT_EQ(L.NumeroMetaMatiere, X.Table<TXiMetaMatiere>()->ChercherParOrigineCreation(OCMM_Pre_LV1));
  EXPECT_EQ(L.Ordre, 0u);
  EXPECT_TRUE(L.EstAffiche);
  auto& Progressions = *X.Table<TXiProgression>();
  ASSERT_EQ(Progressions.NombreArticles(), 1u);
  const Cardinal Progression = Progressions.ListeNumeros().front();
  EXPECT_EQ(Progressions.Lire(Progression).Titre, u"Oral 6e");
  EXPECT_EQ(Progressions.Lire(Progression).NumeroMatiere, Matiere);
  EXPECT_NE(X.Table<TXiRelationProgressionProfesseur>()->ChercherRelation(Progression, Prof), 0u);

  // Written directly, as the program writes the base it serves: a creation goes to the file at
  // once, so a refused one would show there.
  // Each creation is made in a level of its own, committed, as a call's.
  Servie->SetEcritureDirecteEtDiffusionActives(true);
  const TBytes Avant = LireOctets(Base);
  TypeService Double = Services.Lire(Partie);
  Double.Ident = 0;
  const auto Creee = [&X](auto ACreer) {
    TRef<ITransactionBase> T = X.DebuterTransaction(cModeTransactionNormal);
    Cardinal Numero = 0;
    try {
      Numero = ACreer();
    } catch (const std::exception&) {
      Numero = 0;  // refused
    }
    T->Valider();
    return Numero != 0;
  };
  EXPECT_FALSE(Creee([&] { return Services.Creer(Double); }));
  EXPECT_FALSE(Creee([&] { return X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Oral"}); }));
  EXPECT_EQ(Services.NombreArticles(), 3u);
  EXPECT_EQ(X.Table<TXiSousMatiere>()->NombreArticles(), 1u);
  EXPECT_EQ(LireOctets(Base), Avant);
  EXPECT_TRUE(Creee([&] { return X.Table<TXiSousMatiere>()->Creer(TypeSousMatiere{0, Matiere, u"Ecrit"}); }));
  EXPECT_NE(LireOctets(Base), Avant);
  Servie->Decharger();
}

TEST(Modules, DemarrageUneFoisFinsEnOrdreInverse) {
  std::vector<std::string> Journal;
  TListeModules L;
  for (const char* N : {"A", "B", "C"})
    L.Ajouter(Utf8VersString(N), [&Journal, N] { Journal.push_back(std::string("+") + N); },
              [&Journal, N] { Journal.push_back(std::string("-") + N); });
  L.Demarrer();
  L.Demarrer();  // entered again: nothing
  L.Terminer();
  L.Terminer();
  EXPECT_EQ(Journal, (std::vector<std::string>{"+A", "+B", "+C", "-C", "-B", "-A"}));
}

TEST(Modules, FinsUneFoisMemeAvecExit) {
  DossierTemporaire Dossier;
  const fs::path Fichier = Dossier.Chemin() / "fins.txt";
  const pid_t P = ::fork();
  ASSERT_GE(P, 0);
  if (P == 0) {
    static TListeModules L;
    static std::string Chemin = Fichier.string();
    for (const char* N : {"A", "B"})
      L.Ajouter(Utf8VersString(N), nullptr, [N] { std::ofstream(Chemin, std::ios::app) << N; });
    L.Demarrer();
    std::atexit([] { L.Terminer(); });
    std::atexit([] { L.Terminer(); });
    std::exit(0);  // halting from anywhere
  }
  int Statut = 0;
  ::waitpid(P, &Statut, 0);
  EXPECT_EQ(Lire(Fichier), "BA");
}

// The competence framework of a base made by the administration command of a program whose folder
// holds a small reference file (the built program linked into the test's folder beside it): the
// stages and pillars of the file. Client A creates the class "5B" (a college level) through the
// published list by wire index, B hears of it, the class gets its links to the pillars of P3; then,
// stopped, a student's pillar result with a competence, element and sub-item result, and an
// evaluation's link to the sub-item with the student's result go in through the tables. All are
// there once the program has served the base twice more; every table of theirs is bound.
TEST_F(Programme, ReferentielEtResultatsDeCompetencesGardesApresRedemarrage) {
  const fs::path Dossier = Racine() / "programme";
  fs::create_directories(Dossier);
  const fs::path Construit = fs::path(FProgramme).parent_path();
  for (const auto& F : fs::directory_iterator(Construit))
    if (F.is_regular_file() && F.path().extension() != ".so") fs::create_hard_link(F.path(), Dossier / F.path().filename());
  std::ofstream(Dossier / "competences.xml") << R"(<?xml version="1.0" encoding="UTF-8"?>
<Referentiel>
  <Palier IDPalier="P3" Libelle="Palier 3" Ordre="3"/>
  <Palier IDPalier="P4" Libelle="Palier 4" Ordre="4"/>
  <PilierDeCompetence Code="MATH" Libelle="Mathématiques" Ordre="3">
    <Lien IDPalier="P3" LectureSeule="true">
      <Element Ordre="1" Libelle="Calculer">
        <Competence ID="C-M-1" Ordre="1" LibelleEtendu="Additionner"><SousItem Libelle="Sans retenue" Code="SI-1" Ordre="1" ID="S-1"/></Competence>
      </Element>
    </Lien>
  </PilierDeCompetence>
  <PilierDeCompetence Code="INFCOM" Libelle="Informatique" Ordre="4"><Lien IDPalier="P3" LectureSeule="true"/></PilierDeCompetence>
</Referentiel>
)";
  FProgramme = (Dossier / fs::path(FProgramme).filename()).string();

  std::vector<TAppelParIndice> Appels;
  const fs::path Base = BaseCreeeParLaCommande([&Appels](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    EXPECT_EQ(X.Table<TXiPalier>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiPilierDeCompetence>()->NombreArticles(), 2u);
    EXPECT_EQ(X.Table<TXiSousItem>()->NombreArticles(), 1u);
    ServiceDAnglaisEn6A(AServie);
    auto [Classe, Entree] =
        essai::EntreeOperation(*AServie.GetListeProxies(), IServiceClasse::IID, "Creer", {essai::V("ANom", String(u"5B"))});
    Appels.push_back({IServiceClasse::IID, Classe, std::move(Entree)});
  });
  ASSERT_EQ(Appels.size(), 1u);
  ASSERT_NO_FATAL_FAILURE(AppelerParIndiceEtArreter(Base, Appels, [](const TBytes& AAvant, const TBytes& AApres) {
    EXPECT_TRUE(ContientTable(essai::TablesAjoutees(AAvant, AApres), "RELATIONCLASSEPILIERDECOMPETENCE"));
  }));

  struct TNumeros {
    Cardinal Classe = 0, Martin = 0, Prof = 0, Math = 0, P3 = 0, Element = 0, Competence = 0, SousItem = 0;
  };
  const auto Numeros = [](TBaseXiVlt& X) {
    TNumeros N;
    N.Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"5B");
    N.Martin = test::TableEleves(X)->ListeNumerosParIdent().front();
    N.Prof = X.Table<TXiProfesseur>()->ChercherParNomPrenom(u"Curie", u"Marie");
    N.Math = X.Table<TXiPilierDeCompetence>()->GetPilierMATH();
    N.P3 = X.Table<TXiPalier>()->GetNumeroPalierP3();
    N.Competence = X.Table<TXiCompetence>()->GetNumeroCompetenceDIdCompetence(u"C-M-1");
    N.Element = N.Competence ? X.Table<TXiCompetence>()->Lire(N.Competence).NumeroElementPilierDeCompetence : 0;
    N.SousItem = X.Table<TXiSousItem>()->GetNumeroSousItemDeCode(u"SI-1");
    return N;
  };
  {
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    Servie->Ouvrir(Utf8VersString(Base.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur) << StringVersUtf8(Erreur->GetMessage());
    TBaseXiVlt& X = *Servie->GetBaseXiVlt();
    const TNumeros N = Numeros(X);
    ASSERT_TRUE(N.Classe && N.Martin && N.Prof && N.Math && N.P3 && N.Element && N.Competence && N.SousItem);
    const Cardinal Acquis = X.Table<TXiNiveauDAcquisition>()->GetNumeroNiveauDOrigine(OCNDA_Acquis);
    ASSERT_NE(Acquis, 0u);
    TypeRelationElevePilierDeCompetence P;
    X.Table<TXiRelationElevePilierDeCompetence>()->InitialiserContenu(P);
    P.NumeroEleve = N.Martin;
    P.NumeroPilierDeCompetence = N.Math;
    P.NumeroPalier = N.P3;
    P.NumeroNiveauDAcquisition = Acquis;
    P.Observation = u"Solide";
    const Cardinal Pilier = X.Table<TXiRelationElevePilierDeCompetence>()->Creer(P);
    ASSERT_NE(Pilier, 0u);
    TypeRelationEleveCompetence C;
    X.Table<TXiRelationEleveCompetence>()->InitialiserContenu(C);
    C.NumeroEleve = N.Martin;
    C.NumeroCompetence = N.Competence;
    C.NumeroRelationElevePilier = Pilier;
    C.NumeroNiveauDAcquisition = Acquis;
    C.GenreIndividu = tGI_Professeur;
    C.NumeroIndividu = N.Prof;
    ASSERT_NE(X.Table<TXiRelationEleveCompetence>()->Creer(C), 0u);
    TypeRelationEleveElementPilier E;
    X.Table<TXiRelationEleveElementPilier>()->InitialiserContenu(E);
    E.NumeroEleve = N.Martin;
    E.NumeroElementPilier = N.Element;
    E.NumeroRelationElevePilier = Pilier;
    E.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveElementPilier>()->Creer(E), 0u);
    TypeRelationEleveSousItem S;
    X.Table<TXiRelationEleveSousItem>()->InitialiserContenu(S);
    S.NumeroEleve = N.Martin;
    S.NumeroSousItem = N.SousItem;
    S.NumeroRelationElevePilier = Pilier;
    S.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEleveSousItem>()->Creer(S), 0u);
    TypeEvaluation V;
    X.Table<TXiEvaluation>()->InitialiserContenu(V);
    V.GenreIndividu = tGI_Professeur;
    V.NumeroIndividu = N.Prof;
    V.Libelle = u"Oral";
    const Cardinal Evaluation = X.Table<TXiEvaluation>()->Creer(V);
    ASSERT_NE(Evaluation, 0u);
    TypeRelationEvaluationSousItem L;
    X.Table<TXiRelationEvaluationSousItem>()->InitialiserContenu(L);
    L.GenreEvaluation = tGE_Evaluation;
    L.NumeroEvaluation = Evaluation;
    L.NumeroSousItem = N.SousItem;
    const Cardinal Lien = X.Table<TXiRelationEvaluationSousItem>()->Creer(L);
    ASSERT_NE(Lien, 0u);
    TypeRelationEvaluationEleve R;
    X.Table<TXiRelationEvaluationEleve>()->InitialiserContenu(R);
    R.NumeroRelationEvaluationSousItem = Lien;
    R.NumeroEleve = N.Martin;
    R.NumeroNiveauDAcquisition = Acquis;
    ASSERT_NE(X.Table<TXiRelationEvaluationEleve>()->Creer(R), 0u);
    Environnement.EcrireEtDecharger(Servie);
  }

  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_NE(Servie, nullptr);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const TNumeros N = Numeros(X);
  ASSERT_TRUE(N.Classe && N.Martin && N.Math && N.P3 && N.SousItem);
  auto& Classes = *X.Table<TXiRelationClassePilierDeCompetence>();
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, N.Math, N.P3), 0u);
  EXPECT_NE(Classes.GetNumeroRelation(N.Classe, X.Table<TXiPilierDeCompetence>()->GetPilierINFCOM(), N.P3), 0u);
  auto& Piliers = *X.Table<TXiRelationElevePilierDeCompetence>();
  ASSERT_EQ(Piliers.NombreArticles(), 1u);
  const TypeRelationElevePilierDeCompetence P = Piliers.Lire(Piliers.ListeNumeros()[0]);
  EXPECT_EQ(P.NumeroEleve, N.Martin);
  EXPECT_EQ(P.Observation, u"Solide");
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveCompetence>()->Lire(X.Table<TXiRelationEleveCompetence>()->ListeNumeros()[0]).NumeroIndividu,
            N.Prof);
  EXPECT_EQ(X.Table<TXiRelationEleveElementPilier>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEleveSousItem>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationSousItem>()->NombreArticles(), 1u);
  ASSERT_EQ(X.Table<TXiRelationEvaluationEleve>()->NombreArticles(), 1u);
  EXPECT_EQ(X.Table<TXiRelationEvaluationEleve>()->Lire(X.Table<TXiRelationEvaluationEleve>()->ListeNumeros()[0]).NumeroEleve,
            N.Martin);
  test::VerifierTablesStockees<TXiPalier, TXiPilierDeCompetence, TXiRelationPalierPilierDeCompetence,
                               TXiElementPilierDeCompetence, TXiCompetence, TXiSousItem,
                               TXiRelationClassePilierDeCompetence, TXiRelationElevePilierDeCompetence,
                               TXiRelationEleveCompetence, TXiRelationEleveElementPilier, TXiRelationEleveSousItem,
                               TXiRelationEvaluationSousItem, TXiRelationEvaluationEleve>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given an e-mail and an SMS template by their tables'
// checked creation (no service creates them yet), holds them once the program has served it, been
// stopped, started and stopped again; both tables are bound to their stored layouts.
TEST_F(Programme, ModeleDeMailGardeApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    auto& Mails = *AServie.GetBaseXiVlt()->Table<TXiMailType>();
    TypeMailTypeCP M;
    Mails.InitialiserContenu(M);
    M._Categorie = CategorieModeleMailVersEntier(CMM_FicheAbsences);
    M.Libelle = u"Absences du mois";
    M.Objet = u"Vos absences";
    M.Texte = u"Bonjour «Nom»";
    M._OptionsVisibilite = 36;
    ASSERT_NE(Mails.Creer(M), 0u);
    auto& SMS = *AServie.GetBaseXiVlt()->Table<TXiSMSType>();
    TypeSMSTypeCP S;
    SMS.InitialiserContenu(S);
    S._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
    S._Categorie = CategorieMessageVersEntier(CM_Rencontre);
    S.Libelle = u"Rendez-vous";
    S.Texte = u"Rendez-vous le «Date»";
    S._OptionsVisibilite = 45;
    ASSERT_NE(SMS.Creer(S), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  auto& Mails = *Servie->GetBaseXiVlt()->Table<TXiMailType>();
  const Cardinal N = Mails.NumeroDeCategorieEtLibelle(CMM_FicheAbsences, u"Absences du mois");
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Mails.Lire(N).Objet, u"Vos absences");
  EXPECT_EQ(Mails.Lire(N).Texte, u"Bonjour «Nom»");
  EXPECT_EQ(Mails.Lire(N)._OptionsVisibilite, 36u);
  auto& SMS = *Servie->GetBaseXiVlt()->Table<TXiSMSType>();
  const Cardinal NS = SMS.NumeroDeGenreEtLibelle(GIM_Responsable, u"Rendez-vous");
  ASSERT_NE(NS, 0u);
  EXPECT_EQ(SMS.Lire(NS)._Categorie, CM_Rencontre);
  EXPECT_EQ(SMS.Lire(NS).Texte, u"Rendez-vous le «Date»");
  EXPECT_EQ(SMS.Lire(NS)._OptionsVisibilite, 45u);
  test::VerifierTablesStockees<TXiMailType, TXiSMSType>(*Servie);
  Servie->Decharger();
}

// internships and meetings: a base made by the administration command receives, through the
// tables' checked creations (their services are not built), a session of the built-in kind "En
// entreprise" for class 6A with a stretch, a company's offer, an internship of the student from it
// with two date ranges, a tutor link, a teacher link and a follow-up entry (a free letter, on a
// built-in dossier subject), and a meeting session with a meeting of the student and the teacher,
// its subject and its guardian: all there once the program has served the base twice, each table
// bound.
TEST_F(Programme, StagesEtRencontresGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    test::AjouterClasseEtEleve(X);
    test::AjouterResponsableDEleve(AServie);
    Cardinal Prof = 0;
    GetServiceProfesseur(AServie.GetListeProxies())->Creer(u"Curie", u"Marie", Prof);
    ASSERT_NE(Prof, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    const Cardinal Classe = X.Table<TXiClasse>()->ChercherParNomExact(u"6A");
    const Cardinal EnEntreprise = X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
    ASSERT_NE(EnEntreprise, 0u);
    TypeEntreprise E;
    X.Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Lenoir SA";
    const Cardinal NE = X.Table<TXiEntreprise>()->Creer(E);
    TypeMaitreDeStage M;
    X.Table<TXiMaitreDeStage>()->InitialiserContenu(M);
    M.Nom = u"Durand";
    M.NumeroEntreprise = NE;
    M.NumeroAuthentifiant = test::CreerAuthentifiant(X, u"ADURAND", GAut_Dorvan, GConnex_MaitresStages);
    M.NumeroAuthentifiantENT = test::CreerAuthentifiant(X, u"ENTDURAND", GAut_ENT, GConnex_MaitresStages);
    const Cardinal Maitre = X.Table<TXiMaitreDeStage>()->Creer(M);
    const Cardinal Sujet = X.Table<TXiSujetDeStage>()->Creer({0, u"Vente"});
    TypeSessionDeStage S;
    X.Table<TXiSessionDeStage>()->InitialiserContenu(S);
    S.Libelle = u"Printemps";
    const Cardinal Session = X.Table<TXiSessionDeStage>()->Creer(S);
    ASSERT_NE(X.Table<TXiRelationSessionDeStageRessource>()->Creer({0, Session, TypeGenreRessource::Classe, Classe}), 0u);
    ASSERT_NE(X.Table<TXiDatesSession>()->Creer({0, Session, 46000, 46030}), 0u);
    const Cardinal Offre = X.Table<TXiOffreDeStage>()->Creer({0, NE, EnEntreprise, Sujet, u"Vitrines", u"", 2});
    TypeStage T{};
    T.NumeroEleve = Eleve;
    T.NumeroSessionDeStage = Session;
    T.NumeroOffreDeStage = Offre;
    T.NumeroEntreprise = NE;
    T.NumeroSujetDeStage = Sujet;
    T.Etat = ST_EnCours;
    const Cardinal Stage = X.Table<TXiStage>()->Creer(T);
    ASSERT_NE(Stage, 0u);
    for (const TDateTime Debut : {46000.0, 46020.0}) ASSERT_NE(X.Table<TXiDatesStage>()->Creer({0, Stage, Debut, Debut + 4}), 0u);
    ASSERT_NE(X.Table<TXiRelationStageMaitreDeStage>()->Creer({0, Stage, Maitre, u"Bien", 1}), 0u);
    ASSERT_NE(X.Table<TXiRelationStageProfesseur>()->Creer({0, Stage, Prof, 1, u"Sérieux"}), 0u);
    const TCardinalDynArray Objets = X.Table<TXiObjetDossier>()->ListeNumeros();
    ASSERT_FALSE(Objets.empty());
    TypeSuiviStage SU;
    X.Table<TXiSuiviStage>()->InitialiserContenu(SU);
    SU.NumeroStage = Stage;
    SU.NumeroObjetDossier = Objets.front();
    SU.Date = 46001;
    SU.Commentaire = u"Visite";
    SU.NumeroLettreType = 0xFFFFFFFF;
    ASSERT_NE(X.Table<TXiSuiviStage>()->Creer(SU), 0u);
    TypeSessionRencontre SR;
    X.Table<TXiSessionRencontre>()->InitialiserContenu(SR);
    SR.Libelle = u"Réunion de juin";
    SR.Jour = 46100;
    SR.NumeroPeriodeCalendrier = X.Table<TXiPeriodeCalendrier>()->ListeNumeros().front();
    const Cardinal NS = X.Table<TXiSessionRencontre>()->Creer(SR);
    TypeRencontre R;
    X.Table<TXiRencontre>()->InitialiserContenu(R);
    R.NumeroSessionRencontre = NS;
    R.NumeroEleve = Eleve;
    R.NumeroClasse = Classe;
    R.NumeroProfesseur = Prof;
    const Cardinal NR = X.Table<TXiRencontre>()->Creer(R);
    ASSERT_NE(NR, 0u);
    TypeMatiere Ma;
    X.Table<TXiMatiere>()->InitialiserContenu(Ma);
    Ma.Code = u"FRA";
    Ma.Libelle = u"Français";
    ASSERT_NE(X.Table<TXiRelationRencontreMatiere>()->Creer({0, NR, X.Table<TXiMatiere>()->Creer(Ma), 0}), 0u);
    ASSERT_NE(X.Table<TXiRelationRencontreResponsable>()->Creer(
                  {0, NR, X.Table<TXiResponsable>()->ListeNumerosParIdent().front()}),
              0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const auto& Stages = *X.Table<TXiStage>();
  ASSERT_EQ(Stages.NombreArticles(), 1);
  const Cardinal Stage = Stages.ListeNumeros().front();
  const TypeStage T = Stages.Lire(Stage);
  EXPECT_EQ(T.Etat, ST_EnCours);
  EXPECT_EQ(X.Table<TXiOffreDeStage>()->Lire(T.NumeroOffreDeStage).SujetDetaille, u"Vitrines");
  const TypeSessionDeStage S = X.Table<TXiSessionDeStage>()->Lire(T.NumeroSessionDeStage);
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->Lire(S.NumeroTypeDeStage).Libelle, u"En entreprise");
  EXPECT_EQ(X.Table<TXiTypeDeStage>()->NumeroTypeParDefaut(), S.NumeroTypeDeStage);
  TCardinalDynArray Classes;
  X.Table<TXiRelationSessionDeStageRessource>()->GetListeRessourcesDeGenre(T.NumeroSessionDeStage,
                                                                        TypeGenreRessource::Classe, Classes);
  EXPECT_EQ(Classes, TCardinalDynArray{X.Table<TXiClasse>()->ChercherParNomExact(u"6A")});
  EXPECT_EQ(X.Table<TXiDatesSession>()->GetListeDatesDeSession(T.NumeroSessionDeStage).size(), 1u);
  const TCardinalDynArray Dates = X.Table<TXiDatesStage>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Dates.size(), 2u);
  EXPECT_EQ(X.Table<TXiDatesStage>()->Lire(Dates[1]).DateDebut, 46020);
  EXPECT_EQ(X.Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(Stage).size(), 1u);
  const TCardinalDynArray Profs = X.Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(Stage);
  ASSERT_EQ(Profs.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationStageProfesseur>()->Lire(Profs[0]).Appreciation, u"Sérieux");
  const auto& Suivis = *X.Table<TXiSuiviStage>();
  ASSERT_EQ(Suivis.NombreArticles(), 1);
  const TypeSuiviStage SU = Suivis.Lire(Suivis.ListeNumeros().front());
  EXPECT_EQ(SU.NumeroStage, Stage);
  EXPECT_EQ(SU.Commentaire, u"Visite");
  EXPECT_EQ(SU.NumeroLettreType, 0xFFFFFFFFu);
  const auto& Rencontres = *X.Table<TXiRencontre>();
  ASSERT_EQ(Rencontres.NombreArticles(), 1);
  const Cardinal NR = Rencontres.ListeNumeros().front();
  EXPECT_EQ(X.Table<TXiSessionRencontre>()->Lire(Rencontres.Lire(NR).NumeroSessionRencontre).Libelle, u"Réunion de juin");
  EXPECT_EQ(X.Table<TXiRelationRencontreMatiere>()->NombreArticles(), 1);
  EXPECT_EQ(X.Table<TXiRelationRencontreResponsable>()->GetListeRelationsDeRencontre(NR).size(), 1u);
  test::VerifierTablesStockees<TXiSujetDeStage, TXiTypeDeStage, TXiOffreDeStage, TXiSessionDeStage, TXiDatesSession,
                               TXiRelationSessionDeStageRessource, TXiStage, TXiDatesStage, TXiSuiviStage,
                               TXiRelationStageMaitreDeStage, TXiRelationStageProfesseur, TXiSessionRencontre,
                               TXiRencontre, TXiRelationRencontreMatiere, TXiRelationRencontreResponsable>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given while the server is stopped a student's diploma
// record with a head teacher's opinion, an ECTS credit, a council session with a council (its
// course), the council's president, a council and a participant unavailability, an hour and a
// hindering lesson (through the tables' checked creations, the services being not built): all are
// there once the program has served the base twice, beside the built-in natures, sectors and
// exams' papers, and their tables are bound.
TEST_F(Programme, DiplomeCreditEtConseilsGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    TypeService S = ServiceDAnglaisEn6A(AServie);
    const Cardinal Service = X.Table<TXiService>()->Creer(S);
    ASSERT_NE(Service, 0u);
    const Cardinal Eleve = test::TableEleves(X)->ListeNumeros().front();
    const Cardinal Periode = X.Table<TXiPeriodeNotation>()->ListeNumeros().front();
    TypePalier P{};
    P.Code = u"P3";
    P.Libelle = u"Palier 3";
    P.Ordre = 3;
    const Cardinal Palier = X.Table<TXiPalier>()->Creer(P);
    TypeAvisChefDEtablissement A;
    X.Table<TXiAvisChefDEtablissement>()->InitialiserContenu(A);
    A.Libelle = u"Très favorable, sans réserve";
    const Cardinal Avis = X.Table<TXiAvisChefDEtablissement>()->Creer(A);
    TypeInfosBrevetEleve I;
    X.Table<TXiInfosBrevetEleve>()->InitialiserContenu(I);
    I.NumeroEleve = Eleve;
    I.NumeroPalier = Palier;
    I.NumeroAvisChefDEtablissement = Avis;
    I.DateAttestationSocle = 46000;
    ASSERT_NE(X.Table<TXiInfosBrevetEleve>()->Creer(I), 0u);
    TypeRelationPeriodeNotationService L;
    X.Table<TXiRelationPeriodeNotationService>()->InitialiserContenu(L);
    L.NumeroService = Service;
    L.NumeroPeriodeNotation = Periode;
    const Cardinal Lien = X.Table<TXiRelationPeriodeNotationService>()->Creer(L);
    ASSERT_NE(X.Table<TXiECTSEleve>()->Creer({0, Eleve, Lien, 5}), 0u);

    TypeSessionConseil Se;
    X.Table<TXiSessionConseil>()->InitialiserContenu(Se);
    Se.Libelle = u"Conseils du 1er trimestre";
    Se.DateDebut = 46010;
    Se.DateFin = 46014;
    Se.NumeroPeriodeNotation = Periode;
    Se.NbMaxConseils = 8;
    const Cardinal Session = X.Table<TXiSessionConseil>()->Creer(Se);
    ASSERT_NE(Session, 0u);
    TypeCours C;
    X.Table<TXiCours>()->InitialiserContenu(C);
    C.DomaineCours.InclureIntervalle(1, 30);
    const Cardinal CoursConseil = X.Table<TXiCours>()->Creer(C);
    const Cardinal CoursGenant = X.Table<TXiCours>()->Creer(C);
    TypeConseilDeClasse Co;
    X.Table<TXiConseilDeClasse>()->InitialiserContenu(Co);
    Co.NumeroSession = Session;
    Co.NumeroCours = CoursConseil;
    Co.CouleurConseil = 0x00C0FF;
    const Cardinal Conseil = X.Table<TXiConseilDeClasse>()->Creer(Co);
    ASSERT_NE(Conseil, 0u);
    Cardinal President = 0;
    GetServicePersonnel(AServie.GetListeProxies())->Creer(u"Dupont", u"Anne", President);
    ASSERT_NE(President, 0u);
    ASSERT_NE(X.Table<TXiConvocationConseil>()->Creer({0, Conseil, GCC_President, President, true}), 0u);
    ASSERT_NE(X.Table<TXiIndisponibiliteConseil>()->Creer({0, Conseil, 4, 6}), 0u);
    ASSERT_NE(X.Table<TXiIndisponibiliteParticipantConseil>()->Creer({0, Session, 2, 3, PC_Personnel, President}), 0u);
    TypeHoraireSession H;
    X.Table<TXiHoraireSession>()->InitialiserContenu(H);
    H.NumeroSession = Session;
    H.PlaceDansJour = 1;
    H.PositionPlage = H_Debut;
    H.Horaire = 0.75;
    H.AffichageHeure = {true, true};
    ASSERT_NE(X.Table<TXiHoraireSession>()->Creer(H), 0u);
    ASSERT_NE(X.Table<TXiCoursGenantSession>()->Creer({0, Session, CoursGenant, pcgNonObligatoire}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  auto& Infos = *X.Table<TXiInfosBrevetEleve>();
  ASSERT_EQ(Infos.NombreArticles(), 1u);
  const TypeInfosBrevetEleve I = Infos.Lire(Infos.ListeNumeros()[0]);
  EXPECT_EQ(I.NumeroPalier, X.Table<TXiPalier>()->GetNumeroPalierP3());
  EXPECT_EQ(I.NumeroAvisChefDEtablissement,
            X.Table<TXiAvisChefDEtablissement>()->GetNumeroAvisDeLibelle(u"Très favorable, sans réserve"));
  // The opinion is found again once the head teacher's opinions have their own stored layout.
  if (X.Table<TXiAvisChefDEtablissement>()->NombreArticles() != 0) EXPECT_NE(I.NumeroAvisChefDEtablissement, 0u);
  EXPECT_EQ(I.DateAttestationSocle, 46000);
  auto& Credits = *X.Table<TXiECTSEleve>();
  ASSERT_EQ(Credits.NombreArticles(), 1u);
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NbECTS, 5);
  EXPECT_EQ(Credits.Lire(Credits.ListeNumeros()[0]).NumeroEleve, I.NumeroEleve);
  const Cardinal Session = X.Table<TXiSessionConseil>()->GetNumeroSessionDeLibelle(u"Conseils du 1er trimestre");
  ASSERT_NE(Session, 0u);
  EXPECT_EQ(X.Table<TXiSessionConseil>()->Lire(Session).NbMaxConseils, 8u);
  auto& Conseils = *X.Table<TXiConseilDeClasse>();
  ASSERT_EQ(Conseils.NombreArticles(), 1u);
  const Cardinal Conseil = Conseils.ListeNumeros()[0];
  const TypeConseilDeClasse Co = Conseils.Lire(Conseil);
  EXPECT_EQ(Co.NumeroSession, Session);
  EXPECT_EQ(Conseils.GetNumeroConseilDeCours(Co.NumeroCours), Conseil);
  EXPECT_EQ(Co.CouleurConseil, 0x00C0FFu);
  auto& Convocations = *X.Table<TXiConvocationConseil>();
  ASSERT_EQ(Convocations.NombreArticles(), 1u);
  const TypeConvocationConseil V = Convocations.Lire(Convocations.ListeNumeros()[0]);
  EXPECT_EQ(V.GenreConvoque, GCC_President);
  EXPECT_EQ(X.Table<TXiPersonnel>()->Lire(V.NumeroConvoque).Nom, u"Dupont");
  EXPECT_EQ(X.Table<TXiIndisponibiliteConseil>()->GetListeIndisponibilitesDeConseil(Conseil).size(), 1u);
  auto& Participants = *X.Table<TXiIndisponibiliteParticipantConseil>();
  ASSERT_EQ(Participants.NombreArticles(), 1u);
  EXPECT_EQ(Participants.Lire(Participants.ListeNumeros()[0]).NumeroParticipant, V.NumeroConvoque);
  auto& Horaires = *X.Table<TXiHoraireSession>();
  ASSERT_EQ(Horaires.NombreArticles(), 1u);
  EXPECT_EQ(Horaires.Lire(Horaires.ListeNumeros()[0]).Horaire, 0.75);
  const TCardinalDynArray Genants = X.Table<TXiCoursGenantSession>()->GetListeCoursGenantsDeSession(Session);
  ASSERT_EQ(Genants.size(), 1u);
  EXPECT_EQ(X.Table<TXiCoursGenantSession>()->Lire(Genants[0]).Priorite, pcgNonObligatoire);
  // The built-in natures, example sectors and exams' papers, made once.
  EXPECT_EQ(X.Table<TXiNature>()->NombreArticles(), 5u);
  EXPECT_EQ(X.Table<TXiSecteurDActivite>()->NombreArticles(), 5u);
  EXPECT_GT(X.Table<TXiRelationExamenScolaireMetaMatiere>()->NombreArticles(), 20u);
  test::VerifierTablesStockees<TXiInfosBrevetEleve, TXiECTSEleve, TXiSessionConseil, TXiConseilDeClasse,
                               TXiConvocationConseil, TXiIndisponibiliteConseil, TXiIndisponibiliteParticipantConseil,
                               TXiHoraireSession, TXiCoursGenantSession, TXiRelationExamenScolaireMetaMatiere,
                               TXiNature, TXiSecteurDActivite>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given through the tables' checked creations an
// orientation with a speciality offered with an option by an establishment, the orientation's link
// to a level (without nature: the natures have no stored layout yet), a student's wish with its
// comment and zone, and a grid model of the school's own, holds them after the program has served
// it twice, beside its built-in opinions and models once each; every table of theirs is bound to
// its stored layout.
TEST_F(Programme, OrientationsEtVoeuxGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    test::AjouterClasseEtEleve(*AServie.GetBaseXiVlt());
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    const Cardinal Orientation = X.Table<TXiOrientation>()->Creer({0, u"2nde professionnelle", CycleCourt});
    ASSERT_NE(Orientation, 0u);
    TypeSpecialite S;
    X.Table<TXiSpecialite>()->InitialiserContenu(S);
    S.Libelle = u"Métiers de la relation client";
    S.NumeroOrientation = Orientation;
    S.CodeSpecialite = u"MRC";
    const Cardinal Specialite = X.Table<TXiSpecialite>()->Creer(S);
    ASSERT_NE(Specialite, 0u);
    const Cardinal Option = X.Table<TXiOption>()->Creer({0, u"Accueil", u"Vente", u""});
    const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->Creer({0, Specialite, Option});
    const Cardinal Etablissement = X.Table<TXiEtablissement>()->ListeNumerosParIdent().front();
    ASSERT_NE(X.Table<TXiRelationOptionEtablissement>()->Creer({0, Offre, Etablissement}), 0u);
    ASSERT_NE(X.Table<TXiRelationOrientationEtablissement>()->Creer({0, Orientation, Etablissement}), 0u);
    const Cardinal Sixieme = X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième");
    ASSERT_NE(X.Table<TXiRelationOrientationNiveau>()->Creer({0, Sixieme, Orientation, 0}), 0u);
    TypeZone Z;
    X.Table<TXiZone>()->InitialiserContenu(Z);
    Z.Libelle = u"Bassin nord";
    TypeOrientationEleve V;
    X.Table<TXiOrientationEleve>()->InitialiserContenu(V);
    V.NumeroEleve = test::TableEleves(X)->ListeNumerosParIdent().front();
    V.GenreOrientation = CO_DemandeFamilleT2;
    V.Ordre = 1;
    V.NumeroOrientation = Orientation;
    V.NumeroSpecialite = Specialite;
    V.NumeroOption = Option;
    V.Commentaire = u"Premier vœu";
    V.NumeroZone = X.Table<TXiZone>()->Creer(Z);
    V.AvisConseil = AVO_Favorable;
    ASSERT_NE(X.Table<TXiOrientationEleve>()->Creer(V), 0u);
    TypeModeleOrientation M;
    X.Table<TXiModeleOrientation>()->InitialiserContenu(M);
    M.Libelle = u"Ma grille";
    M.TabVisibleCol[ColStatOrientationClasseSexe] = false;
    ASSERT_NE(X.Table<TXiModeleOrientation>()->Creer(M), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  const Cardinal Orientation = X.Table<TXiOrientation>()->GetNumeroParLibelle(u"2nde professionnelle");
  ASSERT_NE(Orientation, 0u);
  EXPECT_EQ(X.Table<TXiOrientation>()->Lire(Orientation).Cycle, CycleCourt);
  const Cardinal Specialite =
      X.Table<TXiSpecialite>()->GetNumeroParOrientationEtLibelle(Orientation, u"Métiers de la relation client");
  ASSERT_NE(Specialite, 0u);
  EXPECT_EQ(X.Table<TXiSpecialite>()->Lire(Specialite).CodeSpecialite, u"MRC");
  const Cardinal Option = X.Table<TXiOption>()->GetNumeroParOptions(u"Accueil", u"Vente", u"");
  const Cardinal Offre = X.Table<TXiRelationSpecialiteOption>()->GetNumeroRelation(Specialite, Option);
  ASSERT_NE(Offre, 0u);
  EXPECT_EQ(X.Table<TXiRelationOptionEtablissement>()->OffresDeRelation(Offre).size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationEtablissement>()->NumerosRelationsDOrientation(Orientation).size(), 1u);
  const auto Niveaux = X.Table<TXiRelationOrientationNiveau>()->GetListeNumerosParOrientation(Orientation);
  ASSERT_EQ(Niveaux.size(), 1u);
  EXPECT_EQ(X.Table<TXiRelationOrientationNiveau>()->Lire(Niveaux[0]).NumeroNiveau,
            X.Table<TXiNiveau>()->ChercherParLibelle(u"Sixième"));
  auto& Voeux = *X.Table<TXiOrientationEleve>();
  ASSERT_EQ(Voeux.NombreArticles(), 1);
  const TypeOrientationEleve V = Voeux.Lire(Voeux.ListeNumerosParIdent().front());
  EXPECT_EQ(V.GenreOrientation, CO_DemandeFamilleT2);
  EXPECT_EQ(V.NumeroSpecialite, Specialite);
  EXPECT_EQ(V.Commentaire, u"Premier vœu");
  EXPECT_EQ(X.Table<TXiZone>()->Lire(V.NumeroZone).Libelle, u"Bassin nord");
  EXPECT_EQ(V.AvisConseil, AVO_Favorable);
  EXPECT_EQ(X.Table<TXiAvisOrientation>()->NombreArticles(), 6);
  EXPECT_EQ(X.Table<TXiAvisChefDEtablissement>()->NombreArticles(), 5);
  auto& Modeles = *X.Table<TXiModeleOrientation>();
  EXPECT_EQ(Modeles.NombreArticles(), 4);
  TypeModeleOrientation Cle{};
  Cle.Libelle = u"Ma grille";
  const Cardinal Mien = Modeles.NumeroDeCle(Modeles.FIndexLibelle, Cle);
  ASSERT_NE(Mien, 0u);
  EXPECT_FALSE(Modeles.Lire(Mien).TabVisibleCol[ColStatOrientationClasseSexe]);
  EXPECT_NE(Modeles.NumeroDOrigine(OCMO_Pre_CSP), 0u);
  test::VerifierTablesStockees<TXiOrientation, TXiSpecialite, TXiRelationSpecialiteOption, TXiRelationOrientationNiveau,
                               TXiRelationOrientationEtablissement, TXiRelationSpecialiteEtablissement,
                               TXiRelationOptionEtablissement, TXiOrientationEleve, TXiCommentaireOrientation,
                               TXiAvisOrientation, TXiAvisChefDEtablissement, TXiModeleOrientation>(*Servie);
  Servie->Decharger();
}

// A base made by the administration command, given a sent letter, a sent SMS, a contact medium
// and a communication naming both by their tables' checked creation (no service creates them over
// the network yet), holds them once the program has served it, been stopped, started and stopped
// again, beside the twelve built-in media; the tables are bound to their stored layouts.
TEST_F(Programme, MessagesEnvoyesGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TypeLettreEnvoyeeCP L{};
    L._GenreDestinataire = GenreIndividuMessageVersEntier(GIM_Responsable);
    L.NomDestinataire = u"DUPONT Anne";
    L.DateEnvoi = 45001.5;
    L.LibelleLettreType = u"Convocation";
    const Cardinal Lettre = AServie.GetBaseXiVlt()->Table<TXiLettreEnvoyee>()->Creer(L);
    ASSERT_NE(Lettre, 0u);
    TypeSMSEnvoyeCP S{};
    S.VTSMID = u"GW-42";
    S.NomDestinataire = u"DUPONT Anne";
    S.TelDestinataire = u"0600000000";
    S.Texte = u"Absente ce matin";
    S.Cout = 0.07;
    ASSERT_NE(AServie.GetBaseXiVlt()->Table<TXiSMSEnvoye>()->Creer(S), 0u);
    TypeMedia M{};
    M.Code = u"Vis";
    M.Libelle = u"Visite à domicile";
    const Cardinal Media = AServie.GetBaseXiVlt()->Table<TXiMedia>()->Creer(M);
    ASSERT_NE(Media, 0u);
    Cardinal Eleve = 0;
    GetServiceEleve(AServie.GetListeProxies())->Creer(u"Dupont", u"Léa", 42000, Eleve);
    TypeCommunication C{};
    C.NumeroEleve = Eleve;
    C.Date = 45002.25;
    C.NumeroMedia = Media;
    C.NumeroLettreEnvoyee = Lettre;
    C.Interlocuteur = u"Mme Dupont";
    ASSERT_NE(AServie.GetBaseXiVlt()->Table<TXiCommunication>()->Creer(C), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  const auto& Lettres = *Servie->GetBaseXiVlt()->Table<TXiLettreEnvoyee>();
  const TCardinalDynArray NL = Lettres.ListeNumerosParIdent();
  ASSERT_EQ(NL.size(), 1u);
  EXPECT_EQ(Lettres.Lire(NL[0]).NomDestinataire, u"DUPONT Anne");
  EXPECT_EQ(Lettres.Lire(NL[0]).LibelleLettreType, u"Convocation");
  const auto& SMS = *Servie->GetBaseXiVlt()->Table<TXiSMSEnvoye>();
  const TCardinalDynArray NS = SMS.ListeNumerosParIdent();
  ASSERT_EQ(NS.size(), 1u);
  EXPECT_EQ(SMS.Lire(NS[0]).VTSMID, u"GW-42");
  EXPECT_EQ(SMS.Lire(NS[0]).Texte, u"Absente ce matin");
  EXPECT_DOUBLE_EQ(SMS.Lire(NS[0]).Cout, 0.07);
  const auto& Medias = *Servie->GetBaseXiVlt()->Table<TXiMedia>();
  EXPECT_EQ(Medias.NombreArticles(), 13);
  const Cardinal NM = Medias.NumeroDeLibelleEtEnvoi(u"Visite à domicile", false);
  ASSERT_NE(NM, 0u);
  EXPECT_EQ(Medias.Lire(NM).Code, u"Vis");
  const auto& Communications = *Servie->GetBaseXiVlt()->Table<TXiCommunication>();
  const TCardinalDynArray NC = Communications.ListeNumerosParIdent();
  ASSERT_EQ(NC.size(), 1u);
  EXPECT_EQ(Communications.Lire(NC[0]).Interlocuteur, u"Mme Dupont");
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroMedia, NM);
  EXPECT_EQ(Communications.Lire(NC[0]).NumeroLettreEnvoyee, NL[0]);
  test::VerifierTablesStockees<TXiLettreEnvoyee, TXiSMSEnvoye, TXiMedia, TXiCommunication>(*Servie);
  Servie->Decharger();
}

// A punishment with its execution and postponement, a sanction, a dossier with two elements, an
// actor, a place and a subject, made by the server's code on a base made by the administration
// command, are there once the program has served the base twice and it is opened again, beside
// the built-in natures, actors, places and subjects made once; every slot of these tables is bound.
TEST_F(Programme, PunitionsSanctionsEtDossiersGardesApresRedemarrage) {
  const fs::path Base = BaseCreeeParLaCommande([](TVltNetBaseServeur& AServie) {
    TListeProxiesServicesInvocables* Liste = AServie.GetListeProxies();
    TBaseXiVlt& X = *AServie.GetBaseXiVlt();
    Cardinal Eleve = 0;
    GetServiceEleve(Liste)->Creer(u"Petit", u"Paul", 42000, Eleve);
    const Cardinal Retenue = X.Table<TXiNaturePunition>()->ChercherParOrigine(OCNP_Pre_Retenue);
    auto& Objets = *X.Table<TXiObjetDossier>();
    const Cardinal Objet = Objets.Creer({0, OCOD_Utilisateur, CD_Comportement, u"Bavardage", false, 0x00FF00});
    auto& Lieux = *X.Table<TXiLieuDossier>();
    const Cardinal Lieu = Lieux.Creer({0, OCLD_Utilisateur, LD_VieScolaire, u"Préau"});
    const Cardinal Acteur = X.Table<TXiActeurDossier>()->Creer({0, OCAD_Utilisateur, u"Le surveillant"});
    TypePunition P;
    X.Table<TXiPunition>()->InitialiserContenu(P);
    P.NumeroEleve = Eleve;
    P.NumeroNaturePunition = Retenue;
    P.NumeroObjetDossier = Objet;
    P.DateDemande = 46000.5;
    P.Circonstance = u"En étude";
    const Cardinal Punition = X.Table<TXiPunition>()->Creer(P);
    TypeReportPunition R;
    X.Table<TXiReportPunition>()->InitialiserContenu(R);
    R.DateReport = 46010;
    R.NumeroLieuDossier = Lieu;
    const Cardinal Report = X.Table<TXiReportPunition>()->Creer(R);
    TypeProgrammationPunition E;
    X.Table<TXiProgrammationPunition>()->InitialiserContenu(E);
    E.NumeroPunition = Punition;
    E.DateExecution = 46005;
    E.DureeExecution = TypeDuree{0.125};
    E.Etat = EP_Effectuee;
    E.NumeroReportPunition = Report;
    ASSERT_NE(X.Table<TXiProgrammationPunition>()->Creer(E), 0u);
    auto& NaturesS = *X.Table<TXiNatureSanction>();
    TypeSanction S;
    X.Table<TXiSanction>()->InitialiserContenu(S);
    S.NumeroEleve = Eleve;
    S.NumeroObjetDossier = Objet;
    S.NumeroNatureSanction = ArticleDOrigine(NaturesS, NaturesS.FIndexOrigine, OCNS_Pre_Avertissement);
    S.Commentaire = u"Premier avertissement";
    S.Duree = 2;
    S.GenreDuree = DS_Semaine;
    const Cardinal Sanction = X.Table<TXiSanction>()->Creer(S);
    TypeDossier D;
    X.Table<TXiDossier>()->InitialiserContenu(D);
    D.NumeroEleve = Eleve;
    D.NumeroObjetDossier = Objet;
    D.NumeroLieuDossier = Lieu;
    D.NumeroTemoin = Acteur;
    D.Commentaire = u"Incident";
    const Cardinal Dossier = X.Table<TXiDossier>()->Creer(D);
    auto& Elements = *X.Table<TXiElementDossier>();
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Punition, Punition, true}), 0u);
    ASSERT_NE(Elements.Creer({0, Dossier, GE_Sanction, Sanction, false}), 0u);
  });
  test::TEnvironnementBasesServeur Environnement;
  TVltNetBaseServeur* Servie = ServieDeuxFoisPuisRouverte(Base, GOF_LectureSeule, Environnement);
  ASSERT_TRUE(Servie);
  TBaseXiVlt& X = *Servie->GetBaseXiVlt();
  EXPECT_EQ(X.Table<TXiNaturePunition>()->NombreArticles(), 4u);
  EXPECT_EQ(X.Table<TXiNatureSanction>()->NombreArticles(), 6u);
  EXPECT_EQ(X.Table<TXiActeurDossier>()->NombreArticles(), 3u + 1);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->NombreArticles(), 9u + 1);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->NombreArticles(), 19u + 1);
  EXPECT_NE(X.Table<TXiObjetDossier>()->NumeroEnvoiCourrier(), 0u);
  const Cardinal Eleve = test::ChercherEleveParNomPrenomNaissance(X, u"Petit", u"Paul", 42000);
  ASSERT_NE(Eleve, 0u);
  const auto& Punitions = *X.Table<TXiPunition>();
  ASSERT_EQ(Punitions.NombreArticles(), 1u);
  const Cardinal Punition = Punitions.ListeNumeros()[0];
  const TypePunition P = Punitions.Lire(Punition);
  EXPECT_EQ(P.NumeroEleve, Eleve);
  EXPECT_EQ(P.Circonstance, u"En étude");
  EXPECT_EQ(X.Table<TXiNaturePunition>()->Lire(P.NumeroNaturePunition).OrigineCreation, OCNP_Pre_Retenue);
  EXPECT_EQ(X.Table<TXiObjetDossier>()->Lire(P.NumeroObjetDossier).Libelle, u"Bavardage");
  const auto& Executions = *X.Table<TXiProgrammationPunition>();
  const TCardinalDynArray DeLaPunition = Executions.GetListeProgrammationsDePunition(Punition);
  ASSERT_EQ(DeLaPunition.size(), 1u);
  const TypeProgrammationPunition E = Executions.Lire(DeLaPunition[0]);
  EXPECT_EQ(E.Etat, EP_Effectuee);
  EXPECT_EQ(E.DureeExecution.FValeur, 0.125);
  ASSERT_NE(E.NumeroReportPunition, 0u);
  const TypeReportPunition R = X.Table<TXiReportPunition>()->Lire(E.NumeroReportPunition);
  EXPECT_EQ(R.DateReport, 46010);
  EXPECT_EQ(X.Table<TXiLieuDossier>()->Lire(R.NumeroLieuDossier).Nom, u"Préau");
  const auto& Sanctions = *X.Table<TXiSanction>();
  const TCardinalDynArray DeLEleve = Sanctions.GetListeSanctionsDEleve(Eleve);
  ASSERT_EQ(DeLEleve.size(), 1u);
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).Commentaire, u"Premier avertissement");
  EXPECT_EQ(Sanctions.Lire(DeLEleve[0]).GenreDuree, DS_Semaine);
  const TCardinalDynArray Dossiers = X.Table<TXiDossier>()->GetListeDossiersDEleve(Eleve);
  ASSERT_EQ(Dossiers.size(), 1u);
  const TypeDossier D = X.Table<TXiDossier>()->Lire(Dossiers[0]);
  EXPECT_EQ(D.Commentaire, u"Incident");
  EXPECT_EQ(X.Table<TXiActeurDossier>()->Lire(D.NumeroTemoin).Nom, u"Le surveillant");
  const auto& Elements = *X.Table<TXiElementDossier>();
  const TCardinalDynArray DuDossier = Elements.GetListeElementsDeDossier(Dossiers[0]);
  ASSERT_EQ(DuDossier.size(), 2u);
  EXPECT_EQ(Elements.GetListeElementsDe(Punition, GE_Punition).size(), 1u);
  EXPECT_EQ(Elements.GetListeElementsDe(DeLEleve[0], GE_Sanction).size(), 1u);
  test::VerifierTablesStockees<TXiPunition, TXiProgrammationPunition, TXiReportPunition, TXiSanction,
                               TXiNaturePunition, TXiNatureSanction, TXiDossier, TXiElementDossier,
                               TXiActeurDossier, TXiLieuDossier, TXiObjetDossier>(*Servie);
  Servie->Decharger();
}

}  // namespace
}  // namespace qv
