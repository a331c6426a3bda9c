// The test service's twin written by hand, the way services were written before their
// declaration: the same interface (name, GUID, operations, conversions) in a unit of its own,
// where the declared one is never included.
#pragma once

namespace qv {

class TBaseXi;
class TListeProxiesServicesInvocables;

namespace ecrit {

// Registers the hand-written twin of TServiceEssaiDeclare in AListe.
void CreerServiceEssaiEcrit(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase);

}  // namespace ecrit
}  // namespace qv
