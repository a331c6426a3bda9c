// The digital workspace's answer to the identifiers export, IServiceGestionExportDonneesVersENT:
// GererReponseRequetesENT reads the workspace's XML answer and stores each person's CAS
// identifier through the person's own service. The operations in wire order (a client sends 3 +
// the position).
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"

namespace qv {

#define QV_METHODES_IServiceGestionExportDonneesVersENT(M) M(void, GererReponseRequetesENT, (Const, TBytes, AReponse))
QV_INTERFACE_SERVICE(IServiceGestionExportDonneesVersENT, "{B5F70CDC-338E-4572-A5ED-CEB714B3681E}")

// The namespace URI of the identifier exchanges with the workspaces (the export's document and
// the workspace's answer): a setting, the maker's own URI unless the server's settings give
// another one.
inline constexpr char16_t CUriEchangesIdentifiantsCasParDefaut[] = u"http://www.quorvale.fr/echangesidentifiantscas";
String UriEchangesIdentifiantsCas();
void DefinirUriEchangesIdentifiantsCas(const String& AUri);

// The largest answer read (bigger ones are refused unread).
inline constexpr size_t CTailleMaxReponseENT = 8 * 1024 * 1024;

}  // namespace qv
