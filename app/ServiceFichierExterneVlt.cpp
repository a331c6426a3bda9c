/*
 * Checks a file's content for viruses before it is stored, either on the calling thread or on a
 * small pool of scanning threads. The scan comes from a replaceable hook, asked once per check on
 * the calling thread. The blocking form applies the verdict directly and raises to refuse the
 * file. The other form queues a task; the scanning thread only produces the verdict, then posts it
 * to the main loop, which journals it and calls the completion function with the exception, if
 * there is one. Tasks that cannot be scanned take the same road and end as refusals.
 */
#include "app/ServiceFichierExterneVlt.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

TPreparationAnalyseAntiVirus& PreparationAnalyseAntiVirus() {
  static TPreparationAnalyseAntiVirus L;
  return L;
}

TAnalyseAntiVirus AnalyseDuMoment() {
  const TPreparationAnalyseAntiVirus& Preparation = PreparationAnalyseAntiVirus();
  // No scan can mean two things here: no hook is set, or the hook itself answers an empty
  // function.
  return Preparation ? Preparation() : TAnalyseAntiVirus();
}

void Journaliser(const String& APriorite, const String& ATitre, const String& ADetail) {
  if (const auto Journaux = GetJournauxEvenements()) Journaux->AjouterEvenement(u"AntiVirus", APriorite, ATitre, ADetail, 1);
}

// Journals a verdict and raises what refuses the file (main thread).
void AppliquerVerdict(const TVerdictAntiVirus& AVerdict) {
  const TRef<IResultatSse>& Resultat = AVerdict.Resultat;
  if (!Resultat) return;
  // An infection is raised whatever the settings; RefusSurEchec matters only for a failed scan,
  // which is journalled in both cases.
  if (Resultat->EstAnnulation()) {
    Journaliser(Texte(SPrioriteAnomalie), Texte(SEchecAnalyseAntiVirus), Resultat->GetMessage());
    if (!AVerdict.RefusSurEchec) return;
  } else {
    Journaliser(Texte(SPrioriteAvertissement), Texte(SFichierInfecte), Resultat->GetMessage());
  }
  Resultat->Lever();
}

// Hands a verdict to the main loop, which journals it and ends the check. The verdict is moved
// into the posted work and never touched again here: its references are counted without locks.
void PosterVerdict(TVerdictAntiVirus AVerdict, TFinVerificationFichier AFin) {
  Application().Poster([V = std::move(AVerdict), F = std::move(AFin)]() mutable {
    // The refusal is caught and handed to the completion function, so that it does not escape into
    // the main loop.
    std::exception_ptr Erreur;
    // The verdict was built on the scan's thread: the loop makes it its own before counting it.
    if (V.Resultat)
      if (auto* R = dynamic_cast<TResultat*>(V.Resultat->ObjetInterfacable())) R->TransfererArbreAuThreadCourant();
    try {
      AppliquerVerdict(V);
    } catch (...) {
      Erreur = std::current_exception();
    }
    // The result is released on this thread before the completion function runs, which may take
    // any time or raise.
    V = {};
    if (F) F(Erreur);
  });
}

// A scan that could not run (too many waiting, no thread to run it, its service gone, or the
// exchange raised): journalled as a failed scan and refused, since nothing checked the file.
void PosterNonAnalyse(const String& ANom, TFinVerificationFichier AFin) {
  Application().Poster([N = ANom, F = std::move(AFin)] {
    const String Detail = Texte(SFichierNonAnalyse, {N});
    Journaliser(Texte(SPrioriteAnomalie), Texte(SEchecAnalyseAntiVirus), Detail);
    if (F) F(std::make_exception_ptr(Exception(Detail)));
  });
}

}  // namespace

class TFilsAnalyseAntiVirus {
 public:
  struct TTache {
    TAnalyseAntiVirus Analyse;
    TBytes Contenu;
    String Nom;
    TFinVerificationFichier Fin;
  };

  // Stops the pool in a fixed order: waiting tasks are taken out under the lock, so idle threads
  // wake to an empty queue and leave, and busy ones finish their scan first. The members stay
  // valid until the last join. Only then are the abandoned tasks posted as refusals.
  ~TFilsAnalyseAntiVirus() {
    std::deque<TTache> Abandonnees;
    {
      std::lock_guard Verrou(FMutex);
      FArret = true;
      Abandonnees.swap(FTaches);
    }
    FSignal.notify_all();
    for (std::thread& Fil : FFils) Fil.join();
    for (TTache& T : Abandonnees) PosterNonAnalyse(T.Nom, std::move(T.Fin));
  }

