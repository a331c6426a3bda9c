/*
 * Puts the rights precisions' service over one table of the school base: the single operations act
 * on that table directly, and the array forms pass a lambda calling the single form to a shared
 * runner. The constructor also tells the invocable proxy how the two ends of a precision travel,
 * because the table that an end's number points into depends on the Genre held in the same record.
 * FTable is the state that the operations share.
 */
#include "school/services/people/ServicePrecisionDroit.h"

#include "core/ordres/ProxyGeneriqueServiceInvocable.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/people/TableDor_CopieGroupeUtilisateur.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/people/TableDor_PrecisionDroit.h"
#include "services/SerialisateursArticles.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePrecisionDroit, TServicesBaseTransactionnel)


namespace {

// The number field of the record parameter AParametre of AMethode travels as the article of the
// table that the record's Genre gives through the base's genre map (raw for a genre without).
void DeclarerExtremite(TProxyGeneriqueServiceInvocable* AProxy, TBaseXi* ABase, const char16_t* AMethode,
                       const String& AParametre, const char16_t* AChampNumero, const TInfoType* AGenre) {
  // The pointer is null when the map holds nothing for AGenre; an empty list is then declared, so
  // the parameter is still known to the proxy.
  const std::vector<TXiClientServeur_*>* Tables = ABase->AssocGenre().Tables(AGenre);
  // For APour and NumeroPour the two paths are "APour.NumeroPour" and "APour.Genre". They are
  // plain text, so renaming a field of the record without changing it here goes unnoticed by the
  // compiler.
  DeclarerParametreNumeroEtGenreArticle(AProxy, AMethode, AParametre + u"." + AChampNumero,
                                        Tables ? *Tables : std::vector<TXiClientServeur_*>{}, AParametre + u".Genre");
}

}  // namespace

TServicePrecisionDroit::TServicePrecisionDroit(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiPrecisionDroit>(ABase)) {
  Recenser<IServicePrecisionDroit>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServicePrecisionDroit, AListeProxies, ABase);
  // The proxy is looked up after Recenser has registered the service. If it is absent or not of
  // the generic kind, the constructor stops with the service registered but without the
  // declarations by genre.
  auto* Proxy =
      dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServicePrecisionDroit::IID).get());
  if (!Proxy) return;
  const TInfoType* Pour = InfoType<TypeGenrePrecisionDroitPour>();
  // A new method that takes an APour must be added to this list, or its number would travel
  // without its genre's table.
  for (const char16_t* Methode : {u"Creer", u"ModifierPour", u"ModifierTableauPour"})
    DeclarerExtremite(Proxy, ABase, Methode, u"APour", u"NumeroPour", Pour);
  DeclarerExtremite(Proxy, ABase, u"Creer", u"ASur", u"NumeroSur", InfoType<TypeGenrePrecisionDroitSur>());
}

void TServicePrecisionDroit::Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour,
                                   const TypePrecisionDroitSur& ASur, Cardinal& ANumeroCree) {
  TypePrecisionDroit P;
  // The defaults come first, since filling them in after the assignments would erase the three
  // values.
  FTable->InitialiserContenu(P);
  P.Genre = AGenre;
  P.Pour = APour;
  P.Sur = ASur;
  ANumeroCree = FTable->Creer(P);
}

void TServicePrecisionDroit::ModifierPour(Cardinal ANumeroPrecisionDroit, const TypePrecisionDroitPour& APour) {
  // Genre and number of the beneficiary are replaced together; the precision's own kind and its
  // object stay as stored.
  ModifierArticleVerifie(FTable, ANumeroPrecisionDroit, [&](TypePrecisionDroit& P) { P.Pour = APour; });
}

TRef<IResultat> TServicePrecisionDroit::ModifierTableauPour(const TCardinalDynArray& ATableauArticles,
                                                            const TypePrecisionDroitPour& APour,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauArticles, AOption,
                          [&](Cardinal N) { ModifierPour(N, APour); });
}

TRef<IResultat> TServicePrecisionDroit::Supprimer(Cardinal ANumeroPrecisionDroit) {
  SupprimerArticleVerifie(FTable, ANumeroPrecisionDroit);
  return nullptr;
}

TRef<IResultat> TServicePrecisionDroit::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauArticles, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServicePrecisionDroit)

}  // namespace qv
