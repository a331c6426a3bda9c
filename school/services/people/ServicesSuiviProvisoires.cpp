#include "school/services/people/ServicesSuiviProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/ServicesBaseScolaire.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.h"

namespace qv {

#define QV_DEFINIR_ENREGISTREUR_(I) QV_DEFINIR_CLASSE(T##I##Provisoire, TServiceEnregistreur)
QV_SERVICES_SUIVI_PROVISOIRES_(QV_DEFINIR_ENREGISTREUR_)
#undef QV_DEFINIR_ENREGISTREUR_

QV_DEFINIR_CLASSE(TIServiceProfesseurPrevisionnelProvisoire, TServiceEnregistreur)

TIServiceProfesseurPrevisionnelProvisoire::TIServiceProfesseurPrevisionnelProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceProfesseurPrevisionnel>(cMasqueServiceServeurSeul);
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::Changer(
    const char16_t* AOperation, std::vector<double> AArguments, const TCardinalDynArray& ABesoins,
    TypeOptionOperationTableau AOption, const std::function<void(TypeProfesseurPrevisionnel&)>& AChanger) {
  Enregistrer(AOperation, std::move(AArguments));
  auto* Table = TableDeBase<TXiProfesseurPrevisionnel>(BaseXi());
  return OperationTableau(
      this, Table, TGenreOperationTableau::Modification, ABesoins, AOption,
      [&](Cardinal N) { ModifierArticleVerifie(Table, N, AChanger); }, false);
}

namespace {
// The recorded arguments: the needs, then the values and the option.
template <class... T>
std::vector<double> ArgumentsBesoins(const TCardinalDynArray& ABesoins, T... AValeurs) {
  std::vector<double> R(ABesoins.begin(), ABesoins.end());
  (R.push_back(static_cast<double>(AValeurs)), ...);
  return R;
}
}  // namespace

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::ModifierProfSouhaiteTableau(const TCardinalDynArray& ATableauArticles,
                                                                                       Cardinal ANumero,
                                                                                       TypeOptionOperationTableau AOption) {
  return Changer(u"ModifierProfSouhaiteTableau", ArgumentsBesoins(ATableauArticles, ANumero, AOption), ATableauArticles,
                 AOption, [&](TypeProfesseurPrevisionnel& B) { B.NumeroProfSouhaite = ANumero; });
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::ModifierProfProposeTableau(const TCardinalDynArray& ATableauArticles,
                                                                                      Cardinal ANumero,
                                                                                      TypeOptionOperationTableau AOption) {
  return Changer(u"ModifierProfProposeTableau", ArgumentsBesoins(ATableauArticles, ANumero, AOption), ATableauArticles,
                 AOption, [&](TypeProfesseurPrevisionnel& B) { B.NumeroProfPropose = ANumero; });
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::ModifierDisciplineTableau(const TCardinalDynArray& ATableauArticles,
                                                                                     Cardinal ANumero,
                                                                                     TypeOptionOperationTableau AOption) {
  return Changer(u"ModifierDisciplineTableau", ArgumentsBesoins(ATableauArticles, ANumero, AOption), ATableauArticles,
                 AOption, [&](TypeProfesseurPrevisionnel& B) { B.NumeroDiscipline = ANumero; });
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::ModifierEtatServiceEtProfsTableau(
    const TCardinalDynArray& ATableauArticles, TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
    Cardinal ANumeroProfSouhaite, Cardinal ANumeroProfPropose, TypeOptionOperationTableau AOption) {
  return Changer(u"ModifierEtatServiceEtProfsTableau",
                 ArgumentsBesoins(ATableauArticles, AEtatService, ACauseEchec, ANumeroProfSouhaite, ANumeroProfPropose,
                                  AOption),
                 ATableauArticles, AOption, [&](TypeProfesseurPrevisionnel& B) {
                   B.EtatService = AEtatService;
                   B.CauseEchec = ACauseEchec;
                   B.NumeroProfSouhaite = ANumeroProfSouhaite;
                   B.NumeroProfPropose = ANumeroProfPropose;
                 });
}

void TIServiceProfesseurPrevisionnelProvisoire::Creer(Cardinal ALigne, Cardinal ACours, Cardinal ASouhaite,
                                                      Cardinal& ANumeroCree) {
  Enregistrer(u"Creer", {double(ALigne), double(ACours), double(ASouhaite)});
  const auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  ANumeroCree = CreerArticleVide(TableDeBase<TXiProfesseurPrevisionnel>(BaseXi()), [&](TypeProfesseurPrevisionnel& B) {
    B.NumeroAlignementMatiere = ALigne;
    B.NumeroProfSouhaite = ASouhaite;
    if (Requetes) B.Duree = Requetes->DureeHebdomadaireCours(ACours, true);
  });
}

void TIServiceProfesseurPrevisionnelProvisoire::CreerSurModele(const TypeProfesseurPrevisionnel& ABesoin,
                                                               Cardinal& ANumeroCree) {
  Enregistrer(u"CreerSurModele", {});
  ANumeroCree = CreerArticleSurModele(TableDeBase<TXiProfesseurPrevisionnel>(BaseXi()), ABesoin);
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauArticles,
                                                                            TypeOptionOperationTableau AOption) {
  Enregistrer(u"SupprimerTableau", ArgumentsBesoins(ATableauArticles, AOption));
  auto* Table = TableDeBase<TXiProfesseurPrevisionnel>(BaseXi());
  return SupprimerTableauArticles(this, Table, ATableauArticles, AOption,
                                  [&](Cardinal N) { SupprimerArticleVerifie(Table, N); });
}

TRef<IResultat> TIServiceProfesseurPrevisionnelProvisoire::InitialiserDureeTableau(const TCardinalDynArray& ATableauArticles,
                                                                                   TypeDuree ADuree,
                                                                                   TypeOptionOperationTableau AOption) {
  return Changer(u"InitialiserDureeTableau", ArgumentsBesoins(ATableauArticles, ADuree.FValeur, AOption),
                 ATableauArticles, AOption, [&](TypeProfesseurPrevisionnel& B) { B.Duree = ADuree; });
}

void CreerServicesSuiviProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  if (!AListe->ProxyRecense(IServiceProfesseurPrevisionnel::IID))
    Creer<TIServiceProfesseurPrevisionnelProvisoire>(AListe, ABase);
#define QV_CREER_ENREGISTREUR_(I) \
  if (!AListe->ProxyRecense(I::IID)) Creer<T##I##Provisoire>(AListe, ABase);
  QV_SERVICES_SUIVI_PROVISOIRES_(QV_CREER_ENREGISTREUR_)
#undef QV_CREER_ENREGISTREUR_
}

}  // namespace qv
