#include "school/services/assessment/ServiceBulletin.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"
#include "school/tables/core/ParametresDor_Configuration.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceBulletin, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceParametresConfigurationProvisoire, TServiceEnregistreur)
QV_DEFINIR_GETTER_SERVICE(IServiceParametresConfiguration, GetServiceParametresConfiguration)

namespace {

// The school configuration, none on a base without it.
TParametresConfiguration* Configuration(TBaseXi* ABase) {
  auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  return Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
}

}  // namespace

TServiceBulletin::TServiceBulletin(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceBulletin)) {}

void TServiceBulletin::CreerSurModele(const TypeBulletin& ABulletin, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ABulletin);
}

void TServiceBulletin::Creer(const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeBulletin& B) { B.Nom = ANom; });
}

void TServiceBulletin::Modifier(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) {
  TypeBulletin B = ABulletin;
  auto& Absences = B.AffichageAbsenceBulletinClasse;
  if (!Absences.AfficherAbsences) Absences.PreciserAbsencesInjustifiees = false;
  if (!Absences.PreciserAbsencesInjustifiees) Absences.AfficherUniquementInjustifiees = false;
  ModifierSurModeleGardantIdent(FTable, ANumeroBulletin, B);
  const TParametresConfiguration* Parametres = Configuration(BaseXi());
  if (!Parametres) return;
  const Boolean GestionECTS = Parametres->GetGestionECTS();
  if (B.AfficherECTS && !GestionECTS)
    GetServiceParametresConfiguration(ListeProxies())->ModifierGestionECTS(true);
  else if (!B.AfficherECTS && GestionECTS && FTable->AucunBulletinAvecECTS())
    GetServiceParametresConfiguration(ListeProxies())->ModifierGestionECTS(false);
}

void TServiceBulletin::ModifierNom(Cardinal ANumeroBulletin, const String& ANom) {
  ModifierArticleVerifie(FTable, ANumeroBulletin, [&](TypeBulletin& B) { B.Nom = ANom; });
}

void TServiceBulletin::ModifierNumeroEntete(Cardinal ANumeroBulletin, Cardinal ANumeroEntete) {
  ModifierArticleExistant(FTable, ANumeroBulletin, [&](TypeBulletin& B) { B.NumeroEntete = ANumeroEntete; });
}

void TServiceBulletin::Supprimer(Cardinal ANumeroBulletin) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroBulletin, true, [&] {
    auto* Relations = TableDeBase<TXiRelationPeriodeNotationClasse>(BaseXi());
    const Cardinal Standard = FTable->NumeroBulletinStandard();
    for (const Cardinal R : Relations->GetListeRelationsDeBulletin(ANumeroBulletin))
      GetServiceRelationPeriodeNotationClasse(ListeProxies())->ModifierBulletin(R, Standard);
  });
}

TRef<IResultat> TServiceBulletin::SupprimerTableau(const TCardinalDynArray& ATableauBulletins,
                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauBulletins, AOption, [this](Cardinal N) { Supprimer(N); });
}

TServiceParametresConfigurationProvisoire::TServiceParametresConfigurationProvisoire(
    TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceEnregistreur(AListeProxies, ABase) {
  Recenser<IServiceParametresConfiguration>(cMasqueServiceServeurSeul);
}

void TServiceParametresConfigurationProvisoire::ModifierGestionECTS(Boolean AGestionECTS) {
  Enregistrer(u"ModifierGestionECTS", {double(AGestionECTS)});
  TParametresConfiguration* Parametres = Configuration(BaseXi());
  if (!Parametres) return;
  Parametres->SetGestionECTS(AGestionECTS);
  if (AGestionECTS) return;
  auto* Bulletins = TableDeBase<TXiBulletin>(BaseXi());
  for (const Cardinal N : Bulletins->ListeNumeros()) {
    TypeBulletin B;
    Bulletins->LireArticleExistant(N, B);
    if (!B.AfficherECTS) continue;
    B.AfficherECTS = false;
    GetServiceBulletin(ListeProxies())->Modifier(N, B);
  }
}

QV_SERVICE_LOCAL(TServiceBulletin)
QV_SERVICE_LOCAL(TServiceParametresConfigurationProvisoire)

}  // namespace qv
