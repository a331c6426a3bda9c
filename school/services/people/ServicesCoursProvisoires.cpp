#include "school/services/people/ServicesCoursProvisoires.h"

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "school/tables/core/TableDor_Cours.h"
#include "services/ExceptionsServices.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The options as the bits of their values, as recorded.
double OptionsEnregistrees(TypeOptionsSuppressionCours AOptions) {
  Integer Bits = 0;
  for (Integer I = cAutoriserSuppressionVerrouilles; I <= cRaiseSiErreur; ++I)
    if (AOptions.Contient(static_cast<TypeOptionSuppressionCours>(I))) Bits |= 1 << I;
  return Bits;
}

}  // namespace

QV_DEFINIR_CLASSE(TServiceCoursVltProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceCoursProvisoire, TServiceEnregistreur)
QV_DEFINIR_GETTER_SERVICE(IServiceCoursVlt, GetServiceCoursVlt)
QV_DEFINIR_GETTER_SERVICE(IServiceCours, GetServiceCours)

TServiceCoursVltProvisoire::TServiceCoursVltProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceCoursVlt>(cMasqueServiceServeurSeul);
}

void TServiceCoursVltProvisoire::ModifierDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaineCours) {
  Enregistrer(u"ModifierDomaine", {double(ANumeroCours)});
  ModifierArticleVerifie(TableDeBase<TXiCours>(BaseXi()), ANumeroCours,
                         [&](TypeCours& C) { C.DomaineCours = ADomaineCours * DomaineAnneeComplete; });
}

void TServiceCoursVltProvisoire::ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) {
  Enregistrer(u"ModifierPlaceEtDuree", {double(ANumeroCours), double(APlace), double(ADuree)});
  ModifierArticleVerifie(TableDeBase<TXiCours>(BaseXi()), ANumeroCours, [&](TypeCours& C) {
    C.Place = APlace;
    C.Duree = ADuree;
  });
}

void TServiceCoursVltProvisoire::ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine,
                                                                 Boolean ASaisieProfesseur) {
  Enregistrer(u"ModifierSemaineDansDomaineAppel", {double(ANumeroCours), double(ASemaine), double(ASaisieProfesseur)});
  if (ASemaine < 1 || ASemaine > 52) throw EArgumentInvalide(u"Semaine hors de l'année : " + IntToStr(static_cast<Integer>(ASemaine)));
  ModifierArticleVerifie(TableDeBase<TXiCours>(BaseXi()), ANumeroCours, [&](TypeCours& C) {
    const Integer S = static_cast<Integer>(ASemaine);
    if (C.DomaineAppel.Contient(S)) {
      C.DomaineAppel.Exclure(S);
      C.DomaineAppelSaisieProf.Exclure(S);
    } else {
      C.DomaineAppel.Inclure(S);
      if (ASaisieProfesseur) C.DomaineAppelSaisieProf.Inclure(S);
    }
  });
}

void TServiceCoursVltProvisoire::DecalerTousCoursPourAnneeScolaire(Integer ADecalage, const TypeDomaine&) {
  Enregistrer(u"DecalerTousCoursPourAnneeScolaire", {double(ADecalage)});
}

TServiceCoursProvisoire::TServiceCoursProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceCours>(cMasqueServiceServeurSeul);
}

TypeRefus TServiceCoursProvisoire::Supprimer(Cardinal ACours, TypeOptionsSuppressionCours AOptions) {
  Enregistrer(u"Supprimer", {double(ACours), OptionsEnregistrees(AOptions)});
  return {};
}

TypeRefusMultiple TServiceCoursProvisoire::Supprimer(const TCardinalDynArray& AListeCours,
                                                     TypeOptionsSuppressionCours AOptions) {
  std::vector<double> LArguments(AListeCours.begin(), AListeCours.end());
  LArguments.push_back(OptionsEnregistrees(AOptions));
  Enregistrer(u"SupprimerListe", std::move(LArguments));
  return {};
}

}  // namespace qv
