#include "program/BaseHorsLigne.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "program/ApplicationServeur.h"
#include "program/BaseServie.h"
#include "school/stored/core/BasesXiVlt.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "users/I_GestionBaseUtilisateurs.h"

namespace qv {

namespace {

// The commands' own rank: never the served base's (0) nor the next year's extraction's.
constexpr Integer CRangHorsLigne = 2;

std::atomic<bool> GInterruption{false};
void SurInterruption(int) { GInterruption.store(true); }

// A second name for AFichier: "<AFichier>.bak", or the first free "<AFichier>.bak.N"; never over a
// name that exists (the hard link fails then). The name given.
String ConserverAncienne(const String& AFichier, const TReglesBaseHorsLigne& ARegles) {
  const std::string Fichier = StringVersUtf8(AFichier);
  for (int N = 0; N <= 1000; ++N) {
    const String Nom = AFichier + u".bak" + (N ? u"." + IntToStr(N) : String());
    if (::link(Fichier.c_str(), StringVersUtf8(Nom).c_str()) == 0) return Nom;
    if (errno != EEXIST) throw Exception(Texte(*ARegles.NonPlacee, {AFichier, Utf8VersString(std::strerror(errno))}));
  }
  throw Exception(Texte(*ARegles.NonPlacee, {AFichier, u".bak"}));
}

// The copy takes the access rights of the file it replaces: it is written readable by its owner
// alone, and a base that its group reads (a service's account) would stop being readable.
void GarderDroits(const String& AFichier, const String& ACopie, const TReglesBaseHorsLigne& ARegles) {
  struct stat Etat{};
  if (::stat(StringVersUtf8(AFichier).c_str(), &Etat) != 0) return;
  if (::chmod(StringVersUtf8(ACopie).c_str(), Etat.st_mode & 07777) != 0)
    throw Exception(Texte(*ARegles.NonPlacee, {AFichier, Utf8VersString(std::strerror(errno))}));
}

}  // namespace

TIdentiteSuperviseur::TIdentiteSuperviseur() : FGestion(GetGestionUtilisateurConnecte()) {
  if (!FGestion) {
    const auto Gestion = qv::Creer<TGestionUtilisateurConnecte>(true, GetGestionBaseUtilisateurs());
    FGestion = TRef<IGestionUtilisateurConnecte>(static_cast<IGestionUtilisateurConnecte*>(Gestion.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, TRef<IInterface>(FGestion.get()));
    FPublie = true;
  }
  FGestion->GetIdentite(FStatut, FGenre, FEtendu, FUtilisateur);
  FGestion->SetSuperviseur();
}

TIdentiteSuperviseur::~TIdentiteSuperviseur() {
  if (FPublie) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    return;
  }
  FGestion->SetIdentite(FStatut, FGenre, FEtendu, FUtilisateur);
}

bool InterruptionHorsLigne() { return GInterruption.load(); }

void PointArretHorsLigne(const char* AEtape) {
  const char* Point = std::getenv("QV_POINT_ARRET_IMPORT");
  if (!Point || !std::strchr(Point, ':')) return;
  const std::string Valeur(Point);
  if (Valeur.substr(0, Valeur.find(':')) != AEtape) return;
  const int Fd = ::open(Valeur.substr(Valeur.find(':') + 1).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (Fd >= 0) ::close(Fd);
  while (!GInterruption.load()) ::pause();
}

TypeIssueBaseHorsLigne ModifierBaseHorsLigne(const String& AFichier, const String& ASuffixe,
                                             const std::function<bool(TNetBase&)>& ATravail, String& AConservee,
                                             const TReglesBaseHorsLigne& ARegles) {
  AConservee.clear();
  const String Fichier = ExpandFileName(AFichier);
  if (!TFile::Exists(Fichier)) throw Exception(Texte(*ARegles.Absente, {Fichier}));
  AssurerInstanciateurBases(nullptr);
  // The school tables' globals follow the list, as in the server: the work reads the current
  // base through them.
  if (!GetListeBases().MajGlobalesTablesXi())
    GetListeBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiVeltrac>().get()));
  TNetBase* Base = GetListeBases().GetNetBase(CRangHorsLigne);
  if (!Base) throw Exception(u"Aucun instanciateur de bases");

