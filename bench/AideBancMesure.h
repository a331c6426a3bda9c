// A remote call by a served base's list of proxies and a SQLite transaction, each timed with the
// calls that force a file to disk it made (fdatasync and fsync, counted by
// bench/CompteSynchronisations.h, which this header includes: include it in the one unit of a
// benchmark program).
#pragma once

#include <sqlite3.h>

#include <functional>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/CompteSynchronisations.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv::banc {

// One remote call by the list's proxy, as the server runs a client's: one base transaction,
// committed, its commands appended to the base file and forced to disk before it returns. The
// call's input is made before the clock starts.
inline TMesure AppelerParProxy(TListeProxiesServicesInvocables& AListe, const TGUID& AService, const char* AOperation,
                               const std::vector<essai::TValeur>& AValeurs) {
  const auto [Indice, Entree] = essai::EntreeOperation(AListe, AService, AOperation, AValeurs);
  return Mesurer([&, Indice = Indice, &Entree = Entree] {
    TBytes Sortie;
    AListe.InvoquerViaProxy(AService, Indice, nullptr, Entree, {}, Sortie);
  });
}

// ACorps in one transaction (BEGIN IMMEDIATE ... COMMIT).
inline TMesure MesurerTransactionSqlite(sqlite3* ABase, const std::function<void()>& ACorps) {
  return Mesurer([&] {
    Executer(ABase, "BEGIN IMMEDIATE");
    ACorps();
    Executer(ABase, "COMMIT");
  });
}

}  // namespace qv::banc
