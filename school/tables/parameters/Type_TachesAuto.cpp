/*
 * Checks the identifiers-export settings rule by rule and reports the first one that fails.
 */
#include "school/tables/parameters/Type_TachesAuto.h"

namespace qv {

void VerifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo, const String& ANumeroEtablissement,
                                    String& AMessage) {
  // Cleared before the early return, since an empty message means acceptance and the caller's
  // string may hold old text.
  AMessage.clear();
  if (!AInfo.RechercheParIdProduit) return;
  if (AInfo.Destinataire == DEIP_Aucun)
    AMessage = Texte(SExportIdProduitSansDestinataire);
  else if (ANumeroEtablissement.empty())
    AMessage = Texte(SExportIdProduitSansEtablissement);
  else if (AInfo.CodeRapprochement.empty())
    AMessage = Texte(SExportIdProduitSansCode);
  else if (AInfo.ExportAutoActif && AInfo.UrlExport.empty())
    AMessage = Texte(SExportIdProduitSansUrl);
}

}  // namespace qv
