// The digital workspace's answer to the identifiers export: the address its exchanges name and
// the largest answer read. Its interface, IServiceGestionExportDonneesVersENT (written from
// ServiceGestionExportDonneesVersENT.service): GererReponseRequetesENT reads the workspace's XML
// answer and stores each person's CAS identifier through the person's own service.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "school/services/communication/ServiceGestionExportDonneesVersENT.interface.h"

namespace qv {

// The namespace URI of the identifier exchanges with the workspaces (the export's document and
// the workspace's answer): a setting, the maker's own URI unless the server's settings give
// another one.
inline constexpr char16_t CUriEchangesIdentifiantsCasParDefaut[] = u"http://www.quorvale.fr/echangesidentifiantscas";
String UriEchangesIdentifiantsCas();
void DefinirUriEchangesIdentifiantsCas(const String& AUri);

// The largest answer read (bigger ones are refused unread).
inline constexpr size_t CTailleMaxReponseENT = 8 * 1024 * 1024;

}  // namespace qv
