/*
 * Runs the main thread's loop: a pass takes a ready Asio handler, else the earliest due timer,
 * else raises the idle event and may sleep until the next deadline. Timers are not Asio objects
 * here but are looked up in TTimer's list. Poster brings work in from other threads, and Terminate
 * uses it to end a wait. The message display and the initialisation procedures are process-wide
 * state, kept outside the object.
 */
#include "core/base/ApplicationPlateforme.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "core/base/Asio.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SExceptionInconnue, u"Exception inconnue")

namespace {
std::vector<void (*)()>& ProceduresInitialisation() {
  // Built on first use and never freed, so static initialisers of other units can register in
  // whatever order they run.
  static auto* L = new std::vector<void (*)()>();
  return *L;
}

void AfficheurParDefaut(const String& ATitre, const String& AMessage, TypeGenreMessage) {
  const std::string Texte = StringVersUtf8(ATitre.empty() ? AMessage : ATitre + u" : " + AMessage);
  std::fprintf(stderr, "%s\n", Texte.c_str());
  std::fflush(stderr);
}
// Empty until a display is installed; installing an empty one brings the standard error output
// back.
TAfficheurMessages GAfficheur;
}  // namespace

// ---------------------------------------------------------------------------------------------
// Messages

TAfficheurMessages DefinirAfficheurMessages(TAfficheurMessages AAfficheur) {
  TAfficheurMessages Ancien = std::move(GAfficheur);
  GAfficheur = std::move(AAfficheur);
  return Ancien;
}

void AfficherMessageTexte(const String& ATitre, const String& AMessage, TypeGenreMessage AGenre) {
  if (GAfficheur)
    GAfficheur(ATitre, AMessage, AGenre);
  else
    AfficheurParDefaut(ATitre, AMessage, AGenre);
}

// ---------------------------------------------------------------------------------------------
// TApplicationPlateforme

TApplicationPlateforme::TApplicationPlateforme() : FTravail(asio::make_work_guard(FContexte)) {}

namespace {
const std::thread::id GThreadBoucle = std::this_thread::get_id();
}  // namespace

bool TApplicationPlateforme::SurThreadBoucle() const { return std::this_thread::get_id() == GThreadBoucle; }

TApplicationPlateforme& TApplicationPlateforme::Instance() {
  static auto* L = new TApplicationPlateforme();
  return *L;
}

void TApplicationPlateforme::AjouterProcedureInitialisation(void (*AProcedure)()) {
  auto& Liste = ProceduresInitialisation();
  // A procedure added twice keeps its first place and runs once.
  if (std::find(Liste.begin(), Liste.end(), AProcedure) == Liste.end()) Liste.push_back(AProcedure);
}

void TApplicationPlateforme::RetirerProcedureInitialisation(void (*AProcedure)()) {
  std::erase(ProceduresInitialisation(), AProcedure);
}

void TApplicationPlateforme::Initialize() {
  // Works on a copy, so a procedure may add or withdraw others; such changes count from the next
  // Initialize.
  const std::vector<void (*)()> Liste = ProceduresInitialisation();
  for (auto* P : Liste) P();
}

void TApplicationPlateforme::Terminate() {
  // Set before the post, so that the loop it wakes already sees the request.
  FTerminated = true;
  Poster([] {});  // wakes a waiting loop
}

void TApplicationPlateforme::Poster(std::function<void()> AAction) {
  // Counted before the post: the loop's thread may run the action at once, and the count would
  // otherwise drop below zero.
  ++FPostesEnAttente;
  asio::post(FContexte, [this, A = std::move(AAction)] {
    // Taken off before the action runs, so TravailEnAttente called from inside does not count it,
    // and an exception leaves the count right.
    --FPostesEnAttente;
    if (A) A();
  });
}

bool TApplicationPlateforme::TravailEnAttente() const {
  return FPostesEnAttente.load() > 0 || TimerEchu(MaintenantStable()) != nullptr;
}

void TApplicationPlateforme::AnnulerTerminaison() {
  FTerminated = false;
  if (FContexte.stopped()) FContexte.restart();
}

TTimer* TApplicationPlateforme::TimerEchu(TInstantStable AMaintenant) const {
  TTimer* Premier = nullptr;
  // The strict comparison keeps the first listed among equal deadlines. At time 50, with deadlines
  // 40 and 25, the timer at 25 is chosen.
  for (TTimer* T : TTimer::Timers())
    if (T->FEnabled && T->FEcheance <= AMaintenant && (!Premier || T->FEcheance < Premier->FEcheance)) Premier = T;
  return Premier;
}

bool TApplicationPlateforme::ProcessMessage() {
  // A stopped context runs nothing until it is restarted.
  if (FContexte.stopped()) FContexte.restart();
  if (FContexte.poll_one() > 0) return true;
  if (TTimer* T = TimerEchu(MaintenantStable())) {
    // Must come before the event, after which T may no longer exist.
    T->Armer();
    if (T->OnTimer) {
      const std::function<void()> Evenement = T->OnTimer;  // the timer may be freed by its event
      Evenement();
    }
    return true;
  }
  return false;
}

void TApplicationPlateforme::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

bool TApplicationPlateforme::Idle() {
  bool Done = true;
  if (OnIdle) OnIdle(Done);
  return Done;
}

void TApplicationPlateforme::HandleMessage() {
  if (ProcessMessage()) return;
  // An idle handler that sets its argument to false keeps the loop turning without a wait.
  if (Idle() && !Terminated()) Attendre();
}

void TApplicationPlateforme::Attendre() {
  auto Delai = std::chrono::milliseconds(AttenteMaximaleMs);
  const TInstantStable Maintenant = MaintenantStable();
  for (TTimer* T : TTimer::Timers())
    if (T->FEnabled) {
      // Rounded up: with 0.4 ms left, truncation would give 0 and the loop would spin until the
      // deadline. A deadline already past counts as 0, which skips the wait.
      const auto Reste = std::chrono::ceil<std::chrono::milliseconds>(T->FEcheance - Maintenant);
      Delai = std::min(Delai, std::max(Reste, std::chrono::milliseconds(0)));
    }
  if (Delai.count() <= 0) return;
  if (FContexte.stopped()) FContexte.restart();
  // Runs at most one handler, or returns at the timeout; a timer that has come due is left to the
  // next pass.
  FContexte.run_one_for(Delai);
}

void TApplicationPlateforme::HandleException(std::exception_ptr AException) {
  if (OnException)
    OnException(AException);
  else
    ShowException(AException);
}

void TApplicationPlateforme::ShowException(std::exception_ptr AException) {
  try {
    if (AException) std::rethrow_exception(AException);
  } catch (const Exception& E) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(E.Message()).c_str());
  } catch (const std::exception& E) {
    std::fprintf(stderr, "%s\n", E.what());
  } catch (...) {
    std::fprintf(stderr, "%s\n", StringVersUtf8(Texte(SExceptionInconnue)).c_str());
  }
}

void TApplicationPlateforme::DetruireComposants() {
  FComposantsEnDestruction = true;
  while (!FComposants.empty()) {
    // Out of the list before it is destroyed, so its destructor never meets itself there, and a
    // component created meanwhile is destroyed by this same loop.
    std::unique_ptr<TComposant> C = std::move(FComposants.back());
    FComposants.pop_back();
    C.reset();
  }
  FComposantsEnDestruction = false;
}

}  // namespace qv
