// Qt's event dispatcher of the main thread written over the platform application's loop
// (core/base/ApplicationPlateforme.h), so that the network's orders and the windows take turns
// on one loop: Qt's timers are timers of that loop, Qt's socket notifiers (the display's
// connection) are waits of its Asio context, Qt's posted events and the window system's events
// are delivered by a handler that wakeUp posts to it, and a pass of Qt's event loop (a modal
// box's exec(), the waits of the wait screen) is a pass of the platform loop, with its idle
// event. Nothing polls: an idle loop sleeps in the Asio context until a message, a due timer or
// the loop's longest wait.
//
// Installed before the QApplication is made (QCoreApplication::setEventDispatcher).
#pragma once

#include <QAbstractEventDispatcher>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

#include "core/base/ApplicationPlateforme.h"

namespace qv {

class TDispatcheurPlateforme : public QAbstractEventDispatcher {
 public:
  explicit TDispatcheurPlateforme(TApplicationPlateforme& APlateforme = Application());
  ~TDispatcheurPlateforme() override;

  // Before a pass of Qt's loop waits: the idle-time work that the program's own loop runs
  // before it waits (the application's default services).
  std::function<void()> AvantAttente;

  bool processEvents(QEventLoop::ProcessEventsFlags AFlags) override;
  void registerSocketNotifier(QSocketNotifier* ANotifier) override;
  void unregisterSocketNotifier(QSocketNotifier* ANotifier) override;
  void registerTimer(int AId, qint64 AIntervalle, Qt::TimerType AType, QObject* AObjet) override;
  bool unregisterTimer(int AId) override;
  bool unregisterTimers(QObject* AObjet) override;
  QList<TimerInfo> registeredTimers(QObject* AObjet) const override;
  int remainingTime(int AId) override;
  void wakeUp() override;
  void interrupt() override;

  // Qt's timers and socket notifiers in force.
  size_t NombreMinuteries() const { return FMinuteries.size(); }
  size_t NombreNotifications() const { return FNotifications.size(); }

 private:
  struct TMinuterie;
  struct TNotification;
  // Qt's posted events and the window system's: true when any was delivered.
  bool Livrer(QEventLoop::ProcessEventsFlags AFlags);
  void Armer(const std::shared_ptr<TNotification>& ANotification);

  TApplicationPlateforme& FPlateforme;
  std::shared_ptr<std::atomic<bool>> FVivant;
  std::atomic<bool> FReveilDemande{false};
  std::atomic<bool> FInterrompu{false};
  bool FFinTransmise = false;
  std::map<int, std::unique_ptr<TMinuterie>> FMinuteries;
  std::map<QSocketNotifier*, std::shared_ptr<TNotification>> FNotifications;
};

}  // namespace qv
