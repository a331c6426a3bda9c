// The built program, started as a child process in a folder of its own: the fixture and helpers
// its tests share.
#pragma once

#include "school/tables/assessment/TableDor_Specialite.h"
#include "school/tables/people/TableDor_RelationSpecialiteOption.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationNiveau.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/assessment/TableDor_ModeleOrientation.h"
#include "school/tables/assessment/TableDor_CommentaireOrientation.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include <gtest/gtest.h>

#include "tests/support/core/systeme/PortsEssai.h"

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
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/program/AideBasesServeur.h"
#include "tests/support/server/ClientEssaiServeur.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"
#include "admin/AdministrationHttpVeltracServeur.h"
#include "admin/served/AdminPublication.h"
#include "program/Modules.h"
#include "admin/served/OptionsApplication.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/ordres/Initialisation.h"
#include "server/ServiceBasePubliee.h"
#include "school/services/core/ServiceAnnulationCoursDirect.interface.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/timetable/ServiceAnnulationCours.interface.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/communication/TableDor_MailType.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "school/tables/communication/TableDor_Media.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
// internships and meetings
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"
#include "school/tables/life/TableDor_ControleDemiPension.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/people/I_ServiceDossierMedical.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/lists/I_ServiceLibelleCours.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/I_ServicePeriodeNotation.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/lists/ServiceInfoMedicale.interface.h"
#include "school/services/life/ServicePassageInfirmerie.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/timetable/I_ServiceRelationAssouplissementMatiereRessource.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/timetable/I_ServiceDisponibilite.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_ContrainteMatiereClasse.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_PrefsOptim.h"
#include "school/tables/timetable/TableDor_PrioriteRessourceGroupeDeSalles.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/ServiceModeleTravailAFaire.interface.h"
#include "school/services/core/ServiceProgression.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/lists/ServiceNiveau.interface.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/teaching/TableDor_RelationNiveauMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/teaching/TableDor_SurMatiere.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServiceJourFerie.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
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
#include "school/tables/assessment/TableDor_Nature.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/core/ServiceService.interface.h"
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
#include "school/tables/assessment/TableDor_RelationClassePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/assessment/TableDor_RelationEvaluationEleve.h"
#include "school/tables/assessment/TableDor_RelationEvaluationSousItem.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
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
#include "school/tables/parameters/OrigineCreation.h"

extern char** environ;

