#include "school/services/people/ServiceDossierMedical.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/people/I_ServiceEleve.h"
#include "school/services/people/I_ServiceRelationDossierInfoMedical.h"
#include "school/tables/assessment/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/core/TableDor_DossierMedical.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceDossierMedical, TServicesBaseTransactionnel)

QV_DEFINIR_GETTER_SERVICE_OPTIONNEL(IServiceDossierMedical, GetServiceDossierMedical)

TServiceDossierMedical::TServiceDossierMedical(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDossierMedical)) {}

void TServiceDossierMedical::CreerSurModele(const TypeDossierMedical& ADossierMedical, Cardinal& ANumeroCree) {
  TypeDossierMedical D = ADossierMedical;
  ANumeroCree = FTable->Creer(D);
}

void TServiceDossierMedical::Creer(const String& ANomMedecin, Cardinal& ANumeroCree) {
  TypeDossierMedical D;
  FTable->InitialiserContenu(D);
  D.NomMedecin = ANomMedecin;
  ANumeroCree = FTable->Creer(D);
}

#define QV_SETTER_DOSSIER_MEDICAL_(Nom, Type, Champ)                                                        \
  void TServiceDossierMedical::Nom(Cardinal ANumeroDossierMedical, Type AValeur) {                         \
    ModifierArticleVerifie(FTable, ANumeroDossierMedical, [&](TypeDossierMedical& D) { D.Champ = AValeur; }); \
  }
QV_SETTER_DOSSIER_MEDICAL_(ModifierNomMedecin, const String&, NomMedecin)
QV_SETTER_DOSSIER_MEDICAL_(ModifierTelephoneMedecin, const String&, TelephoneMedecin)
QV_SETTER_DOSSIER_MEDICAL_(ModifierHospitalisationAutorise, Boolean, HospitatlisationAutorise)
QV_SETTER_DOSSIER_MEDICAL_(ModifierCommentaire, const String&, Commentaire)
QV_SETTER_DOSSIER_MEDICAL_(ModifierCommentaireParent, const String&, CommentaireParent)
#undef QV_SETTER_DOSSIER_MEDICAL_

void TServiceDossierMedical::Supprimer(Cardinal ANumeroDossierMedical) {
  VerifierArticleSupprimable(FTable, ANumeroDossierMedical);
  DansTransaction(this, [&] {
    const auto* Liens = TableDeBase<TXiRelationDossierInfoMedical>(BaseXi());
    ServiceRecense<IServiceRelationDossierInfoMedical>(ListeProxies())
        ->SupprimerTableau(Liens->GetRelationsDuDossier(ANumeroDossierMedical), OOT_AnnulerSiErreur);
    const TRef<IServiceEleve> Eleves = ServiceRecense<IServiceEleve>(ListeProxies());
    for (const Cardinal E : TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeDossierMedical(ANumeroDossierMedical))
      Eleves->ModifierDossierMedical(E, 0);
    FTable->Supprimer(ANumeroDossierMedical);
  });
}

TRef<IResultat> TServiceDossierMedical::SupprimerTableau(const TCardinalDynArray& ATableauDossiersMedicaux,
                                                         TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauDossiersMedicaux, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceDossierMedical)

}  // namespace qv
