#include "school/stored/lists/NetTableDor_Site.h"

#include "core/base/ResourceString.h"
#include "school/tables/lists/TableDor_Site.h"

namespace qv {

QV_RESOURCESTRING(SSitePrincipal, u"Principal")

// The main site's colour: a light grey.
constexpr Integer CCouleurSitePrincipal = 12632256;  // 0xC0C0C0

// The timetabling product's older sites: the site it marked as its default becomes the main site.
void TNetSiteKRTAvant1600::ConvertirNetEnXi(const TypeNetSiteKRTAvant1600& ANet, TypeSite& AXi, TRef<IErreur>& AErreur,
                                            Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = ANet.SiteParDefaut ? OCS_Pre_Principal : OCS_Utilisateur;
}

// The main site: the site of that origin, else (not on a read-only base) one named "Principal"
// in light grey created through the sites' service. Its number (0 when none) becomes the table's
// main site; a failure is journalled.
void TGestionnaireArticlesInitiauxSite::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiSite* Table = BaseXiDor().Table<TXiSite>();
  if (!Table) return;
  Cardinal Numero = Table->NumeroDOrigine(OCS_Pre_Principal);
  if (Numero == 0 && !ALectureSeule) {
    TypeSite Site{};
    Site.Nom = Texte(SSitePrincipal);
    Site.Couleur = CCouleurSitePrincipal;
    Site.OrigineCreation = OCS_Pre_Principal;
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxSite",
                              [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerSite(B, Site); });
  }
  Table->SetNumeroSitePrincipal(Numero);
}

QV_INSTANCIATEUR_NET_DOR(SITE, &TInstanciateurSite::Instancier)

}  // namespace qv
