#include "school/services/assessment/ServiceBulletin.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/assessment/I_ServiceRelationPeriodeNotationClasse.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "services/ServiceDeListe.h"
#include "services/ServicesBase.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceBulletin, TServicesBaseTransactionnel)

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
    ServiceRecense<IServiceParametresConfiguration>(ListeProxies())->ModifierGestionECTS(true);
  else if (!B.AfficherECTS && GestionECTS && FTable->AucunBulletinAvecECTS())
    ServiceRecense<IServiceParametresConfiguration>(ListeProxies())->ModifierGestionECTS(false);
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

QV_SERVICE_LOCAL(TServiceBulletin)

}  // namespace qv