  GInterruption.store(false);
  struct sigaction Action{}, Avant{};
  Action.sa_handler = &SurInterruption;
  sigemptyset(&Action.sa_mask);
  ::sigaction(SIGINT, &Action, &Avant);
  // SIGINT handled here until the base is written or given up.
  struct TRetablirSIGINT {
    struct sigaction& Avant;
    ~TRetablirSIGINT() { ::sigaction(SIGINT, &Avant, nullptr); }
  } RetablirSIGINT{Avant};
  std::vector<String> Copies;
  // The server's users base, read only (never written here): the supervisor's identity and the
  // users' rights that the services read; without one the work goes on without it.
  bool AvecUtilisateurs = OuvrirBaseUtilisateursServeurExistante();
  bool Courante = false;
  const auto Liberer = [&] {
    if (std::exchange(Courante, false)) DepilerBaseCourante();
    if (std::exchange(AvecUtilisateurs, false)) FermerBaseUtilisateursServeur();
    // Once: the base closed without writing its file, its rank freed.
    if (std::exchange(Base, nullptr)) {
      try {
        if (TNetBase* B = GetListeBases().GetNetBase(CRangHorsLigne); B && B->EstChargee()) B->Fermer(false, 0, nullptr, 0);
      } catch (const Exception&) {
      }
      LibererNetBase(CRangHorsLigne);
    }
  };
  const auto Abandonner = [&] {
    Liberer();
    for (const String& C : Copies) ::unlink(StringVersUtf8(C).c_str());
  };
  try {
    // As the new year's cleaning opens last year's base: its own rank, its file never written.
    TRef<IErreur> Erreur;
    Base->Ouvrir(Fichier, {GOF_LectureSeule}, Erreur);
    if (Erreur && Erreur->EstErreur()) Erreur->Lever();
    EmpilerBaseCourante();
    Courante = true;
    SetNumeroBaseCourante(CRangHorsLigne);
    if (!ATravail(*Base)) {
      Liberer();
      return TypeIssueBaseHorsLigne::NonEcrite;
    }

    // The committed base written as a copy beside the file, the companions first.
    const String Copie = ExtractFilePath(Fichier) + u"." + ChangeFileExt(ExtractFileName(Fichier), u"") + u"-" + ASuffixe +
                         u"-" + IntToStr(static_cast<Integer>(::getpid())) + ExtractFileExt(Fichier);
    Copies.push_back(Copie);
    for (Integer I = 1; I < Base->NombreFichiers(); ++I)
      Copies.push_back(ChangeFileExt(Copie, u"") + ExtractFileExt(Base->GetFichier(I)->GetNomComplet()));
    DepilerBaseCourante();
    Courante = false;
    Base->EnregistrerUneCopieSous(Copie, false, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Texte(*ARegles.NonEcrite, {Erreur->GetMessage()}));
    for (const String& C : Copies)
      if (TFile::Exists(C)) ForcerFichierSurDisque(C);
    Liberer();
    PointArretHorsLigne("copie");
    if (GInterruption.load()) {
      Abandonner();
      return TypeIssueBaseHorsLigne::Interrompue;
    }
    // Each file of the base kept under ".bak", then replaced by its copy (a rename, whole or not
    // at all), the main file last.
    for (auto It = Copies.rbegin(); It != Copies.rend(); ++It) {
      if (!TFile::Exists(*It)) continue;
      const String Cible = ChangeFileExt(Fichier, u"") + ExtractFileExt(*It);
      if (TFile::Exists(Cible)) {
        if (ARegles.ConserverAnciens) AConservee = ConserverAncienne(Cible, ARegles);
        GarderDroits(Cible, *It, ARegles);
      }
      if (::rename(StringVersUtf8(*It).c_str(), StringVersUtf8(Cible).c_str()) != 0)
        throw Exception(Texte(*ARegles.NonPlacee, {Cible, Utf8VersString(std::strerror(errno))}));
    }
    ForcerDossierSurDisque(Fichier);
    return TypeIssueBaseHorsLigne::Ecrite;
  } catch (...) {
    Abandonner();
    throw;
  }
}

}  // namespace qv
