#include "ui/widgets/DispatcheurPlateforme.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "core/base/Timer.h"
// After Asio's configuration (core/base/Asio.h, through the platform application's header).
#include <boost/asio/posix/stream_descriptor.hpp>

// The window system's events are queued by the platform plugin and delivered by the event
// dispatcher of the main thread (Qt's own dispatchers call this, from Qt's platform interface,
// which Qt exports without a public header).
class QWindowSystemInterface {
 public:
  static bool sendWindowSystemEvents(QEventLoop::ProcessEventsFlags AFlags);
};

namespace qv {

struct TDispatcheurPlateforme::TMinuterie {
  QObject* Objet = nullptr;
  qint64 Intervalle = 0;
  Qt::TimerType Type = Qt::CoarseTimer;
  TTimer Timer;
};

struct TDispatcheurPlateforme::TNotification {
  explicit TNotification(asio::io_context& AContexte) : Descripteur(AContexte) {}
  QSocketNotifier* Notifier = nullptr;
  asio::posix::stream_descriptor Descripteur;
  bool Actif = true;
};

TDispatcheurPlateforme::TDispatcheurPlateforme(TApplicationPlateforme& APlateforme)
    : FPlateforme(APlateforme), FVivant(std::make_shared<std::atomic<bool>>(true)) {}

TDispatcheurPlateforme::~TDispatcheurPlateforme() {
  *FVivant = false;
  for (auto& [Notifier, N] : FNotifications) {
    N->Actif = false;
    asio::error_code E;
    N->Descripteur.close(E);
  }
}

bool TDispatcheurPlateforme::Livrer(QEventLoop::ProcessEventsFlags AFlags) {
  FReveilDemande = false;
  emit awake();
  QCoreApplication::sendPostedEvents();
  // Objects freed later from outside Qt's event delivery (a handler of the loop) go now too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return QWindowSystemInterface::sendWindowSystemEvents(AFlags);
}

bool TDispatcheurPlateforme::processEvents(QEventLoop::ProcessEventsFlags AFlags) {
  FInterrompu = false;
  // The program's end asked for (SIGTERM, the service's stop) while a box or a wait runs in a
  // loop of Qt's: every such loop ends, so that the program's own loop sees it.
  if (FPlateforme.Terminated() && !FFinTransmise) {
    FFinTransmise = true;
    QCoreApplication::exit(0);
  }
  bool Traite = Livrer(AFlags);
  if (FInterrompu) return Traite;
  if (FPlateforme.ProcessMessage()) return true;
  if (!(AFlags & QEventLoop::WaitForMoreEvents) || Traite || FReveilDemande) return Traite;
  if (AvantAttente) AvantAttente();
  emit aboutToBlock();
  // The idle event, then a wait for one message of the loop (handled), as the loop's pass does.
  FPlateforme.HandleMessage();
  Livrer(AFlags);
  return true;
}

void TDispatcheurPlateforme::wakeUp() {
  if (FReveilDemande.exchange(true)) return;
  FPlateforme.Poster([this, Vivant = FVivant] {
    if (*Vivant) Livrer(QEventLoop::AllEvents);
  });
}

void TDispatcheurPlateforme::interrupt() {
  FInterrompu = true;
  wakeUp();
}

void TDispatcheurPlateforme::registerTimer(int AId, qint64 AIntervalle, Qt::TimerType AType, QObject* AObjet) {
  auto M = std::make_unique<TMinuterie>();
  M->Objet = AObjet;
  M->Intervalle = AIntervalle;
  M->Type = AType;
  M->Timer.SetInterval(Cardinal(std::clamp<qint64>(AIntervalle, 0, 0x7FFFFFFF)));
  M->Timer.OnTimer = [AObjet, AId] {
    QTimerEvent Evenement(AId);
    QCoreApplication::sendEvent(AObjet, &Evenement);
  };
  M->Timer.SetEnabled(true);
  FMinuteries[AId] = std::move(M);
}

bool TDispatcheurPlateforme::unregisterTimer(int AId) { return FMinuteries.erase(AId) > 0; }

bool TDispatcheurPlateforme::unregisterTimers(QObject* AObjet) {
  return std::erase_if(FMinuteries, [AObjet](const auto& M) { return M.second->Objet == AObjet; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> TDispatcheurPlateforme::registeredTimers(QObject* AObjet) const {
  QList<TimerInfo> R;
  for (const auto& [Id, M] : FMinuteries)
    if (M->Objet == AObjet) R.append(TimerInfo(Id, int(M->Intervalle), M->Type));
  return R;
}

int TDispatcheurPlateforme::remainingTime(int AId) {
  auto It = FMinuteries.find(AId);
  if (It == FMinuteries.end()) return -1;
  const auto Reste = std::chrono::ceil<std::chrono::milliseconds>(It->second->Timer.Echeance() - MaintenantStable());
  return int(std::max<long long>(Reste.count(), 0));
}

void TDispatcheurPlateforme::registerSocketNotifier(QSocketNotifier* ANotifier) {
  auto N = std::make_shared<TNotification>(FPlateforme.Contexte());
  N->Notifier = ANotifier;
  // A descriptor of its own: a read and a write notifier may watch the same socket.
  const int Copie = ::dup(int(ANotifier->socket()));
  if (Copie < 0) return;
  asio::error_code E;
  N->Descripteur.assign(Copie, E);
  if (E) {
    ::close(Copie);
    return;
  }
  FNotifications[ANotifier] = N;
  Armer(N);
}

void TDispatcheurPlateforme::Armer(const std::shared_ptr<TNotification>& ANotification) {
  using W = asio::posix::stream_descriptor::wait_type;
  const W Attente = ANotification->Notifier->type() == QSocketNotifier::Read    ? W::wait_read
                    : ANotification->Notifier->type() == QSocketNotifier::Write ? W::wait_write
                                                                               : W::wait_error;
  ANotification->Descripteur.async_wait(Attente, [this, N = ANotification, Vivant = FVivant](const asio::error_code& E) {
    if (E || !*Vivant || !N->Actif) return;
    QEvent Evenement(QEvent::SockAct);
    QCoreApplication::sendEvent(N->Notifier, &Evenement);
    if (N->Actif) Armer(N);
  });
}

void TDispatcheurPlateforme::unregisterSocketNotifier(QSocketNotifier* ANotifier) {
  auto It = FNotifications.find(ANotifier);
  if (It == FNotifications.end()) return;
  It->second->Actif = false;
  asio::error_code E;
  It->second->Descripteur.close(E);
  FNotifications.erase(It);
}

}  // namespace qv
