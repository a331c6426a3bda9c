// Who may change what, as the service kit enforces it: before a connection's call of an operation
// of a base's services runs, the published check (IControleDroitsAppels) says whether the
// connected user may call it, raising the refusal when he may not, and whether the call may
// change data. A call that may only read (a consultation connection's) and changed something
// anyway is refused after it ran: its base transaction is rolled back, so none of its changes
// reaches the base file or the other clients (GestionDonneesAnnexesBaseXi.h).
//
// The check is the server's: the table of the rights guarding each operation and the reading of
// the connected user's rights live above the kit, which only asks. Calls made by the server's own
// code (no calling connection) are not checked.
//
// A service whose records of one table fall under different rights (the appraisals: a
// teacher's of a teaching service, a general one) passes the kit's check by the gate common to
// them, then asks, before each change, the named right of the record's kind
// (VerifierDroitNommeEnCours).
#pragma once

#include "core/base/Interface.h"
#include "core/base/Types.h"

namespace qv {

struct IControleDroitsAppels : virtual IInterface {
  static constexpr TGUID IID = GUID("{DDAFF62F-32B2-48AC-AB88-35E424196B51}");
  // The operation AOperation of the service AService (its interface's name), at position
  // AIndiceMethode of the service of GUID AGuidService: raises when the connected user may not
  // call it; true when the call may change data, false when it may only read.
  virtual bool VerifierAppel(const TGUID& AGuidService, Integer AIndiceMethode, const String& AService,
                             const String& AOperation) = 0;
  // The right ADroit that the service AService names for a kind of its records (a reserved
  // operation name, "#" and the kind, which no operation can have): raises "Droits insuffisants"
  // when the connected user does not hold it, for a consultation connection and for a right the
  // check does not know. The supervisor and the administrators pass, as does a call with no
  // connected user.
  virtual void VerifierDroitNomme(const String& AService, const String& ADroit) = 0;
};

// The published check; none when nothing is published (the kit then checks nothing).
TRef<IControleDroitsAppels> GetControleDroitsAppels();

// The published check of the call under way from a connection (raising when the connected user
// may not make it): true when it may change data. The server's own calls, and every call when
// no check is published, pass.
bool VerifierAppelEnCours();

// The published check of the right ADroit of the service AService (VerifierDroitNomme) for the
// call under way from a connection, when that call is one of AService's own operations. Pass:
// the server's own calls, a service's calls of another's operations inside a call (the kit
// checked the call that the connection sent) and every call when no check is published.
void VerifierDroitNommeEnCours(const String& AService, const String& ADroit);

// Raises TResultatBaseDroitsInsuffisants, "Droits insuffisants".
[[noreturn]] void LeverDroitsInsuffisants();

}  // namespace qv