namespace qv {
namespace {

namespace fs = std::filesystem;

// The commands appended to the base file name that table (with the teacher, his level links).
inline bool ContientTable(const std::vector<std::string>& ATables, const std::string& ATable) {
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
    // An abstract socket ("@" for systemd): a path under the scratch folder may be longer than
    // a socket's address allows.
    static int GNumero = 0;
    FNotification = "@quorvale-essai-" + std::to_string(::getpid()) + "-" + std::to_string(++GNumero);
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::memcpy(A.sun_path + 1, FNotification.data() + 1, FNotification.size() - 1);
    ASSERT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&A),
                     static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + FNotification.size())),
              0)
        << FNotification;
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
    // A variable of FEnvironnementEnPlus replaces the one of that name the program would get.
    const auto Remplacee = [this](const std::string& AVariable) {
      const std::string Nom = AVariable.substr(0, AVariable.find('=') + 1);
      return std::any_of(FEnvironnementEnPlus.begin(), FEnvironnementEnPlus.end(),
                         [&Nom](const std::string& V) { return V.rfind(Nom, 0) == 0; });
    };
    // The folders handed to the program: the test's, or those of the copied base's model.
    const fs::path& Dossier = FRacineLancement.empty() ? Racine() : FRacineLancement;
    std::vector<std::string> Env;
    for (char** E = environ; *E; ++E) {
      const std::string V = *E;
      if (V.rfind("QV_", 0) == 0 || V.rfind("NOTIFY_SOCKET=", 0) == 0 || V.rfind("XDG_", 0) == 0 || Remplacee(V)) continue;
      if (!FPrechargement.empty() && V.rfind("LD_PRELOAD=", 0) == 0) continue;
      Env.push_back(V);
    }
    if (!FPrechargement.empty()) {
      Env.push_back("LD_PRELOAD=" + FPrechargement);
      Env.push_back("QV_FICHIER_SYNCHRONISATIONS=" + (Dossier / "synchronisations.txt").string());
    }
    for (const auto& [N, D] : {std::pair{"QV_DOSSIER_CONFIG=", "config"}, {"QV_DOSSIER_VERROUS=", "verrous"},
                               {"QV_DOSSIER_SYSTEMD=", "systemd"}, {"QV_DOSSIER_OPTIONS=", "options"},
                               {"QV_DOSSIER_PARTAGE=", "partage"},
                               {"XDG_DATA_HOME=", "donnees"}})
      if (!Remplacee(N)) Env.push_back(N + (Dossier / D).string());
    Env.push_back("NOTIFY_SOCKET=" + FNotification);
    Env.push_back("QV_PROGRAMMES=" + fs::path(FProgramme).parent_path().string());
    Env.insert(Env.end(), FEnvironnementEnPlus.begin(), FEnvironnementEnPlus.end());
    std::vector<std::string> Args{AProgramme};
    Args.insert(Args.end(), AParametres.begin(), AParametres.end());
    std::vector<char*> A, E;
    for (auto& S : Args) A.push_back(S.data());
    A.push_back(nullptr);
    for (auto& S : Env) E.push_back(S.data());
    E.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    if (!FDossierCourant.empty()) posix_spawn_file_actions_addchdir_np(&Actions, FDossierCourant.c_str());
    const std::string Sortie = (Dossier / ASortie).string();
    posix_spawn_file_actions_addopen(&Actions, 1, Sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (FErreurSurTerminal && !FTerminal.empty())
      posix_spawn_file_actions_addopen(&Actions, 2, FTerminal.c_str(), O_RDWR, 0);
    else
      posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    const std::string Entree = (Dossier / (ASortie + ".entree")).string();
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
  // The command's files are those it left in a model made once (CopierBaseCreee) where they can be.
  fs::path BaseCreeeParLaCommande(const std::function<void(TVltNetBaseServeur&)>& ARemplir) {
    const fs::path Base = Racine() / "ecole.vlt";
    if (!CopierBaseCreee()) {
      EXPECT_EQ(Administrer({"creer-base", Base.string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0)
          << Lire(Racine() / "creation.txt");
    }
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
  // What "creer-base <test folder>/ecole.vlt -mdpentree" (password "motdepas") leaves in the test's
  // folders is the same for every test of the built program whose folder holds nothing yet but
  // the empty lock folder, but for that folder's path, which the base and the settings name: the
  // command is run once per test process in a model folder of the same length beside, and its
  // files are copied here with the model's path replaced by the test's (the same length: the
  // lengths the base gives its strings stay right). False, nothing copied, for another program,
  // another set-up of the programs' start (environment, working folder, preloaded library,
  // terminal) or a folder already holding something, which get the command itself; false too
  // once the model's making failed (the test that made it reports it) or when the path is written
  // in a form the copy would not replace.
  bool CopierBaseCreee() {
    const char* Defaut = std::getenv("QV_PROGRAMME_SERVEUR");
    if (!Defaut || FProgramme != Defaut || !FEnvironnementEnPlus.empty() || !FDossierCourant.empty() ||
        !FPrechargement.empty() || !FTerminal.empty())
      return false;
    for (const auto& E : fs::directory_iterator(Racine()))
      if (E.path().filename() != "verrous" || !fs::is_empty(E.path())) return false;
    struct TFichierModele {
      fs::path Relatif;
      std::string Octets;
      fs::perms Droits;
    };
    struct TModele {
      std::unique_ptr<DossierTemporaire> Dossier;
      std::vector<TFichierModele> Fichiers;
      bool Essaye = false, Fait = false;
    };
    static TModele GModele;
    if (!GModele.Essaye) {
      GModele.Essaye = true;
      GModele.Dossier = std::make_unique<DossierTemporaire>();
      const fs::path& M = GModele.Dossier->Chemin();
      fs::create_directories(M / "verrous");
      FRacineLancement = M;
      const int Code = Administrer({"creer-base", (M / "ecole.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n");
      FRacineLancement.clear();
      EXPECT_EQ(Code, 0) << Lire(M / "creation.txt");
      if (Code != 0) return false;
      // The path in UTF-16 (little-endian) would escape the replacement.
      std::string Large;
      for (const char C : M.string()) Large += std::string{C, '\0'};
      for (const auto& E : fs::recursive_directory_iterator(M)) {
        if (!E.is_regular_file()) continue;
        std::string Octets = Lire(E.path());
        if (Octets.find(Large) != std::string::npos) return false;
        GModele.Fichiers.push_back({fs::relative(E.path(), M), std::move(Octets), E.status().permissions()});
      }
      GModele.Fait = true;
    }
    const std::string Modele = GModele.Dossier ? GModele.Dossier->Chemin().string() : std::string();
    const std::string Test = Racine().string();
    if (!GModele.Fait || Modele.size() != Test.size()) return false;
    for (const TFichierModele& F : GModele.Fichiers) {
      std::string Octets = F.Octets;
      for (size_t P = Octets.find(Modele); P != std::string::npos; P = Octets.find(Modele, P + Test.size()))
        Octets.replace(P, Modele.size(), Test);
      const fs::path Copie = Racine() / F.Relatif;
      fs::create_directories(Copie.parent_path());
      std::ofstream(Copie, std::ios::binary | std::ios::trunc) << Octets;
      fs::permissions(Copie, F.Droits);
    }
    return true;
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
    FPortUdp = PortLibre();
    const Word Tcp = PortLibre();
    std::vector<std::string> P{"-install", "-porttcp", std::to_string(Tcp), "-portudp", std::to_string(FPortUdp)};
    P.insert(P.end(), AAutres.begin(), AAutres.end());
    EXPECT_EQ(Attendre(Lancer(P, "install.txt")), 0);
    return Tcp;
  }
  // A port handed to the program, for either protocol, free and kept from every other test
  // process (essai::PortReserve).
  static Word PortLibre() { return essai::PortReserve(); }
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
  // The network identifier of the list of the base that the program publishes to the clients
  // of that kind (the users base's to those of kind 8).
  static TGUID ListePubliee(essai::TClientEssaiServeur& AClient, Integer AGenre = CGenreInterlocuteurProgrammes) {
    const TBytes Reponse = AClient.Requete(
        u"TOrdreInvocationService",
        essai::TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceBasePubliee::IID, essai::CIndicePremiereMethode),
        AGenre);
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
  // The program started on the installed base: clients A and B logged in, A declares itself of
  // client type AType to the published list and calls each of AAppels on it, and B hears of each;
  // AApresAppel gets the base file's bytes before and after each answer. The program is stopped
  // at the end.
  void AppelerParIndiceEtArreter(const fs::path& ABase, const std::vector<TAppelParIndice>& AAppels,
                                 const std::function<void(const TBytes&, const TBytes&)>& AApresAppel,
                                 Integer AType = 2) {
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
                                                     essai::TEnvironnementServeurEssai::RequeteProxies(Liste, AType),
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
  // Further "NOM=valeur" given to the programs started, each in place of the variable of that
  // name that they would get (the test's folders among them).
  std::vector<std::string> FEnvironnementEnPlus;
  // The working folder of the programs started (the test's own when empty).
  fs::path FDossierCourant;
  // The folder whose subfolders the programs started get, and where their output goes, in place
  // of the test's (CopierBaseCreee's model; the test's when empty).
  fs::path FRacineLancement;
  Word FPortUdp = 0;
  Word FPortTcp = 0;  // the TCP port BaseCreeeParLaCommande installed
  // The terminal the next program started gets as its standard input and controlling terminal
  // (none when empty), and as its standard error with FErreurSurTerminal.
  std::string FTerminal;
  bool FErreurSurTerminal = false;
  std::string FNotification;
  int FSocket = -1;
  std::vector<pid_t> FEnfants;
};


// The school the restart cases of the marks' tables fill: class 6A and its student, the teacher
// Marie Curie made through the teachers' service and the subject "Anglais"; the record of her
// English service in 6A, not created.
inline TypeService ServiceDAnglaisEn6A(TVltNetBaseServeur& AServie) {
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

}  // namespace
}  // namespace qv
