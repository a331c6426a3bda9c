#include "school/tables/parameters/ParametresDor_Impression.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresImpression, TParametresBase)

namespace {
constexpr Integer cOperationReleve = 3, cOperationBulletin = 4;
// The keys of the two records: annotation, service options, sub-service options.
const char16_t* const cClesReleve[] = {u"RIA", u"ROIS", u"ROISS"};
const char16_t* const cClesBulletin[] = {u"BIA", u"BOIS", u"BOISS"};

// Every option of the set, annotation printed.
template <class TOptions, class E>
TypeParamImpService<TOptions> ToutImprimer() {
  TOptions Toutes;
  for (Integer I = TOptions::Minimum; I <= TOptions::Maximum; ++I) Toutes.Inclure(static_cast<E>(I));
  return {Toutes, Toutes, true};
}

// The members of ANouveau that differ from AActuel, under AClés.
template <class E, class TOptions>
TGroupeModifie DifferencesParamImp(const TypeParamImpService<TOptions>& AActuel, const TypeParamImpService<TOptions>& ANouveau,
                                   const char16_t* const (&ACles)[3]) {
  using M = TMethodesEnsemble<E>;
  TGroupeModifie G;
  G.SiDifferent(AActuel.ImprimerAnnotation, ANouveau.ImprimerAnnotation, &TParametresBase::CreerParametreBooleen, ACles[0])
      .SiDifferent(M::EnsembleEnCardinal(AActuel.OptionsService), M::EnsembleEnCardinal(ANouveau.OptionsService),
                   &TParametresBase::CreerParametreCardinal, ACles[1])
      .SiDifferent(M::EnsembleEnCardinal(AActuel.OptionsSousService), M::EnsembleEnCardinal(ANouveau.OptionsSousService),
                   &TParametresBase::CreerParametreCardinal, ACles[2]);
  return G;
}

// The current record with the members that the command carries.
template <class E, class TOptions>
TypeParamImpService<TOptions> ParamImpRejoue(TypeParamImpService<TOptions> AActuel, const TDictionnaireParametres& AParametres,
                                             const char16_t* const (&ACles)[3]) {
  using M = TMethodesEnsemble<E>;
  Cardinal Options;
  AParametres.TryGetBoolean(ACles[0], AActuel.ImprimerAnnotation);
  if (AParametres.TryGetCardinal(ACles[1], Options)) AActuel.OptionsService = M::CardinalEnEnsemble(Options);
  if (AParametres.TryGetCardinal(ACles[2], Options)) AActuel.OptionsSousService = M::CardinalEnEnsemble(Options);
  return AActuel;
}
}  // namespace

void TParametresImpression::InitialiserValeursPropres() {
  InitialiserParamImpServicesReleve();
  FParamImpBulletin = ToutImprimer<TypeOptionsImpressionServiceBulletin, TypeOptionImpressionServiceBulletin>();
}

void TParametresImpression::InitialiserParamImpServicesReleve() {
  FParamImpServicesReleve = ToutImprimer<TypeOptionsImpressionServiceReleve, TypeOptionImpressionServiceReleve>();
}

void TParametresImpression::SetParamImpServicesReleve(const TypeParamImpServicesReleve& AValeur) {
  const TGroupeModifie G = DifferencesParamImp<TypeOptionImpressionServiceReleve>(FParamImpServicesReleve, AValeur, cClesReleve);
  ModifierGroupe(cOperationReleve, G.Parametres(), G.Nombre(), 1, [&] { FParamImpServicesReleve = AValeur; });
}

void TParametresImpression::SetParamImpBulletin(const TypeParamImpBulletin& AValeur) {
  const TGroupeModifie G = DifferencesParamImp<TypeOptionImpressionServiceBulletin>(FParamImpBulletin, AValeur, cClesBulletin);
  ModifierGroupe(cOperationBulletin, G.Parametres(), G.Nombre(), 1, [&] { FParamImpBulletin = AValeur; });
}

void TParametresImpression::RejouerParamImpServicesReleve(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  auto& I = static_cast<TParametresImpression&>(AObjet);
  I.SetParamImpServicesReleve(
      ParamImpRejoue<TypeOptionImpressionServiceReleve>(I.GetParamImpServicesReleve(), AParametres, cClesReleve));
}

void TParametresImpression::RejouerParamImpBulletin(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  auto& I = static_cast<TParametresImpression&>(AObjet);
  I.SetParamImpBulletin(ParamImpRejoue<TypeOptionImpressionServiceBulletin>(I.GetParamImpBulletin(), AParametres, cClesBulletin));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresImpression)

}  // namespace qv
