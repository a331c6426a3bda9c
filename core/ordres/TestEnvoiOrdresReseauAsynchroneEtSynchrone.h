// The developer check of the order mechanics between a client and the server: three order
// classes that, processed on the server, log their reception, wait or raise on demand, and log
// their end. Their response also carries their identifier.
#pragma once

#include <functional>

#include "core/ordres/RequeteReseau.h"

namespace qv {

#define QV_PROPRIETES_TTestEnvoiOrdresReseauAsynchroneEtSynchrone(P) \
  P(1, Cardinal, Identificateur)                                      \
  P(2, Boolean, GenererException)                                     \
  P(3, Cardinal, TempsExecutionServeur)

class TTestEnvoiOrdresReseauAsynchroneEtSynchrone : public TRequeteReseau {
  QV_SERIALIZABLE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone, TRequeteReseau)
 public:
  // Positions 0 and 1.
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*& AFormat) override;

 protected:
  // Logs the reception; raises when GenererException is set, else waits TempsExecutionServeur
  // milliseconds (blocking its thread) and gives a nil result; logs the end or the exception.
  void Traiter(TRef<IResultat>& AResultat) override;
};

#define QV_PROPRIETES_TPremierOrdre(P)
class TPremierOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
  QV_SERIALIZABLE(TPremierOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
};
#define QV_PROPRIETES_TDeuxiemeOrdre(P)
class TDeuxiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
  QV_SERIALIZABLE(TDeuxiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
};
#define QV_PROPRIETES_TTroisiemeOrdre(P)
class TTroisiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
  QV_SERIALIZABLE(TTroisiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
};

// Where the check's log lines go: the server's trace window installs its list while it is
// open; with none installed the lines are dropped. Returns the previous one.
using TTraceOrdresReseau = std::function<void(const String& ALigne)>;
TTraceOrdresReseau DefinirTraceOrdresReseau(TTraceOrdresReseau ATrace);

// Declares the three order classes.
void DeclarerOrdresTestEnvoi();

}  // namespace qv
