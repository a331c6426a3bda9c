// The platform application object: the main thread's event loop, on Boost.Asio.
//
// It plays the part that a desktop toolkit's application object plays for a window program:
// one message at a time, an idle event when nothing is waiting, timers whose events arrive on
// the main thread, an exception handler for what escapes a message, a termination request, and
// the components (forms) that the application creates and destroys at its end.
//
// A "message" is a ready Asio handler (posted work, a signal, a socket completion) or, when none
// is ready, a due timer. The loop waits at most one second at a time, so that the idle-time
// services of a headless server look at their due times at least once a second.
//
// Timers (core/base/Timer.h) count time with a steady clock that tests replace by a fake one; the
// date-times of the program come from Now() (core/base/DateHeure.h).
#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/base/Asio.h"
#include "core/base/Timer.h"
#include "core/base/Types.h"

namespace qv {

// Where the application's messages go. The server has no window of its own yet: by default a
// message is written on the standard error stream (the system journal in service mode); the
// administration window installs its message boxes here.
enum class TypeGenreMessage { Information, Erreur, CompteRendu };
using TAfficheurMessages = std::function<void(const String& ATitre, const String& AMessage, TypeGenreMessage AGenre)>;
TAfficheurMessages DefinirAfficheurMessages(TAfficheurMessages AAfficheur);
void AfficherMessageTexte(const String& ATitre, const String& AMessage, TypeGenreMessage AGenre);

// A component owned by the application object (the forms it creates).
class TComposant {
 public:
  virtual ~TComposant() = default;
};

class TApplicationPlateforme {
 public:
  // The process-wide object (never freed: timers and components may outlive static objects).
  static TApplicationPlateforme& Instance();

  asio::io_context& Contexte() { return FContexte; }
  // Whether the caller runs on the loop's thread (the program's main thread, the one that
  // initialised the program's static data): sockets, timers, tables, services and the store are touched
  // there only (QV_DCHECK(Application().SurThreadBoucle())).
  bool SurThreadBoucle() const;

  // The chain of initialisation procedures that modules put in front of the application's
  // initialisation; Initialize runs them in the order they were added (an exception stops it).
  static void AjouterProcedureInitialisation(void (*AProcedure)());
  static void RetirerProcedureInitialisation(void (*AProcedure)());
  void Initialize();

  // Any thread may ask for the termination; the loop then ends at its next pass.
  void Terminate();
  bool Terminated() const { return FTerminated.load(); }
  // A new run (after the loop of a previous run ended).
  void AnnulerTerminaison();

  // One message when one is ready (a ready handler first, else the earliest due timer); false
  // when none was.
  bool ProcessMessage();
  void ProcessMessages();
  // One message; when none is ready, the idle event, then a wait for one (handled too).
  void HandleMessage();
  // The idle event; answers whether the loop may wait.
  bool Idle();
  // Work posted for the loop from any thread, counted until it runs.
  void Poster(std::function<void()> AAction);
  // Whether a message waits, without handling it (long work on the main thread gives way to
  // it): a due timer, or work given to Poster (termination included) not yet run. Asio shows no
  // ready handler without running it, so work posted straight to the context is not seen.
  bool TravailEnAttente() const;

  std::function<void(bool& ADone)> OnIdle;
  // Where exceptions that escape a message go; without a handler, ShowException.
  std::function<void(std::exception_ptr)> OnException;
  void HandleException(std::exception_ptr AException);
  // Writes the exception's message on the standard error stream.
  static void ShowException(std::exception_ptr AException);

  String Title;
  bool Running = false;
  // What the program returns to the system.
  int ExitCode = 0;
  // The longest wait for a message, in milliseconds.
  Cardinal AttenteMaximaleMs = 1000;

  // Components: created by the application and destroyed, last first, by DetruireComposants.
  template <class T, class... A>
  T* CreerComposant(A&&... AArguments) {
    auto P = std::make_unique<T>(std::forward<A>(AArguments)...);
    T* R = P.get();
    FComposants.push_back(std::move(P));
    return R;
  }
  void DetruireComposants();
  bool ComposantsEnDestruction() const { return FComposantsEnDestruction; }

 private:
  TApplicationPlateforme();
  void Attendre();
  TTimer* TimerEchu(TInstantStable AMaintenant) const;

  asio::io_context FContexte;
  asio::executor_work_guard<asio::io_context::executor_type> FTravail;
  std::atomic<bool> FTerminated{false};
  std::atomic<Integer> FPostesEnAttente{0};
  std::vector<std::unique_ptr<TComposant>> FComposants;
  bool FComposantsEnDestruction = false;
};

inline TApplicationPlateforme& Application() { return TApplicationPlateforme::Instance(); }

}  // namespace qv
