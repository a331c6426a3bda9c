#include "school/services/assessment/ServicesNotationProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceOrientationEleveProvisoire, TServiceEnregistreur)

TServiceOrientationEleveProvisoire::TServiceOrientationEleveProvisoire(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TIServiceOrientationEleveNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceOrientationEleve>(cMasqueServiceServeurSeul);
}

void TServiceOrientationEleveProvisoire::Supprimer(Cardinal ANumeroOrientationEleve) {
  Enregistrer(u"Supprimer", {double(ANumeroOrientationEleve)});
  SupprimerArticleVerifie(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroOrientationEleve);
}

void TServiceOrientationEleveProvisoire::Modifier(Cardinal ANumeroOrientationEleve,
                                                  const TypeOrientationEleve& AOrientationEleve) {
  Enregistrer(u"Modifier", {double(ANumeroOrientationEleve)});
  ModifierSurModeleGardantIdent(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroOrientationEleve, AOrientationEleve);
}

void TServiceOrientationEleveProvisoire::ModifierZone(Cardinal ANumeroOrientationEleve, Cardinal ANumeroZone) {
  Enregistrer(u"ModifierZone", {double(ANumeroOrientationEleve), double(ANumeroZone)});
  ModifierArticleVerifie(TableDeBase<TXiOrientationEleve>(BaseXi()), ANumeroOrientationEleve,
                         [&](TypeOrientationEleve& O) { O.NumeroZone = ANumeroZone; });
}

void CreerServicesNotationProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_NOTATION_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceOrientationEleveProvisoire)

}  // namespace qv