  void Ajouter(TTache ATache) {
    std::unique_lock Verrou(FMutex);
    // Only waiting tasks count, not those being scanned. The lock is let go before posting, so no
    // other code runs under it.
    if (FTaches.size() >= CMaxAnalysesAntiVirusEnAttente) {
      Verrou.unlock();
      PosterNonAnalyse(ATache.Nom, std::move(ATache.Fin));
      return;
    }
    FTaches.push_back(std::move(ATache));
    // A thread is added only when those present cannot cover the work. With 2 threads, 1 busy and
    // 1 task queued, 2 < 1 + 1 is false and the idle one takes it; with both busy, 2 < 2 + 1
    // starts a third.
    if (FFils.size() < CNbFilsAnalyseAntiVirus && FFils.size() < FOccupes + FTaches.size()) {
      try {
        FFils.emplace_back([this] { Boucler(); });
      } catch (const std::system_error&) {
        // Out of threads: the ones running take it; with none, it cannot run.
        if (FFils.empty()) {
          // The lock has been held since the push, so the last task is still the one just added.
          TTache T = std::move(FTaches.back());
          FTaches.pop_back();
          Verrou.unlock();
          PosterNonAnalyse(T.Nom, std::move(T.Fin));
          return;
        }
      }
    }
    FSignal.notify_one();
  }

 private:
  void Boucler() {
    for (;;) {
      TTache T;
      {
        std::unique_lock Verrou(FMutex);
        // The condition is tested before sleeping, so a new thread finds its task even if the
        // signal came before it began to wait.
        FSignal.wait(Verrou, [this] { return FArret || !FTaches.empty(); });
        if (FTaches.empty()) return;
        T = std::move(FTaches.front());
        FTaches.pop_front();
        // Counted under the same lock as the removal, so Ajouter never sees a task that is neither
        // queued nor busy.
        ++FOccupes;
      }
      try {
        TVerdictAntiVirus Verdict = T.Analyse(T.Contenu, T.Nom);
        PosterVerdict(std::move(Verdict), std::move(T.Fin));
      } catch (...) {
        PosterNonAnalyse(T.Nom, std::move(T.Fin));
      }
      // The scan and what it holds are released before this thread is counted as idle again.
      T.Analyse = nullptr;
      std::lock_guard Verrou(FMutex);
      --FOccupes;
    }
  }

  std::mutex FMutex;
  std::condition_variable FSignal;
  std::deque<TTache> FTaches;
  std::vector<std::thread> FFils;
  size_t FOccupes = 0;
  bool FArret = false;
};

TPreparationAnalyseAntiVirus DefinirAnalyseAntiVirus(TPreparationAnalyseAntiVirus APreparation) {
  return std::exchange(PreparationAnalyseAntiVirus(), std::move(APreparation));
}

QV_DEFINIR_CLASSE(TServiceFichierExterne, TServiceInvocable)
QV_DEFINIR_CLASSE(TServiceFichierExterneVlt, TServiceFichierExterne)

void TServiceFichierExterne::VerifierFichier(const String&, TStream*) {}

// Defined here, where the pool's type is complete; the header only declares it, and its unique_ptr
// relies on this deleter.
void TFinFilsAnalyseAntiVirus::operator()(TFilsAnalyseAntiVirus* AFils) const { delete AFils; }

void TServiceFichierExterneVlt::VerifierFichier(const String& ANomFichier, TStream* AContenu) {
  const TAnalyseAntiVirus Analyse = AnalyseDuMoment();
  if (!Analyse || !AContenu) return;
  TBytes Octets;
  {
    const Int64 Position = AContenu->GetPosition();
    // The caller's position comes back when the block is left, even if reading raises.
    TAuFinal Retour([&] { AContenu->SetPosition(Position); });
    Octets.resize(static_cast<size_t>(AContenu->GetSize()));
    AContenu->SetPosition(0);
    AContenu->ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  }
  if (Octets.empty()) return;
  AppliquerVerdict(Analyse(Octets, ExtractFileName(ANomFichier)));
}

void TServiceFichierExterneVlt::VerifierFichier(const String& ANomFichier, TBytes AContenu, TFinVerificationFichier AFin) {
  // The hook is asked now, not when the task's turn comes, so a waiting file keeps the settings in
  // force at the time of the call.
  TAnalyseAntiVirus Analyse = AContenu.empty() ? TAnalyseAntiVirus() : AnalyseDuMoment();
  if (!Analyse) {
    // With nothing to scan, an empty verdict is still posted, so that AFin runs later from the
    // main loop as in the other cases.
    PosterVerdict({}, std::move(AFin));
    return;
  }
  // The pool is made on the first file that needs a scan.
  if (!FFils) FFils.reset(new TFilsAnalyseAntiVirus);
  FFils->Ajouter({std::move(Analyse), std::move(AContenu), ExtractFileName(ANomFichier), std::move(AFin)});
}

}  // namespace qv
